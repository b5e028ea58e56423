/*
 * Checks the rendered sounds sample by sample, and the WAV files made from them. The first tests
 * pin the encoder, the lengths, single samples and the clamping without touching the disk. The
 * later ones go through ensure() in temporary folders, where something else may already lie under
 * the sound's name. They compare the file with encodeWav() of the same rendering, so they build on
 * what the first tests have fixed. The expected numbers follow from 44,100 samples a second, two
 * bytes a sample and a 44-byte header.
 */
#include "ToneSynth.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace ToneSynth;

namespace {

// Unscoped, so that a value can travel through an int column and still be compared directly, as in
// sound == chimeSound.
enum Sound { alarmSound, chimeSound, finishSound };

// Lets one test body serve all the sounds. The index matters for the alarm tones alone.
std::optional<QString> ensure(int sound, int index, const QString &folder)
{
    switch (sound) {
    case chimeSound:
        return ensureChimeFile(folder);
    case finishSound:
        return ensureFinishFile(folder);
    default:
        return ensureAlarmFile(index, folder);
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives no bytes, which cannot equal an expected WAV, as that has at least
    // its header.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestToneSynth : public QObject
{
    Q_OBJECT

private slots:
    void encodeWavOfNothingIsTheBareHeader()
    {
        // No samples is a valid input: the result is 44 bytes long, with 36 and 0 as its two
        // sizes, by the formulas of the next test with n = 0.
        const QByteArray expected = QByteArray::fromHex("52494646" "24000000" "57415645" "666d7420" "10000000"
                                                        "0100" "0100" "44ac0000" "88580100" "0200" "1000"
                                                        "64617461" "00000000");
        QCOMPARE(encodeWav({}), expected);
    }

    void encodeWavWritesSamplesLittleEndian()
    {
        // The values around zero and both ends of the range. Five samples make 10 bytes, so the
        // file has 44 + 10 = 54, and the two sizes are 46 (2e) and 10 (0a).
        const QByteArray wav = encodeWav({0, 1, -1, 32767, -32768});
        QCOMPARE(wav.size(), 54);
        QCOMPARE(wav.mid(4, 4), QByteArray::fromHex("2e000000")); // 36 + 2n
        QCOMPARE(wav.mid(40, 4), QByteArray::fromHex("0a000000")); // 2n
        // Low byte first: 32767 is ff 7f and -32768 is 00 80.
        QCOMPARE(wav.mid(44), QByteArray::fromHex("0000" "0100" "ffff" "ff7f" "0080"));
    }

    // A count is the length times 44,100: 0.55 s gives 24255 and 0.22 s gives 9702. Going back,
    // the beep lasts 0.17 s, the gong 4 s and the awareness chime 2.8 s. The sounds are rendered
    // while the rows are built, so the test itself just compares two numbers.
    void sampleCounts_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qsizetype>("expected");
        QTest::newRow("note 0.55 s") << qsizetype(renderNote(784.0, 0.55, 5.5).size()) << qsizetype(24255);
        QTest::newRow("note 0.22 s") << qsizetype(renderNote(523.25, 0.22, 6, true).size()) << qsizetype(9702);
        // A length of zero or less gives an empty result, not an error.
        QTest::newRow("note of no length") << qsizetype(renderNote(440, 0, 1).size()) << qsizetype(0);
        QTest::newRow("note of negative length") << qsizetype(renderNote(440, -1, 1).size()) << qsizetype(0);
        QTest::newRow("beep") << qsizetype(renderBeep().size()) << qsizetype(7497);
        QTest::newRow("chirp") << qsizetype(renderChirp().size()) << qsizetype(13230);
        QTest::newRow("gong") << qsizetype(renderGong().size()) << qsizetype(176400);
        QTest::newRow("tone 0") << qsizetype(renderAlarmTone(0).size()) << qsizetype(147294);
        QTest::newRow("tone 1") << qsizetype(renderAlarmTone(1).size()) << qsizetype(74088);
        QTest::newRow("tone 2") << qsizetype(renderAlarmTone(2).size()) << qsizetype(99666);
        QTest::newRow("tone 3") << qsizetype(renderAlarmTone(3).size()) << qsizetype(198450);
        QTest::newRow("tone 4") << qsizetype(renderAlarmTone(4).size()) << qsizetype(198450);
        QTest::newRow("awareness chime") << qsizetype(renderAwarenessChime().size()) << qsizetype(123480);
        QTest::newRow("finish sound") << qsizetype(renderFinishSound().size()) << qsizetype(67032);
    }

    void sampleCounts()
    {
        QFETCH(qsizetype, count);
        QFETCH(qsizetype, expected);
        QCOMPARE(count, expected);
    }

    // Values worked out independently from the formulas; negative ones check truncation toward
    // zero, the chime and finish rows rounding (halves away from zero) after the 0.8 scaling.
    void sampleValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        const Samples note = renderNote(784.0, 0.55, 5.5);
        QTest::newRow("note, attack") << int(note[1]) << 19;
        // Samples 351 and 352 are neighbours on either side of the attack's end, so the pair pins
        // where it ends.
        QTest::newRow("note, attack end") << int(note[351]) << 20510;
        QTest::newRow("note, after attack") << int(note[352]) << 19155;
        QTest::newRow("note, negative") << int(note[5000]) << -15782;
        QTest::newRow("note, last") << int(note[24254]) << 1312;
        const Samples bell = renderNote(440, 0.9, 3.2, true);
        QTest::newRow("bell note") << int(bell[700]) << -4757;
        QTest::newRow("bell note, late") << int(bell[12345]) << 12134;
        const Samples beep = renderBeep();
        QTest::newRow("beep, attack end") << int(beep[219]) << 12424;
        QTest::newRow("beep") << int(beep[3001]) << -11424;
        QTest::newRow("beep, last") << int(beep[7496]) << -12180;
        const Samples chirp = renderChirp();
        QTest::newRow("chirp") << int(chirp[6000]) << -24986;
        // 12348 is 0.28 * 44,100. The release sets in with the next sample and takes the chirp
        // down to -3 at its last one.
        QTest::newRow("chirp, before release") << int(chirp[12348]) << 26488;
        QTest::newRow("chirp, release") << int(chirp[12349]) << 27166;
        QTest::newRow("chirp, last") << int(chirp[13229]) << -3;
        const Samples gong = renderGong();
        QTest::newRow("gong, attack end") << int(gong[131]) << -14980;
        QTest::newRow("gong") << int(gong[100001]) << 451;
        QTest::newRow("gong, last") << int(gong[176399]) << -288;
        const Samples chime = renderAwarenessChime();
        // -141 * 0.8 = -112.8 rounds to -113, where cutting off the fraction would give -112. In
        // the same way -517.6 becomes -518 and 317.6 becomes 318.
        QTest::newRow("chime, -141 scaled") << int(chime[51]) << -113;
        QTest::newRow("chime, -647 scaled") << int(chime[54]) << -518;
        QTest::newRow("chime, 397 scaled") << int(chime[7]) << 318;
        QTest::newRow("chime, silence") << int(chime[123479]) << 0;
        const Samples finish = renderFinishSound();
        QTest::newRow("finish, -1517 scaled") << int(finish[51]) << -1214;
        QTest::newRow("finish, second note") << int(finish[9703]) << 12;
        QTest::newRow("finish, late") << int(finish[20000]) << 7497;
    }

    void sampleValues()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        QCOMPARE(value, expected);
    }

