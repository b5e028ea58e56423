/*
 * Checks the PowerShell scripts that play sounds on Windows, and the command lines that carry
 * them, by comparing text; no player is started here. Expected scripts are joined from the fixed
 * pieces s1 to s12 with a volume and a path between them. Awkward paths are then followed through
 * quoting and Base64 encoding, and helpers from SoundTestSupport read the result back for
 * comparison. The same paths also produce the text that the fixture for the Windows tests must
 * match.
 */
#include "PowerShellPlayerBackend.h"
#include "SoundTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <optional>

using namespace SoundTestSupport;
// Lets an optional command be stored in a test data column. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<PlayerCommand>)

namespace {

// The script pieces as the product defines them, with the path in a single-quoted literal.
const QString s1 = QStringLiteral(
    "$c = '[DllImport(\"winmm.dll\")] public static extern int waveOutSetVolume(IntPtr h, uint v);'; Add-Type "
    "-MemberDefinition $c -Name A -Namespace W -ErrorAction SilentlyContinue; [W.A]::waveOutSetVolume([IntPtr]::Zero, "
    "[uint32]");
const QString s2 = QStringLiteral("); $p = New-Object System.Media.SoundPlayer '");
const QString s3 = QStringLiteral("'; ");
// A second volume call, used by gentle alarms: it lowers the volume after the player is created
// and before playback starts.
const QString s4 = QStringLiteral("[W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32]");
const QString s5 = QStringLiteral("); ");
// PlayLooping returns at once, so a script that uses it needs s9 to keep the process, and with it
// the sound, alive.
const QString s6 = QStringLiteral("$p.PlayLooping(); ");
// Each round sleeps before it sets the volume, so step i takes effect after i × 400 ms and the
// last one, with $x = 1, after 10 s. The factor 0.12 + 0.88 × $x² then reaches 1. The volume text
// goes right after this piece.
const QString s7 = QStringLiteral("for ($i = 1; $i -le 25; $i++) { Start-Sleep -Milliseconds 400; $x = $i / 25; $v = "
                                  "[uint32]((0.12 + 0.88 * $x * $x) * ");
// The 16-bit level is put into both halves of the number, one for each stereo channel.
const QString s8 = QStringLiteral(" * 65535); [W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32](($v -shl 16) -bor $v)) }; ");
const QString s9 = QStringLiteral("while($true) { Start-Sleep -Seconds 60 }");
const QString s10 = QStringLiteral("); (New-Object System.Media.SoundPlayer '");
// PlaySync returns only when the sound has ended, so these scripts need no waiting loop.
const QString s11 = QStringLiteral("').PlaySync()");
// Used by the preview, which starts here without s1 and so leaves the volume alone.
const QString s12 = QStringLiteral("(New-Object System.Media.SoundPlayer '");

const QString wav = QStringLiteral("C:\\Users\\Ann\\AppData\\Local\\Temp\\session_alarm_t0.wav");

// Paths with everything a quoting layer could touch: quotes of both kinds, $, backticks, blanks,
// non-ASCII letters and a trailing backslash before the closing quote.
QStringList hostilePaths()
{
    return {wav,
            QStringLiteral("C:\\Users\\O'Brien\\AppData\\Local\\Temp\\session_alarm_t0.wav"),
            QStringLiteral("C:\\Users\\$env:USERNAME $(calc)\\Temp\\a.wav"),
            QStringLiteral("C:\\Users\\a`b`\"c\\Temp\\a.wav"),
            QStringLiteral("C:\\Documents and Settings\\Zo\u00e9 \u0623\u0648\u0631\u0644\u064a\u0633\u0643 \u4e13\u6ce8 \U0001F345\\a.wav"),
            QStringLiteral("C:\\x\u2018y\u2019\\\"quoted\"\\")};
}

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
        // 0.5 × 65535 is 32767.5, cut to 32767; in both halves that makes 32767 × 65537 =
        // 2147450879.
        QTest::newRow("half") << 0.5 << quint32(2147450879u);
        QTest::newRow("silent") << 0.0 << quint32(0);
        // 0.12 × 65535 is 7864.2, so the level is 7864 and the result 7864 × 65537 = 515382968.
        QTest::newRow("gentle start of full") << 1.0 * 0.12 << quint32(515382968u);
        QTest::newRow("chime share of full") << 0.55 << quint32(2362215628u);
        QTest::newRow("above full") << 1.5 << quint32(4294967295u);
        QTest::newRow("negative") << -0.2 << quint32(0);
        // Converting NaN to an integer is undefined in C++, so it has to be caught before the
        // cast.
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
        // Whole numbers keep a decimal part, and the last row shows that enough digits are written
        // to get the same double back.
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
        // The volume is set twice before playback: first to the full level, then to 12 % of it.
        // The ramp gets the volume as text, "1.0", not as a packed level.
        QTest::newRow("gentle alarm") << PowerShellPlayerBackend::loopScript(wav, 1.0, true)
                                      << s1 + "4294967295" + s2 + wav + s3 + s4 + "515382968" + s5 + s6 + s7 + "1.0"
                + s8 + s9;
        // The starting level is 0.5 × 0.12 = 0.06, which gives 3932 in each half: 3932 × 65537 =
        // 257691484.
        QTest::newRow("gentle alarm at half volume")
            << PowerShellPlayerBackend::loopScript(wav, 0.5, true)
            << s1 + "2147450879" + s2 + wav + s3 + s4 + "257691484" + s5 + s6 + s7 + "0.5" + s8 + s9;
        // Even at volume 0 the script keeps its ramp; each step then works out to 0.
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
        // PowerShell accepts these four typographic characters as single quotes too, so any of
        // them could end the literal early if it were not escaped.
        QTest::newRow("typographic quotes") << QStringLiteral("C:\\x\u2018y\u2019z\u201Aw\u201B\\a.wav");
        // Left as they are, two quotes inside a literal would be read as one.
        QTest::newRow("two quotes in a row") << QStringLiteral("C:\\a''b\\a.wav");
        QTest::newRow("variables and subexpressions") << QStringLiteral("C:\\$env:USERPROFILE\\$(Remove-Item x)\\a.wav");
        QTest::newRow("backtick and double quote") << QStringLiteral("C:\\a`0b\"c\\a.wav");
        // The escaped quote stands right next to the closing one, where a miscount would leave the
        // literal open.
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
        // Shows that the script uses the same quoted literal, and that the parenthesis after it
        // closes the expression.
        QVERIFY(script.startsWith(s1 + "4294967295); (New-Object System.Media.SoundPlayer " + literal + ")."));
    }

    // PowerShell's documented example: [Convert]::ToBase64String([Text.Encoding]::Unicode.GetBytes('dir')).
    void encodingIsBase64OfUtf16()
    {
        // The three samples of text cover each Base64 ending: 6 bytes need no padding, 2 bytes
        // need one "=" and 4 bytes need two. An empty script stays empty.
        QCOMPARE(PowerShellPlayerBackend::encodedScript(QStringLiteral("dir")), QStringLiteral("ZABpAHIA"));
        QCOMPARE(PowerShellPlayerBackend::encodedScript(QString()), QString());
        QCOMPARE(PowerShellPlayerBackend::encodedScript(QStringLiteral("\u00e9")), QStringLiteral("6QA="));
        QCOMPARE(PowerShellPlayerBackend::encodedScript(QStringLiteral("ab")), QStringLiteral("YQBiAA=="));
    }

    // The script is handed over as "-EncodedCommand" and its encoded text, and decodes to exactly the
    // script, whatever the path holds.
    void scriptsReachPowerShellUnchanged_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<std::optional<PlayerCommand>>("command");
        // A fixed program path makes the expected program the same on every machine, whatever
        // SystemRoot holds.
        const PowerShellPlayerBackend backend(QStringLiteral("C:\\ps.exe"));
        for (const QString &path : hostilePaths()) {
            // The path is passed as an argument and not as part of the format, so a percent sign
            // in it could do no harm. Six paths with four kinds of command make 24 rows.
            QTest::addRow("alarm, %s", qPrintable(path))
                << PowerShellPlayerBackend::loopScript(path, 0.5, false) << backend.loopCommand(path, 0.5, false);
            QTest::addRow("gentle alarm, %s", qPrintable(path))
                << PowerShellPlayerBackend::loopScript(path, 1.0, true) << backend.loopCommand(path, 1.0, true);
            QTest::addRow("one-shot, %s", qPrintable(path))
                << PowerShellPlayerBackend::oneShotScript(path, 0.55) << backend.oneShotCommand(path, 0.55);
            QTest::addRow("preview, %s", qPrintable(path))
                << PowerShellPlayerBackend::previewScript(path) << backend.previewCommand(path);
        }
    }

    void scriptsReachPowerShellUnchanged()
    {
        QFETCH(QString, script);
        QFETCH(std::optional<PlayerCommand>, command);
        // The command is optional, so it must be known to exist before the lines below reach into
        // it.
        QVERIFY(command);
        QCOMPARE(command->program, QStringLiteral("C:\\ps.exe"));
        QCOMPARE(command->arguments.size(), 5);
        QCOMPARE(command->arguments.mid(0, 4), (QStringList{"-NoProfile", "-WindowStyle", "Hidden", "-EncodedCommand"}));
        static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
        // The pattern also accepts an empty argument; the comparison with the script below rules
        // that out.
        QVERIFY(base64.match(command->arguments[4]).hasMatch()); // nothing any quoting layer would touch
        const Invocation run{0, command->arguments, {}};
        QCOMPARE(powerShellScriptOf(run), script);
        // The script travels in the arguments alone, so there must be nothing to feed to the
        // process as input.
        QVERIFY(!command->input);
    }

    // The command lines the Windows tests start under Wine (tests/windows/player_commands.txt) are the
    // ones this back end builds: each case is a script (UTF-8) and its encoded argument, one per line.
    void windowsCommandLinesAreTheBackEndsOwn()
    {
        QByteArray expected;
        // The default program is enough here, because only the script and its encoded argument
        // enter the text.
        const PowerShellPlayerBackend backend;
        for (const QString &path : hostilePaths()) {
            for (const auto &command : {backend.loopCommand(path, 1.0, true), backend.oneShotCommand(path, 0.55),
                                        backend.previewCommand(path)}) {
                const Invocation run{0, command->arguments, {}};
                // Base64 is plain ASCII, so Latin-1 loses nothing, while the script can hold any
                // letter and needs UTF-8.
                expected += powerShellScriptOf(run).toUtf8() + '\n' + command->arguments[4].toLatin1() + '\n';
            }
        }
        QFile fixture(QStringLiteral(PLAYER_COMMANDS_FIXTURE));
        // A fixture that cannot be opened counts as empty, so it ends in the same failure as an
        // outdated one.
        const QByteArray actual = fixture.open(QIODevice::ReadOnly) ? fixture.readAll() : QByteArray();
        if (actual != expected) {
            // The current text is written to the working directory, from where it can replace the
            // fixture if the change in the scripts was intended.
            QFile fresh(QDir::current().filePath(QStringLiteral("player_commands.txt")));
            QVERIFY(fresh.open(QIODevice::WriteOnly));
            fresh.write(expected);
            QFAIL(qPrintable(QStringLiteral("%1 is out of date; the current text is in %2")
                                 .arg(fixture.fileName(), fresh.fileName())));
        }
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
        // An unset variable and an empty one both read as an empty value, so this flag is needed
        // to restore the right state.
        const bool wasSet = qEnvironmentVariableIsSet("SystemRoot");
        if (systemRoot.isEmpty())
            qunsetenv("SystemRoot");
        else
            qputenv("SystemRoot", systemRoot);
        const QString found = PowerShellPlayerBackend::defaultProgram();
        // The environment is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave the changed value to later tests.
        if (wasSet)
            qputenv("SystemRoot", saved);
        else
            qunsetenv("SystemRoot");
        QCOMPARE(found, program);
    }

    void fallbackSoundLists()
    {
        const PowerShellPlayerBackend backend;
        // The flag chooses between two lists that share no file. List comparison depends on order,
        // so moving an entry fails the test as well.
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
