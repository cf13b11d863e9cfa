#pragma once
// Pictures of the Around The Clock screen, drawn at run time: the parchment scroll behind the
// player list (a body that stretches over the rows in use and a rolled end under it) and the three
// yellow target markers with the dart numbers 1 to 3.
#include <QPixmap>

namespace atc_look {

// The scroll's body, width by height pixels.
QPixmap Scroll_Body(int width, int height);
// The rolled end that stands under the body.
QPixmap Scroll_End(int width, int height);
// A target marker: a yellow disc carrying the dart number (1 to 3).
QPixmap Marker_Picture(int number, int width, int height);

} // namespace atc_look
