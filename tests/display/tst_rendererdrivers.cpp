// The renderer the program draws with, seen from outside: the real program, started on a real X display from
// a fresh profile, maps a graphics driver only when it draws with the graphics renderer.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class TestRendererDrivers : public QObject
{
    Q_OBJECT

    // Whether the process maps a graphics driver (Mesa's DRI drivers and vendor libraries, a Vulkan driver).
    static bool mapsGraphicsDriver(qint64 pid)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        if (!maps.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = maps.readAll();
        return text.contains("_dri.so") || text.contains("libGLX_mesa") || text.contains("libEGL_mesa")
               || text.contains("libvulkan_");
    }

private slots:
    void theDriverLoadsOnlyForTheGraphicsRenderer_data()
    {
        QTest::addColumn<QString>("rendering");
        QTest::addColumn<bool>("driver");
        QTest::newRow("software") << "software" << false;
        QTest::newRow("gpu") << "gpu" << true;
    }
    void theDriverLoadsOnlyForTheGraphicsRenderer()
    {
        QFETCH(QString, rendering);
        QFETCH(bool, driver);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral("data"));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Orlisk/Focus")) && QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile preferences(data + QStringLiteral("/Orlisk/Focus/preferences.json"));
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        const QJsonObject settings{{QStringLiteral("soundEnabled"), false}};
        preferences.write(QJsonDocument(QJsonObject{
                                            {QStringLiteral("settings"),
                                             QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))},
                                            {QStringLiteral("seenGuide"), true},
                                            {QStringLiteral("rendering"), rendering},
                                        })
                              .toJson());
        preferences.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The stored choice decides, not the test run's.
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // A session bus that is not there: the program's calls to it fail at once. Unset, the bus library
        // would start one by forking dbus-launch from a process with many threads, and under the address
        // sanitizer such a child can hang on the sanitizer's own lock, with the program waiting for it.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-session-bus")));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.time.renderer.debug=true"));
        QProcess program;
        program.setProgram(QStringLiteral(ORLISK_PROGRAM));
        program.setProcessEnvironment(environment);
        QByteArray log;
        connect(&program, &QProcess::readyReadStandardError, this, [&] { log += program.readAllStandardError(); });
        program.start();
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        // A frame drawn, then the rest of the window built after it.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("time in renderer") && log.toLower().contains("frame rendered"), 30000);
        QTest::qWait(1500);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(mapsGraphicsDriver(program.processId()), driver);
    }
};

QTEST_GUILESS_MAIN(TestRendererDrivers)
#include "tst_rendererdrivers.moc"
