#pragma once
// The View menu: records, achievements ("Chevos"), statistics and the ladder (which may be locked).
#include "shell/ui/frm_menu.h"

class frmMenuView : public frmMenu {
    Q_OBJECT
public:
    frmMenuView();

    void lblViewSelect_Click(int index);
    static constexpr int kLadder = 3;

    void Item_MouseMove(int index) override;
    void Item_Click(int index) override { lblViewSelect_Click(index); }

protected:
    void Paint_Menu() override;
};
