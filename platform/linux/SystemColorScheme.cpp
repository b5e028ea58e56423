#include "SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <functional>

// The desktop portal's "color-scheme": 1 prefers dark, 2 prefers light, 0 has no preference.
namespace {
constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto appearance = "org.freedesktop.appearance";
constexpr auto colorSchemeKey = "color-scheme";

// The portal wraps the value in one or two variants depending on its version.
uint unwrapScheme(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}
} // namespace

// Receives the portal's change signal; a QObject of its own so the header stays free of D-Bus types.
class PortalListener : public QObject
{
    Q_OBJECT
public:
    explicit PortalListener(std::function<void(uint)> onScheme, QObject *parent)
        : QObject(parent)
        , m_onScheme(std::move(onScheme))
    {
    }

public slots:
    void settingChanged(const QDBusMessage &message)
    {
        const QList<QVariant> args = message.arguments();
        if (args.size() == 3 && args.at(0).toString() == QLatin1String(appearance)
            && args.at(1).toString() == QLatin1String(colorSchemeKey))
            m_onScheme(unwrapScheme(args.at(2)));
    }

private:
    std::function<void(uint)> m_onScheme;
};

struct SystemColorScheme::Watcher
{
};

bool SystemColorScheme::initialDark()
{
    // The portal answers asynchronously (see watch()); until then the palette decides.
    return paletteIsDark();
}

SystemColorScheme::~SystemColorScheme() = default;

void SystemColorScheme::watch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const auto apply = [this](uint scheme) {
        if (scheme == 1 || scheme == 2)
            setDark(scheme == 1);
        else
            setDark(paletteIsDark());
    };
    auto *listener = new PortalListener(apply, this);
    bus.connect(QString::fromLatin1(portalService), QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface),
                QStringLiteral("SettingChanged"), listener, SLOT(settingChanged(QDBusMessage)));

    QDBusMessage read = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                                       QString::fromLatin1(settingsInterface), QStringLiteral("Read"));
    read << QString::fromLatin1(appearance) << QString::fromLatin1(colorSchemeKey);
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [apply](QDBusPendingCallWatcher *call) {
        const QDBusMessage reply = call->reply();
        call->deleteLater();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            apply(unwrapScheme(reply.arguments().constFirst()));
    });
}

#include "SystemColorScheme.moc"
