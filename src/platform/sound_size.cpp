#include "platform/sound_size.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

quint32 le32(QByteArrayView b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(QByteArrayView b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Uncompressed sound grows most from 8 kHz, 8 bits, mono to the mixer's 44.1 kHz, 16 bits, stereo.
constexpr qint64 kWidestGrowth = 23;

} // namespace

std::optional<qint64> wavDecodedBytes(QByteArrayView head, qint64 fileBytes, const Mixer_Format& mixer) {
    if (head.size() < 12 || head.first(4) != "RIFF" || head.sliced(8, 4) != "WAVE") return std::nullopt;
    quint32 rate = 0;
    quint16 channels = 0, bits = 0;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= head.size()) {
        const QByteArrayView id = head.sliced(at, 4);
        const quint32 size = le32(head, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) return std::nullopt;
            channels = le16(head, body + 2);
            rate = le32(head, body + 4);
            bits = le16(head, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || rate == 0 || channels == 0 || bits == 0) return std::nullopt;
            // A data chunk longer than the file (one written as a stream, its size never filled in)
            // holds what the file holds.
            const qint64 dataBytes = std::clamp<qint64>(fileBytes - body, 0, size);
            // Compressed WAV formats (ADPCM) name the bits of a decoded sample's code (4), so this
            // counts their frames too.
            const qint64 frames = dataBytes * 8 / (qint64(bits) * channels);
            const qint64 resampled = (frames * mixer.rate + rate - 1) / rate;
            return resampled * mixer.channels * mixer.sampleBytes;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

bool fitsDecoded(std::optional<qint64> decodedBytes, qint64 fileBytes) {
    if (decodedBytes) return *decodedBytes <= kMaxDecodedSoundBytes;
    return fileBytes <= kMaxDecodedSoundBytes / kWidestGrowth;
}

} // namespace platform
