// The tray icon as the desktop sees it: a tray host of the test's own (an org.kde.StatusNotifierWatcher in a
// child process, started before the icon) and a notification server on the private session bus. The test
// reads the icon's tooltip and picture over D-Bus while a timer on fakes counts down, calls its menu's
// actions, and answers the notifications of phase ends.
#include "../timer/TimerFakes.h"
#include "FakeNotificationServer.h"
#include "FakeStatusNotifierWatcher.h"

#include <optional>

#include "FreedesktopNotifier.h"
#include "Tray.h"
#include "TrayIconImage.h"
#include "TrayStatus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <unistd.h>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins are linked in and registered only when something refers to them; rootQml's
// imports depend on these lines.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TimerPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_TrayPlugin)

namespace {

// What a StatusNotifierItem's menu item says of itself.
struct MenuEntry
{
    // Sent back in the Event call of click(): the menu protocol addresses an entry by its id, not
    // by its label.
    int id = 0;
    QString label;
    // True when the item leaves the property out, since the menu protocol need not send a property
    // that has its default value.
    bool enabled = true;
};

// Sends one key click per byte, so the text must be plain ASCII: a character of several UTF-8
// bytes would arrive as several keys.
void type(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// Stands in for the thought list: keeps what is not blank.
class FakeThoughts : public QObject
{
    Q_OBJECT
public:
    QStringList kept;
    // Returns whether the thought was kept. Surrounding blanks are cut first, so a text of one
    // space returns false and leaves the list as it was.
    Q_INVOKABLE bool addThought(const QString &text)
    {
        if (text.trimmed().isEmpty())
            return false;
        kept << text.trimmed();
        return true;
    }
};

// Stands in for the window service.
class FakeMainWindow : public QObject
{
    Q_OBJECT
public:
    int raises = 0;
    // Only counts the request; the cases check a window's visibility separately.
    Q_INVOKABLE void raiseWindow() { ++raises; }
};

// The smallest scene around a TrayIcon. makeRig() fills the required properties under these same
// names, and the two aliases are how the C++ side reaches the icon and its window through
// property().
const char *rootQml = R"(
import QtQuick
import QtQuick.Window
import Orlisk.Tray
import Orlisk.Timer
import Orlisk.Settings
Item {
    id: root
    required property Tray tray
    required property FocusTimer timer
    required property SettingsController controller
    required property QtObject mainWindow
    readonly property alias presence: presence
    readonly property alias window: window
    // Inside the window, as the program has it: its own windows are then declared under the window's items.
    Window {
        id: window; width: 200; height: 100
        TrayIcon {
            id: presence
            tray: root.tray
            timer: root.timer
            controller: root.controller
            window: window
            mainWindow: root.mainWindow
        }
    }
}
)";

} // namespace

// Each case builds a rig of its own with makeRig(), acts on the timer or the menu, and then waits
// for the result to show on the bus or in a window. The watcher process and the notification
// server are shared by all cases, from initTestCase() on.
class TrayTest : public QObject
{
    Q_OBJECT

    QProcess m_watcher;
    QDBusConnection m_bus = QDBusConnection::sessionBus();
    // A second connection to the same bus, so that the server has a bus name of its own and the
    // notifier's calls really travel over the bus.
    QDBusConnection m_serverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-server"));
    std::unique_ptr<FakeNotificationServer> m_server;

    struct Rig
    {
        std::unique_ptr<TimerRig> timer;
        std::unique_ptr<Tray> tray;
        FakeMainWindow mainWindow;
        std::unique_ptr<QQmlEngine> engine;
        std::unique_ptr<QObject> root;
        QObject *presence = nullptr;
        TrayStatus *status = nullptr;
    };

