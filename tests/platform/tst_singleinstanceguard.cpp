// The single-instance guard with real processes: the helper program is a launch reduced to its
// guard. Every process of a test shares one data folder; most share a private runtime folder too,
// as one user's launches would, and some are started with another runtime folder or none.

#include "LaunchMessage.h"
#include "SingleInstanceGuard.h"
#include "SingleInstanceLimits.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond any real delay; only keeps a broken build from hanging the run.
constexpr int kBoundMs = 60000;
// Long enough for a few of the running instance's checks of its lock file and socket.
constexpr int kChecksMs = 3 * kClaimCheckIntervalMs;

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void secondLaunchHandsItsArgumentsOver_data();
    void secondLaunchHandsItsArgumentsOver();
    void badMessagesAreDroppedAndServingGoesOn_data();
    void badMessagesAreDroppedAndServingGoesOn();
    void aStaleSocketDoesNotStopTheNextStart_data();
    void aStaleSocketDoesNotStopTheNextStart();
    void racingLaunchesLeaveExactlyOneInstance();
    void launchesReachTheGuardAsSignals();
    void oneStoreWithTwoRuntimeFoldersRunsOnce_data();
    void oneStoreWithTwoRuntimeFoldersRunsOnce();
    void aHolderWithoutARuntimeFolderStillGuardsTheStore();
    void aLockThatCannotBeTakenRefusesTheLaunch_data();
    void aLockThatCannotBeTakenRefusesTheLaunch();
    void aSocketThatGoesIsMadeAgain();
    void aLockFileThatGoesIsMadeAgain();
    void aLockTakenMeanwhileIsToldAndTakenBackOnceFree();

public:
    // The runtime folder a launch is started with.
    enum class Runtime {
        shared,         // the test's private XDG_RUNTIME_DIR
        other,          // a private XDG_RUNTIME_DIR of its own
        unset,          // no XDG_RUNTIME_DIR: the fallback folder in a temporary folder of its own
        refusedFallback // no XDG_RUNTIME_DIR, and the fallback folder is open to everyone
    };
    Q_ENUM(Runtime)

private:
    QString newInstanceName();
    // The data folder of an instance name: the test's own, unless the test gave that name one of its own.
    QString dataFolder(const QString &instanceName) const;
    QString socketPath(const QString &instanceName) const;
    QProcess *launch(const QString &instanceName, const QStringList &arguments = {},
                     Runtime runtime = Runtime::shared);
    // The running first instance of a new name.
    QProcess *startFirst(const QString &instanceName, Runtime runtime = Runtime::shared);

    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QTemporaryDir m_scratch;
    QHash<QString, QString> m_dataFolders;
    int m_names = 0;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

namespace {

// The next line the process prints, without its line break; empty if none comes.
QByteArray nextLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kBoundMs))
            return {};
    }
    return process.readLine().chopped(1);
}

QStringList argumentsOf(const QByteArray &line)
{
    QStringList arguments;
    for (const QJsonValue &value : QJsonDocument::fromJson(line).array())
        arguments.append(value.toString());
    return arguments;
}

QByteArray arrayOfSize(std::size_t size)
{
    return "[\"" + QByteArray(qsizetype(size) - 4, 'a') + "\"]";
}

// A file descriptor, closed when it goes.
struct Descriptor
{
    int value = -1;
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
};

// A later launch with `arguments` is handed to `first`, which prints them.
void expectHandedOver(QProcess *later, QProcess &first, const QStringList &arguments)
{
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->readAllStandardOutput(), QByteArray("forwarded\n"));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(argumentsOf(nextLine(first)), arguments);
    QCOMPARE(first.state(), QProcess::Running);
}

} // namespace

void TestSingleInstanceGuard::initTestCase()
{
    QVERIFY(m_runtime.isValid()); // a 0700 folder of this user's, like a real runtime folder
    QVERIFY(m_data.isValid());
    QVERIFY(m_scratch.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstanceGuard::cleanup()
{
    for (const auto &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kBoundMs);
        }
    }
    m_processes.clear();
}

QString TestSingleInstanceGuard::newInstanceName()
{
    return QStringLiteral("guard_test_%1").arg(++m_names);
}

QString TestSingleInstanceGuard::dataFolder(const QString &instanceName) const
{
    return m_dataFolders.value(instanceName, m_data.path());
}

