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

    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("bad json") << QByteArray("{\"settings\":");
        QTest::newRow("truncated") << QByteArray("{\"settings\":\"{\\\"workMin");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("value of another kind") << QByteArray("{\"sessions\":[1]}");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
    }
    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        writeFile(path, content);
        PreferenceStore store(path);
        openNow(store);
        QCOMPARE(store.getString("settings"), std::nullopt); // starts empty
        QVERIFY(!store.setAsidePath().isEmpty());
        QCOMPARE(readFile(store.setAsidePath()), content);
        store.setBool("seenGuide", true);
        store.flush();
        QCOMPARE(readFile(store.setAsidePath()), content); // still there after a new write
        QCOMPARE(QJsonDocument::fromJson(readFile(path)).object().value("seenGuide").toBool(), true);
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever")
        return writeForever(QString::fromLocal8Bit(argv[2]));
    PreferenceStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferencestore.moc"
