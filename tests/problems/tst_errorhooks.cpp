/*
 * Starts the crash_helper program as a child process, lets it fail in a chosen way, then checks
 * how it ended and what it left in crashes.log inside a temporary folder. The child has to be a
 * process of its own, since a signal such as SIGSEGV would end the test along with it. Mode and
 * log folder go in as arguments; exit state, stderr and the log file come back. One test then
 * reopens the log in this process through CrashLog and ProblemReports, as the following start
 * would, and another compares the entry's time with the clock.
 */
#include "CrashLog.h"
#include "ProblemReports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <csignal>

// Real processes (crash_helper) that meet each kind of problem the hooks know; each must leave exactly one
// readable entry in its crash log and end as the problem would have ended it without the hooks.
class ErrorHooksTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs oneEntryPerProblem once per row, and QFETCH finds the columns by these names
    // and types. The error and context values end up between ^ and $ in a regular expression, so
    // literal parentheses need the double backslash.
    void oneEntryPerProblem_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");   // the signal that ends the process; 0: a normal exit
        QTest::addColumn<int>("exitCode"); // with a normal exit
        QTest::addColumn<QString>("error");   // the error line's text, as a pattern
        QTest::addColumn<QString>("context"); // the "while" line's text, as a pattern; empty: no such line
        QTest::addColumn<bool>("trace");
        QTest::newRow("segfault") << "segfault" << SIGSEGV << 0
                                  << "fatal signal SIGSEGV \\(invalid memory access\\) at 0x[0-9a-f]+" << "" << true;
        QTest::newRow("abort") << "abort" << SIGABRT << 0 << "fatal signal SIGABRT \\(abort\\)" << "" << true;
        // An exception that nothing catches ends in std::terminate, which aborts; hence SIGABRT
        // here and in the next row.
        QTest::newRow("exception from an event handler")
            << "throw" << SIGABRT << 0 << "uncaught exception: thrown from a timer's handler"
            << "handling event \\w+ for QGuiApplication" << true;
        QTest::newRow("std::terminate") << "terminate" << SIGABRT << 0
                                        << "uncaught exception: thrown where nothing may escape" << "std::terminate"
                                        << true;
        QTest::newRow("qFatal") << "fatal" << SIGABRT << 0 << "a fatal message from the helper" << ".*crash_helper.cpp:\\d+.*"
                                << true;
        QTest::newRow("qCritical") << "critical" << 0 << 0 << "a critical message from the helper"
                                   << ".*crash_helper.cpp:\\d+.*" << true;
        // The process survives this one and exits with 0. The context is the QML file and line,
        // and the entry must say that it has no stack trace.
        QTest::newRow("QML error") << "qml" << 0 << 0 << ".*undefinedName is not defined"
                                   << "file:///helper/Broken.qml:3" << false;
    }

    void oneEntryPerProblem()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(QString, context);
        QFETCH(bool, trace);

        // filePath only builds a name: the support folder does not exist yet, so the log can be
        // opened below only if the child has created it.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("support"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sanitizer builds: the fault is the test's, not a finding; let the process end by its signal.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:handle_segv=0:handle_abort=0"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(CRASH_HELPER), {mode, folder});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray stderrText = child.readAllStandardError();
        // For a process killed by a signal, QProcess on Unix gives the signal number as the exit
        // code. The exitCode column therefore counts only in the other branch.
        if (signal) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), signal);
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), exitCode);
        }

        QFile file(QDir(folder).filePath(QStringLiteral("crashes.log")));
        QVERIFY2(file.open(QIODevice::ReadOnly), stderrText.constData());
        const QString text = QString::fromUtf8(file.readAll());
        // The separator, 56 times U+2500, opens an entry, so finding it once and at the very start
        // means one entry with nothing before it.
        const QString sep(56, QChar(0x2500));
        QCOMPARE(text.count(sep), 1);
        QVERIFY(text.startsWith(sep + u'\n'));
        QVERIFY(text.endsWith(u"\n\n"));

        // Without chopping the two final newlines, split would add empty strings at the end and
        // the blank-line check below would fail. Six lines is the shortest entry: separator, when,
        // version, system, error and one for the trace.
        QStringList lines = text.chopped(2).split(u'\n');
        QVERIFY(lines.size() >= 6);
        QCOMPARE(lines.takeFirst(), sep);
        QVERIFY(QRegularExpression(QStringLiteral("^when    : \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{6}$"))
                    .match(lines.takeFirst())
                    .hasMatch());
        QCOMPARE(lines.takeFirst(), QStringLiteral("version : 9.8.7"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("linux   : Test OS 1"));
        // Lines are taken strictly in order. With an empty context none is taken here, so an
        // unexpected "while" line would be read as the error line and fail its pattern.
        if (!context.isEmpty()) {
            const QString line = lines.takeFirst();
            QVERIFY2(QRegularExpression(QStringLiteral("^while   : ") + context + u'$').match(line).hasMatch(),
                     qPrintable(line));
        }
        const QString errorLine = lines.takeFirst();
        QVERIFY2(QRegularExpression(QStringLiteral("^error   : ") + error + u'$').match(errorLine).hasMatch(),
                 qPrintable(errorLine));
        // Only the trace is left by now. Without one, the placeholder must be the single remaining
        // line.
        QVERIFY(!lines.isEmpty());
        if (trace)
            QVERIFY(lines.first() != u"(no stack trace)");
        else
            QCOMPARE(lines, QStringList{QStringLiteral("(no stack trace)")});
        for (const QString &line : lines)
            QVERIFY(!line.trimmed().isEmpty());

        // The message still reaches the handler that was there before (here Qt's own, on stderr).
        if (mode == u"critical")
            QVERIFY(stderrText.contains("a critical message from the helper"));
    }

    // A fatal crash appends past the limit with nothing to trim; the next start trims the log, and the report of
    // it names the modules of the crash's frames without their folders.
    void fatalCrashAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("crashes.log"));
        const QString sep(56, QChar(0x2500));
        QString old;
        // One entry is 56 + 17 + 6460 + 2 = 6,535 characters, so ten make 65,350: still under the
        // limit, but close enough for one crash entry to pass it. The sizes are QString
        // characters, not UTF-8 bytes, of which each separator character takes three.
        for (int i = 0; i < 10; ++i)
            old += sep + QStringLiteral("\nerror   : old %1\n").arg(i) + QString(6460, u'x') + QStringLiteral("\n\n");
        QVERIFY(old.size() < CrashLog::maxLogChars);
        {
            // The inner scope closes the file, so the old entries are on disk before the child
            // appends to them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old.toUtf8());
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:handle_segv=0:handle_abort=0"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(CRASH_HELPER), {QStringLiteral("segfault"), dir.path()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), SIGSEGV);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString crashed = QString::fromUtf8(file.readAll());
        file.close();
        // The old text must still be there in full and the size over the limit: together they show
        // that the crashing process appended without trimming.
        QVERIFY(crashed.startsWith(old));
        QVERIFY2(crashed.size() > CrashLog::maxLogChars, QByteArray::number(crashed.size()));
        // The log itself keeps the full module path. This has to hold first, or the missing
        // folders in the report further down would prove nothing.
        const QString helperFolder = QFileInfo(QStringLiteral(CRASH_HELPER)).absolutePath() + u'/';
        QVERIFY(crashed.contains(helperFolder + QStringLiteral("crash_helper(")));

        // The next start.
        CrashLog log({QStringLiteral("9.8.7"), QStringLiteral("linux"), QStringLiteral("Test OS 1")});
        QVERIFY(log.openLog(dir.path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString trimmed = QString::fromUtf8(file.readAll());
        QVERIFY2(trimmed.size() <= CrashLog::maxLogChars, QByteArray::number(trimmed.size()));
        QVERIFY(trimmed.startsWith(sep));
        // What is left must be the tail of the crashed log and begin with a separator: trimming
        // drops from the front and leaves no half entry there.
        QVERIFY(crashed.endsWith(trimmed));

        QList<QUrl> opened;
        ProblemReports reports(log, {QStringLiteral("9.8.7"), QStringLiteral("Linux"), QStringLiteral("Test OS 1")},
                               {.openLink = [&](const QUrl &url) { opened.append(url); return true; },
                                .copyToClipboard = [](const QString &) {}});
        reports.send();
        QCOMPARE(opened.size(), 1);
        const QString body = QUrlQuery(opened.first()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // Takes the text after the last separator, which is the newest entry without its separator
        // line, and cuts it before the "---" footer, whose text is not part of the crash.
        const QString crash = body.section(sep, -1).section(QStringLiteral("\n\n---\n"), 0, 0);
        QVERIFY2(crash.contains(u"error   : fatal signal SIGSEGV") && crash.contains(u"\ncrash_helper("),
                 qPrintable(body));
        QVERIFY2(!crash.contains(u'/'), qPrintable(crash));
    }

    // The local time of the fatal handler, computed without the C library's time functions, is the clock's.
    void fatalHandlerTimeIsLocal()
    {
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Kolkata")); // +05:30 all year
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:handle_segv=0:handle_abort=0"));
        child.setProcessEnvironment(environment);
        // 5 * 3600 + 1800 = 19,800 seconds, the +05:30 of the child's zone. The result is still
        // labelled UTC but shows the zone's wall-clock digits, which is what the log line holds.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 1800);
        child.start(QStringLiteral(CRASH_HELPER), {QStringLiteral("segfault"), dir.path()});
        QVERIFY(child.waitForFinished(30000));
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(5 * 3600 + 1800);
        QFile file(dir.filePath(QStringLiteral("crashes.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second line is "when    : " and the time; mid(10) drops that label. left(23) then
        // keeps milliseconds, so 09:05:02.041007 is read as 09:05:02.041.
        const QString when = QString::fromUtf8(file.readAll()).section(u'\n', 1, 1).mid(10);
        QDateTime written = QDateTime::fromString(when.left(23), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        // fromString gives local time of the machine running the test. Relabelling it as UTC keeps
        // the digits and makes them comparable with before and after.
        written.setTimeSpec(Qt::UTC);
        // Cutting the microseconds can only make the written time earlier, so only the lower bound
        // gets a millisecond of slack.
        QVERIFY2(written >= before.addMSecs(-1) && written <= after, qPrintable(when));
    }
};

QTEST_GUILESS_MAIN(ErrorHooksTest)
#include "tst_errorhooks.moc"
