/*
 * Offers four items, of which the ladder alone can be locked. Painting, pointer moves and clicks
 * each read the lock flag anew, and a permitted click hides the menu, runs the View opener with
 * the item's caption and then gives the focus to the game screen if there is one.
 */
#include "shell/ui/frm_menu_view.h"

#include "shell/ui/game_screen.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/state_colours.h"
#include "store/state_locks.h"

frmMenuView::frmMenuView()
    : frmMenu(QStringLiteral("frmMenuView"), QStringLiteral("lblViewSelect"), Menus::Menu_Kind::View, 1935,
              2295, 23630,
              {{QStringLiteral("  Records"), 195},
               {QStringLiteral("  Chevos"), 680},
               {QStringLiteral("  Stats"), 1160},
               {QStringLiteral("  Ladder"), 1635}}) {}

void frmMenuView::Paint_Menu() {
    for (int i = 0; i < Item_Count(); ++i) Paint_Rest(i);
    if (G_Locks.Lock_Ladder) Paint_Disabled(kLadder);
    Highlight(0);
}

void frmMenuView::Item_MouseMove(int index) {
    if (Is_Highlighted(index)) return;
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    for (int i = 0; i < Item_Count(); ++i)
        if (Menus::Text_Color(item(i)).rgb() != text.rgb()) Paint_Rest(i);
    // Must follow the loop, which can paint a locked ladder as resting when its colour differs
    // from the text colour; this puts the disabled look back.
    if (G_Locks.Lock_Ladder) Paint_Disabled(kLadder);
    else Paint_Rest(kLadder);
    if (!(index == kLadder && G_Locks.Lock_Ladder)) Highlight(index);
}

void frmMenuView::lblViewSelect_Click(int index) {
    if (index < 0 || index >= Item_Count()) return;
    if (Is_Disabled(index) || (index == kLadder && G_Locks.Lock_Ladder)) return;
    if (frmHeader* h = Menus::Header()) h->Close_Arrows();
    hide();
    Menus::Run_Menu_Opener(Menus::Menu_Kind::View, Item_Caption(index));
    if (GameScreen* screen = Menus::Current_Game_Screen()) Menus::Set_Focus(screen->picDecoy);
}

#include "moc_frm_menu_view.cpp"
