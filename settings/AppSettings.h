#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <optional>

class PreferenceStore;

// The interface language. The order is the stored index order.
enum class AppLang { en = 0, ar = 1, fr = 2 };
// The theme choice. `system` follows the operating system's light or dark setting.
enum class AppThemeMode { system = 0, light = 1, dark = 2 };
// What happens to a running work phase or open session while the user is away from the machine.
enum class AwayAction { keepCounting = 0, ask = 1, pause = 2 };

// The enumerations as QML sees them: AppLang.En, AppThemeMode.Dark ...
namespace AppLangQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppLang)
enum Value { En = 0, Ar = 1, Fr = 2 };
Q_ENUM_NS(Value)
} // namespace AppLangQml

namespace AppThemeModeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppThemeMode)
enum Value { System = 0, Light = 1, Dark = 2 };
Q_ENUM_NS(Value)
} // namespace AppThemeModeQml

namespace AwayActionQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(AwayAction)
enum Value { KeepCounting = 0, Ask = 1, Pause = 2 };
Q_ENUM_NS(Value)
} // namespace AwayActionQml

[[nodiscard]] QString langCode(AppLang lang);

// Every user setting, as one immutable record: a change is a copy with one field replaced.
// The record checks no ranges; whatever it is given it keeps.
class AppSettings
{
    Q_GADGET
    QML_VALUE_TYPE(appSettings)
    QML_UNCREATABLE("made by the settings controller")

