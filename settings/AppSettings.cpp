/*
 * Turns the settings record into JSON text and back, and carries it to and from the preference
 * store under "settings". Loading runs from readSettings to AppSettings::fromJson, which fills a
 * default record through the read helpers; these note the keys whose values they reject. A change
 * leaves the record alone: with() translates a key and a variant into Changes, and copyWith()
 * builds the new record. Saving hands the text of toJson() to the store. A new field needs a line
 * in copyWith, with, toJson and fromJson alike.
 */
#include "AppSettings.h"

#include "SettingsLog.h"

#include "PreferenceStore.h"
#include "UnreadableValue.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <charconv>
#include <cmath>

// The same code goes into the stored record, the catalogue file name and the QML engine, so
// changing a text here affects all three. fromJson matches "ar" and "fr" literally.
QString langCode(AppLang lang)
{
    switch (lang) {
    case AppLang::ar:
        return QStringLiteral("ar");
    case AppLang::fr:
        return QStringLiteral("fr");
    case AppLang::en:
        break;
    }
    return QStringLiteral("en");
}

namespace {

// fromJson matches "light" and "dark" literally, so the texts must change in both places; "system"
// needs no match there because it is the default.
const char *themeModeName(AppThemeMode mode)
{
    switch (mode) {
    case AppThemeMode::light:
        return "light";
    case AppThemeMode::dark:
        return "dark";
    case AppThemeMode::system:
        break;
    }
    return "system";
}

// Shortest text that reads back as the same double, always with a decimal point: 1 -> "1.0", 0.7 -> "0.7".
const char *awayActionName(AwayAction action)
{
    switch (action) {
    case AwayAction::keepCounting:
        return "keepCounting";
    case AwayAction::pause:
        return "pause";
    case AwayAction::ask:
        break;
    }
    return "ask";
}

// to_chars ignores the locale, so the decimal sign is a point on every system. 1 comes out as "1"
// and gains ".0"; 1e22 comes out as "1e+22" and gets no suffix, since "1e+22.0" is not valid JSON.
QByteArray realText(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    QByteArray text(buffer.data(), int(result.ptr - buffer.data()));
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

QByteArray boolText(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// A JSON string literal, quotes and escapes included. A U+FEFF is written escaped: Qt's JSON reader drops
// one that starts a string written as raw UTF-8, so the text would not read back as itself.
QByteArray stringText(const QString &value)
{
    // The text is wrapped in a one-element array because a JSON document here holds an array or an
    // object: Ctrl+Alt+J becomes ["Ctrl+Alt+J"], and cutting the first and last byte leaves the
    // quoted literal.
    QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    array.replace("\xEF\xBB\xBF", "\\ufeff");
    return array.mid(1, array.size() - 2);
}

bool present(const QJsonValue &value)
{
    // An explicit null counts as a missing key: the field takes its default and is not reported as
    // unread.
    return !value.isUndefined() && !value.isNull();
}

// The fields whose stored value could not be read, for the caller's log; may be null.
using Unread = QStringList *;

void noteUnread(Unread unread, const char *key)
{
    if (unread)
        unread->append(QLatin1String(key));
}

int readInt(const QJsonObject &object, const char *key, int fallback, Unread unread)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!present(value))
        return fallback;
    const double number = value.toDouble();
    // An integer that an int holds; anything else (text, a fraction, 5e9) falls back alone.
    if (!value.isDouble() || number != std::floor(number) || std::abs(number) > 2147483647.0) {
        noteUnread(unread, key);
        return fallback;
    }
    return static_cast<int>(number);
}

bool readBool(const QJsonObject &object, const char *key, bool fallback, Unread unread)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!present(value))
        return fallback;
    if (!value.isBool()) {
        noteUnread(unread, key);
        return fallback;
    }
    return value.toBool();
}

// The length counts UTF-16 units: 64 pass, 65 fall back. An empty text is returned as it is, so a
// shortcut that was switched off does not come back as its default.
QString readShortcut(const QJsonObject &object, const char *key, const QString &fallback, Unread unread)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!present(value))
        return fallback;
    // Only text that is written back as itself: a lone surrogate would come back as a replacement character.
    if (!value.isString() || value.toString().size() > AppSettings::maxShortcutLength
        || !value.toString().isValidUtf16()) {
        noteUnread(unread, key);
        return fallback;
    }
    return value.toString();
}

