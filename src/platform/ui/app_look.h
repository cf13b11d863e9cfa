#pragma once
// The program's look that every window shares: the application font and the custom mouse pointer.
#include <QCursor>
#include <QImage>
#include <QString>

class QWidget;

namespace platform::ui {

// Sets a proportional sans face as the application font ("Liberation Sans", else "DejaVu Sans";
// with only the Liberation fonts installed the default sans face would be monospace) and maps the
// face names the windows ask for ("Arial", "MS Sans Serif", ...) to it. Returns the family chosen.
QString applyApplicationFont();
// The sans family that applyApplicationFont chose (or would choose).
QString sansFamily();

// The program's own mouse pointer: a dart pointing up-left, its tip the hot spot. Loaded from
// Images/Cursor.png in the program folder; drawn when that file is missing or unreadable.
QCursor programCursor();
// Draws the pointer picture (32 x 32, transparent back; hot spot at (1, 1)).
QImage drawCursorPicture();

// A large panel whose style sheet gives it a background (a see-through colour, rounded corners, a
// border) has that background painted in bands of a few lines, each the same as its part of the
// whole: Qt fills a larger area in parts on helper threads and waits for them, which costs more than
// the fill itself. What the panel shows does not change. Not for a widget that paints no background
// of Qt's (Qt::WA_NoSystemBackground, Qt::WA_OpaquePaintEvent).
void paintBackgroundInBands(QWidget* panel);
// The same for every child of a shown window whose style sheet gives it a background and which is
// tall enough for Qt to share its fill out.
void paintLargeBackgroundsInBands(QWidget& window);

} // namespace platform::ui
