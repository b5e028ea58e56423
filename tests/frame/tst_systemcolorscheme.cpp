/*
 * Runs a small settings portal on the session bus and checks that the colour scheme object reads
 * its starting value there and then follows change signals. The fake answers Read from its scheme
 * field, while later changes are emitted by hand with a value of their own. Both sides meet
 * through the event loop, so the checks poll.
 */
#include "SystemColorScheme.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

// A stand-in for the desktop portal on a private session bus (the test runs under dbus-run-session).
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme))); // older portals wrap twice
        return QDBusVariant(QVariant(0u));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

class SystemColorSchemeTest : public QObject
{
    Q_OBJECT

    FakePortal portal;
    QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");

private slots:
    void initTestCase()
    {
        QVERIFY2(portalBus.isConnected(), "no session bus: the test runs under dbus-run-session");
        // The object is exported before the service name is claimed, so whoever finds the name
        // also finds Read and SettingChanged behind it.
        QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots
                                                                                     | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
    }

    void followsTheSystemWhileRunning()
    {
        portal.scheme = 1; // prefers dark
        SystemColorScheme scheme;
        QTRY_VERIFY(scheme.dark());

        QSignalSpy changed(&scheme, &SystemColorScheme::darkChanged);
        // The scheme field stays 1, so leaving dark has to come from the 2 carried by the signal;
        // a fresh Read would still answer 1.
        emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(2u));
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!scheme.dark());

        emit portal.SettingChanged("org.freedesktop.appearance", "accent-color", QDBusVariant(1u));
        emit portal.SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(1u));
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(scheme.dark());
    }
};

QTEST_MAIN(SystemColorSchemeTest)
#include "tst_systemcolorscheme.moc"
