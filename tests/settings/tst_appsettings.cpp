#include "AppSettings.h"
#include "PreferenceStore.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray defaultText =
    R"({"workMinutes":50,"shortBreakMinutes":10,"longBreakMinutes":30,"sessionsBeforeLongBreak":4,)"
    R"("dailyGoalHours":8,"soundEnabled":true,"soundVolume":1.0,"alarmTone":0,"autoStartBreaks":false,)"
    R"("autoStartWork":false,"lang":"en","themeMode":"system","launchAtStartup":false,"openSession":false,)"
    R"("awarenessChimeMinutes":0,"gentleAlarm":true})";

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
        QCOMPARE(AppSettings::defaults().toJson(), defaultText);
        QCOMPARE(parse(defaultText), AppSettings::defaults());
    }

    void volumeIsAlwaysWrittenAsAReal_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("full") << 1.0 << QByteArray("\"soundVolume\":1.0,");
        QTest::newRow("silent") << 0.0 << QByteArray("\"soundVolume\":0.0,");
        QTest::newRow("seven tenths") << 0.7 << QByteArray("\"soundVolume\":0.7,");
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
        QCOMPARE(arabic.lang(), AppLang::ar);
        QCOMPARE(arabic.workMinutes(), 25);
        QVERIFY(arabic.toJson().contains("\"lang\":\"ar\""));
        QVERIFY(!arabic.toJson().contains("isArabic"));
        QCOMPARE(parse(R"({"isArabic":false})").lang(), AppLang::en);
        QCOMPARE(parse(R"({"lang":"fr","isArabic":true})").lang(), AppLang::fr);

        QCOMPARE(parse(R"({"lang":"de"})").lang(), AppLang::en);
        QCOMPARE(parse(R"({"themeMode":"auto"})").themeMode(), AppThemeMode::system);
        QCOMPARE(parse(R"({"themeMode":"dark"})").themeMode(), AppThemeMode::dark);
        QCOMPARE(parse(R"({"awarenessChimeMinutes":20})").awarenessChimeMinutes(), 0);
        QCOMPARE(parse(R"({"awarenessChimeMinutes":30})").awarenessChimeMinutes(), 30);
        QCOMPARE(parse(R"({"soundVolume":1})").soundVolume(), 1.0);
        QCOMPARE(parse(R"({"soundVolume":1})").toJson(), defaultText);

        // Missing keys take their defaults; nulls count as missing; out-of-range values are kept.
        const AppSettings old = parse(R"({"workMinutes":3,"alarmTone":7,"soundEnabled":null})");
        QCOMPARE(old.gentleAlarm(), true);
        QCOMPARE(old.soundEnabled(), true);
        QCOMPARE(old.workMinutes(), 3);
        QCOMPARE(old.alarmTone(), 7);
    }

    void wrongTypesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("text for a number") << QByteArray(R"({"workMinutes":"50"})");
        QTest::newRow("fraction for an integer") << QByteArray(R"({"dailyGoalHours":2.5})");
        QTest::newRow("number for a truth value") << QByteArray(R"({"soundEnabled":1})");
        QTest::newRow("truth value for the volume") << QByteArray(R"({"soundVolume":true})");
    }
    void wrongTypesAreErrors()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(SettingsFormatError, parse(json));
    }

    void unreadableStoredTextLoadsTheDefaults_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not json") << QString("{workMinutes");
        QTest::newRow("not an object") << QString("[50]");
        QTest::newRow("wrong type") << QString(R"({"workMinutes":"25"})");
    }
    void unreadableStoredTextLoadsTheDefaults()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath("preferences.json"));
        QFuture<void> f = store.open();
        QTRY_VERIFY(f.isFinished());
        store.setString("settings", stored);
        QCOMPARE(loadSettings(store), AppSettings::defaults());
        QCOMPARE(store.getString("settings"), stored); // kept until the next save replaces it
    }

    void copyWithReplacesOnlyTheGivenFields()
    {
        const AppSettings base = AppSettings::defaults();
        const AppSettings changed = base.copyWith({.workMinutes = 25, .lang = AppLang::ar});
        QCOMPARE(changed.workMinutes(), 25);
        QCOMPARE(changed.lang(), AppLang::ar);
        QCOMPARE(changed.copyWith({.workMinutes = 50, .lang = AppLang::en}), base);
        QCOMPARE(base.with("themeMode", 2).themeMode(), AppThemeMode::dark);
        QCOMPARE(base.with("soundVolume", 0.3).soundVolume(), 0.3);
        QCOMPARE(base.with("noSuchKey", 1), base);
    }
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_appsettings.moc"
