/*
 * Reduces a picture to at most 255 colours and a transparent index, and has giflib encode it as
 * one GIF frame in memory. Make_Palette chooses the colours, Encode_Gif turns each pixel into a
 * palette index through Nearest, and Encode_Indices passes the rows to giflib, which returns the
 * bytes through Append_Bytes. Both passes over the pixels must use the same alpha limit, or opaque
 * pixels would lack their colours. Write_Gif touches the disk only once the encoding has
 * succeeded.
 */
#include "board/gif_writer.h"

#include <QHash>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Board_Pictures {
namespace {

// Index 0 is the transparent colour; the picture's colours take 1 to 255.
std::vector<QRgb> Make_Palette(const QImage& img) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Alpha is forced to opaque so that one colour with different alphas takes a single
            // palette entry.
            if (qAlpha(p) >= 128) ++counts[p | 0xFF000000u];
        }
    std::vector<QRgb> palette{0xFF000000u};
    // 255 colours and the transparent entry fill the 256 values of a byte index.
    if (counts.size() <= 255) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.push_back(it.key());
        // QHash has no fixed iteration order; sorting makes the palette the same on each run.
        // Entry 0 stays out of the sort to remain the transparent one.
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
        // The top five bits of each channel form the key: (204, 34, 40) becomes 25, 4 and 5, so
        // 25733. Colours differing only in the low three bits share a bucket.
        Bucket& bk = buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
        // Sums are weighted by pixel count, so the average leans towards the shades the picture
        // uses most.
        bk.r += qRed(c) * it.value();
        bk.g += qGreen(c) * it.value();
        bk.b += qBlue(c) * it.value();
        bk.n += it.value();
    }
    std::vector<Bucket> list(buckets.cbegin(), buckets.cend());
    std::sort(list.begin(), list.end(), [](const Bucket& a, const Bucket& b) { return a.n > b.n; });
    // The limit of 256 includes entry 0, leaving room for 255 buckets. Pixels of the buckets left
    // out later go to the nearest kept colour. Each bucket holds at least one pixel, so n is never
    // zero here.
    for (std::size_t i = 0; i < list.size() && palette.size() < 256; ++i)
        palette.push_back(
            qRgb(int(list[i].r / list[i].n), int(list[i].g / list[i].n), int(list[i].b / list[i].n)));
    return palette;
}

// Compares squared RGB distances; on a tie the lower index wins. The search starts at 1 so that an
// opaque pixel never becomes transparent.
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

// giflib hands the encoded bytes here; the user data is the QByteArray being filled.
int Append_Bytes(GifFileType* gif, const GifByteType* bytes, int count) {
    // giflib takes a result other than count as a failed write.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// Encodes one frame of palette indices (row by row) with giflib: a global colour table of 256
// entries and a graphic control block that makes index 0 transparent. Empty on failure.
QByteArray Encode_Indices(int width, int height, const std::vector<QRgb>& palette,
                          std::vector<unsigned char>& indices) {
    if (width <= 0 || height <= 0) return {};
    // giflib accepts only colour tables whose size is a power of two, so the full 256 are passed
    // and unused entries stay black.
    std::array<GifColorType, 256> colours{};
    for (std::size_t i = 0; i < palette.size() && i < colours.size(); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                      GifByteType(qBlue(palette[i]))};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), GifFreeMapObject);
    if (!map) return {};

    QByteArray out;
    int error = 0;
    // giflib keeps the address of out as its user data, so out must live until the file is closed.
    GifFileType* gif = EGifOpen(&out, Append_Bytes, &error);
    if (!gif) return {};
    EGifSetGifVersion(gif, true); // the graphic control block is a GIF89 extension
    // The last field names the transparent palette index, 0.
    const GraphicsControlBlock transparent{DISPOSAL_UNSPECIFIED, false, 0, 0};
    std::array<GifByteType, 4> control{};
    const int controlLength = int(EGifGCBToExtension(&transparent, control.data()));
    // The order is that of the GIF format: the control block must precede the image it applies to.
    // The first failure skips the remaining calls.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map.get()) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, controlLength, control.data()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indices.data() + std::size_t(y) * std::size_t(width), width) == GIF_OK;
    // Closing writes the end of the file and frees giflib's state, also after a failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    // Bytes gathered before a failure are dropped, so a caller never receives a truncated GIF.
    return ok ? out : QByteArray();
}

} // namespace

QByteArray Encode_Gif(const QImage& picture) {
    // A null picture passes through with width 0 and comes back from Encode_Indices as an empty
    // array.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const std::vector<QRgb> palette = Make_Palette(img);
    std::vector<unsigned char> indices;
    indices.reserve(std::size_t(img.width()) * std::size_t(img.height()));
    // Remembers the index of each colour met, so the palette is searched once per distinct colour
    // and not once per pixel.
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

    return Encode_Indices(img.width(), img.height(), palette, indices);
}

bool Write_Gif(const QImage& picture, const QString& path) {
    const QByteArray gif = Encode_Gif(picture);
    if (gif.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The result needs no check here: QSaveFile remembers a write error, and commit then returns
    // false and leaves an existing file as it was.
    file.write(gif);
    return file.commit();
}

} // namespace Board_Pictures
