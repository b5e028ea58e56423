#include "PowerShellPlayerBackend.h"
#include "SoundService.h"
#include "SoundTestSupport.h"
#include "ToneSynth.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace SoundTestSupport;
using Outcome = SoundService::PlayOutcome;

namespace {

// Start of a script that sets a volume: it declares winmm's waveOutSetVolume, calls it and breaks
// off where the level belongs. The tests join the pieces as s1 + level + s2 + quoted path for the
// alarm, and s1 + level + s10 + quoted path + s11 for a one-shot. The match is exact, so a changed
// space in the back end's script fails them.
const QString s1 = QStringLiteral(
    "$c = '[DllImport(\"winmm.dll\")] public static extern int waveOutSetVolume(IntPtr h, uint v);'; Add-Type "
    "-MemberDefinition $c -Name A -Namespace W -ErrorAction SilentlyContinue; [W.A]::waveOutSetVolume([IntPtr]::Zero, "
    "[uint32]");
// Ends just before the path's opening quote, so that pathAfter() can parse from there. The player
// is kept in $p because the script tells it to loop later on.
const QString s2 = QStringLiteral("); $p = New-Object System.Media.SoundPlayer ");
// S4 right after the path's closing quote and S3 (S1 ends with the same text as S4).
const QString s3s4 = QStringLiteral("'; [W.A]::waveOutSetVolume([IntPtr]::Zero, [uint32]");
// The text between s7 and s8 is the volume of the gentle ramp, such as 1.0, which the script
// multiplies by powers of $x and by 65535.
const QString s7 = QStringLiteral("* $x * $x) * ");
const QString s8 = QStringLiteral(" * 65535); ");
// The one-shot form that follows a volume call. The chime, its preview and the finish sound use
// it.
const QString s10 = QStringLiteral("); (New-Object System.Media.SoundPlayer ");
const QString s11 = QStringLiteral(").PlaySync()");
// The one-shot form without a volume call, for a tone's preview. s10 contains this text too, so
// finding it would prove nothing; the preview test compares the whole script.
const QString s12 = QStringLiteral("(New-Object System.Media.SoundPlayer ");

// The outcome handed to a `done` callback, once it has come.
struct Completion
{
    // Empty until the callback has come, which is what the tests wait for. A second call would
    // overwrite it, and `calls` is there to show that.
    std::optional<Outcome> outcome;
    int calls = 0;
    SoundService::Done callback()
    {
        // Captures the address of this Completion, so the object must stay alive and in place
        // until the callback has run.
        return [this](Outcome o) {
            outcome = o;
            ++calls;
        };
    }
};

// The WAV path inside a script: the literal that follows `before`.
QString pathAfter(const QString &script, const QString &before)
{
    // Takes the first occurrence, and `before` must end where the literal's opening quote stands.
    // A missing prefix and an unparsable literal both give an empty string, which fails against a
    // real path.
    const qsizetype at = script.indexOf(before);
    if (at < 0)
        return {};
    const auto literal = parseSingleQuotedLiteral(script.mid(at + before.size()));
    return literal ? literal->value : QString();
}

// The text between the first `before` and the `after` that follows it.
QString between(const QString &text, const QString &before, const QString &after)
{
    const qsizetype start = text.indexOf(before);
    // A visible marker, not an empty string, so that an absent fragment cannot pass for an empty
    // value.
    if (start < 0)
        return QStringLiteral("<missing>");
    const qsizetype from = start + before.size();
    const qsizetype end = text.indexOf(after, from);
    return end < 0 ? QStringLiteral("<missing>") : text.mid(from, end - from);
}

// Lets every preparation on the worker pool finish and its continuation run.
void settle()
{
    // The pool has to finish first, since the continuations come to this thread when the work is
    // done. The second pass handles events that the first one gave rise to. Player processes are
    // not waited for: a test that needs one gone polls for it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test calls the private slots in turn; a slot ending in _data fills the rows for the slot it
// is named after, and init() runs before each row. The members hold the set-up of the current row,
// except m_root, which all rows share and which is deleted with its content at the end.
class TestSoundService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Path of the program that takes the place of powershell.exe. Its runs go to m_logDir, where
    // m_log picks them up, and it keeps running until killed, which the processGone() checks rely
    // on.
    QString m_standIn;
    QString m_logDir;
    QString m_sounds;
    std::unique_ptr<InvocationLog> m_log;

    // The program is handed in through the back end, so a test can swap in one that is missing or
    // that fails. The players are children of the service and go with it when the pointer does.
    std::unique_ptr<SoundService> makeService(const QString &program, const QString &folder)
    {
        return std::make_unique<SoundService>(std::make_shared<PowerShellPlayerBackend>(program), folder);
    }

    std::unique_ptr<SoundService> makeService() { return makeService(m_standIn, m_sounds); }

    // Waits for exactly one more stand-in run and returns it.
    Invocation nextRun()
    {
        // QVERIFY cannot be used in a function that returns a value, so a wrong count gives a
        // warning and an empty run, on which the caller's checks then fail. Runs read here no
        // longer count as new.
        const QList<Invocation> runs = m_log->waitForNew();
        if (runs.size() != 1) {
            qWarning("expected one new player run, got %d", int(runs.size()));
            return {};
        }
        return runs.front();
    }

    static QString scriptOf(const Invocation &run)
    {
        return powerShellScriptOf(run);
    }

private slots:
    void init()
    {
        QVERIFY(m_root.isValid());
        const QString test = QString::fromLatin1(QTest::currentTestFunction());
        // Spaces and slashes would make an awkward or nested path. A test without rows has no tag,
        // and its folder name just ends in a hyphen.
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').replace(u'/', u'_');
        const QString base = m_root.filePath(test + u'-' + row);
        m_logDir = base + QStringLiteral("/log");
        m_sounds = base + QStringLiteral("/sounds");
        QVERIFY(QDir().mkpath(m_logDir));
        QVERIFY(QDir().mkpath(m_sounds));
        m_standIn = writeStandIn(base, QStringLiteral("powershell.exe"), m_logDir);
        QVERIFY(!m_standIn.isEmpty());
        m_log = std::make_unique<InvocationLog>(m_logDir);
    }

    // The level is a 16-bit volume repeated in both halves of a 32-bit number, one per channel:
    // 1.0 gives 65535 * 65537 = 4294967295. The gentle start 515382968 is 7864 * 65537, and 7864
    // is 12 % of 65535 without the fraction. The plain row leaves two columns empty, as the test
    // reads them for a gentle alarm only.
    void alarmCarriesTheLevels_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("gentle");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("startLevel");
        QTest::addColumn<QString>("volumeText");
        QTest::newRow("full, gentle") << 1.0 << true << QStringLiteral("4294967295") << QStringLiteral("515382968")
                                      << QStringLiteral("1.0");
        QTest::newRow("full") << 1.0 << false << QStringLiteral("4294967295") << QString() << QString();
        QTest::newRow("silent, gentle") << 0.0 << true << QStringLiteral("0") << QStringLiteral("0")
                                        << QStringLiteral("0.0");
    }

