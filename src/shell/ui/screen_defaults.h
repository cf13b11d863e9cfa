#pragma once
// The saved defaults on a game screen's settings panel, as the screen loads (Get_Defaults).
class QWidget;

namespace Menus {

// Get_Defaults: the screen's settings panel takes the saved defaults. Panel controls are found by
// their object name; an element of a control array is named "name(index)", e.g. "optGameType(2)".
// The player names of the last game are cleared and two players set first. Errors (a control the
// panel lacks, a value it cannot take): the error popup "Get_Defaults in Menus".
void Get_Defaults(QWidget& screen);

} // namespace Menus
