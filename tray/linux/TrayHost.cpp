/*
 * Asks the session bus whether a tray host is registered and passes the result to a callback. The
 * query goes to the StatusNotifierWatcher without blocking, and each failure on the way counts as
 * no tray. The focus methods have nothing to do here.
 */
#include "Tray.h"

#include "TrayLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

void Tray::querySystemHost(QObject *context, std::function<void(bool)> answer)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcTray) << "no tray on this desktop: no session bus";
        // Here the answer comes before querySystemHost returns; with a bus it comes later from the
        // event loop. The caller must be ready for both.
        answer(false);
        return;
    }
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusMessage get = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // Get takes the interface that owns the property, then the property's name; the interface is
    // spelled like the service.
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Only a watcher that runs: none is started for the question.
    get.setAutoStartService(false);
    // The context is both parent and receiver: if it is destroyed first, the pending call goes
    // with it and the answer is never given. After 2000 ms without a reply the call finishes with
    // an error.
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(get, 2000), context);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         const QDBusMessage reply = finished->reply();
                         if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                             // These two errors mean that no watcher runs, which is ordinary on a
                             // desktop without a tray, so they are logged as information and not
                             // as a warning.
                             const bool absent = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                                                 || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
                             if (absent)
                                 qCInfo(lcTray) << "no tray on this desktop: no StatusNotifierWatcher on the session bus";
                             else
                                 qCWarning(lcTray) << "the StatusNotifierWatcher did not answer; no tray:"
                                                   << reply.errorMessage();
                             answer(false);
                             return;
                         }
                         // Get wraps its result in a D-Bus variant, which has to be opened before
                         // the bool can be read.
                         const bool registered = reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
                         if (!registered)
                             qCInfo(lcTray) << "no tray on this desktop: the StatusNotifierWatcher has no host";
                         answer(registered);
                     });
}

// The window manager gives the focus back to the window that had it when the capture box closes.
QVariant Tray::focusedWindow() const
{
    return {};
}

void Tray::returnFocus(const QVariant &) const {}
