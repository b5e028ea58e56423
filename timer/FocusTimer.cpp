/*
 * Runs work and break phases as a countdown of ticks, or an open session that counts up on the
 * steady clock. Operations change the state first and then call notify, which compares a snapshot
 * with the last one and emits signals for what moved. One ticker drives either the phase or the
 * countdown to an automatic start. A phase ends through tick, endPhase, recordWork and
 * finishPhaseEnd; storing and the alarm report back through callbacks, and m_endingPhase holds off
 * start, skip and a countdown's reset until then. The next phase then waits as pending until it is
 * dismissed or started.
 */
#include "FocusTimer.h"

#include "SettingsController.h"
#include "SteadyClock.h"
#include "Ticker.h"
#include "TimerLog.h"
#include "TimerSounds.h"
#include "WindowActivator.h"

#include <QPointer>

#include <algorithm>
#include <utility>
#include <limits>

namespace {

// Whole seconds from `from` to `to` (steady-clock microseconds), truncated towards zero.
qint64 wholeSeconds(qint64 from, qint64 to)
{
    return (to - from) / 1'000'000;
}

// A count of seconds as the int fields hold it: 0 and up, at most about 68 years.
int secondsField(qint64 seconds)
{
    return int(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}

// Rounds down where / rounds towards zero: -1 by 1000 has quotient 0 and remainder -1 with
// differing signs, giving -1. The divisor must not be 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

FocusTimer::FocusTimer(SettingsController &settings, const Clock &clock, const SteadyClock &steady, Ticker &ticker,
                       Outlets outlets, QObject *parent)
    : QObject(parent)
    , m_settingsController(settings)
    , m_clock(clock)
    , m_steady(steady)
    , m_ticker(ticker)
    , m_outlets(outlets)
    , m_openSession(settings.settings().openSession())
{
    // Its notify also fills m_shown, so later signals are measured against the starting state.
    resetPhaseLength();
    // What is read from the settings at the moment of use (the cycle, the next phase) follows a change at once,
    // whether or not the change can be applied now.
    connect(&settings, &SettingsController::settingsChanged, this, &FocusTimer::notify);
}

FocusTimer::~FocusTimer()
{
    // The tick callbacks hold a bare this, so none may come after destruction.
    m_ticker.stop();
}

qint64 FocusTimer::steadyNow() const
{
    return m_steady.nowMicros();
}

AppSettings FocusTimer::settings() const
{
    return m_settingsController.settings();
}

QDateTime FocusTimer::justFiveReachedAtDateTime() const
{
    return m_justFiveReachedAt ? m_justFiveReachedAt->time : QDateTime();
}

// Measured on the steady clock, so setting the wall clock does not shift it; -1 means not reached,
// while 0 is a real reading.
int FocusTimer::justFiveSecondsSinceReached() const
{
    if (!m_justFiveReachedSteady)
        return -1;
    return secondsField(wholeSeconds(*m_justFiveReachedSteady, steadyNow()));
}

// --- queries ---

int FocusTimer::phaseMinutes(SessionType type) const
{
    return phaseMinutes(int(type));
}

int FocusTimer::phaseMinutes(int typeIndex) const
{
    const AppSettings s = settings();
    if (typeIndex >= 2)
        return AppSettings::phaseMinutesInUse(s.longBreakMinutes());
    if (typeIndex == 1)
        return AppSettings::phaseMinutesInUse(s.shortBreakMinutes());
    return AppSettings::phaseMinutesInUse(s.workMinutes());
}

int FocusTimer::openElapsedSeconds() const
{
    if (!m_running || !m_openSegmentStart)
        return m_openAccumulatedSeconds;
    // 600 s accumulated and a segment begun 45.9 s ago give 645: the segment's fraction is cut,
    // and a pause does not keep it.
    return secondsField(qint64(m_openAccumulatedSeconds)
                        + std::max<qint64>(0, wholeSeconds(*m_openSegmentStart, steadyNow())));
}

int FocusTimer::cycleSessionsDone() const
{
    // A stored cycle length is used within 1 to 99.
    return m_savedRecordCount % settings().sessionsPerCycle();
}

FocusTimer::Shown FocusTimer::shown() const
{
    return {.phase = phaseIndex(),
            .onBreak = onBreak(),
            .remainingSeconds = m_remainingSeconds,
            .phaseLengthSeconds = m_phaseLengthSeconds,
            .running = m_running,
            .phaseEndPending = m_phaseEndPending,
            .phaseEndRecorded = m_phaseEndRecorded,
            .savedRecordCount = m_savedRecordCount,
            .cycleSessionsDone = cycleSessionsDone(),
            .openSession = m_openSession,
            .openElapsedSeconds = openElapsedSeconds(),
            .canApplySettingsNow = canApplySettingsNow(),
            .isJustFiveOffered = isJustFiveOffered(),
            .justFiveTargetSeconds = m_justFiveTargetSeconds,
            .justFiveReachedAt = justFiveReachedAtDateTime(),
            .justFiveSecondsSinceReached = justFiveSecondsSinceReached(),
            .nextPhaseType = nextPhaseTypeIndex(),
            .autoStartRemainingSeconds = m_autoStartRemainingSeconds,
            .autoStartPending = autoStartPending()};
}

void FocusTimer::notify()
{
    const Shown now = shown();
    // Replaced before anything is emitted, so a listener that changes the timer, and so notifies
    // again, is compared with the current state. The signals carry no values: listeners read the
    // getters, so the state must be complete by now.
    const Shown was = std::exchange(m_shown, now);
    const auto moved = [this](const auto &value, const auto &before, void (FocusTimer::*signal)()) {
        if (value != before)
            emit(this->*signal)();
    };
    moved(now.phase, was.phase, &FocusTimer::phaseChanged);
    moved(now.onBreak, was.onBreak, &FocusTimer::onBreakChanged);
    moved(now.remainingSeconds, was.remainingSeconds, &FocusTimer::remainingSecondsChanged);
    moved(now.phaseLengthSeconds, was.phaseLengthSeconds, &FocusTimer::phaseLengthSecondsChanged);
    moved(now.running, was.running, &FocusTimer::runningChanged);
    moved(now.phaseEndPending, was.phaseEndPending, &FocusTimer::phaseEndPendingChanged);
    moved(now.phaseEndRecorded, was.phaseEndRecorded, &FocusTimer::phaseEndRecordedChanged);
    moved(now.savedRecordCount, was.savedRecordCount, &FocusTimer::savedRecordCountChanged);
    moved(now.cycleSessionsDone, was.cycleSessionsDone, &FocusTimer::cycleSessionsDoneChanged);
    moved(now.openSession, was.openSession, &FocusTimer::openSessionChanged);
    moved(now.openElapsedSeconds, was.openElapsedSeconds, &FocusTimer::openElapsedSecondsChanged);
    moved(now.canApplySettingsNow, was.canApplySettingsNow, &FocusTimer::canApplySettingsNowChanged);
    moved(now.isJustFiveOffered, was.isJustFiveOffered, &FocusTimer::isJustFiveOfferedChanged);
    moved(now.justFiveTargetSeconds, was.justFiveTargetSeconds, &FocusTimer::justFiveTargetSecondsChanged);
    moved(now.justFiveReachedAt, was.justFiveReachedAt, &FocusTimer::justFiveReachedChanged);
    moved(now.justFiveSecondsSinceReached, was.justFiveSecondsSinceReached,
          &FocusTimer::justFiveSecondsSinceReachedChanged);
    moved(now.nextPhaseType, was.nextPhaseType, &FocusTimer::nextPhaseTypeChanged);
    moved(now.autoStartRemainingSeconds, was.autoStartRemainingSeconds, &FocusTimer::autoStartRemainingSecondsChanged);
    moved(now.autoStartPending, was.autoStartPending, &FocusTimer::autoStartPendingChanged);
}

bool FocusTimer::canApplySettingsNow() const
{
    if (m_running || m_phaseEndPending || m_endingPhase)
        return false;
    // An open session with counted time refuses even when paused, since a switch of mode in
    // applySettings would throw that time away.
    return !(m_openSession && openElapsedSeconds() > 0);
}

bool FocusTimer::isJustFiveOffered() const
{
    if (m_running || m_phaseEndPending || m_phase != SessionType::work)
        return false;
    if (m_openSession)
        return openElapsedSeconds() == 0;
    // Only an untouched countdown qualifies. The length must exceed the target because tick looks
    // at it only while seconds remain: a phase of equal length would end first.
    return m_remainingSeconds == m_phaseLengthSeconds && m_phaseLengthSeconds > justFiveSeconds;
}

SessionType FocusTimer::nextPhaseType() const
{
    if (m_phase != SessionType::work)
        return SessionType::work;
    // 0 modulo the cycle length is 0, so without this test a first work phase left without a
    // record would lead to a long break.
    if (m_savedRecordCount <= 0)
        return SessionType::shortBreak;
    // The settings screen offers 2 to 8; a stored value is used within 1 to 99 (below 1 the modulo would
    // be undefined).
    const int every = settings().sessionsPerCycle();
    // With 4 per cycle the third record leads to a short break and the fourth to a long one. The
    // count must already include the work just recorded.
    return m_savedRecordCount % every == 0 ? SessionType::longBreak : SessionType::shortBreak;
}

// --- operations ---

void FocusTimer::applySettings()
{
    if (!canApplySettingsNow())
        return;
    const bool open = settings().openSession();
    if (m_openSession != open) {
        // The mode in use follows the setting here, not at the moment it changes, and what was
        // counted under the old mode is cleared with it.
        m_openSession = open;
        m_openAccumulatedSeconds = 0;
        m_openSegmentStart.reset();
        m_phaseStartedAt.reset();
        clearJustFive();
        m_phase = SessionType::work;
        resetPhaseLength();
        return;
    }
    // A paused countdown keeps its progress unless its own length changed (the volume, the language or
    // another phase's length leave it alone).
    if (phaseMinutes(m_phase) * 60 != m_phaseLengthSeconds) {
        resetPhaseLength();
        return;
    }
    notify(); // what is read from the settings (the next phase, the offer of five minutes) may have moved
}

void FocusTimer::start()
{
    // Starting again while running would restart an open session's stretch and lose its counted time;
    // while a phase end is being recorded the phase must not run again.
    if (m_running || m_endingPhase)
        return;
    const qint64 t = steadyNow();
    // A resume keeps the first start, which identifies the stretch and tells endPhase there is
    // work to record.
    if (!m_phaseStartedAt)
        m_phaseStartedAt = now();
    if (m_openSession)
        m_openSegmentStart = t;
    m_running = true;
    // Without this the first tick after a long pause would see the pause as a gap and pause an
    // open session again.
    m_lastTickAt = t;
    syncAwarenessCount();
    // A countdown resumed at 40 s, say, is already inside the last minute and gets no chime for
    // entering it.
    m_preEndChimeDone = m_openSession ? false : m_remainingSeconds <= 60;
    startTicker();
    notify();
}

void FocusTimer::pause()
{
    if (m_openSession) {
        // Must come before m_running is cleared: openElapsedSeconds ignores the segment of a timer
        // that is not running.
        m_openAccumulatedSeconds = openElapsedSeconds();
        m_openSegmentStart.reset();
    }
    m_running = false;
    cancelTicker();
    notify();
}

void FocusTimer::toggle()
{
    if (m_running)
        pause();
    else
        start();
}

void FocusTimer::startJustFive()
{
    if (!isJustFiveOffered())
        return;
    m_justFiveTargetSeconds = justFiveSeconds;
    m_justFiveReachedAt.reset();
    m_justFiveReachedSteady.reset();
    start();
}

// Leaves the phase without a record, so the saved count and the place in the cycle stay as they
// were.
void FocusTimer::skip()
{
    if (m_openSession || m_endingPhase)
        return;
    cancelTicker();
    m_running = false;
    m_phaseStartedAt.reset();
    clearJustFive();
    advancePhase();
}

void FocusTimer::reset()
{
    // For an open session a reset means finishing it, record included.
    if (m_openSession) {
        finishOpenSession();
        return;
    }
    if (m_endingPhase)
        return;
    cancelTicker();
    m_running = false;
    m_phaseEndPending = false;
    m_phaseStartedAt.reset();
    clearJustFive();
    resetPhaseLength();
}

void FocusTimer::finishOpenSession()
{
    if (!m_openSession)
        return;
    // Read first, because the lines below clear what it is computed from. They also leave the
    // timer ready for a new session while the record is still being stored.
    const int worked = openElapsedSeconds();
    cancelTicker();
    m_running = false;
    m_openAccumulatedSeconds = 0;
    clearJustFive();
    m_openSegmentStart.reset();
    m_phaseStartedAt.reset();
    notify();

    if (worked < minimumOpenRecordSeconds) {
        emit openSessionFinished(false, 0);
        return;
    }
    QPointer self(this);
    recordWork(worked, [self, worked](bool ok) {
        if (!self)
            return;
        if (!ok) {
            qCWarning(lcTimer) << "storing the open session's work record failed";
            emit self->failed(QStringLiteral("the open session's work record could not be stored"));
            return;
        }
        ++self->m_savedRecordCount;
        self->notify();
        emit self->openSessionFinished(true, worked / 60);
    });
}

void FocusTimer::dismissPhaseEnd()
{
    // Comes first, so that the countdown does not start the next phase while the alarm is still
    // stopping.
    cancelAutoStart();
    QPointer self(this);
    const auto done = [self] {
        if (!self)
            return;
        self->m_phaseEndPending = false;
        self->notify();
    };
    if (m_outlets.sounds)
        m_outlets.sounds->stopAlarm(done);
    else
        done();
}

void FocusTimer::startNextPhase()
{
    dismissPhaseEnd();
    toggle();
}

int FocusTimer::countedWorkSeconds() const
{
    if (m_openSession)
        return openElapsedSeconds();
    // While a phase end is being handled or waits, the result is 0: that work is no longer open to
    // be given back. Otherwise a length of 1500 s with 1200 s remaining gives 300.
    if (m_phase != SessionType::work || m_phaseEndPending || m_endingPhase)
        return 0;
    return std::max(0, m_phaseLengthSeconds - m_remainingSeconds);
}

void FocusTimer::giveBackWork(int seconds)
{
    const int back = std::min(std::max(0, seconds), countedWorkSeconds());
    if (back <= 0)
        return;
    if (m_openSession) {
        const int kept = openElapsedSeconds() - back;
        m_openAccumulatedSeconds = kept;
        // A running stretch goes on from here, with what it had counted now in the accumulated part.
        if (m_running && m_openSegmentStart)
            m_openSegmentStart = steadyNow();
    } else {
        // The length stays, so the phase needs that many more ticks and its record still holds the
        // full length.
        m_remainingSeconds += back;
        // The minute-left chime may ring again once the countdown comes back down to it.
        if (m_remainingSeconds > 60)
            m_preEndChimeDone = false;
    }
    // Intervals given back can ring again: with a 10-minute chime, 25 minutes counted less 10
    // leaves 15, the count drops from 2 to 1 and the next chime comes at 20.
    syncAwarenessCount();
    notify();
}

// --- steps ---

void FocusTimer::resetPhaseLength()
{
    m_phaseLengthSeconds = m_remainingSeconds = phaseMinutes(m_phase) * 60;
    notify();
}

void FocusTimer::advancePhase()
{
    m_phase = nextPhaseType();
    m_phaseLengthSeconds = m_remainingSeconds = phaseMinutes(m_phase) * 60;
    notify();
}

void FocusTimer::startTicker()
{
    m_autoStartRemainingSeconds = 0;
    m_ticker.start(tickPeriodMicros, [this] { tick(); });
}

// The ticker drives either the phase or the automatic start's countdown; stopping it ends both.
void FocusTimer::cancelTicker()
{
    m_ticker.stop();
    m_autoStartRemainingSeconds = 0;
}

void FocusTimer::clearJustFive()
{
    m_justFiveTargetSeconds = 0;
    m_justFiveReachedAt.reset();
    m_justFiveReachedSteady.reset();
}

void FocusTimer::tick()
{
    const qint64 tickTime = steadyNow();
    // Kept because m_lastTickAt is overwritten next, and both the gap's length and the time
    // counted up to it need the earlier tick.
    const std::optional<qint64> previous = m_lastTickAt;
    m_lastTickAt = tickTime;

    if (!m_openSession) {
        // 0 stays on show for one tick: a phase of 1500 s reaches it on tick 1500 and ends on tick
        // 1501.
        if (m_remainingSeconds <= 0) {
            cancelTicker();
            endPhase();
            return;
        }
        // A tick takes off one second whatever the clock says, so time without ticks does not
        // shorten the countdown.
        --m_remainingSeconds;
        // Leaves the end itself to the alarm: 25 minutes with a 5-minute chime ring at 5, 10, 15
        // and 20 but not at 25.
        if (m_phase == SessionType::work && m_remainingSeconds > 0) {
            const int elapsed = m_phaseLengthSeconds - m_remainingSeconds;
            checkAwarenessChime(elapsed);
            checkJustFive(elapsed);
        }
        checkPreEndChime();
        notify();
        return;
    }

    if (!previous || wholeSeconds(*previous, tickTime) <= openGapLimitSeconds) {
        const int elapsed = openElapsedSeconds();
        checkAwarenessChime(elapsed);
        checkJustFive(elapsed);
        notify();
        return;
    }
    // No tick for more than the limit: the machine slept or the program was frozen. The stretch counts up
    // to the last tick before the gap, and the session waits, paused, for the user.
    if (m_openSegmentStart)
        m_openAccumulatedSeconds = secondsField(qint64(m_openAccumulatedSeconds)
                                                + std::max<qint64>(0, wholeSeconds(*m_openSegmentStart, *previous)));
    m_openSegmentStart.reset();
    m_running = false;
    cancelTicker();
    notify();
}

void FocusTimer::endPhase()
{
    // Stays set until storing fails or the alarm has called back, since both may take a while and
    // the timer already looks stopped.
    m_endingPhase = true;
    const bool endedWork = m_phase == SessionType::work;
    m_running = false;
    clearJustFive();

    if (!(endedWork && m_phaseStartedAt)) {
        finishPhaseEnd(endedWork, false);
        return;
    }
    QPointer self(this);
    recordWork(m_phaseLengthSeconds, [self, endedWork](bool ok) {
        if (!self)
            return;
        if (!ok) {
            // The phase stays ended at 0 and unrecorded; the next start ends it again on its first tick.
            self->m_endingPhase = false;
            qCWarning(lcTimer) << "storing the work phase's record failed; the phase stays ended at 0";
            emit self->failed(QStringLiteral("the work phase's record could not be stored"));
            self->notify();
            return;
        }
        // Raised before finishPhaseEnd, where nextPhaseType reads it to choose the break.
        ++self->m_savedRecordCount;
        self->finishPhaseEnd(endedWork, true);
    });
}

// The rest of a phase end, once its work (if any) is recorded.
void FocusTimer::finishPhaseEnd(bool endedWork, bool recorded)
{
    m_phaseStartedAt.reset();
    QPointer self(this);
    const auto afterAlarm = [self, recorded] {
        if (!self)
            return;
        self->m_endingPhase = false;
        self->m_phaseEndPending = true;
        self->m_phaseEndRecorded = recorded;
        // Written out rather than calling advancePhase, whose notify would come before the
        // automatic start is armed.
        self->m_phase = self->nextPhaseType();
        self->m_phaseLengthSeconds = self->m_remainingSeconds = self->phaseMinutes(self->m_phase) * 60;
        self->armAutoStart();
        // Notified together: the pending page, the new phase and the new count.
        self->notify();
        if (self->m_outlets.window)
            self->m_outlets.window->bringToFront([] {});
    };
    const AppSettings s = settings();
    if (s.soundEnabled() && m_outlets.sounds)
        m_outlets.sounds->playAlarm(s.gentleAlarm(), endedWork, afterAlarm);
    else
        afterAlarm();
}

void FocusTimer::syncAwarenessCount()
{
    const int minutes = settings().awarenessChimeMinutes();
    if (minutes <= 0) {
        m_awarenessChimeCount = 0;
        return;
    }
    int elapsed = 0;
    if (m_openSession)
        elapsed = openElapsedSeconds();
    else if (m_phase == SessionType::work)
        elapsed = m_phaseLengthSeconds - m_remainingSeconds;
    // 12 minutes elapsed with a 5-minute chime is 720 / 300 = 2, so the next one rings at 15.
    // During a break elapsed stays 0.
    m_awarenessChimeCount = elapsed / (minutes * 60);
}

void FocusTimer::checkAwarenessChime(int elapsedSeconds)
{
    const int minutes = settings().awarenessChimeMinutes();
    if (minutes <= 0)
        return;
    // Compared as a count, not for an exact multiple, because an open session's seconds come from
    // the clock and may skip one; several intervals passed at once ring once.
    const int interval = elapsedSeconds / (minutes * 60);
    if (interval > m_awarenessChimeCount) {
        m_awarenessChimeCount = interval;
        // Rings whatever the sound switch says: the interval being set is the user's request for it.
        chime();
    }
}

void FocusTimer::checkJustFive(int elapsedSeconds)
{
    if (m_justFiveTargetSeconds <= 0 || elapsedSeconds < m_justFiveTargetSeconds)
        return;
    m_justFiveTargetSeconds = 0;
    m_justFiveReachedAt = now();
    m_justFiveReachedSteady = steadyNow();
    if (settings().soundEnabled())
        chime();
}

void FocusTimer::checkPreEndChime()
{
    const AppSettings s = settings();
    if (!s.gentleAlarm())
        return;
    if (m_preEndChimeDone || m_phaseLengthSeconds <= 120)
        return;
    if (m_remainingSeconds > 5 && m_remainingSeconds <= 60) {
        // Marked even when silent, so switching sound on during the last minute brings no late
        // chime. A 25-minute phase rings at 60 s remaining; at 5 s or less the alarm is too near.
        m_preEndChimeDone = true;
        if (s.soundEnabled())
            chime();
    }
}

void FocusTimer::chime()
{
    if (m_outlets.sounds)
        m_outlets.sounds->playChime();
}

void FocusTimer::recordWork(qint64 workedSeconds, std::function<void(bool ok)> done)
{
    SessionRecord record;
    record.endTime = now();
    record.id = QString::number(floorDiv(record.endTime.epochMicros(), 1000));
    // Counted back from the end, so pauses are left out: 25 minutes worked from 9:00 with a
    // 10-minute pause, finished at 9:35, are stored as 9:10 to 9:35.
    record.startTime = record.endTime.addSeconds(-workedSeconds);
    record.type = SessionType::work;
    record.completed = true;
    // Without a recorder the work is reported as stored, so the count and the cycle still move on.
    if (m_outlets.recorder)
        m_outlets.recorder->appendRecord(record, std::move(done));
    else
        done(true);
}

// --- automatic start ---

bool FocusTimer::autoStartWanted() const
{
    if (!m_phaseEndPending || m_running || m_openSession)
        return false;
    const AppSettings s = settings();
    // m_phase is already the phase waiting to start.
    return m_phase == SessionType::work ? s.autoStartWork() : s.autoStartBreaks();
}

void FocusTimer::armAutoStart()
{
    if (!autoStartWanted())
        return;
    m_autoStartRemainingSeconds = autoStartDelay;
    m_ticker.start(tickPeriodMicros, [this] { autoStartTick(); });
}

void FocusTimer::cancelAutoStart()
{
    // Without this test a dismissal would also stop the ticker of a running phase.
    if (m_autoStartRemainingSeconds <= 0)
        return;
    cancelTicker();
}

void FocusTimer::autoStartTick()
{
    if (!autoStartWanted()) {
        // The matching setting was switched off while counting down: the page stays until the user acts.
        cancelTicker();
        notify();
        return;
    }
    if (--m_autoStartRemainingSeconds > 0) {
        notify();
        return;
    }
    // The count is 0 by now, so cancelAutoStart within startNextPhase returns early; the ticker is
    // stopped here instead.
    m_ticker.stop();
    startNextPhase();
}
