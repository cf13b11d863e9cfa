#pragma once
// Screen units and colour numbers. Positions and sizes are kept in twips, 15 to a pixel of the
// program's 1920x1080 layout; one display factor maps that layout onto the display the program is
// shown on (see platform/ui/display_fit.h), so a twip is displayScale() / 15 pixels on the display.
// Colours are kept as numbers laid out 0x00BBGGRR (red in the low byte).
#include <QColor>
#include <QPoint>
#include <QSize>

#include <cmath>
#include <cstdint>

namespace platform {

constexpr int kTwipsPerPixel = 15;

// Pixels on the display for one pixel of the 1920x1080 layout; 1 until the program sets it.
double displayScale();
void setDisplayScale(double factor);

// Twips to pixels rounds to the nearest pixel (halves away from zero).
inline int twipsToPixels(double twips) {
    return int(std::lround(twips * displayScale() / kTwipsPerPixel));
}
inline int twipsToPixels(int twips) {
    return twipsToPixels(double(twips));
}
inline double pixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel / displayScale();
}
// Whole twips, to the nearest.
inline int pixelsToTwips(int pixels) {
    return int(std::lround(pixelsToTwips(double(pixels))));
}

inline QPoint twipsToPixels(QPoint twips) {
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}
inline QSize twipsToPixels(QSize twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

// Colour number 0x00BBGGRR to a colour; the high byte is ignored.
inline QColor colorFromNumber(int32_t bgr) {
    const auto v = uint32_t(bgr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
// A colour to its number 0x00BBGGRR (alpha is dropped).
inline int32_t colorToNumber(const QColor& c) {
    const QColor rgb = c.toRgb();
    return int32_t(uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16));
}

} // namespace platform
