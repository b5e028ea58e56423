#include "CrashLog.h"
#include "ErrorReporter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The one reporter of handled failures: every failure reaches the crash log, the ones the user can act on the
// window too; the same failure again within a minute is neither written nor told twice.
class ErrorReporterTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsOncePerMinute()
    {
        QTemporaryDir dir;
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")});
        QVERIFY(log.openLog(dir.path()));
        auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        ErrorReporter reporter(&log, [&now] { return now; });
        QSignalSpy told(&reporter, &ErrorReporter::userMessage);

        reporter.reportToUser(QStringLiteral("disk full"), QStringLiteral("saving the settings"),
                              ErrorReporter::settingsSaveFailedText());
        reporter.reportToUser(QStringLiteral("disk full"), QStringLiteral("saving the settings"),
                              ErrorReporter::settingsSaveFailedText());
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), ErrorReporter::settingsSaveFailedText());
        QCOMPARE(log.countEntries(), 1);
        QVERIFY(log.readLog()->contains(u"\nwhile   : saving the settings\nerror   : disk full\n(no stack trace)\n"));

        // Another failure is its own; the first one comes through again after a minute.
        reporter.reportToUser(QStringLiteral("player missing"), QStringLiteral("starting a sound player"),
                              ErrorReporter::soundPlayerFailedText());
        QCOMPARE(told.size(), 2);
        now += ErrorReporter::repeatQuiet;
        reporter.reportToUser(QStringLiteral("disk full"), QStringLiteral("saving the settings"),
                              ErrorReporter::settingsSaveFailedText());
        QCOMPARE(told.size(), 3);
        QCOMPARE(log.countEntries(), 3);

        // For the log only: nothing in the window.
        reporter.record(QStringLiteral("odd value"), QStringLiteral("reading the stored window bounds"));
        QCOMPARE(told.size(), 3);
        QCOMPARE(log.countEntries(), 4);

        // Without a log the window is still told.
        ErrorReporter unlogged(nullptr);
        QSignalSpy toldUnlogged(&unlogged, &ErrorReporter::userMessage);
        unlogged.reportToUser(QStringLiteral("x"), QStringLiteral("storing a session record"),
                              ErrorReporter::sessionNotSavedText());
        QCOMPARE(toldUnlogged.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ErrorReporterTest)
#include "tst_errorreporter.moc"