    // A wave that began away from zero would be heard as a click. The rows cover single notes as
    // well as the sounds put together from several parts.
    void everySoundStartsAtZero_data()
    {
        QTest::addColumn<Samples>("samples");
        for (const double f : {784.0, 987.8, 1318.5})
            QTest::addRow("chime note %g", f) << renderNote(f, 0.55, 5.5);
        for (const double f : {523.25, 659.25, 784.0, 1046.5})
            QTest::addRow("marimba note %g", f) << renderNote(f, 0.65, 4.5, true);
        QTest::newRow("beep") << renderBeep();
        QTest::newRow("chirp") << renderChirp();
        QTest::newRow("gong") << renderGong();
        QTest::newRow("awareness chime") << renderAwarenessChime();
        QTest::newRow("finish sound") << renderFinishSound();
    }

    void everySoundStartsAtZero()
    {
        QFETCH(Samples, samples);
        // front() needs at least one sample, which all the rows have.
        QCOMPARE(samples.front(), 0);
    }

    // A growing envelope drives the value past full scale: it must stop at the limits, not wrap.
    void loudValuesAreClampedNotWrapped()
    {
        // The negative decay makes the envelope grow over the 44,100 samples. If values wrapped, a
        // peak past the limit would jump to the opposite sign; clamped ones stay at the limit, and
        // the two counts pin how many do.
        const Samples loud = renderNote(440, 1.0, -1.0);
        QCOMPARE(std::count(loud.begin(), loud.end(), std::int16_t(32767)), 8330);
        QCOMPARE(std::count(loud.begin(), loud.end(), std::int16_t(-32768)), 8341);
    }

