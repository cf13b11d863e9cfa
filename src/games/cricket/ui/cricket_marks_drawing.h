#pragma once
// The chalkboard look of the Cricket screen, drawn with QPainter so no picture files are needed:
// the scoreboard (wooden frame, slate, the column of 20 to 15 and Bull), the six mark pictures in
// light blue chalk (blank, slash, X, circle, slash in a circle, X in a circle), the turn arrow and
// the winner's check mark of the end-of-game window. Every picture is drawn the same way each
// time (the chalk grain comes from a fixed seed), so the scoreboard and the marks are drawn once for
// a size and kept.
#include "games/cricket/cricket_rules.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>

namespace cricket_look {

// Colours of the board.
QColor Slate();        // dark green of the board
QColor Chalk_Blue();   // the marks
QColor Chalk_White();  // numbers and lines

// One mark picture, square, on the slate.
QPixmap Mark_Picture(CricketMark mark, int sidePx);

// Where the scoreboard's rows and columns lie, in pixels of the board picture.
struct Board_Plan {
    int width = 0;
    int height = 0;
    std::array<QRect, 7> numberCells{}; // middle column, rows 20..15 and Bull
    QRect player1Column;                 // the two columns of boxes (frame only)
    QRect player2Column;
    int namesTop = 0, namesBottom = 0;   // band of the players' names
    int scoresTop = 0, scoresBottom = 0; // band of the scores
};
// The scoreboard: frame, slate with chalk smudges, ruled columns, the numbers and "Bull".
QPixmap Board_Picture(const Board_Plan& plan);

// The turn arrow: a chalk-yellow arrow pointing down.
QPixmap Arrow_Picture(int widthPx, int heightPx);
// The winner's check mark: a green tick with a dark outline on a transparent back.
QPixmap Check_Mark_Picture(int widthPx, int heightPx);

} // namespace cricket_look
