/*
 * Connects the shell to the computer's windows through callbacks, so that the shell opens the
 * setup screen and shows or hides the level popup, which also receives the calling screen's
 * fraSettings.
 */
#include "computer/ui/computer_screens.h"

#include "shell/ui/game_screen.h"
#include "computer/ui/frm_cpu.h"
#include "computer/ui/frm_cpu_popup.h"
#include "shell/ui/screens.h"

namespace CPU_Player {

void Install_Computer_Screens() {
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Computer"), [] { frmCPU::Show(); });
    Menus::Windows().Show_CPU_Popup = [](GameScreen& screen, int left, int top) {
        frmCPU_PopUp::Show_At(&screen, left, top, screen.fraSettings);
    };
    Menus::Windows().Hide_CPU_Popup = [] { frmCPU_PopUp::Hide_Popup(); };
}

} // namespace CPU_Player
