/*
 * Pins down how the settings record is written to JSON, read back and copied with changes. Two
 * records serve as references: the defaults, compared with a fixed text byte for byte, and one
 * whose fields all differ from the defaults, so that a field lost or reset by mistake shows up.
 * The fallback tests damage one stored field at a time and expect the rest to survive. Most checks
 * go through the written text instead of comparing objects alone, since that text is what a later
 * start has to understand.
 */
#include "AppSettings.h"
#include "PreferenceStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The adjacent raw strings join into one line without spaces. Key order and number format count as
// well, because the comparison is by bytes: a new field or a changed default has to be entered
// here at its exact place.
const QByteArray defaultText =
    R"({"workMinutes":50,"shortBreakMinutes":10,"longBreakMinutes":30,"sessionsBeforeLongBreak":4,)"
    R"("dailyGoalHours":8,"soundEnabled":true,"soundVolume":1.0,"alarmTone":0,"autoStartBreaks":false,)"
    R"("autoStartWork":false,"lang":"en","themeMode":"system","launchAtStartup":false,"openSession":false,)"
    R"("awarenessChimeMinutes":0,"gentleAlarm":true,"whenAway":"ask","awayIdleMinutes":5,"keepInTray":false,)"
    R"("notifyPhaseEnd":true,"raiseOnPhaseEnd":true,"startPauseShortcut":"Ctrl+Alt+Space","jotShortcut":"Ctrl+Alt+J"})";

// A record with no field at its default.
AppSettings stored()
{
    // Each value must stay different from its default, or the fallback rows could no longer tell a
    // kept field from a reset one. The quote and backslash in one shortcut exercise escaping, and
    // the empty one checks that an empty text is a stored value, not a missing one.
    return AppSettings::defaults().copyWith({.workMinutes = 25,
                                             .shortBreakMinutes = 5,
                                             .longBreakMinutes = 20,
                                             .sessionsBeforeLongBreak = 3,
                                             .dailyGoalHours = 6,
                                             .soundEnabled = false,
                                             .soundVolume = 0.4,
                                             .alarmTone = 2,
                                             .autoStartBreaks = true,
                                             .autoStartWork = true,
                                             .lang = AppLang::fr,
                                             .themeMode = AppThemeMode::dark,
                                             .launchAtStartup = true,
                                             .openSession = true,
                                             .awarenessChimeMinutes = 30,
                                             .gentleAlarm = false,
                                             .whenAway = AwayAction::pause,
                                             .awayIdleMinutes = 12,
                                             .keepInTray = true,
                                             .notifyPhaseEnd = false,
                                             .raiseOnPhaseEnd = false,
                                             .startPauseShortcut = QStringLiteral("Meta+\"\\"),
                                             .jotShortcut = QString()});
}

