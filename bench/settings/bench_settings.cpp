// The UI thread's cost of a settings change, and of opening a large preference store.
#include "PreferenceStore.h"
#include "SettingsController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void waitOpen(PreferenceStore &store)
{
    QFuture<void> f = store.open();
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// One `update` as a slider makes it: the call itself, on the UI thread (the disk write happens on the writer).
void settingsUpdate(benchmark::State &state)
{
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath("preferences.json"));
    waitOpen(store);
    SettingsController controller(store, nullptr, nullptr);
    int minutes = 10;
    for (auto _ : state) {
        controller.updateField(QStringLiteral("workMinutes"), minutes);
        minutes = minutes == 90 ? 10 : minutes + 5;
    }
    store.flush();
    QCoreApplication::processEvents();
}
BENCHMARK(settingsUpdate);

// Opening a store of about 1 MB: real time until the values are in memory (load and parse on a worker),
// and the UI thread's share of it (the merge when the load completes) as the counter ui_ms.
void openLargeStore(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    {
        PreferenceStore seed(path);
        waitOpen(seed);
        seed.setString(QStringLiteral("sessions"), QString(1 << 20, QLatin1Char('x')));
        seed.setString(QStringLiteral("settings"), QStringLiteral("{}"));
        seed.flush();
    }
    double uiMs = 0;
    for (auto _ : state) {
        PreferenceStore store(path);
        QElapsedTimer ui;
        ui.start();
        QFuture<void> f = store.open();
        qint64 spent = ui.nsecsElapsed();
        while (!f.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        }
        ui.restart();
        QCoreApplication::processEvents();
        spent += ui.nsecsElapsed();
        uiMs += spent / 1e6;
        benchmark::DoNotOptimize(store.getString(QStringLiteral("sessions")));
    }
    state.counters["ui_ms"] = benchmark::Counter(uiMs / double(state.iterations()));
    state.counters["file_bytes"] = double(QFile(path).size());
}
BENCHMARK(openLargeStore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
