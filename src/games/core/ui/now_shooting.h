#pragma once
// The "Now Shooting" panel of the game screens: the thrower's name in lblPlayerNow and the thrower's
// dart pictures.
#include <QString>

class GameScreen;
class QFrame;
class QLabel;
class QWidget;

namespace now_shooting {

// Writes name into label (the 2800-twip wide lblPlayerNow) in the largest point size from 24 down
// at which it fits, never below minSize. With elide, a name still too wide at the smallest size is
// cut short with an ellipsis.
void Show_Name(QLabel& label, const QString& name, double minSize, bool elide);

// Places the thrower's dart pictures (imgBarrelPlayer, imgShaftPlayer, imgFlightPlayer) in the panel
// as one dart whose barrel's top left corner is at (left, top) twips.
void Place_Thrower_Darts(GameScreen& screen, int left, int top);

// Dresses the panel (lblPlayerNow's parent, "fraNowShooting") as a rounded frame with the given
// background and border colours (style sheet colours) and places it (twips). Returns the panel.
QWidget* Dress_Panel(GameScreen& screen, const QString& background, const QString& border, int left, int top,
                     int width, int height);
// A new frame on the screen in the look of the dressed panel, under the object name name.
QFrame* Frame_Like_Panel(GameScreen& screen, const QString& name);

} // namespace now_shooting
