/*
 * Tests how PCM clips are loaded from WAV bytes or files, and how a stream turns a clip into
 * 16-bit little-endian output. The helpers assemble WAV input field by field, which allows unusual
 * and malformed layouts, and decode stream output back into numbers. A stream takes its clip
 * through a shared pointer to const and keeps its own position between reads. Qt Test runs a slot
 * once per row of the table that its _data partner fills.
 */
#include "PcmStream.h"
#include "ToneSynth.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

namespace {

// Writes the low byte first, as WAV requires. The masks keep 16 bits, so a negative value comes
// out in two's complement: -2 gives FE FF.
QByteArray u16(int v)
{
    QByteArray bytes;
    bytes.append(char(v & 0xff));
    bytes.append(char((v >> 8) & 0xff));
    return bytes;
}

QByteArray u32(quint32 v)
{
    return u16(int(v & 0xffff)) + u16(int(v >> 16));
}

// Exactly four characters of the id are copied, so "fmt " needs its blank. The size field counts
// the body alone and no pad byte is added, so after an odd body the caller has to append one.
QByteArray chunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + u32(quint32(body.size())) + body;
}

// Byte rate and block size are derived from the other fields: 48000 Hz, 2 channels and 16 bits
// give 192000 and 4. Nothing is checked, so tests can ask for zero channels.
QByteArray fmt(int format, int channels, int rate, int bits)
{
    return chunk("fmt ", u16(format) + u16(channels) + u32(quint32(rate)) + u32(quint32(rate * channels * bits / 8))
                             + u16(channels * bits / 8) + u16(bits));
}

