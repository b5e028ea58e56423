/*
 * Measures the cost of making the app's sounds, from rendering a tone to starting a player. The
 * first benchmarks render, encode and write tone files through ToneSynth; the later ones time a
 * lookup of a file already on disk, a whole playChime call on either player backend, and the
 * building of a looping PowerShell script. Set-up stays outside the timed part, either before the
 * loop or between PauseTiming and ResumeTiming.
 */
#include "LinuxPlayerBackend.h"
#include "PowerShellPlayerBackend.h"
#include "SoundService.h"
#include "ToneSynth.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void renderAndWriteAllSevenFiles(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new empty directory per round makes the ensure calls really write, since they would
        // find the files of the round before. Creating and removing it happens with the clock
        // paused.
        auto dir = std::make_unique<QTemporaryDir>();
        state.ResumeTiming();
        for (int k = 0; k < ToneSynth::alarmToneCount; ++k)
            benchmark::DoNotOptimize(ToneSynth::ensureAlarmFile(k, dir->path()));
        benchmark::DoNotOptimize(ToneSynth::ensureChimeFile(dir->path()));
        benchmark::DoNotOptimize(ToneSynth::ensureFinishFile(dir->path()));
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(renderAndWriteAllSevenFiles)->Unit(benchmark::kMillisecond);

void renderAlarmTone(benchmark::State &state)
{
    const int index = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::renderAlarmTone(index));
}
// DenseRange includes both ends, so tones 0 to 4 get five separate results.
BENCHMARK(renderAlarmTone)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void encodeLargestWav(benchmark::State &state)
{
    const ToneSynth::Samples samples = ToneSynth::renderAlarmTone(4);
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::encodeWav(samples));
}
BENCHMARK(encodeLargestWav)->Unit(benchmark::kMicrosecond);

// The file exists: one file-system lookup.
void ensureExistingFile(benchmark::State &state)
{
    QTemporaryDir dir;
    (void)ToneSynth::ensureChimeFile(dir.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(ToneSynth::ensureChimeFile(dir.path()));
}
BENCHMARK(ensureExistingFile)->Unit(benchmark::kMicrosecond);

// playChime until its `done` reports the player started, with the chime file on disk. The player is
// /bin/true, so the figure is the program's own cost plus one process start.
void playChimeCall(benchmark::State &state)
{
    QTemporaryDir dir;
    (void)ToneSynth::ensureChimeFile(dir.path());
    std::shared_ptr<SoundPlayerBackend> backend;
    if (state.range(0) == 0)
        backend = std::make_shared<PowerShellPlayerBackend>(QStringLiteral("/bin/true"));
    else
        backend = std::make_shared<LinuxPlayerBackend>(LinuxPlayerBackend::Player::pwPlay, QStringLiteral("/bin/true"));
    SoundService service(backend, dir.path());
    QEventLoop loop;
    for (auto _ : state) {
        bool started = false;
        service.playChime([&](SoundService::PlayOutcome outcome) {
            started = outcome == SoundService::PlayOutcome::started;
            loop.quit();
        });
        // Blocks until the callback quits the loop. A quit made before exec would be lost, so this
        // relies on the callback arriving from the event loop.
        loop.exec();
        if (!started) {
            state.SkipWithError("the player did not start");
            break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "PowerShell script" : "raw PCM stream");
}
BENCHMARK(playChimeCall)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void buildGentleAlarmScript(benchmark::State &state)
{
    const QString path = QStringLiteral("C:\\Users\\Ann\\AppData\\Local\\Temp\\session_alarm_t0.wav");
    for (auto _ : state)
        benchmark::DoNotOptimize(PowerShellPlayerBackend::loopScript(path, 0.7, true));
}
BENCHMARK(buildGentleAlarmScript)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; anything left over ends the run before a
    // benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
