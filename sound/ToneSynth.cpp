#include "ToneSynth.h"

#include "SoundLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <span>

namespace ToneSynth {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// value × 32767, truncated toward zero, clamped to the 16-bit range.
std::int16_t toSample(double value)
{
    const double scaled = std::trunc(value * 32767.0);
    if (std::isnan(scaled))
        return 0;
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

// The linear attack: j / attackSamples while j < attackSamples, else 1.
double attack(int j, int attackSamples)
{
    return j < attackSamples ? double(j) / attackSamples : 1.0;
}

double timeOf(int j)
{
    return j / double(sampleRate);
}

void appendSilence(Samples &samples, std::size_t count)
{
    samples.insert(samples.end(), count, std::int16_t(0));
}

void append(Samples &samples, const Samples &more)
{
    samples.insert(samples.end(), more.begin(), more.end());
}

// Every sample × 0.8, rounded to the nearest integer with halves away from zero.
void scaleByEightTenths(Samples &samples)
{
    for (auto &s : samples)
        s = static_cast<std::int16_t>(std::round(s * 0.8));
}

void putU16(QByteArray &bytes, std::uint16_t v)
{
    bytes.append(char(v & 0xff));
    bytes.append(char((v >> 8) & 0xff));
}

void putU32(QByteArray &bytes, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((v >> shift) & 0xff));
}

// The RIFF/WAVE header of a file of `sampleCount` samples.
QByteArray wavHeader(std::uint32_t sampleCount)
{
    const std::uint32_t dataBytes = sampleCount * 2;
    QByteArray bytes;
    bytes.reserve(44);
    bytes.append("RIFF", 4);
    putU32(bytes, 36 + dataBytes);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    putU32(bytes, 16);             // format chunk size
    putU16(bytes, 1);              // PCM
    putU16(bytes, 1);              // channels
    putU32(bytes, sampleRate);
    putU32(bytes, sampleRate * 2); // bytes per second
    putU16(bytes, 2);              // block align
    putU16(bytes, 16);             // bits per sample
    bytes.append("data", 4);
    putU32(bytes, dataBytes);
    return bytes;
}

// One sine of a struck sound: its weight and its frequency in Hz.
struct Partial
{
    double amplitude;
    double frequency;
};

// `count` samples of the sum of `partials` (in their order) under a linear attack of `attackSamples`,
// then e^(−decay·t).
Samples renderStrike(int count, int attackSamples, double decay, std::span<const Partial> partials)
{
    Samples samples(count);
    for (int j = 0; j < count; ++j) {
        const double t = timeOf(j);
        const double envelope = attack(j, attackSamples) * std::exp(-decay * t);
        double value = 0;
        for (const Partial &partial : partials)
            value += partial.amplitude * std::sin(twoPi * partial.frequency * t);
        samples[j] = toSample(envelope * value);
    }
    return samples;
}

enum class Existing { usable, absent, replace, blocked };

// Whether the file under the name is one this program wrote: a regular file, not a link, owned by
// this user, of exactly the expected size and with the expected header. Its samples are not read.
Existing checkExisting(const QString &path, std::uint32_t sampleCount)
{
    const qint64 expectedSize = 44 + 2 * qint64(sampleCount);
    const QByteArray header = wavHeader(sampleCount);
#ifdef Q_OS_UNIX
    const QByteArray encoded = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(encoded.constData(), &link) != 0)
        return Existing::absent;
    if (S_ISDIR(link.st_mode))
        return Existing::blocked;
    if (!S_ISREG(link.st_mode) || link.st_uid != ::geteuid() || link.st_size != expectedSize)
        return Existing::replace;
    // Opened without following a link and without blocking, and checked again on the handle.
    const int descriptor = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return Existing::replace;
    struct stat info {};
    QByteArray start(header.size(), Qt::Uninitialized);
    const bool same = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && info.st_size == expectedSize
        && ::pread(descriptor, start.data(), std::size_t(start.size()), 0) == start.size() && start == header;
    ::close(descriptor);
    return same ? Existing::usable : Existing::replace;
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Existing::absent;
    if (info.isDir() && !info.isSymLink())
        return Existing::blocked;
    // The user's own temporary folder: only its owner can plant a file there.
    if (info.isSymLink() || info.isJunction() || !info.isFile() || info.size() != expectedSize)
        return Existing::replace;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Existing::replace;
    return file.read(header.size()) == header ? Existing::usable : Existing::replace;
#endif
}

