#pragma once
// Screen units and colours of the window layer: places and sizes are given in twips (15 to a pixel)
// and colours as blue-green-red numbers or "&H" hexadecimal texts. Short names over the program's
// one set of converters in platform/units.h.
#include "platform/units.h"

#include <QColor>
#include <QString>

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
