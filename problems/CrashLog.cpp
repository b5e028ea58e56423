#include "CrashLog.h"

#include "ProblemsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <chrono>

namespace {

const QString logFileName = QStringLiteral("crashes.log");

// Appends `bytes` to `path` (creating it), flushed and closed. The OS error text when it failed.
std::optional<QString> appendBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        return error;
    }
    file.close();
    return std::nullopt;
}

bool onlyWhiteSpace(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

CrashLog::CrashLog(Identity identity, Now now, User user)
    : m_identity(std::move(identity))
    , m_now(now ? std::move(now) : Now(&CrashLog::systemNow))
    , m_user(std::move(user))
{
}

CrashLog::Stamp CrashLog::systemNow()
{
    using namespace std::chrono;
    const qint64 us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return {QDateTime::fromMSecsSinceEpoch(us / 1000), int(us % 1000)};
}

QString CrashLog::entrySeparator()
{
    return QString(56, QChar(0x2500));
}

QString CrashLog::label(const QString &name)
{
    return name.leftJustified(8) + QStringLiteral(": ");
}

QString CrashLog::formatStamp(const Stamp &when)
{
    return when.local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
           + QStringLiteral("%1").arg(when.micros, 3, 10, QChar(u'0'));
}

QString CrashLog::formatEntry(const Identity &identity, const Stamp &when, const QString &error,
                              const std::optional<QString> &stackTrace, const QString &context)
{
    QString entry;
    entry += entrySeparator() + u'\n';
    entry += label(QStringLiteral("when")) + formatStamp(when) + u'\n';
    entry += label(QStringLiteral("version")) + identity.version + u'\n';
    entry += label(identity.osLabel) + identity.osVersion + u'\n';
    if (!context.isEmpty())
        entry += label(QStringLiteral("while")) + context + u'\n';
    entry += label(QStringLiteral("error")) + error + u'\n';
    // Trailing white space only: a trace's leading indentation is part of it.
    QString trace = stackTrace.value_or(QString());
    qsizetype end = trace.size();
    while (end > 0 && trace.at(end - 1).isSpace())
        --end;
    trace.truncate(end);
    entry += (trace.isEmpty() ? QStringLiteral("(no stack trace)") : trace) + u'\n';
    entry += u'\n';
    return entry;
}

void CrashLog::record(const QString &error, const std::optional<QString> &stackTrace, const QString &context) noexcept
{
    try {
        const std::optional<QString> trace
            = stackTrace ? std::optional<QString>(withoutUserNames(*stackTrace, m_user)) : std::nullopt;
        const QString entry = formatEntry(m_identity, m_now(), withoutUserNames(error, m_user), trace,
                                          withoutUserNames(context, m_user));
        std::lock_guard lock(m_mutex);
        if (m_logPath.isEmpty()) {
            m_pending.append(entry);
            return;
        }
        appendLocked(entry);
    } catch (...) {
        // Recording runs inside the error hooks, where nothing may escape; the entry is lost.
    }
}

bool CrashLog::appendLocked(const QString &text) noexcept
{
    try {
        // Entries that could not be written before go first, so the file keeps its order.
        const QString joined = m_pending.join(QString()) + text;
        if (const std::optional<QString> error = appendBytes(m_logPath, joined.toUtf8())) {
            qCWarning(lcProblems) << "appending to the crash log" << m_logPath << *error;
            m_pending = {joined};
            return false;
        }
        m_pending.clear();
        trimLog(m_logPath);
        return true;
    } catch (...) {
        return false;
    }
}

bool CrashLog::openLog(const QString &folder) noexcept
{
    try {
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            qCWarning(lcProblems) << "making the crash log's folder" << folder << "failed";
            return false;
        }
        std::lock_guard lock(m_mutex);
        m_logPath = QDir(folder).filePath(logFileName);
        if (!m_pending.isEmpty())
            appendLocked(QString()); // trims after writing
        else
            trimLog(m_logPath); // what the fatal handler appended in an earlier run
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<QString> CrashLog::readLog() const noexcept
{
    try {
        const QString path = logPath();
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.exists())
            return std::nullopt;
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            qCWarning(lcProblems) << "reading the crash log" << path << file.errorString();
            return std::nullopt;
        }
        // The file is kept near 64 KiB; a much larger one (grown by hand or by another program) is read
        // only up to a bound, from its end.
        constexpr qint64 readLimit = 4 * maxLogBytes;
        if (file.size() > readLimit)
            file.seek(file.size() - readLimit);
        const QString text = QString::fromUtf8(file.read(readLimit));
        if (file.error() != QFileDevice::NoError) {
            qCWarning(lcProblems) << "reading the crash log" << path << file.errorString();
            return std::nullopt;
        }
        if (onlyWhiteSpace(text))
            return std::nullopt;
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

int CrashLog::countEntries() const noexcept
{
    const std::optional<QString> text = readLog();
    if (!text)
        return 0;
    const QString separator = entrySeparator();
    int count = 0;
    for (qsizetype at = text->indexOf(separator); at >= 0; at = text->indexOf(separator, at + separator.size()))
        ++count;
    return count;
}

void CrashLog::deleteLog() noexcept
{
    try {
        const QString path = logPath();
        if (path.isEmpty() || !QFileInfo::exists(path))
            return;
        QFile file(path);
        if (!file.remove())
            qCWarning(lcProblems) << "deleting the crash log" << path << file.errorString();
    } catch (...) {
    }
}

QString CrashLog::logPath() const
{
    std::lock_guard lock(m_mutex);
    return m_logPath;
}

QStringList CrashLog::pendingEntries() const
{
    std::lock_guard lock(m_mutex);
    return m_pending;
}

void CrashLog::trimLog(const QString &path) noexcept
{
    try {
        QFile file(path);
        if (file.size() <= maxLogBytes)
            return;
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcProblems) << "reading the crash log to trim it" << path << file.errorString();
            return;
        }
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        if (text.size() <= maxLogChars)
            return;
        text = text.right(maxLogChars);
        const qsizetype first = text.indexOf(entrySeparator());
        if (first > 0)
            text = text.mid(first);
        QSaveFile out(path);
        const QByteArray bytes = text.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            qCWarning(lcProblems) << "writing the trimmed crash log" << path << out.errorString();
    } catch (...) {
    }
}

