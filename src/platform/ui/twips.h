#pragma once
// Screen units and colours of the window layer: places and sizes are given in twips (15 to a pixel
// of the 1920x1080 layout) and colours as blue-green-red numbers or "&H" hexadecimal texts. Short
// names over the program's one set of converters in platform/units.h.
//
// Every length of the layout follows the display factor (platform::displayScale()): twips through
// px, lengths given in pixels of the layout through dp and dpF, font sizes through pt, style sheets
// through sheet and pictures through scaledPicture. At factor 1 each of them returns its input.
// Hairlines (lines one pixel wide) stay one pixel wide on any display.
#include "platform/units.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <algorithm>

class QPainter;

namespace platform::ui {

using platform::kTwipsPerPixel;

// Twips to whole pixels (nearest, halves away from zero) and back.
inline int px(int twips) {
    return platform::twipsToPixels(twips);
}
inline int px(double twips) {
    return platform::twipsToPixels(twips);
}
inline int twips(int pixels) {
    return platform::pixelsToTwips(pixels);
}

// A length of the layout in its pixels, on the display: the nearest whole pixel, and never less
// than one for a length above zero (a thin line stays visible).
inline int dp(double layoutPixels) {
    const int v = int(std::lround(layoutPixels * platform::displayScale()));
    return layoutPixels > 0 ? std::max(1, v) : v;
}
inline double dpF(double layoutPixels) {
    return layoutPixels * platform::displayScale();
}
// A font size of the layout in points, on the display.
inline double pt(double points) {
    return points * platform::displayScale();
}
// A style sheet of the layout with each length in pixels ("12px") on the display; "1px" (a hairline,
// like the one-pixel lines the windows draw) stays as it is.
QString sheet(const QString& styleSheet);
// A picture made for the layout (a file's picture at its own size) at its size on the display,
// smoothly scaled; at factor 1 the picture itself.
QPixmap scaledPicture(const QPixmap& picture);
QImage scaledPicture(const QImage& picture);
// Scales a painter on a picture made at its size on the display so that it draws in pixels of the
// layout, and answers the picture's size in those pixels.
QSizeF drawInLayoutPixels(QPainter& painter);

// A colour number in blue-green-red order (&HBBGGRR) as a QColor.
QColor fromBgr(long bgr);
// A QColor as a colour number in blue-green-red order.
long toBgr(const QColor& c);
// "&HF5F5F5"-style text (blue-green-red digits; "&H" optional, trailing "&" allowed) as a QColor.
// Text that is not hexadecimal gives `fallback`.
QColor fromHexText(const QString& text, const QColor& fallback = QColor(Qt::black));

// The button colours as "&H" texts (see fromHexText), handed in by the program when it sets them;
// a text that is empty or not hexadecimal stands for the standard colour.
void setButtonColors(const QString& rest, const QString& hover, const QString& dangerHover);
// The button colours last handed in, with the standard values while they are not set yet.
QColor buttonColor();      // at rest
QColor buttonHoverColor(); // under the pointer
QColor dangerHoverColor(); // delete or reset button under the pointer

} // namespace platform::ui
