/*
 * Counts, mails and deletes the crash log's entries for the interface. The count is a cached
 * number, changed only by `recount` and `deleteLog`, so entries recorded in between do not show.
 * `send` reads the log afresh, takes the names out of the whole text, and only then cuts it to its
 * tail, so the length limit applies to the cleaned text.
 */
#include "ProblemReports.h"

#include "CrashLog.h"
#include "ProblemsLog.h"

#include <QCoreApplication>

ProblemReports::ProblemReports(CrashLog &log, SupportMailFacts facts, Outlets outlets, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_facts(std::move(facts))
    , m_outlets(std::move(outlets))
{
}

void ProblemReports::setCount(int count)
{
    // An unchanged count emits nothing, which spares bindings a needless update.
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void ProblemReports::recount()
{
    setCount(m_log.countEntries());
}

void ProblemReports::send()
{
    const std::optional<QString> log = m_log.readLog();
    if (!log)
        return;
    // Entries written by the fatal handler name their modules with the whole path, and entries written by
    // earlier versions name the user's folders as they are.
    const QString tail
        = reportTail(CrashLog::withoutUserNames(CrashLog::withoutModuleFolders(*log), m_log.user()));
    const SupportMail mail = composeSupportMail(m_facts, subjectLabel(), tail, m_outlets.maxLinkLength);
    // The clipboard gets the cleaned tail rather than the raw log, and gets it before the mail
    // program opens.
    if (mail.shortened && m_outlets.copyToClipboard) {
        m_outlets.copyToClipboard(tail);
        emit notice(reportCopiedText());
    }
    // An outlet may be left empty, and calling an empty std::function would throw.
    if (m_outlets.openLink && !m_outlets.openLink(mail.link))
        qCWarning(lcProblems) << "opening the support mail link failed";
}

void ProblemReports::deleteLog()
{
    m_log.deleteLog();
    setCount(0);
}

QString ProblemReports::countText(int count) const
{
    // Lets a binding that calls this follow the interface language, which tr alone does not do.
    m_language.touch(this);
    return problemCountText(count);
}

QString ProblemReports::problemCountText(int count)
{
    return tr("%n problem(s) recorded", "the number of entries in the crash log", count);
}

QString ProblemReports::subjectLabel()
{
    return tr("Crash report");
}

QString ProblemReports::reportCopiedText()
{
    return tr("The report is too long for a mail link, so the mail holds the newest entries. The full report is "
              "on the clipboard, ready to paste.");
}
