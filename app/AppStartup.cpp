#include "AppStartup.h"

#include "AppLog.h"
#include "AppPaths.h"
#include "AppRoot.h"
#include "CrashLog.h"
#include "DisplayOptions.h"
#include "DriverWarmUp.h"
#include "ErrorHooks.h"
#include "StartupFailure.h"
#include "SystemInfo.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "RendererProbe.h"
#include "SettingsController.h"
#include "SingleInstanceGuard.h"
#include "SoundService.h"
#include "SystemMotion.h"
#include "TrayIconImage.h"

#include <QFile>
#include <QFontDatabase>
#include <QFuture>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#endif
#ifdef Q_OS_LINUX
#include <QDBusConnection>
#endif

// The registration of QtQml.WorkerScript's types, in its library (below).
void QT_MANGLE_NAMESPACE(qml_register_types_QtQml_WorkerScript)();

namespace {

// Makes the data folder if needed and checks that a file can be written in it. The system's error text
// when not.
std::optional<QString> checkDataFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        return QString::fromStdString(error.message());
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    return std::nullopt;
}

// The system's error text for a store whose load failed with `error`: the file exists but cannot be read.
QString storeOpenError(const PreferenceStore &store, const std::exception &error)
{
    qCCritical(lcApp) << "opening the preferences failed:" << error.what();
    // The store's message names the path too; the window shows the system's text on its own.
    QFile file(store.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString::fromLocal8Bit(error.what());
}

// The user-visible text for a launch that the single-instance guard refused.
QString refusedLaunchText(const SingleInstanceGuard &guard)
{
    if (guard.lockHeldElsewhere())
        return QCoreApplication::translate(
            "AppStartup", "Orlisk Focus is already running with the same data, but it did not answer. "
                          "Close the Orlisk Focus window that is open and start it again.");
    return QCoreApplication::translate("AppStartup",
                                       "Orlisk Focus cannot start because it cannot lock its data folder (%1).")
        .arg(guard.problem());
}

// Shows why start-up cannot go on, in a window of its own, and returns the exit code.
int refuseToStart(QGuiApplication &app, const QString &reason, const QString &systemError, const QString &path,
                  bool pathIsFolder)
{
    StartupFailure failure(reason, systemError, path, pathIsFolder, AppRoot::systemSchemeDark());
    return showStartupFailure(app, failure);
}

// The files the first frame is built from: the frame, the home screen and its loader, the timer's page.
constexpr std::array firstFrameFiles = {
    mainFrameFile,
    startPageFile,
    homeScreenFile,
    "qrc:/qt/qml/Orlisk/Timer/TimerPage.qml",
};

constexpr QByteArrayView firstFrameImports = "import QtQuick\nimport Orlisk.App\nimport Orlisk.Settings\n"
                                             "import Orlisk.Stats\nimport Orlisk.Thoughts\nimport Orlisk.Timer\n"
                                             "import Orlisk.Tray\nimport Orlisk.Ui\nQtObject {}\n";

// QtQml, which every file imports, imports QtQml.WorkerScript. Its types come from the library the program
// links, kept linked by this reference, and importing it then loads no plugin. A plugin loaded there waited
// for the system's library loader, which loads one library at a time, while the graphics driver loaded on the
// warm-up's thread: about 15 ms of the first frame's imports, with this thread idle.
void (*volatile const workerScriptTypes)() = &QT_MANGLE_NAMESPACE(qml_register_types_QtQml_WorkerScript);

// The start-up steps that wait for work off this thread, each going on from the one before on the program's
// one event loop: the store's load, then the chosen alarm's sound file, then the application root and the
// window. What they make lives as long as the event loop runs.
class Launch
{
public:
    Launch(QGuiApplication &app, CrashLog *crashLog, SingleInstanceGuard &guard, const QString &folder)
        : m_app(app)
        , m_crashLog(crashLog)
        , m_guard(guard)
        , m_store(folder + QStringLiteral("/preferences.json"))
    {
    }

    void start()
    {
        // Unless the software renderer is chosen, the graphics driver loads on a thread of its own as soon as
        // the file is read, alongside this thread's imports and the loader thread's compiling (which wait
        // for the driver's libraries while the system's library loader maps them: one library loads at a
        // time). The loading thread's copy keeps the warm-up alive as long as it needs it.
        m_driver->prepare();
        m_store
            .open([driver = m_driver](const PreferenceValues &values) {
                if (!DisplayOptions::softwareChosenIn(values))
                    driver->start();
            })
            .then(&m_store, [this](QFuture<void> opened) {
                // A continuation keeps what it throws in a future nobody reads: the start would stop there,
                // windowless and silent. Logged as critical, it reaches the crash log for the next start.
                try {
                    storeOpened(opened);
                } catch (const std::exception &error) {
                    qCCritical(lcApp) << "the start stopped after the store opened:" << error.what();
                    QCoreApplication::exit(1);
                }
            });
        // While the store opens: the engine, and the first frame's QML compiled on the engine's loader thread.
        m_engine = std::make_unique<QQmlApplicationEngine>();
        watchQmlErrors(*m_engine);
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_engine->addImageProvider(TrayIconImage::providerId(), new TrayIconImage::Provider);
        // The modules those files import, imported first on this thread: a module's plugin is set up on the
        // engine's thread, and the loader thread would otherwise wait for it while this thread loads the
        // graphics driver.
        [[maybe_unused]] auto *const linked = workerScriptTypes; // QtQml.WorkerScript's types, linked (above)
        QQmlComponent imports(m_engine.get());
        imports.setData(firstFrameImports.toByteArray(), QUrl());
        if (imports.isError())
            qCWarning(lcApp) << "importing the first frame's modules failed:" << imports.errorString();
        for (const char *file : firstFrameFiles)
            m_precompiled.push_back(std::make_unique<QQmlComponent>(m_engine.get(), QUrl(QLatin1String(file)),
                                                                    QQmlComponent::Asynchronous));
    }

    // A start that ends before the file was read starts no warm-up afterwards.
    ~Launch() { m_driver->release(); }
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;

    // The program's exit code, from the event loop's.
    [[nodiscard]] int exitCode(int loopCode) const { return m_failure ? 1 : loopCode; }

private:
    void storeOpened(QFuture<void> opened)
    {
        try {
            opened.waitForFinished();
        } catch (const std::exception &error) {
            // The file exists but cannot be read (permissions, the disk): running on an empty store would hide
            // the problem, and writing would replace the user's data. Starting is refused, the file left
            // untouched.
            m_driver->release();
            m_failure = std::make_unique<StartupFailure>(StartupFailure::unreadableStoreText(),
                                                         storeOpenError(m_store, error), m_store.filePath(), false,
                                                         AppRoot::systemSchemeDark());
            m_failureWindow = openStartupFailureWindow(*m_failure);
            if (!m_failureWindow)
                QCoreApplication::exit(1);
            return;
        }
        QObject::connect(&m_app, &QCoreApplication::aboutToQuit, &m_store, &PreferenceStore::flush);
        m_systemMotion = std::make_unique<SystemMotion>();
        m_display = std::make_unique<DisplayOptions>(&m_store, m_systemMotion.get());
        // The chosen alarm's sound file is made before anything can end a phase.
        m_sound = AppRoot::makeSystemSound();
        m_sound->setAlarmTone(loadSettings(m_store).alarmTone(), [this] {
            QTimer::singleShot(0, m_sound.get(), [this] { openWindow(); });
        });
        // The renderer for the run, before any window exists. The graphics renderer's platform side (its
        // first context) is made with the window, after the home screen (`loadMainFrame`): the driver loads
        // on the warm-up's thread meanwhile.
        m_display->applyBeforeWindow();
        if (m_display->softwareInUse())
            m_driver->release();
    }

    void openWindow()
    {
        m_root = AppRoot::forSystem({.store = &m_store, .guard = &m_guard, .crashLog = m_crashLog}, std::move(m_sound));
        MainWindow *mainWindow = m_root->mainWindow();

        // Texts drawn as the software renderer draws them, from the font engine's own glyphs: the graphics
        // renderer then makes no glyph fields of its own, which cost the first frame a font loaded afresh
        // for each weight and a shader of their own.
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
        QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreationFailed, &m_app,
                         [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        QQuickWindow *window = loadMainFrame(*m_engine, m_root.get(), mainWindow);
        m_precompiled.clear();
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        // The start-up window options, then the placing and showing, which runs alongside the first frames.
        mainWindow->attach(window);
        // Kept loaded until the window's first frame: by then the window's own context (or device) holds the
        // driver.
        auto swapped = std::make_shared<QMetaObject::Connection>();
        *swapped = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [driver = m_driver, swapped] {
                QObject::disconnect(*swapped);
                driver->release();
            },
            Qt::DirectConnection);
        mainWindow->showWindowAtStart();
        // What this machine draws with, found after the first frame for the next start.
        m_display->probeAfterFirstFrame(window, QCoreApplication::applicationFilePath(),
                                        {QString::fromLatin1(rendererProbeArgument)});
    }

    QGuiApplication &m_app;
    CrashLog *m_crashLog;
    SingleInstanceGuard &m_guard;
    PreferenceStore m_store;
    std::shared_ptr<DriverWarmUp> m_driver = std::make_shared<DriverWarmUp>();
    std::unique_ptr<StartupFailure> m_failure;
    std::unique_ptr<QQmlApplicationEngine> m_failureWindow;
    // Until the root takes it.
    std::unique_ptr<SoundService> m_sound;
    std::unique_ptr<AppRoot> m_root;
    std::unique_ptr<SystemMotion> m_systemMotion;
    std::unique_ptr<DisplayOptions> m_display;
    // Last: the window goes first, while everything it shows still exists.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The first frame's files compiling while the store opens, until the window is built from them.
    std::vector<std::unique_ptr<QQmlComponent>> m_precompiled;
};

} // namespace