// A value the QML side hands over for a shortcut: text within the length limit that is written back as itself.
bool shortcutText(const QVariant &value)
{
    // These are the limits of readShortcut too, so a shortcut accepted here is not rejected at the
    // next load.
    return value.canConvert<QString>() && value.toString().size() <= AppSettings::maxShortcutLength
           && value.toString().isValidUtf16();
}

} // namespace

AppSettings AppSettings::copyWith(const Changes &c) const
{
    // An optional tells "not given" from a given false, 0 or empty text: soundEnabled = false
    // replaces the value, an unset soundEnabled keeps it.
    AppSettings s = *this;
    s.m_workMinutes = c.workMinutes.value_or(m_workMinutes);
    s.m_shortBreakMinutes = c.shortBreakMinutes.value_or(m_shortBreakMinutes);
    s.m_longBreakMinutes = c.longBreakMinutes.value_or(m_longBreakMinutes);
    s.m_sessionsBeforeLongBreak = c.sessionsBeforeLongBreak.value_or(m_sessionsBeforeLongBreak);
    s.m_dailyGoalHours = c.dailyGoalHours.value_or(m_dailyGoalHours);
    s.m_soundEnabled = c.soundEnabled.value_or(m_soundEnabled);
    s.m_soundVolume = c.soundVolume.value_or(m_soundVolume);
    s.m_alarmTone = c.alarmTone.value_or(m_alarmTone);
    s.m_autoStartBreaks = c.autoStartBreaks.value_or(m_autoStartBreaks);
    s.m_autoStartWork = c.autoStartWork.value_or(m_autoStartWork);
    s.m_lang = c.lang.value_or(m_lang);
    s.m_themeMode = c.themeMode.value_or(m_themeMode);
    s.m_launchAtStartup = c.launchAtStartup.value_or(m_launchAtStartup);
    s.m_openSession = c.openSession.value_or(m_openSession);
    s.m_awarenessChimeMinutes = c.awarenessChimeMinutes.value_or(m_awarenessChimeMinutes);
    s.m_gentleAlarm = c.gentleAlarm.value_or(m_gentleAlarm);
    s.m_whenAway = c.whenAway.value_or(m_whenAway);
    s.m_awayIdleMinutes = c.awayIdleMinutes.value_or(m_awayIdleMinutes);
    s.m_keepInTray = c.keepInTray.value_or(m_keepInTray);
    s.m_notifyPhaseEnd = c.notifyPhaseEnd.value_or(m_notifyPhaseEnd);
    s.m_raiseOnPhaseEnd = c.raiseOnPhaseEnd.value_or(m_raiseOnPhaseEnd);
    s.m_startPauseShortcut = c.startPauseShortcut.value_or(m_startPauseShortcut);
    s.m_jotShortcut = c.jotShortcut.value_or(m_jotShortcut);
    return s;
}

AppSettings AppSettings::with(const QString &key, const QVariant &value) const
{
    bool ok = false;
    const int i = value.toInt(&ok);
    const bool okInt = ok && value.canConvert<int>();
    const double d = value.toDouble(&ok);
    const bool okDouble = ok;
    const bool b = value.toBool();
    Changes c;
    // When a guard fails, no later branch has the same key, so c stays empty and copyWith returns
    // an equal record. The three enumerations take 0 to 2, which keeps each cast on a named
    // enumerator: themeMode 2 becomes dark, 3 is ignored. Adding an enumerator means raising its
    // bound here.
    if (key == u"workMinutes" && okInt)
        c.workMinutes = i;
    else if (key == u"shortBreakMinutes" && okInt)
        c.shortBreakMinutes = i;
    else if (key == u"longBreakMinutes" && okInt)
        c.longBreakMinutes = i;
    else if (key == u"sessionsBeforeLongBreak" && okInt)
        c.sessionsBeforeLongBreak = i;
    else if (key == u"dailyGoalHours" && okInt)
        c.dailyGoalHours = i;
    else if (key == u"soundEnabled")
        c.soundEnabled = b;
    else if (key == u"soundVolume" && okDouble)
        c.soundVolume = d;
    else if (key == u"alarmTone" && okInt)
        c.alarmTone = i;
    else if (key == u"autoStartBreaks")
        c.autoStartBreaks = b;
    else if (key == u"autoStartWork")
        c.autoStartWork = b;
    else if (key == u"lang" && okInt && i >= 0 && i <= 2)
        c.lang = static_cast<AppLang>(i);
    else if (key == u"themeMode" && okInt && i >= 0 && i <= 2)
        c.themeMode = static_cast<AppThemeMode>(i);
    else if (key == u"launchAtStartup")
        c.launchAtStartup = b;
    else if (key == u"openSession")
        c.openSession = b;
    else if (key == u"awarenessChimeMinutes" && okInt)
        c.awarenessChimeMinutes = i;
    else if (key == u"gentleAlarm")
        c.gentleAlarm = b;
    else if (key == u"whenAway" && okInt && i >= 0 && i <= 2)
        c.whenAway = static_cast<AwayAction>(i);
    else if (key == u"awayIdleMinutes" && okInt)
        c.awayIdleMinutes = i;
    else if (key == u"keepInTray")
        c.keepInTray = b;
    else if (key == u"notifyPhaseEnd")
        c.notifyPhaseEnd = b;
    else if (key == u"raiseOnPhaseEnd")
        c.raiseOnPhaseEnd = b;
    else if (key == u"startPauseShortcut" && shortcutText(value))
        c.startPauseShortcut = value.toString();
    else if (key == u"jotShortcut" && shortcutText(value))
        c.jotShortcut = value.toString();
    return copyWith(c);
}

