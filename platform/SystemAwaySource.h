#pragma once

#include "AwayTracker.h"

#include <QString>
#include <QTimer>

#include <memory>

// The system's away source.
// Windows: session lock and unlock (WTSRegisterSessionNotification), the time since the last input
// (GetLastInputInfo) and sleep and resume (WM_POWERBROADCAST), through a hidden window of its own.
// Linux: the logind session's LockedHint (watched through PropertiesChanged) and the manager's
// PrepareForSleep on the system bus, the screen saver's ActiveChanged on the session bus, and the X server's
// time since the last input through its screen-saver extension (none under Wayland without X).
class SystemAwaySource final : public TrackedAwaySource
{
    Q_OBJECT

public:
    // Where the Linux back end listens: the names of D-Bus connections already made (QDBusConnection's
    // names); empty names are the machine's system and session buses. Unused on Windows.
    struct Buses
    {
        QString systemConnection;
        QString sessionConnection;
    };

    explicit SystemAwaySource(const SteadyClock &clock, QObject *parent = nullptr);
    SystemAwaySource(const SteadyClock &clock, const Buses &buses, QObject *parent = nullptr);
    ~SystemAwaySource() override;

    // Reads the time since the last input once, now (the poll does it every few seconds).
    void pollIdle();
    // Whether the time since the last input can be read on this system.
    [[nodiscard]] bool readsIdle() const;

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
    QTimer m_poll;
};
