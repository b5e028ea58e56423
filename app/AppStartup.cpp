#include "AppStartup.h"

#include "AppLog.h"
#include "AppPaths.h"
#include "AppRoot.h"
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

#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace {

// Waits for the store's load with the event loop running, since the load finishes on this thread.
bool openStore(PreferenceStore &store)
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
        return true;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Orlisk Focus: the preferences could not be read: %s\n", error.what());
        return false;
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

} // namespace

void tellUserStartupProblem(const QString &text)
{
    // The problem window will show this too; until then the terminal is the only place on Linux, and
    // a Windows program without a console has none.
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

int runApplication(QGuiApplication &app)
{
    QGuiApplication::setOrganizationName(QStringLiteral("Orlisk"));
    QGuiApplication::setApplicationName(QStringLiteral("Focus"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orlisk Focus"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORLISK_VERSION));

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
        return 1;
    }

    PreferenceStore store(appSupportFolder() + QStringLiteral("/preferences.json"));
    if (!openStore(store)) {
        // The file exists but cannot be read (permissions): run on an empty store that writes nothing back
        // would hide the problem; starting is refused instead, and the file is left untouched.
        return 1;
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
                  .window = &windowActivator});

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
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
