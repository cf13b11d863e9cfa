#pragma once
// How much memory a sound takes once decoded for the mixer, told from the file before it is
// decoded. A short sound is decoded whole and converted to the mixer's rate and format, which can
// make it twenty times its file's size (8 kHz, 8 bits, mono to 44.1 kHz, 16 bits, stereo), and the
// conversion needs about as much again while it runs: the file's size bounds nothing.
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace platform {

// The largest sound that is decoded whole: as much as all the kept decoded sounds together may
// hold, some 3 minutes 10 seconds at 44.1 kHz, 16 bits, stereo. The program's own sounds last a
// second or two; songs are not decoded whole but read as they play.
inline constexpr qint64 kMaxDecodedSoundBytes = qint64(32) << 20;

// The format the mixer plays: sample rate, channels and bytes of one sample of one channel.
struct Mixer_Format {
    int rate = 44100;
    int channels = 2;
    int sampleBytes = 2;
};

// The size of a WAV file's sound once converted to the mixer's format, from the file's first bytes
// (head, as many as were read) and its whole size: the frames of its data chunk (as much of the
// chunk as the file holds) at the file's rate, channels and bits per sample, resampled to the
// mixer's rate. Nothing when head is not a WAV file's beginning or does not reach its format and
// data chunks.
std::optional<qint64> wavDecodedBytes(QByteArrayView head, qint64 fileBytes, const Mixer_Format& mixer);

// Whether a sound may be decoded whole: its decoded size when it is known (decodedBytes), otherwise
// a file small enough that even the widest growth of uncompressed sound (about 23 times, above)
// keeps it within kMaxDecodedSoundBytes.
bool fitsDecoded(std::optional<qint64> decodedBytes, qint64 fileBytes);

} // namespace platform
