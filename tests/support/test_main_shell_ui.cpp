// Linked into the screens' test programs of the shell and the layers above it, beside the test main:
// the game screens and the dartboard show the shell's popups, as in the program.
#include "shell/ui/popups.h"

namespace {
const bool board_popups_installed = (Menus::Install_Board_Popups(), true);
} // namespace