    void alarmCarriesTheLevels()
    {
        QFETCH(double, volume);
        QFETCH(bool, gentle);
        QFETCH(QString, level);
        QFETCH(QString, startLevel);
        QFETCH(QString, volumeText);
        auto service = makeService();
        bool prepared = false;
        // Tone 0 is already the chosen one; the call is made for the file it prepares. The path
        // can be relied on once the callback has come.
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        // Set after the file was prepared: the volume goes into the script, not into the WAV data.
        service->setVolume(volume);

        Completion done;
        service->playAlarm(gentle, true, done.callback());
        QTRY_VERIFY(done.outcome);
        QCOMPARE(*done.outcome, Outcome::started);

        const Invocation run = nextRun();
        QCOMPARE(run.arguments.mid(0, 4), (QStringList{"-NoProfile", "-WindowStyle", "Hidden", "-EncodedCommand"}));
        QCOMPARE(run.arguments.size(), 5);
        const QString script = scriptOf(run);
        QVERIFY(script.startsWith(s1 + level + s2));
        QCOMPARE(pathAfter(script, s2), service->alarmFilePath());
        QCOMPARE(QFileInfo(service->alarmFilePath()).fileName(), QStringLiteral("session_alarm_t0.wav"));
        QCOMPARE(script.contains(s3s4), gentle);
        if (gentle) {
            QCOMPARE(between(script, s3s4, QStringLiteral("); $p.PlayLooping();")), startLevel);
            QCOMPARE(between(script, s7, s8), volumeText);
        }
        // PlayLooping() returns at once, so the script has to stay alive for the sound to go on.
        // The endless sleep sees to that, and killing the process is what silences the alarm.
        QVERIFY(script.endsWith(QStringLiteral("while($true) { Start-Sleep -Seconds 60 }")));
    }

