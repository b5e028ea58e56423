// The session log at its largest usual size: 90 days of 40 records each.
//
// appendRecord: read the stored value afresh, append, drop what aged out, encode and hand to the store (the
// store's disk write runs on its own thread and is not part of the figure). The clock moves on by one
// record's spacing per append, so the log stays at 3,600 records.
// queries: what one build of the stats page and the daily goal card reads.
// reload: syncWithTimer with a new count, which loads the stored records again.
// storeSetString: the store's share of an append, for comparison.
// historyMap: the thirteen-week map and the streaks worked out from the whole log.
// exportCsv / exportJson: an export's text made from the log and written to a file atomically, what the
// worker thread does between "Export…" and the snack bar.

#include "HistoryExport.h"
#include "HistoryFigures.h"
#include "PreferenceStore.h"
#include "SessionExport.h"
#include "SessionLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int days = 90;
constexpr int perDay = 40;
constexpr qint64 spacingMicros = qint64(days) * 86'400'000'000 / (days * perDay); // 36 minutes

struct MovableClock : Clock
{
    qint64 micros = 0;
    [[nodiscard]] LocalTime now() const override { return LocalTime::fromEpochMicros(micros); }
};

struct Log
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    MovableClock clock;
    std::unique_ptr<SessionLog> log;

    Log()
    {
        QFuture<void> opened = store.open();
        while (!opened.isFinished())
            QCoreApplication::processEvents();
        clock.micros = QDateTime(QDate(2026, 3, 4), QTime(18, 0)).toMSecsSinceEpoch() * 1000;
        QList<SessionRecord> records;
        for (int i = days * perDay - 1; i >= 0; --i) {
            const LocalTime end = LocalTime::fromEpochMicros(clock.micros - i * spacingMicros);
            records.append({QString::number(end.time.toMSecsSinceEpoch()), end.addSeconds(-25 * 60), end,
                            i % 5 == 4 ? SessionType::shortBreak : SessionType::work, true});
        }
        store.setString(SessionLog::storeKey, QString::fromUtf8(sessionRecordsToJson(records)));
        log = std::make_unique<SessionLog>(store, clock);
    }
};

void appendRecord(benchmark::State &state)
{
    Log fx;
    for (auto _ : state) {
        fx.clock.micros += spacingMicros;
        const LocalTime end = fx.clock.now();
        fx.log->appendRecord({QString::number(end.time.toMSecsSinceEpoch()), end.addSeconds(-25 * 60), end,
                              SessionType::work, true},
                             {});
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["records"] = double(fx.log->loadRecords().size());
}
BENCHMARK(appendRecord)->Unit(benchmark::kMillisecond);

// The store's share of an append: writing a value of the log's size under "sessions".
void storeSetString(benchmark::State &state)
{
    Log fx;
    const QString value = fx.store.getString(SessionLog::storeKey).value_or(QString());
    for (auto _ : state) {
        fx.store.setString(SessionLog::storeKey, value);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["chars"] = double(value.size());
}
BENCHMARK(storeSetString)->Unit(benchmark::kMillisecond);

void queries(benchmark::State &state)
{
    Log fx;
    fx.log->syncWithTimer(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fx.log->todayMinutes());
        benchmark::DoNotOptimize(fx.log->todaySessionCount());
        benchmark::DoNotOptimize(fx.log->todaySessions());
        benchmark::DoNotOptimize(fx.log->allTimeMinutes());
        benchmark::DoNotOptimize(fx.log->allTimeSessionCount());
        benchmark::DoNotOptimize(fx.log->lastSevenDays());
        benchmark::DoNotOptimize(fx.log->lastSevenDaysList());
        benchmark::DoNotOptimize(fx.log->todayMinutes()); // the daily goal card
    }
    state.counters["records"] = double(fx.log->records().size());
}
BENCHMARK(queries)->Unit(benchmark::kMicrosecond);

void reload(benchmark::State &state)
{
    Log fx;
    int count = 0;
    for (auto _ : state)
        fx.log->syncWithTimer(++count);
    state.counters["records"] = double(fx.log->records().size());
}
BENCHMARK(reload)->Unit(benchmark::kMillisecond);

void historyMap(benchmark::State &state)
{
    Log fx;
    const QDate today = fx.log->figuresDate();
    for (auto _ : state)
        benchmark::DoNotOptimize(history::computeMap(fx.log->records(), today, 1, 8 * 60));
    state.counters["records"] = double(fx.log->records().size());
}
BENCHMARK(historyMap)->Unit(benchmark::kMillisecond);

void exportTo(benchmark::State &state, HistoryExport::Format format)
{
    Log fx;
    const QString path = fx.dir.filePath(format == HistoryExport::Csv ? "out.csv" : "out.json");
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = HistoryExport::exportBytes(fx.log->records(), fx.log->storedText(), format);
        if (!sessionexport::writeFile(path, text).isEmpty())
            state.SkipWithError("the export could not be written");
        bytes = text.size();
    }
    state.counters["records"] = double(fx.log->records().size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(exportTo, csv, HistoryExport::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTo, json, HistoryExport::Json)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
