/*
 * Reads settings from the desktop portal over the session bus and follows their changes. Each
 * requested key is read once asynchronously, while a listener object receives the change signal;
 * both routes unwrap the value and pass it to the same callback. The callback can therefore run
 * several times for one key, or never if the portal gives no answer.
 */
#include "PortalSettings.h"

#include "PlatformLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <algorithm>

namespace {
constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    // Peels layer after layer, so a value wrapped twice and one wrapped once come out the same; a
    // value without a wrapper is returned unchanged.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool watched(const QList<PortalKey> &keys, const QString &ns, const QString &key)
{
    return std::any_of(keys.begin(), keys.end(), [&](const PortalKey &k) { return k.ns == ns && k.key == key; });
}
} // namespace

// Receives the portal's change signal (the old-style connection needs a slot).
class PortalListener : public QObject
{
    Q_OBJECT
public:
    PortalListener(QList<PortalKey> keys, PortalValue onValue, QObject *parent)
        : QObject(parent)
        , m_keys(std::move(keys))
        , m_onValue(std::move(onValue))
    {
    }

public slots:
    void settingChanged(const QDBusMessage &message)
    {
        const QList<QVariant> args = message.arguments();
        // The signal carries namespace, key and value; a message of another shape is ignored,
        // which keeps the at() calls below in range.
        if (args.size() != 3)
            return;
        const PortalKey key{args.at(0).toString(), args.at(1).toString()};
        // The signal arrives for every portal setting, so keys that were not asked for are
        // filtered out here.
        if (watched(m_keys, key.ns, key.key))
            m_onValue(key, unwrap(args.at(2)));
    }

private:
    QList<PortalKey> m_keys;
    PortalValue m_onValue;
};

bool watchPortalSettings(QObject *owner, const QList<PortalKey> &keys, PortalValue onValue)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Owned by the given owner: when that is destroyed, the listener goes too, and with it the
    // signal connection and the pending reads, so the callback is not run afterwards.
    auto *listener = new PortalListener(keys, onValue, owner);
    // Subscribed before the first reads are sent, so a change made while they are under way is not
    // missed.
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), listener,
                SLOT(settingChanged(QDBusMessage)));
    for (const PortalKey &key : keys) {
        QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(portalService),
                                                           QString::fromLatin1(portalPath),
                                                           QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
        read << key.ns << key.key;
        // The call does not block; a portal that stays silent for 2000 milliseconds ends in an
        // error reply, handled like a missing key.
        auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), listener);
        QObject::connect(pending, &QDBusPendingCallWatcher::finished, listener,
                         [onValue, key](QDBusPendingCallWatcher *call) {
                             const QDBusMessage reply = call->reply();
                             call->deleteLater();
                             // No portal, or a portal without the key: the caller keeps its default.
                             if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                                 onValue(key, unwrap(reply.arguments().constFirst()));
                             else
                                 qCDebug(lcPlatform) << "the portal did not give" << key.ns << key.key
                                                     << reply.errorMessage();
                         });
    }
    // True means only that the session bus was reachable and the reads were sent; values come
    // later through the callback.
    return true;
}

#include "PortalSettings.moc"
