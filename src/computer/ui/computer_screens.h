#pragma once
// Hands the computer's screens to the shell: the Setup menu's "Computer" item opens the computer
// setup screen, and the shell's show and hide of the computer-level popup reach frmCPU_PopUp.
namespace CPU_Player {

// Registers both with the shell (once, at start-up; calling it again changes nothing).
void Install_Computer_Screens();

} // namespace CPU_Player
