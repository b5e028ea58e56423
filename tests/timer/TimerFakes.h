#pragma once

#include "FakeClock.h"
#include "FocusTimer.h"
#include "ManualTicker.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "TimerSounds.h"
#include "WindowActivator.h"

#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Stores records in a list. `ok` decides the outcome; with `deferred` the callbacks wait in `pending`.
struct FakeRecorder final : SessionRecorder
{
    QList<SessionRecord> records;
    QList<std::function<void(bool)>> pending;
    bool ok = true;
    bool deferred = false;
    int calls = 0;

    void appendRecord(const SessionRecord &record, std::function<void(bool ok)> done) override
    {
        ++calls;
        if (deferred) {
            pending << [this, record, done](bool success) {
                if (success)
                    records << record;
                done(success);
            };
            return;
        }
        if (ok)
            records << record;
        done(ok);
    }
    void completePending(bool success)
    {
        const auto callbacks = std::exchange(pending, {});
        for (const auto &callback : callbacks)
            callback(success);
    }
};

struct AlarmCall
{
    bool gentle;
    bool afterWork;
    friend bool operator==(const AlarmCall &, const AlarmCall &) = default;
};

// Counts what was asked for. With `deferStop` the stopAlarm completions wait in `pendingStops`.
struct FakeSounds final : TimerSounds
{
    int chimes = 0;
    QList<AlarmCall> alarms;
    int stops = 0;
    bool ringing = false;
    bool deferStop = false;
    QList<std::function<void()>> pendingStops;

    void playChime() override { ++chimes; }
    void playAlarm(bool gentle, bool afterWork, std::function<void()> started) override
    {
        alarms << AlarmCall{gentle, afterWork};
        ringing = true;
        started();
    }
    void stopAlarm(std::function<void()> done) override
    {
        ++stops;
        if (deferStop) {
            pendingStops << [this, done] {
                ringing = false;
                done();
            };
            return;
        }
        ringing = false;
        done();
    }
};

struct FakeWindow final : WindowActivator
{
    int raises = 0;
    void bringToFront(std::function<void()> done) override
    {
        ++raises;
        done();
    }
};

// A FocusTimer on fakes, over a real settings controller whose store lives in a temporary folder.
struct TimerRig
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    std::unique_ptr<SettingsController> controller;
    // A fixed local moment with a non-zero microsecond part.
    FakeClock clock{localAt(QDate(2024, 3, 5), QTime(9, 0, 0, 123), 456)};
    FakeSteadyClock steady;
    ManualTicker ticker;
    FakeRecorder recorder;
    FakeSounds sounds;
    FakeWindow window;
    std::unique_ptr<FocusTimer> timer;

    explicit TimerRig(const AppSettings::Changes &changes = {})
    {
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        controller = std::make_unique<SettingsController>(store, nullptr, nullptr);
        controller->update(AppSettings::defaults().copyWith(changes));
        timer = std::make_unique<FocusTimer>(*controller, clock, steady, ticker,
                                             FocusTimer::Outlets{&recorder, &sounds, &window});
    }

    // Changes settings as a settings screen would; the controller holds the new record at once.
    void changeSettings(const AppSettings::Changes &changes)
    {
        controller->update(controller->settings().copyWith(changes));
    }

    // `seconds` pass on both clocks with no tick (the machine asleep, or the program frozen).
    void pass(qint64 seconds)
    {
        clock.advanceSeconds(seconds);
        steady.advanceSeconds(seconds);
    }

    // Lets `n` seconds pass, one tick each while the ticker runs; returns the ticks that ran.
    int tick(int n = 1)
    {
        int ran = 0;
        for (int i = 0; i < n; ++i) {
            pass(1);
            ran += ticker.fire() ? 1 : 0;
        }
        return ran;
    }

    // Runs a started countdown phase to its end (the tick after the one that reached 0).
    void runToPhaseEnd()
    {
        tick(timer->remainingSeconds() + 1);
    }
};
