/*
 * Checks a focus timer second by second against fakes, so no test waits for real time. Each test
 * builds its own TimerRig, whose tick() moves the clocks by a second and fires the timer, while
 * pass() lets time go by without a tick. The timer's calls land in the rig's fakes for sounds,
 * window and recorder, and the tests compare those with the timer's getters and signals. Table
 * rows hold the input and the expected result. Order matters in many tests: spies are attached
 * after the set-up steps, so that only the step under test is counted.
 */
#include "PropertyNotifications.h"
#include "TimerFakes.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

// Table columns go through Qt's metatype system, so addColumn and QFETCH need SessionType known to
// it. The QList<SessionType> columns are covered through this declaration too. It has to stand at
// global scope, before the first use.
Q_DECLARE_METATYPE(SessionType)

namespace {

constexpr SessionType work = SessionType::work;
constexpr SessionType shortBreak = SessionType::shortBreak;
constexpr SessionType longBreak = SessionType::longBreak;

// Runs ticks one at a time and returns the tick numbers on which a chime was asked for.
QList<int> chimeTicks(TimerRig &rig, int ticks)
{
    // Ticks are numbered from 1 at the call, not from the start of the phase. On a fresh 10-minute
    // phase a chime with 60 s left is reported as 540; after 539 earlier ticks the same chime is
    // reported as 1.
    QList<int> at;
    for (int i = 1; i <= ticks; ++i) {
        // The counter is read before and after the tick, so chimes rung earlier in the test are
        // not reported.
        const int before = rig.sounds.chimes;
        rig.tick();
        if (rig.sounds.chimes > before)
            at << i;
    }
    return at;
}

// Brings a fresh rig into a named state of the state tables.
void prepare(TimerRig &rig, const QString &state)
{
    FocusTimer &t = *rig.timer;
    // A fresh rig is already in these two states. The empty branch only keeps their names from
    // reaching the failure at the end.
    if (state == "ready" || state == "open, fresh") {
    } else if (state == "running" || state == "open, running") {
        t.start();
    } else if (state == "paused" || state == "open, paused with time counted") {
        t.start();
        // 300 s are counted before the pause, so a 10-minute countdown is left at 300 s and an
        // open session holds 300 counted seconds. Without them an open session would still pass as
        // fresh.
        rig.tick(300);
        t.pause();
    } else if (state == "break") {
        t.skip();
    } else if (state == "end page waits") {
        t.start();
        rig.runToPhaseEnd();
    } else {
        // A mistyped state name in a table marks the row as failed instead of passing as a fresh
        // timer.
        QFAIL(qPrintable("unknown state " + state));
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once per row. QFETCH finds a column by name
// and type, so a column and its QFETCH must be changed together.
class FocusTimerTest : public QObject
{
    Q_OBJECT

private slots:
    // Creation alone loads the work phase, 25 * 60 = 1500 s, but starts nothing: the ticker stays
    // idle until start().
    void creationLoadsAFreshWorkPhase()
    {
        TimerRig rig({.workMinutes = 25});
        const FocusTimer &t = *rig.timer;
        QCOMPARE(t.phase(), work);
        QCOMPARE(t.phaseLengthSeconds(), 1500);
        QCOMPARE(t.remainingSeconds(), 1500);
        QVERIFY(!t.running());
        QVERIFY(!t.phaseEndPending());
        QCOMPARE(t.savedRecordCount(), 0);
        QVERIFY(!rig.ticker.isActive());
    }

    // A work phase leaves a record and leads to a short break; a break leaves none and leads back
    // to work.
    void countdownPhaseEndsOnTheTickAfterZero_data()
    {
        QTest::addColumn<bool>("breakFirst");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<SessionType>("next");
        QTest::newRow("25-minute work phase") << false << 1500 << true << shortBreak;
        QTest::newRow("5-minute short break") << true << 300 << false << work;
    }
    // Reaching zero and ending are two separate ticks. With 1500 s, tick 1500 shows 0 while the
    // timer still runs and nothing is recorded or rung; tick 1501 ends the phase. The test stops
    // on both sides of that border.
    void countdownPhaseEndsOnTheTickAfterZero()
    {
        QFETCH(bool, breakFirst);
        QFETCH(int, length);
        QFETCH(bool, recorded);
        QFETCH(SessionType, next);
        TimerRig rig({.workMinutes = 25, .shortBreakMinutes = 5});
        FocusTimer &t = *rig.timer;
        if (breakFirst)
            t.skip();
        QCOMPARE(t.phaseLengthSeconds(), length);
        // Attached after the skip, so the notifications of moving to the break are not in the list
        // compared below.
        PropertyNotifications notifications(t);

        t.start();
        // A work phase of more than five minutes stops offering "Just 5 minutes" as it starts.
        QCOMPARE(notifications.notified(), breakFirst ? QStringList({"running", "canApplySettingsNow"})
                                                      : QStringList({"running", "canApplySettingsNow",
                                                                     "isJustFiveOffered"}));
        notifications.clear();
        QCOMPARE(rig.ticker.periodMicros(), 1'000'000);
        QCOMPARE(rig.tick(length), length);
        QCOMPARE(t.remainingSeconds(), 0);
        QVERIFY(t.running());
        QVERIFY(rig.recorder.records.isEmpty());
        QVERIFY(rig.sounds.alarms.isEmpty());
        // A tick moves the remaining seconds and nothing else.
        QCOMPARE(notifications.notified(), QStringList(length, QStringLiteral("remainingSeconds")));

        notifications.clear();
        rig.tick();
        // The pending page, the new phase and the new count notified together, each once.
        QStringList moved = notifications.notified();
        // removeAll returns how many entries it took out, so 1 proves that a property was notified
        // exactly once. The names are removed from the copy as they are checked, and what is left
        // at the end must be empty, which proves that nothing else was notified.
        for (const char *name : {"phaseEndPending", "running", "remainingSeconds", "phaseLengthSeconds",
                                    "phase", "onBreak", "nextPhaseType"})
            QCOMPARE(moved.removeAll(name), 1);
        // These three belong to the saved record, so they must be absent when a break ends.
        QCOMPARE(moved.removeAll("phaseEndRecorded"), recorded ? 1 : 0);
        QCOMPARE(moved.removeAll("savedRecordCount"), recorded ? 1 : 0);
        QCOMPARE(moved.removeAll("cycleSessionsDone"), recorded ? 1 : 0);
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(' ')));
        QVERIFY(!t.running());
        QVERIFY(!rig.ticker.isActive());
        QVERIFY(t.phaseEndPending());
        QCOMPARE(t.phase(), next);
        QCOMPARE(t.phaseLengthSeconds(), t.phaseMinutes(next) * 60);
        // The next phase is loaded at full length but not started: 300 s after the work phase,
        // 1500 s after the break.
        QCOMPARE(t.remainingSeconds(), t.phaseLengthSeconds());
        QVERIFY(!t.phaseStartedAt());
        // The second value tells which kind of phase ended: true for work, false for a break.
        QCOMPARE(rig.sounds.alarms, (QList<AlarmCall>{{true, !breakFirst}}));
        QCOMPARE(rig.window.raises, 1);
        QCOMPARE(t.savedRecordCount(), recorded ? 1 : 0);
        QCOMPARE(rig.recorder.records.size(), recorded ? 1 : 0);
        if (recorded) {
            const SessionRecord r = rig.recorder.records.first();
            QCOMPARE(r.endTime, rig.clock.now());
            // The record spans the phase length of 1500 s, not the 1501 ticks that were run. Its
            // end is the current time and its start lies one phase length before that.
            QCOMPARE(r.endTime.epochMicros() - r.startTime.epochMicros(), qint64(1500) * 1'000'000);
            // The id is the end time in whole milliseconds, written as a decimal number.
            QCOMPARE(r.id, QString::number(rig.clock.now().epochMicros() / 1000));
            QCOMPARE(r.type, work);
            QVERIFY(r.completed);
        }
    }

    void soundOffEndsSilentlyButStillRecordsAndRaises()
    {
        // Three minutes with gentleAlarm on is long enough for the one-minute-left chime, so the
        // silence checked here comes from soundEnabled alone.
        TimerRig rig({.workMinutes = 3, .soundEnabled = false, .gentleAlarm = true});
        rig.timer->start();
        rig.runToPhaseEnd();
        QVERIFY(rig.timer->phaseEndPending());
        QCOMPARE(rig.recorder.records.size(), 1);
        QVERIFY(rig.sounds.alarms.isEmpty());
        QCOMPARE(rig.sounds.chimes, 0); // no one-minute-left chime either
        QCOMPARE(rig.window.raises, 1);
    }

    // Stored lengths are used within 1 to 1440 minutes: no zero-length or negative record, no overflow.
    void phaseLengthsAreUsedWithinADay_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("seconds");
        QTest::newRow("25") << 25 << 1500;
        QTest::newRow("0 used as 1") << 0 << 60;
        QTest::newRow("-5 used as 1") << -5 << 60;
        QTest::newRow("1440") << 1440 << 86400;
        // The limit has to apply before minutes become seconds: 2,000,000,000 * 60 does not fit an
        // int, while 1440 * 60 = 86400 does.
        QTest::newRow("2,000,000,000 used as 1440") << 2'000'000'000 << 86400;
        QTest::newRow("int minimum used as 1") << std::numeric_limits<int>::min() << 60;
    }
    // The stored value goes into all three phase lengths, and the limited value must show up
    // everywhere it is used: in the loaded phase, in phaseMinutes for both breaks, in the record's
    // span and in the break that follows.
    void phaseLengthsAreUsedWithinADay()
    {
        QFETCH(int, stored);
        QFETCH(int, seconds);
        TimerRig rig({.workMinutes = stored, .shortBreakMinutes = stored, .longBreakMinutes = stored});
        FocusTimer &t = *rig.timer;
        QCOMPARE(t.phaseLengthSeconds(), seconds);
        QCOMPARE(t.phaseMinutes(int(shortBreak)), seconds / 60);
        QCOMPARE(t.phaseMinutes(int(longBreak)), seconds / 60);
        t.start();
        rig.runToPhaseEnd();
        QCOMPARE(rig.recorder.records.size(), 1);
        const SessionRecord &r = rig.recorder.records.first();
        QCOMPARE(r.endTime.epochMicros() - r.startTime.epochMicros(), qint64(seconds) * 1'000'000);
        QCOMPARE(r.wholeMinutes(), seconds / 60);
        QCOMPARE(t.phase(), shortBreak);
        // The short break was stored with the same number, so it must be limited to the same
        // length as the work phase.
        QCOMPARE(t.remainingSeconds(), seconds);
    }

