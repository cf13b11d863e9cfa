/*
 * Lays out a three-item menu on the frmMenu base, moves its highlight with the pointer, and turns
 * a click into a call of the Help opener with the item's caption.
 */
#include "shell/ui/frm_menu_help.h"

#include "shell/ui/game_screen.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/state_colours.h"

frmMenuHelp::frmMenuHelp()
    : frmMenu(QStringLiteral("frmMenuHelp"), QStringLiteral("lblHelpSelect"), Menus::Menu_Kind::Help, 1815,
              1785, 25550,
              {{QStringLiteral("  Help"), 195}, {QStringLiteral("  Credits"), 680}, {QStringLiteral("  About"), 1155}}) {}

void frmMenuHelp::Paint_Menu() {
    for (int i = 0; i < Item_Count(); ++i) Paint_Rest(i);
    Highlight(0);
}

void frmMenuHelp::Item_MouseMove(int index) {
    if (Is_Highlighted(index)) return;
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    // Only items whose text is not in the resting colour are repainted, so a move between items
    // leaves the others untouched.
    for (int i = 0; i < Item_Count(); ++i)
        if (Menus::Text_Color(item(i)).rgb() != text.rgb()) Paint_Rest(i);
    Highlight(index);
}

void frmMenuHelp::lblHelpSelect_Click(int index) {
    if (index < 0 || index >= Item_Count()) return;
    if (frmHeader* h = Menus::Header()) h->Close_Arrows();
    // Hidden first, so the menu is not left on screen while the opener runs.
    hide();
    Menus::Run_Menu_Opener(Menus::Menu_Kind::Help, Item_Caption(index));
    if (GameScreen* screen = Menus::Current_Game_Screen()) Menus::Set_Focus(screen->picDecoy);
}

#include "moc_frm_menu_help.cpp"
