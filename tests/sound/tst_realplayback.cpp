// The real player of a Linux desktop, pw-play, fed by the program. Run by with_private_pipewire.sh,
// which gives it a PipeWire server of its own with a null sink.

#include "LinuxPlayerBackend.h"
#include "PlayerProcess.h"
#include "SoundService.h"
#include "ToneSynth.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Ending
{
    int exitCode = -1;
    bool crashed = false;
};

} // namespace

class TestRealPlayback : public QObject
{
    Q_OBJECT

    QTemporaryDir m_sounds;
    std::shared_ptr<LinuxPlayerBackend> m_backend;

    std::unique_ptr<PlayerProcess> start(std::optional<PlayerCommand> command, std::optional<Ending> &ending)
    {
        if (!command)
            return nullptr;
        auto player = std::make_unique<PlayerProcess>(std::move(*command));
        connect(player.get(), &PlayerProcess::ended, this, [&ending](int code, bool crashed) {
            ending = Ending{code, crashed};
        });
        QSignalSpy started(player.get(), &PlayerProcess::started);
        player->start();
        if (!started.wait(10000))
            return nullptr;
        return player;
    }

private slots:
    void initTestCase()
    {
        const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pipewire-0");
        if (!QFileInfo::exists(socket))
            QSKIP("no PipeWire server to play to (run through with_private_pipewire.sh)");
        m_backend = LinuxPlayerBackend::locate();
        if (m_backend->player() != LinuxPlayerBackend::Player::pwPlay)
            QSKIP("pw-play is not installed");
        QVERIFY(m_sounds.isValid());
    }

    // The player takes the whole stream, plays it and ends by itself with success.
    void aOneShotPlaysThroughAndEnds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("preview");
        QTest::newRow("chime") << ToneSynth::ensureChimeFile(m_sounds.path()).value_or(QString()) << false;
        QTest::newRow("finish sound") << ToneSynth::ensureFinishFile(m_sounds.path()).value_or(QString()) << false;
        QTest::newRow("tone 1 preview") << ToneSynth::ensureAlarmFile(1, m_sounds.path()).value_or(QString()) << true;
    }

    void aOneShotPlaysThroughAndEnds()
    {
        QFETCH(QString, path);
        QFETCH(bool, preview);
        QVERIFY(!path.isEmpty());
        std::optional<Ending> ending;
        const auto player = start(preview ? m_backend->previewCommand(path) : m_backend->oneShotCommand(path, 0.4), ending);
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(ending, 20000);
        QCOMPARE(ending->crashed, false);
        QCOMPARE(ending->exitCode, 0);
    }

    // Tone 1 lasts 1.7 s and the chime 2.8 s: an alarm that still plays when the chime started after
    // it has ended is looping. Killing it ends it.
    void theAlarmRingsUntilKilled()
    {
        const auto tone = ToneSynth::ensureAlarmFile(1, m_sounds.path());
        const auto chime = ToneSynth::ensureChimeFile(m_sounds.path());
        QVERIFY(tone && chime);
        std::optional<Ending> alarmEnding;
        std::optional<Ending> chimeEnding;
        const auto alarm = start(m_backend->loopCommand(*tone, 0.3, true), alarmEnding);
        QVERIFY(alarm);
        const auto chimePlayer = start(m_backend->oneShotCommand(*chime, 0.3), chimeEnding);
        QVERIFY(chimePlayer);
        QTRY_VERIFY_WITH_TIMEOUT(chimeEnding, 20000);
        QCOMPARE(chimeEnding->exitCode, 0);
        QVERIFY(!alarmEnding);
        QVERIFY(alarm->isRunning());

        alarm->terminate();
        QTRY_VERIFY(alarmEnding);
        QVERIFY(alarmEnding->crashed); // killed, not ended
    }

    void theServicePlaysThroughTheRealPlayer()
    {
        SoundService service(m_backend, m_sounds.path());
        std::optional<SoundService::PlayOutcome> outcome;
        service.playChime([&](SoundService::PlayOutcome o) { outcome = o; });
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, SoundService::PlayOutcome::started);
        // The one-shot ends by itself and the service lets go of it.
        QTRY_COMPARE_WITH_TIMEOUT(service.findChildren<PlayerProcess *>().size(), 0, 20000);
    }
};

QTEST_GUILESS_MAIN(TestRealPlayback)
#include "tst_realplayback.moc"
