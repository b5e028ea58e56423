#pragma once

#include "Notifier.h"

#include <QDBusConnection>

// Notifications through the desktop's org.freedesktop.Notifications service on the session bus: the
// program's name and icon, the actions, and the id of the last one shown as the one to replace.
class FreedesktopNotifier final : public Notifier
{
    Q_OBJECT

public:
    struct Identity
    {
        QString appName;      // "Orlisk Focus"
        QString appIcon;      // the icon's name in the icon theme
        QString desktopEntry; // the desktop entry's name without ".desktop"
    };
    FreedesktopNotifier(const QDBusConnection &bus, Identity identity, QObject *parent = nullptr);

    void notifyPhaseEnd(const QString &title, const QString &body, const QString &startText,
                        const QString &dismissText) override;
    void notifyInfo(const QString &title, const QString &body) override;
    void withdraw() override;

    // The id the server gave the notification shown last; 0 before any.
    [[nodiscard]] uint currentId() const { return m_id; }

signals:
    // For tests: the server answered a Notify call.
    void shown(uint id);

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    void send(const QString &title, const QString &body, const QStringList &actions, bool phaseEnd);

    QDBusConnection m_bus;
    Identity m_identity;
    uint m_id = 0;
    // The notification shown carries the phase end's actions.
    bool m_phaseEnd = false;
    // Bumped by each Notify: a late answer to an older one does not replace the id.
    quint64 m_sent = 0;
};
