/*
 * Checks keyboard shortcuts at two levels, both driven by data tables. The first calls
 * ShortcutKeys::classify directly with a key, its modifiers, scan code and text, and compares the
 * action and page index that come back. The second builds a small QML window for each row,
 * attaches a ShortcutKeys object, clicks one key and counts both the signals emitted and the
 * clicks that reached a button. So one half pins down what a key means, the other whether the
 * router or the focused control gets it.
 */
#include "ShortcutKeys.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What a key press means, from the key the layout reports, the physical key and the text it types.
using Action = ShortcutKeys::Action;
using Codes = ShortcutKeys::ScanCodes;

// Registered so that addColumn, the row operator and QFETCH can carry both types as table columns.
Q_DECLARE_METATYPE(ShortcutKeys::Action)
Q_DECLARE_METATYPE(ShortcutKeys::ScanCodes)

class ShortcutKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        // Key and modifiers travel as int because rows also pass bare code points such as 0x0633.
        // QTest checks a value's type against its column, hence the int(...) casts and the u
        // suffixes below.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<Action>("action");
        // Zero-based page index; -1 in the rows whose action is not page.
        QTest::addColumn<int>("page");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // Latin layouts: the key as typed.
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 65u << " " << Codes::pcPlus8 << Action::toggleTimer << -1;
        QTest::newRow("s") << int(Qt::Key_S) << none << 39u << "s" << Codes::pcPlus8 << Action::skip << -1;
        // Shift leaves the meaning of a letter unchanged, unlike Ctrl and Alt further down.
        QTest::newRow("Shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << 39u << "S" << Codes::pcPlus8
                                 << Action::skip << -1;
        QTest::newRow("r") << int(Qt::Key_R) << none << 27u << "r" << Codes::pcPlus8 << Action::reset << -1;
        QTest::newRow("f") << int(Qt::Key_F) << none << 41u << "f" << Codes::pcPlus8 << Action::finish << -1;
        QTest::newRow("j") << int(Qt::Key_J) << none << 44u << "j" << Codes::pcPlus8 << Action::jot << -1;
        QTest::newRow("1") << int(Qt::Key_1) << none << 10u << "1" << Codes::pcPlus8 << Action::pomodoro << -1;
        // 88 is not the scan code of the number row's 2 (11 in the French rows), so the reported
        // key has to give the digit, and the keypad modifier must not block it.
        QTest::newRow("2 on the keypad") << int(Qt::Key_2) << int(Qt::KeypadModifier) << 88u << "2" << Codes::pcPlus8
                                         << Action::openSession << -1;
        // Another Latin layout puts its letters elsewhere: its own letters count, not the physical key.
        QTest::newRow("Dvorak's o on the physical S") << int(Qt::Key_O) << none << 39u << "o" << Codes::pcPlus8
                                                      << Action::none << -1;
        // Arabic: letters that are not Latin are known by the physical key.
        QTest::newRow("Arabic seen on S") << 0x0633 << none << 39u << QStringLiteral("\u0633") << Codes::pcPlus8
                                          << Action::skip << -1;
        // 27 is the scan code of the Latin r row, so the same action is expected whatever letter
        // the layout puts there.
        QTest::newRow("Arabic qaf on R") << 0x0642 << none << 27u << QStringLiteral("\u0642") << Codes::pcPlus8
                                         << Action::reset << -1;
        QTest::newRow("Arabic ta on J") << 0x062A << none << 44u << QStringLiteral("\u062A") << Codes::pcPlus8
                                        << Action::jot << -1;
        // Digits outside ASCII fall back to the physical key too: 10 is the scan code of the "1"
        // row.
        QTest::newRow("Arabic-Indic one") << 0x0661 << none << 10u << QStringLiteral("\u0661") << Codes::pcPlus8
                                          << Action::pomodoro << -1;
        // French number row: "&" and "é" are the keys 1 and 2.
        QTest::newRow("French &") << int(Qt::Key_Ampersand) << none << 10u << "&" << Codes::pcPlus8
                                  << Action::pomodoro << -1;
        // Here é must not count as a Latin letter of its own, as Dvorak's o does: scan code 11,
        // one past the 10 of key 1, makes it the digit 2.
        QTest::newRow("French é") << int(Qt::Key_Eacute) << none << 11u << QStringLiteral("é") << Codes::pcPlus8
                                  << Action::openSession << -1;
        // Ctrl turns the same physical 2 into a page, index 1. The text is empty, so the result
        // cannot depend on it.
        QTest::newRow("French Ctrl+é") << int(Qt::Key_Eacute) << ctrl << 11u << "" << Codes::pcPlus8 << Action::page << 1;
        // Windows numbers the physical keys by their scan code alone.
        QTest::newRow("Windows: Arabic seen") << 0x0633 << none << 31u << QStringLiteral("\u0633") << Codes::pc
                                              << Action::skip << -1;
        // 36 means J here, since 36 + 8 = 44 as in the j row, while under pcPlus8 the same 36
        // comes with Return. That is why the numbering is passed along with the code.
        QTest::newRow("Windows: Arabic ta") << 0x062A << none << 36u << QStringLiteral("\u062A") << Codes::pc
                                            << Action::jot << -1;
        QTest::newRow("Windows: French &") << int(Qt::Key_Ampersand) << none << 2u << "&" << Codes::pc
                                           << Action::pomodoro << -1;
        // Same input as "Arabic seen on S" except for the numbering: without one, the scan code
        // says nothing and there is no fallback.
        QTest::newRow("no physical keys known") << 0x0633 << none << 39u << QStringLiteral("\u0633") << Codes::none
                                                << Action::none << -1;
        // Pages, help, the end page's keys.
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 10u << "" << Codes::pcPlus8 << Action::page << 0;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << 12u << "" << Codes::pcPlus8 << Action::page << 2;
        // Three pages are reachable, indexes 0 to 2, so a fourth digit must give none and not
        // index 3.
        QTest::newRow("Ctrl+4: nothing") << int(Qt::Key_4) << ctrl << 13u << "" << Codes::pcPlus8 << Action::none << -1;
        QTest::newRow("Ctrl+S: not skip") << int(Qt::Key_S) << ctrl << 39u << "" << Codes::pcPlus8 << Action::none << -1;
        QTest::newRow("Alt+Space: the system's") << int(Qt::Key_Space) << int(Qt::AltModifier) << 65u << " "
                                                 << Codes::pcPlus8 << Action::none << -1;
        // Shift has to be accepted here, because it is part of typing the character.
        QTest::newRow("?") << int(Qt::Key_Question) << int(Qt::ShiftModifier) << 61u << "?" << Codes::pcPlus8
                           << Action::help << -1;
        QTest::newRow("Arabic question mark") << 0x061F << int(Qt::ShiftModifier) << 61u << QStringLiteral("\u061F")
                                              << Codes::pcPlus8 << Action::help << -1;
        // Confirm is only what the key means. Whether it is signalled depends on focus and page,
        // which inAWindow() covers.
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 36u << "\r" << Codes::pcPlus8 << Action::confirm << -1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 104u << "\r"
                                      << Codes::pcPlus8 << Action::confirm << -1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 9u << "" << Codes::pcPlus8 << Action::cancel << -1;
        QTest::newRow("x: nothing") << int(Qt::Key_X) << none << 53u << "x" << Codes::pcPlus8 << Action::none << -1;
    }

    // Runs one row through the static classification. Both result fields are compared, so a key
    // that is not a page key must also leave the index at -1.
    void classify()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, scanCode);
        QFETCH(QString, text);
        QFETCH(Codes, codes);
        QFETCH(Action, action);
        QFETCH(int, page);
        const ShortcutKeys::Key result
            = ShortcutKeys::classify(key, Qt::KeyboardModifiers(modifiers), scanCode, text, codes);
        QCOMPARE(result.action, action);
        QCOMPARE(result.pageIndex, page);
    }

    // In a window: the keys reach the router before the focused control, and only where they belong.
    void inAWindow_data()
    {
        // The objectName of the item that gets focus before the key is sent.
        QTest::addColumn<QString>("focus");
        // The two switches set on the router: timerKeys lets Space through to the timer,
        // phaseEndKeys turns on confirm and cancel.
        QTest::addColumn<bool>("timerKeys");
        QTest::addColumn<bool>("phaseEndKeys");
        QTest::addColumn<int>("key");
        // The one signal expected, or empty when none may fire.
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("buttonClicked");

        // A focused Button would normally be clicked by Space, so zero clicks shows that the
        // router took the key first. The next row switches timerKeys off and the click comes back.
        QTest::newRow("Space on a button: the timer's") << "button" << true << false << int(Qt::Key_Space)
                                                        << "toggleTimer" << false;
        QTest::newRow("Space on a button, another page: the button's") << "button" << false << false
                                                                       << int(Qt::Key_Space) << "" << true;
        QTest::newRow("Enter on a button: presses it") << "button" << true << false << int(Qt::Key_Return) << ""
                                                       << true;
        // Confirm must stay silent here: with Dismiss focused, Enter would otherwise start the
        // next phase instead of dismissing. The next row moves focus to an item that does not use
        // Enter, and confirm fires.
        QTest::newRow("end page, Enter on Dismiss: Dismiss") << "button" << false << true << int(Qt::Key_Return)
                                                             << "" << true;
        QTest::newRow("end page, Enter elsewhere: Start") << "plain" << false << true << int(Qt::Key_Return)
                                                          << "confirm" << false;
        QTest::newRow("end page, Escape: Dismiss") << "button" << false << true << int(Qt::Key_Escape) << "cancel"
                                                   << false;
        // phaseEndKeys alone does not enable the letter keys.
        QTest::newRow("end page, S: nothing") << "button" << false << true << int(Qt::Key_S) << "" << false;
        QTest::newRow("S in a text field: typed") << "field" << true << false << int(Qt::Key_S) << "" << false;
        QTest::newRow("Ctrl+2 in a text field: the page") << "field" << true << false << int(Qt::Key_2)
                                                          << "pageChosen" << false;
        QTest::newRow("S in an open dialog: nothing") << "dialogButton" << true << false << int(Qt::Key_S) << ""
                                                      << false;
        QTest::newRow("Enter in an open dialog: presses its button") << "dialogButton" << true << false
                                                                     << int(Qt::Key_Return) << "" << true;
        // phaseEndKeys is on, so without the dialog this Escape would emit cancel as in the end
        // page row; the open popup has to win.
        QTest::newRow("Escape in an open dialog: the dialog's") << "dialogButton" << false << true
                                                                << int(Qt::Key_Escape) << "" << false;
        // Help works with both switches off.
        QTest::newRow("? on a button") << "button" << false << false << int(Qt::Key_Question) << "helpRequested"
                                       << false;
    }

    // Sends one key to a real window and checks both possible receivers: the router through its
    // signals, the controls through the click counter, the field's text or the dialog closing.
    void inAWindow()
    {
        QFETCH(QString, focus);
        QFETCH(bool, timerKeys);
        QFETCH(bool, phaseEndKeys);
        QFETCH(int, key);
        QFETCH(QString, signal);
        QFETCH(bool, buttonClicked);

        // Locals are destroyed in reverse order, so the spies go before the router, the router
        // before the window, and the window before its engine.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            Window {
                width: 400; height: 300; visible: true
                property int clicks: 0
                Column {
                    Button { objectName: "button"; text: "Dismiss"; onClicked: clicks++ }
                    TextField { objectName: "field"; width: 200 }
                    Item { objectName: "plain"; width: 20; height: 20 }
                }
                Popup {
                    objectName: "dialog"; modal: true; focus: true; width: 200; height: 100
                    Button { objectName: "dialogButton"; text: "OK"; onClicked: clicks++ }
                }
            })", {});
        // create() hands ownership to the caller. The pointer is null when the QML fails to load,
        // and the next check then prints the component's errors.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // An item gets active focus only in an active window, so activation is awaited before
        // focus is set below.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        ShortcutKeys keys;
        keys.setWindow(window.get());
        keys.setProperty("timerKeys", timerKeys);
        keys.setProperty("phaseEndKeys", phaseEndKeys);
        // The popup starts closed, and its button can take focus only once it is open. It is
        // opened by method name, and "opened" turns true only when any opening transition has
        // ended.
        if (focus == QLatin1String("dialogButton")) {
            QObject *dialog = window->findChild<QObject *>(QStringLiteral("dialog"));
            QMetaObject::invokeMethod(dialog, "open");
            QTRY_VERIFY(dialog->property("opened").toBool());
        }
        QQuickItem *target = window->findChild<QQuickItem *>(focus);
        QVERIFY(target);
        target->forceActiveFocus(Qt::TabFocusReason);
        // The key goes to whatever has active focus, so sending it before this holds would test
        // another item.
        QTRY_COMPARE(window->activeFocusItem(), target);

        // Every signal is watched, not just the expected one, so a key that triggers two actions
        // fails.
        const QStringList signalNames{"toggleTimer", "skip", "reset", "finish", "modeChosen", "pageChosen",
                                      "helpRequested", "confirm", "cancel"};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QString &name : signalNames) {
            // indexOfSignal needs the full signature with parameter types: modeChosen takes a
            // bool, pageChosen an int, the others nothing. A renamed or changed signal gives -1
            // and fails the check below.
            const int index = keys.metaObject()->indexOfSignal(
                QMetaObject::normalizedSignature((name + (name == "modeChosen" ? "(bool)"
                                                          : name == "pageChosen" ? "(int)" : "()")).toLatin1()));
            QVERIFY(index >= 0);
            spies.push_back(std::make_unique<QSignalSpy>(&keys, keys.metaObject()->method(index)));
        }
        // The table has no modifier column, so the modifier follows from the key: 2 is sent as
        // Ctrl+2 and ? with Shift. A new row using either key gets the same modifier.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_2 ? Qt::ControlModifier
                                                : key == Qt::Key_Question ? Qt::ShiftModifier
                                                                          : Qt::NoModifier;
        // Sends press and release; both are needed, as a Button clicks on the release.
        QTest::keyClick(window.get(), Qt::Key(key), modifiers);
        // With an empty expected signal no name matches, so all counts must be 0.
        for (int i = 0; i < signalNames.size(); ++i)
            QCOMPARE(spies[i]->count(), signalNames[i] == signal ? 1 : 0);
        // Both buttons share this counter; only the one in focus can be pressed in a given row.
        QCOMPARE(window->property("clicks").toInt(), buttonClicked ? 1 : 0);
        // S must arrive in the field as typed text, while Ctrl+2 must leave it empty.
        if (focus == QLatin1String("field"))
            QCOMPARE(target->property("text").toString(), key == Qt::Key_S ? QStringLiteral("s") : QString());
        // Polled, because a closing transition may keep the popup visible for a while after the
        // key.
        if (focus == QLatin1String("dialogButton") && key == Qt::Key_Escape)
            QTRY_VERIFY(!window->findChild<QObject *>(QStringLiteral("dialog"))->property("visible").toBool());
    }
};

// A GUI application object is needed, since the second test opens real windows.
QTEST_MAIN(ShortcutKeysTest)
#include "tst_shortcutkeys.moc"
