#include "AppRoot.h"

#include "AppLog.h"
#include "SystemInfo.h"

#include "DayTimer.h"
#include "PreciseTicker.h"
#include "SettingsController.h"
#include "SteadyClock.h"
#include "SystemClock.h"
#include "SystemColorScheme.h"
#include "TimerOutlets.h"

#include <QGuiApplication>

AppRoot::AppRoot(const Services &services, QObject *parent)
    : QObject(parent)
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
    , m_dayTimer(std::make_unique<QtDayTimer>())
    , m_sessionLog(std::make_unique<SessionLog>(*services.store, *m_clock, m_dayTimer.get()))
    , m_focusTimer(std::make_unique<FocusTimer>(
          *m_settings, *m_clock, *m_steadyClock, *m_ticker,
          FocusTimer::Outlets{.recorder = m_sessionLog.get(), .sounds = m_timerSounds.get(), .window = services.window}))
{
    m_focusTimer->applySettings();
    connect(m_settings.get(), &SettingsController::settingsChanged, m_focusTimer.get(), &FocusTimer::applySettings);
    // The log reloads when the timer's count of stored records moved.
    m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount());
    connect(m_focusTimer.get(), &FocusTimer::savedRecordCountChanged, m_sessionLog.get(),
            [this] { m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount()); });
    // The figures follow the date: the log watches midnight itself; a settings change (the language among
    // them) and the program becoming active again (after a sleep, say) work them out afresh.
    connect(m_settings.get(), &SettingsController::settingsChanged, m_sessionLog.get(), &SessionLog::refreshFigures);
    connect(qApp, &QGuiApplication::applicationStateChanged, m_sessionLog.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_sessionLog->checkDate();
    });
    // Failures the user can act on reach the window, and the crash log, through the one reporter.
    ErrorReporter *reporter = m_errorReporter.get();
    connect(m_settings.get(), &SettingsController::saveFailed, reporter, [reporter](const QString &what) {
        qCWarning(lcApp) << "saving the settings failed:" << what;
        reporter->reportToUser(what, QStringLiteral("saving the settings"), ErrorReporter::settingsSaveFailedText());
    });
    connect(m_focusTimer.get(), &FocusTimer::failed, reporter, [reporter](const QString &what) {
        qCWarning(lcApp) << "storing a session record failed:" << what;
        reporter->reportToUser(what, QStringLiteral("storing a session record"), ErrorReporter::sessionNotSavedText());
    });
    if (m_services.sound) {
        connect(m_services.sound, &SoundService::playerFailed, reporter, [reporter](const QString &message) {
            qCWarning(lcApp) << "starting a sound player failed:" << message;
            reporter->reportToUser(message, QStringLiteral("starting a sound player"),
                                   ErrorReporter::soundPlayerFailedText());
        });
    }
    if (m_services.colorScheme)
        connect(m_services.colorScheme, &SystemColorScheme::darkChanged, this, &AppRoot::systemDarkChanged);
}

AppRoot::~AppRoot() = default;

bool AppRoot::systemDark() const
{
    return m_services.colorScheme && m_services.colorScheme->dark();
}
