#pragma once
// Pictures of the Killer screen, drawn at run time: the lives of a row (tally strokes, the heart of
// the honeymoon life, the skull of a player who is out) and the Killer mark.
#include <QPixmap>

namespace killer_look {

QPixmap Tally_Picture(int lives, int width, int height);
QPixmap Heart_Picture(int size);
QPixmap Skull_Picture(int size);
QPixmap Killer_Mark_Picture(int size);

} // namespace killer_look
