#pragma once
// Switching the main screen and the shell procedures every game screen relies on: the header bar
// over the current main screen, its game name and its START and Settings labels, the return to the
// start screen, the background picture, start sound and saved defaults of a game screen, and the
// end of the program. A game screen runs the shell's part of its opening and closing while there is
// a stage (Screen_Stage), as always in the program.
#include <QString>
#include <QWidget>

#include <functional>

class frmStart;
class frmHeader;
class GameScreen;
namespace store {
struct Game_Descriptor;
}

namespace Menus {

// ---- The main screens --------------------------------------------------------------------------
// The start screen while it exists (it lives until shut-down).
frmStart* Start_Screen();
void Set_Start_Screen(frmStart* screen);
bool Is_Start_Screen(const QWidget* w);
// The window the game screens are laid over (they then make no window of their own): the start
// screen while it lives and the program has not ended; otherwise none.
QWidget* Screen_Stage();
// Current_Form as a game screen, or nullptr.
GameScreen* Current_Game_Screen();
// A loaded, not yet closed window by its window name (e.g. "frmTournament"); nullptr when none.
QWidget* Loaded_Window(const QString& formName);

// ---- The header bar ------------------------------------------------------------------------------
// The loaded header, or nullptr.
frmHeader* Header();
// Loads the header afresh over the owner at Left = Main_Left - 10, Top = Main_Top, shown modeless:
// the one header bar of the program (made on first use) moves to the owner, is put back to its
// design state and runs its load step.
frmHeader* Reload_Header(QWidget* owner);

// Shows or hides the header's START label (nothing while there is no header).
void Show_Header_Start(bool visible);
// Load_Header: the header is loaded afresh over the screen, which gets the program's pointer.
void Load_Header(QWidget& screen);
// Header_Name: the header's game name (font, size, top, caption) by Current_Game.
void Header_Name();
// The face of the entry's name in the header loaded and kept ahead, so that its first showing does
// not look it up on the system.
void Load_Header_Face_Ahead(const store::Game_Descriptor& game);
// Main_Form_Check: START, Settings, its divider and arrow shown on a game screen, hidden (and no
// game name) on the start screen; no START over a running tournament with its panel closed.
void Main_Form_Check();
// Update_Settings_Arrow: the Settings arrow reads "5" while the panel of Current_Form is open.
void Update_Settings_Arrow();
// Return_To_Start: the start screen becomes Current_Form again, under a fresh header.
void Return_To_Start();

// ---- What a game screen asks at load ---------------------------------------------------------------
void Get_Background_Image(GameScreen& screen, int slot);
// The same for a screen made ahead of its choice: sets the picture when it can be had without a
// message (the file is there and is a picture) and answers whether it did; otherwise the screen's
// load shows it, or its message, as it opens.
bool Get_Background_Image_Ahead(GameScreen& screen, int slot);
void Play_Startup_Sound(const QString& section, const QString& event, bool wait);
// The saved defaults: shell/ui/screen_defaults.h.
// Redraw_Form: the screen and all its children repaint at once.
void Redraw_Form(QWidget& screen);
// Set_Focus: the control takes the keyboard focus and its window becomes the active window;
// failures are ignored.
void Set_Focus(QWidget* control);

// A control of a screen by its object name (array elements "name(index)"). Raises AppError 424
// ("Object required") naming the control when the screen has none.
QWidget* Named_Control(QWidget& screen, const QString& name, int index = -1);

// The "Close" command of the sound player: stops a song or sound playing through it.
void Close_Music();

// ---- Shut-down -------------------------------------------------------------------------------------
// Every window shown from now on is remembered in showing order, for the shut-down.
void Track_Loaded_Windows();
// Shutdown: stops the sound player, clears the flags that make screens ask before closing, closes
// every loaded window from the last loaded to the first (errors ignored) and ends the program.
void Shutdown();
// How the program ends (default: leave the event loop with exit code 0). Tests record it instead.
using Program_End = std::function<void()>;
Program_End Set_Program_End(Program_End end);
// True once Shutdown has run (main() then does not enter the event loop); tests reset it.
bool Program_Ended();
void Reset_Program_Ended();

// Names the current screen (Current_Form) the main screen, the program's one window in the task bar
// (once, at start-up).
void Install_Main_Screen();

} // namespace Menus
