// The Linux autostart entry: its three operations on real files, and its Exec line as a desktop
// environment reads it.

#include "SystemLaunchAtStartup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each test gives SystemLaunchAtStartup a folder inside its own QTemporaryDir, except the
// default-folder test, which points HOME and XDG_CONFIG_HOME there instead. Qt Test runs a slot
// once for each row added by the slot of the same name ending in _data.
class TestSystemLaunchAtStartup : public QObject
{
    Q_OBJECT

    static void addPathRows(bool withPercent);

private slots:
    void writePresentDelete_data() { addPathRows(true); }
    void writePresentDelete();
    // Leaves the percent row out, because this test really starts the program through gio.
    void theDesktopStartsTheEntry_data() { addPathRows(false); }
    void theDesktopStartsTheEntry();
    void anEntryMadeByAnotherToolCountsAsPresent();
    void theDefaultFolderIsTheDesktops_data();
    void theDefaultFolderIsTheDesktops();
    void aFolderThatCannotBeMadeLeavesNoEntry();
};

namespace {

// Has to equal the file name SystemLaunchAtStartup uses: one test plants a foreign entry under
// this name and expects it to be found and then replaced.
const QString entryName = QStringLiteral("orlisk-focus.desktop");

// A file that cannot be opened reads as empty, just like an empty one, so a check that some text
// is absent proves something only next to a check that other text is present.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Both path tests share these rows. The first column is joined to the temporary root to give the
// real path, the second is the same part after escaping, as it must stand between the quotes of
// the Exec line.
void TestSystemLaunchAtStartup::addPathRows(bool withPercent)
{
    // The executable's place under a temporary root, and how the Exec line writes that part.
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("execPart");
    QTest::newRow("plain") << "bin/orlisk-focus" << "bin/orlisk-focus";
    QTest::newRow("spaces") << "Orlisk Focus/orlisk focus" << "Orlisk Focus/orlisk focus";
    QTest::newRow("non-ASCII")
        << QStringLiteral("Zo\u00e9/\u0623\u0648\u0631\u0644\u064a\u0633\u0643/\u4e13\u6ce8")
        << QStringLiteral("Zo\u00e9/\u0623\u0648\u0631\u0644\u064a\u0633\u0643/\u4e13\u6ce8");
    // Two layers of escaping add up here: quoting the argument turns " into \", and the entry's
    // string rules then double that backslash, giving \\". The dollar and the backtick go the same
    // way, while the blank needs nothing inside the quotes.
    QTest::newRow("quote, dollar, backtick") << "a\"b/$HOME `id`" << R"(a\\"b/\\$HOME \\`id\\`)";
    // One backslash becomes two by quoting and four by the string rules.
    QTest::newRow("backslash") << R"(back\slash)" << R"(back\\\\slash)";
    // Written as the desktop entry rules say. GLib, though, looks for the program before it
    // undoes "%%", so no form of '%' in the program's path starts there.
    if (withPercent)
        QTest::newRow("percent and field code") << "100% %f" << "100%% %%f";
    QTest::newRow("single quote and semicolon") << "it's; here" << "it's; here";
}

// Goes through the whole life of an entry: absent, written, present, deleted, deleted again. The
// executable itself is never created, so writing the entry must not depend on it being there.
void TestSystemLaunchAtStartup::writePresentDelete()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, execPart);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("autostart");
    const QString executable = root.filePath(relativePath);
    SystemLaunchAtStartup launch(executable, folder);

    QVERIFY(!launch.isRunValuePresent());
    launch.writeRunValue(); // also makes the missing folder
    QVERIFY(launch.isRunValuePresent());
    const QList<QByteArray> lines = readAll(folder + "/" + entryName).split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Name=Orlisk Focus"));
    // The root's own path is expected unescaped, so it must hold no character that the Exec line
    // escapes; only the row's part carries such characters.
    const QString expectedExec = "Exec=\"" + root.path() + "/" + execPart + "\"";
    QVERIFY2(lines.contains(expectedExec.toUtf8()), qPrintable(expectedExec));

    launch.deleteRunValue();
    QVERIFY(!launch.isRunValuePresent());
    QVERIFY(!QFile::exists(folder + "/" + entryName));
    launch.deleteRunValue(); // nothing to delete: nothing happens
    QVERIFY(!launch.isRunValuePresent());
}

