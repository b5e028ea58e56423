// The tray's parts: the icon's picture and the minutes it shows, the global shortcuts over a stand-in
// grabber, the thought sink and the notice, the gate of the window at a phase end, and the notifications
// against a notification server of the test's own on the private session bus.
#include "../timer/TimerFakes.h"
#include "FakeNotificationServer.h"

#include "FreedesktopNotifier.h"
#include "GlobalShortcuts.h"
#include "InterfaceLanguage.h"
#include "TimerOutlets.h"
#include "Tray.h"
#include "TrayIconImage.h"
#include "TrayStatus.h"

#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QSignalSpy>

namespace {

// Grabs what it is told to, except the combinations listed as held by another program.
struct FakeGrabber final : ShortcutGrabber
{
    // grab() reads this list at call time, so a combination has to be listed before apply() asks
    // for it; adding it later does not take it away from an id that already holds it.
    QList<QKeyCombination> heldElsewhere;
    // What is held right now, keyed by shortcut id. A second grab under the same id overwrites the
    // first, so the size counts ids and not grab calls.
    QMap<int, QKeyCombination> grabbed;
    Outcome grab(int id, QKeyCombination combination) override
    {
        if (heldElsewhere.contains(combination))
            return Outcome::inUse;
        grabbed[id] = combination;
        return Outcome::grabbed;
    }
    // Releasing an id that holds nothing is harmless, because QMap::remove ignores a missing key.
    void release(int id) override { grabbed.remove(id); }
};

// Stands in for the thought list: keeps what is not blank.
class FakeThoughts : public QObject
{
    Q_OBJECT
public:
    QStringList kept;
    // Q_INVOKABLE puts the method in the meta-object, so a caller that holds only a QObject can
    // reach it by name. The return value tells whether the text was kept.
    Q_INVOKABLE bool addThought(const QString &text)
    {
        if (text.trimmed().isEmpty())
            return false;
        kept << text.trimmed();
        return true;
    }
};

QColor centre(const QImage &image)
{
    // Samples high in the picture instead of at its exact middle: for a 64 pixel image the point
    // is (32, 8).
    return image.pixelColor(image.width() / 2, image.height() / 8);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each slot the rows of
// its namesake ending in _data. A failed check returns from the slot at once, so process-wide
// changes must be undone before the check.
class TrayPartsTest : public QObject
{
    Q_OBJECT

private slots:
    // An id is five numbers joined by dashes, in the order of the fields of Look: phase, state,
    // open session, minutes, ring in thousandths. For instance 480 is what 12 of 25 minutes gives.
    void iconIdsReadBackAndRefuseStrangers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("ours");
        QTest::newRow("work, running, 12") << "0-1-0-12-480" << true;
        QTest::newRow("open session, 125 min") << "0-1-1-125-83" << true;
        // The highest phase and the highest state together with zero minutes and an empty ring:
        // the edge values must still be accepted.
        QTest::newRow("long break at its end") << "2-3-0-0-0" << true;
        QTest::newRow("no such phase") << "3-1-0-12-480" << false;
        QTest::newRow("no such state") << "0-4-0-12-480" << false;
        // One above the limit. 1000 itself has to pass, since a full ring at rest has that value.
        QTest::newRow("ring over full") << "0-1-0-12-1001" << false;
        // The minus sign is also the separator, so splitting this text at dashes gives six parts,
        // one of them empty.
        QTest::newRow("negative minutes") << "0-1-0--5-100" << false;
        QTest::newRow("too few parts") << "0-1-0-12" << false;
        // Too large for a 32-bit int, so the conversion must fail and not wrap round to some
        // acceptable number of minutes.
        QTest::newRow("a huge number") << "0-1-0-99999999999-10" << false;
        QTest::newRow("text") << "work-1-0-12-480" << false;
        QTest::newRow("a path") << "../../etc/passwd" << false;
    }
    void iconIdsReadBackAndRefuseStrangers()
    {
        QFETCH(QString, id);
        QFETCH(bool, ours);
        const std::optional<TrayIconImage::Look> look = TrayIconImage::lookOf(id);
        QCOMPARE(look.has_value(), ours);
        // Writing the look back must give the very same text, so that one look has one id. A
        // refused id has no look to write.
        if (look)
            QCOMPARE(TrayIconImage::idOf(*look), id);
        TrayIconImage::Provider provider;
        QSize size;
        // The provider must give the same verdict as lookOf: a refused id yields a null image, not
        // a default picture.
        QCOMPARE(provider.requestImage(id, &size, QSize(44, 44)).isNull(), !ours);
        if (ours)
            QCOMPARE(size, QSize(44, 44));
    }

    void thePictureShowsPhaseMinutesAndState()
    {
        using TrayIconImage::Look;
        QCOMPARE(TrayIconImage::centreText(Look{0, 1, false, 7, 500}), QStringLiteral("7"));
        QCOMPARE(TrayIconImage::centreText(Look{0, 1, false, 99, 990}), QStringLiteral("99"));
        // An open session of 125 minutes is shown in whole hours, 125 / 60 = 2, because three
        // digits are more than the icon's text takes.
        QCOMPARE(TrayIconImage::centreText(Look{0, 1, true, 125, 83}), QStringLiteral("2h"));
        // At a phase end (state 3) the check mark takes the place of the number, so no 0 is shown.
        QCOMPARE(TrayIconImage::centreText(Look{1, 3, false, 0, 0}), QStringLiteral("\u2713"));
        // Drawn at the size asked (the tray's size times its pixel ratio), each phase in its colour.
        for (int pixels : {16, 22, 32, 44, 64}) {
            const QImage image = TrayIconImage::render(Look{0, 1, false, 12, 480}, pixels);
            QCOMPARE(image.size(), QSize(pixels, pixels));
            // The corner must stay fully transparent, so that the panel behind the icon shows
            // through.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
        // The three looks differ in the phase alone, so any difference between the pictures comes
        // from the phase.
        const QImage work = TrayIconImage::render(Look{0, 1, false, 12, 480}, 64);
        const QImage shortBreak = TrayIconImage::render(Look{1, 1, false, 12, 480}, 64);
        const QImage longBreak = TrayIconImage::render(Look{2, 1, false, 12, 480}, 64);
        QVERIFY(work != shortBreak && shortBreak != longBreak && work != longBreak);
        // The same look must give the same pixels; otherwise the inequality checks around this
        // line would prove nothing.
        QCOMPARE(TrayIconImage::render(Look{0, 1, false, 12, 480}, 64), work);
        QVERIFY(TrayIconImage::render(Look{0, 1, false, 11, 440}, 64) != work);
        // Paused: the disc loses its colour.
        const QColor running = centre(TrayIconImage::render(Look{0, 1, false, 12, 480}, 64));
        const QColor paused = centre(TrayIconImage::render(Look{0, 2, false, 12, 480}, 64));
        // Compares a ratio and not fixed colours, so the palette may change: with a running
        // saturation of 0.8, the paused one must stay below 0.48.
        QVERIFY2(paused.hslSaturationF() < running.hslSaturationF() * 0.6,
                 qPrintable(QStringLiteral("%1 vs %2").arg(paused.name(), running.name())));
    }

    void theStatusMovesByTheMinuteAndWithTheState()
    {
        // Two minutes of work are 120 seconds, which keeps the ring easy to work out: 60 seconds
        // left are 60 / 120, or 500 thousandths.
        TimerRig rig({.workMinutes = 2, .shortBreakMinutes = 1});
        TrayStatus status;
        status.setTimer(rig.timer.get());
        QCOMPARE(status.state(), TrayStatus::Rest);
        QCOMPARE(status.minutes(), 2);
        QCOMPARE(status.ringPermille(), 1000);
        // Attached after setTimer, so changes made while the timer is being connected are not
        // counted.
        QSignalSpy changed(&status, &TrayStatus::changed);
        rig.timer->start();
        QCOMPARE(status.state(), TrayStatus::Running);
        // Minutes are rounded up: 120 - 59 = 61 seconds left still count as 2.
        rig.tick(59); // 1:01 left: still 2
        QCOMPARE(status.minutes(), 2);
        rig.tick(1); // 1:00 left
        QCOMPARE(status.minutes(), 1);
        QCOMPARE(status.ringPermille(), 500);
        // The ring moves with the minute as well. At 61 seconds it would stand at 508 thousandths,
        // but no signal is sent for that.
        QCOMPARE(changed.size(), 2); // the start and the new minute, nothing per second
        rig.timer->pause();
        QCOMPARE(status.state(), TrayStatus::Paused);
        rig.timer->start();
        rig.runToPhaseEnd();
        QCOMPARE(status.state(), TrayStatus::PhaseEnd);
        // At the phase end the status already names the phase that comes next, not the work phase
        // that has just run out.
        QCOMPARE(status.phase(), int(SessionType::shortBreak));
        // Phase 1, state 3, no open session and 0 minutes. The ring, the last part of the id, is
        // left out of the check.
        QVERIFY(status.iconSource().startsWith(QStringLiteral("image://orlisktray/1-3-0-")));
        rig.timer->dismissPhaseEnd();
        QTRY_COMPARE(status.state(), TrayStatus::Rest);
        // The short break is waiting to start, so its full length of 1 minute is shown.
        QCOMPARE(status.minutes(), 1);
    }

    void shortcutsAreTakenAndSayWhatBecameOfThem()
    {
        auto grabber = std::make_unique<FakeGrabber>();
        // The pointer is taken before the move hands ownership to GlobalShortcuts; it may be used
        // only while that object lives.
        FakeGrabber *g = grabber.get();
        g->heldElsewhere << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_J);
        GlobalShortcuts shortcuts(std::move(grabber), ShortcutSupport::available);
        QSignalSpy statusChanged(&shortcuts, &GlobalShortcuts::statusChanged);
        // The second combination is refused by the grabber, which must not stop the first from
        // being taken.
        shortcuts.apply(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("Ctrl+Alt+J"));
        QCOMPARE(shortcuts.startPauseStatus(), GlobalShortcuts::Active);
        QCOMPARE(shortcuts.jotStatus(), GlobalShortcuts::InUse);
        QCOMPARE(g->grabbed.value(GlobalShortcuts::startPauseId),
                 QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
        // One apply() sends one signal, although both statuses changed.
        QCOMPARE(statusChanged.size(), 1);
        // Pressed: each signal for its own.
        QSignalSpy startPause(&shortcuts, &GlobalShortcuts::startPauseTriggered);
        QSignalSpy jot(&shortcuts, &GlobalShortcuts::jotTriggered);
        // Emits the grabber's own signal by hand, as if the system had reported the key press.
        g->triggered(GlobalShortcuts::startPauseId);
        QCOMPARE(startPause.size(), 1);
        QCOMPARE(jot.size(), 0);
        // While a new combination is pressed in the settings, nothing is held.
        shortcuts.setRecording(true);
        QVERIFY(g->grabbed.isEmpty());
        // During recording apply() only remembers the combinations; they are grabbed once
        // recording ends.
        shortcuts.apply(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("Ctrl+Shift+K"));
        QVERIFY(g->grabbed.isEmpty());
        shortcuts.setRecording(false);
        // Ctrl+Shift+K is held by nobody else, so the status moves from InUse to Active.
        QCOMPARE(shortcuts.jotStatus(), GlobalShortcuts::Active);
        QCOMPARE(g->grabbed.size(), 2);
        // Off, and a text that is no combination.
        shortcuts.apply(QString(), QStringLiteral("Ctrl+Nonsense+"));
        // An empty text means switched off, while a text that cannot be read is reported as
        // Unsupported. In both cases the combination held before is released.
        QCOMPARE(shortcuts.startPauseStatus(), GlobalShortcuts::Off);
        QCOMPARE(shortcuts.jotStatus(), GlobalShortcuts::Unsupported);
        QVERIFY(g->grabbed.isEmpty());

        // Without a grabber: unavailable, with the reason.
        GlobalShortcuts none(nullptr, ShortcutSupport::wayland);
        none.apply(QStringLiteral("Ctrl+Alt+Space"), QString());
        QCOMPARE(none.supportIndex(), int(ShortcutSupport::wayland));
        QCOMPARE(none.startPauseStatus(), GlobalShortcuts::Unavailable);
    }

    void pressedKeysMakeCombinations_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // The casts to int are needed: a row's values must have exactly the type declared for
        // their column.
        QTest::newRow("Ctrl+Alt+J") << int(Qt::Key_J) << int(Qt::ControlModifier | Qt::AltModifier) << "Ctrl+Alt+J";
        QTest::newRow("Meta+F5") << int(Qt::Key_F5) << int(Qt::MetaModifier) << "Meta+F5";
        QTest::newRow("Ctrl+Shift+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                          << "Ctrl+Shift+Space";
        // An empty text means refused. A bare letter, or Shift with a letter, is ordinary typing,
        // and a global shortcut on it would swallow that key in every program.
        QTest::newRow("a plain letter") << int(Qt::Key_J) << 0 << "";
        QTest::newRow("Shift alone with a letter") << int(Qt::Key_J) << int(Qt::ShiftModifier) << "";
        // The key pressed is itself a modifier, as happens while the user is still building up the
        // combination.
        QTest::newRow("only modifiers") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "";
    }
    void pressedKeysMakeCombinations()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QCOMPARE(GlobalShortcuts::combinationText(key, modifiers), text);
    }

    // A combination is written for the user in the language chosen, as the program's own key list writes keys.
    void combinationsAreWrittenInTheLanguage_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<QString>("portable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << AppLang::en << "Ctrl+Alt+Space" << "Ctrl+Alt+Space";
        QTest::newRow("French, Space") << AppLang::fr << "Ctrl+Alt+Space" << QStringLiteral("Ctrl+Alt+Espace");
        QTest::newRow("French, Shift and an arrow") << AppLang::fr << "Ctrl+Shift+Left"
                                                    << QStringLiteral("Ctrl+Maj+Gauche");
        QTest::newRow("Arabic, Space") << AppLang::ar << "Ctrl+Alt+Space" << QStringLiteral("Ctrl+Alt+مسافة");
        QTest::newRow("French, a letter") << AppLang::fr << "Ctrl+Alt+J" << "Ctrl+Alt+J";
    }
    void combinationsAreWrittenInTheLanguage()
    {
        QFETCH(AppLang, lang);
        QFETCH(QString, portable);
        QFETCH(QString, shown);
        InterfaceLanguage::apply(lang, nullptr);
        const QString text = GlobalShortcuts::displayText(portable);
        // The language applies to the whole process, so English is restored before the comparison:
        // a failing QCOMPARE returns at once and would leave the later tests in another language.
        InterfaceLanguage::apply(AppLang::en, nullptr);
        QCOMPARE(text, shown);
    }

    void systemKeyCodes_data()
    {
        QTest::addColumn<QString>("combination");
        QTest::addColumn<uint>("windowsModifiers");
        QTest::addColumn<uint>("virtualKey");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<uint>("x11Modifiers");
        // MOD_NOREPEAT 0x4000 | MOD_ALT 1 | MOD_CONTROL 2 | MOD_SHIFT 4 | MOD_WIN 8; X11 Shift 1, Control 4,
        // Mod1 8, Mod4 0x40.
        QTest::newRow("Ctrl+Alt+Space") << "Ctrl+Alt+Space" << 0x4003u << 0x20u << 0x20u << 0xCu;
        // The letter's code differs between the systems: Windows uses the capital, X11 the small
        // letter. The modifiers are 0x4000 + 1 + 2 = 0x4003 and 4 + 8 = 0xC.
        QTest::newRow("Ctrl+Alt+J") << "Ctrl+Alt+J" << 0x4003u << uint('J') << uint('j') << 0xCu;
        // Shift and Meta give 0x4000 + 4 + 8 = 0x400C on Windows and 1 + 0x40 = 0x41 on X11.
        QTest::newRow("Meta+Shift+7") << "Meta+Shift+7" << 0x400Cu << uint('7') << uint('7') << 0x41u;
        // Function keys are numbered in a row, so F12 is F1 plus 11: 0x70 + 11 = 0x7B on Windows,
        // 0xFFBE + 11 = 0xFFC9 on X11.
        QTest::newRow("Ctrl+F12") << "Ctrl+F12" << 0x4002u << 0x7Bu << 0xFFC9u << 0x4u;
        // A code of 0 says that the key has no translation; the modifiers are still translated.
        QTest::newRow("no key for a comma") << "Ctrl+," << 0x4002u << 0u << 0u << 0x4u;
    }
    void systemKeyCodes()
    {
        QFETCH(QString, combination);
        QFETCH(uint, windowsModifiers);
        QFETCH(uint, virtualKey);
        QFETCH(uint, keysym);
        QFETCH(uint, x11Modifiers);
        // Takes the first combination of the sequence, so each row's text must parse to at least
        // one.
        const QKeyCombination c = QKeySequence::fromString(combination, QKeySequence::PortableText)[0];
        const WindowsHotKey hotKey = windowsHotKeyOf(c);
        QCOMPARE(hotKey.modifiers, windowsModifiers);
        QCOMPARE(hotKey.virtualKey, virtualKey);
        QCOMPARE(x11KeysymOf(c.key()), keysym);
        QCOMPARE(x11ModifiersOf(c.keyboardModifiers()), x11Modifiers);
    }

    void thoughtsGoToTheSinkAndTheNoticeComesOnce()
    {
        TimerRig rig;
        Tray tray(rig.store, *rig.controller, nullptr, nullptr, true);
        // Without a sink the thought has nowhere to go, and the caller must learn that from the
        // result.
        QVERIFY(!tray.saveThought(QStringLiteral("call the bank")));
        FakeThoughts thoughts;
        tray.setThoughtSink(&thoughts);
        QVERIFY(tray.saveThought(QStringLiteral("  call the bank ")));
        // The sink's own refusal of a blank text comes back through saveThought.
        QVERIFY(!tray.saveThought(QStringLiteral("   ")));
        QCOMPARE(thoughts.kept, QStringList{"call the bank"});
        // An object without addThought keeps nothing, and says so.
        QObject stranger;
        tray.setThoughtSink(&stranger);
        // Must stand before the call that warns. It also makes the test fail if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("takes no addThought"));
        QVERIFY(!tray.saveThought(QStringLiteral("lost")));

        // The window stays in the tray only with the setting on and a tray there.
        QVERIFY(!tray.keepsWindow());
        rig.changeSettings({.keepInTray = true});
        // Waits until the setting has arrived while no tray is available yet: the setting alone
        // must not keep the window.
        QTRY_VERIFY(!tray.keepsWindow() && rig.controller->settings().keepInTray());
        tray.setAvailable(true);
        QVERIFY(tray.keepsWindow());

        QVERIFY(tray.takeHiddenNotice());
        QVERIFY(!tray.takeHiddenNotice());
        Tray later(rig.store, *rig.controller, nullptr, nullptr, true);
        // A second Tray over the same store gets no notice either, so the mark that it was given
        // outlives the Tray object.
        QVERIFY(!later.takeHiddenNotice());
    }

    void theWindowComesForwardOnlyWhenAsked()
    {
        TimerRig rig;
        FakeWindow window;
        SettingsGatedActivator gate(*rig.controller, &window);
        int done = 0;
        gate.bringToFront([&] { ++done; });
        QCOMPARE(window.raises, 1);
        rig.changeSettings({.raiseOnPhaseEnd = false});
        // With the setting off the window stays where it is, but the callback must still run,
        // since the caller waits for it to go on.
        gate.bringToFront([&] { ++done; });
        QCOMPARE(window.raises, 1);
        QCOMPARE(done, 2);
        SettingsGatedActivator none(*rig.controller, nullptr);
        // Having no window at all must not swallow the callback either.
        none.bringToFront([&] { ++done; });
        QCOMPARE(done, 3);
    }

    void notificationsReplaceTheLastAndFollowTheServer()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run on a private session bus");
        // The server gets a named connection of its own, so it is a separate peer on the bus from
        // the notifier, which uses the default session connection.
        QDBusConnection serverBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server"));
        FreedesktopNotifier notifier(QDBusConnection::sessionBus(),
                                     {QStringLiteral("Orlisk Focus"), QStringLiteral("icon"), QStringLiteral("entry")});
        // No server yet: the failure is logged, nothing else happens.
        QSignalSpy shown(&notifier, &FreedesktopNotifier::shown);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("showing a notification failed"));
        notifier.notifyInfo(QStringLiteral("t"), QStringLiteral("b"));
        // A fixed wait, because there is no signal to wait for when nothing is shown; it gives the
        // failed call time to come back.
        QTest::qWait(300);
        QCOMPARE(shown.size(), 0);

