/*
 * Checks the crash log from the text of one entry up to the file on disk. Expected contents are
 * mostly built from the same pieces the log uses, a fixed clock, a known identity and
 * CrashLog::formatEntry, and then compared whole with what record and openLog left in crashes.log.
 * Sizes matter in two places, the 65,536 characters kept in the file and the 6,000 kept by
 * reportTail, and both cuts move forward to the next separator. Other tests feed text straight to
 * the functions that take folders and user names out. Files live in temporary folders made by each
 * test.
 */
#include "CrashLog.h"
#include "StackTrace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The line that opens each entry: 56 times U+2500. It must match the one CrashLog writes, because
// the tests count entries and find cuts by it. Each of these characters takes three bytes in
// UTF-8, so the line is 56 characters but 168 bytes long.
const QString sep = QString(56, QChar(0x2500));

// Passed to CrashLog as its clock, so that a recorded entry and one formatted by hand carry the
// same time.
CrashLog::Stamp fixedStamp()
{
    // The second value supplies the digits after the milliseconds: 41 ms and 7 are written as
    // .041007.
    return {QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2, 41)), 7};
}

// Gives an empty array when the file cannot be opened, so a missing file fails any comparison with
// real content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The file is closed on return, so a log opened afterwards sees
// all the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// `count` entries of about `size` ASCII characters each (the separator counts 56 characters).
QString entries(int count, int size)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        // The entry's number keeps the entries distinct, so a cut at the wrong entry shows up in a
        // comparison.
        const QString head = sep + QStringLiteral("\nerror   : entry %1\n").arg(i);
        // The filler makes up for the length of the head, and the 1 is for the closing line end,
        // so an entry has exactly `size` characters. For size 7000 and entry 0 the head takes 75,
        // leaving 6924 times x.
        text += head + QString(size - head.size() - 1, u'x') + u'\n';
    }
    return text;
}

} // namespace

class CrashLogTest : public QObject
{
    Q_OBJECT

private slots:
    // Every line of an entry, byte for byte.
    void entryFormat_data()
    {
        QTest::addColumn<QString>("osLabel");
        QTest::addColumn<QString>("context");
        // An optional, since no trace and a blank trace are different inputs, though both must end
        // in the line "(no stack trace)".
        QTest::addColumn<std::optional<QString>>("trace");
        QTest::addColumn<QByteArray>("expected");
        // The part the rows have in common. What follows varies: the system's label padded to the
        // colon's column, and a "while" line only when there is a context.
        const QByteArray head = (sep + u'\n').toUtf8() + "when    : 2026-03-07T09:05:02.041007\nversion : 2.1.0\n";
        QTest::newRow("windows, no context, no trace")
            << "windows" << QString() << std::optional<QString>()
            << head + "windows : Windows 11 Version 23H2, build 10.0.22631\nerror   : boom\n(no stack trace)\n\n";
        // The trace keeps its leading blanks but loses the blank line at its end; one empty line
        // then closes the entry as in the other rows.
        QTest::newRow("linux, context and trace")
            << "linux" << "saving the settings" << std::optional<QString>(QStringLiteral("  #0 a()\n  #1 b()\n \t\n"))
            << head + "linux   : Windows 11 Version 23H2, build 10.0.22631\nwhile   : saving the settings\n"
                      "error   : boom\n  #0 a()\n  #1 b()\n\n";
        QTest::newRow("blank trace")
            << "windows" << QString() << std::optional<QString>(QStringLiteral("  \n"))
            << head + "windows : Windows 11 Version 23H2, build 10.0.22631\nerror   : boom\n(no stack trace)\n\n";
    }

