/*
 * Checks the problem report from the count shown to the user up to the mail link. Entries are put
 * into a real CrashLog in a temporary folder, through record or straight into its file, and
 * ProblemReports turns them into a mailto-style link with subject and body. Fixture supplies
 * callbacks that store the link and the clipboard text in lists, so no mail program opens and the
 * system clipboard stays untouched. The link's length limit decides the path: a report that fits
 * goes into the mail alone, a longer one also goes to the clipboard and raises a notice.
 */
#include "CrashLog.h"
#include "InterfaceLanguage.h"
#include "ProblemReports.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// One log with its ProblemReports and a record of what would have left the program. The callbacks
// capture this, so a Fixture has to stay where it was constructed.
struct Fixture
{
    // A small maxLinkLength forces the clipboard path and a large one rules it out, whatever the
    // system's default. The user's home folder and name are passed in too, so the tests do not
    // depend on the account that runs them.
    explicit Fixture(qsizetype maxLinkLength = maxMailLinkLength, CrashLog::User user = {})
        : log({QStringLiteral("3.0.1"), QStringLiteral("linux"), QStringLiteral("Test OS")}, {}, std::move(user))
        , reports(log, {QStringLiteral("3.0.1"), QStringLiteral("Linux"), QStringLiteral("Test OS")},
                  {.openLink = [this](const QUrl &url) { opened.append(url); return true; },
                   .copyToClipboard = [this](const QString &text) { clipboard.append(text); },
                   .maxLinkLength = maxLinkLength})
    {
        log.openLog(dir.path());
    }

    // Needs at least one opened link, as last() on an empty list is invalid; callers check the
    // size of opened first. FullyDecoded turns percent escapes back into newlines and separators,
    // so the text compares directly with the log.
    [[nodiscard]] QString body() const
    {
        return QUrlQuery(opened.last()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    }

    // Members are constructed in this order and destroyed in reverse. reports refers to log and
    // its callbacks fill opened and clipboard, so it must stay last.
    QTemporaryDir dir;
    CrashLog log;
    QList<QUrl> opened;
    QStringList clipboard;
    ProblemReports reports;
};

} // namespace

// Lets a test data column hold a CrashLog::User; it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CrashLog::User)

class ProblemReportsTest : public QObject
{
    Q_OBJECT

private slots:
    // The counts are picked for the plural forms. English and French need only 1 and more; Arabic
    // has words without a digit for 1 and 2, one form for 3 to 10 and another from 11. It goes by
    // the last two digits, so 103 takes the form of 3.
    void countText_data()
    {
        QTest::addColumn<AppLang>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 1") << AppLang::en << 1 << "1 problem recorded";
        QTest::newRow("en 2") << AppLang::en << 2 << "2 problems recorded";
        QTest::newRow("en 3") << AppLang::en << 3 << "3 problems recorded";
        QTest::newRow("en 11") << AppLang::en << 11 << "11 problems recorded";
        QTest::newRow("fr 1") << AppLang::fr << 1 << QStringLiteral("1 incident enregistré");
        QTest::newRow("fr 3") << AppLang::fr << 3 << QStringLiteral("3 incidents enregistrés");
        QTest::newRow("ar 1") << AppLang::ar << 1 << QStringLiteral("مشكلة واحدة متسجّلة");
        QTest::newRow("ar 2") << AppLang::ar << 2 << QStringLiteral("مشكلتان متسجّلتان");
        QTest::newRow("ar 3") << AppLang::ar << 3 << QStringLiteral("3 مشاكل متسجّلة");
        QTest::newRow("ar 10") << AppLang::ar << 10 << QStringLiteral("10 مشاكل متسجّلة");
        QTest::newRow("ar 11") << AppLang::ar << 11 << QStringLiteral("11 مشكلة متسجّلة");
        QTest::newRow("ar 103") << AppLang::ar << 103 << QStringLiteral("103 مشاكل متسجّلة");
    }

    void countText()
    {
        QFETCH(AppLang, lang);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QVERIFY(InterfaceLanguage::apply(lang, nullptr));
        QCOMPARE(ProblemReports::problemCountText(count), expected);
        // The other texts of the card's side follow the catalogue too.
        const QString subject = ProblemReports::subjectLabel();
        QCOMPARE(subject, lang == AppLang::en   ? QStringLiteral("Crash report")
                          : lang == AppLang::fr ? QStringLiteral("Rapport de plantage")
                                                : QStringLiteral("تقرير عطل"));
        // The language applies to the whole process, and later tests compare English texts such as
        // the subject and the trimming line.
        QVERIFY(InterfaceLanguage::apply(AppLang::en, nullptr));
    }

