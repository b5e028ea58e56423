/*
 * Builds the Linux notifier on the session bus. The application's desktop file name must be set
 * before, as it serves as icon name and desktop entry.
 */
#include "SystemNotifier.h"

#include "FreedesktopNotifier.h"

#include <QGuiApplication>

std::unique_ptr<Notifier> createSystemNotifier()
{
    return std::make_unique<FreedesktopNotifier>(
        QDBusConnection::sessionBus(),
        FreedesktopNotifier::Identity{.appName = QStringLiteral("Orlisk Focus"),
                                      .appIcon = QGuiApplication::desktopFileName(),
                                      .desktopEntry = QGuiApplication::desktopFileName()});
}
