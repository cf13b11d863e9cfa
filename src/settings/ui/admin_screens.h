#pragma once
// The administration area: the Setup menu's "Admin" item opens the admin log-in box.

namespace Menus {
// Registers the Setup menu's "Admin" item. Called once by the program at start-up.
void Install_Admin_Screens();
} // namespace Menus
