#include "Tray.h"

#include "TrayLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>

bool Tray::systemHostPresent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher)) {
        qCInfo(lcTray) << "no tray on this desktop: no StatusNotifierWatcher on the session bus";
        return false;
    }
    QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
    host.setTimeout(2000);
    const bool registered = host.property("IsStatusNotifierHostRegistered").toBool();
    if (!registered)
        qCInfo(lcTray) << "no tray on this desktop: the StatusNotifierWatcher has no host";
    return registered;
}

// The window manager gives the focus back to the window that had it when the capture box closes.
QVariant Tray::focusedWindow() const
{
    return {};
}

void Tray::returnFocus(const QVariant &) const {}