// Where the first instance listens: the first line of its lock file.
QString TestSingleInstanceGuard::socketPath(const QString &instanceName) const
{
    QFile lock(dataFolder(instanceName) + QLatin1Char('/') + instanceName + QStringLiteral(".lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return {};
    return QFile::decodeName(lock.readLine().trimmed());
}

QProcess *TestSingleInstanceGuard::launch(const QString &instanceName, const QStringList &arguments,
                                          Runtime runtime)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(GUARD_HELPER));
    process->setArguments(QStringList{instanceName, dataFolder(instanceName)} + arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    static int folders = 0;
    const QString own = m_scratch.filePath(QStringLiteral("launch%1").arg(++folders));
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    switch (runtime) {
    case Runtime::shared:
        break;
    case Runtime::other:
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), own);
        break;
    case Runtime::unset:
    case Runtime::refusedFallback:
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), own);
        if (runtime == Runtime::refusedFallback) {
            // As if another user had made the folder first: open to everyone, so it is refused.
            const QByteArray fallback = QFile::encodeName(own + "/orlisk-focus-" + QString::number(::geteuid()));
            ::mkdir(fallback.constData(), 0700);
            ::chmod(fallback.constData(), 0777);
        }
        break;
    }
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start();
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

QProcess *TestSingleInstanceGuard::startFirst(const QString &instanceName, Runtime runtime)
{
    QProcess *first = launch(instanceName, {}, runtime);
    if (nextLine(*first) != "first")
        return nullptr;
    return first;
}

void TestSingleInstanceGuard::secondLaunchHandsItsArgumentsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("options") << QStringList{"--minimized", "--lang=fr"};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Zo\u00e9"),
                                              QStringLiteral("\u0623\u0648\u0631\u0644\u064a\u0633\u0643"),
                                              QStringLiteral("\u4e13\u6ce8"),
                                              QStringLiteral("\U0001F345")};
    QTest::newRow("blanks, quotes, empty")
        << QStringList{"two words", "\"quoted\"", "back\\slash", "line\nbreak", ""};
}

void TestSingleInstanceGuard::secondLaunchHandsItsArgumentsOver()
{
    QFETCH(QStringList, arguments);
    const QString name = newInstanceName();
    QProcess *first = startFirst(name);
    QVERIFY(first);

    QProcess *second = launch(name, arguments);
    QVERIFY(second->waitForFinished(kBoundMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardOutput(), QByteArray("forwarded\n"));

    QCOMPARE(argumentsOf(nextLine(*first)), arguments);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstanceGuard::badMessagesAreDroppedAndServingGoesOn_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("invalid UTF-8") << QByteArray("[\"\xff\xfe\"]") << false;
    QTest::newRow("invalid JSON") << QByteArray("[\"open") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("object") << QByteArray(R"({"args":["x"]})") << false;
    QTest::newRow("string") << QByteArray(R"("x")") << false;
    QTest::newRow("over the limit") << arrayOfSize(kMaxLaunchMessageBytes + 1) << false;
    QTest::newRow("far over the limit") << arrayOfSize(16 * kMaxLaunchMessageBytes) << false;
    QTest::newRow("at the limit") << arrayOfSize(kMaxLaunchMessageBytes) << true;
}

void TestSingleInstanceGuard::badMessagesAreDroppedAndServingGoesOn()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, delivered);
    const QString name = newInstanceName();
    QProcess *first = startFirst(name);
    QVERIFY(first);

    // A client of its own, writing raw bytes.
    QLocalSocket raw;
    raw.connectToServer(socketPath(name), QIODevice::WriteOnly);
    QVERIFY(raw.waitForConnected(kBoundMs));
    raw.write(message);
    while (raw.state() == QLocalSocket::ConnectedState && raw.bytesToWrite() > 0)
        raw.waitForBytesWritten(kBoundMs); // an oversized message may be cut off midway
    raw.disconnectFromServer();
    if (raw.state() != QLocalSocket::UnconnectedState)
        raw.waitForDisconnected(kBoundMs);

    QProcess *later = launch(name, {"after"});
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->exitCode(), 0);

    if (delivered)
        QCOMPARE(nextLine(*first), message);
    QCOMPARE(nextLine(*first), QByteArray(R"(["after"])"));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstanceGuard::aStaleSocketDoesNotStopTheNextStart_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("socket file left") << false;
    QTest::newRow("a folder in its place") << true;
}