    void entryFormat()
    {
        QFETCH(QString, osLabel);
        QFETCH(QString, context);
        QFETCH(std::optional<QString>, trace);
        QFETCH(QByteArray, expected);
        const CrashLog::Identity identity{QStringLiteral("2.1.0"), osLabel,
                                          QStringLiteral("Windows 11 Version 23H2, build 10.0.22631")};
        QCOMPARE(CrashLog::formatEntry(identity, fixedStamp(), QStringLiteral("boom"), trace, context).toUtf8(),
                 expected);

        // The same through record and the file: UTF-8 without a byte-order mark.
        QTemporaryDir dir;
        // The clock is handed over as a function, not as a value, so the log can ask for a stamp
        // for every entry.
        CrashLog log(identity, fixedStamp);
        QVERIFY(log.openLog(dir.path()));
        log.record(QStringLiteral("boom"), trace, context);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("crashes.log"))), expected);
    }

    // Entries recorded before the log is open are written first, in order, into a folder made with its parents;
    // an entry that cannot be written stays in memory and goes out with the next one that can.
    void pendingEntries()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Orlisk/Focus"));
        int tick = 0;
        // This clock moves on one second per call, starting at midnight. The first entry must
        // therefore show 00:00:00.000000, which is checked below.
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")}, [&tick] {
            return CrashLog::Stamp{QDateTime(QDate(2026, 1, 1), QTime(0, 0, tick++)), 0};
        });
        log.record(QStringLiteral("first"));
        log.record(QStringLiteral("second"));
        QCOMPARE(log.pendingEntries().size(), 2);
        // Before the log is open there is no file to read, even though two entries are waiting.
        QVERIFY(log.readLog() == std::nullopt);
        QVERIFY(log.openLog(folder));
        QVERIFY(log.pendingEntries().isEmpty());
        log.record(QStringLiteral("third"));
        const QString path = QDir(folder).filePath(QStringLiteral("crashes.log"));
        QCOMPARE(log.logPath(), path);
        QString text = QString::fromUtf8(readFile(path));
        QCOMPARE(log.countEntries(), 3);
        QVERIFY(text.indexOf(u"error   : first") < text.indexOf(u"error   : second"));
        QVERIFY(text.indexOf(u"error   : second") < text.indexOf(u"error   : third"));
        QVERIFY(text.startsWith(sep + QStringLiteral("\nwhen    : 2026-01-01T00:00:00.000000\n")));

        // The file's place taken by a folder: nothing can be written, nothing is lost.
        QVERIFY(QFile::remove(path));
        // A folder with the log's name makes opening the file for writing fail whatever the user's
        // rights are.
        QVERIFY(QDir().mkdir(path));
        log.record(QStringLiteral("fourth"));
        log.record(QStringLiteral("fifth"));
        // Counts separators in the joined text rather than list items, so it finds two entries
        // however the list holds them.
        QCOMPARE(log.pendingEntries().join(QString()).count(sep), 2);
        QVERIFY(QDir(path).removeRecursively());
        // With the obstacle gone, one record call writes all three: the two kept entries first,
        // then its own. The earlier file was removed, so the new one holds exactly three
        // separators.
        log.record(QStringLiteral("sixth"));
        QVERIFY(log.pendingEntries().isEmpty());
        text = QString::fromUtf8(readFile(path));
        QCOMPARE(text.count(sep), 3);
        QVERIFY(text.indexOf(u"fourth") < text.indexOf(u"fifth"));
        QVERIFY(text.indexOf(u"fifth") < text.indexOf(u"sixth"));

        // A folder that cannot be made leaves the log unknown and entries in memory.
        CrashLog blocked({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")});
        writeFile(dir.filePath(QStringLiteral("plain-file")), "x");
        // The parent is a plain file, so the folder cannot be made. The log then reports failure,
        // keeps its path empty and goes on collecting entries.
        QVERIFY(!blocked.openLog(dir.filePath(QStringLiteral("plain-file/sub"))));
        blocked.record(QStringLiteral("kept"));
        QCOMPARE(blocked.pendingEntries().size(), 1);
        QVERIFY(blocked.logPath().isEmpty());
    }

    // A log of 70,000 characters in ten entries: the next append cuts it to its last 65,536 characters, from the
    // first separator in them.
    void trimAfterAppend()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("crashes.log"));
        const QString old = entries(10, 7000);
        QCOMPARE(old.size(), 70000);
        writeFile(path, old.toUtf8());
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")}, fixedStamp);
        QVERIFY(log.openLog(dir.path()));
        log.record(QStringLiteral("new"));
        // Has to repeat what record("new") produces with its default arguments: no trace and no
        // context.
        const QString appended = old + CrashLog::formatEntry(log.identity(), fixedStamp(), QStringLiteral("new"),
                                                             std::nullopt, QString());
        // The new entry has 151 characters, so the text grows to 70,151 and the limit drops the
        // first 4,615. That falls inside entry 0, and moving on to the next separator leaves
        // entries 1 to 9 and the new one: 63,151 characters.
        QString expected = appended.right(65536);
        expected = expected.mid(expected.indexOf(sep));
        const QString text = QString::fromUtf8(readFile(path));
        QCOMPARE(text, expected);
        QVERIFY(text.startsWith(sep));
        QVERIFY(text.endsWith(u"error   : new\n(no stack trace)\n\n"));

        // More than 65,536 bytes in fewer characters (Arabic takes two bytes each) is left as it is.
        const QString arabic = sep + u'\n' + QString(40000, QChar(0x0645)) + u'\n';
        // 40,058 characters but 80,170 bytes. A limit counted in bytes would cut this text; one
        // counted in characters must not.
        writeFile(path, arabic.toUtf8());
        CrashLog::trimLog(path);
        QCOMPARE(QString::fromUtf8(readFile(path)), arabic);
    }

    // A log that grew past the limit without an append that trims (the fatal handler appends on its own) is
    // trimmed when it is opened at the next start, like after an append; one within the limit is left alone.
    void trimOnOpen_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("expected");
        QString grown = entries(9, 7000) + entries(1, 6950) + entries(1, 1242);
        // Guards the arithmetic of the row: 9 x 7000 + 6950 + 1242. The text has to be over the
        // limit for the cut to mean anything.
        QCOMPARE(grown.size(), 71192);
        QString cut = grown.right(65536);
        // 5,656 characters are too many, which ends inside the first entry, so the kept text
        // starts at the second and has 64,192.
        cut = cut.mid(cut.indexOf(sep));
        QTest::newRow("grown by a fatal crash") << grown << false << cut;
        QTest::newRow("within the limit") << entries(9, 7000) << false << entries(9, 7000);
        // Must stay the same as the identity in trimOnOpen, or the expected entry differs from the
        // recorded one.
        const CrashLog::Identity identity{QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")};
        const QString entry
            = CrashLog::formatEntry(identity, fixedStamp(), QStringLiteral("early"), std::nullopt, QString());
        // The waiting entry is added first and the cut made afterwards, so the entry counts
        // towards the limit. Trimming before appending could leave a file that is over it again.
        QString withPending = (grown + entry).right(65536);
        withPending = withPending.mid(withPending.indexOf(sep));
        QTest::newRow("grown, with an entry from the start-up") << grown << true << withPending;
    }

    void trimOnOpen()
    {
        QFETCH(QString, old);
        QFETCH(bool, pending);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("crashes.log"));
        writeFile(path, old.toUtf8());
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")}, fixedStamp);
        if (pending)
            log.record(QStringLiteral("early"));
        QVERIFY(log.openLog(dir.path()));
        QCOMPARE(QString::fromUtf8(readFile(path)), expected);
    }

    // Frames name their modules without the folders, in both forms the C library writes; other lines stay.
    void moduleFolders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fatal handler's frame") << "/home/ana/.local/bin/OrliskFocus(+0x1a019d)[0x55d1c3a1a19d]\n"
                                               << "OrliskFocus(+0x1a019d)[0x55d1c3a1a19d]\n";
        QTest::newRow("frame with a symbol")
            << "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x2a) [0x7f3c12]"
            << "libQt6Core.so.6(_ZN7QObject5eventEP6QEvent+0x2a) [0x7f3c12]";
        // Blanks and parentheses inside a folder's name must not be taken for the end of the
        // module; only the last part of the path stays.
        QTest::newRow("folders with blanks and parentheses")
            << "/home/Ana Lopez (work)/apps/OrliskFocus(+0x1) [0x2]\n/home/Ana Lopez/lib(x)/libz.so [0x3]\n"
            << "OrliskFocus(+0x1) [0x2]\nlibz.so [0x3]\n";
        QTest::newRow("relative path") << "./OrliskFocus(+0x10) [0x20]" << "OrliskFocus(+0x10) [0x20]";
        QTest::newRow("no module") << "[0x7f3c12]\nOrliskFocus.exe+0x1a2b\n" << "[0x7f3c12]\nOrliskFocus.exe+0x1a2b\n";
        // The error line ends in an address like a frame does, yet its label marks it as text to
        // keep. Only the unlabelled last line loses its folder.
        QTest::newRow("labelled lines stay")
            << "while   : /home/ana/x.qml:3\nerror   : cannot read /home/ana/f [0x1]\n/opt/o/OrliskFocus(+0x5) [0x6]"
            << "while   : /home/ana/x.qml:3\nerror   : cannot read /home/ana/f [0x1]\nOrliskFocus(+0x5) [0x6]";
    }

    void moduleFolders()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CrashLog::withoutModuleFolders(text), expected);
    }

    // The stack trace of an entry names no folder: this test's own path would show one.
    void stackTraceWithoutFolders()
    {
        const std::optional<QString> trace = captureStackTrace();
        QVERIFY(trace);
        // An empty trace would pass the check for slashes, so the trace must first be seen to name
        // this program.
        QVERIFY2(trace->contains(QStringLiteral("tst_crashlog")), qPrintable(*trace));
        QVERIFY2(!trace->contains(u'/'), qPrintable(*trace));
    }

    // Paths name no user: the home folder becomes "~" where a path starts with it, the login "<user>" where it is a
    // whole name in a path; names that only begin like them stay.
    void userNames_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString ann = QStringLiteral("/home/ann");
        QTest::newRow("home at the start")
            << ann << "ann" << "/home/ann/.local/share/Orlisk/Focus/preferences.json"
            << "~/.local/share/Orlisk/Focus/preferences.json";
        QTest::newRow("home in the middle")
            << ann << "ann"
            << "the settings could not be written to /home/ann/.local/share/Orlisk/Focus/preferences.json (denied)"
            << "the settings could not be written to ~/.local/share/Orlisk/Focus/preferences.json (denied)";
        // The separator at the end of the given home must not be needed in the text: a colon or a
        // closing quote ends the path just as well.
        QTest::newRow("home alone, given with a trailing separator")
            << "/home/ann/" << "ann" << "cannot list /home/ann: denied\n'/home/ann/a' \"/home/ann\""
            << "cannot list ~: denied\n'~/a' \"~\"";
        QTest::newRow("Windows profile with backslashes")
            << "C:\\Users\\ann" << "ann"
            << "the thoughts could not be written to C:\\Users\\ann\\AppData\\Roaming\\Orlisk\\Focus\\preferences.json"
            << "the thoughts could not be written to ~\\AppData\\Roaming\\Orlisk\\Focus\\preferences.json";
        // A Windows path matches in any case, with either slash and with doubled backslashes, as
        // in escaped text. Only the home is replaced: the doubled separator after it stays.
        QTest::newRow("Windows profile with forward slashes, in another case")
            << "C:\\Users\\Ann" << "Ann" << "c:/users/ANN/AppData/Roaming/x and C:\\\\Users\\\\Ann\\\\y"
            << "~/AppData/Roaming/x and ~\\\\y";
        QTest::newRow("login outside the home")
            << ann << "ann" << "/media/ann/USB/x, /tmp/ann and /srv/home/ann/y"
            << "/media/<user>/USB/x, /tmp/<user> and /srv/home/<user>/y";
        QTest::newRow("Windows login outside the profile")
            << "C:\\Users\\ann" << "ann" << "D:\\Backup\\ANN\\x" << "D:\\Backup\\<user>\\x";
        // The match must end where the name ends: ann2, ann.old and ann-b are other names, and so
        // are joann and annex. The last word is the login itself, but outside a path, so it stays.
        QTest::newRow("names that only begin like the home or the login")
            << ann << "ann" << "/home/ann2/x /home/ann.old/y /home/anna /media/ann-b /tmp/joann/annex ann"
            << "/home/ann2/x /home/ann.old/y /home/anna /media/ann-b /tmp/joann/annex ann";
        QTest::newRow("a Windows profile that only begins like it")
            << "C:\\Users\\ann" << "ann" << "C:\\Users\\ann2\\x C:\\Users\\annette"
            << "C:\\Users\\ann2\\x C:\\Users\\annette";
        // These rows run on the same system as the Windows ones, so whether case matters has to
        // follow from the strings given and not from the platform.
        QTest::newRow("Linux names keep their case")
            << ann << "ann" << "/home/Ann/x /media/ANN" << "/home/Ann/x /media/ANN";
        // The two slashes before the path go together with the home, leaving file:~ in front of
        // the rest.
        QTest::newRow("home as a file link") << ann << "ann" << "file:///home/ann/x.qml:3" << "file:~/x.qml:3";
        // A home that is only the root would match the start of every absolute path, and an empty
        // login has nothing to match, so both are passed over. The drive in the next row is the
        // same case on Windows.
        QTest::newRow("no home nor login to take out") << "/" << "" << "/home/ann/x /" << "/home/ann/x /";
        QTest::newRow("a drive for a home") << "C:\\" << "" << "C:\\x" << "C:\\x";
    }

    void userNames()
    {
        QFETCH(QString, home);
        QFETCH(QString, login);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CrashLog::withoutUserNames(text, {home, login}), expected);
    }

    // The file holds no user's names: the error, the context and the trace are written without them, also for
    // an entry kept pending until the log opened.
    void entriesWithoutUserNames()
    {
        QTemporaryDir dir;
        const CrashLog::Identity identity{QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")};
        // The third argument names the user to take out; without it the log uses the one from the
        // environment.
        CrashLog log(identity, fixedStamp, {QStringLiteral("/home/ann"), QStringLiteral("ann")});
        log.record(QStringLiteral("cannot read /home/ann/.config/x"));
        QVERIFY(log.openLog(dir.path()));
        log.record(QStringLiteral("the settings could not be written to "
                                  "/home/ann/.local/share/Orlisk/Focus/preferences.json"),
                   QStringLiteral("#0 /home/ann/src/a.cpp:12\n"), QStringLiteral("saving to /media/ann/x"));
        // formatEntry is given text that is already without names, so the comparison shows that
        // the log itself took them out of the error, the trace and the context. The first entry
        // was recorded before openLog, the second after it.
        const QString expected
            = CrashLog::formatEntry(identity, fixedStamp(), QStringLiteral("cannot read ~/.config/x"), std::nullopt,
                                    QString())
              + CrashLog::formatEntry(identity, fixedStamp(),
                                      QStringLiteral("the settings could not be written to "
                                                     "~/.local/share/Orlisk/Focus/preferences.json"),
                                      QStringLiteral("#0 ~/src/a.cpp:12\n"), QStringLiteral("saving to /media/<user>/x"));
        QCOMPARE(QString::fromUtf8(readFile(dir.filePath(QStringLiteral("crashes.log")))), expected);
    }

    // By default the user is the one running the program, as the environment names them.
    void currentUser()
    {
        QTemporaryDir home;
#ifdef Q_OS_WIN
        const char *homeVariable = "USERPROFILE";
        const char *loginVariable = "USERNAME";
#else
        const char *homeVariable = "HOME";
        const char *loginVariable = "USER";
#endif
        const auto restore = [](const char *name, const std::optional<QByteArray> &value) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        };
        // Keeps an unset variable apart from an empty one, so that restore can unset it again
        // instead of leaving it empty.
        const auto current = [](const char *name) {
            return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        };
        const std::optional<QByteArray> oldHome = current(homeVariable);
        const std::optional<QByteArray> oldLogin = current(loginVariable);
        qputenv(homeVariable, QFile::encodeName(QDir::toNativeSeparators(home.path())));
        qputenv(loginVariable, "tester");
        const CrashLog::User user = CrashLog::currentUser();
        QTemporaryDir dir;
        // Built while the variables are still changed, because the default user is taken when the
        // log is made. The environment is restored right after, ahead of the checks, which would
        // leave the function on failure.
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")}, fixedStamp);
        restore(homeVariable, oldHome);
        restore(loginVariable, oldLogin);
        // Cleaning both paths evens out separators and a slash at the end, which may differ
        // between the variable and QTemporaryDir.
        QCOMPARE(QDir::cleanPath(user.home), QDir::cleanPath(home.path()));
        QCOMPARE(user.login, QStringLiteral("tester"));
        QCOMPARE(log.user().home, user.home);
        QVERIFY(log.openLog(dir.path()));
        const QString file = QDir::toNativeSeparators(home.filePath(QStringLiteral("Focus/x.json")));
        log.record(QStringLiteral("cannot write %1").arg(file));
        const QString text = *log.readLog();
        QVERIFY2(text.contains(QDir::toNativeSeparators(QStringLiteral("error   : cannot write ~/Focus/x.json\n"))),
                 qPrintable(text));
    }

    // Blank text is no log; the count is the number of separators.
    void readingAndCounting_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("hasLog");
        QTest::addColumn<int>("count");
        // A null array stands for no file at all, while the next row's array is empty but not null
        // and makes an empty file.
        QTest::newRow("missing") << QByteArray() << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blank lines") << QByteArray("\n\n  \t\n\r\n") << false << 0;
        QTest::newRow("one") << entries(1, 300).toUtf8() << true << 1;
        QTest::newRow("three") << entries(3, 300).toUtf8() << true << 3;
        QTest::newRow("eleven") << entries(11, 300).toUtf8() << true << 11;
        // Having a log and having entries are separate answers: any text that is not blank counts
        // as a log, even with no separator in it.
        QTest::newRow("text without entries") << QByteArray("hello\n") << true << 0;
    }

    void readingAndCounting()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, hasLog);
        QFETCH(int, count);
        QTemporaryDir dir;
        if (!content.isNull())
            writeFile(dir.filePath(QStringLiteral("crashes.log")), content);
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")});
        QCOMPARE(log.countEntries(), 0); // unknown file
        QVERIFY(log.openLog(dir.path()));
        QCOMPARE(log.readLog().has_value(), hasLog);
        if (hasLog)
            QCOMPARE(log.readLog()->toUtf8(), content);
        QCOMPARE(log.countEntries(), count);
    }

    // Delete removes the file, does nothing when it is already gone, and the next entry starts a new one.
    void deleting()
    {
        QTemporaryDir dir;
        CrashLog log({QStringLiteral("1"), QStringLiteral("linux"), QStringLiteral("os")});
        QVERIFY(log.openLog(dir.path()));
        log.record(QStringLiteral("one"));
        QCOMPARE(log.countEntries(), 1);
        log.deleteLog();
        QVERIFY(!QFile::exists(log.logPath()));
        log.deleteLog();
        QCOMPARE(log.countEntries(), 0);
        // The log stays open across the deletion, so recording works again without another
        // openLog.
        log.record(QStringLiteral("two"));
        QCOMPARE(log.countEntries(), 1);
    }

    // Up to 6,000 characters pass unchanged; anything longer is cut to its last 6,000, moved on to
    // a separator if there is one, and given a line saying so.
    void tail_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("expected");
        const QString short6000 = entries(6, 1000);
        QTest::newRow("6000 characters") << short6000 << short6000;
        QTest::newRow("shorter") << entries(2, 300) << entries(2, 300);
        // One character over the limit: the cut removes just the y and lands on a separator, so
        // all six entries survive, but the notice still appears.
        const QString long6001 = QStringLiteral("y") + short6000;
        QTest::newRow("6001 characters, a separator at the start of the tail")
            << long6001 << QStringLiteral("(older entries trimmed)\n\n") + short6000;
        const QString long13 = entries(13, 1000);
        QTest::newRow("13000 characters") << long13 << QStringLiteral("(older entries trimmed)\n\n") + entries(13, 1000).right(6000);
        // Of 10,000 characters the last 6,000 begin at 4,000, inside the second entry. The next
        // separator is at 5,000, so the last two entries remain.
        const QString uneven = entries(4, 2500);
        QString cut = uneven.right(6000);
        cut = cut.mid(cut.indexOf(sep));
        QTest::newRow("cut inside an entry") << uneven << QStringLiteral("(older entries trimmed)\n\n") + cut;
        // With no separator to move to, the full 6,000 characters are kept rather than nothing.
        const QString noSeparator(7000, u'z');
        QTest::newRow("no separator") << noSeparator << QStringLiteral("(older entries trimmed)\n\n") + QString(6000, u'z');
    }

    void tail()
    {
        QFETCH(QString, log);
        QFETCH(QString, expected);
        QCOMPARE(reportTail(log), expected);
    }
};

QTEST_GUILESS_MAIN(CrashLogTest)
#include "tst_crashlog.moc"
