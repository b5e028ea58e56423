#include "PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstring>
#include <cerrno>

#include <csignal>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void openNow(PreferenceStore &store)
{
    QFuture<void> f = store.open();
    QTRY_VERIFY(f.isFinished());
    f.waitForFinished();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class PreferenceStoreTest : public QObject
{
    Q_OBJECT

public:
    // What the hostile-file rows put under the store's name.
    enum class Plant { file, oversized, fifo, devZeroLink, fileLink, danglingLink, directory, readOnlyFile, readOnlyFolder };
    Q_ENUM(Plant)

private slots:
    void readAfterWriteBeforeFlush()
    {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("p/preferences.json"));
        openNow(store);
        QCOMPARE(store.getString("settings"), std::nullopt);
        store.setString("settings", "{\"a\":1}");
        store.setBool("seenGuide", true);
        store.setDouble("focus_winX", -150.5);
        // Memory sees the writes at once, before any disk write completed.
        QCOMPARE(store.getString("settings"), QString("{\"a\":1}"));
        QCOMPARE(store.getBool("seenGuide"), true);
        QCOMPARE(store.getDouble("focus_winX"), -150.5);
        QVERIFY_THROWS_EXCEPTION(PreferenceTypeError, (void)store.getDouble("seenGuide"));
        QVERIFY_THROWS_EXCEPTION(PreferenceTypeError, (void)store.getString("focus_winX"));

        store.flush();
        PreferenceStore again(store.filePath());
        openNow(again);
        QCOMPARE(again.getString("settings"), QString("{\"a\":1}"));
        QCOMPARE(again.getBool("seenGuide"), true);
        QCOMPARE(again.getDouble("focus_winX"), -150.5);
    }

    void concurrentOpensShareOneLoad()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("preferences.json"), R"({"seenGuide":true})");
        PreferenceStore store(dir.filePath("preferences.json"));
        QFuture<void> first = store.open();
        QFuture<void> second = store.open();
        QTRY_VERIFY(first.isFinished() && second.isFinished());
        QCOMPARE(store.loadsStarted(), 1);
        QVERIFY(store.isOpen());
        QCOMPARE(store.getBool("seenGuide"), true);
        QVERIFY(store.open().isFinished()); // later calls complete at once
        QCOMPARE(store.loadsStarted(), 1);
    }

    // The start's early look at the file: the values as read, on the loading thread, before the store has
    // them; once for a load, not for a call that shares it.
    void theValuesReadAreSeenOnTheLoadingThreadFirst()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("preferences.json"), R"({"rendering":"software"})");
        PreferenceStore store(dir.filePath("preferences.json"));
        std::atomic<int> seen = 0;
        QString rendering;
        bool openWhenSeen = true;
        QThread *seenOn = nullptr;
        QFuture<void> first = store.open([&](const PreferenceValues &values) {
            rendering = values.value(QStringLiteral("rendering")).toString();
            openWhenSeen = store.isOpen();
            seenOn = QThread::currentThread();
            ++seen;
        });
        QFuture<void> second = store.open([&](const PreferenceValues &) { ++seen; });
        QTRY_VERIFY(first.isFinished() && second.isFinished());
        QCOMPARE(seen.load(), 1);
        QCOMPARE(rendering, QStringLiteral("software"));
        QVERIFY(!openWhenSeen);
        QVERIFY(seenOn && seenOn != QThread::currentThread());
    }

    void completionFollowsTheDiskAndBurstsCoalesce()
    {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("preferences.json"));
        openNow(store);
        int done = 0;
        for (int i = 0; i <= 100; ++i)
            store.setDouble("focus_winW", i, [&](bool ok) { done += ok ? 1 : 0; });
        QTRY_COMPARE(done, 101);
        const QJsonObject onDisk = QJsonDocument::fromJson(readFile(store.filePath())).object();
        QCOMPARE(onDisk.value("focus_winW").toDouble(), 100.0);
    }

    // One table of hostile store files. Each row is opened by a child process (a real start of the
    // store, so a load that hangs shows as a child that does not end), which reports what opened, what
    // was set aside and what the store holds, then writes one value.
    void hostileStoreFiles_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<QByteArray>("holds"); // what the store holds on opening, as the child reports it
        QTest::addColumn<bool>("writes");

        const QByteArray empty = "{}";
        const QByteArray big = "{\"sessions\":\"" + QByteArray(50 * 1000 * 1000, 'a') + "\",\"seenGuide\":true}";
        const QByteArray deep = R"({"settings":)" + QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
        QTest::newRow("empty file") << Plant::file << QByteArray() << true << empty << true;
        QTest::newRow("truncated JSON") << Plant::file << QByteArray("{\"settings\":\"{\\\"workMin") << true << empty << true;
        QTest::newRow("binary") << Plant::file << QByteArray("\x00\xff\xfe garbage", 12) << true << empty << true;
        QTest::newRow("not an object") << Plant::file << QByteArray("[1,2,3]") << true << empty << true;
        QTest::newRow("50 MB") << Plant::file << big << false
                               << QByteArray(R"({"seenGuide":true,"sessions":"<50000000 chars>"})") << true;
        QTest::newRow("NaN") << Plant::file << QByteArray(R"({"focus_winX":NaN})") << true << empty << true;
        QTest::newRow("1e400") << Plant::file << QByteArray(R"({"focus_winX":1e400})") << true << empty << true;
        // A value of no stored type is left out alone; the file is copied aside.
        QTest::newRow("10k-deep nesting") << Plant::file << deep << true << empty << true;
        QTest::newRow("invalid UTF-8") << Plant::file << QByteArray("{\"settings\":\"\xff\xfe\"}") << true << empty << true;
        QTest::newRow("value of no stored type") << Plant::file << QByteArray(R"({"seenGuide":true,"sessions":[1]})")
                                                 << true << QByteArray(R"({"seenGuide":true})") << true;
        QTest::newRow("null and other window values")
            << Plant::file << QByteArray(R"({"focus_winX":null,"focus_winY":[1],"focus_winW":{},"thoughts":"[]"})")
            << true << QByteArray(R"({"thoughts":"[]"})") << true;
        // A stored type under another key's name is the reader's to handle; the store keeps it.
        QTest::newRow("another key's type") << Plant::file << QByteArray(R"({"seenGuide":"yes","focus_winX":true})")
                                            << false << QByteArray(R"({"focus_winX":true,"seenGuide":"yes"})") << true;
        QTest::newRow("over the cap") << Plant::oversized << QByteArray() << true << empty << true;
        QTest::newRow("FIFO") << Plant::fifo << QByteArray() << true << empty << true;
        QTest::newRow("link to /dev/zero") << Plant::devZeroLink << QByteArray() << true << empty << true;
        // A link the user made (say, to a file kept with their other settings) is followed.
        QTest::newRow("link to a good file") << Plant::fileLink << QByteArray(R"({"seenGuide":true})") << false
                                             << QByteArray(R"({"seenGuide":true})") << true;
        QTest::newRow("link to nothing") << Plant::danglingLink << QByteArray() << true << empty << true;
        QTest::newRow("directory") << Plant::directory << QByteArray() << true << empty << true;
        QTest::newRow("read-only file") << Plant::readOnlyFile << QByteArray(R"({"seenGuide":false})") << false
                                        << QByteArray(R"({"seenGuide":false})") << true;
        QTest::newRow("read-only folder") << Plant::readOnlyFolder << QByteArray(R"({"seenGuide":false})") << false
                                          << QByteArray(R"({"seenGuide":false})") << false;
        // Nothing can be set aside, so nothing may be written over the only copy.
        QTest::newRow("read-only folder, bad JSON") << Plant::readOnlyFolder << QByteArray("{oops") << false << empty
                                                    << false;
    }

    void hostileStoreFiles()
    {
        QFETCH(Plant, plant);
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        QFETCH(QByteArray, holds);
        QFETCH(bool, writes);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath("store");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/preferences.json";
        const QByteArray encoded = QFile::encodeName(path);
        bool asNobody = false;
        switch (plant) {
        case Plant::file:
        case Plant::readOnlyFile:
            writeFile(path, content);
            if (plant == Plant::readOnlyFile)
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            break;
        case Plant::oversized: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(PreferenceStore::maxFileBytes + 1)); // sparse: costs no disk
            break;
        }
        case Plant::fifo:
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
            break;
        case Plant::devZeroLink:
            QCOMPARE(::symlink("/dev/zero", encoded.constData()), 0);
            break;
        case Plant::fileLink:
            writeFile(root.filePath("elsewhere.json"), content);
            QVERIFY(QFile::link(root.filePath("elsewhere.json"), path));
            break;
        case Plant::danglingLink:
            QCOMPARE(::symlink("/nonexistent/preferences.json", encoded.constData()), 0);
            break;
        case Plant::directory:
            QVERIFY(QDir().mkpath(path));
            break;
        case Plant::readOnlyFolder:
            writeFile(path, content);
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                       | QFileDevice::ExeOther));
            // The superuser writes into any folder: the row runs as an ordinary user then.
            if (::geteuid() == 0) {
                asNobody = true;
                QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ExeOwner | QFileDevice::ExeOther));
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            }
            break;
        }

        QProcess child;
        QStringList arguments{"--open-store", path};
        if (asNobody)
            arguments << "--as-nobody";
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY2(child.waitForFinished(120000), "opening the store did not end");
        const QByteArray report = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        const QJsonObject reported = QJsonDocument::fromJson(report).object();
        QVERIFY2(!reported.isEmpty(), report.constData());

        QVERIFY(reported.value("opened").toBool());
        QCOMPARE(QJsonDocument(reported.value("holds").toObject()).toJson(QJsonDocument::Compact), holds);
        QCOMPARE(reported.value("written").toBool(), writes);
        const QString aside = reported.value("aside").toString();
        QCOMPARE(!aside.isEmpty(), setAside);
        if (setAside) {
            // The entry itself was moved aside: the same kind of thing, the same bytes.
            QVERIFY(aside.startsWith(path + ".unreadable-"));
            const QFileInfo kept(aside);
            QVERIFY(kept.exists() || kept.isSymLink());
            switch (plant) {
            case Plant::devZeroLink:
                QCOMPARE(kept.symLinkTarget(), QString("/dev/zero"));
                break;
            case Plant::danglingLink:
                QVERIFY(kept.isSymLink());
                break;
            case Plant::fifo: {
                struct stat info {};
                QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &info), 0);
                QVERIFY(S_ISFIFO(info.st_mode));
                break;
            }
            case Plant::directory:
                QVERIFY(kept.isDir());
                break;
            case Plant::oversized:
                QCOMPARE(kept.size(), PreferenceStore::maxFileBytes + 1);
                break;
            default:
                QCOMPARE(readFile(aside), content);
            }
        }
        if (plant == Plant::fileLink) // written through the link, which stays
            QVERIFY(QFileInfo(path).isSymLink());
        if (writes) {
            const QJsonObject onDisk = QJsonDocument::fromJson(readFile(path)).object();
            QCOMPARE(onDisk.value("written").toBool(), true);
            // What the store held is written with it (long texts are reported by their length only).
            const QJsonObject held = reported.value("holds").toObject();
            for (auto it = held.begin(); it != held.end(); ++it) {
                if (!it.value().toString().startsWith(u'<'))
                    QCOMPARE(onDisk.value(it.key()), it.value());
            }
        } else if (plant == Plant::readOnlyFolder) {
            QCOMPARE(readFile(path), content); // untouched
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void leftoverTemporaryFilesAreRemovedOnLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        writeFile(path, R"({"seenGuide":true})");
        const QStringList leftovers{"preferences.json.Ab3dEf", "preferences.json.QwErTy"};
        const QStringList kept{"preferences.json.unreadable-20260101-000000-000", "preferences.json.bak",
                               "other.json.AbCdEf", "sessions-unreadable-20260101.json", "preferences.json.AbCdE"};
        for (const QString &name : leftovers + kept)
            writeFile(dir.filePath(name), "x");
        // A link under a leftover's name is not followed, nor removed.
        writeFile(dir.filePath("target"), "keep");
        QVERIFY(QFile::link(dir.filePath("target"), dir.filePath("preferences.json.Link00")));

        PreferenceStore store(path);
        openNow(store);
        QCOMPARE(store.getBool("seenGuide"), true);
        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(dir.filePath("preferences.json.Link00")).isSymLink());
        QCOMPARE(readFile(dir.filePath("target")), QByteArray("keep"));
    }

    // A load that fails for a reason of the system's reaches the caller with that reason, not as a bare
    // "std::exception" from the worker thread (a name too long for the file system fails even for root).
    void failedLoadCarriesTheSystemsReason()
    {
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath(QString(300, u'x')));
        QFuture<void> f = store.open();
        QTRY_VERIFY(f.isFinished());
        QString what;
        try {
            f.waitForFinished();
        } catch (const std::exception &error) {
            what = QString::fromLocal8Bit(error.what());
        }
        QVERIFY2(what.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))), qPrintable(what));
        QVERIFY(!store.isOpen());
    }

    void unreadableFileFailsTheLoadAndTheNextOpenRetries()
    {
        if (QFile::exists("/proc/self") && ::getuid() == 0)
            QSKIP("root reads every file; permissions cannot make a file unreadable");
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        writeFile(path, R"({"seenGuide":true})");
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        PreferenceStore store(path);
        QFuture<void> f = store.open();
        QTRY_VERIFY(f.isFinished());
        QVERIFY_THROWS_EXCEPTION(std::exception, f.waitForFinished());
        QVERIFY(!store.isOpen());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        openNow(store);
        QCOMPARE(store.getBool("seenGuide"), true);
    }

    // A writer killed at any moment leaves the old file or the new one, never a broken one.
    // A disk that refuses the new file's bytes: the write fails as such, and the file on disk is the old one,
    // whole.
    void aRefusedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        const QByteArray before = R"({"seenGuide":true,"sessions":"[]"})";
        writeFile(path, before);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--write-on-a-full-disk", path});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("refused"));
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"});
    }

    void killedWriterNeverLeavesABrokenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        auto *rng = QRandomGenerator::global();
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--write-forever", path});
            QVERIFY(child.waitForReadyRead(5000)); // the child says when it has written once
            QTest::qWait(int(rng->bounded(5, 60)));
            child.kill();
            child.waitForFinished();

            PreferenceStore store(path);
            openNow(store);
            QVERIFY2(store.setAsidePath().isEmpty(), "the store file was found broken");
            const std::optional<QString> big = store.getString("sessions");
            QVERIFY(big.has_value());
            QCOMPARE(big->size(), 200000);
        }
    }
};

