/*
 * Drives a SettingsController over a real PreferenceStore in a temporary folder, with fakes for
 * the sound and the start-with-the-system entry, and checks what reaches them. A Fixture seeds the
 * stored text before the controller is made, because construction already reads the record, sends
 * out volume and tone and compares the system entry. Changes then go in through update() or
 * updateField(): settings() shows them at once, while settingsChanged and saveFailed are waited
 * for through the event loop. Results are read back with loadSettings(), in one test through a
 * second store on the same file.
 */
#include "LaunchAtStartup.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "SoundSettingsTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts writes and deletes apart from the state, so a test can tell an entry that was left alone
// from one rewritten with the same value.
struct FakeStartup : LaunchAtStartup
{
    bool present = false;
    int writes = 0;
    int deletes = 0;
    bool isRunValuePresent() override { return present; }
    void writeRunValue() override { ++writes; present = true; }
    void deleteRunValue() override { ++deletes; present = false; }
};

// Keeps the calls in order, starting with those made while the controller is constructed. The tone
// callback runs before setAlarmTone() returns, so no test here waits for a sound to be prepared.
struct FakeSound : SoundSettingsTarget
{
    QList<double> volumes;
    QList<int> tones;
    void setVolume(double v) override { volumes << v; }
    void setAlarmTone(int index, std::function<void()> done) override
    {
        tones << index;
        done();
    }
};

// The member order matters: dir must exist before store takes its path from it, and is destroyed
// after store, so the folder outlives the store that writes there.
struct Fixture
{
    QTemporaryDir dir;
    // The store in `storeFolder` under the temporary folder, where a regular file of that name makes every
    // write fail.
    explicit Fixture(const std::optional<QString> &stored, const QString &storeFolder)
        : store(dir.filePath(storeFolder + "/preferences.json"))
    {
        // The empty file takes the name of the folder that preferences.json would need, and has to
        // be there before the store opens.
        QFile blocker(dir.filePath(storeFolder));
        if (!blocker.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(blocker.fileName()));
        blocker.close();
        open(stored);
    }
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeStartup startup;
    FakeSound sound;

    explicit Fixture(const std::optional<QString> &stored = std::nullopt) { open(stored); }

    // Without a value the "settings" key stays absent, which is the fresh user's case; an empty
    // string is still stored as a text. The wait runs the event loop, and if it times out it
    // leaves this function but not the test that called it.
    void open(const std::optional<QString> &stored)
    {
        QFuture<void> f = store.open();
        QTRY_VERIFY(f.isFinished());
        if (stored)
            store.setString("settings", *stored);
    }

