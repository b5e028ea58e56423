#pragma once

#include <QObject>

// Tells when the user leaves the machine and comes back, and when the machine sleeps.
//
// The user is away while the session is locked (from the moment of locking) or while no input arrived for
// the idle threshold (from the moment of the last input). `cameBack` follows once neither holds any more.
// Sleep is reported apart: a machine that sleeps counts no time at all, so it is not an absence to decide on.
class AwaySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // How many seconds without input count as away; a new threshold applies from the next reading.
    virtual void setIdleThreshold(int seconds) = 0;

signals:
    // The user went away `secondsAgo` seconds ago: 0 for a lock, the time since the last input for idle.
    void wentAway(int secondsAgo);
    // The user is back after `awaySeconds` seconds away.
    void cameBack(int awaySeconds);
    // The machine is about to sleep.
    void sleeping();
    // The machine woke after sleeping `sleptSeconds` seconds.
    void wokeUp(int sleptSeconds);
};
