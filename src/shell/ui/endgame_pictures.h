#pragma once
// The pictures of the end-of-game screen and the two popups, drawn here so the program needs no
// picture files for them: the stats ticks, the winner's marker, the trophy and the line icon of the
// achievement popup, and the badge behind the record announcement.
#include <QImage>
#include <QPixmap>

namespace Endgame::Pictures {

QPixmap Tick_On(int sidePx);                      // a green tick in a white box
QPixmap Tick_Off(int sidePx);                     // the empty white box
QPixmap Tick_Inactive(int sidePx);                // a greyed box: the row cannot be ticked
QPixmap Winner_Marker(int widthPx, int heightPx); // a gold cup pointing at the winner's row
QPixmap Trophy();                                 // 85 x 78, transparent around the cup
QPixmap Line_Icon();                              // 36 x 35 star beside the achievement line, on green
QPixmap Record_Badge(int widthPx, int heightPx);  // gold rosette background of the record popup

} // namespace Endgame::Pictures