void tellUserStartupProblem(const QString &text)
{
    // The start-up failure window shows it as well: the terminal line is for whoever started the program
    // from one (a Windows program without a console has none).
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

int runApplication(QGuiApplication &app)
{
    QGuiApplication::setOrganizationName(QStringLiteral("Orlisk"));
    QGuiApplication::setApplicationName(QStringLiteral("Focus"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orlisk Focus"));
    // One application id for the desktop entry (the Wayland app id) and, on Windows, the taskbar's grouping
    // and the notifications (the Start-menu shortcut carries the same AppUserModelID).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORLISK_APP_ID));
#ifdef Q_OS_WIN
    if (const HRESULT result = SetCurrentProcessExplicitAppUserModelID(L"" ORLISK_APP_ID); FAILED(result))
        qCWarning(lcApp) << "setting the AppUserModelID failed:" << Qt::hex << quint32(result);
#endif
    // The version text, kept for the whole run: every crash entry and every mail to support carries it.
    QGuiApplication::setApplicationVersion(appVersion());

    // The error hooks, from here on. The log lives as long as the process: the hooks may still write to it
    // while static objects are destroyed, so it is held by a static pointer and never deleted.
    static CrashLog *const crashLog = new CrashLog({appVersion(), osLabel(), osVersionText()});
    installErrorHooks(*crashLog, appSupportFolder());

    // Without a data folder that can be written, nothing the user does could be kept (nor its lock taken).
    const QString folder = appSupportFolder();
    if (const std::optional<QString> error = checkDataFolder(folder)) {
        qCCritical(lcApp) << "the data folder" << folder << "cannot be written:" << *error;
        return refuseToStart(app, StartupFailure::unwritableFolderText(), *error, folder, true);
    }

    // One instance per store: a later launch hands its arguments to the running one and ends here. A launch
    // that can neither take the lock nor reach the holder never opens the store.
    SingleInstanceGuard guard;
    switch (guard.ensureSingleInstance(QCoreApplication::arguments().mid(1))) {
    case SingleInstanceGuard::Outcome::first:
        break;
    case SingleInstanceGuard::Outcome::handedOver:
        return 0;
    case SingleInstanceGuard::Outcome::refused:
        qCWarning(lcApp) << "start-up refused by the single-instance guard:" << guard.problem();
        tellUserStartupProblem(refusedLaunchText(guard));
        return refuseToStart(app, refusedLaunchText(guard), guard.problem(), folder, true);
    }

    // The system's font list is read meanwhile on a worker thread, for the window's first texts (the font
    // database is thread-safe; whoever asks first reads it, the others wait for it). Done before the
    // application object goes.
    QFuture<void> fonts = QtConcurrent::run([] { QFontDatabase::families(); });
#ifdef Q_OS_LINUX
    // The session bus, connected before the graphics driver starts loading. Qt's accessibility bridge asks for
    // it as the event loop starts, and the thread that serves the connection, made then, waited for the
    // driver: setting up a new thread takes the system's library loader, which the warm-up's thread holds
    // while it maps the driver (about 11 ms, with the start going no further). Connected here it costs about
    // a millisecond, which the bridge and the tray would have spent later.
    QDBusConnection::sessionBus();
#endif
    Launch launch(app, crashLog, guard, folder);
    launch.start();
    const int code = launch.exitCode(app.exec());
    fonts.waitForFinished();
    return code;
}
