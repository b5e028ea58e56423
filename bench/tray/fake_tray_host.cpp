// A tray host for the whole-program measurement: org.kde.StatusNotifierWatcher on the session bus, so that
// the program shows its tray icon and can be hidden in it.
#include "FakeStatusNotifierWatcher.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FakeStatusNotifierWatcher watcher;
    if (!watcher.registerOn(QDBusConnection::sessionBus()))
        return 2;
    return app.exec();
}
