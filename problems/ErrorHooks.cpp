/*
 * Routes problems that nobody caught into one CrashLog. Qt's critical and fatal messages,
 * std::terminate, exceptions that escape an event handler and QML engine errors go through the
 * local `record`, which drops them until installErrorHooks has set the shared `g_log`. Faults
 * taken by the fatal handler go another way: it gets its fixed lines, UTC offset and log path from
 * here in advance. Paths that end in an abort call fatal::markRecorded after recording, so that
 * the abort does not add a second entry for the same problem.
 */
#include "ErrorHooks.h"

#include "CrashLog.h"
#include "FatalHandler.h"
#include "StackTrace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QQmlError>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace {

CrashLog *g_log = nullptr;
QtMessageHandler g_previousMessageHandler = nullptr;
std::terminate_handler g_previousTerminate = nullptr;
// A problem met while recording another (a message from the recording itself) is not recorded again.
thread_local bool t_recording = false;

void record(const QString &error, const std::optional<QString> &trace, const QString &context)
{
    // The flag is per thread: a message that CrashLog::record logs comes back through onMessage on
    // the same thread and stops here, while other threads can still record.
    if (!g_log || t_recording)
        return;
    t_recording = true;
    g_log->record(error, trace, context);
    // A plain reset is enough, because CrashLog::record is noexcept and no exception can skip this
    // line.
    t_recording = false;
}

// Joins what Qt knows of the message's origin, such as "orlisk.problems, a.cpp:12, void f()". Qt
// may leave the file and function null, and the default category is left out, so the result can be
// empty; the entry then has no "while" line.
QString messageContext(const QMessageLogContext &context)
{
    QStringList parts;
    if (context.category && qstrcmp(context.category, "default") != 0)
        parts.append(QString::fromUtf8(context.category));
    if (context.file)
        parts.append(QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line));
    if (context.function)
        parts.append(QString::fromUtf8(context.function));
    return parts.join(QStringLiteral(", "));
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Recorded before the message is passed on, since a previous handler need not return from a
    // fatal one.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        record(message, captureStackTrace(), messageContext(context));
        if (type == QtFatalMsg)
            fatal::markRecorded(); // Qt aborts after the handlers
    }
    if (g_previousMessageHandler) {
        g_previousMessageHandler(type, context, message);
    } else {
        // An installed handler replaces Qt's own output, so without one to pass the message to, it
        // has to be printed here.
        const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
    }
}

[[noreturn]] void onTerminate()
{
    QString error = QStringLiteral("std::terminate called");
    // A bare `throw;` with no current exception would itself call std::terminate, so the rethrow
    // needs this check.
    if (std::current_exception()) {
        try {
            throw;
        } catch (...) {
            error = currentExceptionText();
        }
    }
    record(error, captureStackTrace(), QStringLiteral("std::terminate"));
    // Must come before the previous handler, which usually aborts and does not return.
    fatal::markRecorded();
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

long currentUtcOffset()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

std::string fixedLines(const CrashLog::Identity &identity)
{
    // Built with the same labels as ordinary entries, for example "version : 1.0.0" followed by a
    // "windows : " line; each line must end in a line feed.
    const QString lines = CrashLog::label(QStringLiteral("version")) + identity.version + u'\n'
                          + CrashLog::label(identity.osLabel) + identity.osVersion + u'\n';
    return lines.toStdString();
}

} // namespace

void installErrorHooks(CrashLog &log, const QString &folder)
{
    // Set before any hook is installed, as `record` drops whatever arrives while this is null.
    g_log = &log;
    fatal::setFixedLines(fixedLines(log.identity()));
    fatal::setUtcOffset(currentUtcOffset());
    fatal::installHandler();
    g_previousMessageHandler = qInstallMessageHandler(&onMessage);
    g_previousTerminate = std::set_terminate(&onTerminate);

    // The fatal handler may not ask the system for the local offset: it is kept current from here.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Owned by the application object and fired by its event loop, so a change to summer time
        // reaches the fatal handler within about a minute. Without an application object the
        // offset set above stays.
        auto *offsetTimer = new QTimer(app);
        offsetTimer->setInterval(60 * 1000);
        QObject::connect(offsetTimer, &QTimer::timeout, app, [] { fatal::setUtcOffset(currentUtcOffset()); });
        offsetTimer->start();
    }

    // The hooks are already in place here, so a problem met while opening the log is kept pending.
    // If the folder cannot be made, the fatal handler gets no path and writes nothing.
    if (log.openLog(folder))
        fatal::setLogPath(log.logPath().toStdString());
}

CrashLog *hookedCrashLog()
{
    return g_log;
}

void watchQmlErrors(QQmlEngine &engine)
{
    // Shared with the lambda, so it lives as long as the connection. Each call makes its own set:
    // the same error from two watched engines is recorded once for each.
    auto seen = std::make_shared<QSet<QString>>();
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [seen](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors) {
            const QString place = error.url().toString() + u':' + QString::number(error.line());
            const QString key = place + u'\n' + error.description();
            if (seen->contains(key))
                continue;
            seen->insert(key);
            record(error.description(), std::nullopt, place);
        }
    });
}

// Rethrows the current exception to learn its type and catches it again here, so the caller's own
// handling goes on undisturbed.
QString currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &error) {
        return QStringLiteral("uncaught exception: ") + QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("uncaught exception of a type that is not std::exception");
    }
}

void recordEscapedException(QObject *receiver, QEvent *event) noexcept
{
    // Building the texts may throw, which in a noexcept function would call std::terminate;
    // swallowing it lets the caller reach its own abort.
    try {
        QString context = QStringLiteral("handling an event");
        if (event) {
            // The key is null for event types outside the enum: a custom type 1005 gives "handling
            // event 1005", a timer event "handling event Timer".
            const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
            context = QStringLiteral("handling event %1").arg(name ? QString::fromLatin1(name)
                                                                   : QString::number(int(event->type())));
        }
        if (receiver) {
            context += QStringLiteral(" for ") + QString::fromLatin1(receiver->metaObject()->className());
            if (!receiver->objectName().isEmpty())
                context += QStringLiteral(" \"") + receiver->objectName() + u'"';
        }
        record(currentExceptionText(), captureStackTrace(), context);
    } catch (...) {
    }
    fatal::markRecorded();
}
