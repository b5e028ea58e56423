/*
 * Holds back repeated failures before they reach the crash log or the window. `record` and
 * `reportToUser` build the same key from context and text and share one table of times, so a
 * failure let through by either also quiets the other. The static functions supply the translated
 * sentences for the window.
 */
#include "ErrorReporter.h"

#include "CrashLog.h"

ErrorReporter::ErrorReporter(CrashLog *log, Monotonic monotonic, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_monotonic(monotonic ? std::move(monotonic) : Monotonic(&std::chrono::steady_clock::now))
{
}

bool ErrorReporter::firstInAWhile(const QString &key)
{
    const auto now = m_monotonic();
    const auto it = m_lastSeen.constFind(key);
    // The stored time is that of the last failure let through, and repeats do not renew it: after
    // one at 0 s, those at 30 s and 59 s are dropped and one at 60 s passes.
    if (it != m_lastSeen.cend() && now - *it < repeatQuiet)
        return false;
    m_lastSeen.insert(key, now);
    return true;
}

void ErrorReporter::record(const QString &what, const QString &context)
{
    // The log is tested first, so without one no time is stored that could quiet a later
    // reportToUser.
    if (m_log && firstInAWhile(context + u'\n' + what))
        m_log->record(what, std::nullopt, context);
}

void ErrorReporter::reportToUser(const QString &what, const QString &context, const QString &message)
{
    if (!firstInAWhile(context + u'\n' + what))
        return;
    // Only the entry depends on the log; the window is told either way.
    if (m_log)
        m_log->record(what, std::nullopt, context);
    emit userMessage(message);
}

QString ErrorReporter::settingsSaveFailedText()
{
    return tr("Couldn't save your settings. They stay as you set them and will be saved with your next change.");
}

QString ErrorReporter::sessionNotSavedText()
{
    return tr("Couldn't save this session: it is not in your statistics.");
}

QString ErrorReporter::soundPlayerFailedText()
{
    return tr("Couldn't play the sound: the sound player didn't start.");
}

QString ErrorReporter::soundFileUnavailableText()
{
    return tr("Couldn't play the sound: its sound file couldn't be made.");
}

QString ErrorReporter::storeSetAsideText(const QString &path, bool keptSome)
{
    // The path is isolated as left-to-right text, so that its slashes keep their places in a right-to-left line.
    const QString isolated = QChar(0x2066) + path + QChar(0x2069);
    return keptSome
        ? tr("Some of your saved data couldn't be read, so it was left out. The file as it was is kept as %1.")
              .arg(isolated)
        : tr("Your saved data couldn't be read, so everything starts afresh. The file as it was is kept as %1.")
              .arg(isolated);
}

QString ErrorReporter::soundPlayerEndedText()
{
    return tr("Couldn't play the sound: the sound player stopped with an error.");
}