    // The copies are looked for in the folder of the store's own file, by the start of their name.
    // Where that folder is a regular file the list comes back empty.
    [[nodiscard]] QStringList asideFiles() const
    {
        return QDir(QFileInfo(store.filePath()).absolutePath())
            .entryList({QStringLiteral("settings-unreadable-*")}, QDir::Files);
    }
    // The bytes of the first copy. With no copy, value(0) gives an empty name, the path is then
    // the folder itself, and opening it fails, so the result is empty and cannot equal a non-empty
    // stored text.
    [[nodiscard]] QByteArray asideBytes() const
    {
        QFile file(QFileInfo(store.filePath()).absolutePath() + u'/' + asideFiles().value(0));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Tests cut this text short to get a record that no longer parses.
const QString defaultText = QString::fromUtf8(AppSettings::defaults().toJson());

// The default record with the given fields replaced, as stored text.
QString recordText(const QJsonObject &replaced)
{
    // Starting from the full default record means a row has to name just the fields it is about. A
    // key the defaults lack, such as "padding", is added rather than refused.
    QJsonObject object = QJsonDocument::fromJson(AppSettings::defaults().toJson()).object();
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class SettingsControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // Construction still sends the default volume 1.0 and tone 0 to the sound once, but leaves the
    // "settings" key absent instead of storing the defaults.
    void freshUserLoadsDefaultsAndWritesNothing()
    {
        Fixture fx;
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QCOMPARE(controller.settings(), AppSettings::defaults());
        QCOMPARE(fx.store.getString("settings"), std::nullopt);
        QCOMPARE(fx.sound.volumes, QList<double>{1.0});
        QCOMPARE(fx.sound.tones, QList<int>{0});
    }

    // Hostile stored text under "settings". Every row starts (the controller is made, nothing throws) and
    // shows `shown`; text that is no record at all is kept beside the store byte for byte before the first
    // save replaces it, and only then.
    void hostileStoredText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<AppSettings>("shown");
        QTest::addColumn<bool>("keptAside");

        const AppSettings d = AppSettings::defaults();
        // What is expected when two fields are readable and the rest of the record is damaged or
        // unknown: the good fields survive.
        const AppSettings french = d.copyWith({.workMinutes = 25, .lang = AppLang::fr});
        QTest::newRow("empty") << QString() << d << false;
        QTest::newRow("truncated") << defaultText.left(defaultText.size() / 2) << d << true;
        // The explicit length of 18 is needed because the text contains NUL characters, at which a
        // plain C string would end.
        QTest::newRow("binary") << QString::fromLatin1("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << d << true;
        // NaN is not JSON, so the whole text is unreadable and even the legible "lang" is given
        // up: defaults are shown, not French.
        QTest::newRow("NaN") << QStringLiteral(R"({"workMinutes":NaN,"lang":"fr"})") << d << true;
        QTest::newRow("1e400") << QStringLiteral(R"({"soundVolume":1e400,"lang":"fr"})") << d << true;
        // Brackets that balance but go 10,000 arrays deep. The row expects the whole text to be
        // rejected, so "lang" is not taken from it.
        QTest::newRow("10k-deep nesting")
            << QStringLiteral(R"({"lang":"fr","deep":%1%2})").arg(QString(10000, u'['), QString(10000, u']')) << d
            << true;
        // Valid JSON, but the top level is an array, so there are no fields to read and it counts
        // as no record.
        QTest::newRow("not an object") << QStringLiteral("[50]") << d << true;
        QTest::newRow("null") << QStringLiteral("null") << d << true;
        // Text decoded from bytes that were not UTF-8 reads with replacement characters: "lang" falls back.
        QTest::newRow("invalid UTF-8 in a value")
            << QString::fromUtf8("{\"workMinutes\":25,\"lang\":\"\xff\xfe\xc3\"}") << d.copyWith({.workMinutes = 25})
            << false;
        // An unknown key is ignored however large its value, and the known fields beside it are
        // still read.
        QTest::newRow("50 MB, one unknown key")
            << recordText({{"workMinutes", 25}, {"lang", "fr"}, {"padding", QString(50'000'000, u' ')}}) << french
            << false;
        // Unlike the NaN row this is well-formed JSON, so just the field of the wrong type falls
        // back to its default.
        QTest::newRow("soundVolume \"loud\"") << recordText({{"workMinutes", 25}, {"lang", "fr"}, {"soundVolume", "loud"}})
                                             << french << false;
        // Near misses are refused too: 1.5 is a number but not a whole one, and 5e9 is whole but
        // above the 32-bit limit of 2147483647. Of the fields replaced here, "lang" alone is
        // accepted.
        QTest::newRow("wrong types in every number and truth field")
            << recordText({{"workMinutes", "25"}, {"shortBreakMinutes", true}, {"longBreakMinutes", 1.5},
                           {"sessionsBeforeLongBreak", 5e9}, {"dailyGoalHours", QJsonArray{}},
                           {"soundEnabled", 0}, {"soundVolume", QJsonObject{}}, {"alarmTone", "2"},
                           {"autoStartBreaks", "yes"}, {"autoStartWork", 1}, {"launchAtStartup", "no"},
                           {"openSession", 1}, {"gentleAlarm", QJsonValue::Null}, {"lang", "fr"}})
            << d.copyWith({.lang = AppLang::fr}) << false;
        // 2,000,000,000 still fits a 32-bit int. Loading does not clamp, so even the negative goal
        // comes through unchanged.
        QTest::newRow("values far outside the screen's ranges are kept")
            << recordText({{"workMinutes", 2'000'000'000}, {"sessionsBeforeLongBreak", 5'000'000}, {"dailyGoalHours", -5}})
            << d.copyWith({.workMinutes = 2'000'000'000, .sessionsBeforeLongBreak = 5'000'000, .dailyGoalHours = -5})
            << false;
    }
    void hostileStoredText()
    {
        QFETCH(QString, stored);
        QFETCH(AppSettings, shown);
        QFETCH(bool, keptAside);
        Fixture fx(stored);
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QCOMPARE(controller.settings(), shown);
        // Exactly one volume has gone out so far, taken from the repaired record and not from the
        // raw text.
        QCOMPARE(fx.sound.volumes, QList<double>{shown.soundVolume()});
        QVERIFY(fx.asideFiles().isEmpty()); // reading changes nothing
        QCOMPARE(fx.store.getString("settings"), stored);

        // Made after the controller, so it counts updates and nothing from construction.
        QSignalSpy changed(&controller, &SettingsController::settingsChanged);
        controller.updateField("themeMode", int(AppThemeMode::dark));
        // Checked before the event loop runs again: at this moment the store must still hold the
        // old text, or the copy must already be complete. A save that overtook the copy would lose
        // the user's record.
        if (keptAside) // not replaced before the copy exists
            QVERIFY(fx.store.getString("settings") == stored || fx.asideBytes() == stored.toUtf8());
        QTRY_COMPARE(changed.count(), 1); // applied, whatever the store does
        if (keptAside) {
            QTRY_VERIFY(!controller.unreadableCopyPath().isEmpty());
            QCOMPARE(fx.asideFiles().size(), 1);
            QCOMPARE(controller.unreadableCopyPath(), QFileInfo(fx.store.filePath()).absolutePath() + u'/' + fx.asideFiles().first());
            QCOMPARE(fx.asideBytes(), stored.toUtf8());
        }
        // The first save writes the shown record plus the one change, so fields that could not be
        // read are stored with their defaults from here on.
        const AppSettings expected = shown.copyWith({.themeMode = AppThemeMode::dark});
        QTRY_COMPARE(loadSettings(fx.store), expected);
        // Later saves keep nothing more aside.
        controller.updateField("themeMode", int(AppThemeMode::light));
        // By now the store holds a readable record, so the second change has nothing to set aside
        // and the number of copies stays at one or none.
        fx.store.flush();
        QCOMPARE(fx.asideFiles().size(), keptAside ? 1 : 0);
        QCOMPARE(loadSettings(fx.store).themeMode(), AppThemeMode::light);
    }

    // A save that cannot reach the disk holds nothing back: the change is current, applied to the sound,
    // the start-with-the-system entry and the listeners, and the failure is reported.
    void failedSaveStillAppliesTheChange()
    {
        Fixture fx(std::nullopt, QStringLiteral("blocked")); // a file where the store's folder should be
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QSignalSpy changed(&controller, &SettingsController::settingsChanged);
        QSignalSpy failed(&controller, &SettingsController::saveFailed);

        // One update changes a field for each of the three receivers, so the checks below cover
        // the volume, the tone and the system entry together.
        controller.update(controller.settings().copyWith({.soundVolume = 0.3, .alarmTone = 3, .launchAtStartup = true}));
        QCOMPARE(controller.settings().soundVolume(), 0.3);
        QTRY_COMPARE(changed.count(), 1);
        // No further wait here: the sound and the system entry must have been told by the time
        // settingsChanged arrives.
        QCOMPARE(fx.sound.volumes.last(), 0.3);
        QCOMPARE(fx.sound.tones.last(), 3);
        QCOMPARE(fx.startup.writes, 1);
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains(fx.store.filePath()));
        QCOMPARE(controller.settings().alarmTone(), 3); // still current after the failure
        QCOMPARE(loadSettings(fx.store).alarmTone(), 3); // and in the store's memory
    }

    // When an unreadable record cannot be kept aside, nothing is written over it; the change still applies.
    void unreadableRecordIsNotReplacedWhenItCannotBeKeptAside()
    {
        // Thirty characters cut the record off before its closing brace, so it cannot be parsed.
        const QString stored = defaultText.left(30);
        // The copy belongs in the same folder as the store's file, so the blocking file prevents
        // both.
        Fixture fx(stored, QStringLiteral("blocked"));
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QSignalSpy changed(&controller, &SettingsController::settingsChanged);
        QSignalSpy failed(&controller, &SettingsController::saveFailed);

        controller.updateField("workMinutes", 25);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(controller.settings().workMinutes(), 25);
        QTRY_COMPARE(failed.count(), 1);
        // The old text must remain even in the store's memory, or a later successful write would
        // replace the record without a copy.
        QCOMPARE(fx.store.getString("settings"), stored);
        QVERIFY(controller.unreadableCopyPath().isEmpty());
    }

    // Both rows make the stored value and the system entry disagree; the entry is expected to win.
    void loadReconcilesLaunchAtStartupWithTheSystem_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("present");
        QTest::newRow("stored on, entry removed") << true << false;
        QTest::newRow("stored off, entry created") << false << true;
    }
    void loadReconcilesLaunchAtStartupWithTheSystem()
    {
        QFETCH(bool, stored);
        QFETCH(bool, present);
        Fixture fx(QString::fromUtf8(AppSettings::defaults().copyWith({.launchAtStartup = stored}).toJson()));
        // Has to be set before the controller is made, because the entry is compared during
        // construction.
        fx.startup.present = present;
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QCOMPARE(controller.settings().launchAtStartup(), present);
        QCOMPARE(loadSettings(fx.store).launchAtStartup(), present); // stored so
        QCOMPARE(fx.startup.writes + fx.startup.deletes, 0);          // the entry is not touched
    }

    void updateAppliesOnlyWhatChanged()
    {
        Fixture fx;
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QSignalSpy changed(&controller, &SettingsController::settingsChanged);

        controller.update(controller.settings().copyWith({.themeMode = AppThemeMode::dark}));
        QCOMPARE(controller.settings().themeMode(), AppThemeMode::dark); // readers see it at once
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(fx.sound.tones, QList<int>{0});      // the tone file is not touched
        QCOMPARE(fx.startup.writes + fx.startup.deletes, 0);
        // One volume from construction and one from the theme change.
        QCOMPARE(fx.sound.volumes.size(), 2);           // the volume goes out on every change

        controller.updateField("alarmTone", 3);
        QTRY_COMPARE(changed.count(), 2);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(fx.sound.tones, (QList<int>{0, 3}));

        controller.updateField("launchAtStartup", true);
        QTRY_COMPARE(changed.count(), 3);
        QCOMPARE(fx.startup.writes, 1);
        controller.updateField("launchAtStartup", false);
        QTRY_COMPARE(changed.count(), 4);
        QCOMPARE(fx.startup.deletes, 1);

        // Writes pending changes out, so that a second store reading the same file sees what
        // reached the disk and not the first store's memory.
        fx.store.flush();
        PreferenceStore reopened(fx.store.filePath());
        QFuture<void> f = reopened.open();
        QTRY_VERIFY(f.isFinished());
        QCOMPARE(loadSettings(reopened), controller.settings());
    }

    // The second change is made before the event loop has run for the first. Both are announced,
    // and the later tone must win in the controller and in the store.
    void overlappingUpdatesKeepTheLaterRecord()
    {
        Fixture fx;
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QSignalSpy changed(&controller, &SettingsController::settingsChanged);
        controller.updateField("alarmTone", 1);
        controller.updateField("alarmTone", 4);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(controller.settings().alarmTone(), 4);
        QCOMPARE(loadSettings(fx.store).alarmTone(), 4);
    }
};

QTEST_GUILESS_MAIN(SettingsControllerTest)
#include "tst_settingscontroller.moc"
