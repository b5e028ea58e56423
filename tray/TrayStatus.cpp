/*
 * Reduces the timer to what the tray icon can show. Each timer signal leads to refresh, which
 * builds a fresh Shown and compares it with the last one; only a difference is stored and
 * announced. The getters and iconSource read that stored value, not the timer, so they agree with
 * each other between two signals.
 */
#include "TrayStatus.h"

#include "FocusTimer.h"
#include "TrayIconImage.h"

TrayStatus::TrayStatus(QObject *parent) : QObject(parent) {}

void TrayStatus::setTimer(FocusTimer *timer)
{
    if (timer == m_timer)
        return;
    // Cuts only the links from the old timer to this object; others listening to it are untouched.
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = timer;
    if (m_timer) {
        for (auto signal : {&FocusTimer::remainingSecondsChanged, &FocusTimer::openElapsedSecondsChanged,
                            &FocusTimer::runningChanged, &FocusTimer::phaseEndPendingChanged,
                            &FocusTimer::phaseChanged, &FocusTimer::openSessionChanged,
                            &FocusTimer::phaseLengthSecondsChanged})
            connect(m_timer, signal, this, &TrayStatus::refresh);
    }
    emit timerChanged();
    refresh();
}

void TrayStatus::refresh()
{
    if (!m_timer)
        return;
    Shown next;
    next.phase = m_timer->phaseIndex();
    next.open = m_timer->openSession();
    if (next.open) {
        const int elapsed = std::max(0, m_timer->openElapsedSeconds());
        next.minutes = elapsed / 60;
        // The ring starts again each hour: 4500 seconds are 75 minutes, and 15 of 60 give 250.
        next.permille = (next.minutes % 60) * 1000 / 60;
        next.state = m_timer->running() ? Running : elapsed > 0 ? Paused : Rest;
    } else {
        const int left = std::max(0, m_timer->remainingSeconds());
        const int length = std::max(1, m_timer->phaseLengthSeconds());
        // Rounded up, so 61 seconds show as 2 and 0 comes only when nothing is left.
        next.minutes = (left + 59) / 60;
        // Whole minutes of the phase's length, so that the ring moves with the shown minute.
        const int lengthMinutes = std::max(1, (length + 59) / 60);
        // With 2 minutes left of 25 this is 80.
        next.permille = std::clamp(next.minutes * 1000 / lengthMinutes, 0, 1000);
        // The order matters: a pending phase end wins over running, and a stopped countdown is
        // paused only once some of it has been used.
        next.state = m_timer->phaseEndPending() ? PhaseEnd
                     : m_timer->running()       ? Running
                     : left < length            ? Paused
                                                : Rest;
    }
    // The first refresh always announces, even if it equals the default Shown, because the icon
    // source has just gone from empty to a real one.
    if (next == m_shown && m_changes > 0)
        return;
    m_shown = next;
    ++m_changes;
    emit changed();
}

QString TrayStatus::iconSource() const
{
    if (!m_timer)
        return {};
    TrayIconImage::Look look;
    look.phase = m_shown.phase;
    look.state = int(m_shown.state);
    look.open = m_shown.open;
    look.minutes = m_shown.minutes;
    look.permille = m_shown.permille;
    return QStringLiteral("image://") + TrayIconImage::providerId() + u'/' + TrayIconImage::idOf(look);
}
