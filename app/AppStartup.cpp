#include "AppStartup.h"

#include "AppLog.h"
#include "AppPaths.h"
#include "AppRoot.h"
#include "CrashLog.h"
#include "ErrorHooks.h"
#include "StartupFailure.h"
#include "SystemInfo.h"
#include "TimerOutlets.h"
#include "ExecutablePath.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "SingleInstanceGuard.h"
#include "SoundService.h"
#include "SystemColorScheme.h"
#include "SystemLaunchAtStartup.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#endif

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

// Waits for the store's load with the event loop running, since the load finishes on this thread. The
// system's error text when the file exists but cannot be read.
std::optional<QString> openStore(PreferenceStore &store)
{
    QFuture<void> opened = store.open();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(opened);
    if (!opened.isFinished())
        loop.exec();
    try {
        opened.waitForFinished();
        return std::nullopt;
    } catch (const std::exception &error) {
        qCCritical(lcApp) << "opening the preferences failed:" << error.what();
        // The store's message names the path too; the window shows the system's text on its own.
        QFile file(store.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        return QString::fromLocal8Bit(error.what());
    }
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
    const SystemColorScheme colorScheme;
    StartupFailure failure(reason, systemError, path, pathIsFolder, colorScheme.dark());
    return showStartupFailure(app, failure);
}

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

    PreferenceStore store(folder + QStringLiteral("/preferences.json"));
    if (const std::optional<QString> error = openStore(store)) {
        // The file exists but cannot be read (permissions, the disk): running on an empty store would hide the
        // problem, and writing would replace the user's data. Starting is refused, the file left untouched.
        return refuseToStart(app, StartupFailure::unreadableStoreText(), *error, store.filePath(), false);
    }
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &store, &PreferenceStore::flush);

    // The chosen alarm's sound file is made before anything can end a phase.
    SoundService sound;
    {
        QEventLoop loop;
        bool ready = false;
        sound.setAlarmTone(loadSettings(store).alarmTone(), [&] {
            ready = true;
            loop.quit();
        });
        if (!ready)
            loop.exec();
    }

    // The window service. The frame builds the window hidden; the service gives it its start-up options
    // and is the only one that shows it.
    MainWindow mainWindow(store);
    // A later launch brings this window forward (before the window is shown, start-up shows it anyway).
    QObject::connect(&guard, &SingleInstanceGuard::launchReceived, &mainWindow, &MainWindow::showOnSecondLaunch);

    SystemColorScheme colorScheme;
    SystemLaunchAtStartup launchAtStartup(executablePath());
    MainWindowActivator windowActivator(mainWindow);
    AppRoot root({.store = &store,
                  .sound = &sound,
                  .startup = &launchAtStartup,
                  .colorScheme = &colorScheme,
                  .window = &windowActivator,
                  .crashLog = crashLog,
                  .problemOutlets = {.openLink = &QDesktopServices::openUrl,
                                     .copyToClipboard = [](const QString &text) {
                                         QGuiApplication::clipboard()->setText(text);
                                     }}});

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    watchQmlErrors(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The stored language's catalogue before the first text is made; the frame follows later changes.
    InterfaceLanguage::apply(root.settingsController()->settings().lang(), &engine);
    engine.setInitialProperties({{QStringLiteral("appRoot"), QVariant::fromValue(&root)},
                                 {QStringLiteral("mainWindow"), QVariant::fromValue(&mainWindow)}});
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orlisk/App/Main.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    // The start-up window options, then the placing and showing, which runs alongside the first frames.
    mainWindow.attach(window);
    mainWindow.showWindowAtStart();
    return app.exec();
}
