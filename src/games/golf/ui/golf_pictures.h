#pragma once
// Pictures of the Golf screen, drawn at run time: the vertical ring key of the graphical stroke
// picker (one segment of the board from the outside in, labelled with the stroke each ring gives)
// and the golf-ball decorations over the hole columns.
#include <QPixmap>

namespace golf_look {

// The ring key, width x height pixels (the screen uses 147 x 415). Its bands follow the picker's
// heights in twips: off the board to 1650, double to 2400, outer single to 3700, treble to 4425,
// inner single below.
QPixmap Ring_Key_Picture(int width, int height);

// A golf ball on a tee, size x size pixels.
QPixmap Golf_Ball_Picture(int size);

} // namespace golf_look
