#include "SystemColorScheme.h"
#include "SystemMotion.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

// A stand-in for the desktop portal on a private session bus (the test runs under dbus-run-session): it
// answers Read for the keys it holds, and a portal without a key with the portal's own error.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QHash<QString, QVariant> values; // "namespace key" -> value

    void change(const QString &group, const QString &key, const QVariant &value)
    {
        values.insert(group + ' ' + key, value);
        emit SettingChanged(group, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString &group, const QString &key, const QDBusMessage &message)
    {
        const auto found = values.constFind(group + ' ' + key);
        if (found == values.constEnd()) {
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal")
                .send(message.createErrorReply("org.freedesktop.portal.Error.NotFound", "no such key"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found))); // older portals wrap twice
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

class PortalSettingsTest : public QObject
{
    Q_OBJECT

    FakePortal portal;
    QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");

private slots:
    void initTestCase()
    {
        QVERIFY2(portalBus.isConnected(), "no session bus: the test runs under dbus-run-session");
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots
                                                                                     | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
    }

    void init() { portal.values.clear(); }

    void colorSchemeFollowsTheSystemWhileRunning()
    {
        portal.values.insert("org.freedesktop.appearance color-scheme", 1u); // prefers dark
        SystemColorScheme scheme;
        QTRY_VERIFY(scheme.dark());

        QSignalSpy changed(&scheme, &SystemColorScheme::darkChanged);
        portal.change("org.freedesktop.appearance", "color-scheme", 2u);
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!scheme.dark());

        portal.change("org.freedesktop.appearance", "accent-color", 1u);
        portal.change("org.freedesktop.appearance", "color-scheme", 1u);
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(scheme.dark());
    }

    // The appearance's "reduced-motion", where the portal has it, decides over the desktop's
    // "enable-animations"; without it the desktop's key does; a value of the wrong type changes nothing.
    void reducedMotionFromEitherKey()
    {
        {
            portal.values.insert("org.gnome.desktop.interface enable-animations", false);
            SystemMotion motion;
            QTRY_VERIFY(motion.reduced());
            QSignalSpy changed(&motion, &SystemMotion::reducedChanged);
            portal.change("org.gnome.desktop.interface", "enable-animations", "no");
            portal.change("org.gnome.desktop.interface", "enable-animations", true);
            QTRY_COMPARE(changed.count(), 1);
            QVERIFY(!motion.reduced());
        }
        {
            portal.values.insert("org.freedesktop.appearance reduced-motion", 0u);
            portal.values.insert("org.gnome.desktop.interface enable-animations", false);
            portal.values.insert("org.freedesktop.appearance color-scheme", 1u);
            SystemMotion motion;
            SystemColorScheme scheme;
            // The scheme's read went out after both of the motion's, so their answers are in.
            QTRY_VERIFY(scheme.dark());
            QVERIFY(!motion.reduced()); // the appearance has no preference, and it decides
            // The portal's signals arrive in order: once the scheme has its change, the motion has seen the
            // desktop's key change before it, and kept to the appearance's.
            portal.change("org.gnome.desktop.interface", "enable-animations", false);
            portal.change("org.freedesktop.appearance", "color-scheme", 2u);
            QTRY_VERIFY(!scheme.dark());
            QVERIFY(!motion.reduced());
            portal.change("org.freedesktop.appearance", "reduced-motion", 1u);
            QTRY_VERIFY(motion.reduced());
        }
    }
};

QTEST_MAIN(PortalSettingsTest)
#include "tst_portalsettings.moc"
