#pragma once
// Window transparency and picture fitting shared by several screens: a window can let the pixels of
// one colour show the screen behind (the rest stays opaque, or is blended by an alpha), and a
// picture is drawn into a picture box shrunk to fit, proportions kept, centred.
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QLabel;
class QWidget;

namespace Transparent {

// What a layered window currently carries.
struct Layer_Attributes {
    long colourKey = 0; // blue-green-red; pixels of this colour are see-through
    int alpha = 255;    // 0 transparent to 255 opaque; used only with flags 3
    int flags = 0;      // 1 colour key only, 3 colour key and alpha
};

// Makes the window layered (once) and sets its attributes: the pixels of the colour key become
// see-through and, with useAlpha, the rest is blended by alpha. False (and nothing changed) when
// the window cannot take them; never throws.
bool Set_Layered(QWidget* window, long colourKey, int alpha, bool useAlpha);

// Picks the mode: transparent with a colour -> that colour see-through; transparent without ->
// black see-through and the rest at alpha; not transparent -> black see-through, the rest opaque.
// An alpha outside 0 to 255 raises AppError 6 ("Overflow").
void Make_Transparent(QWidget* window, bool transparent, bool useColour, int alpha, long colour);

// True once Set_Layered has made the window layered; the attributes it carries.
bool Is_Layered(const QWidget* window);
Layer_Attributes Attributes(const QWidget* window);

// Where a picture of the given size is drawn in a box with the given inner size: shrunk (never
// enlarged) to fit with its proportions kept, then centred.
QRectF Fit_Rect(const QSizeF& picture, const QSizeF& inner);

// Clears the box and draws the picture into it as Fit_Rect places it, taking the picture at its size
// on the display (its own size times the display factor); the drawing becomes the box's picture. A
// null picture raises AppError 481 ("Invalid picture").
void Fit_Picture(QLabel* box, const QImage& picture);

} // namespace Transparent
