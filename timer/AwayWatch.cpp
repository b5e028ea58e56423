/*
 * Turns the away source's reports into pauses, questions and notices for the timer. wentAway
 * either pauses the timer or remembers what had been counted, and cameBack uses whichever of the
 * two it finds; sleeping and wokeUp form a similar pair. Each notice goes through show, which also
 * runs the lifetime timer. The timer's own signals reach timerMoved, which withdraws a question or
 * a pause notice once the stretch it speaks of is over.
 */
#include "AwayWatch.h"

#include "AwaySource.h"
#include "FocusTimer.h"
#include "SettingsController.h"
#include "TimerLog.h"

#include <algorithm>

AwayWatch::AwayWatch(AwaySource *source, FocusTimer &timer, SettingsController &settings,
                     std::chrono::milliseconds noticeLifetime, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_timer(timer)
    , m_settings(settings)
{
    m_lifetime.setSingleShot(true);
    m_lifetime.setInterval(noticeLifetime);
    connect(&m_lifetime, &QTimer::timeout, this, &AwayWatch::dismiss);
    if (m_source) {
        connect(m_source, &AwaySource::wentAway, this, &AwayWatch::wentAway);
        connect(m_source, &AwaySource::cameBack, this, &AwayWatch::cameBack);
        connect(m_source, &AwaySource::sleeping, this, &AwayWatch::sleeping);
        connect(m_source, &AwaySource::wokeUp, this, &AwayWatch::wokeUp);
        applyThreshold();
        connect(&m_settings, &SettingsController::settingsChanged, this, &AwayWatch::applyThreshold);
    }
    // What the timer does decides whether a notice still applies.
    for (auto signal : {&FocusTimer::phaseChanged, &FocusTimer::phaseEndPendingChanged, &FocusTimer::openSessionChanged,
                        &FocusTimer::runningChanged, &FocusTimer::remainingSecondsChanged,
                        &FocusTimer::openElapsedSecondsChanged})
        connect(&m_timer, signal, this, &AwayWatch::timerMoved);
}

AwayWatch::~AwayWatch() = default;

// Runs from the constructor and on each settings change, both only with a source, since m_source
// is used unchecked.
void AwayWatch::applyThreshold()
{
    m_source->setIdleThreshold(m_settings.settings().awayIdleMinutesInUse() * 60);
}

// A pause keeps the start time, so a resumed phase still compares equal; a reset clears it, which
// tells apart two runs of the same phase.
AwayWatch::Stretch AwayWatch::currentStretch() const
{
    const std::optional<LocalTime> started = m_timer.phaseStartedAt();
    return {.openSession = m_timer.openSession(),
            .phase = m_timer.phase(),
            .startedAtMicros = started ? std::optional<qint64>(started->epochMicros()) : std::nullopt};
}

bool AwayWatch::countingWork() const
{
    return m_timer.running() && !m_timer.phaseEndPending()
           && (m_timer.openSession() || m_timer.phase() == SessionType::work);
}

void AwayWatch::wentAway(int secondsAgo)
{
    m_absence.reset();
    m_pausedStretch.reset();
    // A question still open keeps the time counted: a new absence is a new question.
    if (m_notice == Notice::ask)
        show(Notice::none);
    const AwayAction action = m_settings.settings().whenAway();
    if (action == AwayAction::keepCounting || !countingWork())
        return;
    const int counted = m_timer.countedWorkSeconds();
    // The work counted since the user left (an idle user left before the source could tell).
    const int sinceLeaving = std::min(std::max(0, secondsAgo), counted);
    if (action == AwayAction::pause) {
        m_timer.pause();
        m_timer.giveBackWork(sinceLeaving);
        m_pausedStretch = currentStretch();
        qCInfo(lcTimer) << "paused while the user is away, as of" << sinceLeaving << "s ago";
        return;
    }
    // 600 s counted and leaving noticed 300 s late gives countedAtLeave 300, so the late part is
    // asked about too.
    m_absence = Absence{.stretch = currentStretch(), .countedAtLeave = counted - sinceLeaving};
}

void AwayWatch::cameBack(int awaySeconds)
{
    const Stretch now = currentStretch();
    if (m_pausedStretch) {
        // Only a timer still paused in the same stretch gets the notice; one resumed or reset
        // meanwhile has moved on.
        const bool same = *m_pausedStretch == now && !m_timer.running();
        m_pausedStretch.reset();
        if (same) {
            m_awayMinutes = std::max(0, awaySeconds) / 60;
            m_noticeStretch = now;
            show(Notice::paused);
        }
        return;
    }
    if (!m_absence)
        return;
    const Absence absence = *m_absence;
    m_absence.reset();
    if (absence.stretch != now || m_timer.phaseEndPending())
        return; // the stretch ended while the user was away: nothing to ask, its record stays
    const int countedAway = m_timer.countedWorkSeconds() - absence.countedAtLeave;
    // While a phase end is being handled countedWorkSeconds is 0, so the difference can be
    // negative and is dropped here too.
    if (countedAway < minimumAskedSeconds)
        return;
    // Set before show, whose noticeChanged announces these values as well.
    m_askedSeconds = countedAway;
    m_awayMinutes = std::max(1, std::max(countedAway, awaySeconds) / 60);
    m_noticeStretch = now;
    show(Notice::ask);
}

void AwayWatch::sleeping()
{
    m_sleptRunningOpen.reset();
    // Read before the sleep: after a long gap an open session's first tick may already have paused
    // the timer when wokeUp runs.
    if (m_timer.running())
        m_sleptRunningOpen = m_timer.openSession();
}

void AwayWatch::wokeUp(int sleptSeconds)
{
    const std::optional<bool> open = std::exchange(m_sleptRunningOpen, std::nullopt);
    if (!open || sleptSeconds < minimumToldSleepSeconds || m_notice == Notice::ask)
        return;
    // An open session counts a short gap as if the machine had been awake; only a longer one pauses it.
    if (*open && sleptSeconds <= FocusTimer::openGapLimitSeconds)
        return;
    m_sleptMinutes = sleptSeconds / 60;
    m_sleptInOpenSession = *open;
    show(Notice::slept);
}

void AwayWatch::timerMoved()
{
    switch (m_notice) {
    case Notice::ask:
        if (currentStretch() != m_noticeStretch || m_timer.phaseEndPending())
            show(Notice::none); // the stretch ended; what it counted stays
        break;
    case Notice::paused:
        if (m_timer.running() || currentStretch() != m_noticeStretch)
            show(Notice::none);
        break;
    // A sleep notice reports something past, so no timer change withdraws it.
    case Notice::slept:
    case Notice::none:
        break;
    }
}

void AwayWatch::keepIt()
{
    if (m_notice == Notice::ask)
        show(Notice::none);
}

void AwayWatch::dontCountIt()
{
    if (m_notice != Notice::ask)
        return;
    // Both are read first: show(none) zeroes m_askedSeconds, and its listeners may change the
    // timer. The amount was fixed on return, so work counted since then stays.
    const int seconds = m_askedSeconds;
    const bool same = currentStretch() == m_noticeStretch;
    show(Notice::none);
    if (same)
        m_timer.giveBackWork(seconds);
}

void AwayWatch::dismiss()
{
    show(Notice::none);
}

void AwayWatch::show(Notice notice)
{
    if (notice == Notice::none)
        m_lifetime.stop();
    else
        m_lifetime.start();
    // Only none after none is silent; a notice shown again is announced again, since its minutes
    // may differ, and its lifetime starts over.
    if (notice == m_notice && notice == Notice::none)
        return;
    m_notice = notice;
    if (notice != Notice::ask)
        m_askedSeconds = 0;
    emit noticeChanged();
}