void TestSingleInstanceGuard::aStaleSocketDoesNotStopTheNextStart()
{
    QFETCH(bool, folderInItsPlace);
    const QString name = newInstanceName();
    QProcess *killed = startFirst(name);
    QVERIFY(killed);
    killed->kill(); // no chance to clean up: the socket file stays
    QVERIFY(killed->waitForFinished(kBoundMs));
    const QString stale = socketPath(name);
    QVERIFY(QFileInfo(stale).exists());
    if (folderInItsPlace) {
        // A folder with something in it, which nothing may remove.
        QVERIFY(QFile::remove(stale));
        QVERIFY(QDir().mkpath(stale + QStringLiteral("/kept")));
    }

    QProcess *next = startFirst(name);
    QVERIFY(next);
    QProcess *later = launch(name, {"again"});
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->readAllStandardOutput(), QByteArray("forwarded\n"));
    QCOMPARE(nextLine(*next), QByteArray(R"(["again"])"));
    if (folderInItsPlace)
        QVERIFY(QFileInfo::exists(stale + QStringLiteral("/kept")));
}

void TestSingleInstanceGuard::racingLaunchesLeaveExactlyOneInstance()
{
    constexpr int launches = 40;
    const QString name = newInstanceName();
    std::vector<QProcess *> processes;
    for (int i = 0; i < launches; ++i)
        processes.push_back(launch(name, {QStringLiteral("launch %1").arg(i), QStringLiteral("\u00e9")}));

    const auto finishedCount = [&] {
        return std::count_if(processes.begin(), processes.end(),
                             [](QProcess *p) { return p->state() == QProcess::NotRunning; });
    };
    QTRY_COMPARE_WITH_TIMEOUT(finishedCount(), launches - 1, kBoundMs);

    int survivor = -1;
    for (int i = 0; i < launches; ++i) {
        QProcess *process = processes[std::size_t(i)];
        if (process->state() != QProcess::NotRunning) {
            survivor = i;
            continue;
        }
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(process->readAllStandardOutput(), QByteArray("forwarded\n"));
    }
    QVERIFY(survivor >= 0);
    QProcess *first = processes[std::size_t(survivor)];
    QCOMPARE(nextLine(*first), QByteArray("first"));

    QSet<QString> expected;
    for (int i = 0; i < launches; ++i) {
        if (i != survivor)
            expected.insert(QStringLiteral("launch %1").arg(i));
    }
    QSet<QString> received;
    for (int i = 0; i < launches - 1; ++i) {
        const QStringList arguments = argumentsOf(nextLine(*first));
        QCOMPARE(arguments.size(), 2);
        QCOMPARE(arguments.at(1), QStringLiteral("\u00e9"));
        received.insert(arguments.at(0));
    }
    QCOMPARE(received, expected);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstanceGuard::launchesReachTheGuardAsSignals()
{
    const QString name = newInstanceName();
    SingleInstanceGuard guard(name, m_data.path());
    QSignalSpy received(&guard, &SingleInstanceGuard::launchReceived);
    QCOMPARE(guard.ensureSingleInstance({}), SingleInstanceGuard::Outcome::first);

    // A helper started now is a later launch of this test process's instance.
    QProcess *later = launch(name, {"--from-helper"});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kBoundMs);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"--from-helper"});
    QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, kBoundMs);
    QCOMPARE(later->exitCode(), 0);

    // A second guard of the same name, even in this process, is not first.
    SingleInstanceGuard other(name, m_data.path());
    QCOMPARE(other.ensureSingleInstance({"--same-process"}), SingleInstanceGuard::Outcome::handedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, kBoundMs);
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList{"--same-process"});
}

void TestSingleInstanceGuard::oneStoreWithTwoRuntimeFoldersRunsOnce_data()
{
    QTest::addColumn<Runtime>("firstRuntime");
    QTest::addColumn<Runtime>("laterRuntime");
    QTest::newRow("runtime folder, then none set") << Runtime::shared << Runtime::unset;
    QTest::newRow("none set, then a runtime folder") << Runtime::unset << Runtime::shared;
    QTest::newRow("two runtime folders") << Runtime::shared << Runtime::other;
    QTest::newRow("later launch's fallback refused") << Runtime::shared << Runtime::refusedFallback;
}