template<typename Render>
std::optional<QString> ensureFile(const QString &folder, const QString &name, std::uint32_t sampleCount,
                                  Render render) noexcept
{
    try {
        if (folder.isEmpty())
            return std::nullopt;
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(name));
        switch (checkExisting(path, sampleCount)) {
        case Existing::usable:
            return path;
        case Existing::blocked:
            qCWarning(lcSound) << "cannot write the sound file" << path << ": a folder has its name";
            return std::nullopt;
        case Existing::replace:
            // Not ours, or not what we wrote: it goes, and the sound is rendered again. The entry
            // itself is removed (a link, not what it points to), so the new file never lands elsewhere.
            qCInfo(lcSound) << "the sound file" << path << "is not the one this program writes; it is made again";
            if (!QFile::remove(path)) {
                qCWarning(lcSound) << "cannot remove" << path;
                return std::nullopt;
            }
            break;
        case Existing::absent:
            break;
        }

        // QSaveFile writes beside the target under a unique name, flushes it to disk and renames
        // it over the target on commit; a failed or interrupted write leaves no file under `name`.
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcSound) << "cannot write the sound file" << path << ":" << file.errorString();
            return std::nullopt;
        }
        const QByteArray bytes = encodeWav(render());
        if (file.write(bytes) != bytes.size()) {
            qCWarning(lcSound) << "cannot write the sound file" << path << ":" << file.errorString();
            file.cancelWriting();
            return std::nullopt;
        }
        if (!file.commit()) {
            qCWarning(lcSound) << "cannot write the sound file" << path << ":" << file.errorString();
            return std::nullopt;
        }
        return path;
    } catch (const std::exception &error) {
        qCWarning(lcSound) << "cannot make the sound file" << name << ":" << error.what();
        return std::nullopt;
    }
}

// A bell note: its frequency in Hz, its length in seconds and its decay (see renderNote).
struct Bell
{
    double frequency;
    double duration;
    double decay;
};

// Two bell notes, one after the other, then `silence` samples, all scaled by 0.8.
Samples renderTwoBells(const Bell &first, const Bell &second, std::size_t silence)
{
    Samples samples = renderNote(first.frequency, first.duration, first.decay, true);
    append(samples, renderNote(second.frequency, second.duration, second.decay, true));
    appendSilence(samples, silence);
    scaleByEightTenths(samples);
    return samples;
}

} // namespace

QByteArray encodeWav(const Samples &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray bytes = wavHeader(static_cast<std::uint32_t>(samples.size()));
    bytes.resize(44 + qsizetype(dataBytes));
    char *out = bytes.data() + 44;
    for (const std::int16_t s : samples) {
        const auto v = static_cast<std::uint16_t>(s);
        *out++ = char(v & 0xff);
        *out++ = char(v >> 8);
    }
    return bytes;
}

Samples renderNote(double frequency, double duration, double decay, bool bell)
{
    const double count = std::trunc(duration * sampleRate);
    if (!(count > 0) || count > 3600.0 * sampleRate)
        return {};
    const int n = static_cast<int>(count);
    constexpr int attackSamples = 352; // trunc(0.008 × 44100)
    const double w = twoPi * frequency;
    Samples samples(n);
    for (int j = 0; j < n; ++j) {
        const double t = timeOf(j);
        const double envelope = attack(j, attackSamples) * std::exp(-decay * t);
        const double timbre = bell
            ? 0.8 * std::sin(w * t) + 0.25 * std::sin(2 * w * t) + 0.08 * std::sin(3 * w * t)
            : 0.75 * std::sin(w * t) + 0.3 * std::sin(2 * w * t) + 0.12 * std::sin(3 * w * t)
                + 0.05 * std::sin(4 * w * t);
        samples[j] = toSample(envelope * timbre);
    }
    return samples;
}

