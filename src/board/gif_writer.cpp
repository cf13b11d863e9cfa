#include "board/gif_writer.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace Board_Pictures {
namespace {

// Index 0 is the transparent colour; the picture's colours take 1 to 255.
std::vector<QRgb> Make_Palette(const QImage& img) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) >= 128) ++counts[p | 0xFF000000u];
        }
    std::vector<QRgb> palette{0xFF000000u};
    if (counts.size() <= 255) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.push_back(it.key());
        std::sort(palette.begin() + 1, palette.end());
        return palette;
    }
    // Too many colours: group them in 5-bit buckets and keep the most frequent buckets' averages.
    struct Bucket {
        long long r = 0, g = 0, b = 0, n = 0;
    };
    QHash<int, Bucket> buckets;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        Bucket& bk = buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
        bk.r += qRed(c) * it.value();
        bk.g += qGreen(c) * it.value();
        bk.b += qBlue(c) * it.value();
        bk.n += it.value();
    }
    std::vector<Bucket> list(buckets.cbegin(), buckets.cend());
    std::sort(list.begin(), list.end(), [](const Bucket& a, const Bucket& b) { return a.n > b.n; });
    for (std::size_t i = 0; i < list.size() && palette.size() < 256; ++i)
        palette.push_back(
            qRgb(int(list[i].r / list[i].n), int(list[i].g / list[i].n), int(list[i].b / list[i].n)));
    return palette;
}

int Nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 1;
    long bestD = -1;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                   db = qBlue(c) - qBlue(palette[i]);
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = int(i);
            if (d == 0) break;
        }
    }
    return best;
}

class Bit_Writer {
  public:
    void put(int code, int bits) {
        acc_ |= unsigned(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.push_back(char(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        if (count_ > 0) bytes_.push_back(char(acc_ & 0xFF));
        return bytes_;
    }

  private:
    QByteArray bytes_;
    unsigned acc_ = 0;
    int count_ = 0;
};

// LZW with a minimum code size of 8.
QByteArray Lzw(const std::vector<unsigned char>& pixels) {
    constexpr int clear = 256, end = 257;
    Bit_Writer out;
    int codeSize = 9;
    int maxCode = end;
    QHash<int, int> dict;
    out.put(clear, codeSize);
    if (pixels.empty()) {
        out.put(end, codeSize);
        return out.finish();
    }
    int current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int next = pixels[i];
        const int key = current << 8 | next;
        auto it = dict.constFind(key);
        if (it != dict.constEnd()) {
            current = it.value();
            continue;
        }
        out.put(current, codeSize);
        dict.insert(key, ++maxCode);
        if (maxCode >= (1 << codeSize)) ++codeSize;
        if (maxCode == 4095) {
            out.put(clear, codeSize);
            dict.clear();
            codeSize = 9;
            maxCode = end;
        }
        current = next;
    }
    out.put(current, codeSize);
    out.put(end, codeSize);
    return out.finish();
}

void Put16(QByteArray& b, int v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray Encode_Gif(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const std::vector<QRgb> palette = Make_Palette(img);
    std::vector<unsigned char> indices;
    indices.reserve(std::size_t(img.width()) * std::size_t(img.height()));
    QHash<QRgb, int> cache;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) < 128) {
                indices.push_back(0);
                continue;
            }
            const QRgb c = p | 0xFF000000u;
            auto it = cache.constFind(c);
            const int idx = it != cache.constEnd() ? it.value() : (cache[c] = Nearest(palette, c));
            indices.push_back(static_cast<unsigned char>(idx));
        }

    QByteArray gif("GIF89a");
    Put16(gif, img.width());
    Put16(gif, img.height());
    gif.push_back(char(0xF7)); // global colour table of 256 entries, 8 bits of colour resolution
    gif.push_back(char(0));    // background colour index
    gif.push_back(char(0));    // no aspect ratio
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[std::size_t(i)] : 0;
        gif.push_back(char(qRed(c)));
        gif.push_back(char(qGreen(c)));
        gif.push_back(char(qBlue(c)));
    }
    // Graphic control extension: colour 0 is transparent.
    gif.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);
    gif.push_back(char(0x2C));
    Put16(gif, 0);
    Put16(gif, 0);
    Put16(gif, img.width());
    Put16(gif, img.height());
    gif.push_back(char(0));
    gif.push_back(char(8)); // minimum code size
    const QByteArray data = Lzw(indices);
    for (qsizetype pos = 0; pos < data.size(); pos += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - pos);
        gif.push_back(char(n));
        gif.append(data.constData() + pos, n);
    }
    gif.push_back(char(0));
    gif.push_back(char(0x3B));
    return gif;
}

bool Write_Gif(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(Encode_Gif(picture));
    return file.commit();
}

} // namespace Board_Pictures
