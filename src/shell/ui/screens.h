#pragma once
// Where the shell finds the screens it opens. The game screens register a factory under their
// Games menu caption (their entry's caption in the game list, store/games.h); the Setup, View and
// Help items and the Games menu's Load Game have openers registered under their caption. A menu
// item without an opener does nothing when chosen. The few windows of other parts of the program
// that the header and the menus only show or hide (the computer-level popup, the picture show) are
// reached through hooks here.
#include <QString>
#include <QStringList>

#include <functional>

class GameScreen;
class QWidget;
namespace store {
struct Game_Descriptor;
}

namespace Menus {

// ---- Game screens ----------------------------------------------------------------------------
using Game_Screen_Factory = std::function<GameScreen*()>;

// Registers the screen of a Games menu item (its entry's caption, without blanks).
void Register_Game_Screen(const QString& caption, Game_Screen_Factory factory);
bool Has_Game_Screen(const QString& caption);
// A new screen for the caption (not shown); nullptr when none is registered. A screen made ahead
// for the caption (see Make_Spare_Screens) is handed out when there is one.
GameScreen* Create_Game_Screen(const QString& caption);

// Screens made ahead: each a new screen of its game, laid (hidden) over the stage of the moment,
// made one at a time while the event loop has nothing else to do, so that the click on a game shows
// its screen without waiting for it to be made. The captions are made in the order given (the
// games' own entries only; the competitions are made at the click); spares already made for them
// stay, at most one per game, until one is handed out or the theme's colours, the display factor,
// the settings (read or saved), the list of players or a background picture change after it was
// made: then all of them go, one at a time while the event loop is idle, and are made anew; a stale
// one is never handed out. Each spare has its background picture and its player boxes' lists loaded
// as it is made (where that brings no message), so that its load at the click does only the rest,
// and is painted once out of sight in a later idle moment (not while a choice is under way), so that
// its first paint on the screen only draws.
// A spare is nowhere among the loaded windows until it is handed out.
void Make_Spare_Screens(const QStringList& captions);
// Spares of every game but the one on screen: asked for once the start screen is up and after each
// switch of game, so that every pick finds its screen made.
void Make_Spares_Of_The_Games();
// Makes no further spares.
void Stop_Making_Spare_Screens();
// Makes no further spares and lets those made go, one at a time once the event loop is idle.
void Drop_Spare_Screens();
// Whether the screen is a spare that has not been handed out.
bool Is_Spare_Screen(const QWidget* w);
// Gives the parts of the screen's boxes that the style sheets draw as the box itself a style sheet
// of their own that sets nothing, so that their looks go with them when the screen is deleted (see
// screens.cpp). Every game screen made here has had it; again once it is shown, for the parts its
// load made.
void Keep_Looks_With_Their_Parts(QWidget& screen);

// The Games menu caption of a game screen's window name, compared exactly; empty for a window that is
// no entry's screen.
QString Game_Caption_Of_Form(const QString& formName);
// The window name of a Games menu caption (blanks around it do not count); empty for any other.
QString Form_Name_Of_Game(const QString& caption);
// The entry whose Games menu item text Current_Game holds (two blanks and the caption, exactly);
// nullptr for any other text (the start screen's, Load Game's, none).
const store::Game_Descriptor* Game_Of_Current_Game(const QString& currentGame);

// ---- Menu items --------------------------------------------------------------------------------
enum class Menu_Kind { Games, Setup, View, Help };
// Opens the item's screen; a modal screen returns when it has closed.
using Menu_Opener = std::function<void()>;

// Registers what a menu item opens (caption without blanks, e.g. Setup "Player", View "Ladder",
// Games "Load Game"). A later registration replaces an earlier one; an empty opener removes it.
void Register_Menu_Opener(Menu_Kind menu, const QString& caption, Menu_Opener opener);
bool Has_Menu_Opener(Menu_Kind menu, const QString& caption);
// Runs the item's opener; false (and nothing done) when it has none.
bool Run_Menu_Opener(Menu_Kind menu, const QString& caption);

// ---- Windows of other parts that the shell shows or hides ---------------------------------------
struct Shell_Windows {
    // The computer-level popup: shown beside a game screen's settings panel, hidden by START, Exit
    // and a screen switch.
    std::function<void(GameScreen& screen, int leftTwips, int topTwips)> Show_CPU_Popup;
    std::function<void()> Hide_CPU_Popup;
    // The timed picture show, modal.
    std::function<void()> Show_Picture_Show;
    // The welcome screen, modal (start-up, unless switched off).
    std::function<void()> Show_Welcome;
    // The help page of a window (F1, Help item).
    std::function<void(QWidget* window)> Show_Help;
    // The on-screen keyboard for a window.
    std::function<void(QWidget* window)> Show_Keyboard;
};
Shell_Windows& Windows();

// Forgets every registration (tests).
void Clear_Screen_Registry();

} // namespace Menus

namespace Menus {
// Registers the screens of the shell's own neighbours that exist in this build (help pages,
// credits, about, welcome, ...). Called once by the program at start-up.
void Install_Standard_Screens();
} // namespace Menus
