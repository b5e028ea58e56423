#pragma once

#include "AppSettings.h"
#include "Clock.h"
#include "SessionRecord.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettingsController;
class SteadyClock;
class Ticker;
class TimerSounds;
class WindowActivator;

// The phase kinds as QML sees them: SessionType.Work, SessionType.ShortBreak, SessionType.LongBreak
// (the indices of SessionType).
namespace SessionTypeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(SessionType)
enum Value { Work = 0, ShortBreak = 1, LongBreak = 2 };
Q_ENUM_NS(Value)
} // namespace SessionTypeQml

// The focus cycle: work phases and breaks counted down tick by tick, or an open session that counts up.
//
// Pomodoro mode: a phase of N seconds reaches 0 after N ticks and ends on tick N + 1. A work phase that was
// started is then recorded at its full set length; sound and window follow; `phaseEndPending` holds the
// end-of-phase page until `dismissPhaseEnd`. After every `sessionsBeforeLongBreak`-th record of this run
// the break is a long one. The countdown counts ticks, not wall time: time asleep is not counted.
//
// Open-session mode: one work stretch counted from the moments it was started, on a steady clock that keeps
// running through suspend: setting the wall clock back or forward changes nothing, and a gap of more than
// 90 s between two ticks (the machine slept) pauses it at the last tick before the gap. Finishing it records
// it when it reached 60 s. The wall clock gives only the times of the records.
//
// Automatic start: when a countdown phase ended and the setting matching the phase now loaded is on
// (`autoStartBreaks` for a break, `autoStartWork` for work), the end-of-phase page counts
// `autoStartDelaySeconds` down in `autoStartRemainingSeconds`, and at 0 does what its Start button does
// (`dismissPhaseEnd`, then `toggle`). Start or Dismiss, `reset`, `skip` or switching the setting off
// cancels it. With both settings off nothing ever starts by itself.
//
// Settings are read from the controller at the moment of use; `applySettings` reshapes the timer only while
// nothing is under way (`canApplySettingsNow`). After every change, each property whose value moved sends
// its own notification, once. Nothing is persisted.
class FocusTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")

    // Each property has its own notification, sent only when its value moved: a tick of a countdown moves
    // the remaining seconds alone.
    // SessionType index of the current phase; always work in open-session mode.
    Q_PROPERTY(int phase READ phaseIndex NOTIFY phaseChanged)
    // A countdown's break is loaded (short or long); never in open-session mode.
    Q_PROPERTY(bool onBreak READ onBreak NOTIFY onBreakChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(int phaseLengthSeconds READ phaseLengthSeconds NOTIFY phaseLengthSecondsChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool phaseEndPending READ phaseEndPending NOTIFY phaseEndPendingChanged)
    // The phase whose end is pending was work and its record was stored.
    Q_PROPERTY(bool phaseEndRecorded READ phaseEndRecorded NOTIFY phaseEndRecordedChanged)
    Q_PROPERTY(int savedRecordCount READ savedRecordCount NOTIFY savedRecordCountChanged)
    // The work records of this run since the last long break: the filled places of the cycle.
    Q_PROPERTY(int cycleSessionsDone READ cycleSessionsDone NOTIFY cycleSessionsDoneChanged)
    Q_PROPERTY(bool openSession READ openSession NOTIFY openSessionChanged)
    Q_PROPERTY(int openElapsedSeconds READ openElapsedSeconds NOTIFY openElapsedSecondsChanged)
    Q_PROPERTY(bool canApplySettingsNow READ canApplySettingsNow NOTIFY canApplySettingsNowChanged)
    Q_PROPERTY(bool isJustFiveOffered READ isJustFiveOffered NOTIFY isJustFiveOfferedChanged)
    // 300 after a "Just 5 minutes" start until the five minutes are reached, else 0.
    Q_PROPERTY(int justFiveTargetSeconds READ justFiveTargetSeconds NOTIFY justFiveTargetSecondsChanged)
    Q_PROPERTY(bool justFiveReached READ justFiveReached NOTIFY justFiveReachedChanged)
    // Invalid when the five minutes were not reached.
    Q_PROPERTY(QDateTime justFiveReachedAt READ justFiveReachedAtDateTime NOTIFY justFiveReachedChanged)
    // Whole seconds since the five minutes were reached, by the steady clock; -1 when they were not.
    Q_PROPERTY(int justFiveSecondsSinceReached READ justFiveSecondsSinceReached
                   NOTIFY justFiveSecondsSinceReachedChanged)
    // SessionType index of the phase that follows the current one.
    Q_PROPERTY(int nextPhaseType READ nextPhaseTypeIndex NOTIFY nextPhaseTypeChanged)
    // Seconds until the next phase starts by itself; 0 when it will not.
    Q_PROPERTY(int autoStartRemainingSeconds READ autoStartRemainingSeconds NOTIFY autoStartRemainingSecondsChanged)
    Q_PROPERTY(bool autoStartPending READ autoStartPending NOTIFY autoStartPendingChanged)
    Q_PROPERTY(int autoStartDelaySeconds READ autoStartDelaySeconds CONSTANT)

public:
    // Where the timer's calls go; a null outlet does nothing and completes at once.
    struct Outlets
    {
        SessionRecorder *recorder = nullptr;
        TimerSounds *sounds = nullptr;
        WindowActivator *window = nullptr;
    };

    static constexpr qint64 tickPeriodMicros = 1'000'000;
    static constexpr int justFiveSeconds = 300;
    // A tick this many whole seconds or more after the previous one pauses an open session (the gap is not
    // counted).
    static constexpr int openGapLimitSeconds = 90;
    static constexpr int minimumOpenRecordSeconds = 60;
    static constexpr int autoStartDelay = 5;

    // Loads a fresh work phase of `workMinutes` (or a fresh open session). `clock` is the local wall clock
    // (for the records' times), `steady` measures durations. The controller, clocks, ticker and outlets must
    // outlive the timer.
    FocusTimer(SettingsController &settings, const Clock &clock, const SteadyClock &steady, Ticker &ticker,
               Outlets outlets, QObject *parent = nullptr);
    ~FocusTimer() override; // stops the ticker

    // Fields.
    [[nodiscard]] SessionType phase() const { return m_phase; }
    [[nodiscard]] int phaseIndex() const { return int(m_phase); }
    [[nodiscard]] int remainingSeconds() const { return m_remainingSeconds; }
    [[nodiscard]] int phaseLengthSeconds() const { return m_phaseLengthSeconds; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool phaseEndPending() const { return m_phaseEndPending; }
    [[nodiscard]] bool phaseEndRecorded() const { return m_phaseEndRecorded; }
    [[nodiscard]] int savedRecordCount() const { return m_savedRecordCount; }
    [[nodiscard]] bool onBreak() const { return !m_openSession && m_phase != SessionType::work; }
    [[nodiscard]] int cycleSessionsDone() const;
    [[nodiscard]] bool openSession() const { return m_openSession; }
    [[nodiscard]] std::optional<LocalTime> phaseStartedAt() const { return m_phaseStartedAt; }
    [[nodiscard]] int openAccumulatedSeconds() const { return m_openAccumulatedSeconds; }
    [[nodiscard]] int awarenessChimeCount() const { return m_awarenessChimeCount; }
    [[nodiscard]] int justFiveTargetSeconds() const { return m_justFiveTargetSeconds; }
    [[nodiscard]] std::optional<LocalTime> justFiveReachedAt() const { return m_justFiveReachedAt; }
    [[nodiscard]] bool justFiveReached() const { return m_justFiveReachedAt.has_value(); }
    [[nodiscard]] QDateTime justFiveReachedAtDateTime() const;
    [[nodiscard]] int justFiveSecondsSinceReached() const;
    [[nodiscard]] bool preEndChimeDone() const { return m_preEndChimeDone; }
    [[nodiscard]] int autoStartRemainingSeconds() const { return m_autoStartRemainingSeconds; }
    [[nodiscard]] bool autoStartPending() const { return m_autoStartRemainingSeconds > 0; }
    [[nodiscard]] static int autoStartDelaySeconds() { return autoStartDelay; }

    // Queries.
    // The length in minutes of a phase kind (index 2 or more: long break, 1: short break, else work): the
    // setting, used within 1 to 1440 minutes.
    [[nodiscard]] int phaseMinutes(SessionType type) const;
    Q_INVOKABLE [[nodiscard]] int phaseMinutes(int typeIndex) const;
    // Counted open-session seconds, the running stretch included (a clock set back adds nothing).
    [[nodiscard]] int openElapsedSeconds() const;
    // False while running, while the end-of-phase page waits or a phase end is being recorded, and while an
    // open session has counted time.
    [[nodiscard]] bool canApplySettingsNow() const;
    [[nodiscard]] bool isJustFiveOffered() const;
    [[nodiscard]] SessionType nextPhaseType() const;
    [[nodiscard]] int nextPhaseTypeIndex() const { return int(nextPhaseType()); }

public slots:
    // Reshapes the timer from the current settings when `canApplySettingsNow`: a change of mode loads a
    // fresh work phase or open session; a new length of the current phase refills it to that length; any
    // other change keeps the phase's progress.
    void applySettings();

public:
    // Operations.
    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void startJustFive();
    // Pomodoro mode: loads the next phase at full length, not started, recording nothing.
    Q_INVOKABLE void skip();
    // Pomodoro mode: the current phase at full length, not started, the end-of-phase page closed (a ringing
    // alarm goes on). Open-session mode: `finishOpenSession`.
    Q_INVOKABLE void reset();
    // Open-session mode: ends the session at once and records it when it counted 60 s or more;
    // `openSessionFinished` follows once that is stored (or `failed` when it could not be).
    Q_INVOKABLE void finishOpenSession();
    // Stops the alarm and, once it is silent, closes the end-of-phase page; the loaded phase stays unstarted.
    Q_INVOKABLE void dismissPhaseEnd();
    // What the end-of-phase page's Start does: `dismissPhaseEnd` begun and, without waiting, `toggle`.
    Q_INVOKABLE void startNextPhase();

    // The work counted so far in the current stretch: an open session's counted seconds, a countdown work
    // phase's elapsed seconds; 0 on a break.
    [[nodiscard]] int countedWorkSeconds() const;
    // Takes `seconds` of counted work back (time the user was away and chose not to count): a countdown
    // work phase gets them back on its countdown, an open session's count drops them; never below none
    // counted. Breaks and a pending phase end are left alone. Running or paused stays as it was.
    void giveBackWork(int seconds);

signals:
    void phaseChanged();
    void onBreakChanged();
    void remainingSecondsChanged();
    void phaseLengthSecondsChanged();
    void runningChanged();
    void phaseEndPendingChanged();
    void phaseEndRecordedChanged();
    void savedRecordCountChanged();
    void cycleSessionsDoneChanged();
    void openSessionChanged();
    void openElapsedSecondsChanged();
    void canApplySettingsNowChanged();
    void isJustFiveOfferedChanged();
    void justFiveTargetSecondsChanged();
    void justFiveReachedChanged();
    void justFiveSecondsSinceReachedChanged();
    void nextPhaseTypeChanged();
    void autoStartRemainingSecondsChanged();
    void autoStartPendingChanged();
    // A work record could not be stored; `what` is for the error log.
    void failed(const QString &what);
    // `finishOpenSession` completed; `recorded`: a record of `minutes` whole minutes was stored (false:
    // under 60 s, nothing kept, `minutes` 0).
    void openSessionFinished(bool recorded, int minutes);

private:
    [[nodiscard]] AppSettings settings() const;
    [[nodiscard]] LocalTime now() const { return m_clock.now(); }
    [[nodiscard]] qint64 steadyNow() const;
    // The values of the properties as last notified.
    struct Shown
    {
        int phase = -1;
        bool onBreak = false;
        int remainingSeconds = -1;
        int phaseLengthSeconds = -1;
        bool running = false;
        bool phaseEndPending = false;
        bool phaseEndRecorded = false;
        int savedRecordCount = -1;
        int cycleSessionsDone = -1;
        bool openSession = false;
        int openElapsedSeconds = -1;
        bool canApplySettingsNow = false;
        bool isJustFiveOffered = false;
        int justFiveTargetSeconds = -1;
        QDateTime justFiveReachedAt;
        int justFiveSecondsSinceReached = -2;
        int nextPhaseType = -1;
        int autoStartRemainingSeconds = -1;
        bool autoStartPending = false;
    };
    [[nodiscard]] Shown shown() const;
    // Notifies each property whose value moved since the last call.
    void notify();

    void resetPhaseLength();
    void advancePhase();
    void startTicker();
    void cancelTicker();
    void clearJustFive();
    void tick();
    void endPhase();
    void finishPhaseEnd(bool endedWork, bool recorded);
    void syncAwarenessCount();
    void checkAwarenessChime(int elapsedSeconds);
    void checkJustFive(int elapsedSeconds);
    void checkPreEndChime();
    void chime();
    void recordWork(qint64 workedSeconds, std::function<void(bool ok)> done);

    void armAutoStart();
    void cancelAutoStart();
    void autoStartTick();
    [[nodiscard]] bool autoStartWanted() const;

    SettingsController &m_settingsController;
    const Clock &m_clock;
    const SteadyClock &m_steady;
    Ticker &m_ticker;
    Outlets m_outlets;

    SessionType m_phase = SessionType::work;
    int m_remainingSeconds = 0;
    int m_phaseLengthSeconds = 0;
    bool m_running = false;
    bool m_phaseEndPending = false;
    bool m_phaseEndRecorded = false;
    int m_savedRecordCount = 0;
    std::optional<LocalTime> m_phaseStartedAt;
    bool m_openSession = false;
    int m_openAccumulatedSeconds = 0;
    // Moments on the steady clock, in microseconds.
    std::optional<qint64> m_openSegmentStart;
    std::optional<qint64> m_lastTickAt;
    int m_awarenessChimeCount = 0;
    int m_justFiveTargetSeconds = 0;
    std::optional<LocalTime> m_justFiveReachedAt;
    std::optional<qint64> m_justFiveReachedSteady;
    bool m_preEndChimeDone = false;

    // A phase end is storing its record or starting the alarm; operations that would start or reshape a
    // phase wait for it to finish.
    bool m_endingPhase = false;
    int m_autoStartRemainingSeconds = 0;
    Shown m_shown;
};