QByteArray AppSettings::toJson() const
{
    // QJsonObject would sort the keys and write 1.0 as 1; joining the pieces by hand keeps the
    // order and the decimal point. Each piece after the first brings its own leading comma.
    QByteArray out;
    out.reserve(512);
    const auto num = [](int v) { return QByteArray::number(v); };
    out += "{\"workMinutes\":" + num(m_workMinutes);
    out += ",\"shortBreakMinutes\":" + num(m_shortBreakMinutes);
    out += ",\"longBreakMinutes\":" + num(m_longBreakMinutes);
    out += ",\"sessionsBeforeLongBreak\":" + num(m_sessionsBeforeLongBreak);
    out += ",\"dailyGoalHours\":" + num(m_dailyGoalHours);
    out += ",\"soundEnabled\":" + boolText(m_soundEnabled);
    out += ",\"soundVolume\":" + realText(m_soundVolume);
    out += ",\"alarmTone\":" + num(m_alarmTone);
    out += ",\"autoStartBreaks\":" + boolText(m_autoStartBreaks);
    out += ",\"autoStartWork\":" + boolText(m_autoStartWork);
    out += ",\"lang\":\"" + ::langCode(m_lang).toLatin1() + '"';
    out += QByteArray(",\"themeMode\":\"") + themeModeName(m_themeMode) + '"';
    out += ",\"launchAtStartup\":" + boolText(m_launchAtStartup);
    out += ",\"openSession\":" + boolText(m_openSession);
    out += ",\"awarenessChimeMinutes\":" + num(m_awarenessChimeMinutes);
    out += ",\"gentleAlarm\":" + boolText(m_gentleAlarm);
    out += QByteArray(",\"whenAway\":\"") + awayActionName(m_whenAway) + '"';
    out += ",\"awayIdleMinutes\":" + num(m_awayIdleMinutes);
    out += ",\"keepInTray\":" + boolText(m_keepInTray);
    out += ",\"notifyPhaseEnd\":" + boolText(m_notifyPhaseEnd);
    out += ",\"raiseOnPhaseEnd\":" + boolText(m_raiseOnPhaseEnd);
    out += ",\"startPauseShortcut\":" + stringText(m_startPauseShortcut);
    out += ",\"jotShortcut\":" + stringText(m_jotShortcut);
    out += '}';
    return out;
}

