#include "LocalizedText.h"

#include <QTest>

class LocalizedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void pickFallsBackToEnglishForFrench()
    {
        QCOMPARE(LocalizedText(AppLang::fr).pick("ع", "E", "F"), QString("F"));
        QCOMPARE(LocalizedText(AppLang::fr).pick("أورليسك فوكس", "Orlisk Focus"), QString("Orlisk Focus"));
        QCOMPARE(LocalizedText(AppLang::ar).pick("ع", "E", "F"), QString("ع"));
        QCOMPARE(LocalizedText(AppLang::en).pick("ع", "E", "F"), QString("E"));
    }

    void countedNouns_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("sessions");
        const int ar = int(AppLang::ar), en = int(AppLang::en), fr = int(AppLang::fr);
        QTest::newRow("ar 0") << ar << 0 << "0 دقيقة" << "0 جلسة";
        QTest::newRow("ar 1") << ar << 1 << "دقيقة واحدة" << "جلسة واحدة";
        QTest::newRow("ar 2") << ar << 2 << "دقيقتان" << "جلستان";
        QTest::newRow("ar 3") << ar << 3 << "3 دقائق" << "3 جلسات";
        QTest::newRow("ar 5") << ar << 5 << "5 دقائق" << "5 جلسات";
        QTest::newRow("ar 10") << ar << 10 << "10 دقائق" << "10 جلسات";
        QTest::newRow("ar 11") << ar << 11 << "11 دقيقة" << "11 جلسة";
        QTest::newRow("ar 12") << ar << 12 << "12 دقيقة" << "12 جلسة";
        QTest::newRow("ar 100") << ar << 100 << "100 دقيقة" << "100 جلسة";
        QTest::newRow("ar 102") << ar << 102 << "102 دقيقة" << "102 جلسة";
        QTest::newRow("ar 103") << ar << 103 << "103 دقائق" << "103 جلسات";
        QTest::newRow("en 0") << en << 0 << "0 min" << "0 sessions";
        QTest::newRow("en 1") << en << 1 << "1 min" << "1 session";
        QTest::newRow("en 2") << en << 2 << "2 min" << "2 sessions";
        QTest::newRow("fr 1") << fr << 1 << "1 min" << "1 session";
        QTest::newRow("fr 15") << fr << 15 << "15 min" << "15 sessions";
    }
    void countedNouns()
    {
        QFETCH(int, lang);
        QFETCH(int, n);
        QFETCH(QString, minutes);
        QFETCH(QString, sessions);
        const LocalizedText text(static_cast<AppLang>(lang));
        QCOMPARE(text.minutesText(n), minutes);
        QCOMPARE(text.sessionCountText(n), sessions);
    }

    void hours_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("ar");
        QTest::newRow("whole") << 2.0 << "2.0h" << "2.0 h" << "2.0 س";
        QTest::newRow("half") << 2.5 << "2.5h" << "2.5 h" << "2.5 س";
        QTest::newRow("15 min rounds half up") << 15.0 / 60 << "0.3h" << "0.3 h" << "0.3 س";
        QTest::newRow("50 min") << 50.0 / 60 << "0.8h" << "0.8 h" << "0.8 س";
        QTest::newRow("2.05 is below the half") << 2.05 << "2.0h" << "2.0 h" << "2.0 س";
        QTest::newRow("0.05 is above the half") << 0.05 << "0.1h" << "0.1 h" << "0.1 س";
        QTest::newRow("carries") << 9.96 << "10.0h" << "10.0 h" << "10.0 س";
        QTest::newRow("zero") << 0.0 << "0.0h" << "0.0 h" << "0.0 س";
    }
    void hours()
    {
        QFETCH(double, hours);
        QFETCH(QString, en);
        QFETCH(QString, fr);
        QFETCH(QString, ar);
        QCOMPARE(LocalizedText(AppLang::en).hoursText(hours), en);
        QCOMPARE(LocalizedText(AppLang::fr).hoursText(hours), fr);
        QCOMPARE(LocalizedText(AppLang::ar).hoursText(hours), ar);
    }

    void exactBinaryRounding()
    {
        // 2.25 and 0.25 are exact halves: half up. 2.15 is stored as 2.14999..., 0.35 as 0.34999...: down.
        QCOMPARE(LocalizedText::oneDecimal(0.25), QString("0.3"));
        QCOMPARE(LocalizedText::oneDecimal(2.25), QString("2.3"));
        QCOMPARE(LocalizedText::oneDecimal(2.15), QString("2.1"));
        QCOMPARE(LocalizedText::oneDecimal(0.35), QString("0.3"));
        QCOMPARE(LocalizedText::oneDecimal(0.45), QString("0.5")); // 0.45000000000000001110
    }
};

QTEST_GUILESS_MAIN(LocalizedTextTest)
#include "tst_localizedtext.moc"
