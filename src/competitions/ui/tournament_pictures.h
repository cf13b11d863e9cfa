#pragma once
// Pictures of the tournament screens, drawn at run time: the trophy over the champion box, the
// champion screen's picture, and the frames and connector lines of the bracket.
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>

class QPainter;

namespace Tournament_Pictures {

// A golden cup on a transparent ground, filling the size.
QPixmap Trophy(const QSize& size);
// The champion screen's picture: a stage with a spotlight and the cup.
QPixmap Winner_Picture(const QSize& size);
// The frames of the 30 boxes (frame pixels outside each box) and the lines from every box to the
// box its winner goes to, plus the copy of the losers' champion into the grand final.
void Draw_Bracket(QPainter& p, const std::function<QRect(int box)>& boxRect, int frame);

} // namespace Tournament_Pictures