    void longBreakFollowsEverySessionsBeforeLongBreakRecords_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<QList<SessionType>>("breaks"); // after records 1, 2, 3, 4, 5
        // The break is long when the number of saved records is a multiple of the setting. With 4,
        // record 4 gives the long break and record 5 starts the next cycle with a short one.
        QTest::newRow("4") << 4 << QList<SessionType>{shortBreak, shortBreak, shortBreak, longBreak, shortBreak};
        QTest::newRow("2") << 2 << QList<SessionType>{shortBreak, longBreak, shortBreak, longBreak, shortBreak};
        QTest::newRow("1") << 1 << QList<SessionType>{longBreak, longBreak, longBreak, longBreak, longBreak};
        // Not offered by the settings screen; a stored 0 must not divide by zero.
        QTest::newRow("0 taken as 1") << 0 << QList<SessionType>{longBreak, longBreak, longBreak, longBreak, longBreak};
        QTest::newRow("-3 taken as 1") << -3 << QList<SessionType>{longBreak, longBreak, longBreak, longBreak, longBreak};
        // Limited to 99, the cycle is longer than the five records made here, so all five breaks
        // are short.
        QTest::newRow("5,000,000 taken as 99")
            << 5'000'000 << QList<SessionType>{shortBreak, shortBreak, shortBreak, shortBreak, shortBreak};
    }
    void longBreakFollowsEverySessionsBeforeLongBreakRecords()
    {
        QFETCH(int, every);
        QFETCH(QList<SessionType>, breaks);
        TimerRig rig({.workMinutes = 1, .sessionsBeforeLongBreak = every});
        FocusTimer &t = *rig.timer;
        QList<SessionType> seen;
        // One round is one saved record. It has to begin and finish in a work phase, otherwise the
        // record number and savedRecordCount() would drift apart.
        for (int record = 1; record <= breaks.size(); ++record) {
            QCOMPARE(t.phase(), work);
            t.start();
            rig.runToPhaseEnd();
            QCOMPARE(t.savedRecordCount(), record);
            seen << t.phase();
            // Dismissing closes the end page and leaves the break loaded but stopped. The skip
            // that follows moves on to work without adding a record.
            t.dismissPhaseEnd();
            t.skip(); // the break, to the next work phase
        }
        QCOMPARE(seen, breaks);
    }

    // The kind of break depends on saved records, not on phases passed. Skipped phases therefore
    // leave both the count and the place in the cycle as they were.
    void skippingRecordsNothingAndCountsOnlyRecords()
    {
        TimerRig rig({.workMinutes = 1, .shortBreakMinutes = 5, .longBreakMinutes = 15, .sessionsBeforeLongBreak = 2});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(30);
        t.skip(); // a running work phase: the break at full length, not started
        QCOMPARE(t.phase(), shortBreak);
        QCOMPARE(t.remainingSeconds(), 300);
        QCOMPARE(t.phaseLengthSeconds(), 300);
        QVERIFY(!t.running());
        QVERIFY(!rig.ticker.isActive());
        QVERIFY(!t.phaseStartedAt());
        QCOMPARE(t.savedRecordCount(), 0);
        QVERIFY(rig.recorder.records.isEmpty());

        // Both rounds begin in a short break: the first in the one reached by skipping above, the
        // second in the one after record 1. Record 2 completes the cycle of 2, so the loop leaves
        // the timer in a long break.
        for (int i = 0; i < 2; ++i) {
            t.skip(); // to work
            t.start();
            rig.runToPhaseEnd();
            t.dismissPhaseEnd();
        }
        QCOMPARE(t.savedRecordCount(), 2);
        QCOMPARE(t.phase(), longBreak);
        t.skip();
        QCOMPARE(t.phase(), work);
        t.skip(); // a work phase skipped right after a long break: the count still says long
        QCOMPARE(t.phase(), longBreak);
        QCOMPARE(t.remainingSeconds(), 900);
        QCOMPARE(t.savedRecordCount(), 2);
    }

    // A paused or running countdown keeps its progress through a settings change, unless the change gives
    // the current phase another length (paused: refilled to it; running: nothing until the phase ends).
    void settingsChangeKeepsProgressUnlessThePhaseLengthChanged_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("length");
        // 25 minutes less the 900 s run is 1500 - 900 = 600 s, the value that stands for kept
        // progress throughout this table.
        QTest::newRow("paused, volume changed: 900 s kept") << true << "volume" << 600 << 1500;
        QTest::newRow("paused, language changed") << true << "lang" << 600 << 1500;
        QTest::newRow("paused, break length changed") << true << "short break" << 600 << 1500;
        QTest::newRow("paused, cycle changed") << true << "cycle" << 600 << 1500;
        // A paused phase given a new length starts over at 30 * 60 = 1800 s; the 900 s already run
        // are not taken off.
        QTest::newRow("paused, work length changed: refilled") << true << "work" << 1800 << 1800;
        // What counts is whether the length differs, not whether it was written, so storing 25
        // over 25 keeps the 600 s.
        QTest::newRow("paused, same work length stored again") << true << "same work" << 600 << 1500;
        QTest::newRow("running, volume changed") << false << "volume" << 600 << 1500;
        QTest::newRow("running, work length changed") << false << "work" << 600 << 1500;
    }
    // The change travels the real way, from the settings controller's signal to applySettings, and
    // not by a direct call. The timer must sort out for itself which changes concern the current
    // phase.
    void settingsChangeKeepsProgressUnlessThePhaseLengthChanged()
    {
        QFETCH(bool, paused);
        QFETCH(QString, change);
        QFETCH(int, remaining);
        QFETCH(int, length);
        TimerRig rig({.workMinutes = 25});
        FocusTimer &t = *rig.timer;
        // Delivered before the connection below is made, so that the timer hears only of the
        // change this row makes.
        QCoreApplication::processEvents(); // the rig's own settings notification
        // As the application root wires them: every notification of the controller reaches the timer.
        QObject::connect(rig.controller.get(), &SettingsController::settingsChanged, &t, &FocusTimer::applySettings);
        t.start();
        rig.tick(900); // 10:00 left
        if (paused)
            t.pause();
        QCOMPARE(t.canApplySettingsNow(), paused);
        // Created after the 900 ticks, because those also change the remaining seconds and would
        // be counted.
        QSignalSpy refilled(&t, &FocusTimer::remainingSecondsChanged);
        if (change == u"volume")
            rig.changeSettings({.soundVolume = 0.4});
        else if (change == u"lang")
            rig.changeSettings({.lang = AppLang::ar});
        else if (change == u"short break")
            rig.changeSettings({.shortBreakMinutes = 7});
        else if (change == u"cycle")
            rig.changeSettings({.sessionsBeforeLongBreak = 6});
        else if (change == u"work")
            rig.changeSettings({.workMinutes = 30});
        else
            rig.changeSettings({.workMinutes = 25});
        // The controller's notification may arrive through the event loop, so the comparison keeps
        // processing events until the value is there.
        QTRY_COMPARE(t.remainingSeconds(), remaining);
        // A refill is notified once. Where progress is kept the signal must not come at all, even
        // with an unchanged value.
        QCOMPARE(refilled.count(), remaining != 600 ? 1 : 0);
        QCOMPARE(t.phaseLengthSeconds(), length);
        QCOMPARE(t.running(), !paused);
        if (paused)
            t.start();
        rig.tick();
        QCOMPARE(t.remainingSeconds(), remaining - 1);
        QVERIFY(t.phaseStartedAt()); // still the phase that was started: its end is recorded
    }

    // A paused countdown may be given up for a change of mode, but an open session with counted
    // time may not: it has to be finished first. A waiting end page also blocks the change.
    void modeSwitchOnlyWhenNothingIsUnderWay_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("ready") << false << "ready" << true;
        QTest::newRow("paused countdown") << false << "paused" << true;
        QTest::newRow("running") << false << "running" << false;
        QTest::newRow("end page waits") << false << "end page waits" << false;
        QTest::newRow("open, fresh") << true << "open, fresh" << true;
        QTest::newRow("open, running") << true << "open, running" << false;
        QTest::newRow("open, paused with time counted") << true << "open, paused with time counted" << false;
    }
    // canApplySettingsNow() must agree with what applySettings() really does, so the test asks
    // first and then applies.
    void modeSwitchOnlyWhenNothingIsUnderWay()
    {
        QFETCH(bool, open);
        QFETCH(QString, state);
        QFETCH(bool, allowed);
        TimerRig rig({.workMinutes = 10, .openSession = open});
        FocusTimer &t = *rig.timer;
        prepare(rig, state);
        QCOMPARE(t.canApplySettingsNow(), allowed);

        // Taken before the change, as the values a refused change must leave alone.
        const int remaining = t.remainingSeconds();
        const int elapsed = t.openElapsedSeconds();
        // The work length changes along with the mode, so a refused change that still touched the
        // countdown would show in the remaining seconds.
        rig.changeSettings({.workMinutes = 25, .openSession = !open});
        // No signal is connected to the timer in this test, so the settings reach it only through
        // this call.
        t.applySettings();
        if (allowed) {
            QCOMPARE(t.openSession(), !open);
            QCOMPARE(t.phase(), work);
            // Holds in both directions: after a change to an open session the countdown value is
            // also loaded with 25 * 60.
            QCOMPARE(t.remainingSeconds(), 1500);
            QCOMPARE(t.openElapsedSeconds(), 0);
            QVERIFY(!t.phaseStartedAt());
        } else {
            QCOMPARE(t.openSession(), open);
            QCOMPARE(t.remainingSeconds(), remaining);
            QCOMPARE(t.openElapsedSeconds(), elapsed);
        }
    }

    void finishingAnOpenSessionRecordsFromSixtySeconds_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second"); // after a pause of 100 s; 0: no pause
        QTest::addColumn<int>("recorded"); // 0: nothing
        // One second below the limit: the session still ends and reports that it finished, but
        // with false and 0 minutes, and no record is made.
        QTest::newRow("59 s") << 59 << 0 << 0;
        QTest::newRow("60 s") << 60 << 0 << 60;
        QTest::newRow("30 s + pause + 30 s") << 30 << 30 << 60;
        QTest::newRow("47:12") << 2832 << 0 << 2832;
    }
    // Only counted seconds decide whether a record is made, so 30 s, a pause and another 30 s
    // reach the limit of 60. Finishing clears the session whether or not it was recorded.
    void finishingAnOpenSessionRecordsFromSixtySeconds()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, recorded);
        TimerRig rig({.openSession = true});
        FocusTimer &t = *rig.timer;
        QSignalSpy finished(&t, &FocusTimer::openSessionFinished);
        t.start();
        rig.tick(first);
        if (second) {
            t.pause();
            // Time passes here without a tick while the timer is paused. It must not appear in the
            // count or in the length of the record.
            rig.pass(100);
            t.start();
            rig.tick(second);
        }
        QCOMPARE(t.openElapsedSeconds(), first + second);

        t.finishOpenSession();
        QVERIFY(!t.running());
        QVERIFY(!rig.ticker.isActive());
        QCOMPARE(t.openElapsedSeconds(), 0);
        QVERIFY(t.isJustFiveOffered()); // fresh again
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), recorded > 0);
        // Whole minutes, rounded down: 2832 s is 47:12 and is reported as 47.
        QCOMPARE(finished.first().at(1).toInt(), recorded / 60); // the record's own minutes
        QCOMPARE(t.savedRecordCount(), recorded > 0 ? 1 : 0);
        QCOMPARE(rig.recorder.records.size(), recorded > 0 ? 1 : 0);
        if (recorded) {
            const SessionRecord r = rig.recorder.records.first();
            QCOMPARE(r.endTime, rig.clock.now());
            // The start is worked out backwards from the end. In the row with the pause the
            // session began 160 s ago, but the record starts 60 s ago, which lies inside the
            // pause, so that its length equals the counted time.
            QCOMPARE(r.startTime, r.endTime.addSeconds(-recorded));
            QCOMPARE(r.type, work);
        }
    }

    void aGapBetweenTicksPausesOnlyAnOpenSession_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("shown"); // open: counted seconds; countdown: remaining seconds
        QTest::newRow("open session, an hour asleep") << true << 3600 << false << 600;
        QTest::newRow("open session, 91 s frozen") << true << 91 << false << 600;
        // 90 s is the longest gap still counted: 600 + 90 = 690. One second more pauses the
        // session and leaves the count at 600.
        QTest::newRow("open session, 90 s frozen") << true << 90 << true << 690;
        // A countdown goes by ticks, not by time passed. The hour costs it one tick like any
        // other: 600 + 1 = 601 taken off 1500.
        QTest::newRow("countdown, an hour asleep") << false << 3600 << true << 1500 - 601;
    }
    // An open session measures time, so a long gap would be counted as focus if the session did
    // not pause itself. A countdown has no need of this, as it loses one second per tick however
    // late the tick comes.
    void aGapBetweenTicksPausesOnlyAnOpenSession()
    {
        QFETCH(bool, open);
        QFETCH(int, gap);
        QFETCH(bool, running);
        QFETCH(int, shown);
        TimerRig rig({.workMinutes = 25, .openSession = open});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(600); // 10:00 counted
        rig.pass(gap - 1); // asleep; the next tick comes `gap` seconds after the last
        rig.tick();
        QCOMPARE(t.running(), running);
        QCOMPARE(rig.ticker.isActive(), running);
        QCOMPARE(open ? t.openElapsedSeconds() : t.remainingSeconds(), shown);
        if (open && !running) {
            rig.pass(500); // still shows the count of the last tick before the gap
            QCOMPARE(t.openElapsedSeconds(), shown);
            t.start();
            // Counting resumes from the new start, so neither the gap nor the 500 s after it are
            // added: 600 + 5 = 605.
            rig.tick(5);
            QCOMPARE(t.openElapsedSeconds(), shown + 5);
        }
    }

    // The open session is measured on the steady clock: the wall clock set back loses nothing, set forward
    // adds nothing, while running and while paused; the record still takes its times from the wall clock.
    void wallClockChangesLeaveAnOpenSessionAlone_data()
    {
        QTest::addColumn<qint64>("jump"); // seconds the wall clock is set by
        QTest::addColumn<bool>("paused");
        QTest::newRow("set back an hour, running") << qint64(-3600) << false;
        // 80 s is below the 90 s limit for a gap. A count taken from the wall clock would silently
        // grow by 80 instead of pausing.
        QTest::newRow("set forward 80 s, running") << qint64(80) << false;
        QTest::newRow("set forward a day, running") << qint64(86400) << false;
        QTest::newRow("set back 600 s, paused") << qint64(-600) << true;
        QTest::newRow("set forward an hour, paused") << qint64(3600) << true;
    }
    // The 15-minute chime is switched on as a second witness: it must ring once at 900 counted
    // seconds, however far the wall clock has moved.
    void wallClockChangesLeaveAnOpenSessionAlone()
    {
        QFETCH(qint64, jump);
        QFETCH(bool, paused);
        TimerRig rig({.openSession = true, .awarenessChimeMinutes = 15});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(600);
        if (paused)
            t.pause();
        // Moves only the wall clock; the steady clock, rig.steady, stays where it was.
        rig.clock.advanceSeconds(jump);
        QCOMPARE(t.openElapsedSeconds(), 600);
        if (paused)
            t.start();
        rig.tick(300);
        QVERIFY(t.running()); // a jump of the wall clock is no gap between ticks
        QCOMPARE(t.openElapsedSeconds(), 900);
        QCOMPARE(rig.sounds.chimes, 1); // the awareness chime at 15 minutes, once
        QSignalSpy finished(&t, &FocusTimer::openSessionFinished);
        t.finishOpenSession();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(rig.recorder.records.size(), 1);
        const SessionRecord &r = rig.recorder.records.first();
        // The end is the wall clock as it now reads, and the start is 900 s before it. Set back an
        // hour, a session begun at T finishes at T + 600 - 3600 + 300 = T - 2700, and its record
        // starts at T - 3600, so the span stays right.
        QCOMPARE(r.endTime.epochMicros(), rig.clock.now().epochMicros());
        QCOMPARE(r.endTime.epochMicros() - r.startTime.epochMicros(), qint64(900) * 1'000'000);
    }

    // Ticks a second apart by the wall clock but minutes apart by the steady clock: the machine slept while
    // the wall clock was set back. The gap pauses the session as a sleep does.
    void sleepIsSeenWhateverTheWallClockSays()
    {
        TimerRig rig({.openSession = true});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(600);
        rig.steady.advanceSeconds(3600); // asleep for an hour; the wall clock shows no time passing
        // By the steady clock this tick comes 3601 s after the last one, far beyond 90 s, so the
        // session pauses at the 600 s of the last tick before the gap.
        rig.tick();
        QVERIFY(!t.running());
        QCOMPARE(t.openElapsedSeconds(), 600);
    }

    void justFiveIsOfferedOnlyBeforeAnythingCounted_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("workMinutes");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("offered");
        QTest::newRow("fresh 25-minute work") << false << 25 << "ready" << true;
        // The offer needs a work phase longer than five minutes; one of exactly five has nothing
        // to shorten.
        QTest::newRow("fresh 5-minute work") << false << 5 << "ready" << false;
        QTest::newRow("started, then paused") << false << 25 << "paused" << false;
        QTest::newRow("running") << false << 25 << "running" << false;
        QTest::newRow("a break") << false << 25 << "break" << false;
        QTest::newRow("end page waits") << false << 25 << "end page waits" << false;
        QTest::newRow("open, fresh") << true << 25 << "open, fresh" << true;
        QTest::newRow("open, time counted") << true << 25 << "open, paused with time counted" << false;
    }
    // Calling startJustFive() when it is not offered must change nothing: no target is set, a
    // stopped timer stays stopped and a running one goes on.
    void justFiveIsOfferedOnlyBeforeAnythingCounted()
    {
        QFETCH(bool, open);
        QFETCH(int, workMinutes);
        QFETCH(QString, state);
        QFETCH(bool, offered);
        // The break is ten minutes long, so the rows that sit in a break are refused because it is
        // a break and not because it is too short.
        TimerRig rig({.workMinutes = workMinutes, .shortBreakMinutes = 10, .openSession = open});
        FocusTimer &t = *rig.timer;
        prepare(rig, state);
        QCOMPARE(t.isJustFiveOffered(), offered);
        const bool wasRunning = t.running();
        t.startJustFive();
        QCOMPARE(t.justFiveTargetSeconds(), offered ? 300 : 0);
        QCOMPARE(t.running(), offered || wasRunning);
    }

    void justFiveChimesAtFiveMinutesAndGoesOn_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("sound");
        QTest::newRow("countdown, sound on") << false << true;
        QTest::newRow("countdown, sound off") << false << false;
        QTest::newRow("open session, sound on") << true << true;
    }
    // Five minutes is a mark within the phase, not its end. Reaching it rings one chime and notes
    // the time, while the countdown or open session runs on at its full length.
    void justFiveChimesAtFiveMinutesAndGoesOn()
    {
        QFETCH(bool, open);
        QFETCH(bool, sound);
        TimerRig rig({.workMinutes = 25, .soundEnabled = sound, .openSession = open});
        FocusTimer &t = *rig.timer;
        t.startJustFive();
        rig.tick(150);
        t.pause(); // the five-minute state survives a pause
        t.start();
        // 150 + 149 = 299 s, one short of the mark. The next tick makes 300, which also shows that
        // the pause did not restart the five minutes.
        rig.tick(149);
        QVERIFY(!t.justFiveReached());
        // -1 means not reached yet, since 0 is the valid answer on the very tick the mark is
        // reached.
        QCOMPARE(t.justFiveSecondsSinceReached(), -1);
        rig.tick();
        QVERIFY(t.justFiveReached());
        QCOMPARE(*t.justFiveReachedAt(), rig.clock.now());
        // The target returns to 0 once it is reached, so the later ticks cannot ring for it again.
        QCOMPARE(t.justFiveTargetSeconds(), 0);
        QCOMPARE(rig.sounds.chimes, sound ? 1 : 0);
        QVERIFY(t.running());
        rig.tick(59);
        QCOMPARE(t.justFiveSecondsSinceReached(), 59);
        // 300 + 59 = 359 s counted in all, which leaves a countdown at 1500 - 359 = 1141.
        QCOMPARE(open ? t.openElapsedSeconds() : t.remainingSeconds(), open ? 359 : 1500 - 359);
        QCOMPARE(rig.sounds.chimes, sound ? 1 : 0);
        t.reset(); // (open: finishOpenSession)
        QVERIFY(!t.justFiveReached());
    }

    void oneMinuteLeftChime_data()
    {
        QTest::addColumn<bool>("breakPhase");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("gentle");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QList<int>>("ticks");
        // One minute before the end of 600 s is tick 540; for the 3-minute break it is 180 - 60 =
        // 120.
        QTest::newRow("10-minute break") << true << 10 << true << true << QList<int>{540};
        QTest::newRow("10-minute work") << false << 10 << true << true << QList<int>{540};
        QTest::newRow("3-minute break") << true << 3 << true << true << QList<int>{120};
        // A 2-minute phase gets no warning, so the shortest whole-minute length that rings is 3.
        QTest::newRow("2-minute break") << true << 2 << true << true << QList<int>{};
        QTest::newRow("gentle endings off") << true << 10 << false << true << QList<int>{};
        QTest::newRow("sound off") << true << 10 << true << false << QList<int>{};
    }
    // The chime needs sound and gentleAlarm both switched on, and it treats work and breaks alike.
    void oneMinuteLeftChime()
    {
        QFETCH(bool, breakPhase);
        QFETCH(int, minutes);
        QFETCH(bool, gentle);
        QFETCH(bool, sound);
        QFETCH(QList<int>, ticks);
        TimerRig rig({.workMinutes = minutes, .shortBreakMinutes = minutes, .soundEnabled = sound, .gentleAlarm = gentle});
        FocusTimer &t = *rig.timer;
        if (breakPhase)
            t.skip();
        t.start();
        // minutes * 60 ticks bring the countdown to zero, one tick short of the phase end, so the
        // whole countdown is watched.
        QCOMPARE(chimeTicks(rig, minutes * 60), ticks);
    }

    // start() decides afresh whether the chime is still to come. With 61 s left it is; with 60 s
    // or less it counts as done, otherwise pausing and resuming in the last minute would ring it
    // again.
    void resumingWithAMinuteLeftRingsNoOneMinuteChime()
    {
        TimerRig rig({.workMinutes = 10});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(539); // 61 s left
        t.pause();
        t.start();
        QVERIFY(!t.preEndChimeDone());
        // The helper numbers from its own call, so 1 here is tick 540 of the phase.
        QCOMPARE(chimeTicks(rig, 1), QList<int>{1});
        t.pause();
        t.start(); // 60 s left: nothing more to ring
        QVERIFY(t.preEndChimeDone());
        QCOMPARE(chimeTicks(rig, 60), QList<int>{});
    }

    void awarenessChime_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("breakPhase");
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("50-minute work, every 15") << false << false << 15 << 3000 << QList<int>{900, 1800, 2700};
        // The third interval falls at 2700 s, where the phase runs out, and is left to the end
        // alarm.
        QTest::newRow("45-minute work, not at the end") << false << false << 15 << 2700 << QList<int>{900, 1800};
        // An open session has no end of its own, so the chime at 5400 rings although it is the
        // last tick watched here.
        QTest::newRow("open session, every 30") << true << false << 30 << 5400 << QList<int>{1800, 3600, 5400};
        // The interval is one minute and the break ten, so chimes would be heard if breaks were
        // not left out.
        QTest::newRow("a break") << false << true << 1 << 600 << QList<int>{};
        QTest::newRow("interval 0") << false << false << 0 << 3000 << QList<int>{};
    }
    // With sound off the one-minute-left chime is silent, so the ticks listed can only come from
    // the awareness chime.
    void awarenessChime()
    {
        QFETCH(bool, open);
        QFETCH(bool, breakPhase);
        QFETCH(int, every);
        QFETCH(int, seconds);
        QFETCH(QList<int>, ticks);
        // Sound switched off: the awareness chime rings regardless.
        TimerRig rig({.workMinutes = seconds / 60, .shortBreakMinutes = 10, .soundEnabled = false,
                      .openSession = open, .awarenessChimeMinutes = every});
        FocusTimer &t = *rig.timer;
        if (breakPhase)
            t.skip();
        t.start();
        QCOMPARE(chimeTicks(rig, seconds), ticks);
    }

    void awarenessIntervalsBeforeAResumeAreNotRung()
    {
        TimerRig rig({.workMinutes = 50, .awarenessChimeMinutes = 15});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.tick(899);
        t.pause();
        rig.changeSettings({.awarenessChimeMinutes = 10}); // read at use; not applied, the phase keeps going
        t.start(); // 14:59 elapsed: the 10-minute interval already passed
        // 899 s hold one whole 10-minute interval, so start() counts it as already rung. The next
        // is due at 1200 s, which is 1200 - 899 = 301 ticks away, and the old mark at 900 s is no
        // longer used.
        QCOMPARE(t.awarenessChimeCount(), 1);
        QCOMPARE(chimeTicks(rig, 301), QList<int>{301}); // at 20:00
    }

    void endPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("deferStop");
        QTest::newRow("Start") << "start" << false;
        QTest::newRow("Start, alarm slow to stop") << "start" << true;
        QTest::newRow("Dismiss") << "dismiss" << false;
        QTest::newRow("Dismiss, alarm slow to stop") << "dismiss" << true;
        QTest::newRow("reset") << "reset" << false;
    }
    // The end page closes only when the alarm reports that it has stopped, while the next phase
    // does not wait for that. With a slow alarm the timer is therefore running and the page still
    // pending for a while.
    void endPage()
    {
        QFETCH(QString, action);
        QFETCH(bool, deferStop);
        TimerRig rig({.workMinutes = 1, .shortBreakMinutes = 5});
        FocusTimer &t = *rig.timer;
        // Makes the fake sounds keep the stop callback in pendingStops instead of calling it at
        // once.
        rig.sounds.deferStop = deferStop;
        t.start();
        rig.runToPhaseEnd();
        QVERIFY(rig.sounds.ringing);

        if (action == "start") {
            t.startNextPhase(); // dismissPhaseEnd begun, then toggle without waiting
            QVERIFY(t.running());
        } else if (action == "dismiss") {
            t.dismissPhaseEnd();
        } else {
            t.reset();
        }
        QCOMPARE(rig.sounds.stops, action == "reset" ? 0 : 1);
        QCOMPARE(t.phaseEndPending(), deferStop);
        if (deferStop) {
            // Takes the held callback off the list and calls it, which is the moment the alarm
            // reports that it has stopped.
            rig.sounds.pendingStops.takeFirst()();
            QVERIFY(!t.phaseEndPending());
        }
        QCOMPARE(rig.sounds.ringing, action == "reset"); // reset does not silence the alarm
        QCOMPARE(t.phase(), shortBreak);
        rig.tick(10);
        QCOMPARE(t.running(), action == "start");
        // Ten ticks count only if the break was started: 300 - 10 = 290. After Dismiss or reset it
        // stays at full length.
        QCOMPARE(t.remainingSeconds(), action == "start" ? 290 : 300);
    }

    void automaticStart_data()
    {
        QTest::addColumn<bool>("breaks");
        QTest::addColumn<bool>("workToo");
        QTest::addColumn<bool>("breakEnded");
        QTest::addColumn<bool>("automatic");
        // The setting is chosen by the phase that comes next, not by the one that ended:
        // autoStartBreaks acts after work, autoStartWork after a break.
        QTest::newRow("breaks on, work ended") << true << false << false << true;
        QTest::newRow("breaks on, break ended") << true << false << true << false;
        QTest::newRow("work on, break ended") << false << true << true << true;
        QTest::newRow("work on, work ended") << false << true << false << false;
        QTest::newRow("both off, work ended") << false << false << false << false;
        QTest::newRow("both off, break ended") << false << false << true << false;
    }
    void automaticStart()
    {
        QFETCH(bool, breaks);
        QFETCH(bool, workToo);
        QFETCH(bool, breakEnded);
        QFETCH(bool, automatic);
        // The lengths differ, 120 s and 60 s, and both leave room for the 30 ticks run at the end
        // of the test.
        TimerRig rig({.workMinutes = 2, .shortBreakMinutes = 1, .autoStartBreaks = breaks, .autoStartWork = workToo});
        FocusTimer &t = *rig.timer;
        if (breakEnded)
            t.skip();
        t.start();
        rig.runToPhaseEnd();
        QVERIFY(t.phaseEndPending());
        const SessionType next = t.phase();
        QCOMPARE(t.autoStartPending(), automatic);
        QCOMPARE(t.autoStartRemainingSeconds(), automatic ? FocusTimer::autoStartDelay : 0);
        // During the delay the ticker runs although running() is false, because the same ticks
        // count the delay down.
        QCOMPARE(rig.ticker.isActive(), automatic);

        rig.tick(FocusTimer::autoStartDelay - 1);
        QVERIFY(!t.running());
        QVERIFY(t.phaseEndPending());
        QCOMPARE(t.autoStartRemainingSeconds(), automatic ? 1 : 0);
        rig.tick();
        // Runs out: what Start does. Otherwise the page waits for the user however long it takes.
        QCOMPARE(t.running(), automatic);
        QCOMPARE(t.phaseEndPending(), !automatic);
        QCOMPARE(rig.sounds.stops, automatic ? 1 : 0);
        QCOMPARE(t.autoStartRemainingSeconds(), 0);
        QCOMPARE(t.phase(), next);
        rig.tick(30);
        // The delay is not taken from the phase. After 30 more ticks a break stands at 60 - 30 =
        // 30 and a work phase at 120 - 30 = 90.
        QCOMPARE(t.remainingSeconds(), t.phaseLengthSeconds() - (automatic ? 30 : 0));
        QCOMPARE(rig.sounds.stops, automatic ? 1 : 0);
    }

    void automaticStartIsCancelled_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("stops");
        QTest::newRow("Start starts at once") << "start" << true << false << 1;
        QTest::newRow("Dismiss") << "dismiss" << false << false << 1;
        QTest::newRow("reset") << "reset" << false << false << 0;
        // Skipping cancels the automatic start but leaves the end page open and the alarm alone;
        // only the loaded phase changes.
        QTest::newRow("skip") << "skip" << false << true << 0;
        QTest::newRow("setting switched off") << "switch off" << false << true << 0;
    }
    void automaticStartIsCancelled()
    {
        QFETCH(QString, action);
        QFETCH(bool, running);
        QFETCH(bool, pending);
        QFETCH(int, stops);
        TimerRig rig({.workMinutes = 1, .shortBreakMinutes = 5, .autoStartBreaks = true});
        FocusTimer &t = *rig.timer;
        t.start();
        rig.runToPhaseEnd();
        rig.tick(2);
        // Two seconds into the delay, so every action below meets an automatic start that is
        // already counting.
        QCOMPARE(t.autoStartRemainingSeconds(), FocusTimer::autoStartDelay - 2);

        if (action == "start")
            t.startNextPhase();
        else if (action == "dismiss")
            t.dismissPhaseEnd();
        else if (action == "reset")
            t.reset();
        else if (action == "skip")
            t.skip();
        else
            rig.changeSettings({.autoStartBreaks = false}); // noticed on the next second
        // The changed setting is read on the next tick, so in that row the delay is still counting
        // at this point.
        if (action != "switch off")
            QCOMPARE(t.autoStartRemainingSeconds(), 0);
        rig.tick(20);
        QCOMPARE(t.autoStartRemainingSeconds(), 0);
        QCOMPARE(t.running(), running);
        QCOMPARE(t.phaseEndPending(), pending);
        QCOMPARE(rig.sounds.stops, stops);
        // All 20 ticks belong to the phase, 300 - 20 = 280, which shows that Start did not wait
        // for the rest of the delay.
        if (running)
            QCOMPARE(t.remainingSeconds(), 300 - 20);
    }

    // The record is saved first, and the rest of the phase end depends on it. If saving fails
    // there is no page, alarm, raised window or next phase: the timer stops in the same phase at
    // 0, so the user can try again.
    void aFailedRecordStopsThePhaseEndAtZero()
    {
        TimerRig rig({.workMinutes = 1, .autoStartBreaks = true});
        FocusTimer &t = *rig.timer;
        QSignalSpy failed(&t, &FocusTimer::failed);
        PropertyNotifications notifications(t);
        rig.recorder.ok = false;
        t.start();
        rig.runToPhaseEnd();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(rig.recorder.calls, 1);
        QCOMPARE(t.savedRecordCount(), 0);
        QVERIFY(!t.phaseEndPending());
        QVERIFY(rig.sounds.alarms.isEmpty());
        QCOMPARE(rig.window.raises, 0);
        QCOMPARE(t.phase(), work);
        QCOMPARE(t.remainingSeconds(), 0);
        QVERIFY(!t.running());
        QVERIFY(!rig.ticker.isActive());
        // autoStartBreaks is on in this rig, so this shows that a failed end does not begin the
        // delay either.
        QVERIFY(!t.autoStartPending());
        QCOMPARE(notifications.notified().count("running"), 2); // started, then the stopped state is shown

        rig.recorder.ok = true;
        t.start();
        // The phase is still at 0, where one tick is enough to end it, so the retry needs no
        // second run of the whole minute.
        rig.tick(); // the next start ends the phase again on its first tick
        QCOMPARE(rig.recorder.records.size(), 1);
        QCOMPARE(t.savedRecordCount(), 1);
        QVERIFY(t.phaseEndPending());
        QCOMPARE(t.phase(), shortBreak);
        QCOMPARE(rig.sounds.alarms.size(), 1);
    }

    // Unlike a countdown, an open session is cleared even when its record fails: the 120 s return
    // to 0. failed is sent in place of openSessionFinished, so listeners get one of the two and
    // not both.
    void aFailedRecordLeavesAFinishedOpenSessionUncounted()
    {
        TimerRig rig({.openSession = true});
        FocusTimer &t = *rig.timer;
        QSignalSpy failed(&t, &FocusTimer::failed);
        QSignalSpy finished(&t, &FocusTimer::openSessionFinished);
        rig.recorder.ok = false;
        t.start();
        rig.tick(120);
        t.finishOpenSession();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(t.savedRecordCount(), 0);
        QVERIFY(!t.running());
        QCOMPARE(t.openElapsedSeconds(), 0);
    }

    // Saving may take a while, and in between the timer is stopped at 0 with no end page yet.
    // Toggle, skip and reset must do nothing then, or the phase would have changed by the time the
    // answer arrives.
    void nothingRestartsThePhaseWhileItsEndIsBeingRecorded()
    {
        TimerRig rig({.workMinutes = 1});
        FocusTimer &t = *rig.timer;
        // The fake recorder now holds its answer until completePending() is called.
        rig.recorder.deferred = true;
        t.start();
        rig.runToPhaseEnd();
        QCOMPARE(rig.recorder.calls, 1);
        QVERIFY(!t.canApplySettingsNow());
        t.toggle();
        t.skip();
        t.reset();
        QVERIFY(!t.running());
        // More ticks must not end the same phase again, which would ask for a second record.
        rig.tick(5);
        QCOMPARE(rig.recorder.calls, 1);

        // The late answer picks up the phase end where it stopped: the record is counted, the page
        // opens and the short break is loaded.
        rig.recorder.completePending(true);
        QCOMPARE(rig.recorder.records.size(), 1);
        QCOMPARE(t.savedRecordCount(), 1);
        QVERIFY(t.phaseEndPending());
        QCOMPARE(t.phase(), shortBreak);
    }
};

// Runs under a QCoreApplication, without a display, which is enough because the window is a fake.
// The .moc file included below is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(FocusTimerTest)
#include "tst_focustimer.moc"
