/*
 * Parses WAV bytes into 16-bit samples and hands them out again, piece by piece, as scaled
 * little-endian bytes. `fromWavFile` limits what is read from disk and passes it to `fromWav`,
 * which returns a clip only with at least one frame and a channel count and rate in range.
 * PcmStream shares that clip read-only; its one changing state is the count of frames played,
 * which `read` advances and `atEnd` compares with the clip's length.
 */
#include "PcmStream.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Assembled byte by byte, so the host's byte order and alignment do not matter: 44 AC 00 00 gives
// 44100. The cast to unsigned keeps a byte above 127 from spreading its sign bit. The caller makes
// sure that all four bytes exist.
std::uint32_t readU32(const QByteArray &b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
        | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t readU16(const QByteArray &b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// 25 steps of 0.4 s make the 10 s ramp.
constexpr int gentleSteps = 25;
constexpr double gentleStepSeconds = 0.4;

} // namespace

std::optional<PcmClip> PcmClip::fromWav(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    bool haveFormat = false;
    PcmClip result;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = readU32(bytes, at + 4);
        const qsizetype body = at + 8;
        // The declared size may exceed what is left: a chunk claiming 1000 bytes with 600
        // remaining counts as 600.
        const qsizetype available = std::min<qint64>(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            const int format = readU16(bytes, body);
            result.channels = readU16(bytes, body + 2);
            // A rate too large for int turns negative here and is refused by the range check
            // below.
            result.sampleRate = int(readU32(bytes, body + 4));
            const int bits = readU16(bytes, body + 14);
            // 0xFFFE is WAVE_FORMAT_EXTENSIBLE, which 16-bit PCM files sometimes declare.
            if ((format != 1 && format != 0xFFFE) || bits != 16 || result.channels < 1
                || result.channels > 8 || result.sampleRate < 1000 || result.sampleRate > 384000)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // The frame size depends on the channel count, so the format has to come first.
            if (!haveFormat)
                return std::nullopt;
            // A file cut short keeps the whole frames it still has.
            const qsizetype frames = available / (2 * result.channels);
            if (frames == 0)
                return std::nullopt;
            // Only whole frames count: 1002 bytes of stereo give 250 frames, and the last 2 bytes
            // are dropped.
            result.samples.resize(std::size_t(frames * result.channels));
            for (std::size_t i = 0; i < result.samples.size(); ++i)
                result.samples[i] = std::int16_t(readU16(bytes, body + qsizetype(2 * i)));
            return result;
        }
        // A chunk at 12 with size 7 has its body at 20 and its successor at 28.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<PcmClip> PcmClip::fromWavFile(const QString &path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK lets the open return at once on a FIFO, and O_NOFOLLOW refuses a path whose last
    // part is a link.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat info {};
    QByteArray bytes;
    bool whole = false;
    // Checked on the open descriptor rather than the path, so the file examined is the file read.
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype total = 0;
        while (total < bytes.size()) {
            const ssize_t count = ::read(descriptor, bytes.data() + total, std::size_t(bytes.size() - total));
            if (count < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before its recorded size; the bytes read so far are kept.
            if (count <= 0)
                break;
            total += count;
        }
        bytes.truncate(total);
        whole = true;
    }
    ::close(descriptor);
    if (!whole)
        return std::nullopt;
    return fromWav(bytes);
#else
    const QFileInfo info(path);
    // isFile() follows links, so a link needs its own test.
    if (info.isSymLink() || !info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromWav(file.read(maxBytes));
#endif
}

// `clip` must not be null. NaN would pass through the clamp, so it is turned into silence first.
PcmStream::PcmStream(std::shared_ptr<const PcmClip> clip, double level, Mode mode, bool gentle)
    : m_clip(std::move(clip))
    , m_level(std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0))
    , m_mode(mode)
    , m_gentle(gentle)
{
}

// At 44100 Hz a step is 17640 frames, so frame 100000 lies in step 5: x is 0.2 and the gain is
// 0.1552 of the level.
double PcmStream::gainAt(std::int64_t frame) const
{
    if (!m_gentle)
        return m_level;
    const auto stepFrames = std::int64_t(std::llround(sampleRate() * gentleStepSeconds));
    // At a rate of 1 Hz a step rounds to 0 frames; the lower bound of 1 avoids dividing by zero.
    const std::int64_t step = std::min<std::int64_t>(gentleSteps, frame / std::max<std::int64_t>(1, stepFrames));
    const double x = double(step) / gentleSteps;
    return m_level * (0.12 + 0.88 * x * x);
}

bool PcmStream::atEnd() const
{
    const std::int64_t frames = m_clip->frameCount();
    // An empty clip is at its end even in a loop, which also keeps `read` from taking a remainder
    // by zero.
    if (frames == 0)
        return true;
    return m_mode == Mode::once && m_played >= frames;
}

QByteArray PcmStream::read(std::int64_t maxFrames)
{
    const std::int64_t clipFrames = m_clip->frameCount();
    if (maxFrames <= 0 || atEnd())
        return {};
    std::int64_t count = maxFrames;
    // With 500 of 600 frames played, a request for 250 gives 100.
    if (m_mode == Mode::once)
        count = std::min(count, clipFrames - m_played);

    const int ch = channels();
    QByteArray out;
    out.resize(qsizetype(count * ch * 2));
    char *dst = out.data();
    for (std::int64_t f = 0; f < count; ++f) {
        const std::int64_t frame = m_played + f;
        // The gain follows the position in the stream, while the sample position wraps around: in
        // a clip of 1000 frames, stream frame 2300 reads clip frame 300.
        const double gain = gainAt(frame);
        const std::int16_t *src = m_clip->samples.data() + (frame % clipFrames) * ch;
        for (int c = 0; c < ch; ++c) {
            const double v = std::clamp(std::round(src[c] * gain), -32768.0, 32767.0);
            // Unsigned, so that the shift yields the plain high byte: -2 becomes FE FF.
            const auto s = std::uint16_t(std::int16_t(v));
            *dst++ = char(s & 0xff);
            *dst++ = char(s >> 8);
        }
    }
    m_played += count;
    return out;
}
