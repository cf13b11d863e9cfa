#include "shell/ui/frm_menu_games.h"

#include "shell/ui/game_screen.h"
#include "platform/do_events.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/games.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_window.h"

#include <QPointer>

namespace {
const QString kLoadGame = QStringLiteral("Load Game");
const QString kSaveGame = QStringLiteral("Save Game");

// Twips of the menu window and its rows.
constexpr int kMenuWidth = 2385;
constexpr int kFirstTop = 200;        // the first game's item
constexpr int kGameStep = 480;        // from one game's item to the next
constexpr int kDividerGap = 25;       // from below the last game to the dividing line
constexpr int kDividerHeight = 30;    // the line's thickness
constexpr int kCompetitionGap = 180;  // from below the last game to the first competition
constexpr int kCompetitionStep = 460; // from one competition to the next
constexpr int kFileStep = 480;        // to Load Game, and from Load Game to Save Game
constexpr int kBottomMargin = 630;    // from Save Game's top to the window's bottom
} // namespace

// The games of the list in its order, then the competitions, then Load Game and Save Game; the
// dividing line between the games and the competitions.
frmMenuGames::Layout frmMenuGames::List_Layout() {
    Layout layout;
    QList<Item> competitions;
    for (const store::Game_Descriptor* game : store::Games()) {
        const QString caption = QStringLiteral("  ") + QString::fromUtf8(game->caption);
        if (game->group == store::Menu_Group::Game)
            layout.items.append({caption, kFirstTop + kGameStep * int(layout.items.size())});
        else
            competitions.append({caption, 0});
    }
    const int next = kFirstTop + kGameStep * int(layout.items.size());
    layout.dividerTop = next + kDividerGap;
    int top = next + kCompetitionGap - kFileStep; // Load Game's row when there is no competition
    for (int j = 0; j < int(competitions.size()); ++j) {
        top = next + kCompetitionGap + kCompetitionStep * j;
        layout.items.append({competitions[j].caption, top});
    }
    top += kFileStep;
    layout.items.append({QStringLiteral("  ") + kLoadGame, top});
    top += kFileStep;
    layout.items.append({QStringLiteral("  ") + kSaveGame, top});
    layout.height = top + kBottomMargin;
    return layout;
}

frmMenuGames::frmMenuGames() : frmMenuGames(List_Layout()) {}

frmMenuGames::frmMenuGames(const Layout& layout)
    : frmMenu(QStringLiteral("frmMenuGames"), QStringLiteral("lblGameSelect"), Menus::Menu_Kind::Games,
              kMenuWidth, layout.height, 0, layout.items) {
    LineMenuDiv = new Line_Shape(this);
    platform::ui::placeTwips(LineMenuDiv, 0, layout.dividerTop, kMenuWidth, kDividerHeight);
}

int frmMenuGames::Game_Item(const QString& caption) const {
    for (int i = 0; i < Item_Count(); ++i)
        if (Item_Caption(i) == caption) return i;
    return -1;
}

int frmMenuGames::Current_Game_Item() const {
    if (!G_Game.Current_Form) return -1;
    const QString caption = Menus::Game_Caption_Of_Form(G_Game.Current_Form->objectName());
    return caption.isEmpty() ? -1 : Game_Item(caption);
}

bool frmMenuGames::Item_Available(int index) const {
    const QString caption = Item_Caption(index);
    if (index == Current_Game_Item()) return false;
    if (caption == QLatin1String("Tournament") && G_Game.Tournament_In_Progress) return false;
    if ((caption == kSaveGame || caption == kLoadGame) && G_Locks.Lock_Save_Load) return false;
    if (caption == kSaveGame && !(Save_Game_Offered() && G_Game.Game_In_Progress)) return false;
    return true;
}

bool frmMenuGames::Save_Game_Offered() {
    const store::Game_Descriptor* game = Menus::Game_Of_Current_Game(G_Game.Current_Game);
    return !game || game->save_game_item;
}

void frmMenuGames::Show_Item_Colors() {
    for (int i = 0; i < Item_Count(); ++i) {
        if (Item_Available(i)) Paint_Rest(i);
        else Paint_Disabled(i);
    }
}

void frmMenuGames::Paint_Menu() {
    Menus::Set_Text_Color(LineMenuDiv, Menus::Theme_Color(G_Colours.Color_Text));
    Show_Item_Colors();
    // The first game, or the second while the first one's screen is current (its item is disabled).
    Highlight(Current_Game_Item() == 0 ? 1 : 0);
    G_Window.Menu_Busy = false;
    Make_Spares(-1);
}

void frmMenuGames::Make_Spares(int first) {
    QStringList captions;
    if (first >= 0 && first < Item_Count() && Item_Available(first)) captions.append(Item_Caption(first));
    for (int i = 0; i < Item_Count(); ++i)
        if (i != first && Item_Available(i)) captions.append(Item_Caption(i));
    Menus::Make_Spare_Screens(captions);
}

