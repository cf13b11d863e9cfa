/*
 * Offers five items, of which the first four can each be switched off by a flag in G_Locks. The
 * flags are read afresh for painting, pointer moves and clicks, so no copy of them can go stale. A
 * click hides the menu and closes the music before the opener for that caption runs.
 */
#include "shell/ui/frm_menu_setup.h"

#include "shell/ui/game_screen.h"
#include "platform/do_events.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_locks.h"

#include <QPointer>

frmMenuSetup::frmMenuSetup()
    : frmMenu(QStringLiteral("frmMenuSetup"), QStringLiteral("lblSetupSelect"), Menus::Menu_Kind::Setup, 2295,
              2745, 2360,
              {{QStringLiteral("  Player"), 200},
               {QStringLiteral("  Computer"), 680},
               {QStringLiteral("  Settings"), 1160},
               {QStringLiteral("  Images"), 1635},
               {QStringLiteral("  Admin"), 2115}}) {}

bool frmMenuSetup::Locked(int index) {
    switch (index) {
    case 0: return G_Locks.Lock_Player_Setup;
    case 1: return G_Locks.Lock_Computer_Setup;
    case 2: return G_Locks.Lock_Settings_Setup;
    case 3: return G_Locks.Lock_Image_Setup;
    default: return false;
    }
}

void frmMenuSetup::Paint_Menu() {
    for (int i = 0; i < Item_Count(); ++i) Paint_Rest(i);
    int first = 4;
    // Counting down leaves the lowest unlocked index in first: with 0 and 1 locked it ends at 2,
    // and with all four locked it stays at 4, Admin.
    for (int i = 3; i >= 0; --i) {
        if (Locked(i)) Paint_Disabled(i);
        else first = i;
    }
    Highlight(first);
}

void frmMenuSetup::Item_MouseMove(int index) {
    if (Is_Highlighted(index)) return;
    Paint_Rest(4);
    for (int i = 0; i < 4; ++i) {
        if (Locked(i)) Paint_Disabled(i);
        else Paint_Rest(i);
    }
    if (!Locked(index)) Highlight(index);
}

void frmMenuSetup::lblSetupSelect_Click(int index) {
    if (index < 0 || index >= Item_Count()) return;
    // Locked is asked here too, because this can be called directly and not just from a click on a
    // painted item.
    if (Is_Disabled(index) || Locked(index)) return;
    const QString caption = Item_Caption(index);
    if (frmHeader* h = Menus::Header()) h->Close_Arrows();
    hide();
    Menus::Close_Music();
    platform::doEvents();
    Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, caption);
    if (GameScreen* screen = Menus::Current_Game_Screen()) Menus::Set_Focus(screen->picDecoy);
}

#include "moc_frm_menu_setup.cpp"
