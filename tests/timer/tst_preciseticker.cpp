#include "PreciseTicker.h"

#include <QTest>

// The real ticker's behaviour towards its caller. How precise it is over time is measured in bench/timer.
class PreciseTickerTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksUntilStopped()
    {
        PreciseTicker ticker;
        int ticks = 0;
        ticker.start(5'000, [&] { ++ticks; });
        QVERIFY(ticker.isActive());
        QTRY_VERIFY(ticks >= 3);
        ticker.stop();
        QVERIFY(!ticker.isActive());
        const int stoppedAt = ticks;
        QTest::qWait(30);
        QCOMPARE(ticks, stoppedAt);
    }

    // The timer's tick stops the ticker (a phase ends) or restarts it (a phase starts) from inside the
    // callback; the last call made there decides.
    void stopFromInsideTheCallbackEndsTheSchedule()
    {
        PreciseTicker ticker;
        int ticks = 0;
        ticker.start(2'000, [&] {
            ++ticks;
            ticker.stop();
        });
        QTRY_COMPARE(ticks, 1);
        QTest::qWait(30);
        QCOMPARE(ticks, 1);
        QVERIFY(!ticker.isActive());
    }

    void startFromInsideTheCallbackReplacesIt()
    {
        PreciseTicker ticker;
        int first = 0;
        int second = 0;
        ticker.start(2'000, [&] {
            ++first;
            // Replaces the callback that is running; the old one must not be touched afterwards.
            ticker.start(2'000, [&] { ++second; });
        });
        QTRY_VERIFY(second >= 3);
        QCOMPARE(first, 1);
        ticker.stop();
    }
};

QTEST_GUILESS_MAIN(PreciseTickerTest)
#include "tst_preciseticker.moc"
