#pragma once
// A read-out of what the program shows, for checks that drive the real program from outside (the
// desktop check under a window manager). Only when the environment variable VANTOREL_TEST_PROBE
// names a file path P: whenever the file P.ask appears, the program removes it and writes P.state
// (whole, through a temporary file), one fact a line:
//
//   current <name>                      the main screen (Current_Form)
//   active <name>                       the active window ("-" when none)
//   focus <window>/<control>            the control with the keyboard focus ("-" when none)
//   modal <name>                        the open modal window ("-" when none)
//   window <name> <x> <y> <w> <h>       each visible window, its place on the screen in pixels
//   header <x> <y> <w> <h> <r> <g> <b>  the header bar's place on the screen and its colour
//   control <window> <name> <x> <y> <text>  each visible named clickable label, list box or turn
//                                       button of the header, a menu, the main screen or the modal
//                                       window: its centre on the screen and its caption
//   board <x> <y> <w> <h>               a game screen's board picture on the screen (its 14400 twips
//                                       square, in pixels)
//   label <window> <name> <text>        each visible named label, text box or list line of the
//                                       main screen and of the modal window (line breaks as "|")
//   place <window> <name> <x> <y> <w> <h>  each visible named control of the main screen and of the
//                                       modal window: its place on the screen in pixels
//
// Window names are object names (frmStart, frm01, frmMessage, ...). Nothing runs when the variable
// is not set.
#include <QString>

namespace Menus {
void Install_Test_Probe();
// The read-out itself (tests).
QString Test_Probe_State();
} // namespace Menus
