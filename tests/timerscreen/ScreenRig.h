#pragma once

#include "AwayWatch.h"
#include "FakeAwaySource.h"
#include "FakeClock.h"
#include "FocusTimer.h"
#include "InterfaceLanguage.h"
#include "ManualTicker.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "TimerSounds.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// Stands in for what plays the finish sound: counts the calls and keeps the last `enabled`.
class FinishSoundProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int calls READ calls NOTIFY played)
    Q_PROPERTY(bool lastEnabled READ lastEnabled NOTIFY played)

public:
    using QObject::QObject;
    Q_INVOKABLE void playFinish(bool enabled)
    {
        ++m_calls;
        m_lastEnabled = enabled;
        emit played();
    }
    [[nodiscard]] int calls() const { return m_calls; }
    [[nodiscard]] bool lastEnabled() const { return m_lastEnabled; }

signals:
    void played();

private:
    int m_calls = 0;
    bool m_lastEnabled = false;
};

// A real FocusTimer and SettingsController (its store in a temporary folder) on a clock and a ticker moved
// by hand, wired as the application root wires them. For the screen's tests and its preview.
class ScreenRig : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(FocusTimer *timer READ timer CONSTANT)
    Q_PROPERTY(SettingsController *controller READ controller CONSTANT)
    Q_PROPERTY(QObject *sound READ sound CONSTANT)
    Q_PROPERTY(int recordedSeconds READ recordedSeconds NOTIFY recordedSecondsChanged)
    Q_PROPERTY(int alarmsRinging READ alarmsRinging NOTIFY alarmsRingingChanged)
    Q_PROPERTY(AwayWatch *awayWatch READ awayWatch CONSTANT)

public:
    explicit ScreenRig(QObject *parent = nullptr);
    ~ScreenRig() override;

    [[nodiscard]] FocusTimer *timer() const { return m_timer.get(); }
    [[nodiscard]] SettingsController *controller() const { return m_controller.get(); }
    [[nodiscard]] QObject *sound() const { return m_finishSound.get(); }
    // Seconds of work in the records stored so far.
    [[nodiscard]] int recordedSeconds() const { return m_recordedSeconds; }
    [[nodiscard]] int alarmsRinging() const;

    // Lets `seconds` pass, one tick a second while the timer runs; returns the ticks that ran.
    Q_INVOKABLE int tick(int seconds = 1);
    // Changes one setting (by its JSON key) and returns once the controller has notified.
    Q_INVOKABLE bool changeSetting(const QString &key, const QVariant &value);
    // Starts the current countdown phase and runs it to its end (the tick after the one that reached 0).
    Q_INVOKABLE void runPhaseToEnd();
    [[nodiscard]] AwayWatch *awayWatch() const { return m_awayWatch.get(); }
    // The session is locked for `seconds` (ticking all along), then unlocked.
    Q_INVOKABLE void lockFor(int seconds);
    // The machine sleeps for `seconds`: no tick.
    Q_INVOKABLE void sleepFor(int seconds);

    void classBegin() override {}
    // The screen shows the texts of the rig's language, and follows it, as it does in the program.
    void componentComplete() override;

signals:
    void recordedSecondsChanged();
    void alarmsRingingChanged();

private:
    class Recorder;
    class Sounds;

    QTemporaryDir m_dir;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<SettingsController> m_controller;
    // From a fixed working-day morning, moving only when told.
    FakeClock m_clock{localAt(QDate(2025, 3, 5), QTime(9, 0))};
    FakeSteadyClock m_steady;
    ManualTicker m_ticker;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<Sounds> m_sounds;
    std::unique_ptr<FinishSoundProbe> m_finishSound;
    std::unique_ptr<FocusTimer> m_timer;
    FakeAwaySource m_away{m_steady};
    std::unique_ptr<AwayWatch> m_awayWatch;
    std::unique_ptr<InterfaceLanguage> m_language;
    int m_recordedSeconds = 0;
};