// Child mode: with no more than 4 KiB that any file may hold (as a full disk refuses what goes beyond), write
// a value too large for it and print whether the store said it was written.
static int writeOnAFullDisk(const QString &path)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write is refused with an error instead of ending the process
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 6;
    PreferenceStore store(path);
    QFuture<void> f = store.open();
    while (!f.isFinished())
        QCoreApplication::processEvents();
    std::optional<bool> written;
    store.setString("sessions", QString(8000, QChar(u'b')), [&](bool ok) { written = ok; });
    while (!written)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::fputs(*written ? "written\n" : "refused\n", stdout);
    return 0;
}

// Child mode: write a large value over and over until killed.
static int writeForever(const QString &path)
{
    PreferenceStore store(path);
    QFuture<void> f = store.open();
    while (!f.isFinished())
        QCoreApplication::processEvents();
    bool announced = false;
    for (int i = 0;; ++i) {
        store.setString("sessions", QString(200000, QChar('a' + i % 26)));
        store.flush();
        if (!announced) {
            std::fputs("written\n", stdout);
            std::fflush(stdout);
            announced = true;
        }
        QCoreApplication::processEvents();
    }
}

// Child mode: open the store at `path` as start-up does, print what it opened, set aside and holds (long
// texts by their length), then write one value and report whether it reached the disk.
static int openStoreAndReport(const QString &path)
{
    PreferenceStore store(path);
    QFuture<void> f = store.open();
    while (!f.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QJsonObject report;
    try {
        f.waitForFinished();
        report.insert("opened", true);
    } catch (const std::exception &) {
        report.insert("opened", false);
    }
    QJsonObject holds;
    for (const QString key : {"settings", "sessions", "thoughts", "seenGuide", "focus_winX", "written"}) {
        for (const auto type : {QJsonValue::String, QJsonValue::Bool, QJsonValue::Double}) {
            try {
                if (type == QJsonValue::String) {
                    if (const auto text = store.getString(key))
                        holds.insert(key, text->size() > 64 ? QString("<%1 chars>").arg(text->size()) : *text);
                } else if (type == QJsonValue::Bool) {
                    if (const auto value = store.getBool(key))
                        holds.insert(key, *value);
                } else if (const auto value = store.getDouble(key)) {
                    holds.insert(key, *value);
                }
            } catch (const PreferenceTypeError &) {
            }
        }
    }
    report.insert("holds", holds);
    report.insert("aside", store.setAsidePath());
    std::optional<bool> written;
    store.setBool("written", true, [&](bool ok) { written = ok; });
    while (!written)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    report.insert("written", *written);
    const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[3]) == "--as-nobody") {
        // Dropped before anything else runs: the row is an ordinary user's start.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 5;
    }
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever")
        return writeForever(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--write-on-a-full-disk")
        return writeOnAFullDisk(QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && QByteArray(argv[1]) == "--open-store")
        return openStoreAndReport(QString::fromLocal8Bit(argv[2]));
    PreferenceStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferencestore.moc"