    // The alarm after work and the one after a break share a slot, so starting the second kills
    // the first.
    void aNewAlarmEndsTheRingingOne()
    {
        auto service = makeService();
        bool prepared = false;
        service->setAlarmTone(1, [&] { prepared = true; });
        QTRY_VERIFY(prepared);

        service->playAlarm(false, true);
        const Invocation first = nextRun();
        service->playAlarm(true, false);
        const Invocation second = nextRun();
        QTRY_VERIFY(processGone(first.pid));
        QVERIFY(!processGone(second.pid));

        QSignalSpy errors(service.get(), &SoundService::playerEndedWithError);
        bool stopped = false;
        // The callback has run by the time stopAlarm() returns, as the next check handles no
        // events. The process may take longer to go, hence the polling.
        service->stopAlarm([&] { stopped = true; });
        QVERIFY(stopped);
        QTRY_VERIFY(processGone(second.pid));
        settle();
        QCOMPARE(errors.size(), 0); // killed by the service: no failure
    }

    // A stop with nothing ringing still calls back, and at once. nextRun() has taken the chime's
    // run, so an empty log means that stopping started no process.
    void stopAlarmWithoutAlarmDoesNothing()
    {
        auto service = makeService();
        service->playChime();
        const Invocation chime = nextRun();

        int calls = 0;
        service->stopAlarm([&] { ++calls; });
        service->stopAlarm();
        QCOMPARE(calls, 1);
        settle();
        QVERIFY(!processGone(chime.pid)); // other slots are left alone
        QCOMPARE(service->findChildren<PlayerProcess *>().size(), 1);
        QCOMPARE(m_log->takeNew().size(), 0);
    }

    void stopAlarmCancelsAnAlarmBeingStarted()
    {
        auto service = makeService();
        bool prepared = false;
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);