// The lock lives with the data, so the environment a launch was started with changes nothing: the
// later launch finds where the first one listens in the lock file and hands its arguments over.
void TestSingleInstanceGuard::oneStoreWithTwoRuntimeFoldersRunsOnce()
{
    QFETCH(Runtime, firstRuntime);
    QFETCH(Runtime, laterRuntime);
    const QString name = newInstanceName();
    QProcess *first = startFirst(name, firstRuntime);
    QVERIFY(first);

    QProcess *later = launch(name, {"--later"}, laterRuntime);
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(later->readAllStandardOutput(), QByteArray("forwarded\n"));
    QCOMPARE(argumentsOf(nextLine(*first)), QStringList{"--later"});
    QCOMPARE(first->state(), QProcess::Running);
}

// A runtime folder that is refused is no reason to run unguarded: the holder keeps the lock, and a
// later launch that cannot reach it says so and ends without touching the store.
void TestSingleInstanceGuard::aHolderWithoutARuntimeFolderStillGuardsTheStore()
{
    const QString name = newInstanceName();
    QProcess *first = startFirst(name, Runtime::refusedFallback);
    QVERIFY(first);
    QCOMPARE(socketPath(name), QString()); // listening nowhere

    QProcess *later = launch(name, {"--later"});
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->exitCode(), 3);
    QCOMPARE(later->readAllStandardOutput(), QByteArray("refused\n"));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstanceGuard::aLockThatCannotBeTakenRefusesTheLaunch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("lock file is a link") << QStringLiteral("link");
    QTest::newRow("lock file is a FIFO") << QStringLiteral("fifo");
    QTest::newRow("lock file is a folder") << QStringLiteral("folder");
    QTest::newRow("data folder is a file") << QStringLiteral("data is a file");
}

void TestSingleInstanceGuard::aLockThatCannotBeTakenRefusesTheLaunch()
{
    QFETCH(QString, kind);
    const QString name = newInstanceName();
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString dataFolder = root.filePath("data");
    QVERIFY(QDir().mkpath(dataFolder));
    const QByteArray lockPath = QFile::encodeName(dataFolder + "/" + name + ".lock");
    const QString target = root.filePath("elsewhere");
    if (kind == "link") {
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), lockPath.constData()), 0);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(lockPath.constData(), 0600), 0);
    } else if (kind == "folder") {
        QCOMPARE(::mkdir(lockPath.constData(), 0700), 0);
    } else {
        dataFolder = root.filePath("data/file");
        QVERIFY(QFile(dataFolder).open(QIODevice::WriteOnly));
        dataFolder += "/inside";
    }

    SingleInstanceGuard guard(name, dataFolder);
    QCOMPARE(guard.ensureSingleInstance({}), SingleInstanceGuard::Outcome::refused);
    QVERIFY(!guard.problem().isEmpty());
    QVERIFY(!guard.lockHeldElsewhere());
    if (kind == "link")
        QCOMPARE(QFileInfo(target).size(), 0); // the link's target was not written
}

// A cleaner of the temporary folder, or a runtime folder wiped, takes the running instance's socket:
// it listens again where its lock file says, so a later launch made meanwhile still reaches it, and
// again the next time. The cases run side by side, each waiting for its own instance's next check.
void TestSingleInstanceGuard::aSocketThatGoesIsMadeAgain()
{
    struct Running
    {
        const char *kind;
        Runtime runtime;
        QString name;
        QProcess *first = nullptr;
    };
    Running running[] = {
        {"socket file deleted", Runtime::shared},
        {"a folder in its place", Runtime::shared},
        {"fallback folder deleted", Runtime::unset},
    };
    for (Running &r : running) {
        r.name = newInstanceName();
        r.first = startFirst(r.name, r.runtime);
        QVERIFY2(r.first, r.kind);
    }

    for (int time = 1; time <= 2; ++time) {
        const QStringList arguments{QStringLiteral("--after-%1").arg(time)};
        std::vector<QProcess *> later;
        for (const Running &r : running) {
            const QString socket = socketPath(r.name);
            QVERIFY2(QFileInfo(socket).exists(), r.kind);
            const QByteArrayView kind(r.kind);
            if (kind == "fallback folder deleted") {
                QVERIFY(QDir(QFileInfo(socket).path()).removeRecursively());
            } else {
                QVERIFY(QFile::remove(socket));
                if (kind == "a folder in its place" && time == 1) // the socket then goes beside it
                    QVERIFY(QDir().mkpath(socket + QStringLiteral("/kept")));
            }
            later.push_back(launch(r.name, arguments));
        }
        for (std::size_t i = 0; i < later.size(); ++i) {
            expectHandedOver(later[i], *running[i].first, arguments);
            if (QTest::currentTestFailed()) {
                qWarning("%s, time %d", running[i].kind, time);
                return;
            }
        }
    }
}

