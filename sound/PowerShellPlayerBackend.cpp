/*
 * Builds PowerShell scripts that play a WAV file and wraps each one in a command line. The three
 * command methods pass the path and level to a script builder, which joins the fixed pieces with
 * the results of volumeLevel(), volumeText() and quoted(); command() then encodes the whole script
 * as one argument. The pieces are fragments that parse only when joined in the builders' order, so
 * a change to one must fit its neighbours. Nothing here opens the WAV file, so a command comes
 * back even for a path that does not exist.
 */
#include "PowerShellPlayerBackend.h"

#include "PowerShellEncoding.h"

#include <QLocale>

#include <cmath>

namespace {

// The script pieces. The WAV path sits in a single-quoted literal (see quoted()), so the pieces
// around it end and begin with a single quote.
const QString s1 = QStringLiteral(
    "$c = '[DllImport(\"winmm.dll\")] public static extern int waveOutSetVolume(IntPtr h, uint v);'; "
    "Add-Type -MemberDefinition $c -Name A -Namespace W -ErrorAction SilentlyContinue; "
    "[W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32]");
const QString s2 = QStringLiteral("); $p = New-Object System.Media.SoundPlayer ");
const QString s3 = QStringLiteral("; ");
const QString s4 = QStringLiteral("[W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32]");
const QString s5 = QStringLiteral("); ");
const QString s6 = QStringLiteral("$p.PlayLooping(); ");
// The volume text follows the last `*`. Step 1 has the factor 0.12 + 0.88 × 0.04² = 0.121408 and
// step 25 has 1.
const QString s7 = QStringLiteral(
    "for ($i = 1; $i -le 25; $i++) { Start-Sleep -Milliseconds 400; $x = $i / 25; "
    "$v = [uint32]((0.12 + 0.88 * $x * $x) * ");
const QString s8 = QStringLiteral(
    " * 65535); [W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32](($v -shl 16) -bor $v)) }; ");
// PlayLooping() returns at once and its sound ends with the process, so the script must stay
// alive.
const QString s9 = QStringLiteral("while($true) { Start-Sleep -Seconds 60 }");
const QString s10 = QStringLiteral("); (New-Object System.Media.SoundPlayer ");
// PlaySync() holds the script until the sound is over, so the process then ends by itself.
const QString s11 = QStringLiteral(").PlaySync()");
const QString s12 = QStringLiteral("(New-Object System.Media.SoundPlayer ");

// A folder named `It’s mine` holds U+2019, which would end the literal early if only the ASCII
// quote were doubled.
bool isPowerShellSingleQuote(QChar c)
{
    return c == u'\'' || (c.unicode() >= 0x2018 && c.unicode() <= 0x201B);
}

} // namespace

PowerShellPlayerBackend::PowerShellPlayerBackend(QString program)
    : m_program(std::move(program))
{
}

QString PowerShellPlayerBackend::defaultProgram()
{
    QString root = qEnvironmentVariable("SystemRoot");
    if (root.isEmpty())
        root = QStringLiteral("C:\\Windows");
    // `D:\Windows\` would otherwise give a doubled separator in the path.
    while (root.endsWith(u'\\') || root.endsWith(u'/'))
        root.chop(1);
    return root + QStringLiteral("\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
}

std::uint32_t PowerShellPlayerBackend::volumeLevel(double volume)
{
    double v = std::trunc(volume * 65535.0);
    if (!(v > 0)) // also NaN
        v = 0;
    // Both limits must come before the cast: converting a double that is out of range for the
    // integer type is undefined.
    if (v > 65535)
        v = 65535;
    const auto half = static_cast<std::uint32_t>(v);
    // For 0.5, 32767 × 65536 + 32767 = 2147450879 (0x7FFF7FFF). The largest result, 4294967295,
    // still fits 32 bits.
    return half * 65536u + half;
}

QString PowerShellPlayerBackend::volumeText(double volume)
{
    // Locale-independent; exponents come out as e+06 / e-05, which PowerShell reads. Whole numbers
    // need ".0".
    QString text = QString::number(volume, 'g', QLocale::FloatingPointShortest);
    bool plainDigits = !text.isEmpty();
    for (const QChar c : text) {
        // A point or an exponent clears the flag, so 0.35 and 1e-05 stay as they are, while 1
        // becomes 1.0, a double to PowerShell and not an integer.
        if (!c.isDigit() && c != u'-')
            plainDigits = false;
    }
    if (plainDigits)
        text += QStringLiteral(".0");
    return text;
}

QString PowerShellPlayerBackend::quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'\'';
    for (const QChar c : text) {
        out += c;
        // `it's` becomes `'it''s'`.
        if (isPowerShellSingleQuote(c))
            out += c;
    }
    out += u'\'';
    return out;
}

QString PowerShellPlayerBackend::loopScript(const QString &wavPath, double volume, bool gentle)
{
    QString script = s1 + QString::number(volumeLevel(volume)) + s2 + quoted(wavPath) + s3;
    // The level drops to 12 % before PlayLooping(), so that the first moment is not heard at full
    // volume.
    if (gentle)
        script += s4 + QString::number(volumeLevel(volume * 0.12)) + s5;
    script += s6;
    if (gentle)
        script += s7 + volumeText(volume) + s8;
    script += s9;
    return script;
}

QString PowerShellPlayerBackend::oneShotScript(const QString &wavPath, double level)
{
    return s1 + QString::number(volumeLevel(level)) + s10 + quoted(wavPath) + s11;
}

QString PowerShellPlayerBackend::previewScript(const QString &wavPath)
{
    return s12 + quoted(wavPath) + s11;
}

QString PowerShellPlayerBackend::encodedScript(const QString &script)
{
    // The view borrows the buffer of `script` and is used only while that string lives.
    const std::u16string_view units(reinterpret_cast<const char16_t *>(script.utf16()), std::size_t(script.size()));
    return QString::fromStdString(powershell::encodeCommand(units));
}

PlayerCommand PowerShellPlayerBackend::command(const QString &script) const
{
    return PlayerCommand{m_program,
                         {QStringLiteral("-NoProfile"), QStringLiteral("-WindowStyle"), QStringLiteral("Hidden"),
                          QStringLiteral("-EncodedCommand"), encodedScript(script)},
                         nullptr};
}

std::optional<PlayerCommand> PowerShellPlayerBackend::loopCommand(const QString &wavPath, double volume,
                                                                  bool gentle) const
{
    return command(loopScript(wavPath, volume, gentle));
}

std::optional<PlayerCommand> PowerShellPlayerBackend::oneShotCommand(const QString &wavPath, double level) const
{
    return command(oneShotScript(wavPath, level));
}

std::optional<PlayerCommand> PowerShellPlayerBackend::previewCommand(const QString &wavPath) const
{
    return command(previewScript(wavPath));
}

QStringList PowerShellPlayerBackend::fallbackAlarmFiles(bool afterWork) const
{
    if (afterWork)
        return {QStringLiteral("C:\\Windows\\Media\\Ring05.wav"), QStringLiteral("C:\\Windows\\Media\\Ring08.wav"),
                QStringLiteral("C:\\Windows\\Media\\Ring01.wav"), QStringLiteral("C:\\Windows\\Media\\Alarm01.wav")};
    return {QStringLiteral("C:\\Windows\\Media\\Ring02.wav"), QStringLiteral("C:\\Windows\\Media\\Ring06.wav"),
            QStringLiteral("C:\\Windows\\Media\\chimes.wav")};
}
