/*
 * Checks the statistics' texts and the arithmetic behind them without a screen. The stats
 * functions turn minutes and a goal into figures, and those of StatsText turn figures into words
 * of the installed language. Tests that read words first install a language with use(), as the
 * choice holds for the whole program and outlasts the test; the tests of pure figures need none.
 */
#include "InterfaceLanguage.h"
#include "StatsText.h"

#include <QTest>

namespace {
// Plain ints, to match the int column that carries them; use() casts them back.
const int en = int(AppLang::en), ar = int(AppLang::ar), fr = int(AppLang::fr);

// The statistics' texts come from the real catalogue of `lang`, installed as the interface installs it.
bool use(int lang)
{
    return InterfaceLanguage::apply(static_cast<AppLang>(lang), nullptr);
}
} // namespace

class StatsTextTest : public QObject
{
    Q_OBJECT

private slots:
    // 15 minutes are exactly 0.25 h, so that row tells half up (0.3) from half to even (0.2). 479
    // minutes are 7.98 h and show as 8.0; 1500 show as 25.0, with no wrap at a day.
    void hoursFromMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("ar");
        QTest::newRow("0") << 0 << "0.0h" << "0.0 h" << "0.0 س";
        QTest::newRow("15 rounds half up") << 15 << "0.3h" << "0.3 h" << "0.3 س";
        QTest::newRow("45") << 45 << "0.8h" << "0.8 h" << "0.8 س";
        QTest::newRow("50") << 50 << "0.8h" << "0.8 h" << "0.8 س";
        QTest::newRow("125") << 125 << "2.1h" << "2.1 h" << "2.1 س";
        QTest::newRow("479") << 479 << "8.0h" << "8.0 h" << "8.0 س";
        QTest::newRow("1500") << 1500 << "25.0h" << "25.0 h" << "25.0 س";
    }
    void hoursFromMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(QString, en);
        QFETCH(QString, fr);
        QFETCH(QString, ar);
        // The fetched texts en, fr and ar hide the constants of the same names, so the languages
        // are spelled out here.
        QVERIFY(use(int(AppLang::en)));
        QCOMPARE(StatsText::hoursText(minutes / 60.0), en);
        QVERIFY(use(int(AppLang::fr)));
        QCOMPARE(StatsText::hoursText(minutes / 60.0), fr);
        QVERIFY(use(int(AppLang::ar)));
        QCOMPARE(StatsText::hoursText(minutes / 60.0), ar);
    }

    void goalTexts_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("perDay");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("axis");
        QTest::newRow("en") << en << "8h / day" << "7.2 h left" << "0.8 / 8h" << "3h";
        QTest::newRow("fr") << fr << "8 h / jour" << "7.2 h restantes" << "0.8 / 8 h" << "3 h";
        QTest::newRow("ar") << ar << "8 س / يوم" << "7.2 س متبقية" << "0.8 / 8 س" << "3 س";
    }
    void goalTexts()
    {
        QFETCH(int, lang);
        QFETCH(QString, perDay);
        QFETCH(QString, left);
        QFETCH(QString, progress);
        QFETCH(QString, axis);
        QVERIFY(use(lang));
        QCOMPARE(StatsText::goalPerDayText(8), perDay);
        // 50 minutes of 8 h leave 430, which is 7.17 h and shows as 7.2.
        QCOMPARE(StatsText::hoursLeftText(stats::hoursLeft(50, 8)), left);
        QCOMPARE(StatsText::goalProgressText(50 / 60.0, 8), progress);
        // The axis label drops the fraction: 3.9 gives 3, not 4.
        QCOMPARE(StatsText::hourAxisLabel(3.9), axis);
    }

    // The rows fit the largest day rounded up to whole hours plus one: 120 minutes give 2 + 1, 125
    // give 3 + 1. An empty week gets 8 instead. The qint64 casts are needed because a value must
    // have its column's exact type.
    void chartMaxHours_data()
    {
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<int>("maxHours");
        QTest::newRow("empty week") << qint64(0) << 8;
        QTest::newRow("1 min") << qint64(1) << 2;
        QTest::newRow("60 min") << qint64(60) << 2;
        QTest::newRow("120 min") << qint64(120) << 3;
        QTest::newRow("125 min") << qint64(125) << 4;
        QTest::newRow("600 min") << qint64(600) << 11;
    }
    void chartMaxHours()
    {
        QFETCH(qint64, largest);
        QFETCH(int, maxHours);
        QCOMPARE(stats::chartMaxHours(largest), maxHours);
    }

    // Past the goal both figures stop at their limits: 600 of 480 minutes would be a progress of
    // 1.25, and gives 1.0 with 0.0 left.
    void goalFigures_data()
    {
        QTest::addColumn<qint64>("today");
        QTest::addColumn<int>("goal");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("progress");
        QTest::newRow("nothing yet") << qint64(0) << 8 << false << 8.0 << 0.0;
        QTest::newRow("50 min of 1 h") << qint64(50) << 1 << false << 10 / 60.0 << 50 / 60.0;
        QTest::newRow("one minute short") << qint64(479) << 8 << false << 1 / 60.0 << 479 / 480.0;
        QTest::newRow("exactly the goal") << qint64(480) << 8 << true << 0.0 << 1.0;
        QTest::newRow("beyond the goal") << qint64(600) << 8 << true << 0.0 << 1.0;
    }
    void goalFigures()
    {
        QFETCH(qint64, today);
        QFETCH(int, goal);
        QFETCH(bool, reached);
        QFETCH(double, left);
        QFETCH(double, progress);
        QCOMPARE(stats::goalReached(today, goal), reached);
        QCOMPARE(stats::hoursLeft(today, goal), left);
        QCOMPARE(stats::goalProgress(today, goal), progress);
    }

    void oneMinuteShortShowsTheGoalRoundedButNotReached()
    {
        QVERIFY(use(en));
        QCOMPARE(StatsText::goalProgressText(479 / 60.0, 8), QStringLiteral("8.0 / 8h"));
        QCOMPARE(StatsText::hoursLeftText(stats::hoursLeft(479, 8)), QStringLiteral("0.0 h left"));
        // Reaching the goal goes by the minutes, 479 against 480, not by the rounded text.
        QVERIFY(!stats::goalReached(479, 8));
    }

    void weekdayNames_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("sunday");
        QTest::newRow("en") << en << "Mon" << "Sun";
        QTest::newRow("fr") << fr << "lun." << "dim.";
        QTest::newRow("ar") << ar << "الاثنين" << "الأحد";
    }
    void weekdayNames()
    {
        QFETCH(int, lang);
        QFETCH(QString, monday);
        QFETCH(QString, sunday);
        QVERIFY(use(lang));
        QCOMPARE(StatsText::weekdayName(1), monday);
        QCOMPARE(StatsText::weekdayName(7), sunday);
        // Days count from 1 for Monday to 7 for Sunday, as in QDate; a number just outside gives
        // an empty text.
        QCOMPARE(StatsText::weekdayName(0), QString());
        QCOMPARE(StatsText::weekdayName(8), QString());
    }
};

// No window or item is made here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(StatsTextTest)
#include "tst_statstext.moc"
