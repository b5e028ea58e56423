#include "PowerShellPlayerBackend.h"
#include "SoundTestSupport.h"

#include <QTest>

#include <limits>

namespace {

// The script pieces as the product defines them, with the path in a single-quoted literal.
const QString s1 = QStringLiteral(
    "$c = '[DllImport(\"winmm.dll\")] public static extern int waveOutSetVolume(IntPtr h, uint v);'; Add-Type "
    "-MemberDefinition $c -Name A -Namespace W -ErrorAction SilentlyContinue; [W.A]::waveOutSetVolume([IntPtr]::Zero, "
    "[uint32]");
const QString s2 = QStringLiteral("); $p = New-Object System.Media.SoundPlayer '");
const QString s3 = QStringLiteral("'; ");
const QString s4 = QStringLiteral("[W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32]");
const QString s5 = QStringLiteral("); ");
const QString s6 = QStringLiteral("$p.PlayLooping(); ");
const QString s7 = QStringLiteral("for ($i = 1; $i -le 25; $i++) { Start-Sleep -Milliseconds 400; $x = $i / 25; $v = "
                                  "[uint32]((0.12 + 0.88 * $x * $x) * ");
const QString s8 = QStringLiteral(" * 65535); [W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32](($v -shl 16) -bor $v)) }; ");
const QString s9 = QStringLiteral("while($true) { Start-Sleep -Seconds 60 }");
const QString s10 = QStringLiteral("); (New-Object System.Media.SoundPlayer '");
const QString s11 = QStringLiteral("').PlaySync()");
const QString s12 = QStringLiteral("(New-Object System.Media.SoundPlayer '");

const QString wav = QStringLiteral("C:\\Users\\Ann\\AppData\\Local\\Temp\\session_alarm_t0.wav");

} // namespace

