#pragma once
// The pictures of the Pint Battle screen, drawn at run time: the chalk board in its wooden frame,
// chalk writing (numbers, names, the red miss cross, tally strokes), the round dart symbols of the
// chalk rows and the board markers, the pint glass full and empty, the shelf it stands on and the
// turn arrow. Every picture is drawn from a fixed seed, so the same call gives the same picture;
// the board, the glass and the shelf are drawn once for a size and kept.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

namespace pint_look {

// The chalk board (w x h pixels): wooden frame, dark slate with chalk smudges, and the two ruled
// lines under and between the names (given in the picture's own pixels).
QPixmap Chalk_Board(int w, int h, QLineF under, QLineF between);

// Text written in chalk, tight around its glyphs plus a small margin.
QPixmap Chalk_Text(const QString& text, const QFont& font, const QColor& colour, int seed = 1);

// One, two or three tally strokes in chalk, in a picture `w` x `h` pixels.
QPixmap Chalk_Strokes(int count, int w, int h);

// The red chalk cross of a missed dart, `size` pixels square.
QPixmap Chalk_Cross(int size);

// A round dart symbol: a filled disc with the dart's number cut out of it (1, 2 or 3).
QPixmap Dart_Symbol(int number, int size, const QColor& colour, bool outline);

// The pint glass, `w` x `h` pixels: full of beer, or empty (opaque inside, so that it can be laid
// over the full one). Level lines of the two halves meet at `split` pixels from the left.
QPixmap Glass_Full(int w, int h, int split);
QPixmap Glass_Empty(int w, int h, int split);
// The inside of the glass (where beer can be), in the glass picture's pixels.
QPainterPath Glass_Inside(int w, int h);

// The wooden shelf under the chalk board and the glass.
QPixmap Shelf(int w, int h);

// The turn arrow pointing down, `size` pixels square.
QPixmap Turn_Arrow(int size);

} // namespace pint_look
