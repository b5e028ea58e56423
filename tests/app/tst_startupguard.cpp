// The real program, started twice on one store: whatever runtime folder each launch was given,
// exactly one runs. A launch that cannot reach the running one says so and ends without the store.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestStartupGuard::init()
{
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

QTEST_GUILESS_MAIN(TestStartupGuard)
#include "tst_startupguard.moc"
