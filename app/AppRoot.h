#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class CrashLog;
class LaunchAtStartup;
class MainWindow;
class PreferenceStore;
class SingleInstanceGuard;
#include "AboutLinks.h"
#include "ErrorReporter.h"
#include "FocusTimer.h"
#include "ProblemReports.h"
#include "SessionLog.h"
#include "SettingsController.h"
#include "SoundService.h"
#include "ThoughtList.h"
#include "UpdateService.h"
#include "Tray.h"
class PreciseTicker;
class TimerSounds;
class WindowActivator;
class SystemClock;
class BootClock;
class QtDayTimer;
class SystemColorScheme;
class AwaySource;
#include "AwayWatch.h"

// The composition root: owns the program's long-lived objects, wires them to each other and hands them to
// the user interface. It is the one place that picks a concrete implementation of a service (the system's,
// in `forSystem`); nothing below it does.
class AppRoot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the program's entry")
    Q_PROPERTY(SettingsController *settingsController READ settingsController CONSTANT)
    Q_PROPERTY(FocusTimer *focusTimer READ focusTimer CONSTANT)
    Q_PROPERTY(SessionLog *sessionLog READ sessionLog CONSTANT)
    Q_PROPERTY(ThoughtList *thoughts READ thoughts CONSTANT)
    Q_PROPERTY(SoundService *sound READ sound CONSTANT)
    Q_PROPERTY(ErrorReporter *errorReporter READ errorReporter CONSTANT)
    Q_PROPERTY(ProblemReports *problemReports READ problemReports CONSTANT)
    Q_PROPERTY(UpdateService *updateService READ updateService CONSTANT)
    Q_PROPERTY(AboutLinks *aboutLinks READ aboutLinks CONSTANT)
    Q_PROPERTY(bool showGuide READ showGuide NOTIFY showGuideChanged)
    Q_PROPERTY(QString storeSetAside READ storeSetAside CONSTANT)
    Q_PROPERTY(bool storeKeptSome READ storeKeptSome CONSTANT)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
    // The brightness in use: the theme mode, or the system's setting in mode system.
    Q_PROPERTY(bool darkInUse READ darkInUse NOTIFY darkInUseChanged)
    Q_PROPERTY(AwayWatch *awayWatch READ awayWatch CONSTANT)
    Q_PROPERTY(Tray *tray READ tray CONSTANT)

