#include "shell/ui/frm_menu_games.h"

#include "board/ui/game_screen.h"
#include "platform/do_events.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/globals.h"

#include <QPointer>

namespace {
const QString kLoadGame = QStringLiteral("Load Game");
const QString kSaveGame = QStringLiteral("Save Game");
} // namespace

frmMenuGames::frmMenuGames(QWidget* owner)
    : frmMenu(owner, QStringLiteral("frmMenuGames"), QStringLiteral("lblGameSelect"), Menus::Menu_Kind::Games, 2385,
              6270, 0,
              {{QStringLiteral("  '01"), 200},
               {QStringLiteral("  ATC"), 680},
               {QStringLiteral("  Baseball"), 1160},
               {QStringLiteral("  Cricket"), 1640},
               {QStringLiteral("  Golf"), 2120},
               {QStringLiteral("  Killer"), 2600},
               {QStringLiteral("  Pint Battle"), 3080},
               {QStringLiteral("  Shanghai"), 3560},
               {QStringLiteral("  Practice"), 4220},
               {QStringLiteral("  Tournament"), 4680},
               {QStringLiteral("  Load Game"), 5160},
               {QStringLiteral("  Save Game"), 5640}}) {
    LineMenuDiv = new Line_Shape(this);
    platform::ui::placeTwips(LineMenuDiv, 0, 4065, 2385, 30);
}

int frmMenuGames::Game_Item(const QString& caption) const {
    for (int i = 0; i < Item_Count(); ++i)
        if (Item_Caption(i) == caption) return i;
    return -1;
}

int frmMenuGames::Current_Game_Item() const {
    if (!G.Current_Form) return -1;
    const QString caption = Menus::Game_Caption_Of_Form(G.Current_Form->objectName());
    return caption.isEmpty() ? -1 : Game_Item(caption);
}

bool frmMenuGames::Item_Available(int index) const {
    const QString caption = Item_Caption(index);
    if (index == Current_Game_Item()) return false;
    if (caption == QLatin1String("Tournament") && G.Tournament_In_Progress) return false;
    if ((caption == kSaveGame || caption == kLoadGame) && G.Lock_Save_Load) return false;
    if (caption == kSaveGame && !(G.Current_Game != QLatin1String("  Practice") && G.Game_In_Progress)) return false;
    return true;
}

void frmMenuGames::Show_Item_Colors() {
    for (int i = 0; i < Item_Count(); ++i) {
        if (Item_Available(i)) Paint_Rest(i);
        else Paint_Disabled(i);
    }
}

void frmMenuGames::Paint_Menu() {
    Menus::Set_Text_Color(LineMenuDiv, Menus::Theme_Color(G.Color_Text));
    Show_Item_Colors();
    const bool on01 = G.Current_Form && G.Current_Form->objectName() == QLatin1String("frm01");
    Highlight(Game_Item(on01 ? QStringLiteral("ATC") : QStringLiteral("'01")));
    G.Menu_Busy = false;
}

void frmMenuGames::Item_MouseMove(int index) {
    if (Is_Highlighted(index)) return;
    Show_Item_Colors();
    if (Item_Available(index)) Highlight(index);
}

void frmMenuGames::Form_Click() {
    for (int i = 0; i < Item_Count(); ++i) {
        const QString caption = Item_Caption(i);
        if (caption == kLoadGame || caption == kSaveGame) continue;
        if (Has_Highlight_Back(i)) {
            G.Menu_Busy = false;
            lblGameSelect_Click(i);
            return;
        }
    }
}

void frmMenuGames::lblGameSelect_Click(int index) {
    if (index < 0 || index >= Item_Count()) return;
    // The painted state decides while the menu is open; a call from elsewhere (the saved-game list)
    // asks the rules, since the colours may still be those of an earlier opening.
    if (G.Menu_Busy || (isVisible() && Is_Disabled(index)) || !Item_Available(index)) return;
    const QString caption = Item_Caption(index);
    GameScreen* current = Menus::Current_Game_Screen();
    // An item whose screen is not part of the program yet does nothing.
    if (caption == kLoadGame) {
        if (!Menus::Has_Menu_Opener(Menus::Menu_Kind::Games, kLoadGame)) return;
    } else if (caption == kSaveGame) {
        if (!current) return;
    } else if (!Menus::Has_Game_Screen(caption)) {
        return;
    }

    if (frmHeader* h = Menus::Header()) h->Close_Arrows();
    G.Previous_Game = G.Current_Game;
    G.Current_Game = item(index)->text();
    QPointer<frmMenuGames> self(this);
    Menus::Close_Music();
    platform::doEvents();

    QPointer<QWidget> old(G.Current_Form);
    const bool closeOld = old && !Menus::Is_Start_Screen(old) &&
                          !(old->objectName() == QLatin1String("frmTournament") && G.Tournament_In_Progress);

    if (caption == kLoadGame) {
        if (self) hide();
        Menus::Run_Menu_Opener(Menus::Menu_Kind::Games, kLoadGame);
        G.Current_Game = G.Previous_Game;
        return;
    }
    if (caption == kSaveGame) {
        if (self) hide();
        QPointer<GameScreen> screen(Menus::Current_Game_Screen());
        if (screen) screen->Save_Game();
        G.Current_Game = G.Previous_Game;
        return;
    }

    if (old && old->objectName() == Menus::Form_Name_Of_Game(caption)) return;
    GameScreen* created = Menus::Create_Game_Screen(caption);
    if (!created) return;
    QPointer<GameScreen> screen(created);
    G.Current_Form = created;
    for (std::size_t i = 1; i <= 12; ++i) G.Game_Player_Names[i].clear();
    G.Menu_Busy = true;
    G.Game_In_Progress = false;
    created->show();
    if (screen) {
        screen->raise();
        screen->activateWindow();
    }
    platform::doEvents();
    if (auto& hideCpu = Menus::Windows().Hide_CPU_Popup) hideCpu();
    if (self) hide();
    if (closeOld && old) old->close();
    G.Menu_Busy = false;
}
