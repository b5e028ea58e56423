#include "AwayWatch.h"
#include "FakeAwaySource.h"
#include "TimerFakes.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

Q_DECLARE_METATYPE(AwayAction)

namespace {

using namespace std::chrono_literals;

enum class Stretch { countdown, openSession };
enum class Leaving { idle, lock };
enum class Answer { none, keepIt, dontCountIt, noAnswerInTime };

// A timer with the away watch over a source told by hand, on the rig's clocks. Notices live 50 ms, so that
// a test can see one go away by itself.
struct AwayRig
{
    TimerRig rig;
    FakeAwaySource source{rig.steady};
    AwayWatch watch{&source, *rig.timer, *rig.controller, 50ms};

    explicit AwayRig(AwayAction action, Stretch stretch = Stretch::countdown)
        : rig({.workMinutes = 25, .openSession = stretch == Stretch::openSession, .whenAway = action,
               .awayIdleMinutes = 5})
    {
        source.input();
    }

    FocusTimer &timer() { return *rig.timer; }
    [[nodiscard]] int counted() const { return rig.timer->countedWorkSeconds(); }

    // The user works for `seconds`: input comes all along.
    void work(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            rig.tick();
            source.input();
        }
    }
    // The user leaves for `seconds` and comes back: no input while the system is read every two seconds as
    // it is in the program, or the session locked all along; then input (or the unlock).
    void beAway(Leaving how, int seconds)
    {
        if (how == Leaving::lock)
            source.lock();
        for (int i = 1; i <= seconds; ++i) {
            rig.tick();
            if (i % 2 == 0)
                source.idleReading(i);
        }
        if (how == Leaving::lock)
            source.unlock();
        source.input();
    }
};