// Without its lock file the running instance would hold a lock nobody sees, and a later launch would
// take one of its own and use the same store. The running instance makes the file again and locks it.
// Side by side, each case with a data folder of its own.
void TestSingleInstanceGuard::aLockFileThatGoesIsMadeAgain()
{
    const char *const kinds[] = {"lock file deleted", "data folder deleted", "another file in its place"};
    struct Running
    {
        const char *kind;
        QString name;
        QProcess *first;
        QString socketBefore;
    };
    std::vector<Running> running;
    for (const char *kind : kinds) {
        const QString name = newInstanceName();
        m_dataFolders.insert(name, m_scratch.filePath(name + QStringLiteral("/Orlisk/Focus")));
        QProcess *first = startFirst(name);
        QVERIFY2(first, kind);
        running.push_back({kind, name, first, socketPath(name)});
        QVERIFY2(!running.back().socketBefore.isEmpty(), kind);
    }

    for (const Running &r : running) {
        const QString lock = dataFolder(r.name) + QLatin1Char('/') + r.name + QStringLiteral(".lock");
        const QByteArrayView kind(r.kind);
        if (kind == "lock file deleted") {
            QVERIFY(QFile::remove(lock));
        } else if (kind == "data folder deleted") {
            QVERIFY(QDir(m_scratch.filePath(r.name + QStringLiteral("/Orlisk"))).removeRecursively());
        } else {
            // As a backup tool restoring the folder would: a new, empty file renamed over it.
            const QString restored = m_scratch.filePath(r.name + QStringLiteral("/restored"));
            QVERIFY(QFile(restored).open(QIODevice::WriteOnly));
            QCOMPARE(::rename(QFile::encodeName(restored).constData(), QFile::encodeName(lock).constData()), 0);
        }
    }

    for (const Running &r : running) {
        // Held again: the holder notes its socket in the new file, under a name that follows the new file.
        QTRY_VERIFY2_WITH_TIMEOUT(!socketPath(r.name).isEmpty() && socketPath(r.name) != r.socketBefore, r.kind,
                                  kChecksMs);
        QVERIFY2(!QFileInfo::exists(r.socketBefore), r.kind);
        expectHandedOver(launch(r.name, {"--after"}), *r.first, {"--after"});
        if (QTest::currentTestFailed()) {
            qWarning("%s", r.kind);
            return;
        }
    }
}

// If another instance locked the new lock file first, the running one says so, and takes the lock back
// once it is free.
void TestSingleInstanceGuard::aLockTakenMeanwhileIsToldAndTakenBackOnceFree()
{
    const QString name = newInstanceName();
    QProcess *first = startFirst(name);
    QVERIFY(first);
    const QString lock = m_data.filePath(name + QStringLiteral(".lock"));
    QVERIFY(QFile::remove(lock));

    // The other instance: this test, holding a lock on the new file.
    Descriptor other{::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    QVERIFY(other.value >= 0);
    QCOMPARE(::flock(other.value, LOCK_EX | LOCK_NB), 0);
    QByteArray told;
    QTRY_VERIFY_WITH_TIMEOUT((told += first->readAllStandardError()).contains("another instance has locked"),
                             kChecksMs);
    QVERIFY2(told.contains("orlisk.platform"), told.constData());
    QCOMPARE(socketPath(name), QString()); // the other instance's file is left as it is

    ::close(other.value);
    other.value = -1;
    QTRY_VERIFY_WITH_TIMEOUT(!socketPath(name).isEmpty(), kChecksMs);
    expectHandedOver(launch(name, {"--after"}), *first, {"--after"});
}

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
