#include "settings/ui/admin_screens.h"

#include "settings/ui/frm_password.h"
#include "shell/ui/screens.h"

namespace Menus {
void Install_Admin_Screens() {
    // Never locked: the administrator must always be able to get back in.
    Register_Menu_Opener(Menu_Kind::Setup, QStringLiteral("Admin"), [] { frmPassword::Show(); });
}
} // namespace Menus
