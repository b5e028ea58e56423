/*
 * Builds the program's long-lived objects and connects them. `forSystem` makes the system-backed
 * parts, lists pointers to them in a `Services` and passes both to the private constructor; the
 * public constructor goes the same way with the caller's services and no parts. The settings,
 * timer, log and tray are then built on those services. The constructor's body does what needs
 * finished objects: it fills gaps in the outlets, brings timer and log to their starting state and
 * connects the signals. From then on a settings change reaches the timer, the figures and the
 * theme, and failures reach the error reporter.
 */
#include "AppRoot.h"

#include "AppLog.h"
#include "SystemInfo.h"

#include "DayTimer.h"
#include "GuideFlag.h"
#include "ExecutablePath.h"
#include "MainWindow.h"
#include "PreciseTicker.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "SingleInstanceGuard.h"
#include "SteadyClock.h"
#include "SystemAwaySource.h"
#include "SystemClock.h"
#include "SystemColorScheme.h"
#include "SystemLaunchAtStartup.h"
#include "TimerOutlets.h"
#include "InstallerLauncher.h"
#include "PublisherCheck.h"
#include "SystemNotifier.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

// The system's implementations behind the program's root.
struct AppRoot::SystemParts
{
    std::unique_ptr<SoundService> sound;
    SystemColorScheme colorScheme;
    SystemLaunchAtStartup launchAtStartup{executablePath()};
    std::unique_ptr<MainWindow> mainWindow;
    // Built on `mainWindow`, so it stands after it: members are destroyed in reverse order, and
    // the activator goes before the window service.
    std::unique_ptr<MainWindowActivator> windowActivator;
    // Must stay above `away`, whose initializer uses this clock.
    BootClock awayClock;
    SystemAwaySource away{awayClock};
    SystemInstallerLauncher installerLauncher;
    SystemPublisherCheck publisherCheck;
    // Stays below the launcher and the publisher check: its configuration holds pointers to both,
    // so it has to be destroyed before them.
    std::unique_ptr<UpdateService> updates;
};

std::unique_ptr<SoundService> AppRoot::makeSystemSound()
{
    return std::make_unique<SoundService>(createSystemPlayerBackend());
}

std::unique_ptr<AppRoot> AppRoot::forSystem(const Startup &startup, std::unique_ptr<SoundService> sound)
{
    // On the heap, as addresses of its members are handed out below. Moving the `unique_ptr` into
    // the root later moves only the pointer, so those addresses stay valid.
    auto parts = std::make_unique<SystemParts>();
    parts->sound = std::move(sound);
    // The window service. The frame builds the window hidden; the service gives it its start-up options and
    // is the only one that shows it.
    parts->mainWindow = std::make_unique<MainWindow>(*startup.store);
    // A later launch brings this window forward (before the window is shown, start-up shows it anyway).
    connect(startup.guard, &SingleInstanceGuard::launchReceived, parts->mainWindow.get(),
            &MainWindow::showOnSecondLaunch);
    parts->windowActivator = std::make_unique<MainWindowActivator>(*parts->mainWindow);
    UpdateService::Config updates = UpdateService::systemConfig();
    // The configuration receives plain pointers to members of `parts`, and has to be complete
    // before it is moved into the service below.
    updates.launcher = &parts->installerLauncher;
    updates.publisherCheck = &parts->publisherCheck;
    updates.appVersion = &appVersion;
    updates.openLink = &QDesktopServices::openUrl;
    parts->updates = std::make_unique<UpdateService>(std::move(updates));
    // The pointers here own nothing. Those into `parts` live as long as the root; the store and
    // the crash log belong to the caller and must outlive it.
    const Services services{.store = startup.store,
                            .sound = parts->sound.get(),
                            .startup = &parts->launchAtStartup,
                            .colorScheme = &parts->colorScheme,
                            .window = parts->windowActivator.get(),
                            .crashLog = startup.crashLog,
                            .problemOutlets = {.openLink = &QDesktopServices::openUrl,
                                               .copyToClipboard = [](const QString &text) {
                                                   QGuiApplication::clipboard()->setText(text);
                                               }},
                            .away = &parts->away,
                            .updates = parts->updates.get(),
                            // No share dialog of the system's: the about panel shows its own sheet.
                            .aboutOutlets = {.openLink = &QDesktopServices::openUrl,
                                             .copyToClipboard = [](const QString &text) {
                                                 QGuiApplication::clipboard()->setText(text);
                                             }},

                            .makeNotifier = &createSystemNotifier,
                            .makeShortcuts = [] {
                                ShortcutSupport support = ShortcutSupport::unsupported;
                                // A statement of its own, so that `support` is read only after
                                // this call had its chance to set it. Within one argument list the
                                // order would not be fixed.
                                auto grabber = createSystemShortcutGrabber(&support);
                                return std::make_unique<GlobalShortcuts>(std::move(grabber), support);
                            },
                            .queryTrayHost = &Tray::querySystemHost};
    // `std::make_unique` cannot reach the private constructor, hence the plain `new`.
    return std::unique_ptr<AppRoot>(new AppRoot(std::move(parts), services));
}