Samples renderBeep()
{
    static constexpr Partial partials[] = {{0.55, 880}, {0.18, 2640}, {0.11, 4400}, {0.08, 6160}};
    return renderStrike(7497 /* trunc(0.17 × 44100) */, 220 /* trunc(0.005 × 44100) */, 1.5, partials);
}

Samples renderChirp()
{
    constexpr int n = 13230;         // 0.3 s
    constexpr int attackSamples = 220;
    constexpr int releaseSamples = 882; // 0.02 s
    Samples samples(n);
    for (int j = 0; j < n; ++j) {
        const double t = timeOf(j);
        const double release = j > n - releaseSamples ? double(n - j) / releaseSamples : 1.0;
        const double phase = twoPi * (400 * t + 300 * t * t / 0.6);
        samples[j] = toSample(attack(j, attackSamples) * release * 0.85 * std::sin(phase));
    }
    return samples;
}

Samples renderGong()
{
    static constexpr Partial partials[] = {{0.68, 196}, {0.22, 294.98}, {0.08, 344.176}, {0.02, 392.392}};
    return renderStrike(176400 /* 4 s */, 132 /* trunc(0.003 × 44100) */, 0.8, partials);
}

Samples renderAlarmTone(int index)
{
    Samples samples;
    switch (index) {
    case 1: { // Digital
        const Samples beep = renderBeep();
        for (int i = 0; i < 3; ++i) {
            append(samples, beep);
            appendSilence(samples, 3969);
        }
        appendSilence(samples, 39690);
        break;
    }
    case 2: { // Pulse
        const Samples chirp = renderChirp();
        for (int i = 0; i < 3; ++i) {
            append(samples, chirp);
            appendSilence(samples, 5292);
        }
        appendSilence(samples, 44100);
        break;
    }
    case 3: // Marimba
        for (const double f : {523.25, 659.25, 784.0, 1046.5}) {
            append(samples, renderNote(f, 0.65, 4.5, true));
            appendSilence(samples, 4410);
        }
        appendSilence(samples, 66150);
        break;
    case 4: // Zen
        samples = renderGong();
        appendSilence(samples, 22050);
        break;
    default: // Chime
        for (const double f : {784.0, 987.8, 1318.5}) {
            append(samples, renderNote(f, 0.55, 5.5, false));
            appendSilence(samples, 5733);
        }
        appendSilence(samples, 57330);
        break;
    }
    return samples;
}

Samples renderAwarenessChime()
{
    return renderTwoBells({440, 0.9, 3.2}, {329.6, 1.6, 2.4}, 13230);
}

Samples renderFinishSound()
{
    return renderTwoBells({523.25, 0.22, 6}, {783.99, 1.1, 3.4}, 8820);
}

QString alarmFileName(int index)
{
    const int tone = index >= 1 && index < alarmToneCount ? index : 0;
    return QStringLiteral("session_alarm_t%1.wav").arg(tone);
}

QString chimeFileName()
{
    return QStringLiteral("orlisk_awareness_chime_v1.wav");
}

QString finishFileName()
{
    return QStringLiteral("orlisk_finish_success_v1.wav");
}

std::uint32_t alarmSampleCount(int index)
{
    constexpr std::uint32_t counts[alarmToneCount] = {147294, 74088, 99666, 198450, 198450};
    return counts[index >= 1 && index < alarmToneCount ? index : 0];
}

std::optional<QString> ensureAlarmFile(int index, const QString &folder)
{
    return ensureFile(folder, alarmFileName(index), alarmSampleCount(index), [index] { return renderAlarmTone(index); });
}

std::optional<QString> ensureChimeFile(const QString &folder)
{
    return ensureFile(folder, chimeFileName(), chimeSampleCount, [] { return renderAwarenessChime(); });
}

std::optional<QString> ensureFinishFile(const QString &folder)
{
    return ensureFile(folder, finishFileName(), finishSampleCount, [] { return renderFinishSound(); });
}

} // namespace ToneSynth
