// Runs the focus timer's real ticker for a while, next to a plain repeating QTimer of the same period, and
// reports how far each one's ticks drift from the wall clock.
//
// Usage: bench_ticker_drift [seconds]   (default 300; at least 10)
//
// Lateness of tick k = its wall-clock moment - (the wall-clock moment of the start + k seconds). Drift is
// the least-squares slope of lateness over time, in milliseconds per hour; "end-to-end" is the last tick's
// lateness minus the first's, scaled to an hour.

#include "PreciseTicker.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using WallClock = std::chrono::system_clock;

struct Series
{
    const char *name;
    std::vector<double> lateMs; // index k-1 holds tick k

    void record(WallClock::time_point origin, WallClock::time_point at)
    {
        const double sinceOrigin = std::chrono::duration<double, std::milli>(at - origin).count();
        lateMs.push_back(sinceOrigin - double(lateMs.size() + 1) * 1000.0);
    }

    void report() const
    {
        const size_t n = lateMs.size();
        if (n < 2) {
            std::printf("%-14s too few ticks (%zu)\n", name, n);
            return;
        }
        // t in hours of tick k: k seconds.
        double st = 0, sl = 0, stt = 0, stl = 0, maxLate = lateMs[0], minLate = lateMs[0];
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i + 1) / 3600.0;
            st += t;
            sl += lateMs[i];
            stt += t * t;
            stl += t * lateMs[i];
            maxLate = std::max(maxLate, lateMs[i]);
            minLate = std::min(minLate, lateMs[i]);
        }
        const double slope = (double(n) * stl - st * sl) / (double(n) * stt - st * st);
        const double hours = double(n - 1) / 3600.0;
        const double endToEnd = (lateMs[n - 1] - lateMs[0]) / hours;
        std::printf("%-14s ticks %5zu  drift %9.2f ms/h  end-to-end %9.2f ms/h  lateness min %7.3f  mean %7.3f  "
                    "max %7.3f  last %8.3f ms\n",
                    name, n, slope, endToEnd, minLate, sl / double(n), maxLate, lateMs[n - 1]);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::printf("running both tickers for %d s ...\n", seconds);
    std::fflush(stdout);

    Series precise{"PreciseTicker", {}};
    Series plain{"plain QTimer", {}};
    precise.lateMs.reserve(size_t(seconds));
    plain.lateMs.reserve(size_t(seconds) + 1);

    PreciseTicker ticker;
    QTimer plainTimer;
    plainTimer.setInterval(1000); // Qt's default coarse timer
    const WallClock::time_point origin = WallClock::now();
    ticker.start(1'000'000, [&] {
        precise.record(origin, WallClock::now());
        if (int(precise.lateMs.size()) >= seconds) {
            ticker.stop();
            plainTimer.stop();
            app.quit();
        }
    });
    QObject::connect(&plainTimer, &QTimer::timeout, [&] { plain.record(origin, WallClock::now()); });
    plainTimer.start();

    app.exec();
    precise.report();
    plain.report();
    return 0;
}