bool AppRoot::systemSchemeDark()
{
    // Asks a temporary object, so the answer holds for this moment and no later change is
    // reported.
    return SystemColorScheme().dark();
}

MainWindow *AppRoot::mainWindow() const
{
    return m_system ? m_system->mainWindow.get() : nullptr;
}

AppRoot::AppRoot(const Services &services, QObject *parent) : AppRoot(nullptr, services)
{
    // The private constructor takes no parent, so the object has none while its members are being
    // built.
    setParent(parent);
}

// Members are built in the order the header declares them, whatever the order written here, and
// many take references to earlier ones: the timer needs the settings, clocks, ticker and log.
// Moving a declaration in the header can hand out an object that does not exist yet. Destruction
// runs backwards, from the tray to the system parts. `store` is dereferenced without a test, so it
// must not be null.
AppRoot::AppRoot(std::unique_ptr<SystemParts> parts, const Services &services)
    : m_system(std::move(parts))
    , m_services(services)
    , m_errorReporter(std::make_unique<ErrorReporter>(services.crashLog))
    , m_problemReports(services.crashLog ? std::make_unique<ProblemReports>(
                                               *services.crashLog,
                                               SupportMailFacts{appVersion(), systemName(), osVersionText()},
                                               services.problemOutlets)
                                         : nullptr)
    , m_settings(std::make_unique<SettingsController>(*services.store, services.sound, services.startup))
    , m_clock(std::make_unique<SystemClock>())
    , m_steadyClock(std::make_unique<BootClock>())
    , m_ticker(std::make_unique<PreciseTicker>())
    , m_timerSounds(services.sound ? std::make_unique<SoundServiceTimerSounds>(*services.sound) : nullptr)
    , m_windowGate(std::make_unique<SettingsGatedActivator>(*m_settings, services.window))
    , m_dayTimer(std::make_unique<QtDayTimer>())
    , m_sessionLog(std::make_unique<SessionLog>(*services.store, *m_clock, m_dayTimer.get()))
    , m_focusTimer(std::make_unique<FocusTimer>(
          *m_settings, *m_clock, *m_steadyClock, *m_ticker,
          FocusTimer::Outlets{.recorder = m_sessionLog.get(), .sounds = m_timerSounds.get(), .window = m_windowGate.get()}))
    , m_awayWatch(std::make_unique<AwayWatch>(services.away, *m_focusTimer, *m_settings))
    , m_thoughts(std::make_unique<ThoughtList>(*services.store, *m_clock, services.problemOutlets.copyToClipboard))
    , m_showGuide(!GuideFlag::seen(*services.store))
    , m_tray(std::make_unique<Tray>(*services.store, *m_settings,
                                    services.makeNotifier ? services.makeNotifier() : nullptr,
                                    services.makeShortcuts ? services.makeShortcuts() : nullptr, false))
{
    // A copy, as `services` is const; only outlets the caller left empty are filled in.
    AboutLinks::Outlets about = services.aboutOutlets;
    if (!about.readVersion)
        about.readVersion = &appVersion;
    // Reads the settings at each call, so links follow a later change of language. Capturing
    // `this` holds because `m_aboutLinks` is declared after `m_settings` and is destroyed before
    // it.
    if (!about.language)
        about.language = [this] { return m_settings->settings().lang(); };
    // Made here and not in the initializer list because the defaults above have to be in place
    // first; until this line the pointer is null.
    m_aboutLinks = std::make_unique<AboutLinks>(std::move(about), systemName(), osVersionText());
    // A preference file that could not be read in full: the user hears where it went, so that nothing seems lost.
    if (const QString aside = services.store->setAsidePath(); !aside.isEmpty()) {
        m_errorReporter->record(QStringLiteral("the preference file could not be read in full; kept as %1").arg(aside),
                                QStringLiteral("opening the preference file"));
        // For display: on Windows "C:/a/b" becomes "C:\a\b". This and the next value back
        // properties marked CONSTANT, which have no change signal, so both must be set before the
        // interface reads them.
        m_storeSetAside = QDir::toNativeSeparators(aside);
        m_storeKeptSome = services.store->setAsideKeptSome();
    }
    // The capture box of the tray and of the global key keeps its thoughts in the same list as the jot sheet.
    m_tray->setThoughtSink(m_thoughts.get());
    // The tray's host answers on the event loop: start-up does not wait for the desktop.
    if (services.queryTrayHost)
        services.queryTrayHost(m_tray.get(), [tray = m_tray.get()](bool present) { tray->setHostPresent(present); });

    // Called once by hand, since the signal connected next tells only of later changes.
    m_focusTimer->applySettings();
    connect(m_settings.get(), &SettingsController::settingsChanged, m_focusTimer.get(), &FocusTimer::applySettings);
    // The log reloads when the timer's count of stored records moved.
    m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount());
    connect(m_focusTimer.get(), &FocusTimer::savedRecordCountChanged, m_sessionLog.get(),
            [this] { m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount()); });
    // The figures follow the date: the log watches midnight itself; a settings change (the language among
    // them) and the program becoming active again (after a sleep, say) work them out afresh.
    connect(m_settings.get(), &SettingsController::settingsChanged, m_sessionLog.get(), &SessionLog::refreshFigures);
    // The application object outlives this root. With the log as context, the connection ends when
    // the log is destroyed, so the lambda cannot run on a root that is gone.
    connect(qApp, &QGuiApplication::applicationStateChanged, m_sessionLog.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_sessionLog->checkDate();
    });
    // Failures the user can act on reach the window, and the crash log, through the one reporter.
    ErrorReporter *reporter = m_errorReporter.get();
    // The reporter is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards. The text for the user is fetched when the failure happens,
    // not when the signal is connected.
    connect(m_settings.get(), &SettingsController::saveFailed, reporter, [reporter](const QString &what) {
        qCWarning(lcApp) << "saving the settings failed:" << what;
        reporter->reportToUser(what, QStringLiteral("saving the settings"), ErrorReporter::settingsSaveFailedText());
    });
    connect(m_focusTimer.get(), &FocusTimer::failed, reporter, [reporter](const QString &what) {
        qCWarning(lcApp) << "storing a session record failed:" << what;
        reporter->reportToUser(what, QStringLiteral("storing a session record"), ErrorReporter::sessionNotSavedText());
    });
    connect(m_thoughts.get(), &ThoughtList::saveFailed, reporter, [reporter](const QString &what) {
        qCWarning(lcApp) << "saving the thoughts failed:" << what;
        reporter->reportToUser(what, QStringLiteral("saving the thoughts"), ThoughtList::saveFailedText());
    });
    // Sound is optional, and connecting from a null sender would only log a warning. The service
    // is not owned by a member below the reporter and can outlive it, so the context object
    // matters here too.
    if (m_services.sound) {
        connect(m_services.sound, &SoundService::playerFailed, reporter, [reporter](const QString &message) {
            qCWarning(lcApp) << "starting a sound player failed:" << message;
            reporter->reportToUser(message, QStringLiteral("starting a sound player"),
                                   ErrorReporter::soundPlayerFailedText());
        });
        connect(m_services.sound, &SoundService::soundFileUnavailable, reporter, [reporter](const QString &message) {
            qCWarning(lcApp) << "a sound had no file to play:" << message;
            reporter->reportToUser(message, QStringLiteral("making a sound file"),
                                   ErrorReporter::soundFileUnavailableText());
        });
        connect(m_services.sound, &SoundService::playerEndedWithError, reporter, [reporter](const QString &message) {
            qCWarning(lcApp) << "a sound player ended with an error:" << message;
            reporter->reportToUser(message, QStringLiteral("playing a sound"), ErrorReporter::soundPlayerEndedText());
        });
    }
    if (m_services.colorScheme)
        connect(m_services.colorScheme, &SystemColorScheme::darkChanged, this, &AppRoot::systemDarkChanged);
    // Chains signal to signal: a change of the system's scheme announces `systemDark` first and
    // then `darkInUse`. The second is sent even if the theme mode is fixed and the value stays the
    // same; readers then get the same answer again.
    connect(this, &AppRoot::systemDarkChanged, this, &AppRoot::darkInUseChanged);
    connect(m_settings.get(), &SettingsController::settingsChanged, this, &AppRoot::darkInUseChanged);
}

// Defined here because `SystemParts` and the classes the header only declares are complete in this
// place, as their `unique_ptr` members need for deleting.
AppRoot::~AppRoot() = default;

void AppRoot::finishGuide()
{
    // A second call neither writes to the store nor signals.
    if (!m_showGuide)
        return;
    GuideFlag::markSeen(*m_services.store);
    // Changed before the signal, so that whoever reads `showGuide` in answer to it finds false.
    m_showGuide = false;
    emit showGuideChanged();
}

bool AppRoot::systemDark() const
{
    // Without a colour scheme service the system counts as light.
    return m_services.colorScheme && m_services.colorScheme->dark();
}

bool AppRoot::darkInUse() const
{
    const AppThemeMode mode = m_settings->settings().themeMode();
    // Mode dark gives true without asking the system; mode system on a dark desktop gives true as
    // well; any other mode gives false.
    return mode == AppThemeMode::dark || (mode == AppThemeMode::system && systemDark());
}