// Checks the escaping from the reader's side: a script at the awkward path is started through the
// entry and writes down the path it was started as.
void TestSystemLaunchAtStartup::theDesktopStartsTheEntry()
{
    QFETCH(QString, relativePath);
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        QSKIP("needs gio (libglib2.0-bin) to read the entry as a desktop does");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString executable = root.filePath(relativePath);
    const QString marker = root.filePath("started");
    QVERIFY(QDir().mkpath(QFileInfo(executable).path()));
    {
        // The inner block closes the script before it is started; Linux refuses to execute a file
        // that is still open for writing.
        QFile script(executable);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // $0 is the script's own path as it was started, and printf '%s' writes it without a line
        // end, so the marker can be compared with the path as it is.
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"" + QFile::encodeName(marker) + "\"\n");
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner));
    }
    SystemLaunchAtStartup launch(executable, root.filePath("autostart"));
    launch.writeRunValue();

    QProcess desktop;
    // gio may return before the started script has written anything, and the shell creates the
    // marker before printf fills it. That is why the check below waits for a marker that is not
    // empty.
    desktop.start(gio, {"launch", root.filePath("autostart/" + entryName)});
    QVERIFY(desktop.waitForFinished(60000));
    QCOMPARE(desktop.exitCode(), 0);
    // The entry started exactly this file, with no argument split off or altered.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && !readAll(marker).isEmpty(), 60000);
    QCOMPARE(QString::fromUtf8(readAll(marker)), executable);
}

void TestSystemLaunchAtStartup::anEntryMadeByAnotherToolCountsAsPresent()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QFile other(root.filePath(entryName));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\nExec=/somewhere/else\n");
    other.close();

    SystemLaunchAtStartup launch("/opt/orlisk/orlisk-focus", root.path());
    // Presence depends on the file's name alone; its Exec line points somewhere else and it still
    // counts.
    QVERIFY(launch.isRunValuePresent());
    QVERIFY(readAll(root.filePath(entryName)).contains("/somewhere/else")); // only read
    // Writing replaces the whole file, so nothing of the foreign entry is left.
    launch.writeRunValue();
    const QByteArray written = readAll(root.filePath(entryName));
    QVERIFY(written.contains("Exec=\"/opt/orlisk/orlisk-focus\"\n"));
    QVERIFY(!written.contains("/somewhere/else"));
}

void TestSystemLaunchAtStartup::theDefaultFolderIsTheDesktops_data()
{
    QTest::addColumn<QByteArray>("configHome"); // "@" stands for the temporary root
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("@/config") << "config/autostart";
    QTest::newRow("no XDG_CONFIG_HOME") << QByteArray() << "home/.config/autostart";
    // A relative value is passed over as if the variable were unset, and the folder falls back to
    // .config under HOME.
    QTest::newRow("relative XDG_CONFIG_HOME") << QByteArray("config") << "home/.config/autostart";
}

void TestSystemLaunchAtStartup::theDefaultFolderIsTheDesktops()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expectedFolder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(root.filePath("home")));
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome.replace("@", QFile::encodeName(root.path())));

    // Without a folder argument the environment decides, so the object is built and used while the
    // changed variables are in place. Neither home nor config exists yet: writing has to make the
    // parents too.
    SystemLaunchAtStartup launch("/opt/orlisk/orlisk-focus");
    launch.writeRunValue();
    const bool present = launch.isRunValuePresent();
    // The environment is put back before the first check on the result, since a failing QVERIFY
    // leaves the function at once and later tests would run with the wrong HOME.
    qputenv("HOME", savedHome);
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);

    QVERIFY(present);
    QVERIFY(QFile::exists(root.filePath(expectedFolder + "/" + entryName)));
}

void TestSystemLaunchAtStartup::aFolderThatCannotBeMadeLeavesNoEntry()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QFile blocker(root.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file cannot exist, whoever runs the test.
    SystemLaunchAtStartup launch("/opt/orlisk/orlisk-focus", root.filePath("file/autostart"));
    // The write has no result to report; the failure shows only in the entry staying absent, and
    // deleting afterwards must be harmless as well.
    launch.writeRunValue();
    QVERIFY(!launch.isRunValuePresent());
    launch.deleteRunValue();
    QVERIFY(!launch.isRunValuePresent());
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSystemLaunchAtStartup)
#include "tst_systemlaunchatstartup.moc"
