/*
 * Shows one notification at a time over D-Bus and turns the server's answers into the Notifier's
 * signals. Both notify methods go through send, which calls without waiting; the reply brings the
 * id that later calls replace or close. ActionInvoked and NotificationClosed are matched against
 * that id. m_phaseEnd goes with it and decides whether the start and dismiss actions count.
 */
#include "FreedesktopNotifier.h"

#include "TrayLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection &bus, Identity identity, QObject *parent)
    : Notifier(parent), m_bus(bus), m_identity(std::move(identity))
{
    // Without a bus the object still exists, but send and withdraw return at once.
    if (!m_bus.isConnected()) {
        qCWarning(lcTray) << "notifications: no session bus:" << m_bus.lastError().message();
        return;
    }
    // The slots are named by signature, which must match the signals' D-Bus types: uint and
    // string, then uint and uint.
    if (!m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(onActionInvoked(uint, QString)))
        || !m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                          SLOT(onClosed(uint, uint))))
        qCWarning(lcTray) << "notifications: cannot follow the server's signals:" << m_bus.lastError().message();
}

void FreedesktopNotifier::notifyPhaseEnd(const QString &title, const QString &body, const QString &startText,
                                         const QString &dismissText)
{
    // "default" is a click on the notification itself.
    send(title, body,
         {QStringLiteral("start"), startText, QStringLiteral("dismiss"), dismissText, QStringLiteral("default"),
          title},
         true);
}

void FreedesktopNotifier::notifyInfo(const QString &title, const QString &body)
{
    // Actions are a flat list of key and label pairs, so the list must have an even length.
    send(title, body, {QStringLiteral("default"), title}, false);
}

void FreedesktopNotifier::send(const QString &title, const QString &body, const QStringList &actions, bool phaseEnd)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The protocol wants urgency as a byte, hence uchar: 1 is normal, 0 is low.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_identity.desktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(phaseEnd ? 1 : 0))},
                            {QStringLiteral("category"), QStringLiteral("presence")}};
    // Order and types make up the call's signature. An m_id of 0 asks for a new notification, any
    // other id replaces that one, and -1 leaves the display time to the server.
    call << m_identity.appName << m_id << m_identity.appIcon << title << body << actions << hints << qint32(-1);
    const quint64 sent = ++m_sent;
    m_phaseEnd = phaseEnd;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, sent] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcTray) << "showing a notification failed:" << reply.error().name() << reply.error().message();
            return;
        }
        // With calls 1 and 2 under way, the answer to 1 finds m_sent at 2 and leaves m_id alone.
        if (sent == m_sent)
            m_id = reply.value();
        emit shown(reply.value());
    });
}

void FreedesktopNotifier::withdraw()
{
    if (!m_bus.isConnected() || m_id == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << m_id;
    // Forgotten without waiting for the reply, so the next notification is a new one, and the
    // server's closing signal for this id no longer matches in onClosed.
    m_id = 0;
    m_phaseEnd = false;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
        watcher->deleteLater();
        if (watcher->isError())
            qCWarning(lcTray) << "taking back a notification failed:" << watcher->error().message();
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &key)
{
    // The server's signals may concern any program's notifications, so the id is what tells ours.
    if (id == 0 || id != m_id)
        return; // another program's, or one already replaced
    if (key == u"default")
        emit activated();
    else if (m_phaseEnd && key == u"start")
        emit startInvoked();
    else if (m_phaseEnd && key == u"dismiss")
        emit dismissInvoked();
}

void FreedesktopNotifier::onClosed(uint id, uint)
{
    if (id != 0 && id == m_id) {
        // The id is gone on the server, so the next Notify must not name it.
        m_id = 0;
        m_phaseEnd = false;
    }
}
