#pragma once
// Pictures of the Shanghai screen, drawn at run time: the paper scroll that holds the players' list
// (its body and its rolled bottom), the "Shanghai" banner, the gold plate behind a Shanghai thrower's
// score, the leader's crown and the target marker beside the board.
#include <QColor>
#include <QPixmap>

namespace shanghai_look {

QPixmap Scroll_Body(int width, int height);
QPixmap Scroll_Roll(int width, int height);
QPixmap Banner(int width, int height);
QPixmap Gold_Plate(int width, int height);
QPixmap Crown(int size);
// A round marker in the colour, pointing towards (dx, dy) (the board's centre seen from the marker).
QPixmap Target_Marker(int size, const QColor& colour, double dx, double dy);

} // namespace shanghai_look
