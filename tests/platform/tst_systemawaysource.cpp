// The Linux away source against a logind and a screen saver of the test's own, on a private D-Bus session
// (dbus-run-session), and the X server's idle time on a private Xvfb (tests/x11/with_screen.sh): the
// source is given that bus as both its system and its session bus.

#include "SystemAwaySource.h"

#include "SteadyClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr auto sessionPath = "/org/freedesktop/login1/session/_32";

// logind's manager: finds the caller's session.
class FakeManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList askedFor;
public slots:
    QDBusObjectPath GetSession(const QString &id)
    {
        askedFor << id;
        return QDBusObjectPath(QString::fromLatin1(sessionPath));
    }
};

// logind's session: its LockedHint, read through the bus's own Properties interface.
class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
    Q_PROPERTY(bool Active READ active)
public:
    bool locked = false;
    // How often the lock was read.
    mutable int lockReads = 0;
    [[nodiscard]] bool lockedHint() const
    {
        ++lockReads;
        return locked;
    }
    [[nodiscard]] bool active() const { return true; }
};

// The services, on a connection of their own under logind's well-known name.
struct FakeLogind
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
    FakeManager manager;
    FakeSession session;

    FakeLogind()
    {
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerObject(QString::fromLatin1(sessionPath), &session, QDBusConnection::ExportAllProperties));
    }
    ~FakeLogind()
    {
        bus.unregisterObject(QString::fromLatin1(sessionPath));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
    }

    void lockedHintChanged(const QVariantMap &changed, const QStringList &invalidated = {},
                           const QString &interface = QStringLiteral("org.freedesktop.login1.Session"))
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(sessionPath),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << interface << changed << invalidated;
        QVERIFY(bus.send(signal));
    }
    void prepareForSleep(bool start)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << start;
        QVERIFY(bus.send(signal));
    }
    void screenSaverActive(bool active, const char *path)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(path),
                                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                                         QStringLiteral("ActiveChanged"));
        signal << active;
        QVERIFY(bus.send(signal));
    }
};

// A source on the private bus, with a connection of its own.
struct Rig
{
    BootClock clock;
    FakeLogind logind;
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    std::unique_ptr<SystemAwaySource> source;
    std::unique_ptr<QSignalSpy> away;
    std::unique_ptr<QSignalSpy> back;

    explicit Rig(bool lockedAtStart = false)
    {
        logind.session.locked = lockedAtStart;
        source = std::make_unique<SystemAwaySource>(
            clock, SystemAwaySource::Buses{.systemConnection = QStringLiteral("client"),
                                           .sessionConnection = QStringLiteral("client")});
        // A threshold no test reaches by waiting: idle plays no part in the bus tests.
        source->setIdleThreshold(3600);
        away = std::make_unique<QSignalSpy>(source.get(), &AwaySource::wentAway);
        back = std::make_unique<QSignalSpy>(source.get(), &AwaySource::cameBack);
    }
    ~Rig()
    {
        source.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // Until the source has found its session and read the lock: it asks with the session's id, then watches
    // the session's changes and reads the lock. A change sent from here on reaches it after that reading
    // (the bus keeps one sender's messages in order); one sent before could be missed or overtaken.
    void waitUntilWatching()
    {
        QTRY_COMPARE(logind.manager.askedFor.size(), 1);
        QCOMPARE(logind.manager.askedFor.constFirst(), qEnvironmentVariable("XDG_SESSION_ID", QStringLiteral("auto")));
        QTRY_VERIFY(logind.session.lockReads >= 1);
    }
};

} // namespace

class SystemAwaySourceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QDBusConnection::disconnectFromBus(QStringLiteral("service")); }

    // The lock is the session's LockedHint: read at the start, then followed through its changes.
    void theLockFollowsLockedHint()
    {
        Rig rig(true);
        rig.waitUntilWatching();
        QTRY_COMPARE(rig.away->size(), 1);
        QCOMPARE(rig.away->constFirst().constFirst().toInt(), 0); // a lock is away at once
        QVERIFY(rig.source->locked());

        rig.logind.lockedHintChanged({{QStringLiteral("LockedHint"), false}});
        QTRY_COMPARE(rig.back->size(), 1);
        QVERIFY(!rig.source->away());

        // Another property's change, and the same name on another interface, say nothing about the lock.
        rig.logind.lockedHintChanged({{QStringLiteral("Active"), false}});
        rig.logind.lockedHintChanged({{QStringLiteral("LockedHint"), true}}, {},
                                     QStringLiteral("org.freedesktop.login1.User"));
        // A change that only says the value moved is read again.
        rig.logind.session.locked = true;
        rig.logind.lockedHintChanged({}, {QStringLiteral("LockedHint")});
        QTRY_COMPARE(rig.away->size(), 2);
        QCOMPARE(rig.back->size(), 1);
        rig.logind.lockedHintChanged({{QStringLiteral("LockedHint"), false}});
        QTRY_COMPARE(rig.back->size(), 2);
    }

    // PrepareForSleep(true) before the sleep, (false) after it; the length comes from the clock that counts
    // suspend.
    void sleepComesFromPrepareForSleep()
    {
        Rig rig;
        rig.waitUntilWatching();
        QSignalSpy sleeping(rig.source.get(), &AwaySource::sleeping);
        QSignalSpy woke(rig.source.get(), &AwaySource::wokeUp);
        rig.logind.prepareForSleep(true);
        QTRY_COMPARE(sleeping.size(), 1);
        rig.logind.prepareForSleep(false);
        QTRY_COMPARE(woke.size(), 1);
        QVERIFY(woke.constFirst().constFirst().toInt() >= 0);
        // A second "woke" with no sleep before it is not another sleep.
        rig.logind.prepareForSleep(false);
        rig.logind.prepareForSleep(true);
        QTRY_COMPARE(sleeping.size(), 2);
        QCOMPARE(woke.size(), 1);
        QCOMPARE(rig.away->size(), 0);
    }

    // The screen saver's ActiveChanged, under either path in use, is away at once and back.
    void theScreenSaverCountsAsALock_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("freedesktop path") << QStringLiteral("/org/freedesktop/ScreenSaver");
        QTest::newRow("short path") << QStringLiteral("/ScreenSaver");
    }
    void theScreenSaverCountsAsALock()
    {
        QFETCH(QString, path);
        Rig rig;
        rig.waitUntilWatching();
        rig.logind.screenSaverActive(true, qPrintable(path));
        QTRY_COMPARE(rig.away->size(), 1);
        // The session locked behind the screen saver: still one absence, until both are over.
        rig.logind.lockedHintChanged({{QStringLiteral("LockedHint"), true}});
        rig.logind.screenSaverActive(false, qPrintable(path));
        QTest::qWait(100);
        QCOMPARE(rig.back->size(), 0);
        rig.logind.lockedHintChanged({{QStringLiteral("LockedHint"), false}});
        QTRY_COMPARE(rig.back->size(), 1);
        QCOMPARE(rig.away->size(), 1);
    }

    // The X server's time since the last input: it grows while nothing is typed and goes back to 0 after a
    // key press.
    void idleTimeComesFromTheXServer()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("this test runs on a private X display (tests/x11/with_screen.sh)");
        Rig rig;
        QVERIFY(rig.source->readsIdle());
        rig.source->setIdleThreshold(1);
        QTRY_VERIFY_WITH_TIMEOUT((rig.source->pollIdle(), rig.away->size() == 1), 10000);
        QVERIFY(rig.away->constFirst().constFirst().toInt() >= 1);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT((rig.source->pollIdle(), rig.back->size() == 1), 10000);
        QVERIFY(rig.back->constFirst().constFirst().toInt() >= 1);
    }

    // In a Wayland session the X server sees only what is typed into X windows: its idle time is not used.
    void waylandSessionsReadNoXIdle_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("WAYLAND_DISPLAY") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0");
        QTest::newRow("XDG_SESSION_TYPE") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
    }
    void waylandSessionsReadNoXIdle()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        const QByteArray was = qgetenv(variable.constData());
        qputenv(variable.constData(), value);
        {
            Rig rig;
            QVERIFY(!rig.source->readsIdle());
        }
        if (was.isEmpty())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), was);
        Rig rig;
        QVERIFY(rig.source->readsIdle());
    }
};

QTEST_GUILESS_MAIN(SystemAwaySourceTest)
#include "tst_systemawaysource.moc"