    // The count is taken when asked; "Send to us" opens the mail and keeps the log; "Delete" clears it, also
    // when the file has gone already.
    void sendAndDelete()
    {
        // The order matters: send is tried on an empty log first, then with two entries, and the
        // file is removed only at the end.
        Fixture f;
        f.reports.send();
        QVERIFY(f.opened.isEmpty()); // no log: nothing happens
        f.log.record(QStringLiteral("one"));
        f.log.record(QStringLiteral("two"));
        // Recording alone does not move the count. It stays 0 until recount reads the log, which
        // then signals the change once.
        QCOMPARE(f.reports.count(), 0);
        QSignalSpy counted(&f.reports, &ProblemReports::countChanged);
        f.reports.recount();
        QCOMPARE(f.reports.count(), 2);
        QCOMPARE(counted.size(), 1);

        QSignalSpy notices(&f.reports, &ProblemReports::notice);
        f.reports.send();
        QCOMPARE(f.opened.size(), 1);
        QCOMPARE(QUrlQuery(f.opened.first()).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("[Focus \u00B7 Linux] Crash report"));
        // One separator per entry, so two of them mean that both entries reached the mail.
        QCOMPARE(QUrlQuery(f.opened.first()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                     .count(CrashLog::entrySeparator()),
                 2);
        QVERIFY(f.clipboard.isEmpty()); // it all fitted
        QCOMPARE(notices.size(), 0);
        QCOMPARE(f.log.countEntries(), 2);

        // With the file gone there is nothing to delete, yet the count must still drop from 2 to
        // 0.
        QVERIFY(QFile::remove(f.log.logPath()));
        f.reports.deleteLog();
        QCOMPARE(f.reports.count(), 0);
    }

    // A crash with its stack trace, as the log keeps it, goes into the mail whole, its frames naming their modules
    // without the folders (which can hold the user's name); nothing on the clipboard.
    void crashGoesWhole()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps mail links to 2,000 characters");
#endif
        Fixture f;
        QString trace;
        // arg fills both %1 places with a two-digit number: for i = 3 the frame ends in
        // (+0x1a0103) [0x55d1c3a1a103]. Each frame is thus different, and a lost or repeated one
        // would show in the comparison.
        for (int i = 0; i < 16; ++i)
            trace += QStringLiteral("/home/ana.lopez/.local/bin/OrliskFocus(+0x1a01%1) [0x55d1c3a1a1%1]\n")
                         .arg(i, 2, 10, QChar(u'0'));
        f.log.record(QStringLiteral("fatal signal SIGSEGV (invalid memory access) at 0x0"), trace);
        f.log.record(QStringLiteral("second"),
                     QStringLiteral("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x2a)[0x7f3c]\n"));
        const QString logText = *f.log.readLog();
        QVERIFY(logText.size() > 1242);
        QSignalSpy notices(&f.reports, &ProblemReports::notice);
        f.reports.send();
        QCOMPARE(f.opened.size(), 1);
        // The expected mail is the log's own text with just the two folders taken out. The slash
        // check makes sure that no other path is left in the expectation itself.
        QString expected = logText;
        expected.replace(QStringLiteral("/home/ana.lopez/.local/bin/"), QString());
        expected.replace(QStringLiteral("/usr/lib/x86_64-linux-gnu/"), QString());
        QVERIFY(!expected.contains(u'/'));
        QVERIFY(f.body().startsWith(QStringLiteral("\n\n") + expected + QStringLiteral("\n\n---\nOrlisk Focus 3.0.1")));
        QVERIFY(f.clipboard.isEmpty());
        QCOMPARE(notices.size(), 0);
    }

