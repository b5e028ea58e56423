/*
 * Checks the interface texts in English, French and Arabic by switching the process to a language
 * and comparing what the lookups return with texts written out here. Qt Test pairs each function
 * ending in _data with the test of the same name and runs that test once per row. The chosen
 * language is state shared by all the tests and outlasts a row, so a test whose result depends on
 * it calls use() before each lookup or group of lookups. LocalizedText gives the counts, hour
 * figures and product name, while screen texts are looked up directly through
 * QCoreApplication::translate.
 */
#include "InterfaceLanguage.h"
#include "LocalizedText.h"

#include <QCoreApplication>
#include <QTest>

// The texts of every language as the real catalogues give them: the shared texts, the counted nouns and hour
// figures, and a sample of every screen's texts, each under the context (the QML file or the C++ class) that
// asks for it.
class LocalizedTextTest : public QObject
{
    Q_OBJECT

    static bool use(const QString &code)
    {
        // Codes other than "ar" and "fr" select English, so a row with a new code, say "de", would
        // be compared with the English texts until a branch is added here.
        const AppLang lang = code == QLatin1String("ar") ? AppLang::ar
                             : code == QLatin1String("fr") ? AppLang::fr
                                                            : AppLang::en;
        // Both halves are needed: the switch must report success and the language asked for must
        // then be the current one. Callers wrap this in QVERIFY, which leaves the test at once, so
        // a failed switch shows up as such and not as a wrong text.
        return InterfaceLanguage::apply(lang, nullptr) && InterfaceLanguage::current() == lang;
    }

private slots:
    // Qt Test runs this once after the last test. screenTexts() finishes in Arabic, so the
    // language is put back to English here.
    void cleanupTestCase() { use(QStringLiteral("en")); }

    void countedNouns_data()
    {
        // Each row streams its values in the order of these columns, and QFETCH finds them by
        // these names, so a renamed or moved column must be changed in all three places.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("sessions");
        QTest::newRow("ar 0") << "ar" << 0 << "0 دقيقة" << "0 جلسة";
        // For one and two the Arabic noun itself carries the count, so no digit is expected.
        QTest::newRow("ar 1") << "ar" << 1 << "دقيقة واحدة" << "جلسة واحدة";
        QTest::newRow("ar 2") << "ar" << 2 << "دقيقتان" << "جلستان";
        // From 3 to 10 Arabic takes the plural noun after the digits; the rows 3, 4 and 10 cover
        // both ends of that range.
        QTest::newRow("ar 3") << "ar" << 3 << "3 دقائق" << "3 جلسات";
        QTest::newRow("ar 4") << "ar" << 4 << "4 دقائق" << "4 جلسات";
        QTest::newRow("ar 10") << "ar" << 10 << "10 دقائق" << "10 جلسات";
        // From 11 to 99 the noun returns to its singular form, still with the digits in front.
        QTest::newRow("ar 11") << "ar" << 11 << "11 دقيقة" << "11 جلسة";
        QTest::newRow("ar 12") << "ar" << 12 << "12 دقيقة" << "12 جلسة";
        QTest::newRow("ar 25") << "ar" << 25 << "25 دقيقة" << "25 جلسة";
        QTest::newRow("ar 99") << "ar" << 99 << "99 دقيقة" << "99 جلسة";
        // Above 99 the last two digits decide: 103 ends in 03 and takes the plural like 3, and 111
        // ends in 11 and takes the singular like 11. 101 and 102 keep their digits, unlike 1 and
        // 2.
        QTest::newRow("ar 100") << "ar" << 100 << "100 دقيقة" << "100 جلسة";
        QTest::newRow("ar 101") << "ar" << 101 << "101 دقيقة" << "101 جلسة";
        QTest::newRow("ar 102") << "ar" << 102 << "102 دقيقة" << "102 جلسة";
        QTest::newRow("ar 103") << "ar" << 103 << "103 دقائق" << "103 جلسات";
        QTest::newRow("ar 111") << "ar" << 111 << "111 دقيقة" << "111 جلسة";
        QTest::newRow("en 0") << "en" << 0 << "0 min" << "0 sessions";
        QTest::newRow("en 1") << "en" << 1 << "1 min" << "1 session";
        QTest::newRow("en 2") << "en" << 2 << "2 min" << "2 sessions";
        QTest::newRow("en 21") << "en" << 21 << "21 min" << "21 sessions";
        // Zero is expected with the plural noun in French too, so a singular form covering both 0
        // and 1 would fail this row.
        QTest::newRow("fr 0") << "fr" << 0 << "0 min" << "0 sessions";
        QTest::newRow("fr 1") << "fr" << 1 << "1 min" << "1 session";
        QTest::newRow("fr 2") << "fr" << 2 << "2 min" << "2 sessions";
        QTest::newRow("fr 15") << "fr" << 15 << "15 min" << "15 sessions";
    }
    void countedNouns()
    {
        QFETCH(QString, lang);
        QFETCH(int, n);
        QFETCH(QString, minutes);
        QFETCH(QString, sessions);
        QVERIFY(use(lang));
        QCOMPARE(LocalizedText::minutesText(n), minutes);
        QCOMPARE(LocalizedText::sessionCountText(n), sessions);
    }

