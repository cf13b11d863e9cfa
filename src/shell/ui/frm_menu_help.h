#pragma once
// The Help menu: the help page of the main screen, the credits and the About window.
#include "shell/ui/frm_menu.h"

class frmMenuHelp : public frmMenu {
    Q_OBJECT
public:
    frmMenuHelp();

    void lblHelpSelect_Click(int index);

    void Item_MouseMove(int index) override;
    void Item_Click(int index) override { lblHelpSelect_Click(index); }

protected:
    void Paint_Menu() override;
};