QString CrashLog::withoutModuleFolders(const QString &text)
{
    // A frame as the C library writes it: the module's path, the symbol and offset in parentheses (or none),
    // then the address in brackets: "/usr/lib/libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x2a) [0x7f3c]".
    // The path runs up to the line's last folder separator; an entry's labelled lines are never frames.
    static const QRegularExpression folders(
        QStringLiteral(R"re(^(?![a-z ]{8}: )[^\n]*[/\\](?=[^/\\\n]* ?\[0x[0-9a-fA-F]+\]$))re"),
        QRegularExpression::MultilineOption);
    QString result = text;
    return result.remove(folders);
}

QString CrashLog::withoutUserNames(const QString &text, const User &user)
{
    // A folder or file name goes on while it has letters, digits, "." "_" "-" or "~" ("ana2", "ana.old",
    // "ANAMAR~1"); anything else after the name ends it (a separator, a blank, a colon, a quote).
    const QString nameChar = QStringLiteral(R"re([\w.\-~])re");
    const QString separators = QStringLiteral(R"re([/\\]+)re");
    QString result = text;

    // The home folder where a path starts: not preceded by a name character or a separator
    // ("/srv/home/ana" is not the home /home/ana; its login is taken out below).
    QString home = user.home;
    while (home.size() > 1 && (home.endsWith(u'/') || home.endsWith(u'\\')))
        home.chop(1);
    const QStringList parts = home.split(QRegularExpression(separators));
    const bool windowsForm = home.size() >= 2 && (home.at(1) == u':' || home.startsWith(QStringLiteral("\\\\")));
    const auto namesAFolder = [](const QString &part) { return !part.isEmpty() && !part.endsWith(u':'); };
    if (std::any_of(parts.cbegin(), parts.cend(), namesAFolder)) { // not "/" nor "C:\"
        QStringList escaped;
        for (const QString &part : parts)
            escaped.append(QRegularExpression::escape(part));
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (windowsForm)
            options |= QRegularExpression::CaseInsensitiveOption;
        const QRegularExpression homePath(QStringLiteral(R"re((?<![\w.\-~/\\]))re") + escaped.join(separators)
                                              + QStringLiteral("(?!") + nameChar + u')',
                                          options);
        result.replace(homePath, QStringLiteral("~"));
    }

    // The login as a whole name right after a separator ("/media/ana/", "C:\Users\ana").
    const QString &login = user.login;
    const bool plainName = !login.isEmpty() && login != u"." && login != u".." && login != u"~"
                           && !login.contains(u'/') && !login.contains(u'\\');
    if (plainName) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (windowsForm)
            options |= QRegularExpression::CaseInsensitiveOption;
        const QRegularExpression loginName(QStringLiteral(R"re((?<=[/\\]))re") + QRegularExpression::escape(login)
                                               + QStringLiteral("(?!") + nameChar + u')',
                                           options);
        result.replace(loginName, QStringLiteral("<user>"));
    }
    return result;
}

CrashLog::User CrashLog::currentUser()
{
#ifdef Q_OS_WIN
    QString home = qEnvironmentVariable("USERPROFILE");
    if (home.isEmpty())
        home = QDir::homePath();
    return {home, qEnvironmentVariable("USERNAME")};
#else
    QString login = qEnvironmentVariable("USER");
    if (login.isEmpty())
        login = qEnvironmentVariable("LOGNAME");
    return {QDir::homePath(), login};
#endif
}

QString reportTail(const QString &text)
{
    constexpr qsizetype limit = 6000;
    if (text.size() <= limit)
        return text;
    QString tail = text.right(limit);
    const qsizetype first = tail.indexOf(CrashLog::entrySeparator());
    if (first > 0)
        tail = tail.mid(first);
    return QStringLiteral("(older entries trimmed)\n\n") + tail;
}
