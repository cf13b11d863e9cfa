#pragma once
// The pictures of the ladder screen, drawn here: the background, the wooden plaque, the tablet
// behind the challenge panel, the lit and unlit indicators and the pointers of a dragged tag.
#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>

namespace Ladder_Pictures {

QImage Background(QSize size);
QImage Wood(QSize size);
QImage Pad(QSize size);
// A round lamp: green and glowing when lit, dark grey when not.
QImage Indicator(bool lit, int side);
// The pointer of a dragged tag: "imgDrag" (over its own slot), "imgSwap" (over a tag), "imgDrop"
// (over an empty slot), anything else "imgDont".
QImage Drag_Picture(const QString& icon);
QCursor Drag_Cursor(const QString& icon);

} // namespace Ladder_Pictures
