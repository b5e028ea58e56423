/*
 * Checks which player LinuxPlayerBackend picks and what sound a SoundService makes it play, with
 * shell scripts standing in for the real programs. A script logs its arguments under its process
 * id and may save its standard input; InvocationLog finds the run, and decode() turns the saved
 * bytes back into samples. These are compared one by one with what ToneSynth renders, scaled by
 * the expected gain. Saved input is read after processGone(), when the file is complete, and
 * init() gives each test row its own folders so that runs do not mix.
 */
#include "LinuxPlayerBackend.h"
#include "SoundService.h"
#include "SoundTestSupport.h"
#include "ToneSynth.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace SoundTestSupport;
using Player = LinuxPlayerBackend::Player;

namespace {

// Joins two bytes into a sample, low byte first: 0x34 0x12 gives 0x1234, or 4660, and 0xFF 0xFF
// gives -1. The quint8 casts stop a negative char from spreading its sign over the high byte. An
// odd last byte is dropped.
std::vector<std::int16_t> decode(const QByteArray &raw)
{
    std::vector<std::int16_t> out(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::int16_t(quint8(raw[qsizetype(2 * i)]) | quint8(raw[qsizetype(2 * i + 1)]) << 8);
    return out;
}

// A file that cannot be opened reads as empty, so a missing recording shows up as a difference in
// size or content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when the file opened and took the full length. Existing content is replaced.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The expected sample after the volume is applied. Samples are compared exactly, so the rounding
// has to agree with the player's input: halves go away from zero, 3 at gain 0.5 becoming 2 and -3
// becoming -2. Clamping comes before the narrowing cast, which could not hold a larger value.
std::int16_t scaled(std::int16_t sample, double gain)
{
    return std::int16_t(std::clamp(std::round(sample * gain), -32768.0, 32767.0));
}

} // namespace

class TestLinuxPlayerBackend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Set again by init() for each row, while m_root stays the same for the whole run.
    QString m_base;
    QString m_logDir;
    QString m_sounds;

private slots:
    // Qt Test calls this before each test function and again for each of its data rows. The tests
    // expect exactly one logged run, so a log folder shared between rows would break their counts.
    void init()
    {
        QVERIFY(m_root.isValid());
        // Row names contain spaces, which become underscores: "alsa only" gives a folder ending in
        // "-alsa_only". A test without rows has no tag, and its folder name ends in the dash.
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        m_base = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-' + row);
        m_logDir = m_base + QStringLiteral("/log");
        m_sounds = m_base + QStringLiteral("/sounds");
        QVERIFY(QDir().mkpath(m_logDir));
        QVERIFY(QDir().mkpath(m_sounds));
    }

    // The three lists describe the same stream, raw signed 16-bit mono at 44100 Hz. pw-play and
    // aplay are told to read standard input by the final "-", while paplay does so when no file is
    // named.
    void arguments_data()
    {
        QTest::addColumn<Player>("player");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pw-play") << Player::pwPlay
                                 << QStringList{"--rate", "44100", "--channels", "1", "--format", "s16", "-"};
        QTest::newRow("paplay") << Player::paplay
                                << QStringList{"--raw", "--format=s16le", "--rate=44100", "--channels=1"};
        QTest::newRow("aplay") << Player::aplay
                               << QStringList{"-q", "-t", "raw", "-f", "S16_LE", "-r", "44100", "-c", "1", "-"};
    }

    void arguments()
    {
        QFETCH(Player, player);
        QFETCH(QStringList, arguments);
        // The program name is a dummy, since arguments() builds the list without starting
        // anything.
        QCOMPARE(LinuxPlayerBackend(player, QStringLiteral("x")).arguments(44100, 1), arguments);
    }