public:
    struct Services
    {
        PreferenceStore *store = nullptr;        // open; required
        SoundService *sound = nullptr;           // may be null: no sound
        LaunchAtStartup *startup = nullptr;      // may be null
        SystemColorScheme *colorScheme = nullptr; // may be null: light
        WindowActivator *window = nullptr;       // may be null: the timer does not bring a window forward
        CrashLog *crashLog = nullptr;            // may be null: failures are told but not written down
        ProblemReports::Outlets problemOutlets;  // where "Send to us" opens its mail and copies the report
        AwaySource *away = nullptr;              // may be null: being away is not noticed
        UpdateService *updates = nullptr;        // may be null: the Updates card cannot check
        // Where the about panel opens its links, copies and shares. Its version and language, when not
        // given, are the program's version text and the settings' language.
        AboutLinks::Outlets aboutOutlets;
        // The system's notifications and global shortcuts; null: the tray icon's messages, no shortcuts.
        std::function<std::unique_ptr<Notifier>()> makeNotifier;
        std::function<std::unique_ptr<GlobalShortcuts>()> makeShortcuts;
        // Asks whether the desktop has a tray and gives the answer to its callback, now or later (on this
        // thread, while the context lives); null: no tray.
        std::function<void(QObject *context, std::function<void(bool)> answer)> queryTrayHost;
    };

    // What start-up made before the window, for the program's own root.
    struct Startup
    {
        PreferenceStore *store = nullptr;      // open; required
        SingleInstanceGuard *guard = nullptr;  // required: a later launch brings the window forward
        CrashLog *crashLog = nullptr;          // may be null
    };

    // The given services, owned by the caller (tests give stand-ins).
    explicit AppRoot(const Services &services, QObject *parent = nullptr);
    ~AppRoot() override;

    // The program's sound service, with the system's player back end. Start-up makes the chosen alarm's sound
    // file with it before anything can end a phase, then hands it to `forSystem`.
    [[nodiscard]] static std::unique_ptr<SoundService> makeSystemSound();
    // The program's root: the window service and the system's colour scheme, start with the system, window
    // and links, around the given store and sound service.
    [[nodiscard]] static std::unique_ptr<AppRoot> forSystem(const Startup &startup, std::unique_ptr<SoundService> sound);
    // Whether the system's colour scheme is dark, for a window shown before any root exists.
    [[nodiscard]] static bool systemSchemeDark();

    // The window service; null unless made by `forSystem`.
    [[nodiscard]] MainWindow *mainWindow() const;

    [[nodiscard]] SettingsController *settingsController() const { return m_settings.get(); }
    [[nodiscard]] FocusTimer *focusTimer() const { return m_focusTimer.get(); }
    [[nodiscard]] SessionLog *sessionLog() const { return m_sessionLog.get(); }
    [[nodiscard]] ThoughtList *thoughts() const { return m_thoughts.get(); }
    [[nodiscard]] SoundService *sound() const { return m_services.sound; }
    [[nodiscard]] ErrorReporter *errorReporter() const { return m_errorReporter.get(); }
    // Null without a crash log.
    [[nodiscard]] ProblemReports *problemReports() const { return m_problemReports.get(); }
    [[nodiscard]] UpdateService *updateService() const { return m_services.updates; }
    [[nodiscard]] bool systemDark() const;
    [[nodiscard]] bool darkInUse() const;
    [[nodiscard]] AwayWatch *awayWatch() const { return m_awayWatch.get(); }
    [[nodiscard]] AboutLinks *aboutLinks() const { return m_aboutLinks.get(); }
    // Whether the first-run guide shows instead of the home screen: it has not been seen, as the store said
    // when the root was made. Stays the same for the run, unless the guide is finished.
    [[nodiscard]] bool showGuide() const { return m_showGuide; }
    // Where the preference file as it was is kept, when it could not be read in full at the start (the window
    // says so as it opens); empty otherwise.
    [[nodiscard]] QString storeSetAside() const { return m_storeSetAside; }
    // Whether the start kept what could be read of that file.
    [[nodiscard]] bool storeKeptSome() const { return m_storeKeptSome; }
    // Stores that the guide has been seen and shows the home screen in its place.
    Q_INVOKABLE void finishGuide();
    [[nodiscard]] Tray *tray() const { return m_tray.get(); }

signals:
    void systemDarkChanged();
    void darkInUseChanged();
    void showGuideChanged();

private:
    struct SystemParts;
    AppRoot(std::unique_ptr<SystemParts> parts, const Services &services);

    // First: what the services below point to outlives them.
    std::unique_ptr<SystemParts> m_system;
    Services m_services;
    std::unique_ptr<ErrorReporter> m_errorReporter;
    std::unique_ptr<ProblemReports> m_problemReports;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<SystemClock> m_clock;
    std::unique_ptr<BootClock> m_steadyClock;
    std::unique_ptr<PreciseTicker> m_ticker;
    std::unique_ptr<TimerSounds> m_timerSounds;
    std::unique_ptr<WindowActivator> m_windowGate;
    std::unique_ptr<QtDayTimer> m_dayTimer;
    std::unique_ptr<SessionLog> m_sessionLog;
    std::unique_ptr<FocusTimer> m_focusTimer;
    std::unique_ptr<AwayWatch> m_awayWatch;
    std::unique_ptr<ThoughtList> m_thoughts;
    std::unique_ptr<AboutLinks> m_aboutLinks;
    bool m_showGuide = false;
    QString m_storeSetAside;
    bool m_storeKeptSome = false;
    std::unique_ptr<Tray> m_tray;
};
