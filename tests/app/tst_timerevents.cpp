// The timer's events as the program wires them: a real focus timer, the real sound service starting
// real player processes (a stand-in that records its script and waits to be killed), and the adapter the
// application root uses between the two.
#include "../sound/SoundTestSupport.h"
#include "../timer/TimerFakes.h"

#include "PowerShellPlayerBackend.h"
#include "SoundService.h"
#include "TimerOutlets.h"

#include <QRandomGenerator>
#include <QThreadPool>

#include <csignal>
#include <sys/types.h>

using namespace SoundTestSupport;

namespace {

bool alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

bool isAlarm(const Invocation &run)
{
    return powerShellScriptOf(run).contains(QStringLiteral("PlayLooping"));
}

} // namespace

class TimerEventsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_logDir;
    QString m_standIn;

    struct Wired
    {
        std::unique_ptr<TimerRig> rig;
        std::unique_ptr<SoundService> sound;
        std::unique_ptr<SoundServiceTimerSounds> sounds;
        std::unique_ptr<FocusTimer> timer;
        std::unique_ptr<InvocationLog> log;
        QList<Invocation> runs;

        // Collects the player runs started so far (each one writes its arguments first), waiting until
        // at least `alarmsExpected` of them are alarms.
        void collect(int alarmsExpected = 0)
        {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            QTRY_VERIFY_WITH_TIMEOUT((runs += log->takeNew(), alarms().size() >= alarmsExpected), 10000);
        }
        [[nodiscard]] QList<Invocation> alarms() const
        {
            QList<Invocation> out;
            for (const Invocation &run : runs)
                if (isAlarm(run))
                    out << run;
            return out;
        }
        [[nodiscard]] int chimes() const { return int(runs.size() - alarms().size()); }
    };

    std::unique_ptr<Wired> wire(const AppSettings::Changes &changes)
    {
        auto w = std::make_unique<Wired>();
        const QString logDir = m_root.filePath(QString::number(QRandomGenerator::global()->generate()));
        QDir().mkpath(logDir);
        const QString standIn = writeStandIn(logDir, "player", logDir);
        w->log = std::make_unique<InvocationLog>(logDir);
        w->rig = std::make_unique<TimerRig>(changes);
        w->sound = std::make_unique<SoundService>(std::make_shared<PowerShellPlayerBackend>(standIn),
                                                  m_root.filePath("sounds"));
        bool ready = false;
        w->sound->setAlarmTone(w->rig->controller->settings().alarmTone(), [&] { ready = true; });
        while (!ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        w->sounds = std::make_unique<SoundServiceTimerSounds>(*w->sound);
        // The rig's own timer uses fakes; this one is wired to the real sound service.
        w->timer = std::make_unique<FocusTimer>(*w->rig->controller, w->rig->clock, w->rig->steady, w->rig->ticker,
                                                FocusTimer::Outlets{&w->rig->recorder, w->sounds.get(), &w->rig->window});
        w->rig->timer.reset();
        return w;
    }

    static void tick(Wired &w, int n)
    {
        for (int i = 0; i < n; ++i) {
            w.rig->pass(1);
            w.rig->ticker.fire();
        }
    }

    static void runToEnd(Wired &w)
    {
        tick(w, w.timer->remainingSeconds() + 1);
        QTRY_VERIFY(w.timer->phaseEndPending());
    }

private slots:
    void initTestCase() { QDir().mkpath(m_root.filePath("sounds")); }

    void soundOffIsSilentButThePageAndTheWindowCome()
    {
        auto w = wire({.workMinutes = 3, .soundEnabled = false, .gentleAlarm = true});
        w->timer->start();
        runToEnd(*w);
        QTest::qWait(300); // a player, had one been started, has written its arguments by now
        w->collect();
        QCOMPARE(w->runs.size(), 0); // no one-minute chime, no alarm
        QCOMPARE(w->rig->window.raises, 1);
        QCOMPARE(w->rig->recorder.records.size(), 1);
    }

    void awarenessOffNeverChimesAndABreakNeverRecords()
    {
        auto w = wire({.workMinutes = 31, .shortBreakMinutes = 3, .soundEnabled = true,
                       .awarenessChimeMinutes = 0, .gentleAlarm = false});
        w->timer->start();
        runToEnd(*w);
        // The first alarm's player has written its arguments before Start ends it (on a busy machine
        // it could otherwise be ended before it wrote anything).
        w->collect(1);
        w->timer->startNextPhase(); // the break
        QTRY_VERIFY(w->timer->running());
        runToEnd(*w);
        w->collect(2);
        QCOMPARE(w->chimes(), 0);
        QCOMPARE(w->alarms().size(), 2);
        QCOMPARE(w->rig->recorder.records.size(), 1); // the work phase only
    }

    void dismissAndStartSilenceTheAlarm_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("dismiss") << false;
        QTest::newRow("start") << true;
    }
    void dismissAndStartSilenceTheAlarm()
    {
        QFETCH(bool, start);
        auto w = wire({.workMinutes = 3, .soundEnabled = true, .gentleAlarm = false});
        w->timer->start();
        runToEnd(*w);
        w->collect(1);
        QCOMPARE(w->alarms().size(), 1);
        const qint64 alarm = w->alarms().front().pid;
        QVERIFY(alive(alarm));
        if (start)
            w->timer->startNextPhase();
        else
            w->timer->dismissPhaseEnd();
        QTRY_VERIFY(!alive(alarm));
        QTRY_VERIFY(!w->timer->phaseEndPending());
        QCOMPARE(w->timer->running(), start);
    }

    void twoPhaseEndsRingOneAlarmAtATime()
    {
        auto w = wire({.workMinutes = 3, .shortBreakMinutes = 3, .soundEnabled = true, .gentleAlarm = true});
        w->timer->start();
        runToEnd(*w);
        w->collect(1);
        w->timer->dismissPhaseEnd();
        w->timer->start();
        runToEnd(*w);
        w->collect(2);
        const QList<Invocation> alarms = w->alarms();
        QCOMPARE(alarms.size(), 2);
        QTRY_VERIFY(!alive(alarms.at(0).pid));
        QVERIFY(alive(alarms.at(1).pid));
        w->timer->dismissPhaseEnd();
        QTRY_VERIFY(!alive(alarms.at(1).pid));
    }
};

QTEST_GUILESS_MAIN(TimerEventsTest)
#include "tst_timerevents.moc"