    // The names are listed from least to most preferred, so the expected player is the last in its
    // row.
    void locatePrefersPipeWireThenPulseThenAlsa_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("program");
        QTest::newRow("all three") << QStringList{"aplay", "paplay", "pw-play"} << Player::pwPlay << QStringLiteral("pw-play");
        QTest::newRow("pulse and alsa") << QStringList{"aplay", "paplay"} << Player::paplay << QStringLiteral("paplay");
        QTest::newRow("alsa only") << QStringList{"aplay"} << Player::aplay << QStringLiteral("aplay");
    }

    void locatePrefersPipeWireThenPulseThenAlsa()
    {
        QFETCH(QStringList, installed);
        QFETCH(Player, player);
        QFETCH(QString, program);
        const QString first = m_base + QStringLiteral("/bin1");
        const QString second = m_base + QStringLiteral("/bin2");
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        // Spread over two PATH entries, the later-listed players in the earlier folder.
        for (int i = 0; i < installed.size(); ++i)
            QVERIFY(!writeStandIn(i == installed.size() - 1 ? second : first, installed[i], m_logDir).isEmpty());
        // With all three installed, aplay and paplay are in the first folder and pw-play in the
        // second. pw-play must still win, so the kind of player counts for more than the order of
        // the folders.
        const auto backend = LinuxPlayerBackend::locate({first, second});
        QCOMPARE(backend->player(), player);
        QCOMPARE(QFileInfo(backend->program()).fileName(), program);
        QVERIFY(QFileInfo(backend->program()).isAbsolute());
    }

    void withoutAPlayerStartingFails()
    {
        const QString empty = m_base + QStringLiteral("/empty");
        QVERIFY(QDir().mkpath(empty));
        const auto backend = LinuxPlayerBackend::locate({empty});
        // With nothing found the backend is still made, holding a bare name, and the failure
        // appears when a sound is played.
        QCOMPARE(backend->program(), QStringLiteral("pw-play"));

        SoundService service(LinuxPlayerBackend::locate({empty}), m_sounds);
        // PATH belongs to the whole process. It is put back before the checks below, because a
        // failing QVERIFY returns at once and would leave the later tests without their PATH.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.toLocal8Bit()); // so that the bare name cannot be found either
        std::optional<SoundService::PlayOutcome> outcome;
        service.playChime([&](SoundService::PlayOutcome o) { outcome = o; });
        // The result is kept instead of checked on the spot, so that PATH is restored even when no
        // answer comes.
        const bool answered = QTest::qWaitFor([&] { return outcome.has_value(); }, 10000);
        qputenv("PATH", path);
        QVERIFY(answered);
        QCOMPARE(*outcome, SoundService::PlayOutcome::failed);
    }

    // A one-shot hands the player the sound's samples at the level, then ends its input.
    void oneShotStreamsTheScaledSound_data()
    {
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("name");
        QTest::newRow("pw-play") << Player::pwPlay << QStringLiteral("pw-play");
        QTest::newRow("paplay") << Player::paplay << QStringLiteral("paplay");
        QTest::newRow("aplay") << Player::aplay << QStringLiteral("aplay");
    }

    void oneShotStreamsTheScaledSound()
    {
        QFETCH(Player, player);
        QFETCH(QString, name);
        // exec lets cat take over the shell's process, so the logged id is the one that reads the
        // sound. cat ends when its input is closed, which is how the test sees that the service
        // closed it.
        const QString standIn = writeStandIn(m_base, name, m_logDir, QStringLiteral("exec cat > \"$out.in\""));
        auto backend = std::make_shared<LinuxPlayerBackend>(player, standIn);
        SoundService service(backend, m_sounds);
        service.setVolume(0.5);
        service.previewChime();

        InvocationLog log(m_logDir);
        const QList<Invocation> runs = log.waitForNew();
        QCOMPARE(runs.size(), 1);
        // The service must pass on the backend's own argument list for 44100 Hz mono.
        QCOMPARE(runs.front().arguments, backend->arguments(44100, 1));
        // The stand-in ends at the end of its input, and the service lets go of it.
        QTRY_VERIFY(processGone(runs.front().pid));
        // The process object may be deleted later than the process ends, so this is waited for
        // separately.
        QTRY_COMPARE(service.findChildren<PlayerProcess *>().size(), 0);

        const auto received = decode(readAll(runs.front().base + QStringLiteral(".in")));
        const ToneSynth::Samples chime = ToneSynth::renderAwarenessChime();
        // Equal sizes also show that no WAV header is sent along with the raw samples.
        QCOMPARE(received.size(), chime.size());
        for (std::size_t i = 0; i < chime.size(); ++i) {
            // The volume of 0.5 is multiplied by the chime's own level of 0.55, giving 0.275: a
            // sample of 1000 arrives as 275.
            if (received[i] != scaled(chime[i], 0.5 * 0.55))
                QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(i)));
        }
    }

    // The alarm repeats its tone, tail included, and a gentle one rises along the 400 ms steps.
    void alarmLoopsWithAGentleRise()
    {
        const int frames = 600000; // 13.6 s: past the top of the rise, eight times round tone 1
        // The alarm repeats without end, so head stops the run by taking exactly 1,200,000 bytes,
        // two for each frame.
        const QString standIn = writeStandIn(m_base, QStringLiteral("aplay"), m_logDir,
                                             QStringLiteral("exec head -c %1 > \"$out.in\"").arg(2 * frames));
        SoundService service(std::make_shared<LinuxPlayerBackend>(Player::aplay, standIn), m_sounds);
        service.setVolume(0.8);
        bool prepared = false;
        // The tone is prepared in the background and the callback reports it ready; the alarm is
        // started after that.
        service.setAlarmTone(1, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        service.playAlarm(true, true);

        InvocationLog log(m_logDir);
        const QList<Invocation> runs = log.waitForNew();
        QCOMPARE(runs.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(runs.front().pid), 20000);

        const auto received = decode(readAll(runs.front().base + QStringLiteral(".in")));
        QCOMPARE(int(received.size()), frames);
        const ToneSynth::Samples tone = ToneSynth::renderAlarmTone(1);
        for (int f = 0; f < frames; ++f) {
            // A step is 17640 frames, 400 ms at 44100 Hz, and the integer division holds the level
            // within it. Frame 220500, at 5 s, is in step 12: x is 0.48 and the gain 0.8 * (0.12 +
            // 0.88 * 0.2304), about 0.258. The rise goes from 0.096 to the full 0.8 at step 25,
            // frame 441000.
            const double x = std::min(25, f / 17640) / 25.0;
            // The tone's position wraps at its full length while the level follows the total frame
            // count, so the rise carries on across repeats instead of starting over with each
            // round.
            const std::int16_t expected = scaled(tone[std::size_t(f) % tone.size()], 0.8 * (0.12 + 0.88 * x * x));
            if (received[std::size_t(f)] != expected)
                QFAIL(qPrintable(QStringLiteral("frame %1: %2 instead of %3").arg(f).arg(received[f]).arg(expected)));
        }
    }

    // Building a command from such a file gives no command for a loop, a one-shot or a preview. No
    // process is started here, so pw-play need not be installed.
    void aFileThatIsNoWavPlaysNothing()
    {
        QTemporaryDir elsewhere;
        QFile junk(elsewhere.filePath(QStringLiteral("junk.wav")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a WAV file");
        junk.close();
        const LinuxPlayerBackend backend(Player::pwPlay, QStringLiteral("pw-play"));
        QVERIFY(!backend.loopCommand(junk.fileName(), 1.0, false));
        QVERIFY(!backend.oneShotCommand(junk.fileName(), 1.0));
        QVERIFY(!backend.previewCommand(junk.fileName()));
    }

    // A file planted under the alarm's name is replaced by the tone itself before it plays.
    void aPlantedFileIsRenderedAgainAndPlays()
    {
        // Planted before the service exists, so the service meets the file when it prepares tone
        // 0.
        QFile junk(QDir(m_sounds).filePath(ToneSynth::alarmFileName(0)));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a WAV file");
        junk.close();
        const QString standIn = writeStandIn(m_base, QStringLiteral("pw-play"), m_logDir);
        SoundService service(std::make_shared<LinuxPlayerBackend>(Player::pwPlay, standIn), m_sounds);
        bool prepared = false;
        service.setAlarmTone(0, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        QFile rendered(service.alarmFilePath());
        QVERIFY(rendered.open(QIODevice::ReadOnly));
        // Compares the complete file, header included, with a fresh rendering.
        QVERIFY(rendered.readAll() == ToneSynth::encodeWav(ToneSynth::renderAlarmTone(0)));

        std::optional<SoundService::PlayOutcome> outcome;
        service.playAlarm(false, true, [&](SoundService::PlayOutcome o) { outcome = o; });
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, SoundService::PlayOutcome::started);
        InvocationLog log(m_logDir);
        QCOMPARE(log.waitForNew().size(), 1);
        service.stopAlarm();
    }

    // Whatever has taken the alarm's file while the program runs (another WAV, nothing, a link to a WAV
    // elsewhere), the alarm rings its own tone, from its file made again.
    void theAlarmRingsItsOwnToneWhateverTookItsFile_data()
    {
        // The row's name doubles as its value, and the test branches on that text.
        QTest::addColumn<QString>("damage");
        for (const char *damage : {"another WAV", "deleted", "a link to another WAV"})
            QTest::newRow(damage) << QString::fromLatin1(damage);
    }

    void theAlarmRingsItsOwnToneWhateverTookItsFile()
    {
        QFETCH(QString, damage);
        const ToneSynth::Samples tone = ToneSynth::renderAlarmTone(1);
        // head takes exactly one round of the tone, so the recording can be compared with the
        // rendered samples as a whole. No volume is set and the alarm does not rise, so they are
        // expected unscaled.
        const QString standIn = writeStandIn(m_base, QStringLiteral("pw-play"), m_logDir,
                                             QStringLiteral("exec head -c %1 > \"$out.in\"").arg(2 * tone.size()));
        SoundService service(std::make_shared<LinuxPlayerBackend>(Player::pwPlay, standIn), m_sounds);
        bool prepared = false;
        service.setAlarmTone(1, [&] { prepared = true; });
        QTRY_VERIFY(prepared);
        const QString path = service.alarmFilePath();
        QVERIFY(QFileInfo(path).isFile());

        // A valid WAV with the wrong sound, so checking that the file parses would not be enough
        // to notice the swap.
        const QByteArray other = ToneSynth::encodeWav(ToneSynth::renderFinishSound());
        const QString elsewhere = m_base + QStringLiteral("/other.wav");
        QVERIFY(writeFile(elsewhere, other));
        // Removed in all three rows, after the tone was prepared. A link cannot be made over an
        // existing file, and the "deleted" row needs nothing further.
        QVERIFY(QFile::remove(path));
        if (damage == u"another WAV")
            QVERIFY(writeFile(path, other));
        else if (damage == u"a link to another WAV")
            QVERIFY(QFile::link(elsewhere, path));

        std::optional<SoundService::PlayOutcome> outcome;
        service.playAlarm(false, true, [&](SoundService::PlayOutcome o) { outcome = o; });
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, SoundService::PlayOutcome::started);
        InvocationLog log(m_logDir);
        const QList<Invocation> runs = log.waitForNew();
        QCOMPARE(runs.size(), 1);
        QTRY_VERIFY(processGone(runs.front().pid));
        QVERIFY(decode(readAll(runs.front().base + QStringLiteral(".in"))) == tone);
        QFileInfo file(path);
        // isFile() follows links, so isSymLink() is needed to show that the link itself was
        // replaced by a regular file.
        QVERIFY(file.isFile() && !file.isSymLink());
        QVERIFY(readAll(path) == ToneSynth::encodeWav(tone));
        // Writing through the link would have put the tone into this file.
        QVERIFY(readAll(elsewhere) == other); // what a link pointed to is left alone
        service.stopAlarm();
    }

    // A sound whose file cannot be made (a folder under its name, no sound folder at all) still plays:
    // from the samples rendered in memory, and nothing is reported.
    void aSoundWithoutItsFilePlaysFromMemory_data()
    {
        // Four operations times two obstacles make eight rows.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("obstacle");
        for (const char *operation : {"alarm", "preview tone", "chime", "finish"}) {
            for (const char *obstacle : {"a folder under its name", "no sound folder"})
                QTest::addRow("%s, %s", operation, obstacle)
                    << QString::fromLatin1(operation) << QString::fromLatin1(obstacle);
        }
    }

    void aSoundWithoutItsFilePlaysFromMemory()
    {
        QFETCH(QString, operation);
        QFETCH(QString, obstacle);
        const bool alarmTone = operation == u"alarm" || operation == u"preview tone";
        const ToneSynth::Samples sound = alarmTone              ? ToneSynth::renderAlarmTone(1)
            : operation == u"chime"                             ? ToneSynth::renderAwarenessChime()
                                                                : ToneSynth::renderFinishSound();
        // With the volume left at its default, the alarm and the tone preview play at full level,
        // the chime and the finish sound at 0.55.
        const double gain = alarmTone ? 1.0 : 0.55;
        const QString name = alarmTone ? ToneSynth::alarmFileName(1)
            : operation == u"chime"    ? ToneSynth::chimeFileName()
                                       : ToneSynth::finishFileName();
        QString folder = m_sounds;
        // A folder already holding the sound's file name stops that one file from being made,
        // while the sound folder itself stays usable.
        if (obstacle == u"a folder under its name") {
            QVERIFY(QDir().mkpath(QDir(m_sounds).filePath(name)));
        } else {
            // The parent of the sound folder is a regular file, so the folder can neither exist
            // nor be created.
            QVERIFY(writeFile(m_base + QStringLiteral("/file"), "a file, not a folder"));
            folder = m_base + QStringLiteral("/file/sounds");
        }
        // The byte count matches one full play of the sound. For the alarm, which would repeat,
        // this also ends the run.
        const QString standIn = writeStandIn(m_base, QStringLiteral("pw-play"), m_logDir,
                                             QStringLiteral("exec head -c %1 > \"$out.in\"").arg(2 * sound.size()));
        SoundService service(std::make_shared<LinuxPlayerBackend>(Player::pwPlay, standIn), folder);
        // Connected before the tone is prepared, so a failure reported during preparation would be
        // counted as well.
        QSignalSpy failures(&service, &SoundService::playerFailed);
        bool prepared = false;
        // The callback must come even though tone 1 may have no file to be written to; otherwise
        // the caller would wait for good.
        service.setAlarmTone(1, [&] { prepared = true; });
        QTRY_VERIFY(prepared);

        if (operation == u"alarm")
            service.playAlarm(false, true);
        else if (operation == u"preview tone")
            service.previewTone(1);
        else if (operation == u"chime")
            service.playChime();
        else
            service.playFinish(true);
        InvocationLog log(m_logDir);
        const QList<Invocation> runs = log.waitForNew();
        QCOMPARE(runs.size(), 1);
        QTRY_VERIFY(processGone(runs.front().pid));
        const auto received = decode(readAll(runs.front().base + QStringLiteral(".in")));
        QCOMPARE(received.size(), sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i) {
            if (received[i] != scaled(sound[i], gain))
                QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(i)));
        }
        // Checked after the player has ended, so that failures reported while it started or ran
        // are included.
        QCOMPARE(failures.size(), 0);
        service.stopAlarm();
    }
};

// Supplies an application object without a GUI, which the event loop, the timed waits and the
// child processes rely on, and needs no display.
QTEST_GUILESS_MAIN(TestLinuxPlayerBackend)
#include "tst_linuxplayerbackend.moc"
