// The single-instance guard with real processes: the helper program is a launch reduced to its
// guard. Every process of a test shares a private runtime folder, as one user's launches would.

#include "LaunchMessage.h"
#include "SingleInstanceGuard.h"
#include "SingleInstanceLimits.h"

#include <QFileInfo>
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

namespace {

// Far beyond any real delay; only keeps a broken build from hanging the run.
constexpr int kBoundMs = 60000;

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
    void aStaleSocketDoesNotStopTheNextStart();
    void racingLaunchesLeaveExactlyOneInstance();
    void launchesReachTheGuardAsSignals();

private:
    QString newInstanceName();
    QString socketPath(const QString &instanceName) const;
    QProcess *launch(const QString &instanceName, const QStringList &arguments = {});
    // The running first instance of a new name.
    QProcess *startFirst(const QString &instanceName);

    QTemporaryDir m_runtime;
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

} // namespace

void TestSingleInstanceGuard::initTestCase()
{
    QVERIFY(m_runtime.isValid()); // a 0700 folder of this user's, like a real runtime folder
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

QString TestSingleInstanceGuard::socketPath(const QString &instanceName) const
{
    return m_runtime.filePath(instanceName + QStringLiteral(".socket"));
}

QProcess *TestSingleInstanceGuard::launch(const QString &instanceName, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(GUARD_HELPER));
    process->setArguments(QStringList{instanceName} + arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start();
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

QProcess *TestSingleInstanceGuard::startFirst(const QString &instanceName)
{
    QProcess *first = launch(instanceName);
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

void TestSingleInstanceGuard::aStaleSocketDoesNotStopTheNextStart()
{
    const QString name = newInstanceName();
    QProcess *killed = startFirst(name);
    QVERIFY(killed);
    killed->kill(); // no chance to clean up: the socket file stays
    QVERIFY(killed->waitForFinished(kBoundMs));
    QVERIFY(QFileInfo(socketPath(name)).exists());

    QProcess *next = startFirst(name);
    QVERIFY(next);
    QProcess *later = launch(name, {"again"});
    QVERIFY(later->waitForFinished(kBoundMs));
    QCOMPARE(later->readAllStandardOutput(), QByteArray("forwarded\n"));
    QCOMPARE(nextLine(*next), QByteArray(R"(["again"])"));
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
    SingleInstanceGuard guard(name);
    QSignalSpy received(&guard, &SingleInstanceGuard::launchReceived);
    QVERIFY(guard.ensureSingleInstance({}));

    // A helper started now is a later launch of this test process's instance.
    QProcess *later = launch(name, {"--from-helper"});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kBoundMs);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"--from-helper"});
    QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, kBoundMs);
    QCOMPARE(later->exitCode(), 0);

    // A second guard of the same name, even in this process, is not first.
    SingleInstanceGuard other(name);
    QVERIFY(!other.ensureSingleInstance({"--same-process"}));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, kBoundMs);
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList{"--same-process"});
}

QTEST_GUILESS_MAIN(TestSingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