AppSettings AppSettings::fromJson(const QJsonObject &o, QStringList *unread)
{
    // s starts with the member initialisers, and a field not assigned below keeps them. The
    // defaults passed to readInt and readBool repeat those initialisers and must stay equal to
    // them, or a record with a missing key would load differently from no record at all.
    AppSettings s;
    s.m_workMinutes = readInt(o, "workMinutes", 50, unread);
    s.m_shortBreakMinutes = readInt(o, "shortBreakMinutes", 10, unread);
    s.m_longBreakMinutes = readInt(o, "longBreakMinutes", 30, unread);
    s.m_sessionsBeforeLongBreak = readInt(o, "sessionsBeforeLongBreak", 4, unread);
    s.m_dailyGoalHours = readInt(o, "dailyGoalHours", 8, unread);
    s.m_alarmTone = readInt(o, "alarmTone", 0, unread);
    s.m_awayIdleMinutes = readInt(o, "awayIdleMinutes", 5, unread);

    s.m_soundEnabled = readBool(o, "soundEnabled", true, unread);
    s.m_autoStartBreaks = readBool(o, "autoStartBreaks", false, unread);
    s.m_autoStartWork = readBool(o, "autoStartWork", false, unread);
    s.m_launchAtStartup = readBool(o, "launchAtStartup", false, unread);
    s.m_openSession = readBool(o, "openSession", false, unread);
    s.m_gentleAlarm = readBool(o, "gentleAlarm", true, unread);
    s.m_keepInTray = readBool(o, "keepInTray", false, unread);
    s.m_notifyPhaseEnd = readBool(o, "notifyPhaseEnd", true, unread);
    s.m_raiseOnPhaseEnd = readBool(o, "raiseOnPhaseEnd", true, unread);
    s.m_startPauseShortcut = readShortcut(o, "startPauseShortcut", s.m_startPauseShortcut, unread);
    s.m_jotShortcut = readShortcut(o, "jotShortcut", s.m_jotShortcut, unread);

    const QJsonValue volume = o.value(QLatin1String("soundVolume"));
    if (present(volume)) {
        if (volume.isDouble() && std::isfinite(volume.toDouble()))
            s.m_soundVolume = volume.toDouble();
        else
            noteUnread(unread, "soundVolume");
    }

    QJsonValue lang = o.value(QLatin1String("lang"));
    // The older key counts only when "lang" is absent or null: "lang":"fr" with "isArabic":true
    // gives French. A text other than "ar" or "fr" leaves the English default.
    if (!present(lang))
        lang = o.value(QLatin1String("isArabic"));
    if (lang.isBool())
        s.m_lang = lang.toBool() ? AppLang::ar : AppLang::en;
    else if (lang == QLatin1String("ar"))
        s.m_lang = AppLang::ar;
    else if (lang == QLatin1String("fr"))
        s.m_lang = AppLang::fr;

    const QJsonValue theme = o.value(QLatin1String("themeMode"));
    if (theme == QLatin1String("light"))
        s.m_themeMode = AppThemeMode::light;
    else if (theme == QLatin1String("dark"))
        s.m_themeMode = AppThemeMode::dark;

    const QJsonValue away = o.value(QLatin1String("whenAway"));
    if (away == QLatin1String("keepCounting"))
        s.m_whenAway = AwayAction::keepCounting;
    else if (away == QLatin1String("pause"))
        s.m_whenAway = AwayAction::pause;

    // Only the listed intervals are accepted, with no rounding to the nearest: 45 is kept, while
    // 20, 15.5 or a text leaves the default 0.
    const QJsonValue chime = o.value(QLatin1String("awarenessChimeMinutes"));
    const double minutes = chime.toDouble(-1);
    for (int allowed : {0, 15, 30, 45, 60, 90}) {
        if (chime.isDouble() && minutes == allowed)
            s.m_awarenessChimeMinutes = allowed;
    }
    return s;
}

SettingsRead readSettings(const PreferenceStore &store)
{
    SettingsRead read;
    const std::optional<QString> text = storedValueText(store, QStringLiteral("settings"));
    if (!text)
        return read;
    read.storedText = *text;
    // getString is called only to learn the type: PreferenceTypeError means that something other
    // than text is stored, and its text form is then not parsed at all.
    bool isText = true;
    try {
        (void)store.getString(QStringLiteral("settings"));
    } catch (const PreferenceTypeError &) {
        isText = false; // a number or truth value where the record belongs
    }
    QJsonParseError error{};
    const QJsonDocument doc = isText ? QJsonDocument::fromJson(text->toUtf8(), &error) : QJsonDocument();
    // isText is tested first, as error still says NoError when nothing was parsed. An array such
    // as [1] parses without error and is caught by isObject. The settings stay at the defaults,
    // while storedText is already filled for the caller.
    if (!isText || error.error != QJsonParseError::NoError || !doc.isObject()) {
        read.unreadable = true;
        read.problem = !isText ? QStringLiteral("the stored value is not text")
                       : error.error != QJsonParseError::NoError
                           ? error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset)
                           : QStringLiteral("not a JSON object");
        return read;
    }
    // One bad field does not cost the others: {"workMinutes":25.5,"alarmTone":2} gives 50 and 2,
    // with workMinutes in unreadFields.
    read.settings = AppSettings::fromJson(doc.object(), &read.unreadFields);
    return read;
}

AppSettings loadSettings(const PreferenceStore &store)
{
    return readSettings(store).settings;
}

void saveSettings(PreferenceStore &store, const AppSettings &settings, std::function<void(bool)> done)
{
    // The whole record is written each time, so a field that fell back while loading is stored
    // with its default from then on.
    store.setString(QStringLiteral("settings"), QString::fromUtf8(settings.toJson()), std::move(done));
}
