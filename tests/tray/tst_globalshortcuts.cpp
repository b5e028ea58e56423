// The global shortcuts on a real X server: passive grabs on the root window, pressed with xdotool while
// another program's window has the focus, and a combination that another program holds.
#include "GlobalShortcuts.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

bool press(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

} // namespace

class GlobalShortcutsTest : public QObject
{
    Q_OBJECT

    QProcess m_other;

    // Another program: a window of its own with the focus, holding Ctrl+Alt+K.
    void startOtherProgram()
    {
        m_other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--other-program")});
        QVERIFY(m_other.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return m_other.canReadLine() || m_other.waitForReadyRead(50); }, 10000));
        QCOMPARE(m_other.readLine().trimmed(), QByteArray("held"));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    void cleanup()
    {
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished();
        }
    }

    void aShortcutWorksWhileAnotherProgramHasTheFocus()
    {
        ShortcutSupport support = ShortcutSupport::unsupported;
        auto grabber = createSystemShortcutGrabber(&support);
        GlobalShortcuts shortcuts(std::move(grabber), support);
        QCOMPARE(shortcuts.supportIndex(), int(ShortcutSupport::available));
        startOtherProgram();
        shortcuts.apply(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("Ctrl+Alt+K"));
        QCOMPARE(shortcuts.startPauseStatus(), GlobalShortcuts::Active);
        QCOMPARE(shortcuts.jotStatus(), GlobalShortcuts::InUse);

        QSignalSpy startPause(&shortcuts, &GlobalShortcuts::startPauseTriggered);
        QSignalSpy jot(&shortcuts, &GlobalShortcuts::jotTriggered);
        QVERIFY(press(QStringLiteral("ctrl+alt+space")));
        QTRY_COMPARE(startPause.size(), 1);
        // With Num Lock on, the same.
        QVERIFY(press(QStringLiteral("Num_Lock")));
        QVERIFY(press(QStringLiteral("ctrl+alt+space")));
        QTRY_COMPARE(startPause.size(), 2);
        QVERIFY(press(QStringLiteral("Num_Lock")));
        // The other program's combination reaches the other program, not us.
        QVERIFY(press(QStringLiteral("ctrl+alt+k")));
        QVERIFY(QTest::qWaitFor([&] { return m_other.canReadLine() || m_other.waitForReadyRead(50); }, 10000));
        QCOMPARE(m_other.readLine().trimmed(), QByteArray("pressed"));
        QCOMPARE(jot.size(), 0);

        // Once the other program let go, the combination can be had.
        m_other.kill();
        m_other.waitForFinished();
        shortcuts.setRecording(true);
        shortcuts.setRecording(false);
        QCOMPARE(shortcuts.jotStatus(), GlobalShortcuts::Active);
        QVERIFY(press(QStringLiteral("ctrl+alt+k")));
        QTRY_COMPARE(jot.size(), 1);

        // Turned off: the keys go where they would go without the program.
        shortcuts.apply(QString(), QStringLiteral("Ctrl+Alt+K"));
        QCOMPARE(shortcuts.startPauseStatus(), GlobalShortcuts::Off);
        GlobalShortcuts later(createSystemShortcutGrabber(nullptr), ShortcutSupport::available);
        later.apply(QStringLiteral("Ctrl+Alt+Space"), QString());
        QCOMPARE(later.startPauseStatus(), GlobalShortcuts::Active);
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--other-program") == 0) {
        QWindow window;
        window.resize(300, 200);
        window.show();
        window.requestActivate();
        GlobalShortcuts held(createSystemShortcutGrabber(nullptr), ShortcutSupport::available);
        QObject::connect(&held, &GlobalShortcuts::startPauseTriggered, [] {
            std::fputs("pressed\n", stdout);
            std::fflush(stdout);
        });
        held.apply(QStringLiteral("Ctrl+Alt+K"), QString());
        std::fputs(held.startPauseStatus() == GlobalShortcuts::Active ? "held\n" : "not held\n", stdout);
        std::fflush(stdout);
        return app.exec();
    }
    GlobalShortcutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_globalshortcuts.moc"