void frmMenuGames::hideEvent(QHideEvent* e) {
    // A menu closed without a choice leaves the spares being made for the screen on show.
    if (choosing_) Menus::Stop_Making_Spare_Screens();
    else Menus::Make_Spares_Of_The_Games();
    frmMenu::hideEvent(e);
}

void frmMenuGames::Item_MouseMove(int index) {
    if (Is_Highlighted(index)) return;
    Show_Item_Colors();
    if (Item_Available(index)) {
        Highlight(index);
        // The game under the pointer is the likeliest next: made ahead before the others.
        if (isVisible()) Make_Spares(index);
    }
}

void frmMenuGames::Form_Click() {
    for (int i = 0; i < Item_Count(); ++i) {
        const QString caption = Item_Caption(i);
        if (caption == kLoadGame || caption == kSaveGame) continue;
        if (Has_Highlight_Back(i)) {
            G_Window.Menu_Busy = false;
            lblGameSelect_Click(i);
            return;
        }
    }
}

void frmMenuGames::lblGameSelect_Click(int index) {
    if (index < 0 || index >= Item_Count()) return;
    // The painted state decides while the menu is open; a call from elsewhere (the saved-game list)
    // asks the rules, since the colours may still be those of an earlier opening.
    if (G_Window.Menu_Busy || (isVisible() && Is_Disabled(index)) || !Item_Available(index)) return;
    // Once the choice is done (its screen shown, or none), the screen left behind and any spare
    // missing are made ahead for the next one.
    QPointer<frmMenuGames> self(this);
    choosing_ = true;
    struct Choice_Done {
        QPointer<frmMenuGames>& menu;
        ~Choice_Done() {
            if (menu) menu->choosing_ = false;
            Menus::Make_Spares_Of_The_Games();
        }
    } done{self};
    // The event loop runs on the way to the new screen: nothing more is made ahead meanwhile.
    Menus::Stop_Making_Spare_Screens();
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
    G_Window.Previous_Game = G_Game.Current_Game;
    G_Game.Current_Game = item(index)->text();
    Menus::Close_Music();
    platform::doEvents();

    QPointer<QWidget> old(G_Game.Current_Form);
    const bool closeOld = old && !Menus::Is_Start_Screen(old) &&
                          !(old->objectName() == QLatin1String("frmTournament") && G_Game.Tournament_In_Progress);

    if (caption == kLoadGame) {
        // What is chosen in the saved-games list is made then, for the game as it is loaded.
        Menus::Drop_Spare_Screens();
        if (self) hide();
        Menus::Run_Menu_Opener(Menus::Menu_Kind::Games, kLoadGame);
        G_Game.Current_Game = G_Window.Previous_Game;
        return;
    }
    if (caption == kSaveGame) {
        if (self) hide();
        QPointer<GameScreen> screen(Menus::Current_Game_Screen());
        if (screen) screen->Save_Game();
        G_Game.Current_Game = G_Window.Previous_Game;
        return;
    }

    if (old && old->objectName() == Menus::Form_Name_Of_Game(caption)) return;
    // A game that runs on the screen to be closed asks first (the menu makes way for the question);
    // No keeps the game.
    QPointer<GameScreen> oldScreen(closeOld ? qobject_cast<GameScreen*>(old.data()) : nullptr);
    if (oldScreen && oldScreen->info().Asks_To_Quit && oldScreen->Game_Running()) {
        hide();
        if (!oldScreen->Confirm_Quit()) {
            G_Game.Current_Game = G_Window.Previous_Game;
            return;
        }
    }
    // The menu makes way at once: the desktop takes it off the screen while the new screen is made,
    // and that screen then comes up whole in one picture.
    if (self) hide();
    GameScreen* created = Menus::Create_Game_Screen(caption);
    if (!created) {
        if (oldScreen) oldScreen->Keep_Quit_Question();
        return;
    }
    QPointer<GameScreen> screen(created);
    G_Game.Current_Form = created;
    for (std::size_t i = 1; i <= 12; ++i) G_Game.Game_Player_Names[i].clear();
    G_Window.Menu_Busy = true;
    G_Game.Game_In_Progress = false;
    // The screen being left keeps its last picture until it is closed: the header bar leaves it for
    // the new screen as that one loads, and repainting the place the bar leaves would cost a frame
    // that nobody sees, ahead of the new screen's first.
    if (closeOld && old) old->setUpdatesEnabled(false);
    created->show();
    if (screen) {
        screen->raise();
        screen->activateWindow();
    }
    platform::doEvents();
    if (screen) Menus::Keep_Looks_With_Their_Parts(*screen);
    if (auto& hideCpu = Menus::Windows().Hide_CPU_Popup) hideCpu();
    if (self) hide();
    if (closeOld && old) old->close();
    // A screen that is still open (its unload said no) paints again.
    if (closeOld && old) old->setUpdatesEnabled(true);
    G_Window.Menu_Busy = false;
}

#include "moc_frm_menu_games.cpp"
