#include "LaunchAtStartup.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "SoundSettingsTarget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct FakeStartup : LaunchAtStartup
{
    bool present = false;
    int writes = 0;
    int deletes = 0;
    bool isRunValuePresent() override { return present; }
    void writeRunValue() override { ++writes; present = true; }
    void deleteRunValue() override { ++deletes; present = false; }
};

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

struct Fixture
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeStartup startup;
    FakeSound sound;

    explicit Fixture(const std::optional<QString> &stored = std::nullopt)
    {
        QFuture<void> f = store.open();
        QTRY_VERIFY(f.isFinished());
        if (stored)
            store.setString("settings", *stored);
    }
};

} // namespace

class SettingsControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void freshUserLoadsDefaultsAndWritesNothing()
    {
        Fixture fx;
        SettingsController controller(fx.store, &fx.sound, &fx.startup);
        QCOMPARE(controller.settings(), AppSettings::defaults());
        QCOMPARE(fx.store.getString("settings"), std::nullopt);
        QCOMPARE(fx.sound.volumes, QList<double>{1.0});
        QCOMPARE(fx.sound.tones, QList<int>{0});
    }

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
        QCOMPARE(fx.sound.volumes.size(), 2);           // the volume goes out on every change

        controller.updateField("alarmTone", 3);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(fx.sound.tones, (QList<int>{0, 3}));

        controller.updateField("launchAtStartup", true);
        QTRY_COMPARE(changed.count(), 3);
        QCOMPARE(fx.startup.writes, 1);
        controller.updateField("launchAtStartup", false);
        QTRY_COMPARE(changed.count(), 4);
        QCOMPARE(fx.startup.deletes, 1);

        fx.store.flush();
        PreferenceStore reopened(fx.store.filePath());
        QFuture<void> f = reopened.open();
        QTRY_VERIFY(f.isFinished());
        QCOMPARE(loadSettings(reopened), controller.settings());
    }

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
