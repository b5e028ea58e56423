// Where the single-instance socket and the sound files live on Linux: never in a folder others can
// enter or write to.

#include "AppPaths.h"
#include "linux/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Builds folders in a fresh temporary root, points the environment variables at them, and checks
// which path soundFolder and privateRuntimeFolder return. An empty string means that no folder was
// acceptable. Each row of a _data slot describes what already exists on disk, and the test slot
// creates that state before making the call. The variables belong to the whole process, so both
// tests unset them right after the call, ahead of the checks on its result.
class TestRuntimeFolder : public QObject
{
    Q_OBJECT

public:
    enum class Runtime { privateFolder, unset, openToOthers, relative, missing };
    // What already stands at the fallback path before the call; with none, the call has to make
    // the folder itself.
    enum class Fallback { none, privateFolder, link, openToOthers, otherUsers };
    enum class Expect { runtime, fallback, nothing };
    Q_ENUM(Runtime)
    Q_ENUM(Fallback)
    Q_ENUM(Expect)

private slots:
    void choice_data();
    void choice();
    void soundFolder_data();
    void soundFolder();
};

void TestRuntimeFolder::soundFolder_data()
{
    // Empty for no folder, the words link or owner for the special cases, otherwise the folder's
    // mode in octal digits.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("used");
    QTest::newRow("none yet: made") << QString() << true;
    QTest::newRow("ours, closed") << QStringLiteral("0700") << true;
    // Read access for others is accepted here; the two rows below show that write access for the
    // group or for everyone is not.
    QTest::newRow("ours, readable by others") << QStringLiteral("0755") << true;
    QTest::newRow("ours, writable by the group") << QStringLiteral("0770") << false;
    QTest::newRow("ours, writable by everyone") << QStringLiteral("0777") << false;
    QTest::newRow("a link to a folder of ours") << QStringLiteral("link") << false;
    QTest::newRow("another user's") << QStringLiteral("owner") << false;
}

void TestRuntimeFolder::soundFolder()
{
    QFETCH(QString, existing);
    QFETCH(bool, used);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString cache = root.filePath("cache");
    // Only the last folder of this path varies between rows; when something exists already, its
    // parents are made normally first.
    const QString expected = cache + "/Orlisk/Focus/sounds";
    const QByteArray encoded = QFile::encodeName(expected);
    if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(cache + "/Orlisk/Focus"));
        if (existing == u"link") {
            QVERIFY(QDir().mkpath(root.filePath("elsewhere")));
            // The target is a folder this user owns, so the link itself is what must get the path
            // refused.
            QCOMPARE(::symlink(QFile::encodeName(root.filePath("elsewhere")).constData(), encoded.constData()), 0);
        } else {
            QCOMPARE(::mkdir(encoded.constData(), 0700), 0);
            if (existing == u"owner") {
                // Changing a folder's owner needs superuser rights, so an ordinary run skips this
                // row instead of failing it.
                if (::geteuid() != 0)
                    QSKIP("only the superuser can give a folder to another user");
                QCOMPARE(::chown(encoded.constData(), 65534, 65534), 0);
            } else {
                // The umask can clear bits from the mode given to mkdir but does not affect chmod,
                // so the mode is set here exactly. The text is read in base 8: "0770" becomes
                // 0770, with write access for the group.
                QCOMPARE(::chmod(encoded.constData(), mode_t(existing.toUInt(nullptr, 8))), 0);
            }
        }
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    // The leading :: picks the free function; without it the name would mean this test slot.
    const QString chosen = ::soundFolder();
    // A failed QCOMPARE returns from the slot at once, so unsetting the variable first keeps it
    // from leaking into the next row.
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(chosen, used ? expected : QString());
    if (existing.isEmpty()) {
        // Every folder made below the cache folder must be closed to others, not just the last
        // one.
        for (const QString &made : {cache + "/Orlisk", cache + "/Orlisk/Focus", expected}) {
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(made).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
        }
    }
}

