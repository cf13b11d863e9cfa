#pragma once
// The Setup menu: the player, computer, settings and image setup screens (each may be locked by the
// administrator) and the admin log-in.
#include "shell/ui/frm_menu.h"

class frmMenuSetup : public frmMenu {
    Q_OBJECT
public:
    frmMenuSetup();

    // Chooses an item (the new-player offer calls it with 0 to open the player setup).
    void lblSetupSelect_Click(int index);
    // Whether the administrator has locked item 0 to 3 (Admin, item 4, is never locked).
    static bool Locked(int index);

    void Item_MouseMove(int index) override;
    void Item_Click(int index) override { lblSetupSelect_Click(index); }

protected:
    void Paint_Menu() override;
};