    // A negative number of minutes (a setting edited by hand) is written with its sign, never as "%n".
    void negativeMinutes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << "-5 min";
        QTest::newRow("fr") << "fr" << "-5 min";
        // The noun is the singular one, not the plural that 5 would take: the sign keeps -5 out of
        // the 3 to 10 group.
        QTest::newRow("ar") << "ar" << "-5 دقيقة";
    }
    void negativeMinutes()
    {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QVERIFY(use(lang));
        QCOMPARE(LocalizedText::minutesText(-5), text);
    }

    // The number is the same in all three languages, with a point and Western digits; the unit and
    // the space before it are what differ.
    void hours_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("ar");
        QTest::newRow("whole") << 2.0 << "2.0h" << "2.0 h" << "2.0 س";
        QTest::newRow("half") << 2.5 << "2.5h" << "2.5 h" << "2.5 س";
        // 15 / 60 is exactly 0.25 in binary, a true tie. Rounding half to even would give 0.2.
        QTest::newRow("15 min rounds half up") << 15.0 / 60 << "0.3h" << "0.3 h" << "0.3 س";
        QTest::newRow("50 min") << 50.0 / 60 << "0.8h" << "0.8 h" << "0.8 س";
        // The double nearest 2.05 lies just under it, so the correct result is 2.0. Multiplying by
        // 10 first gives exactly 20.5 in double arithmetic, which would then round up to 2.1.
        QTest::newRow("2.05 is below the half") << 2.05 << "2.0h" << "2.0 h" << "2.0 س";
        QTest::newRow("0.05 is above the half") << 0.05 << "0.1h" << "0.1 h" << "0.1 س";
        // Rounding carries through the whole part: 9.96 becomes 10.0 and gains a digit.
        QTest::newRow("carries") << 9.96 << "10.0h" << "10.0 h" << "10.0 س";
        QTest::newRow("zero") << 0.0 << "0.0h" << "0.0 h" << "0.0 س";
        QTest::newRow("thousands without a separator") << 1234.5 << "1234.5h" << "1234.5 h" << "1234.5 س";
    }
    void hours()
    {
        QFETCH(double, hours);
        QFETCH(QString, en);
        QFETCH(QString, fr);
        QFETCH(QString, ar);
        QVERIFY(use("en"));
        QCOMPARE(LocalizedText::hoursText(hours), en);
        QVERIFY(use("fr"));
        QCOMPARE(LocalizedText::hoursText(hours), fr);
        QVERIFY(use("ar"));
        QCOMPARE(LocalizedText::hoursText(hours), ar);
    }

    // No language is chosen here, so the figure must come out the same under whichever one an
    // earlier test left active.
    void exactBinaryRounding()
    {
        // 2.25 and 0.25 are exact halves: half up. 2.15 is stored as 2.14999..., 0.35 as 0.34999...: down.
        QCOMPARE(LocalizedText::oneDecimal(0.25), QString("0.3"));
        QCOMPARE(LocalizedText::oneDecimal(2.25), QString("2.3"));
        // Scaling first would go wrong here as well: 2.15 * 10 comes to 21.5 as a double and would
        // round to 2.2.
        QCOMPARE(LocalizedText::oneDecimal(2.15), QString("2.1"));
        QCOMPARE(LocalizedText::oneDecimal(0.35), QString("0.3"));
        QCOMPARE(LocalizedText::oneDecimal(0.45), QString("0.5")); // 0.45000000000000001110
    }

    void productName()
    {
        QVERIFY(use("en"));
        QCOMPARE(LocalizedText::productName(), QString("Orlisk Focus"));
        QVERIFY(use("fr"));
        QCOMPARE(LocalizedText::productName(), QString("Orlisk Focus"));
        QVERIFY(use("ar"));
        QCOMPARE(LocalizedText::productName(), QString("أورليسك فوكس"));
    }

    // A sample of every screen's texts, with arguments where the text takes them.
    void screenTexts_data()
    {
        // The context and the English source text together form the lookup key; the three last
        // columns are the expected results.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<QString>("inFrench");
        QTest::addColumn<QString>("inArabic");
        const QString none;
        // The home screen's shell.
        QTest::newRow("title bar") << "TitleBar" << "Minimize" << none << "Minimize" << "Réduire" << "تصغير";
        QTest::newRow("navigation timer") << "HomeScreen" << "Timer" << none << "Timer" << "Minuteur" << "التايمر";
        QTest::newRow("navigation stats") << "HomeScreen" << "Stats" << none << "Stats" << "Stats" << "إحصائيات";
        // The timer screen.
        QTest::newRow("mode switch") << "ModeSwitch" << "Open session" << none << "Open session" << "Session libre"
                                     << "جلسة مفتوحة";
        QTest::newRow("dial label") << "TimerPage" << "SHORT BREAK" << none << "SHORT BREAK" << "PAUSE COURTE"
                                    << "راحة قصيرة";
        QTest::newRow("status line") << "StatusLine" << "5 minutes done ✓ Keep going if it feels right." << none
                                     << "5 minutes done ✓ Keep going if it feels right."
                                     << "5 minutes faites ✓ Continuez si ça vous va."
                                     << "مرّت خمس دقائق ✓ أكمل إن شعرت بذلك.";
        QTest::newRow("end of phase") << "PhaseEndPage" << "Long Break Time!" << none << "Long Break Time!"
                                      << "C'est l'heure de la longue pause !" << "وقت الراحة الطويلة!";
        QTest::newRow("auto start") << "PhaseEndPage" << "Starts by itself in %1 s" << "9"
                                    << "Starts by itself in 9 s" << "Démarre tout seul dans 9 s"
                                    << "يبدأ تلقائياً بعد 9 ث";
        // The argument is inserted as it stands, so "45 min" stays in Latin letters even in the
        // Arabic sentence. The row checks the sentence around it.
        QTest::newRow("well done") << "WellDoneDialog" << "Today so far: %1" << "45 min" << "Today so far: 45 min"
                                   << "Aujourd'hui : 45 min" << "مجموع اليوم: 45 min";
        // With no argument given, the markers %1 and %2 are expected back unfilled, which shows
        // that each translation kept both.
        QTest::newRow("today in hours") << "TimerFormat" << "%1h %2min" << none << "%1h %2min" << "%1 h %2 min"
                                        << "%1 س %2 د";
        QTest::newRow("focus gained") << "TimerFormat" << "+%1 of focus" << "25 min" << "+25 min of focus"
                                      << "+25 min de concentration" << "+25 min من التركيز";
        // The stats screen and the daily goal card.
        QTest::newRow("stats title") << "StatsScreen" << "Statistics" << none << "Statistics" << "Statistiques"
                                     << "الإحصائيات";
        // The Arabic digit is part of the translated caption itself, unlike the counts and hours
        // above, which use Western digits.
        QTest::newRow("chart caption keeps its digits") << "StatsScreen" << "LAST 7 DAYS" << none << "LAST 7 DAYS"
                                                        << "7 DERNIERS JOURS" << "آخر ٧ أيام";
        QTest::newRow("goal per day") << "StatsText" << "%1h / day" << "8" << "8h / day" << "8 h / jour"
                                      << "8 س / يوم";
        // The settings section below has the same English text under another context, and its
        // French differs: "Objectif du jour" here, "Objectif quotidien" there. Merging the two
        // contexts would break one of them.
        QTest::newRow("goal card") << "DailyGoalCard" << "Daily Goal" << none << "Daily Goal" << "Objectif du jour"
                                   << "الهدف اليومي";
        // The settings screen.
        QTest::newRow("settings section") << "SettingsScreen" << "Daily Goal" << none << "Daily Goal"
                                          << "Objectif quotidien" << "الهدف اليومي";
        QTest::newRow("settings row") << "SettingsScreen" << "Launch at Windows Startup" << none
                                      << "Launch at Windows Startup" << "Lancer au démarrage de Windows"
                                      << "التشغيل عند بدء ويندوز";
        QTest::newRow("theme chip") << "ThemePicker" << "Dark" << none << "Dark" << "Sombre" << "غامق";
        QTest::newRow("awareness chip") << "AwarenessPicker" << "Off" << none << "Off" << "Désactivé" << "إيقاف";
        QTest::newRow("explanation") << "SessionsExplanationDialog" << "Got it" << none << "Got it" << "Compris"
                                     << "تمام";
    }
    void screenTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, argument);
        QFETCH(QString, inEnglish);
        QFETCH(QString, inFrench);
        QFETCH(QString, inArabic);
        // translate() takes UTF-8 pointers, so the bytes are held in named arrays that outlive
        // every call of the lambda below.
        const QByteArray c = context.toUtf8(), s = english.toUtf8();
        // The lookup is a lambda so that it runs again after each switch; a string fetched once
        // would stay in the first language.
        const auto text = [&] {
            const QString t = QCoreApplication::translate(c.constData(), s.constData());
            return argument.isEmpty() ? t : t.arg(argument);
        };
        QVERIFY(use("en"));
        QCOMPARE(text(), inEnglish);
        QVERIFY(use("fr"));
        QCOMPARE(text(), inFrench);
        QVERIFY(use("ar"));
        QCOMPARE(text(), inArabic);
    }
};

// No GUI is needed, but translate() works through the application object, which this macro creates
// as a QCoreApplication before running the tests.
QTEST_GUILESS_MAIN(LocalizedTextTest)
#include "tst_localizedtext.moc"
