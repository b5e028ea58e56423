#include "SystemMotion.h"

#include "PlatformLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <functional>

// Two portal keys say it: the appearance's "reduced-motion" (1 reduces, 0 has no preference), where the
// portal has it, and the desktop's own "enable-animations" (false reduces). The first one read wins.
namespace {
constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto appearance = "org.freedesktop.appearance";
constexpr auto reducedMotionKey = "reduced-motion";
constexpr auto desktopInterface = "org.gnome.desktop.interface";
constexpr auto enableAnimationsKey = "enable-animations";

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Reduced or not, from a key's value; none for a value of the wrong type.
std::optional<bool> reducedFrom(const QString &ns, const QString &key, const QVariant &wrapped)
{
    const QVariant value = unwrap(wrapped);
    if (ns == QLatin1String(appearance) && key == QLatin1String(reducedMotionKey)
        && value.userType() == QMetaType::UInt)
        return value.toUInt() == 1;
    if (ns == QLatin1String(desktopInterface) && key == QLatin1String(enableAnimationsKey)
        && value.userType() == QMetaType::Bool)
        return !value.toBool();
    return std::nullopt;
}
} // namespace

class MotionPortalListener : public QObject
{
    Q_OBJECT
public:
    MotionPortalListener(std::function<void(const QString &, const QString &, const QVariant &)> onValue,
                         QObject *parent)
        : QObject(parent)
        , m_onValue(std::move(onValue))
    {
    }

public slots:
    void settingChanged(const QDBusMessage &message)
    {
        const QList<QVariant> args = message.arguments();
        if (args.size() == 3)
            m_onValue(args.at(0).toString(), args.at(1).toString(), args.at(2));
    }

private:
    std::function<void(const QString &, const QString &, const QVariant &)> m_onValue;
};

struct SystemMotion::Watcher
{
    // Which key decides: the appearance's once it was read.
    bool appearanceKnown = false;
};

SystemMotion::~SystemMotion()
{
    delete m_watcher;
}

void SystemMotion::watch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_watcher = new Watcher;
    const auto apply = [this](const QString &ns, const QString &key, const QVariant &value) {
        const std::optional<bool> reduced = reducedFrom(ns, key, value);
        if (!reduced)
            return;
        const bool fromAppearance = ns == QLatin1String(appearance);
        if (fromAppearance)
            m_watcher->appearanceKnown = true;
        else if (m_watcher->appearanceKnown)
            return;
        setReduced(*reduced);
    };
    auto *listener = new MotionPortalListener(apply, this);
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), listener,
                SLOT(settingChanged(QDBusMessage)));

    for (const auto &[ns, key] : {std::pair(appearance, reducedMotionKey), std::pair(desktopInterface, enableAnimationsKey)}) {
        QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(portalService),
                                                           QString::fromLatin1(portalPath),
                                                           QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
        read << QString::fromLatin1(ns) << QString::fromLatin1(key);
        auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [apply, ns = QString::fromLatin1(ns), key = QString::fromLatin1(key)](QDBusPendingCallWatcher *call) {
                    const QDBusMessage reply = call->reply();
                    call->deleteLater();
                    // A portal without the key, or no portal: the other key, or animations on.
                    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                        apply(ns, key, reply.arguments().constFirst());
                    else
                        qCDebug(lcPlatform) << "the portal did not give" << ns << key << reply.errorMessage();
                });
    }
}

#include "SystemMotion.moc"