void TestRuntimeFolder::choice_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<Fallback>("fallback");
    QTest::addColumn<Expect>("expect");
    QTest::newRow("private XDG_RUNTIME_DIR") << Runtime::privateFolder << Fallback::none << Expect::runtime;
    QTest::newRow("no XDG_RUNTIME_DIR: made") << Runtime::unset << Fallback::none << Expect::fallback;
    QTest::newRow("no XDG_RUNTIME_DIR: kept") << Runtime::unset << Fallback::privateFolder << Expect::fallback;
    // With mode 0755 others can enter but not write, and that is already enough to pass over a
    // runtime folder, unlike a sound folder.
    QTest::newRow("XDG_RUNTIME_DIR open to others") << Runtime::openToOthers << Fallback::none << Expect::fallback;
    QTest::newRow("relative XDG_RUNTIME_DIR") << Runtime::relative << Fallback::none << Expect::fallback;
    QTest::newRow("missing XDG_RUNTIME_DIR") << Runtime::missing << Fallback::none << Expect::fallback;
    // In this row and the two below, both places are unusable, and the result must be empty rather
    // than some third folder.
    QTest::newRow("fallback is a link") << Runtime::unset << Fallback::link << Expect::nothing;
    QTest::newRow("fallback open to others") << Runtime::unset << Fallback::openToOthers << Expect::nothing;
    QTest::newRow("fallback made by another user") << Runtime::unset << Fallback::otherUsers << Expect::nothing;
}

void TestRuntimeFolder::choice()
{
    QFETCH(Runtime, runtime);
    QFETCH(Fallback, fallback);
    QFETCH(Expect, expect);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString runtimePath = root.filePath("runtime");
    const QString tempPath = root.filePath("tmp");
    // The name ends in the effective user id, so user 1000 gets orlisk-focus-1000. This must match
    // the name privateRuntimeFolder builds, or the fallback rows would prepare the wrong path.
    const QString fallbackPath = tempPath + "/orlisk-focus-" + QString::number(::geteuid());
    QVERIFY(QDir().mkpath(tempPath));
    // Moves the temporary folder into the test's root, so that the fallback is never looked for in
    // the system's real one.
    qputenv("TMPDIR", QFile::encodeName(tempPath));

    switch (runtime) {
    case Runtime::privateFolder:
    case Runtime::openToOthers:
        QCOMPARE(::mkdir(QFile::encodeName(runtimePath).constData(), 0700), 0);
        if (runtime == Runtime::openToOthers)
            QCOMPARE(::chmod(QFile::encodeName(runtimePath).constData(), 0755), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
        break;
    case Runtime::unset:
        qunsetenv("XDG_RUNTIME_DIR");
        break;
    case Runtime::relative:
        qputenv("XDG_RUNTIME_DIR", "runtime");
        break;
    case Runtime::missing:
        // Neither this folder nor its parent exists, as runtimePath is made only in the first two
        // cases.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath + "/gone"));
        break;
    }

    const QByteArray encodedFallback = QFile::encodeName(fallbackPath);
    switch (fallback) {
    case Fallback::none:
        break;
    case Fallback::privateFolder:
        QCOMPARE(::mkdir(encodedFallback.constData(), 0700), 0);
        break;
    case Fallback::link: {
        const QString elsewhere = root.filePath("elsewhere");
        // The target is private and owned by this user, so nothing but the link can be the reason
        // for refusal.
        QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), encodedFallback.constData()), 0);
        break;
    }
    case Fallback::openToOthers:
        QCOMPARE(::mkdir(encodedFallback.constData(), 0700), 0);
        QCOMPARE(::chmod(encodedFallback.constData(), 0777), 0);
        break;
    case Fallback::otherUsers:
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a folder to another user");
        QCOMPARE(::mkdir(encodedFallback.constData(), 0700), 0);
        // The mode stays 0700, which leaves the owner as the only thing wrong with the folder.
        QCOMPARE(::chown(encodedFallback.constData(), 65534, 65534), 0);
        break;
    }

    const QString chosen = privateRuntimeFolder();
    qunsetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");

    switch (expect) {
    case Expect::runtime:
        QCOMPARE(chosen, runtimePath);
        break;
    case Expect::fallback: {
        QCOMPARE(chosen, fallbackPath);
        struct stat info {};
        // lstat looks at the entry itself, so a link at this path would fail the folder check
        // below instead of being followed.
        QCOMPARE(::lstat(encodedFallback.constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        // Holds for a folder the call just made as well as for one it found and kept.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, ::geteuid());
        break;
    }
    case Expect::nothing:
        QCOMPARE(chosen, QString());
        break;
    }
}

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