    // Wires a timer on fakes, a tray with the real notifier and the scene from rootQml. With
    // hostPresent false the tray starts without a host, and the icon waits for
    // setHostPresent(true). A scene that fails to load prints its errors and leaves presence null,
    // so cases that need it check first.
    std::unique_ptr<Rig> makeRig(const AppSettings::Changes &changes, bool hostPresent = true)
    {
        auto rig = std::make_unique<Rig>();
        rig->timer = std::make_unique<TimerRig>(changes);
        rig->tray = std::make_unique<Tray>(
            rig->timer->store, *rig->timer->controller,
            std::make_unique<FreedesktopNotifier>(m_bus, FreedesktopNotifier::Identity{QStringLiteral("Orlisk Focus"),
                                                                                      QStringLiteral("com.orlisk.Focus"),
                                                                                      QStringLiteral("com.orlisk.Focus")}),
            nullptr, hostPresent);
        rig->engine = std::make_unique<QQmlEngine>();
        rig->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine takes ownership of the provider. It is added before the scene is created, so
        // that an image URL in the scene can already be resolved.
        rig->engine->addImageProvider(TrayIconImage::providerId(), new TrayIconImage::Provider);
        QQmlComponent component(rig->engine.get());
        // No such file has to exist: the text comes from rootQml, and the URL serves as the base
        // for relative names and in error messages.
        component.setData(rootQml, QUrl::fromLocalFile(rig->timer->dir.filePath(QStringLiteral("TrayRoot.qml"))));
        // Required properties must have their values at creation, or the component makes no
        // object; setting them afterwards would be too late. The caller owns the object returned,
        // hence the reset() into root.
        rig->root.reset(component.createWithInitialProperties(
            {{QStringLiteral("tray"), QVariant::fromValue(rig->tray.get())},
             {QStringLiteral("timer"), QVariant::fromValue(rig->timer->timer.get())},
             {QStringLiteral("controller"), QVariant::fromValue(rig->timer->controller.get())},
             {QStringLiteral("mainWindow"), QVariant::fromValue<QObject *>(&rig->mainWindow)}}));
        if (!rig->root)
            qWarning() << component.errors();
        rig->presence = rig->root ? rig->root->property("presence").value<QObject *>() : nullptr;
        rig->status = rig->presence ? rig->presence->property("status").value<TrayStatus *>() : nullptr;
        return rig;
    }