    Q_PROPERTY(int workMinutes READ workMinutes CONSTANT)
    Q_PROPERTY(int shortBreakMinutes READ shortBreakMinutes CONSTANT)
    Q_PROPERTY(int longBreakMinutes READ longBreakMinutes CONSTANT)
    Q_PROPERTY(int sessionsBeforeLongBreak READ sessionsBeforeLongBreak CONSTANT)
    // `sessionsBeforeLongBreak` within the envelope in which it is used (1 to 99).
    Q_PROPERTY(int sessionsPerCycle READ sessionsPerCycle CONSTANT)
    // `dailyGoalHours` within the envelope in which it is used (1 to 24).
    Q_PROPERTY(int goalHours READ goalHours CONSTANT)
    Q_PROPERTY(int dailyGoalHours READ dailyGoalHours CONSTANT)
    Q_PROPERTY(bool soundEnabled READ soundEnabled CONSTANT)
    Q_PROPERTY(double soundVolume READ soundVolume CONSTANT)
    Q_PROPERTY(int alarmTone READ alarmTone CONSTANT)
    Q_PROPERTY(bool autoStartBreaks READ autoStartBreaks CONSTANT)
    Q_PROPERTY(bool autoStartWork READ autoStartWork CONSTANT)
    Q_PROPERTY(int lang READ langIndex CONSTANT)
    Q_PROPERTY(QString langCode READ langCode CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(int themeMode READ themeModeIndex CONSTANT)
    Q_PROPERTY(bool launchAtStartup READ launchAtStartup CONSTANT)
    Q_PROPERTY(bool openSession READ openSession CONSTANT)
    Q_PROPERTY(int awarenessChimeMinutes READ awarenessChimeMinutes CONSTANT)
    Q_PROPERTY(bool gentleAlarm READ gentleAlarm CONSTANT)
    // AwayAction index; "whenAway" in the stored record.
    Q_PROPERTY(int whenAway READ whenAwayIndex CONSTANT)
    Q_PROPERTY(int awayIdleMinutes READ awayIdleMinutes CONSTANT)
    // `awayIdleMinutes` within the envelope in which it is used (1 to 30).
    Q_PROPERTY(int awayIdleMinutesInUse READ awayIdleMinutesInUse CONSTANT)
    Q_PROPERTY(bool keepInTray READ keepInTray CONSTANT)
    Q_PROPERTY(bool notifyPhaseEnd READ notifyPhaseEnd CONSTANT)
    Q_PROPERTY(bool raiseOnPhaseEnd READ raiseOnPhaseEnd CONSTANT)
    Q_PROPERTY(QString startPauseShortcut READ startPauseShortcut CONSTANT)
    Q_PROPERTY(QString jotShortcut READ jotShortcut CONSTANT)

public:
    // The fields a copy replaces; unset ones are copied. Used as s.copyWith({.workMinutes = 25}).
    struct Changes
    {
        std::optional<int> workMinutes;
        std::optional<int> shortBreakMinutes;
        std::optional<int> longBreakMinutes;
        std::optional<int> sessionsBeforeLongBreak;
        std::optional<int> dailyGoalHours;
        std::optional<bool> soundEnabled;
        std::optional<double> soundVolume;
        std::optional<int> alarmTone;
        std::optional<bool> autoStartBreaks;
        std::optional<bool> autoStartWork;
        std::optional<AppLang> lang;
        std::optional<AppThemeMode> themeMode;
        std::optional<bool> launchAtStartup;
        std::optional<bool> openSession;
        std::optional<int> awarenessChimeMinutes;
        std::optional<bool> gentleAlarm;
        std::optional<AwayAction> whenAway;
        std::optional<int> awayIdleMinutes;
        std::optional<bool> keepInTray;
        std::optional<bool> notifyPhaseEnd;
        std::optional<bool> raiseOnPhaseEnd;
        std::optional<QString> startPauseShortcut;
        std::optional<QString> jotShortcut;
    };

    AppSettings() = default; // the defaults
    [[nodiscard]] static AppSettings defaults() { return {}; }

    [[nodiscard]] AppSettings copyWith(const Changes &changes) const;
    // The QML form of copyWith: one field, named by its JSON key, replaced. An unknown key or a value
    // that does not convert leaves the copy equal to this record.
    Q_INVOKABLE [[nodiscard]] AppSettings with(const QString &key, const QVariant &value) const;

    // The compact JSON text, keys in their fixed order, soundVolume always written as a real ("1.0").
    [[nodiscard]] QByteArray toJson() const;
    // Reads a stored object. Absent or null keys take their defaults; "lang" falls back to the older
    // "isArabic"; unknown texts fall back. A value that a number or truth field cannot hold (of another
    // type, a fraction for an integer, an integer beyond int) gives that field alone its default, and its
    // key is added to `unread` when given.
    [[nodiscard]] static AppSettings fromJson(const QJsonObject &object, QStringList *unread = nullptr);

    [[nodiscard]] int workMinutes() const { return m_workMinutes; }
    [[nodiscard]] int shortBreakMinutes() const { return m_shortBreakMinutes; }
    [[nodiscard]] int longBreakMinutes() const { return m_longBreakMinutes; }
    [[nodiscard]] int sessionsBeforeLongBreak() const { return m_sessionsBeforeLongBreak; }
    [[nodiscard]] int dailyGoalHours() const { return m_dailyGoalHours; }
    [[nodiscard]] bool soundEnabled() const { return m_soundEnabled; }
    [[nodiscard]] double soundVolume() const { return m_soundVolume; }
    [[nodiscard]] int alarmTone() const { return m_alarmTone; }
    [[nodiscard]] bool autoStartBreaks() const { return m_autoStartBreaks; }
    [[nodiscard]] bool autoStartWork() const { return m_autoStartWork; }
    [[nodiscard]] AppLang lang() const { return m_lang; }
    [[nodiscard]] AppThemeMode themeMode() const { return m_themeMode; }
    [[nodiscard]] bool launchAtStartup() const { return m_launchAtStartup; }
    [[nodiscard]] bool openSession() const { return m_openSession; }
    [[nodiscard]] int awarenessChimeMinutes() const { return m_awarenessChimeMinutes; }
    [[nodiscard]] bool gentleAlarm() const { return m_gentleAlarm; }
    [[nodiscard]] AwayAction whenAway() const { return m_whenAway; }
    [[nodiscard]] int whenAwayIndex() const { return static_cast<int>(m_whenAway); }
    [[nodiscard]] int awayIdleMinutes() const { return m_awayIdleMinutes; }
    // Closing the window hides it in the tray instead of ending the program.
    [[nodiscard]] bool keepInTray() const { return m_keepInTray; }
    // A system notification at each phase end.
    [[nodiscard]] bool notifyPhaseEnd() const { return m_notifyPhaseEnd; }
    // The window comes forward at each phase end.
    [[nodiscard]] bool raiseOnPhaseEnd() const { return m_raiseOnPhaseEnd; }
    // The global shortcuts in QKeySequence's portable text ("Ctrl+Alt+Space"); empty: off.
    [[nodiscard]] QString startPauseShortcut() const { return m_startPauseShortcut; }
    [[nodiscard]] QString jotShortcut() const { return m_jotShortcut; }
    // The longest shortcut text kept; a longer stored one reads as its default.
    static constexpr int maxShortcutLength = 64;

    // The envelopes in which stored values are used. The record keeps whatever it was given (a hand-edited
    // or older file may hold anything); every place that uses a value takes it through these.
    static constexpr int minPhaseMinutes = 1;
    static constexpr int maxPhaseMinutes = 1440; // a day
    static constexpr int minSessionsPerCycle = 1;
    static constexpr int maxSessionsPerCycle = 99;
    static constexpr int minGoalHours = 1;
    static constexpr int maxGoalHours = 24;
    [[nodiscard]] static int phaseMinutesInUse(int stored) { return std::clamp(stored, minPhaseMinutes, maxPhaseMinutes); }
    [[nodiscard]] int goalHours() const { return std::clamp(m_dailyGoalHours, minGoalHours, maxGoalHours); }
    [[nodiscard]] int sessionsPerCycle() const
    {
        return std::clamp(m_sessionsBeforeLongBreak, minSessionsPerCycle, maxSessionsPerCycle);
    }

    static constexpr int minAwayIdleMinutes = 1;
    static constexpr int maxAwayIdleMinutes = 30;
    [[nodiscard]] int awayIdleMinutesInUse() const
    {
        return std::clamp(m_awayIdleMinutes, minAwayIdleMinutes, maxAwayIdleMinutes);
    }

    [[nodiscard]] int langIndex() const { return static_cast<int>(m_lang); }
    [[nodiscard]] QString langCode() const { return ::langCode(m_lang); }
    [[nodiscard]] bool rightToLeft() const { return m_lang == AppLang::ar; }
    [[nodiscard]] int themeModeIndex() const { return static_cast<int>(m_themeMode); }

    friend bool operator==(const AppSettings &, const AppSettings &) = default;

private:
    int m_workMinutes = 50;
    int m_shortBreakMinutes = 10;
    int m_longBreakMinutes = 30;
    int m_sessionsBeforeLongBreak = 4;
    int m_dailyGoalHours = 8;
    bool m_soundEnabled = true;
    double m_soundVolume = 1.0;
    int m_alarmTone = 0;
    bool m_autoStartBreaks = false;
    bool m_autoStartWork = false;
    AppLang m_lang = AppLang::en;
    AppThemeMode m_themeMode = AppThemeMode::system;
    bool m_launchAtStartup = false;
    bool m_openSession = false;
    int m_awarenessChimeMinutes = 0;
    bool m_gentleAlarm = true;
    AwayAction m_whenAway = AwayAction::ask;
    int m_awayIdleMinutes = 5;
    bool m_keepInTray = false;
    bool m_notifyPhaseEnd = true;
    bool m_raiseOnPhaseEnd = true;
    QString m_startPauseShortcut = QStringLiteral("Ctrl+Alt+Space");
    QString m_jotShortcut = QStringLiteral("Ctrl+Alt+J");
};

// What the stored record under "settings" read back as.
struct SettingsRead
{
    AppSettings settings;         // what the program runs with
    std::optional<QString> storedText; // the stored value as text; none when nothing is stored
    // The stored value is not a JSON object at all (not text, not JSON, another JSON value): `settings`
    // are the defaults and the stored text is worth keeping aside before anything replaces it.
    bool unreadable = false;
    QString problem;              // why, when unreadable
    QStringList unreadFields;     // keys whose values could not be read and took their defaults
};

// Reads the stored record. Nothing stored gives the defaults; every field that can be read is kept.
[[nodiscard]] SettingsRead readSettings(const PreferenceStore &store);
// readSettings(store).settings.
[[nodiscard]] AppSettings loadSettings(const PreferenceStore &store);
// Writes the record's JSON under "settings"; `done` runs once it reached the disk.
void saveSettings(PreferenceStore &store, const AppSettings &settings, std::function<void(bool ok)> done = {});
