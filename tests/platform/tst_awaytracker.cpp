// What an away source makes of what the system reports: one absence from the first sign of leaving to the
// moment both the lock and the idle stretch are over, measured on a clock that counts suspend.

#include "FakeAwaySource.h"
#include "FakeClock.h"

#include <QSignalSpy>
#include <QTest>

class AwayTrackerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each step: a letter for what the system said ("L" lock, "U" unlock, "I<n>" no input for n seconds,
    // "K" input, "+<n>" n seconds pass) and the signals expected over the whole run.
    void absences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a lock is away at once")
            << QStringList{"+10", "L", "+600", "U"} << QStringList{"away 0", "back 600"};
        QTest::newRow("idle is away from the last input")
            << QStringList{"+299", "I299", "+1", "I300", "+100", "I400", "K"} << QStringList{"away 300", "back 400"};
        QTest::newRow("idle under the threshold is nothing")
            << QStringList{"+299", "I299", "K", "+299", "I299", "K"} << QStringList{};
        QTest::newRow("locked while idle: one absence until input after the unlock")
            << QStringList{"+300", "I300", "+60", "L", "+600", "I960", "U", "+2", "K"}
            << QStringList{"away 300", "back 962"};
        QTest::newRow("idle while locked: still one absence, back at the unlock with input")
            << QStringList{"L", "+400", "I400", "+100", "U", "K"} << QStringList{"away 0", "back 500"};
        QTest::newRow("two absences")
            << QStringList{"L", "+60", "U", "K", "+330", "I330", "K"}
            << QStringList{"away 0", "back 60", "away 330", "back 330"};
    }
    void absences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        FakeSteadyClock clock;
        FakeAwaySource source(clock);
        source.setIdleThreshold(300);
        QStringList heard;
        connect(&source, &AwaySource::wentAway, this, [&](int ago) { heard << QStringLiteral("away %1").arg(ago); });
        connect(&source, &AwaySource::cameBack, this, [&](int was) { heard << QStringLiteral("back %1").arg(was); });
        for (const QString &step : steps) {
            const int n = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'L': source.lock(); break;
            case 'U': source.unlock(); break;
            case 'I': source.idleReading(n); break;
            case 'K': source.input(); break;
            case '+': clock.advanceSeconds(n); break;
            default: QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(heard, expected);
    }

    // Sleep is told apart, with its length; a wake without a sleep before it is no sleep.
    void sleepIsToldApart()
    {
        FakeSteadyClock clock;
        FakeAwaySource source(clock);
        QSignalSpy away(&source, &AwaySource::wentAway);
        QSignalSpy woke(&source, &AwaySource::wokeUp);
        source.wake();
        source.sleep();
        clock.advanceSeconds(3600);
        source.sleep(); // told twice (two back ends, or two messages): still the one sleep
        clock.advanceSeconds(5);
        source.wake();
        QCOMPARE(woke.size(), 1);
        QCOMPARE(woke.constFirst().constFirst().toInt(), 3605);
        QCOMPARE(away.size(), 0);
    }
};

QTEST_GUILESS_MAIN(AwayTrackerTest)
#include "tst_awaytracker.moc"
