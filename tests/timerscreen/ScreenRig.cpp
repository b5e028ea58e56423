/*
 * Builds a working timer backend whose time moves only when told, and lets a caller act on it in
 * whole steps. The constructor opens the preferences, then makes the controller, the timer and the
 * away watch in that order, as each is handed earlier ones. Time passes through tick(), which
 * moves both clocks and then fires the ticker; lockFor() and runPhaseToEnd() build on it, while
 * sleepFor() moves only the clocks. The recorder and the sounds answer at once and report back
 * through the rig's signals.
 */
#include "ScreenRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QQmlEngine>

namespace {

// Runs the event loop until `done` holds or two seconds passed.
template <typename Condition>
bool spinUntil(Condition done)
{
    QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met in the last round counts even when the deadline has
    // passed.
    return done();
}

} // namespace

// Stores records at once and adds up their seconds.
class ScreenRig::Recorder final : public SessionRecorder
{
public:
    explicit Recorder(ScreenRig &rig) : m_rig(rig) {}
    void appendRecord(const SessionRecord &record, std::function<void(bool ok)> done) override
    {
        // Each record is cut to whole seconds before it is added: two of 1.5 s give 1 + 1 = 2, not
        // 3.
        m_rig.m_recordedSeconds += int((record.endTime.epochMicros() - record.startTime.epochMicros()) / 1'000'000);
        emit m_rig.recordedSecondsChanged();
        done(true);
    }

private:
    ScreenRig &m_rig;
};

// Silent sounds that complete at once; keeps whether the alarm would be ringing.
class ScreenRig::Sounds final : public TimerSounds
{
public:
    explicit Sounds(ScreenRig &rig) : m_rig(rig) {}
    void playChime() override {}
    void playAlarm(bool, bool, std::function<void()> started) override
    {
        m_ringing = 1;
        emit m_rig.alarmsRingingChanged();
        started();
    }
    void stopAlarm(std::function<void()> done) override
    {
        m_ringing = 0;
        emit m_rig.alarmsRingingChanged();
        done();
    }
    int m_ringing = 0;

private:
    ScreenRig &m_rig;
};

ScreenRig::ScreenRig(QObject *parent)
    : QObject(parent)
    , m_store(std::make_unique<PreferenceStore>(m_dir.filePath("preferences.json")))
    , m_recorder(std::make_unique<Recorder>(*this))
    , m_sounds(std::make_unique<Sounds>(*this))
    , m_finishSound(std::make_unique<FinishSoundProbe>())
{
    QFuture<void> opened = m_store->open();
    spinUntil([&] { return opened.isFinished(); });
    m_controller = std::make_unique<SettingsController>(*m_store, nullptr, nullptr);
    m_timer = std::make_unique<FocusTimer>(*m_controller, m_clock, m_steady, m_ticker,
                                           FocusTimer::Outlets{m_recorder.get(), m_sounds.get(), nullptr});
    // As the application root wires them.
    connect(m_controller.get(), &SettingsController::settingsChanged, m_timer.get(), &FocusTimer::applySettings);
    // The connection only brings later changes, so the settings loaded so far are applied once by
    // hand.
    m_timer->applySettings();
    m_awayWatch = std::make_unique<AwayWatch>(&m_away, *m_timer, *m_controller);
}

void ScreenRig::lockFor(int seconds)
{
    m_away.lock();
    tick(seconds);
    m_away.unlock();
}

void ScreenRig::sleepFor(int seconds)
{
    m_away.sleep();
    m_clock.advanceSeconds(seconds);
    m_steady.advanceSeconds(seconds);
    m_away.wake();
}

void ScreenRig::componentComplete()
{
    m_language = std::make_unique<InterfaceLanguage>(m_controller.get(), qmlEngine(this));
}

ScreenRig::~ScreenRig()
{
    // Holds a plain pointer to the controller, so it goes while the controller still exists.
    m_language.reset();
    // The watch and the timer go first: the timer stops the ticker and refers to the controller and the
    // outlets.
    m_awayWatch.reset();
    m_timer.reset();
}

int ScreenRig::alarmsRinging() const
{
    return m_sounds->m_ringing;
}

int ScreenRig::tick(int seconds)
{
    int ran = 0;
    for (int i = 0; i < seconds; ++i) {
        // The clocks move before the ticker fires, so that a tick already finds the new second.
        m_clock.advanceSeconds(1);
        m_steady.advanceSeconds(1);
        ran += m_ticker.fire() ? 1 : 0;
    }
    return ran;
}

bool ScreenRig::changeSetting(const QString &key, const QVariant &value)
{
    bool notified = false;
    // Connected before the update, so a notification sent during the call is not missed. The timer
    // was connected earlier, in the constructor, and so has applied the settings by the time this
    // flag is set.
    const auto connection = connect(m_controller.get(), &SettingsController::settingsChanged, this,
                                    [&notified] { notified = true; });
    m_controller->updateField(key, value);
    const bool ok = spinUntil([&] { return notified; });
    disconnect(connection);
    return ok;
}

void ScreenRig::runPhaseToEnd()
{
    if (!m_timer->running())
        m_timer->start();
    // One tick beyond the remaining time: with 60 seconds left, 61 ticks.
    tick(m_timer->remainingSeconds() + 1);
}