        FakeNotificationServer server(serverBus);
        QVERIFY(server.registerOn());
        notifier.notifyPhaseEnd(QStringLiteral("Take a Break!"), QStringLiteral("body"), QStringLiteral("Start"),
                                QStringLiteral("Dismiss"));
        // The server's answer arrives through the event loop, and currentId() is read only after
        // it.
        QTRY_COMPARE(shown.size(), 1);
        const uint id = notifier.currentId();
        QVERIFY(id != 0);
        QCOMPARE(server.shown.at(0).hints.value(QStringLiteral("urgency")).toInt(), 1);
        notifier.notifyInfo(QStringLiteral("Still running"), QStringLiteral("b"));
        QTRY_COMPARE(shown.size(), 2);
        // The notice carries the id of the phase end's notification, so it takes its place instead
        // of piling up beside it.
        QCOMPARE(server.shown.at(1).replacesId, id);
        // A notice has no Start: its actions are not taken for a phase end's.
        QSignalSpy start(&notifier, &Notifier::startInvoked);
        server.invoke(id, QStringLiteral("start"));
        QTest::qWait(100);
        QCOMPARE(start.size(), 0);
        // Closed by the user: the next one is new, not a replacement.
        server.dismissByUser(id);
        // The closing must have arrived before the next notification is sent, or that one would
        // still name the old id as the one to replace.
        QTRY_COMPARE(notifier.currentId(), 0u);
        notifier.notifyPhaseEnd(QStringLiteral("Back to Work!"), QString(), QStringLiteral("Start"), QStringLiteral("Dismiss"));
        QTRY_COMPARE(shown.size(), 3);
        QCOMPARE(server.shown.at(2).replacesId, 0u);
        server.invoke(notifier.currentId(), QStringLiteral("start"));
        QTRY_COMPARE(start.size(), 1);
        // Taken back when the phase end was answered in the window.
        const uint last = notifier.currentId();
        notifier.withdraw();
        // The list must hold this one id alone: the notification closed by the user earlier was
        // not closed by a request of the notifier.
        QTRY_COMPARE(server.closed, QList<uint>{last});
    }
};

int main(int argc, char *argv[])
{
    // Drawing the icon's text and the key sequences belong to Qt Gui, so the application object
    // must exist before any test runs.
    QGuiApplication app(argc, argv);
    TrayPartsTest test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trayparts.moc"
