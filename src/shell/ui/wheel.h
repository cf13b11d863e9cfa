#pragma once
// The mouse wheel on screens that have no scrolling of their own: one window at a time is hooked.
// A hooked grid scrolls by whole rows, one row a notch; a hooked window is told the notches through
// its Mouse_Wheel member and turns its pages itself. Small movements of a fine wheel are summed
// until they make a whole notch of 120 units.
class QTableView;
class QWidget;

namespace Menus {

// One notch of the wheel, in Qt's angle units (eighths of a degree).
inline constexpr int kWheelNotch = 120;

// From now on the wheel scrolls this grid's rows: a notch away from the user moves the top row up
// by one, towards the user down by one, never past the first or the last row.
void Hook_Grid_Wheel(QTableView* grid);

// From now on the wheel over the window calls its Mouse_Wheel with the notches (lists, combo boxes
// and other controls that scroll by themselves keep their own wheel). The window must offer
// `Q_INVOKABLE void Mouse_Wheel(int Notches)` (or a slot of that name), called with a positive count
// for a turn away from the user, negative towards the user, never 0.
void Hook_Form_Wheel(QWidget* form);

// Ends the hook (the window's unload calls it; hooking again calls it first). Movement not yet worth
// a notch is forgotten. The hook also ends by itself when the hooked window is destroyed.
void Unhook_Wheel();

// The hooked grid or window, nullptr when none.
QWidget* Wheel_Hooked();
// Wheel movement received but not yet worth a whole notch.
int Wheel_Remainder();

// The top row of a grid (the first row in view) and setting it, rows counted from 0.
int Grid_Top_Row(const QTableView* grid);
void Set_Grid_Top_Row(QTableView* grid, int row);

} // namespace Menus