QByteArray riff(const QByteArray &chunks)
{
    // The size leaves out "RIFF" and the field itself; the 4 stands for "WAVE".
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// The casts to quint8 keep a negative char from spreading its sign bits over the other byte. The
// division drops an odd last byte.
std::vector<std::int16_t> decode(const QByteArray &raw)
{
    std::vector<std::int16_t> out(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::int16_t(quint8(raw[qsizetype(2 * i)]) | quint8(raw[qsizetype(2 * i + 1)]) << 8);
    return out;
}

std::shared_ptr<const PcmClip> monoClip(std::vector<std::int16_t> samples)
{
    return std::make_shared<const PcmClip>(PcmClip{44100, 1, std::move(samples)});
}

} // namespace

class TestPcmStream : public QObject
{
    Q_OBJECT

private slots:
    // The player reads only a regular file, never through a link, never more than the cap, and never
    // waits on a FIFO or device: whatever sits under the name, preparing a sound ends.
    void wavFilesAreReadBounded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("the file") << QStringLiteral("file") << true;
        QTest::newRow("at the cap") << QStringLiteral("at cap") << true;
        QTest::newRow("over the cap") << QStringLiteral("over cap") << false;
        QTest::newRow("link to the file") << QStringLiteral("link") << false;
        QTest::newRow("link to /dev/zero") << QStringLiteral("dev zero") << false;
        QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
        QTest::newRow("folder") << QStringLiteral("folder") << false;
        QTest::newRow("missing") << QStringLiteral("missing") << false;
    }

    void wavFilesAreReadBounded()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray wav = ToneSynth::encodeWav(ToneSynth::renderBeep());
        const QString real = dir.filePath("real.wav");
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav);
        file.close();
        // Nothing exists under this name yet, and the "missing" row matches no branch below, so it
        // stays that way.
        const QString path = dir.filePath("sound.wav");
        const QByteArray encoded = QFile::encodeName(path);
        qint64 cap = wav.size();
        if (kind == u"file" || kind == u"at cap" || kind == u"over cap") {
            QVERIFY(QFile::copy(real, path));
            if (kind == u"over cap")
                cap = wav.size() - 1;
        } else if (kind == u"link") {
            // The cap still equals the target's size, so only the link itself can be the reason
            // for refusal.
            QCOMPARE(::symlink(QFile::encodeName(real).constData(), encoded.constData()), 0);
        } else if (kind == u"dev zero") {
            QCOMPARE(::symlink("/dev/zero", encoded.constData()), 0);
            // With the largest possible cap, the size limit cannot be what ends the read of an
            // endless device.
            cap = std::numeric_limits<qint64>::max();
        } else if (kind == u"fifo") {
            // Nobody opens the writing end, so a blocking open for reading would hang the test.
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        } else if (kind == u"folder") {
            QCOMPARE(::mkdir(encoded.constData(), 0700), 0);
        }
        const std::optional<PcmClip> clip = PcmClip::fromWavFile(path, kind == u"file" ? 1024 * 1024 : cap);
        QCOMPARE(clip.has_value(), read);
        if (read)
            QCOMPARE(clip->samples, ToneSynth::renderBeep());
    }

    void readsOwnWavFiles()
    {
        const ToneSynth::Samples samples = ToneSynth::renderBeep();
        const auto clip = PcmClip::fromWav(ToneSynth::encodeWav(samples));
        QVERIFY(clip);
        QCOMPARE(clip->sampleRate, 44100);
        QCOMPARE(clip->channels, 1);
        QVERIFY(clip->samples == samples);
    }

    void readsOtherPcmLayouts()
    {
        const QByteArray data = u16(1) + u16(-2 & 0xffff) + u16(3) + u16(-4 & 0xffff) + u16(5); // 2½ frames
        // The LIST body has 7 bytes, so a reader has to skip 8 to land on the "data" chunk.
        const QByteArray wav = riff(fmt(1, 2, 48000, 16) + chunk("LIST", "INFOabc") + QByteArray(1, '\0') // padding
                                    + chunk("data", data));
        const auto clip = PcmClip::fromWav(wav);
        QVERIFY(clip);
        QCOMPARE(clip->sampleRate, 48000);
        QCOMPARE(clip->channels, 2);
        QCOMPARE(clip->frameCount(), 2); // the half frame at the end is dropped
        QVERIFY((clip->samples == std::vector<std::int16_t>{1, -2, 3, -4}));
    }

    void rejectsWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray data = chunk("data", u16(100) + u16(200));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a WAV file");
        // The length is given because the size field holds NUL bytes, where a plain conversion
        // from the literal would stop.
        QTest::newRow("not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) + fmt(1, 1, 44100, 16) + data;
        QTest::newRow("8-bit") << riff(fmt(1, 1, 44100, 8) + data);
        QTest::newRow("compressed") << riff(fmt(2, 1, 44100, 16) + data);
        QTest::newRow("no channels") << riff(fmt(1, 0, 44100, 16) + data);
        QTest::newRow("data before format") << riff(data + fmt(1, 1, 44100, 16));
        QTest::newRow("no data") << riff(fmt(1, 1, 44100, 16));
        QTest::newRow("no frames") << riff(fmt(1, 1, 44100, 16) + chunk("data", {}));
        // 12 bytes of RIFF header and 8 of chunk header leave only 10 of the 16 format bytes.
        QTest::newRow("header cut short") << riff(fmt(1, 1, 44100, 16)).left(30);
    }

    void rejectsWhatItCannotPlay()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!PcmClip::fromWav(bytes));
    }

    void streamPlayedOnceScalesAndEnds()
    {
        // Five frames read two at a time end in a short read of one, so the loop also covers a
        // partial last block.
        PcmStream stream(monoClip({1000, -1000, 32767, -32768, 3}), 0.5, PcmStream::Mode::once);
        QByteArray all;
        while (!stream.atEnd())
            all += stream.read(2);
        QVERIFY((decode(all) == std::vector<std::int16_t>{500, -500, 16384, -16384, 2})); // 1.5 rounds away from 0
        QVERIFY(stream.read(10).isEmpty());
    }

    void loopRepeatsWithoutEnd()
    {
        PcmStream stream(monoClip({10, 20, 30}), 1.0, PcmStream::Mode::loop);
        // Eight frames from a clip of three wrap twice within one read and stop before the third
        // sample.
        const auto samples = decode(stream.read(8));
        QVERIFY((samples == std::vector<std::int16_t>{10, 20, 30, 10, 20, 30, 10, 20}));
        QVERIFY(!stream.atEnd());
        QCOMPARE(decode(stream.read(1)).front(), 30); // carries on where it stopped
    }

    void levelIsClamped_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("gain");
        QTest::newRow("above 1") << 2.0 << 1.0;
        QTest::newRow("negative") << -1.0 << 0.0;
        // NaN fails every ordered comparison, so a clamp built only on comparisons could let it
        // through.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }

    void levelIsClamped()
    {
        QFETCH(double, level);
        QFETCH(double, gain);
        const PcmStream stream(monoClip({1}), level, PcmStream::Mode::once);
        QCOMPARE(stream.gainAt(0), gain);
    }

    // 0.12 + 0.88 × (i / 25)² of the level, i = whole 400 ms steps (17,640 frames at 44.1 kHz).
    void gentleGainRisesInSteps_data()
    {
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<double>("gain");
        const double level = 0.8;
        QTest::newRow("start") << qint64(0) << level * 0.12;
        QTest::newRow("end of the first step") << qint64(17639) << level * 0.12;
        QTest::newRow("second step") << qint64(17640) << level * (0.12 + 0.88 / 625);
        // 220500 / 17640 is 12.5, so i is 12 and 12 / 25 gives 0.48.
        QTest::newRow("5 s") << qint64(220500) << level * (0.12 + 0.88 * 0.48 * 0.48);
        QTest::newRow("last step before the top") << qint64(24 * 17640 + 17639) << level * (0.12 + 0.88 * 0.96 * 0.96);
        QTest::newRow("10 s") << qint64(441000) << level;
        // Here i would be 9000; the gain has to stay at the level once i reaches 25.
        QTest::newRow("an hour") << qint64(44100) * 3600 << level;
    }

    void gentleGainRisesInSteps()
    {
        QFETCH(qint64, frame);
        QFETCH(double, gain);
        // The level must match the one used for the expected gains in the data table.
        const PcmStream stream(monoClip({1}), 0.8, PcmStream::Mode::loop, true);
        QVERIFY(std::abs(stream.gainAt(frame) - gain) < 1e-12);
    }

    void gentleGainIsAppliedToTheSamples()
    {
        // The clip is one frame longer than the first step, so a single read crosses the step and
        // the gain has to change inside the block.
        PcmStream stream(monoClip(std::vector<std::int16_t>(17641, 10000)), 1.0, PcmStream::Mode::once, true);
        const auto samples = decode(stream.read(17641));
        QCOMPARE(samples[0], 1200);
        QCOMPARE(samples[17639], 1200);
        QCOMPARE(samples[17640], 1214); // 10000 × (0.12 + 0.88 / 625) = 1214.08
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPcmStream)
#include "tst_pcmstream.moc"