    // A call answered on the event loop (the item lives on this thread: a blocking call would wait on itself).
    QDBusMessage call(const QDBusMessage &message)
    {
        QDBusPendingCall pending = m_bus.asyncCall(message);
        // After ten seconds without an answer the result is a default message, which is of an
        // invalid type. An error reply is passed on as it came, so callers look at the type or the
        // arguments before using it.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
            return {};
        return pending.reply();
    }
    // Reads one property through the standard Properties interface. Any failure gives an invalid
    // QVariant, which item() for example turns into an empty list and so into another try.
    QVariant property(const QString &service, const QString &path, const QString &interface, const QString &name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << interface << name;
        const QDBusMessage reply = call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get wraps its result in a variant, taken off here. Structures and arrays are still
        // packed in a QDBusArgument, which the callers read themselves.
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // The item the icon registered with the host: its bus name and path.
    std::pair<QString, QString> item()
    {
        QStringList items;
        (void)QTest::qWaitFor([&] {
            // Asked again in each round, because the icon registers with the host some time after
            // the scene is made.
            items = property(QLatin1String(FakeStatusNotifierWatcher::serviceName),
                             QLatin1String(FakeStatusNotifierWatcher::objectPath),
                             QStringLiteral("org.kde.StatusNotifierWatcher"),
                             QStringLiteral("RegisteredStatusNotifierItems"))
                        .toStringList();
            return !items.isEmpty();
        }, 10000);
        if (items.isEmpty())
            return {};
        const QString last = items.constLast();
        const int slash = int(last.indexOf(u'/'));
        // Splits at the first slash: ":1.42/StatusNotifierItem" gives the service ":1.42" and the
        // path "/StatusNotifierItem", which keeps its slash.
        return {last.left(slash), last.mid(slash)};
    }
    // The property is a structure of icon name, pictures, title and text. A QDBusArgument can only
    // be read forwards and in the order of its signature, so the name and each picture are read
    // and dropped to get to the title.
    QString toolTipTitle()
    {
        const auto [service, path] = item();
        const QVariant value = property(service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip"));
        const QDBusArgument arg = value.value<QDBusArgument>();
        QString icon, title, subtitle;
        arg.beginStructure();
        arg >> icon;
        arg.beginArray();
        while (!arg.atEnd()) {
            int w = 0, h = 0;
            QByteArray data;
            arg.beginStructure();
            arg >> w >> h >> data;
            arg.endStructure();
        }
        arg.endArray();
        arg >> title >> subtitle;
        arg.endStructure();
        return title;
    }
    // The largest of the item's pictures.
    QImage iconPicture()
    {
        const auto [service, path] = item();
        const QVariant value =
            property(service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("IconPixmap"));
        const QDBusArgument arg = value.value<QDBusArgument>();
        QImage best;
        arg.beginArray();
        while (!arg.atEnd()) {
            int w = 0, h = 0;
            QByteArray data;
            arg.beginStructure();
            arg >> w >> h >> data;
            arg.endStructure();
            // A picture counts only when its data has four bytes for each pixel, 22 x 22 x 4 =
            // 1936 for instance, and when it is wider than the best so far. The null image at the
            // start has width 0, so the first proper picture is taken; if there is none, the
            // result stays null.
            if (w > 0 && h > 0 && data.size() == qsizetype(w) * h * 4 && w > best.width()) {
                // ARGB32 in network byte order.
                QImage image(w, h, QImage::Format_ARGB32);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Read byte by byte, so the machine's own byte order plays no part. In a
                        // picture 22 wide, the pixel at x 3, y 1 starts at byte (1 * 22 + 3) * 4 =
                        // 100, with alpha first, then red, green and blue.
                        const auto *p = reinterpret_cast<const uchar *>(data.constData()) + (y * w + x) * 4;
                        image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
                    }
                best = image;
            }
        }
        arg.endArray();
        return best;
    }
    // Flattens the menu tree into a list, each entry before its children. A node is a structure of
    // id, properties and an array of child nodes; nodes without a label, such as separators, add
    // nothing themselves, but their children are still read.
    static void readLayout(const QDBusArgument &arg, QList<MenuEntry> &out)
    {
        int id = 0;
        QVariantMap props;
        arg.beginStructure();
        arg >> id >> props;
        if (props.contains(QStringLiteral("label")))
            out << MenuEntry{id, props.value(QStringLiteral("label")).toString(),
                             props.value(QStringLiteral("enabled"), true).toBool()};
        arg.beginArray();
        while (!arg.atEnd()) {
            QDBusVariant child;
            arg >> child;
            // Each child is a variant around another such structure. A node with an empty array
            // ends the recursion.
            readLayout(child.variant().value<QDBusArgument>(), out);
        }
        arg.endArray();
        arg.endStructure();
    }
    QList<MenuEntry> menu()
    {
        const auto [service, path] = item();
        // The item only names the object path of its menu; the menu itself is a separate object
        // under the same service.
        const QString menuPath =
            property(service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu"))
                .value<QDBusObjectPath>()
                .path();
        QDBusMessage get = QDBusMessage::createMethodCall(service, menuPath, QStringLiteral("com.canonical.dbusmenu"),
                                                          QStringLiteral("GetLayout"));
        // Parent 0 is the root of the menu, depth -1 asks for the whole tree, and an empty list of
        // names for all properties.
        get << 0 << -1 << QStringList();
        const QDBusMessage reply = call(get);
        QList<MenuEntry> out;
        // A proper reply holds the revision and then the layout. A call that timed out has no
        // arguments, and the list stays empty.
        if (reply.arguments().size() == 2)
            readLayout(reply.arguments().at(1).value<QDBusArgument>(), out);
        return out;
    }
    // Sends a click to the first entry with exactly this label. The layout is read afresh each
    // time, as labels change with the timer's state (Start becomes Pause). True means only that
    // the item answered, so callers wait for the effect themselves; false means that there was no
    // such label or no proper reply. Whether the entry is enabled is not looked at.
    bool click(const QString &label)
    {
        const auto [service, path] = item();
        const QString menuPath =
            property(service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu"))
                .value<QDBusObjectPath>()
                .path();
        for (const MenuEntry &entry : menu()) {
            if (entry.label == label) {
                QDBusMessage event = QDBusMessage::createMethodCall(
                    service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
                // The signature is id, event name, variant and unsigned timestamp. The 0 must be
                // wrapped to travel as a variant, and the time must be a uint, or the call would
                // not match the method.
                event << entry.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << uint(0);
                return call(event).type() == QDBusMessage::ReplyMessage;
            }
        }
        return false;
    }
    // Keeps the menu's order, so a case can compare the whole list or take the first entry.
    QStringList labels()
    {
        QStringList out;
        for (const MenuEntry &entry : menu())
            out << entry.label;
        return out;
    }

private slots:
    void initTestCase()
    {
        // Checks only that an address is set; giving the test a bus of its own is up to whoever
        // starts it.
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run on a private session bus");
        QVERIFY(m_bus.isConnected());
        // The host first: the tray asks for it when the icon is made.
        m_watcher.setProcessChannelMode(QProcess::ForwardedChannels);
        // The host is this same program started again: main() becomes the watcher when it sees
        // this argument.
        m_watcher.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--status-notifier-watcher")});
        QVERIFY(m_watcher.waitForStarted());
        // A started process has not necessarily taken its bus name yet, so the name itself is
        // waited for before any icon is made.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_bus.interface()->isServiceRegistered(QLatin1String(FakeStatusNotifierWatcher::serviceName)), 10000);
        m_server = std::make_unique<FakeNotificationServer>(m_serverBus);
        QVERIFY(m_server->registerOn());
    }
    void cleanupTestCase()
    {
        m_watcher.kill();
        // Waits for the child to be gone, so that the QProcess is not destroyed with its process
        // still running.
        m_watcher.waitForFinished();
    }
    void init()
    {
        // The server outlives the cases. Emptying its lists lets each case count its notifications
        // from 0.
        m_server->shown.clear();
        m_server->closed.clear();
    }

    // The desktop's tray host is asked on the event loop: the answer comes later, from the running watcher,
    // and never to a context that is gone; the icon is made when the answer says there is a tray.
    void trayHostIsAskedWithoutWaiting()
    {
        auto rig = makeRig({}, false);
        QVERIFY(rig->presence);
        QVERIFY(!rig->presence->property("icon").value<QObject *>());
        std::optional<bool> answer;
        Tray::querySystemHost(rig->tray.get(), [&answer, tray = rig->tray.get()](bool present) {
            answer = present;
            tray->setHostPresent(present);
        });
        // The event loop has not run since the query, so an answer at this point would mean that
        // the query had blocked.
        QVERIFY(!answer.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(*answer, true);
        QTRY_VERIFY_WITH_TIMEOUT(rig->presence->property("icon").value<QObject *>(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rig->tray->available(), 10000);

        QObject context;

        auto gone = std::make_unique<QObject>();
        bool answeredGone = false;
        Tray::querySystemHost(gone.get(), [&answeredGone](bool) { answeredGone = true; });
        // Destroyed before the event loop runs again, while the answer is still outstanding.
        gone.reset();
        std::optional<bool> after;
        // A later query with a living context marks the time to look: once it is answered, the
        // earlier one has had its chance, and its callback must not have run.
        Tray::querySystemHost(&context, [&after](bool present) { after = present; });
        QTRY_VERIFY_WITH_TIMEOUT(after.has_value(), 10000);
        QVERIFY(!answeredGone);
    }

    void tooltipAndIconFollowTheCountdownByTheMinute()
    {
        auto rig = makeRig({.workMinutes = 3, .shortBreakMinutes = 2});
        QVERIFY(rig->status);
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Work · 3 min left"), 10000);
        const QImage atRest = iconPicture();
        QVERIFY(!atRest.isNull());
        rig->timer->timer->start();
        // Taken after start(), so that a change made by the start itself is not counted.
        const int changesAtStart = rig->status->changes();
        // 2:30 left still reads 3 minutes; 1:59 reads 2, in a picture of its own.
        rig->timer->tick(30);
        QCOMPARE(toolTipTitle(), QStringLiteral("Work · 3 min left"));
        const QImage running3 = iconPicture();
        // 180 - 30 - 31 = 119 seconds are left. Minutes are rounded up, so 119 reads 2, where 121
        // would still read 3.
        rig->timer->tick(31);
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Work · 2 min left"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(iconPicture() != running3, 10000);
        // Sixty-one seconds drew the icon once, at the new minute.
        QCOMPARE(rig->status->changes() - changesAtStart, 1);
        rig->timer->timer->pause();
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Paused"), 10000);
        QVERIFY(iconPicture() != running3);
        // An open session counts up.
        rig->timer->timer->reset();
        rig->timer->changeSettings({.openSession = true});
        // The changed setting may arrive later than the call that made it, so each try applies the
        // settings again; the value tested is the one after the comma.
        QTRY_VERIFY((rig->timer->timer->applySettings(), rig->timer->timer->openSession()));
        rig->timer->timer->start();
        // 2825 seconds. Counting up shows the minutes completed, so this reads 47, where the
        // countdown's rounding would give 48.
        rig->timer->tick(47 * 60 + 5);
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Open session · 47 min"), 10000);
    }

    void theMenuDrivesTheTimerAndTheWindow()
    {
        auto rig = makeRig({.workMinutes = 3, .shortBreakMinutes = 2});
        // Polled, since the menu can be read only once the icon has registered. The extra
        // parentheses keep the commas in the list from splitting the macro's arguments.
        QTRY_COMPARE_WITH_TIMEOUT(labels(), (QStringList{"Start", "Skip", "Jot a thought", "Compact window",
                                                         "Show Orlisk Focus", "Quit"}),
                                  10000);
        QVERIFY(click(QStringLiteral("Start")));
        QTRY_VERIFY(rig->timer->timer->running());
        // The menu must have caught up with the timer before the next click, which looks for the
        // label Pause.
        QTRY_COMPARE(labels().value(0), QStringLiteral("Pause"));
        QVERIFY(click(QStringLiteral("Pause")));
        QTRY_VERIFY(!rig->timer->timer->running());
        QVERIFY(click(QStringLiteral("Skip")));
        QTRY_COMPARE(rig->timer->timer->phase(), SessionType::shortBreak);
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Short break · 2 min left"), 10000);

        auto *window = rig->root->property("window").value<QQuickWindow *>();
        QVERIFY(click(QStringLiteral("Show Orlisk Focus")));
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(rig->mainWindow.raises, 1);

        // Quit ends the program also while the tray keeps the window: the windows asked to close on the way
        // out are not kept.
        rig->timer->changeSettings({.keepInTray = true});
        // Waited for so that Quit is tried with keeping really switched on; otherwise the false
        // expected below would prove nothing.
        QTRY_VERIFY(rig->tray->keepsWindow());
        // The engine's quit signal ends nothing by itself. Here only the spy listens, so the test
        // carries on after the click.
        QSignalSpy quit(rig->engine.get(), &QQmlEngine::quit);
        QVERIFY(click(QStringLiteral("Quit")));
        QTRY_COMPARE(quit.size(), 1);
        QVariant kept;
        // No window is closed here: the case asks directly for the answer that a close request
        // would get. After Quit it is false, though the tray kept the window just before.
        QMetaObject::invokeMethod(rig->presence, "keepOnClose", Q_RETURN_ARG(QVariant, kept));
        QCOMPARE(kept.toBool(), false);
    }

    void aPhaseEndIsNotifiedAndAnsweredFromTheNotification()
    {
        auto rig = makeRig({.workMinutes = 1, .shortBreakMinutes = 1});
        rig->timer->timer->start();
        rig->timer->runToPhaseEnd();
        QVERIFY(rig->timer->timer->phaseEndPending());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 10000);
        const auto first = m_server->shown.constFirst();
        QCOMPARE(first.summary, QStringLiteral("Take a Break!"));
        QCOMPARE(first.body, QStringLiteral("Great session! Stand up and stretch."));
        QCOMPARE(first.appName, QStringLiteral("Orlisk Focus"));
        QCOMPARE(first.appIcon, QStringLiteral("com.orlisk.Focus"));
        QCOMPARE(first.replacesId, 0u);
        // The actions come in pairs of key and label, so these four strings are the two buttons.
        // What follows them is not compared.
        QCOMPARE(first.actions.mid(0, 4), (QStringList{"start", "Start", "dismiss", "Dismiss"}));
        QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.orlisk.Focus"));
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Take a Break!"), 10000);

        // Start on the notification does what the end page's Start does.
        auto *notifier = static_cast<FreedesktopNotifier *>(rig->tray->notifier());
        // The server lists a notification before its id has come back to the notifier. Actions are
        // told apart by that id, so one sent too early might not be taken as the notifier's own.
        QTRY_COMPARE(notifier->currentId(), first.id);
        m_server->invoke(first.id, QStringLiteral("start"));
        QTRY_VERIFY(rig->timer->timer->running());
        QVERIFY(!rig->timer->timer->phaseEndPending());
        QCOMPARE(rig->timer->timer->phase(), SessionType::shortBreak);
        // Starting from the notification also stopped the alarm, and just once.
        QCOMPARE(rig->timer->sounds.stops, 1);

        // The next end replaces the first; Dismiss there dismisses.
        rig->timer->runToPhaseEnd();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 2, 10000);
        QCOMPARE(m_server->shown.at(1).summary, QStringLiteral("Back to Work!"));
        // Answered in the window, the first one was taken back before the second came.
        QCOMPARE(m_server->closed, QList<uint>{first.id});
        m_server->invoke(m_server->shown.at(1).id, QStringLiteral("dismiss"));
        QTRY_VERIFY(!rig->timer->timer->phaseEndPending());
        QVERIFY(!rig->timer->timer->running());
        // An action of another program's notification, or of one replaced, does nothing.
        rig->timer->timer->start();
        rig->timer->runToPhaseEnd();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 3, 10000);
        m_server->invoke(999, QStringLiteral("start"));
        m_server->invoke(first.id, QStringLiteral("start"));
        // There is no signal to wait for when nothing should happen, so the loop runs for a
        // moment, giving an action taken by mistake the time to show.
        QTest::qWait(50);
        QVERIFY(rig->timer->timer->phaseEndPending());
        // A click on the notification brings the window.
        m_server->invoke(m_server->shown.at(2).id, QStringLiteral("default"));
        QTRY_COMPARE(rig->mainWindow.raises, 1);
    }

    void closingHidesTheWindowInTheTrayAndSaysSoOnce()
    {
        auto rig = makeRig({.keepInTray = false});
        auto *window = rig->root->property("window").value<QQuickWindow *>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(rig->tray->available());
        // Off: closing ends the program, as without a tray.
        QVariant result;
        // Called by hand in place of a close request. False leaves the window alone: it is still
        // visible afterwards.
        QMetaObject::invokeMethod(rig->presence, "keepOnClose", Q_RETURN_ARG(QVariant, result));
        QCOMPARE(result.toBool(), false);
        QVERIFY(window->isVisible());

        rig->timer->changeSettings({.keepInTray = true});
        // The setting reaches the tray through the controller. Asking before that could still get
        // the answer for the old value.
        QTRY_VERIFY(rig->tray->keepsWindow());
        QMetaObject::invokeMethod(rig->presence, "keepOnClose", Q_RETURN_ARG(QVariant, result));
        QCOMPARE(result.toBool(), true);
        QTRY_VERIFY(!window->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 10000);
        QCOMPARE(m_server->shown.at(0).summary, QStringLiteral("Orlisk Focus is still running"));
        // The second time, silently.
        window->show();
        QMetaObject::invokeMethod(rig->presence, "keepOnClose", Q_RETURN_ARG(QVariant, result));
        QCOMPARE(result.toBool(), true);
        // Leaves time for a second notification to arrive, so that the count of 1 below means
        // something.
        QTest::qWait(200);
        QCOMPARE(m_server->shown.size(), 1);
        // The icon's activation brings it back.
        QVERIFY(click(QStringLiteral("Show Orlisk Focus")));
        QTRY_VERIFY(window->isVisible());
    }

    void theCaptureBoxKeepsAThoughtWithTheListsRules()
    {
        auto rig = makeRig({});
        FakeThoughts thoughts;
        rig->tray->setThoughtSink(&thoughts);
        auto *box = rig->presence->property("captureBox").value<QQuickWindow *>();
        QVERIFY(box);
        // The Jot shortcut opens it, above the other windows.
        QVERIFY(QMetaObject::invokeMethod(rig->tray->shortcuts(), "jotTriggered"));
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Blank: Enter keeps nothing and the box stays.
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->isVisible());
        QVERIFY(thoughts.kept.isEmpty());
        type(box, "call the bank");
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(thoughts.kept, QStringList{"call the bank"});
        // Opened again it is empty; Escape closes it and keeps nothing.
        QVERIFY(QMetaObject::invokeMethod(rig->tray->shortcuts(), "jotTriggered"));
        QTRY_VERIFY(box->isVisible());
        // Keys sent to a window that is not yet shown could be lost, so each typing waits until
        // the box is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        type(box, "not this");
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(thoughts.kept, QStringList{"call the bank"});
        // The menu's Jot a thought opens it too while the window has no jot sheet of its own.
        QVERIFY(click(QStringLiteral("Jot a thought")));
        QTRY_VERIFY(box->isVisible());
        // A long paste keeps the first 2000 code units, and never half of a character written with two.
        QObject *field = box->property("field").value<QObject *>();
        QVERIFY(field);
        // 1999 + 2 + 1 = 2002 code units. A plain cut at 2000 would fall between the two halves of
        // the emoji, so the whole emoji goes and 1999 remain.
        field->setProperty("text", QString(1999, u'a') + QStringLiteral("\U0001F600b"));
        QCOMPARE(field->property("text").toString(), QString(1999, u'a'));
        // With no pair at the border the cut is exactly at the limit: 2100 become 2000.
        field->setProperty("text", QString(2100, u'a'));
        QCOMPARE(field->property("text").toString().size(), 2000);
    }

    void theCompactWindowComesGoesAndRemembersItsPlace()
    {
        auto rig = makeRig({.workMinutes = 25});
        auto *window = rig->root->property("window").value<QQuickWindow *>();
        window->show();
        auto *compact = rig->presence->property("compactWindow").value<QQuickWindow *>();
        QVERIFY(compact);
        QVERIFY(click(QStringLiteral("Compact window")));
        QTRY_VERIFY(compact->isVisible());
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(compact->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(compact->size(), QSize(240, 96));
        QVERIFY(QTest::qWaitForWindowExposed(compact));
        // Start/Pause from it.
        QTest::mouseClick(compact, Qt::LeftButton, {}, QPoint(240 - 14 - 22, 48 + 6));
        QTRY_VERIFY(rig->timer->timer->running());
        // Moved, then back to the full window from the menu; it opens again where it was left.
        compact->setPosition(compact->screen()->availableGeometry().topLeft() + QPoint(100, 120));
        // The place is not necessarily recorded at the moment of the move. Waiting until it is
        // valid makes sure there is something to return to before the window is closed.
        QTRY_VERIFY_WITH_TIMEOUT(rig->tray->compactPlace().isValid(), 3000);
        // Read back and not taken from the request, as a window manager may put the window
        // somewhere else.
        const QPoint left = compact->position();
        QVERIFY(click(QStringLiteral("Full window")));
        QTRY_VERIFY(!compact->isVisible());
        QTRY_VERIFY(window->isVisible());
        QVERIFY(click(QStringLiteral("Compact window")));
        QTRY_VERIFY(compact->isVisible());
        QTRY_COMPARE(compact->position(), left);
        // A double click returns to the full window.
        QVERIFY(QTest::qWaitForWindowExposed(compact));
        // Well to the left of the button used above, so that the double click lands on the window
        // and does not switch the timer.
        QTest::mouseDClick(compact, Qt::LeftButton, {}, QPoint(60, 60));
        QTRY_VERIFY(!compact->isVisible());
        QTRY_VERIFY(window->isVisible());
    }

    void noNotificationWhenSwitchedOff()
    {
        auto rig = makeRig({.workMinutes = 1, .notifyPhaseEnd = false});
        rig->timer->timer->start();
        rig->timer->runToPhaseEnd();
        QVERIFY(rig->timer->timer->phaseEndPending());
        // The tooltip comes first on purpose: it shows that the phase end has reached the tray, so
        // an empty list is not just a list looked at too early.
        QTRY_COMPARE_WITH_TIMEOUT(toolTipTitle(), QStringLiteral("Take a Break!"), 10000);
        QCOMPARE(m_server->shown.size(), 0);
    }
};

// One program in two roles: with the argument it is the tray host that initTestCase() starts,
// without it the test itself. The role is settled before an application object exists, since a
// process may have only one, and the host needs no GUI.
int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--status-notifier-watcher") == 0) {
        QCoreApplication app(argc, argv);
        FakeStatusNotifierWatcher watcher;
        // Without the bus name the host is of no use. It exits, and initTestCase() fails after
        // waiting for the name.
        if (!watcher.registerOn(QDBusConnection::sessionBus()))
            return 2;
        // Ends with the test that started it, however that ends.
        const pid_t parent = getppid();
        QTimer orphaned;
        // When a parent dies, the system hands its child to another process, so a changed parent
        // id means that the test is gone. Comparing with the id taken at the start works whichever
        // process takes over; the check runs every 200 ms.
        QObject::connect(&orphaned, &QTimer::timeout, &app, [parent] {
            if (getppid() != parent)
                QCoreApplication::quit();
        });
        orphaned.start(200);
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    TrayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray.moc"