        Completion done;
        // No events are handled between these two calls, so the stop meets an alarm that is still
        // being started. The dropped request is answered all the same, and settle() gives a start
        // that slipped through the chance to show itself.
        service->playAlarm(false, true, done.callback());
        service->stopAlarm();
        QTRY_VERIFY(done.outcome);
        QCOMPARE(*done.outcome, Outcome::silent);
        settle();
        QCOMPARE(service->findChildren<PlayerProcess *>().size(), 0);
        QCOMPARE(m_log->takeNew().size(), 0);
    }

    void aChimeCutsOffTheLastChimeButNeverTheAlarm()
    {
        auto service = makeService();
        service->setVolume(0.5);
        bool prepared = false;
        service->setAlarmTone(2, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        service->playAlarm(false, true);
        const Invocation alarm = nextRun();

        Completion firstDone;
        service->playChime(firstDone.callback());
        const Invocation firstChime = nextRun();
        QTRY_VERIFY(firstDone.outcome);
        QCOMPARE(*firstDone.outcome, Outcome::started);
        const QString script = scriptOf(firstChime);
        // A chime plays at 0.55 of the set volume, here 0.5 * 0.55 = 0.275.
        QCOMPARE(script, s1 + QString::number(SoundService::volumeLevel(0.5 * 0.55)) + s10 + u'\''
                     + QDir::toNativeSeparators(QDir(m_sounds).filePath(ToneSynth::chimeFileName())) + u'\'' + s11);
        // The same level as a fixed number, so that an error in volumeLevel() cannot hide on both
        // sides: 0.275 * 65535 is 18022 without the fraction, and 18022 * 65537 = 1181107814.
        QVERIFY(script.contains(QStringLiteral("[uint32]1181107814); (New-Object")));

        service->playChime();
        const Invocation secondChime = nextRun();
        QTRY_VERIFY(processGone(firstChime.pid));
        QVERIFY(!processGone(secondChime.pid));
        QVERIFY(!processGone(alarm.pid));
    }

    // Both previews use one slot apart from the chime's: the tone's preview ends the preview
    // chime, while the real chime plays on.
    void previewsShareTheirOwnSlot()
    {
        auto service = makeService();
        service->playChime();
        const Invocation chime = nextRun();

        service->previewChime();
        const Invocation previewChime = nextRun();
        QCOMPARE(pathAfter(scriptOf(previewChime), s10),
                 QDir::toNativeSeparators(QDir(m_sounds).filePath(ToneSynth::chimeFileName())));

        Completion done;
        service->previewTone(3, done.callback());
        const Invocation previewTone = nextRun();
        QTRY_VERIFY(done.outcome);
        QCOMPARE(*done.outcome, Outcome::started);
        // The preview sets no volume, and makes the file of a tone that is not the chosen one.
        const QString tone3 = QDir::toNativeSeparators(QDir(m_sounds).filePath(QStringLiteral("session_alarm_t3.wav")));
        QCOMPARE(scriptOf(previewTone), s12 + u'\'' + tone3 + u'\'' + s11);
        // A 44-byte header and 198450 samples of two bytes: 44 + 396900.
        QCOMPARE(QFileInfo(tone3).size(), qint64(396944));
        QCOMPARE(service->alarmTone(), 0);

        QTRY_VERIFY(processGone(previewChime.pid));
        QVERIFY(!processGone(chime.pid));
    }

    void finishSoundOnlyWhenEnabled()
    {
        auto service = makeService();
        service->playFinish(false);
        // A sound wrongly begun would make its file on the worker pool, so it could show up only
        // after this.
        settle();
        QCOMPARE(QDir(m_sounds).entryList(QDir::Files).size(), 0); // not even the file is made
        QCOMPARE(service->findChildren<PlayerProcess *>().size(), 0);
        QCOMPARE(m_log->takeNew().size(), 0);

        service->setVolume(0.5);
        // Called by name, as the timer screen calls it.
        QVERIFY(QMetaObject::invokeMethod(service.get(), "playFinish", Q_ARG(bool, true)));
        const Invocation run = nextRun();
        const QString finish = QDir::toNativeSeparators(QDir(m_sounds).filePath(ToneSynth::finishFileName()));
        // The level of a chime at this volume, so the finish sound is scaled by 0.55 as well.
        QCOMPARE(scriptOf(run), s1 + QStringLiteral("1181107814") + s10 + u'\'' + finish + u'\'' + s11);
        QCOMPARE(QFileInfo(finish).size(), qint64(134108));
    }

    void nothingPlaysWithoutASoundFile_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char *op : {"alarm after work", "alarm after a break", "chime", "finish", "preview tone", "preview chime"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }

    void nothingPlaysWithoutASoundFile()
    {
        QFETCH(QString, operation);
        // Neither the test nor the service makes this folder, so no file can be written. The
        // preparation still calls back, and the path stays empty.
        auto service = makeService(m_standIn, m_sounds + QStringLiteral("/missing"));
        bool prepared = false;
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        QCOMPARE(service->alarmFilePath(), QString());
        // Both spies start after the preparation, so they count what the play call itself reports.
        QSignalSpy failures(service.get(), &SoundService::soundFileUnavailable);
        QSignalSpy playerFailures(service.get(), &SoundService::playerFailed);

        Completion done;
        if (operation == u"alarm after work")
            service->playAlarm(true, true, done.callback());
        else if (operation == u"alarm after a break")
            service->playAlarm(true, false, done.callback());
        else if (operation == u"chime")
            service->playChime(done.callback());
        else if (operation == u"finish")
            service->playFinish(true);
        else if (operation == u"preview tone")
            service->previewTone(2, done.callback());
        else
            service->previewChime(done.callback());
        settle();
        if (operation != u"finish") {
            QVERIFY(done.outcome);
            QCOMPARE(*done.outcome, Outcome::silent);
        }
        QCOMPARE(service->findChildren<PlayerProcess *>().size(), 0);
        QCOMPARE(m_log->takeNew().size(), 0);
        // This back end plays files only: the user is told that the sound could not play, but of the finish sound.
        QCOMPARE(failures.size(), operation == u"finish" ? 0 : 1);
        QCOMPARE(playerFailures.size(), 0);
    }

    // The sound folder is looked for again at every sound: while it cannot be had the user is told once, and
    // the sounds play again as soon as it can be made. A file that then cannot be made is told again.
    void aSoundFolderThatCannotBeHadIsToldOnceAndLookedForAgain()
    {
        const QString cache = m_sounds + QStringLiteral("/cache");
        {
            // A plain file where a folder is needed: nothing can be made below it until it is
            // removed.
            QFile blocker(cache);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        // Declared before the service, so it runs after the service is gone. settle() comes first,
        // so that no job still on the pool sees the environment change. A null `saved` means the
        // variable was not set, which differs from set but empty.
        const auto restore = qScopeGuard([&] {
            settle();
            if (saved.isNull())
                qunsetenv("XDG_CACHE_HOME");
            else
                qputenv("XDG_CACHE_HOME", saved);
        });
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache + QStringLiteral("/inner")));
        SoundService service(std::make_shared<PowerShellPlayerBackend>(m_standIn));
        QSignalSpy failures(&service, &SoundService::soundFileUnavailable);
        // Gives an empty optional when no answer comes within 10 s, which equals neither `silent`
        // nor `started`.
        const auto chimeOutcome = [&] {
            Completion done;
            service.playChime(done.callback());
            (void)QTest::qWaitFor([&] { return done.outcome.has_value(); }, 10000);
            return done.outcome;
        };

        for (int i = 0; i < 2; ++i)
            QCOMPARE(chimeOutcome(), std::optional(Outcome::silent));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(m_log->takeNew().size(), 0);

        // With the file gone, the same service makes the whole folder path at the next chime.
        QVERIFY(QFile::remove(cache));
        QCOMPARE(chimeOutcome(), std::optional(Outcome::started));
        const QString chime = cache + QStringLiteral("/inner/Orlisk/Focus/sounds/") + ToneSynth::chimeFileName();
        QCOMPARE(pathAfter(scriptOf(nextRun()), s10), chime);
        QCOMPARE(QFileInfo(chime).size(), qint64(247004));
        QCOMPARE(failures.size(), 1);

        // A folder under the chime's own name blocks the file, while the sound folder itself is
        // fine. This is a new failure, so the count goes to 2.
        QVERIFY(QFile::remove(chime));
        QVERIFY(QDir().mkpath(chime));
        QCOMPARE(chimeOutcome(), std::optional(Outcome::silent));
        QCOMPARE(failures.size(), 2);
    }

    // Without a generated alarm file the alarm rings the first system sound present. On Linux a
    // relative file may carry the Windows path as its name, which stands in for the system folder.
    void alarmFallsBackToSystemSounds_data()
    {
        // In the first row Alarm01 comes first by name, yet Ring08 is played: the service's own
        // order decides. After a break another list holds, as Ring05 is present in both rows and
        // passed over.
        QTest::addColumn<bool>("afterWork");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("played");
        QTest::newRow("after work, second present")
            << true << QStringList{"Ring08.wav", "Alarm01.wav", "Ring02.wav"} << QStringLiteral("Ring08.wav");
        QTest::newRow("after work, last present") << true << QStringList{"Alarm01.wav"} << QStringLiteral("Alarm01.wav");
        QTest::newRow("after a break") << false << QStringList{"Ring05.wav", "chimes.wav"} << QStringLiteral("chimes.wav");
        QTest::newRow("after a break, only work sounds") << false << QStringList{"Ring05.wav", "Alarm01.wav"} << QString();
        QTest::newRow("none present") << true << QStringList{} << QString();
    }

    void alarmFallsBackToSystemSounds()
    {
        QFETCH(bool, afterWork);
        QFETCH(QStringList, present);
        QFETCH(QString, played);
        const QString media = QStringLiteral("C:\\Windows\\Media\\");
        const QString cwd = QDir::currentPath();
        // With its backslashes the whole media path is one plain file name here, looked up in the
        // current folder, hence the move into this row's folder.
        QVERIFY(QDir::setCurrent(m_sounds));
        for (const QString &name : present) {
            QFile file(media + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto service = makeService(m_standIn, m_sounds + QStringLiteral("/missing"));
        bool prepared = false;
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);

        Completion done;
        service->playAlarm(false, afterWork, done.callback());
        QTRY_VERIFY(done.outcome);
        // The lookup is relative, so it has to be over before the current folder, which the whole
        // process shares, is put back.
        settle();
        QDir::setCurrent(cwd);
        if (played.isEmpty()) {
            QCOMPARE(*done.outcome, Outcome::silent);
            QCOMPARE(service->findChildren<PlayerProcess *>().size(), 0);
            QCOMPARE(m_log->takeNew().size(), 0);
        } else {
            QCOMPARE(*done.outcome, Outcome::started);
            QCOMPARE(pathAfter(scriptOf(nextRun()), s2), media + played);
        }
    }

    void awkwardFolderNamesReachThePlayerUnchanged()
    {
        // Each piece tests the quoting: the plain quote ends a literal, PowerShell takes the curly
        // ones for single quotes too, and $HOME, `n and $(x) would be expanded within double
        // quotes.
        const QString folder = m_sounds + QStringLiteral("/it's $HOME `n \u2018q\u2019 $(x) dir");
        QVERIFY(QDir().mkpath(folder));
        auto service = makeService(m_standIn, folder);
        bool prepared = false;
        service->setAlarmTone(4, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        QVERIFY(service->alarmFilePath().startsWith(folder));

        service->playAlarm(true, true);
        const QString script = scriptOf(nextRun());
        const QString path = pathAfter(script, s2);
        QCOMPARE(path, service->alarmFilePath());
        QCOMPARE(QFileInfo(path).size(), qint64(396944));
    }

    void aPlayerThatCannotStartIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char *op : {"alarm", "chime", "preview tone", "preview chime"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }

    void aPlayerThatCannotStartIsReported()
    {
        QFETCH(QString, operation);
        // The sound folder is usable, so the missing program is the sole cause of the failure.
        auto service = makeService(m_sounds + QStringLiteral("/no-such-program.exe"), m_sounds);
        bool prepared = false;
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        QSignalSpy failures(service.get(), &SoundService::playerFailed);

        Completion done;
        if (operation == u"alarm")
            service->playAlarm(false, true, done.callback());
        else if (operation == u"chime")
            service->playChime(done.callback());
        else if (operation == u"preview tone")
            service->previewTone(1, done.callback());
        else
            service->previewChime(done.callback());
        QTRY_VERIFY(done.outcome);
        QCOMPARE(*done.outcome, Outcome::failed);
        QCOMPARE(done.calls, 1);
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.front().front().toString().contains(QStringLiteral("no-such-program.exe")));
    }

    // A player that starts but ends with an error (no sound device, say) is reported once, the finish sound's
    // excepted.
    void aPlayerThatEndsWithAnErrorIsReported()
    {
        // /bin/false starts well, ignores its arguments and exits with 1. The chime therefore
        // counts as started, and the error comes later, through a signal of its own.
        auto service = makeService(QStringLiteral("/bin/false"), m_sounds);
        bool prepared = false;
        service->setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        QSignalSpy errors(service.get(), &SoundService::playerEndedWithError);
        QSignalSpy failures(service.get(), &SoundService::playerFailed);

        Completion done;
        service->playChime(done.callback());
        QTRY_VERIFY(done.outcome);
        QCOMPARE(*done.outcome, Outcome::started);
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(errors.front().front().toString().contains(QStringLiteral("exit code 1")));
        QCOMPARE(failures.size(), 0);

        service->playFinish(true);
        settle();
        // The second player must have ended before an unchanged count can mean that its error was
        // kept quiet.
        QTRY_COMPARE(service->findChildren<PlayerProcess *>().size(), 0);
        QCOMPARE(errors.size(), 1);
    }

    void theFinishSoundSwallowsFailures()
    {
        auto service = makeService(m_sounds + QStringLiteral("/no-such-program.exe"), m_sounds);
        QSignalSpy failures(service.get(), &SoundService::playerFailed);
        service->playFinish(true);
        settle();
        QTRY_COMPARE(service->findChildren<PlayerProcess *>().size(), 0); // started, failed and gone
        // The file shows that the sound got past its preparation, so the quiet is not due to an
        // earlier stop.
        QVERIFY(QFileInfo::exists(QDir(m_sounds).filePath(ToneSynth::finishFileName())));
        QCOMPARE(failures.size(), 0);
    }

    void setAlarmToneClampsAndPrepares_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("2") << 2 << 2;
    }

    void setAlarmToneClampsAndPrepares()
    {
        QFETCH(int, index);
        QFETCH(int, stored);
        auto service = makeService();
        QSignalSpy toneChanges(service.get(), &SoundService::alarmToneChanged);
        QSignalSpy pathChanges(service.get(), &SoundService::alarmFilePathChanged);
        int calls = 0;
        service->setAlarmTone(index, [&] { ++calls; });
        // The index is stored, clamped to 0 to 4, before the file is made, so it can be read at
        // once.
        QCOMPARE(service->alarmTone(), stored);
        // A new service has tone 0, so -1 ends as no change and gives no signal. The path signal
        // below comes in all three rows, tone 0 included.
        QCOMPARE(toneChanges.size(), stored == 0 ? 0 : 1);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(pathChanges.size(), 1);
        const QString expected = QDir::toNativeSeparators(QDir(m_sounds).filePath(ToneSynth::alarmFileName(stored)));
        QCOMPARE(service->alarmFilePath(), expected);
        QVERIFY(QFile(expected).size() == qint64(ToneSynth::encodeWav(ToneSynth::renderAlarmTone(stored)).size()));
    }

    void onlyTheLatestToneIsKept()
    {
        auto service = makeService();
        int calls = 0;
        // The second request comes before the first is handled. Both callbacks must come, but a
        // late result for tone 4 must not replace the path of tone 1; settle() lets it arrive
        // before the check.
        service->setAlarmTone(4, [&] { ++calls; });
        service->setAlarmTone(1, [&] { ++calls; });
        QTRY_COMPARE(calls, 2);
        settle();
        QCOMPARE(service->alarmTone(), 1);
        QCOMPARE(QFileInfo(service->alarmFilePath()).fileName(), QStringLiteral("session_alarm_t1.wav"));
    }

    void volumeNotifiesOnChange()
    {
        auto service = makeService();
        QSignalSpy changes(service.get(), &SoundService::volumeChanged);
        QCOMPARE(service->volume(), 1.0);
        // Full volume is the initial value, so this gives no signal and the one counted belongs to
        // 0.35.
        service->setVolume(1.0);
        service->setVolume(0.35);
        QCOMPARE(service->volume(), 0.35);
        QCOMPARE(changes.size(), 1);
    }
};

// Makes an application object without a GUI. Its event loop carries the signals, processes and
// polling checks, and no display is needed.
QTEST_GUILESS_MAIN(TestSoundService)
#include "tst_soundservice.moc"