class TestPowerShellPlayerBackend : public QObject
{
    Q_OBJECT

private slots:
    void volumeLevel_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<quint32>("level");
        QTest::newRow("full") << 1.0 << quint32(4294967295u);
        QTest::newRow("half") << 0.5 << quint32(2147450879u);
        QTest::newRow("silent") << 0.0 << quint32(0);
        QTest::newRow("gentle start of full") << 1.0 * 0.12 << quint32(515382968u);
        QTest::newRow("chime share of full") << 0.55 << quint32(2362215628u);
        QTest::newRow("above full") << 1.5 << quint32(4294967295u);
        QTest::newRow("negative") << -0.2 << quint32(0);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << quint32(0);
    }

    void volumeLevel()
    {
        QFETCH(double, volume);
        QFETCH(quint32, level);
        QCOMPARE(PowerShellPlayerBackend::volumeLevel(volume), level);
    }

    void volumeText_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1.0 << QStringLiteral("1.0");
        QTest::newRow("0") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("0.5") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("0.35") << 0.35 << QStringLiteral("0.35");
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
    }

    void volumeText()
    {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(PowerShellPlayerBackend::volumeText(volume), text);
    }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alarm") << PowerShellPlayerBackend::loopScript(wav, 1.0, false)
                               << s1 + "4294967295" + s2 + wav + s3 + s6 + s9;
        QTest::newRow("gentle alarm") << PowerShellPlayerBackend::loopScript(wav, 1.0, true)
                                      << s1 + "4294967295" + s2 + wav + s3 + s4 + "515382968" + s5 + s6 + s7 + "1.0"
                + s8 + s9;
        QTest::newRow("gentle alarm at half volume")
            << PowerShellPlayerBackend::loopScript(wav, 0.5, true)
            << s1 + "2147450879" + s2 + wav + s3 + s4 + "257691484" + s5 + s6 + s7 + "0.5" + s8 + s9;
        QTest::newRow("silent gentle alarm") << PowerShellPlayerBackend::loopScript(wav, 0.0, true)
                                             << s1 + "0" + s2 + wav + s3 + s4 + "0" + s5 + s6 + s7 + "0.0" + s8 + s9;
        QTest::newRow("one-shot") << PowerShellPlayerBackend::oneShotScript(wav, 0.55)
                                  << s1 + "2362215628" + s10 + wav + s11;
        QTest::newRow("preview") << PowerShellPlayerBackend::previewScript(wav) << s12 + wav + s11;
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QCOMPARE(script, expected);
    }

    // Characters that a double-quoted PowerShell string would expand or end on must reach the
    // sound player unchanged.
    void pathsReachPowerShellUnchanged_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("apostrophe") << QStringLiteral("C:\\Users\\O'Brien\\Temp\\a.wav");
        QTest::newRow("typographic quotes") << QStringLiteral("C:\\x\u2018y\u2019z\u201Aw\u201B\\a.wav");
        QTest::newRow("two quotes in a row") << QStringLiteral("C:\\a''b\\a.wav");
        QTest::newRow("variables and subexpressions") << QStringLiteral("C:\\$env:USERPROFILE\\$(Remove-Item x)\\a.wav");
        QTest::newRow("backtick and double quote") << QStringLiteral("C:\\a`0b\"c\\a.wav");
        QTest::newRow("ends in a quote") << QStringLiteral("C:\\temp'");
    }

    void pathsReachPowerShellUnchanged()
    {
        QFETCH(QString, path);
        const QString literal = PowerShellPlayerBackend::quoted(path);
        const auto parsed = SoundTestSupport::parseSingleQuotedLiteral(literal);
        QVERIFY(parsed);
        QCOMPARE(parsed->value, path);
        QCOMPARE(parsed->length, literal.size()); // the literal ends where it should
        const QString script = PowerShellPlayerBackend::oneShotScript(path, 1.0);
        QVERIFY(script.startsWith(s1 + "4294967295); (New-Object System.Media.SoundPlayer " + literal + ")."));
    }

    void commandHasFiveArguments()
    {
        const PowerShellPlayerBackend backend(QStringLiteral("C:\\ps.exe"));
        const auto command = backend.oneShotCommand(wav, 1.0);
        QVERIFY(command);
        QCOMPARE(command->program, QStringLiteral("C:\\ps.exe"));
        QCOMPARE(command->arguments, (QStringList{"-NoProfile", "-WindowStyle", "Hidden", "-Command",
                                                  PowerShellPlayerBackend::oneShotScript(wav, 1.0)}));
        QVERIFY(!command->input);
    }

    void defaultProgramIsAnAbsolutePath_data()
    {
        QTest::addColumn<QByteArray>("systemRoot");
        QTest::addColumn<QString>("program");
        QTest::newRow("SystemRoot set") << QByteArray("D:\\WINNT")
                                        << QStringLiteral("D:\\WINNT\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
        QTest::newRow("with trailing separator")
            << QByteArray("D:\\WINNT\\") << QStringLiteral("D:\\WINNT\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
        QTest::newRow("SystemRoot unset")
            << QByteArray() << QStringLiteral("C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
    }

    void defaultProgramIsAnAbsolutePath()
    {
        QFETCH(QByteArray, systemRoot);
        QFETCH(QString, program);
        const QByteArray saved = qgetenv("SystemRoot");
        const bool wasSet = qEnvironmentVariableIsSet("SystemRoot");
        if (systemRoot.isEmpty())
            qunsetenv("SystemRoot");
        else
            qputenv("SystemRoot", systemRoot);
        const QString found = PowerShellPlayerBackend::defaultProgram();
        if (wasSet)
            qputenv("SystemRoot", saved);
        else
            qunsetenv("SystemRoot");
        QCOMPARE(found, program);
    }

    void fallbackSoundLists()
    {
        const PowerShellPlayerBackend backend;
        QCOMPARE(backend.fallbackAlarmFiles(true),
                 (QStringList{"C:\\Windows\\Media\\Ring05.wav", "C:\\Windows\\Media\\Ring08.wav",
                              "C:\\Windows\\Media\\Ring01.wav", "C:\\Windows\\Media\\Alarm01.wav"}));
        QCOMPARE(backend.fallbackAlarmFiles(false),
                 (QStringList{"C:\\Windows\\Media\\Ring02.wav", "C:\\Windows\\Media\\Ring06.wav",
                              "C:\\Windows\\Media\\chimes.wav"}));
    }
};

QTEST_GUILESS_MAIN(TestPowerShellPlayerBackend)
#include "tst_powershellplayerbackend.moc"