void answer(AwayRig &r, Answer a)
{
    switch (a) {
    case Answer::keepIt:
        r.watch.keepIt();
        break;
    case Answer::dontCountIt:
        r.watch.dontCountIt();
        break;
    case Answer::noAnswerInTime:
        QTRY_COMPARE(r.watch.notice(), AwayWatch::Notice::none);
        break;
    case Answer::none:
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Stretch)
Q_DECLARE_METATYPE(Leaving)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(AwayWatch::Notice)

class AwayWatchTest : public QObject
{
    Q_OBJECT

private slots:
    // Five minutes worked, ten away, then what the setting and the answer give, for a countdown and an open
    // session, left idle or locked.
    void anAbsenceInAStretch_data()
    {
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<Leaving>("leaving");
        QTest::addColumn<AwayAction>("action");
        QTest::addColumn<Answer>("choice");
        QTest::addColumn<AwayWatch::Notice>("notice"); // when back
        QTest::addColumn<int>("countedAfter");
        QTest::addColumn<bool>("runningAfter");

        for (Stretch stretch : {Stretch::countdown, Stretch::openSession}) {
            for (Leaving leaving : {Leaving::idle, Leaving::lock}) {
                const QString name = QString(stretch == Stretch::countdown ? "countdown" : "open session")
                                     + (leaving == Leaving::idle ? ", idle" : ", locked");
                const auto row = [&](const char *what) -> QTestData & { return QTest::newRow(qPrintable(name + ": " + what)); };
                row("keep counting") << stretch << leaving << AwayAction::keepCounting << Answer::none
                                     << AwayWatch::Notice::none << 900 << true;
                row("ask, keep it") << stretch << leaving << AwayAction::ask << Answer::keepIt
                                    << AwayWatch::Notice::ask << 900 << true;
                row("ask, don't count it") << stretch << leaving << AwayAction::ask << Answer::dontCountIt
                                           << AwayWatch::Notice::ask << 300 << true;
                row("ask, no answer in time") << stretch << leaving << AwayAction::ask << Answer::noAnswerInTime
                                              << AwayWatch::Notice::ask << 900 << true;
                // Paused as of the moment the user left: the countdown shows what was left then.
                row("pause") << stretch << leaving << AwayAction::pause << Answer::none << AwayWatch::Notice::paused
                             << 300 << false;
            }
        }
    }
    void anAbsenceInAStretch()
    {
        QFETCH(Stretch, stretch);
        QFETCH(Leaving, leaving);
        QFETCH(AwayAction, action);
        QFETCH(Answer, choice);
        QFETCH(AwayWatch::Notice, notice);
        QFETCH(int, countedAfter);
        QFETCH(bool, runningAfter);

        AwayRig r(action, stretch);
        r.timer().start();
        r.work(300);
        r.beAway(leaving, 600);
        QCOMPARE(r.watch.notice(), notice);
        if (notice == AwayWatch::Notice::ask) {
            QCOMPARE(r.watch.awayMinutes(), 10);
            QCOMPARE(r.watch.askedSeconds(), 600);
        }
        if (notice == AwayWatch::Notice::paused)
            QCOMPARE(r.watch.awayMinutes(), 10);
        answer(r, choice);
        if (choice != Answer::none)
            QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        QCOMPARE(r.counted(), countedAfter);
        QCOMPARE(r.timer().running(), runningAfter);
        if (stretch == Stretch::countdown)
            QCOMPARE(r.timer().remainingSeconds(), 1500 - countedAfter);
        else
            QCOMPARE(r.timer().openElapsedSeconds(), countedAfter);
        // The stretch goes on from there; a paused one when the user starts it again, which closes the note.
        if (!runningAfter) {
            r.timer().start();
            QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        }
        r.work(60);
        QCOMPARE(r.counted(), countedAfter + 60);
        QCOMPARE(r.rig.recorder.records.size(), 0);
    }

    // While the user is idle, the pause takes the countdown back to the moment of leaving at once.
    void pauseShowsWhatWasLeftWhenTheUserLeft()
    {
        AwayRig r(AwayAction::pause);
        r.timer().start();
        r.work(120);
        for (int i = 1; i <= 300; ++i) {
            r.rig.tick();
            r.source.idleReading(i);
        }
        QVERIFY(!r.timer().running());
        QCOMPARE(r.timer().remainingSeconds(), 1500 - 120);
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none); // said when the user is back
        r.source.input();
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::paused);
    }

    // The phase ends while the user is away: nothing is asked, nothing paused, and its record is the full
    // phase as always.
    void nothingIsAskedForAPhaseThatEndedMeanwhile_data()
    {
        QTest::addColumn<AwayAction>("action");
        QTest::newRow("ask") << AwayAction::ask;
        QTest::newRow("pause") << AwayAction::pause;
    }
    void nothingIsAskedForAPhaseThatEndedMeanwhile()
    {
        QFETCH(AwayAction, action);
        AwayRig r(action);
        r.timer().start();
        r.work(1400);
        r.beAway(Leaving::idle, 600);
        QVERIFY(r.timer().phaseEndPending());
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        QCOMPARE(r.rig.recorder.records.size(), 1);
        const SessionRecord &record = r.rig.recorder.records.constFirst();
        QCOMPARE(record.endTime.epochMicros() - record.startTime.epochMicros(), 1500LL * 1'000'000);
        QCOMPARE(r.timer().phase(), SessionType::shortBreak);
        QCOMPARE(r.timer().remainingSeconds(), r.timer().phaseLengthSeconds());
    }

    // A question still showing when its stretch ends goes away; the ended stretch keeps what it counted.
    void aQuestionGoesAwayWithItsStretch()
    {
        AwayRig r(AwayAction::ask, Stretch::openSession);
        r.timer().start();
        r.work(120);
        r.beAway(Leaving::lock, 400);
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::ask);
        r.timer().finishOpenSession();
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        QCOMPARE(r.rig.recorder.records.size(), 1);
        const SessionRecord &record = r.rig.recorder.records.constFirst();
        QCOMPARE(record.endTime.epochMicros() - record.startTime.epochMicros(), 520LL * 1'000'000);
        r.watch.dontCountIt(); // too late: nothing to take back
        QCOMPARE(r.counted(), 0);
    }

    // Each absence is its own question; what one answer takes back stays taken back.
    void twoAbsencesInOnePhase_data()
    {
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<Answer>("first");
        QTest::addColumn<Answer>("second");
        QTest::addColumn<int>("counted");
        for (Stretch stretch : {Stretch::countdown, Stretch::openSession}) {
            const QString name = stretch == Stretch::countdown ? "countdown" : "open session";
            QTest::newRow(qPrintable(name + ": neither counted")) << stretch << Answer::dontCountIt
                                                                  << Answer::dontCountIt << 420;
            QTest::newRow(qPrintable(name + ": the first kept")) << stretch << Answer::keepIt << Answer::dontCountIt
                                                                 << 780;
            QTest::newRow(qPrintable(name + ": the second kept")) << stretch << Answer::dontCountIt
                                                                  << Answer::keepIt << 840;
        }
    }
    void twoAbsencesInOnePhase()
    {
        QFETCH(Stretch, stretch);
        QFETCH(Answer, first);
        QFETCH(Answer, second);
        QFETCH(int, counted);
        AwayRig r(AwayAction::ask, stretch);
        r.timer().start();
        r.work(300);
        r.beAway(Leaving::idle, 360);
        QCOMPARE(r.watch.awayMinutes(), 6);
        answer(r, first);
        r.work(120);
        r.beAway(Leaving::lock, 420);
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::ask);
        QCOMPARE(r.watch.awayMinutes(), 7);
        answer(r, second);
        QCOMPARE(r.counted(), counted);
    }

    // Idle for less than the threshold is not being away.
    void anAbsenceShorterThanTheThreshold_data()
    {
        QTest::addColumn<AwayAction>("action");
        QTest::addColumn<int>("thresholdMinutes");
        QTest::newRow("ask, 5 minutes") << AwayAction::ask << 5;
        QTest::newRow("pause, 5 minutes") << AwayAction::pause << 5;
        QTest::newRow("ask, 30 minutes") << AwayAction::ask << 30;
    }
    void anAbsenceShorterThanTheThreshold()
    {
        QFETCH(AwayAction, action);
        QFETCH(int, thresholdMinutes);
        AwayRig r(action);
        r.rig.changeSettings({.workMinutes = 60, .awayIdleMinutes = thresholdMinutes});
        r.timer().applySettings();
        QTRY_COMPARE(r.source.idleThreshold(), thresholdMinutes * 60);
        QSignalSpy away(&r.source, &AwaySource::wentAway);
        r.timer().start();
        r.work(60);
        r.beAway(Leaving::idle, thresholdMinutes * 60 - 2);
        QCOMPARE(away.size(), 0);
        QVERIFY(r.timer().running());
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        QCOMPARE(r.counted(), 60 + thresholdMinutes * 60 - 2);
    }

    // Being away on a break is the point: never asked, never paused.
    void breaksAreNeverAskedAbout_data()
    {
        QTest::addColumn<AwayAction>("action");
        QTest::newRow("ask") << AwayAction::ask;
        QTest::newRow("pause") << AwayAction::pause;
    }
    void breaksAreNeverAskedAbout()
    {
        QFETCH(AwayAction, action);
        AwayRig r(action);
        r.timer().skip();
        QVERIFY(r.timer().onBreak());
        r.timer().start();
        r.beAway(Leaving::idle, 420);
        QVERIFY(r.timer().running());
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
        QCOMPARE(r.timer().remainingSeconds(), 600 - 420);
    }

    // After a sleep during a running stretch the page says once how long the machine slept; the countdown
    // stood still and the open session paused, as they always do.
    void aSleepIsToldOnce_data()
    {
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("sleptSeconds");
        QTest::addColumn<bool>("told");
        QTest::addColumn<int>("countedAfter");
        QTest::addColumn<bool>("runningAfter");
        // Nothing of the sleep counts: the countdown lost one tick since; the open session paused at the last
        // tick before a gap of over 90 s, and counts a shorter one as if awake.
        QTest::newRow("countdown running, an hour") << Stretch::countdown << true << 3600 << true << 301 << true;
        QTest::newRow("open session running, an hour") << Stretch::openSession << true << 3600 << true << 300 << false;
        QTest::newRow("countdown paused") << Stretch::countdown << false << 3600 << false << 300 << false;
        QTest::newRow("countdown running, 30 seconds") << Stretch::countdown << true << 30 << false << 301 << true;
        QTest::newRow("countdown running, 80 seconds") << Stretch::countdown << true << 80 << true << 301 << true;
        QTest::newRow("open session running, 80 seconds") << Stretch::openSession << true << 80 << false << 381
                                                          << true;
    }
    void aSleepIsToldOnce()
    {
        QFETCH(Stretch, stretch);
        QFETCH(bool, running);
        QFETCH(int, sleptSeconds);
        QFETCH(bool, told);
        QFETCH(int, countedAfter);
        QFETCH(bool, runningAfter);
        AwayRig r(AwayAction::ask, stretch);
        r.timer().start();
        r.work(300);
        if (!running)
            r.timer().pause();
        r.source.sleep();
        r.rig.pass(sleptSeconds);
        r.source.wake();
        r.rig.tick();
        r.source.input();
        QCOMPARE(r.watch.notice(), told ? AwayWatch::Notice::slept : AwayWatch::Notice::none);
        if (told) {
            QCOMPARE(r.watch.sleptMinutes(), sleptSeconds / 60);
            QCOMPARE(r.watch.sleptInOpenSession(), stretch == Stretch::openSession);
        }
        QCOMPARE(r.counted(), countedAfter);
        QCOMPARE(r.timer().running(), runningAfter);
        r.watch.dismiss();
        r.work(5);
        QCOMPARE(r.watch.notice(), AwayWatch::Notice::none);
    }

    // The threshold follows the setting, within 1 to 30 minutes.
    void theIdleThresholdFollowsTheSetting()
    {
        AwayRig r(AwayAction::ask);
        QCOMPARE(r.source.idleThreshold(), 300);
        r.rig.changeSettings({.awayIdleMinutes = 1});
        QTRY_COMPARE(r.source.idleThreshold(), 60);
        r.rig.changeSettings({.awayIdleMinutes = 500});
        QTRY_COMPARE(r.source.idleThreshold(), 30 * 60);
        r.rig.changeSettings({.awayIdleMinutes = -3});
        QTRY_COMPARE(r.source.idleThreshold(), 60);
    }
};

QTEST_GUILESS_MAIN(AwayWatchTest)
#include "tst_awaywatch.moc"