    // Entries written before the log took the user's names out (by an earlier version, or by the fatal handler)
    // go into the report without them: in the mail and, for a long report, on the clipboard.
    void oldEntriesWithoutUserNames_data()
    {
        QTest::addColumn<CrashLog::User>("user");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("sent");
        // Shared start of the entries. The version differs from the Fixture's 3.0.1, as in a log
        // begun by an earlier one, and must go out unchanged.
        const QString head = CrashLog::entrySeparator()
                             + QStringLiteral("\nwhen    : 2026-03-07T09:05:02.041007\nversion : 3.0.0\n");
        // Four cases in three entries: the home folder becomes ~, a stack frame loses its folder
        // altogether, the user name as a folder elsewhere becomes <user>, and a home folder whose
        // name merely begins with the user name stays as it is.
        QTest::newRow("Linux")
            << CrashLog::User{QStringLiteral("/home/ann"), QStringLiteral("ann")}
            << head + "linux   : Test OS\nwhile   : saving the settings\nerror   : the settings could not be written "
                      "to /home/ann/.local/share/Orlisk/Focus/preferences.json\n(no stack trace)\n\n"
                      + head + "linux   : Test OS\nerror   : fatal signal SIGSEGV (invalid memory access) at 0x0\n"
                               "/home/ann/.local/bin/OrliskFocus(+0x1a0) [0x55d1]\n\n"
                      + head + "linux   : Test OS\nerror   : the thoughts could not be written to /home/ann2/t.json "
                               "and /media/ann/t.json\n(no stack trace)\n\n"
            << head + "linux   : Test OS\nwhile   : saving the settings\nerror   : the settings could not be written "
                      "to ~/.local/share/Orlisk/Focus/preferences.json\n(no stack trace)\n\n"
                   + head + "linux   : Test OS\nerror   : fatal signal SIGSEGV (invalid memory access) at 0x0\n"
                            "OrliskFocus(+0x1a0) [0x55d1]\n\n"
                   + head + "linux   : Test OS\nerror   : the thoughts could not be written to /home/ann2/t.json "
                            "and /media/<user>/t.json\n(no stack trace)\n\n";
        // The home folder is given with backslashes but must also be found with forward slashes
        // and in other letter case. The rest of the path keeps the slashes it was written with.
        QTest::newRow("Windows")
            << CrashLog::User{QStringLiteral("C:\\Users\\Ann"), QStringLiteral("Ann")}
            << head + "windows : Test OS\nerror   : the thoughts could not be written to "
                      "C:/Users/Ann/AppData/Roaming/Orlisk/Focus/preferences.json\n(no stack trace)\n\n"
                      + head + "windows : Test OS\nerror   : cannot start "
                               "C:\\Users\\ann\\AppData\\Local\\Temp\\setup.exe\n(no stack trace)\n\n"
            << head + "windows : Test OS\nerror   : the thoughts could not be written to "
                      "~/AppData/Roaming/Orlisk/Focus/preferences.json\n(no stack trace)\n\n"
                   + head + "windows : Test OS\nerror   : cannot start ~\\AppData\\Local\\Temp\\setup.exe\n"
                            "(no stack trace)\n\n";
    }

    void oldEntriesWithoutUserNames()
    {
        QFETCH(CrashLog::User, user);
        QFETCH(QString, written);
        QFETCH(QString, sent);
        Fixture f(65536, user); // whole, on every system
        // Written straight to the file, past CrashLog::record, so that the names really are in the
        // stored text. The path is known because the Fixture has opened the log already.
        QFile file(f.log.logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(written.toUtf8()) > 0);
        // Closing flushes the text; send reads the log from disk.
        file.close();
        f.reports.send();
        QCOMPARE(f.opened.size(), 1);
        QVERIFY2(f.body().startsWith(QStringLiteral("\n\n") + sent + QStringLiteral("\n\n---\n")),
                 qPrintable(f.body()));

        // Too long for the link: the clipboard's whole report has no names either.
        Fixture small(600, user);
        QFile smallFile(small.log.logPath());
        QVERIFY(smallFile.open(QIODevice::WriteOnly));
        QVERIFY(smallFile.write(written.toUtf8()) > 0);
        smallFile.close();
        small.reports.send();
        // Exactly one text, equal to the cleaned entries: the clipboard gets neither the mail's
        // footer nor, at this size, a trimming line.
        QCOMPARE(small.clipboard, QStringList{sent});
    }

    // A report too long for a mail link (Windows keeps them to 2,000 characters): the mail carries the newest
    // entries that fit, the clipboard the whole report.
    void longReportGoesToTheClipboard()
    {
        // Twenty entries hold 8,000 x characters alone, four times the limit, so most cannot go
        // into the link.
        Fixture f(2000);
        for (int i = 0; i < 20; ++i)
            f.log.record(QStringLiteral("problem %1 ").arg(i) + QString(400, u'x'));
        QSignalSpy notices(&f.reports, &ProblemReports::notice);
        f.reports.send();
        QCOMPARE(f.opened.size(), 1);
        // The limit applies to the encoded link, where a newline takes three characters and a
        // separator character nine: one separator line alone costs 56 * 9 = 504 of the 2,000.
        QVERIFY(f.opened.first().toEncoded().size() <= 2000);
        QVERIFY(f.body().startsWith(u"\n\n(older entries trimmed)\n\n"));
        // Entry 19 was recorded last; trimming has to drop from the old end and keep this one.
        QVERIFY(f.body().contains(u"error   : problem 19 "));
        QCOMPARE(f.clipboard.size(), 1);
        // reportTail has a limit of its own, which these entries exceed, so the clipboard text
        // begins with the trimming line as well.
        QCOMPARE(f.clipboard.first(), reportTail(*f.log.readLog()));
        QVERIFY(f.clipboard.first().startsWith(u"(older entries trimmed)\n\n"));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), ProblemReports::reportCopiedText());
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(ProblemReportsTest)
#include "tst_problemreports.moc"
