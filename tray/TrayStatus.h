#pragma once

#include "FocusTimer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the tray shows of the timer, in steps of whole minutes: the phase, its state and the minutes left
// (or counted, in an open session). `changed` is sent only when one of these moves, so the tray icon is
// drawn again at each new minute or change of state and never per second.
class TrayStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FocusTimer *timer READ timer WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(int phase READ phase NOTIFY changed)
    Q_PROPERTY(int state READ stateIndex NOTIFY changed)
    Q_PROPERTY(bool openSession READ openSession NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes NOTIFY changed)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)

public:
    enum State { Rest = 0, Running = 1, Paused = 2, PhaseEnd = 3 };
    Q_ENUM(State)

    explicit TrayStatus(QObject *parent = nullptr);

    [[nodiscard]] FocusTimer *timer() const { return m_timer; }
    void setTimer(FocusTimer *timer);

    [[nodiscard]] int phase() const { return m_shown.phase; }
    [[nodiscard]] State state() const { return m_shown.state; }
    [[nodiscard]] int stateIndex() const { return int(m_shown.state); }
    [[nodiscard]] bool openSession() const { return m_shown.open; }
    // A countdown's minutes left, rounded up (00:30 left is 1); an open session's whole minutes counted.
    [[nodiscard]] int minutes() const { return m_shown.minutes; }
    // The share of the ring drawn, in thousandths: what is left of a countdown, the current hour of an
    // open session.
    [[nodiscard]] int ringPermille() const { return m_shown.permille; }
    // The icon's image, from the tray icon image provider; empty without a timer.
    [[nodiscard]] QString iconSource() const;

    // How many times `changed` was sent.
    [[nodiscard]] int changes() const { return m_changes; }

signals:
    void timerChanged();
    void changed();

private:
    struct Shown
    {
        int phase = 0;
        State state = Rest;
        bool open = false;
        int minutes = 0;
        int permille = 0;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    void refresh();

    QPointer<FocusTimer> m_timer;
    Shown m_shown;
    int m_changes = 0;
};
