#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Decoded 16-bit PCM audio: interleaved samples of `channels` channels at `sampleRate` Hz.
struct PcmClip
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::int64_t frameCount() const
    {
        return channels > 0 ? std::int64_t(samples.size()) / channels : 0;
    }

    // Reads a RIFF/WAVE file of 16-bit PCM (any rate, 1..8 channels), skipping chunks other than
    // "fmt " and "data". None for anything else, and for a file without a single frame.
    [[nodiscard]] static std::optional<PcmClip> fromWav(const QByteArray &bytes);
    // Reads the WAV file at `path`: only a regular file (not through a link, never blocking on a
    // FIFO or device) of at most `maxBytes`, and never more than the size it had when opened.
    [[nodiscard]] static std::optional<PcmClip> fromWavFile(const QString &path, qint64 maxBytes);
};

// The raw little-endian sample stream that a player reads from its standard input: a clip played
// once or repeated without end, at a gain applied to every sample (rounded, clamped to 16 bits).
//
// The gain is `level` (0..1; outside that range it is clamped) throughout, or, for a gentle start,
// level × (0.12 + 0.88 × (i / 25)²) where i is the number of whole 400 ms steps played so far, at
// most 25: 12 % for the first 400 ms, the full level from 10 s on. Steps count from the start of
// the stream, across repetitions.
class PcmStream
{
public:
    enum class Mode { once, loop };

    PcmStream(std::shared_ptr<const PcmClip> clip, double level, Mode mode, bool gentle = false);

    // Up to `maxFrames` further frames; fewer only at the end of a stream played once.
    [[nodiscard]] QByteArray read(std::int64_t maxFrames);
    // True once a stream played once has handed out its last frame; never true for a loop.
    [[nodiscard]] bool atEnd() const;
    // The gain applied to the frame `frame` frames after the start of the stream.
    [[nodiscard]] double gainAt(std::int64_t frame) const;

    [[nodiscard]] int sampleRate() const { return m_clip->sampleRate; }
    [[nodiscard]] int channels() const { return m_clip->channels; }
    [[nodiscard]] std::int64_t bytesPerSecond() const { return std::int64_t(sampleRate()) * channels() * 2; }

private:
    std::shared_ptr<const PcmClip> m_clip;
    double m_level;
    Mode m_mode;
    bool m_gentle;
    std::int64_t m_played = 0; // frames handed out since the start
};
