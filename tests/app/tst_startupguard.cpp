// The real program, started twice on one store: whatever runtime folder each launch was given,
// exactly one runs. A launch that cannot reach the running one says so and ends without the store. A data
// folder that cannot be made or a store that cannot be read stops start-up in the failure window.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBoundMs = 60000; // only keeps a broken build from hanging the run

} // namespace

class TestStartupGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneStoreTwoRuntimeFoldersOneInstance();
    void aLaunchThatCannotReachTheRunningOneSaysSo();
    void aDataFolderOrStoreThatCannotBeUsedStopsStartUp_data();
    void aDataFolderOrStoreThatCannotBeUsedStopsStartUp();

private:
    enum class Runtime { own, unset, refused };
    QProcess *launch(Runtime runtime);
    QString lockFile() const { return m_data->filePath("Orlisk/Focus/orlisk_focus_single_instance.lock"); }
    // The store's bytes, empty when there is no file.
    QByteArray storeBytes() const
    {
        QFile file(m_data->filePath("Orlisk/Focus/preferences.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Waits until the instance holds the lock and has noted where it listens (or that it cannot).
    bool waitUntilRunning(QProcess &process) const;

    // A fresh home and store for every test.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_data;
    int m_launches = 0;
    // Launches run as the user "nobody", the store left root's (the only way to make a file unreadable to
    // a test that runs as root).
    bool m_asNobody = false;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestStartupGuard::init()
{
    m_asNobody = false;
    m_home = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(m_data->isValid());
}

void TestStartupGuard::cleanup()
{
    for (const auto &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kBoundMs);
        }
    }
    m_processes.clear();
    m_home.reset();
    m_data.reset();
}

QProcess *TestStartupGuard::launch(Runtime runtime)
{
    const QString own = m_home->filePath(QStringLiteral("launch%1").arg(++m_launches));
    QDir().mkpath(own + "/runtime");
    QFile::setPermissions(own + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home->path());
    environment.insert("XDG_DATA_HOME", m_data->path()); // the one store
    environment.insert("XDG_CONFIG_HOME", own + "/config");
    environment.insert("XDG_CACHE_HOME", own + "/cache");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("TMPDIR", own);
    // No session bus: its calls fail at once, where the bus library would otherwise fork dbus-launch from a
    // process with many threads (under the address sanitizer such a child can hang on the sanitizer's lock).
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + own + "/no-session-bus");
    switch (runtime) {
    case Runtime::own:
        environment.insert("XDG_RUNTIME_DIR", own + "/runtime");
        break;
    case Runtime::unset:
        environment.remove("XDG_RUNTIME_DIR");
        break;
    case Runtime::refused: {
        // The fallback folder made first by someone else: open to everyone, so it is refused.
        environment.remove("XDG_RUNTIME_DIR");
        const QByteArray fallback = QFile::encodeName(own + "/orlisk-focus-" + QString::number(::geteuid()));
        ::mkdir(fallback.constData(), 0700);
        ::chmod(fallback.constData(), 0777);
        break;
    }
    }
    auto process = std::make_unique<QProcess>();
    if (m_asNobody) {
        const bool handedOver =
            QProcess::execute("chown", {"-R", "65534:65534", m_home->path(), m_data->path()}) == 0
            && ::chown(QFile::encodeName(m_data->filePath("Orlisk/Focus/preferences.json")).constData(), 0, 0) == 0;
        if (!handedOver) {
            qCritical() << "handing the test's folders to the user nobody failed";
            return nullptr;
        }
        process->setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(125);
        });
    }
    process->setProgram(QStringLiteral(ORLISK_PROGRAM));
    process->setProcessEnvironment(environment);
    process->start();
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

bool TestStartupGuard::waitUntilRunning(QProcess &process) const
{
    return QTest::qWaitFor(
        [&] {
            QFile lock(lockFile());
            return process.state() == QProcess::Running && lock.open(QIODevice::ReadOnly)
                && lock.readAll().endsWith('\n');
        },
        kBoundMs);
}

void TestStartupGuard::oneStoreTwoRuntimeFoldersOneInstance()
{
    QProcess *first = launch(Runtime::own);
    QVERIFY(waitUntilRunning(*first));

    QProcess *second = launch(Runtime::unset);
    QVERIFY(second->waitForFinished(kBoundMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0); // handed over
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartupGuard::aLaunchThatCannotReachTheRunningOneSaysSo()
{
    QProcess *first = launch(Runtime::refused); // runs guarded, but hears of no later launch
    QVERIFY(waitUntilRunning(*first));
    QFile lock(lockFile());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray("\n"));

    // The later launch tells why nothing opened (on its standard error and in its start-up failure
    // window, which stays until the user quits it) and never opens the store.
    const QByteArray storeBefore = storeBytes();
    QProcess *second = launch(Runtime::own);
    QByteArray said;
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += second->readAllStandardError();
            return said.contains("Orlisk Focus is already running with the same data");
        },
        kBoundMs));
    QCOMPARE(second->state(), QProcess::Running); // the window is up
    second->kill();
    QVERIFY(second->waitForFinished(kBoundMs));
    QCOMPARE(storeBytes(), storeBefore);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartupGuard::aDataFolderOrStoreThatCannotBeUsedStopsStartUp_data()
{
    QTest::addColumn<bool>("storeUnreadable");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("a file where the data folder goes") << false << QByteArray("cannot be written: \"Not a directory\"");
    QTest::newRow("a store that cannot be read") << true << QByteArray("opening the preferences failed");
}

void TestStartupGuard::aDataFolderOrStoreThatCannotBeUsedStopsStartUp()
{
    QFETCH(bool, storeUnreadable);
    QFETCH(QByteArray, logged);
    // A store with something in it, or a file where the data folder would be made.
    QVERIFY(!storeUnreadable || QDir().mkpath(m_data->filePath("Orlisk/Focus")));
    QFile blocker(m_data->filePath(storeUnreadable ? "Orlisk/Focus/preferences.json" : "Orlisk"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QVERIFY(blocker.write("{\"seenGuide\":true}") > 0);
    blocker.close();
    if (storeUnreadable) {
        QVERIFY(blocker.setPermissions({}));
        m_asNobody = ::geteuid() == 0;
    }
    const QByteArray before = storeBytes();

    // The window that says why stays until the user quits it; the store is never written.
    QProcess *process = launch(Runtime::own);
    QVERIFY(process);
    QByteArray said;
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += process->readAllStandardError();
            return said.contains(logged) || process->state() == QProcess::NotRunning;
        },
        kBoundMs));
    QVERIFY2(said.contains(logged), said.constData());
    QTest::qWait(500); // time to end, had the window not opened
    QCOMPARE(process->state(), QProcess::Running);
    process->kill();
    QVERIFY(process->waitForFinished(kBoundMs));
    QCOMPARE(storeBytes(), before);
}

QTEST_GUILESS_MAIN(TestStartupGuard)
#include "tst_startupguard.moc"