    void unknownToneIndexGivesToneZero_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
        QTest::newRow("7") << 7;
    }

    // An index outside 0 to 4 gives tone 0 and is not clamped: 7 means tone 0 here, whereas the
    // service's setAlarmTone(7) stores 4. Samples and file name must fall back together, or one
    // tone would lie under another's name.
    void unknownToneIndexGivesToneZero()
    {
        QFETCH(int, index);
        QVERIFY(renderAlarmTone(index) == renderAlarmTone(0));
        QCOMPARE(alarmFileName(index), QStringLiteral("session_alarm_t0.wav"));
    }

    void ensureWritesTheFile_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Samples>("samples");
        // 44 + 2 * samples: tone 0 has 147294 samples and so 294632 bytes. Tones 3 and 4 are
        // equally long.
        const qint64 sizes[] = {294632, 148220, 199376, 396944, 396944};
        for (int k = 0; k < 5; ++k)
            QTest::addRow("tone %d", k) << int(alarmSound) << k << QStringLiteral("session_alarm_t%1.wav").arg(k) << sizes[k]
                                        << renderAlarmTone(k);
        QTest::newRow("awareness chime") << int(chimeSound) << 0 << QStringLiteral("orlisk_awareness_chime_v1.wav")
                                         << qint64(247004) << renderAwarenessChime();
        QTest::newRow("finish sound") << int(finishSound) << 0 << QStringLiteral("orlisk_finish_success_v1.wav")
                                      << qint64(134108) << renderFinishSound();
    }

    void ensureWritesTheFile()
    {
        QFETCH(int, sound);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(Samples, samples);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // The folder is new and empty, so the file has to be made by this call.
        const auto path = ensure(sound, index, dir.path());
        QVERIFY(path);
        QCOMPARE(*path, QDir::toNativeSeparators(dir.filePath(name)));
        const QByteArray bytes = readAll(*path);
        QCOMPARE(bytes.size(), size);
        QVERIFY(bytes == encodeWav(samples));
        // Written under a temporary name and renamed: nothing else is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void ensureKeepsOnlyItsOwnFile_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("kept");
        // Tones 0 and 4, the ends of the range, stand for the alarm tones. Nine things planted for
        // each of four sounds make 36 rows, and `kept` is true for the program's own file alone.
        const struct
        {
            const char *name;
            int sound;
            int index;
        } sounds[] = {{"tone 0", alarmSound, 0}, {"tone 4", alarmSound, 4}, {"chime", chimeSound, 0},
                      {"finish", finishSound, 0}};
        for (const auto &s : sounds) {
            QTest::addRow("%s: the file it wrote", s.name) << s.sound << s.index << QStringLiteral("own") << true;
            QTest::addRow("%s: other content", s.name) << s.sound << s.index << QStringLiteral("other content") << false;
            QTest::addRow("%s: one byte short", s.name) << s.sound << s.index << QStringLiteral("short") << false;
            QTest::addRow("%s: one byte more", s.name) << s.sound << s.index << QStringLiteral("long") << false;
            QTest::addRow("%s: another header", s.name) << s.sound << s.index << QStringLiteral("header") << false;
            QTest::addRow("%s: another user's", s.name) << s.sound << s.index << QStringLiteral("owner") << false;
            QTest::addRow("%s: link to the file it wrote", s.name) << s.sound << s.index << QStringLiteral("link") << false;
            QTest::addRow("%s: link to /dev/zero", s.name) << s.sound << s.index << QStringLiteral("dev zero") << false;
            QTest::addRow("%s: FIFO", s.name) << s.sound << s.index << QStringLiteral("fifo") << false;
        }
    }

    // A file under the name is used only when it is exactly what this program writes and this user's;
    // anything else is replaced by the sound rendered again, and a link's target is never touched.
    void ensureKeepsOnlyItsOwnFile()
    {
        QFETCH(int, sound);
        QFETCH(int, index);
        QFETCH(QString, planted);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // What a fresh rendering gives, and so what must lie there after a planted thing was
        // replaced.
        const QByteArray expected = encodeWav(sound == chimeSound ? renderAwarenessChime()
                                              : sound == finishSound ? renderFinishSound()
                                                                     : renderAlarmTone(index));
        const QString name = sound == chimeSound ? chimeFileName() : sound == finishSound ? finishFileName()
                                                                                        : alarmFileName(index);
        const QString path = dir.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        const QString target = dir.filePath(QStringLiteral("target.wav"));

        // What is planted, and a marker sample to tell a kept file from a rendered one.
        QByteArray bytes = expected;
        // Changes the last byte, which belongs to the last sample. Header and length stay right,
        // so the file still counts as the program's own, yet it differs from a new rendering.
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x55);
        auto write = [](const QString &file, const QByteArray &content) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
        };
        // Both rows plant the same bytes, so the owner is the sole difference between them.
        if (planted == u"own" || planted == u"owner") {
            QVERIFY(write(path, bytes));
            if (planted == u"owner") {
                if (::geteuid() != 0)
                    QSKIP("only the superuser can give a file to another user");
                QCOMPARE(::chown(encoded.constData(), 65534, 65534), 0);
            }
        } else if (planted == u"other content") {
            QVERIFY(write(path, "not a WAV file"));
        } else if (planted == u"short") {
            // One byte less here, and one more in the next branch, break the exact length that a
            // kept file must have.
            QVERIFY(write(path, bytes.left(bytes.size() - 1)));
        } else if (planted == u"long") {
            QVERIFY(write(path, bytes + 'x'));
        } else if (planted == u"header") {
            bytes[24] = char(0x22); // 22,050 Hz instead of 44,100
            QVERIFY(write(path, bytes));
        } else if (planted == u"link") {
            // The target's content would be accepted under the sound's own name, so being a link
            // is what rules it out.
            QVERIFY(write(target, bytes));
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), encoded.constData()), 0);
        } else if (planted == u"dev zero") {
            // This source has no end, so reading it without a limit would never finish.
            QCOMPARE(::symlink("/dev/zero", encoded.constData()), 0);
        } else if (planted == u"fifo") {
            // A plain open for reading blocks on a FIFO that has no writer, so the call has to get
            // past it without waiting.
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        }

        // The caller gets the same path whether the file was kept or replaced.
        const auto result = ensure(sound, index, dir.path());
        QCOMPARE(result, std::optional<QString>(QDir::toNativeSeparators(path)));
        QFileInfo info(path);
        // isFile() follows links, so the second check is needed to know that a real file lies
        // there.
        QVERIFY(info.isFile() && !info.isSymLink());
        // In the row with another user's file this shows that a new file took its place, as
        // writing into the old one would have left its owner.
        QCOMPARE(info.ownerId(), uint(::geteuid()));
        QCOMPARE(readAll(path), kept ? bytes : expected);
        if (planted == u"link")
            QCOMPARE(readAll(target), bytes); // the link went, not what it pointed to
    }

    // Four kinds of folder for each of three sounds. Tone 0 stands for the alarm tones.
    void ensureWithoutAWritableFolderGivesNone_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("folderKind");
        for (const char *kind : {"none given", "missing", "a file", "name taken by a folder"}) {
            QTest::addRow("tone, %s", kind) << int(alarmSound) << QString::fromLatin1(kind);
            QTest::addRow("chime, %s", kind) << int(chimeSound) << QString::fromLatin1(kind);
            QTest::addRow("finish, %s", kind) << int(finishSound) << QString::fromLatin1(kind);
        }
    }

    void ensureWithoutAWritableFolderGivesNone()
    {
        QFETCH(int, sound);
        QFETCH(QString, folderKind);
        QTemporaryDir dir;
        // Stays null for "none given", which has no branch below.
        QString folder;
        if (folderKind == u"missing") {
            // Named but not made: the functions do not create the folder, they give no path.
            folder = dir.filePath(QStringLiteral("gone"));
        } else if (folderKind == u"a file") {
            folder = dir.filePath(QStringLiteral("plain-file"));
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (folderKind == u"name taken by a folder") {
            // The folder can be written to, but a directory has the sound's name, and a finished
            // file cannot be renamed over it. All three names are taken, so the same folder serves
            // each sound.
            folder = dir.path();
            for (const QString &name : {alarmFileName(0), chimeFileName(), finishFileName()})
                QVERIFY(QDir(folder).mkdir(name));
        }

        // No path at all, rather than one to a file that is not there, so a caller can see the
        // failure from the result.
        QCOMPARE(ensure(sound, 0, folder), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestToneSynth)
#include "tst_tonesynth.moc"
