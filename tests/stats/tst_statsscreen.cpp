/*
 * Puts the statistics page and the daily goal card on a real store, settings controller, session
 * log and QML engine, and checks the texts, flags and numbers they present. Screens fills a store
 * in a temporary folder, makes the controller and the log on it, then the language, then the two
 * items. Tests find parts of these by objectName and read their properties. Time stands still
 * until a test sets clock.current; after that, dayTimer.fire() or a settings change makes the log
 * look at it.
 */
#include "Records.h"
#include "InterfaceLanguage.h"
#include "ManualDayTimer.h"
#include "PreferenceStore.h"
#include "SessionLog.h"
#include "SettingsController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <numeric>

// The imports pull the statically linked plugins into the program; without them the engine might
// not find the Orlisk types.
Q_IMPORT_QML_PLUGIN(Orlisk_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orlisk_StatsPlugin)

namespace {

// A fixed date keeps the weekday labels the same whenever the test runs: seven days ending here
// start on a Thursday.
const QDate today(2026, 3, 4); // a Wednesday

// Searches depth first through childItems(), the visual tree, not the QObject children. The first
// match in that order wins; null when no item has the name.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Unlike findItem, this goes on below a match. Siblings keep their childItems() order, which
// dayLabels() relies on for the order of the days.
void findItems(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
{
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        findItems(child, name, out);
}

QString textOf(QQuickItem *root, const QString &name, const char *property = "text")
{
    QQuickItem *item = findItem(root, name);
    // A missing item gives a text with its name in it, so the comparison fails with a telling
    // message instead of reading through null.
    return item ? item->property(property).toString() : QStringLiteral("<no %1>").arg(name);
}

// Today's work as sessions of the given minutes, one an hour from 08:00.
QList<SessionRecord> todayOf(const QList<int> &minutes)
{
    QList<SessionRecord> records;
    LocalTime start = localAt(today, QTime(8, 0));
    for (int m : minutes) {
        records.append(makeRecord(start, start.addSeconds(m * 60)));
        // The next start is an hour on whatever the length, so sessions of up to 60 minutes don't
        // overlap: 60, 60 and 5 end at 09:00, 10:00 and 10:05, 125 minutes in all.
        start = start.addSeconds(3600);
    }
    return records;
}

// Members are destroyed from last to first, so their order matters: the two items go before the
// engine that made them and before the log and controller they were handed, then these go before
// the store they were built on, and the folder goes last.
struct Screens
{
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath("preferences.json")};
    FakeClock clock{localAt(today, QTime(17, 30))};
    ManualDayTimer dayTimer;
    std::unique_ptr<SettingsController> controller;
    std::unique_ptr<SessionLog> log;
    QQmlEngine engine;
    std::unique_ptr<InterfaceLanguage> language;
    std::unique_ptr<QQuickItem> stats;
    std::unique_ptr<QQuickItem> goalCard;

    Screens(const QList<SessionRecord> &records, AppLang lang, int goalHours)
    {
        QFuture<void> opened = store.open();
        // On failure the macro returns from the constructor and leaves the pointers below null, so
        // tests check stats before they read from it.
        QTRY_VERIFY(opened.isFinished());
        // Records and settings are put in the store before the controller and the log are made on
        // it, so that both find them there from the start.
        store.setString(SessionLog::storeKey, QString::fromUtf8(sessionRecordsToJson(records)));
        saveSettings(store, AppSettings::defaults().copyWith({.dailyGoalHours = goalHours, .lang = lang}));
        controller = std::make_unique<SettingsController>(store, nullptr, nullptr);
        log = std::make_unique<SessionLog>(store, clock, &dayTimer);
        // As the application root wires them.
        QObject::connect(controller.get(), &SettingsController::settingsChanged, log.get(), &SessionLog::refreshFigures);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Made before the items, since languages() compares their texts without waiting and needs
        // the translations in place by then.
        language = std::make_unique<InterfaceLanguage>(controller.get(), &engine);
        stats = create("StatsScreen");
        goalCard = create("DailyGoalCard");
        // No window or parent gives these items a size, so it is set here. A null item is passed
        // over and left for the tests to report.
        if (stats)
            stats->setSize({900, 640});
        if (goalCard)
            goalCard->setWidth(420);
    }

    std::unique_ptr<QQuickItem> create(const QString &type)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Orlisk/Stats/%1.qml").arg(type)));
        // Passed as initial properties, the log and the controller are set before the bindings are
        // first evaluated.
        QObject *object = component.createWithInitialProperties(
            {{"sessionLog", QVariant::fromValue(log.get())}, {"controller", QVariant::fromValue(controller.get())}});
        if (!object)
            qWarning().noquote() << component.errorString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object));
    }

    [[nodiscard]] QStringList dayLabels() const
    {
        QList<QQuickItem *> labels;
        findItems(stats.get(), "dayLabel", labels);
        QStringList texts;
        for (QQuickItem *label : labels)
            texts << label->property("text").toString();
        return texts;
    }
};

} // namespace

class StatsScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows tell rounded texts from the minute count. 60, 60 and 59 make 179 minutes: 2.98 h
    // shows as 3.0 and the 0.02 h left as 0.0, yet the goal of 180 is not reached. maxHours fits
    // the largest day rounded up to whole hours plus one, so 125 minutes give 3 + 1, while an
    // empty week gives 8.
    void figures_data()
    {
        QTest::addColumn<QList<int>>("minutes"); // today's sessions
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("sessions");
        QTest::addColumn<QString>("goalSubtitle");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("maxHours");
        QTest::newRow("empty log") << QList<int>{} << 8 << "0.0h" << "0 sessions" << "8.0 h left" << "0.0 / 8h"
                                   << false << 8;
        QTest::newRow("50 minutes, goal 1 h") << QList<int>{50} << 1 << "0.8h" << "1 session" << "0.2 h left"
                                              << "0.8 / 1h" << false << 2;
        QTest::newRow("a minute short") << QList<int>{60, 60, 59} << 3 << "3.0h" << "3 sessions" << "0.0 h left"
                                        << "3.0 / 3h" << false << 4;
        QTest::newRow("exactly the goal") << QList<int>{60, 60} << 2 << "2.0h" << "2 sessions" << "Completed!"
                                          << "2.0 / 2h" << true << 3;
        QTest::newRow("beyond the goal") << QList<int>{60, 60, 5} << 2 << "2.1h" << "3 sessions" << "Completed!"
                                         << "2.1 / 2h" << true << 4;
    }
    void figures()
    {
        QFETCH(QList<int>, minutes);
        QFETCH(int, goal);
        // In this function the name means the expected text and hides the date constant.
        QFETCH(QString, today);
        QFETCH(QString, sessions);
        QFETCH(QString, goalSubtitle);
        QFETCH(QString, progress);
        QFETCH(bool, reached);
        QFETCH(int, maxHours);
        Screens s(todayOf(minutes), AppLang::en, goal);
        QVERIFY(s.stats);
        QVERIFY(s.goalCard);

        QCOMPARE(textOf(s.stats.get(), "statsTitle"), QStringLiteral("Statistics"));
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("value").toString(), today);
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("subtitle").toString(), sessions);
        // The records are all of today, so the all-time total equals today's.
        QCOMPARE(findItem(s.stats.get(), "allTimeCard")->property("value").toString(), today);
        QCOMPARE(findItem(s.stats.get(), "goalCard")->property("value").toString(), QStringLiteral("%1h / day").arg(goal));
        QCOMPARE(findItem(s.stats.get(), "goalCard")->property("subtitle").toString(), goalSubtitle);
        QCOMPARE(textOf(s.stats.get(), "chartCaption"), QStringLiteral("LAST 7 DAYS"));
        QCOMPARE(findItem(s.stats.get(), "weekChart")->property("maxHours").toInt(), maxHours);
        QCOMPARE(s.dayLabels(), (QStringList{"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"}));

        QCOMPARE(textOf(s.goalCard.get(), "goalTitle"), QStringLiteral("Daily Goal"));
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), progress);
        QCOMPARE(findItem(s.goalCard.get(), "goalReachedLine")->isVisible(), reached);
        QCOMPARE(textOf(s.goalCard.get(), "goalIcon", "name"), reached ? QStringLiteral("goal-reached") : QStringLiteral("flag"));
        // 50 of 60 minutes gives 0.83; 125 of 120 would be 1.04 and is held at 1. The 60.0 keeps
        // the division from being done in integers.
        const double expected = qMin(1.0, std::accumulate(minutes.begin(), minutes.end(), 0) / (goal * 60.0));
        QCOMPARE(s.goalCard->property("progress").toDouble(), expected);
    }

    // A stored goal outside what the settings screen offers is used within 1 to 24 hours.
    void goalIsUsedWithinADay_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("perDay");
        QTest::addColumn<QString>("progress");
        QTest::newRow("0 used as 1") << 0 << "1h / day" << "0.8 / 1h";
        QTest::newRow("-5 used as 1") << -5 << "1h / day" << "0.8 / 1h";
        QTest::newRow("2,000,000,000 used as 24") << 2'000'000'000 << "24h / day" << "0.8 / 24h";
    }
    void goalIsUsedWithinADay()
    {
        QFETCH(int, stored);
        QFETCH(QString, perDay);
        QFETCH(QString, progress);
        // 50 minutes stay under even the smallest goal of 1 h, so the reached line is hidden in
        // all the rows.
        Screens s(todayOf({50}), AppLang::en, stored);
        QVERIFY(s.stats);
        QCOMPARE(findItem(s.stats.get(), "goalCard")->property("value").toString(), perDay);
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), progress);
        QCOMPARE(findItem(s.goalCard.get(), "goalReachedLine")->isVisible(), false);
    }

    void languages_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sessions");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("reachedLine");
        QTest::newRow("fr") << int(AppLang::fr) << "Statistiques" << "3 sessions" << "lun."
                            << "Objectif atteint ! Belle journée de travail.";
        QTest::newRow("ar") << int(AppLang::ar) << "الإحصائيات" << "3 جلسات" << "الاثنين"
                            << "وصلت الهدف! عمل رائع اليوم.";
    }
    void languages()
    {
        QFETCH(int, lang);
        QFETCH(QString, title);
        QFETCH(QString, sessions);
        QFETCH(QString, monday);
        QFETCH(QString, reachedLine);
        // 180 minutes against a goal of 1 h bring up the reached line. Three sessions also need a
        // plural, which in Arabic differs from the form for two.
        Screens s(todayOf({60, 60, 60}), static_cast<AppLang>(lang), 1);
        QVERIFY(s.stats);
        QCOMPARE(textOf(s.stats.get(), "statsTitle"), title);
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("subtitle").toString(), sessions);
        // The days run from Thursday to Wednesday, so index 4 is Monday.
        QCOMPARE(s.dayLabels().at(4), monday);
        QCOMPARE(textOf(s.goalCard.get(), "goalReachedLine"), reachedLine);
    }

    // Midnight passes with the stats page and the goal card open: the log wakes at midnight (never later
    // than a minute on), and every figure moves to the new day at once.
    void midnightPassesWithThePageOpen()
    {
        QList<SessionRecord> records = todayOf({60, 60, 30});
        // Yesterday's hour must count in the week and the all-time total, but not in today's 150
        // minutes.
        records.append(makeRecord(localAt(today.addDays(-1), QTime(9, 0)), localAt(today.addDays(-1), QTime(10, 0))));
        Screens s(records, AppLang::en, 2);
        QVERIFY(s.stats);
        QCOMPARE(s.dayTimer.dueInMs, SessionLog::dateCheckMs); // 17:30: look again in a minute
        const auto todayCard = [&s] { return findItem(s.stats.get(), "todayCard"); };
        QCOMPARE(todayCard()->property("value").toString(), QStringLiteral("2.5h"));
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), QStringLiteral("2.5 / 2h"));
        QVERIFY(findItem(s.goalCard.get(), "goalReachedLine")->isVisible());

        // Half a minute is left of the day, less than the usual wait, so the next wait is cut to
        // 30 s. The clock is set before fire(), as the log reads it then.
        s.clock.current = localAt(today, QTime(23, 59, 30));
        QVERIFY(s.dayTimer.fire());
        QCOMPARE(s.dayTimer.dueInMs, 30'000); // exactly at midnight
        QCOMPARE(todayCard()->property("value").toString(), QStringLiteral("2.5h"));

        s.clock.current = localAt(today.addDays(1), QTime(0, 0));
        QVERIFY(s.dayTimer.fire());
        QCOMPARE(s.log->figuresDate(), today.addDays(1));
        QCOMPARE(todayCard()->property("value").toString(), QStringLiteral("0.0h"));
        QCOMPARE(todayCard()->property("subtitle").toString(), QStringLiteral("0 sessions"));
        QCOMPARE(findItem(s.stats.get(), "goalCard")->property("subtitle").toString(), QStringLiteral("2.0 h left"));
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), QStringLiteral("0.0 / 2h"));
        QVERIFY(!findItem(s.goalCard.get(), "goalReachedLine")->isVisible());
        // The chart moved by one day: Thursday is today, yesterday's 2.5 h one bar to the left.
        QCOMPARE(s.dayLabels(), (QStringList{"Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu"}));
        // The list ends with the current day: index 6 is the new day, 5 the old one with 60 + 60 +
        // 30 minutes, and 4 the day before it.
        const QList<DayMinutes> week = s.log->lastSevenDays();
        QCOMPARE(week.last(), (DayMinutes{today.addDays(1), 0}));
        QCOMPARE(week.at(5), (DayMinutes{today, 150}));
        QCOMPARE(week.at(4), (DayMinutes{today.addDays(-1), 60}));
        QCOMPARE(findItem(s.stats.get(), "allTimeCard")->property("value").toString(), QStringLiteral("3.5h"));
    }

    // Woken late (the machine slept through midnight, or the clock was set on): the figures move at the
    // first look, and a clock set back a day moves them back. A language change works them out afresh.
    void lateWakeClockChangeAndSettings()
    {
        Screens s(todayOf({60}), AppLang::en, 8);
        QVERIFY(s.stats);
        const auto todayValue = [&s] { return findItem(s.stats.get(), "todayCard")->property("value").toString(); };
        s.clock.current = localAt(today.addDays(1), QTime(8, 15));
        QCOMPARE(todayValue(), QStringLiteral("1.0h")); // no look yet
        QVERIFY(s.dayTimer.fire());
        QCOMPARE(todayValue(), QStringLiteral("0.0h"));

        // Back on the first day, and this time the timer is not fired: the settings change alone
        // has the figures worked out again, through the connection made in Screens.
        s.clock.current = localAt(today, QTime(20, 0));
        s.controller->update(s.controller->settings().copyWith({.lang = AppLang::fr}));
        QTRY_COMPARE(textOf(s.stats.get(), "statsTitle"), QStringLiteral("Statistiques"));
        QCOMPARE(todayValue(), QStringLiteral("1.0 h"));
        QCOMPARE(s.dayLabels().last(), QStringLiteral("mer."));
    }

    // Both follow the log and the settings as they notify.
    void followTheLogAndTheSettings()
    {
        Screens s(todayOf({50}), AppLang::en, 8);
        QVERIFY(s.stats);
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("value").toString(), QStringLiteral("0.8h"));

        std::optional<bool> stored;
        // 15:00 to 16:40 adds 100 minutes to the morning's 50. The optional stays empty until the
        // callback runs, which is what the wait below looks for.
        s.log->appendRecord(makeRecord(localAt(today, QTime(15, 0)), localAt(today, QTime(16, 40))),
                            [&stored](bool ok) { stored = ok; });
        QTRY_VERIFY(stored.has_value());
        s.log->syncWithTimer(1);
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("value").toString(), QStringLiteral("2.5h"));
        QCOMPARE(findItem(s.stats.get(), "todayCard")->property("subtitle").toString(), QStringLiteral("2 sessions"));
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), QStringLiteral("2.5 / 8h"));

        // One update changes goal and language together: the 150 minutes were short of 8 h and are
        // beyond 2 h. The designated fields must keep the order in which their struct declares
        // them.
        s.controller->update(s.controller->settings().copyWith({.dailyGoalHours = 2, .lang = AppLang::fr}));
        QTRY_COMPARE(textOf(s.stats.get(), "statsTitle"), QStringLiteral("Statistiques"));
        QCOMPARE(findItem(s.stats.get(), "goalCard")->property("subtitle").toString(), QStringLiteral("Terminé !"));
        QCOMPARE(textOf(s.goalCard.get(), "goalProgressText"), QStringLiteral("2.5 / 2 h"));
        QVERIFY(findItem(s.goalCard.get(), "goalReachedLine")->isVisible());
    }
};

// Qt Quick items need a GUI application, which this macro makes. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StatsScreenTest)
#include "tst_statsscreen.moc"
