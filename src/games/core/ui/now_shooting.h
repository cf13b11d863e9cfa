#pragma once
// The "Now Shooting" panel of the game screens: the thrower's name in lblPlayerNow and the thrower's
// dart pictures.
#include <QString>

class GameScreen;
class QLabel;

namespace now_shooting {

// Writes name into label (the 2800-twip wide lblPlayerNow) in the largest point size from 24 down
// at which it fits, never below minSize. With elide, a name still too wide at the smallest size is
// cut short with an ellipsis.
void Show_Name(QLabel& label, const QString& name, double minSize, bool elide);

// Places the thrower's dart pictures (imgBarrelPlayer, imgShaftPlayer, imgFlightPlayer) in the panel
// as one dart whose barrel's top left corner is at (left, top) twips.
void Place_Thrower_Darts(GameScreen& screen, int left, int top);

} // namespace now_shooting
