#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The program's own sounds: sample generators, the WAV encoder and the cache of WAV files in a
// folder of the user's own (see soundFolder() in AppPaths.h).
//
// A sample stream is mono, 44,100 samples per second, 16-bit signed. Every generator works on the
// sample index j (from 0) and the time t = j / 44100 s, computes a real value, multiplies it by
// 32,767, truncates toward zero and clamps to −32,768..32,767.
namespace ToneSynth {

using Samples = std::vector<std::int16_t>;

inline constexpr int sampleRate = 44100;
// Alarm tones are numbered 0..4; any other index means tone 0.
inline constexpr int alarmToneCount = 5;

// The bytes of a RIFF/WAVE file holding `samples`: a 44-byte header (PCM, 1 channel, 44,100 Hz,
// 16 bits) followed by the samples in little-endian order; 44 + 2n bytes in all.
[[nodiscard]] QByteArray encodeWav(const Samples &samples);

// A decaying note of `frequency` Hz lasting trunc(`duration` × 44100) samples: an 8 ms linear
// attack, then e^(−decay·t). The plain timbre has four harmonics, the bell timbre three; both
// weigh more than 1 in sum, so loud peaks are clipped.
[[nodiscard]] Samples renderNote(double frequency, double duration, double decay, bool bell = false);
// 7,497 samples: 880 Hz with its 3rd, 5th and 7th harmonics, 5 ms attack, e^(−1.5·t).
[[nodiscard]] Samples renderBeep();
// 13,230 samples (0.3 s): a linear sweep from 400 Hz to 700 Hz, 5 ms attack, 20 ms release.
[[nodiscard]] Samples renderChirp();
// 176,400 samples (4 s): an inharmonic gong on 196 Hz, 3 ms attack, e^(−0.8·t).
[[nodiscard]] Samples renderGong();

// Alarm tone `index` including its trailing silence, which is the pause between repetitions when
// the alarm loops. 0 Chime, 1 Digital, 2 Pulse, 3 Marimba, 4 Zen; any index other than 1..4 gives 0.
[[nodiscard]] Samples renderAlarmTone(int index);
// Two bell notes and 0.3 s of silence, scaled by 0.8 (123,480 samples).
[[nodiscard]] Samples renderAwarenessChime();
// Two bell notes and 0.2 s of silence, scaled by 0.8 (67,032 samples).
[[nodiscard]] Samples renderFinishSound();

// How many samples each sound has (the files are 44 + 2 × that many bytes).
[[nodiscard]] std::uint32_t alarmSampleCount(int index);
inline constexpr std::uint32_t chimeSampleCount = 123480;
inline constexpr std::uint32_t finishSampleCount = 67032;
// The largest sound file (tones 3 and 4).
inline constexpr qint64 largestFileBytes = 44 + 2 * 198450;

// File names in the sound folder. The alarm index is read as renderAlarmTone reads it, so a
// file's name always matches its content.
[[nodiscard]] QString alarmFileName(int index);
[[nodiscard]] QString chimeFileName();
[[nodiscard]] QString finishFileName();

// Each returns the full native path of the sound's file in `folder`, or none on any failure
// (no folder given, the folder missing or unwritable, a folder under the name, a failed write);
// none of them throws. A file already under the name is used only when it is a regular file, not
// a link, owned by this user (on Windows the user's own temporary folder stands for that), of
// exactly the sound's size and with its header; anything else is removed (a link itself, not its
// target) and the sound rendered again. A file is written under a temporary name, then renamed
// into place, so a run that dies mid-write never leaves a truncated file under the real name.
// Safe to call from any thread; the folder's existing files are the only shared state.
[[nodiscard]] std::optional<QString> ensureAlarmFile(int index, const QString &folder);
[[nodiscard]] std::optional<QString> ensureChimeFile(const QString &folder);
[[nodiscard]] std::optional<QString> ensureFinishFile(const QString &folder);

} // namespace ToneSynth
