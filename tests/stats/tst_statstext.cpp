#include "StatsText.h"

#include <QTest>

namespace {
const int en = int(AppLang::en), ar = int(AppLang::ar), fr = int(AppLang::fr);
}

class StatsTextTest : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(StatsText(AppLang::en).hoursText(minutes / 60.0), en);
        QCOMPARE(StatsText(AppLang::fr).hoursText(minutes / 60.0), fr);
        QCOMPARE(StatsText(AppLang::ar).hoursText(minutes / 60.0), ar);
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
        const StatsText text(static_cast<AppLang>(lang));
        QCOMPARE(text.goalPerDayText(8), perDay);
        QCOMPARE(text.hoursLeftText(stats::hoursLeft(50, 8)), left);
        QCOMPARE(text.goalProgressText(50 / 60.0, 8), progress);
        QCOMPARE(text.hourAxisLabel(3.9), axis);
    }

    void sessionCounts_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("ar 0") << ar << 0 << "0 جلسة";
        QTest::newRow("ar 1") << ar << 1 << "جلسة واحدة";
        QTest::newRow("ar 2") << ar << 2 << "جلستان";
        QTest::newRow("ar 3") << ar << 3 << "3 جلسات";
        QTest::newRow("ar 10") << ar << 10 << "10 جلسات";
        QTest::newRow("ar 11") << ar << 11 << "11 جلسة";
        QTest::newRow("ar 103") << ar << 103 << "103 جلسات";
        QTest::newRow("en 0") << en << 0 << "0 sessions";
        QTest::newRow("en 1") << en << 1 << "1 session";
        QTest::newRow("fr 1") << fr << 1 << "1 session";
        QTest::newRow("fr 2") << fr << 2 << "2 sessions";
    }
    void sessionCounts()
    {
        QFETCH(int, lang);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(StatsText(static_cast<AppLang>(lang)).sessionCountText(n), text);
    }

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
        QCOMPARE(StatsText(AppLang::en).goalProgressText(479 / 60.0, 8), QStringLiteral("8.0 / 8h"));
        QCOMPARE(StatsText(AppLang::en).hoursLeftText(stats::hoursLeft(479, 8)), QStringLiteral("0.0 h left"));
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
        const StatsText text(static_cast<AppLang>(lang));
        QCOMPARE(text.weekdayName(1), monday);
        QCOMPARE(text.weekdayName(7), sunday);
        QCOMPARE(text.weekdayName(0), QString());
        QCOMPARE(text.weekdayName(8), QString());
    }
};

QTEST_APPLESS_MAIN(StatsTextTest)
#include "tst_statstext.moc"