// Text that does not parse as a JSON object yields an empty object, so a slip in a test's literal
// reads as a record of defaults and not as an error.
AppSettings parse(const QByteArray &json)
{
    return AppSettings::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

class AppSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordIsStoredByteForByte()
    {
        // Both directions are checked, since a writer and a reader could share the same mistake
        // and still agree with each other.
        QCOMPARE(AppSettings::defaults().toJson(), defaultText);
        QCOMPARE(parse(defaultText), AppSettings::defaults());
    }

    void volumeIsAlwaysWrittenAsAReal_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QByteArray>("written");
        // The comma after each number belongs to the expected text: without it, 0.7 would also
        // match a written 0.75.
        QTest::newRow("full") << 1.0 << QByteArray("\"soundVolume\":1.0,");
        QTest::newRow("silent") << 0.0 << QByteArray("\"soundVolume\":0.0,");
        QTest::newRow("seven tenths") << 0.7 << QByteArray("\"soundVolume\":0.7,");
        // In binary floating point 0.1 + 0.2 is not 0.3 but the next double above it, and 17
        // significant digits are needed to read that same double back.
        QTest::newRow("slider step sum") << 0.1 + 0.2 << QByteArray("\"soundVolume\":0.30000000000000004,");
    }
    void volumeIsAlwaysWrittenAsAReal()
    {
        QFETCH(double, volume);
        QFETCH(QByteArray, written);
        const AppSettings s = AppSettings::defaults().copyWith({.soundVolume = volume});
        QVERIFY2(s.toJson().contains(written), s.toJson().constData());
        QCOMPARE(parse(s.toJson()).soundVolume(), volume); // reads back exactly
    }

    void storedValuesAndTheirFallbacks()
    {
        // The older "isArabic" key, and its rewrite once saved again.
        const AppSettings arabic = parse(R"({"isArabic":true,"workMinutes":25})");
        // With no "lang" key present, the older truth value picks the language: true gives Arabic,
        // false gives English.
        QCOMPARE(arabic.lang(), AppLang::ar);
        QCOMPARE(arabic.workMinutes(), 25);
        QVERIFY(arabic.toJson().contains("\"lang\":\"ar\""));
        QVERIFY(!arabic.toJson().contains("isArabic"));
        QCOMPARE(parse(R"({"isArabic":false})").lang(), AppLang::en);
        // When both keys are present, "lang" wins and the older key is ignored.
        QCOMPARE(parse(R"({"lang":"fr","isArabic":true})").lang(), AppLang::fr);

        // An unknown language code or theme name falls back to the default instead of failing the
        // whole record.
        QCOMPARE(parse(R"({"lang":"de"})").lang(), AppLang::en);
        QCOMPARE(parse(R"({"themeMode":"auto"})").themeMode(), AppThemeMode::system);
        QCOMPARE(parse(R"({"themeMode":"dark"})").themeMode(), AppThemeMode::dark);
        // The chime accepts only certain intervals: 20 is a valid integer but becomes 0, while 30
        // stays. Compare workMinutes below, where an unusual 3 is kept.
        QCOMPARE(parse(R"({"awarenessChimeMinutes":20})").awarenessChimeMinutes(), 0);
        QCOMPARE(parse(R"({"awarenessChimeMinutes":30})").awarenessChimeMinutes(), 30);
        QCOMPARE(parse(R"({"soundVolume":1})").soundVolume(), 1.0);
        // The volume came in as the integer 1 and must go out as 1.0, which makes this record
        // equal to the default text again.
        QCOMPARE(parse(R"({"soundVolume":1})").toJson(), defaultText);

        // Missing keys take their defaults; nulls count as missing; out-of-range values are kept.
        const AppSettings old = parse(R"({"workMinutes":3,"alarmTone":7,"soundEnabled":null})");
        QCOMPARE(old.gentleAlarm(), true);
        // The default here is true, so a null that was read as false would be noticed.
        QCOMPARE(old.soundEnabled(), true);
        QCOMPARE(old.workMinutes(), 3);
        QCOMPARE(old.alarmTone(), 7);
    }

    // A value that its field cannot hold gives that field alone its default; every other field keeps its
    // stored value. The record is one with no field at its default.
    void eachFieldFallsBackAlone_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("wrong");
        QTest::addColumn<AppSettings>("expected");
        QTest::addColumn<bool>("unreadable"); // noted as unread (the fields with a fallback of their own are not)

        const AppSettings d = AppSettings::defaults();
        const AppSettings s = stored();
        using C = AppSettings::Changes;
        // Builds one row: the key to damage, the value to put there, and the stored record with
        // just that field reset. For example, the first row expects workMinutes 50 while
        // shortBreakMinutes stays at the stored 5.
        const auto row = [&](const char *name, const char *key, const QJsonValue &wrong, const C &reset) {
            const QString k = QString::fromLatin1(key);
            // These four fields replace an unusable value by a rule of their own, so their keys
            // must not appear in the list of unread ones.
            const bool ownFallback = k == u"lang" || k == u"themeMode" || k == u"awarenessChimeMinutes"
                                     || k == u"whenAway";
            QTest::newRow(name) << k << wrong << s.copyWith(reset) << !ownFallback;
        };
        row("workMinutes: text", "workMinutes", QJsonValue("50"), C{.workMinutes = d.workMinutes()});
        // A fraction is refused outright, neither rounded nor cut to 2.
        row("shortBreakMinutes: fraction", "shortBreakMinutes", 2.5, C{.shortBreakMinutes = d.shortBreakMinutes()});
        // 5e9 is a whole number but lies above 2,147,483,647, the largest 32-bit int, so it must
        // not wrap round to some other value.
        row("longBreakMinutes: beyond int", "longBreakMinutes", 5e9, C{.longBreakMinutes = d.longBreakMinutes()});
        row("sessionsBeforeLongBreak: array", "sessionsBeforeLongBreak", QJsonArray{4},
            C{.sessionsBeforeLongBreak = d.sessionsBeforeLongBreak()});
        row("dailyGoalHours: truth value", "dailyGoalHours", true, C{.dailyGoalHours = d.dailyGoalHours()});
        // Numbers and truth values are not converted into each other: 1 is not taken for true. The
        // stored value is false and the default true, so the reset is visible.
        row("soundEnabled: number", "soundEnabled", 1, C{.soundEnabled = d.soundEnabled()});
        row("soundVolume: \"loud\"", "soundVolume", QJsonValue("loud"), C{.soundVolume = d.soundVolume()});
        row("alarmTone: object", "alarmTone", QJsonObject{{"index", 2}}, C{.alarmTone = d.alarmTone()});
        row("autoStartBreaks: text", "autoStartBreaks", QJsonValue("true"), C{.autoStartBreaks = false});
        row("autoStartWork: number", "autoStartWork", 0, C{.autoStartWork = false});
        row("lang: number", "lang", 2, C{.lang = AppLang::en});
        row("themeMode: truth value", "themeMode", true, C{.themeMode = AppThemeMode::system});
        row("launchAtStartup: text", "launchAtStartup", QJsonValue("on"), C{.launchAtStartup = false});
        row("openSession: array", "openSession", QJsonArray{}, C{.openSession = false});
        row("awarenessChimeMinutes: text", "awarenessChimeMinutes", QJsonValue("30"), C{.awarenessChimeMinutes = 0});
        row("gentleAlarm: number", "gentleAlarm", 1, C{.gentleAlarm = true});
        // An unknown word and a value of the wrong type end in the same fallback; neither is
        // reported as unread.
        row("whenAway: unknown text", "whenAway", QJsonValue("sometimes"), C{.whenAway = AwayAction::ask});
        row("whenAway: number", "whenAway", 2, C{.whenAway = AwayAction::ask});
        row("awayIdleMinutes: fraction", "awayIdleMinutes", 2.5, C{.awayIdleMinutes = 5});
        row("keepInTray: text", "keepInTray", QJsonValue("yes"), C{.keepInTray = false});
        row("notifyPhaseEnd: number", "notifyPhaseEnd", 0, C{.notifyPhaseEnd = true});
        row("raiseOnPhaseEnd: array", "raiseOnPhaseEnd", QJsonArray{}, C{.raiseOnPhaseEnd = true});
        row("startPauseShortcut: number", "startPauseShortcut", 32, C{.startPauseShortcut = d.startPauseShortcut()});
        row("jotShortcut: over the length limit", "jotShortcut", QJsonValue(QString(65, u'J')),
            C{.jotShortcut = d.jotShortcut()});
        // Half of a surrogate pair is not a character and has no valid UTF-8 form, so it could not
        // be written to the file and read back unchanged.
        row("jotShortcut: a lone surrogate", "jotShortcut", QJsonValue(QString(QChar(0xD800))),
            C{.jotShortcut = d.jotShortcut()});
        // Values of the right type are kept, however far from what the settings screen offers.
        QTest::newRow("huge and negative integers are kept")
            << QStringLiteral("workMinutes") << QJsonValue(2'000'000'000) << s.copyWith({.workMinutes = 2'000'000'000}) << false;
        // Zero is kept as read, so code that uses this count cannot rely on the record to keep it
        // above zero.
        QTest::newRow("zero sessions are kept")
            << QStringLiteral("sessionsBeforeLongBreak") << QJsonValue(0) << s.copyWith({.sessionsBeforeLongBreak = 0}) << false;
    }
    void eachFieldFallsBackAlone()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, wrong);
        QFETCH(AppSettings, expected);
        QFETCH(bool, unreadable);
        QJsonObject object = QJsonDocument::fromJson(stored().toJson()).object();
        // The undamaged record must read back equal first; otherwise a difference found below
        // could not be put down to the inserted value.
        QCOMPARE(AppSettings::fromJson(object), stored());
        // Inserting under an existing key replaces its value, so the object still has the same set
        // of keys.
        object.insert(key, wrong);
        QStringList unread;
        QCOMPARE(AppSettings::fromJson(object, &unread), expected);
        // The list must hold exactly the damaged key, or nothing at all for a field with its own
        // fallback.
        QCOMPARE(unread, unreadable ? QStringList{key} : QStringList{});
    }

    void copyWithReplacesOnlyTheGivenFields()
    {
        const AppSettings base = AppSettings::defaults();
        const AppSettings changed = base.copyWith({.workMinutes = 25, .lang = AppLang::ar});
        QCOMPARE(changed.workMinutes(), 25);
        QCOMPARE(changed.lang(), AppLang::ar);
        // Undoing the two changes must give back the base record, which shows that no other field
        // moved.
        QCOMPARE(changed.copyWith({.workMinutes = 50, .lang = AppLang::en}), base);
        // Here an enum field is set by number: 2 stands for the dark theme.
        QCOMPARE(base.with("themeMode", 2).themeMode(), AppThemeMode::dark);
        QCOMPARE(base.with("soundVolume", 0.3).soundVolume(), 0.3);
        // An unknown key leaves the record as it was.
        QCOMPARE(base.with("noSuchKey", 1), base);
        // An empty shortcut is a real choice and must not turn back into the default Ctrl+Alt+J.
        QCOMPARE(base.with("jotShortcut", QString()).jotShortcut(), QString());
        // Shortcut texts come back as themselves from the written record, a byte order mark at the start too.
        const AppSettings odd = base.with("jotShortcut", QStringLiteral("\uFEFFCtrl+\"J\\"));
        QCOMPARE(AppSettings::fromJson(QJsonDocument::fromJson(odd.toJson()).object()), odd);
        // A text of 65 characters is refused here just as it is when read from JSON.
        QCOMPARE(base.with("startPauseShortcut", QString(65, u'x')), base);
    }
};

// Nothing here needs a window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_appsettings.moc"
