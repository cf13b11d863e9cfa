#pragma once
// How the program's windows stand on the desktop. The main screen (the start screen or the game
// screen in play) is the program's one entry in the desktop's task bar. Every other window (menus,
// popups, the settings and setup screens) stays out of the task bar and is kept above the window
// that opened it: the open modal window when there is one (a popup of the settings screen stays over
// the settings screen), else its owner, else the main screen.
//
// Form readies each of its windows through Prepare_To_Show before the window goes on the screen, and
// Show_Modal does so for any other window it shows; a window already on the screen follows a change
// of main screen once the event loop is back.
//
// A placed window (Placed_Window: a drop-down menu, a box beside a control) stands where the program
// puts it beside the window it is kept above, and takes no keys: no desktop places or stacks it. On
// Wayland it is a popup of that window, which the compositor places relative to it (a client cannot
// place a window of its own on the screen there); on X the window manager leaves it where it is put.
// The controls of a window are drawn in that window (no control gets a native window of its own).
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform::ui {

// Names the main screen (the shell's current screen). Without a source there is no main screen.
void setMainScreenSource(std::function<QWidget*()> source);
QWidget* mainScreen();

// The kind of a placed window (Form's extra flags).
inline constexpr Qt::WindowFlags Placed_Window = Qt::ToolTip | Qt::WindowDoesNotAcceptFocus;
// The kind of a modal window that must stand centred on its owner and takes no keys (the welcome
// window): on Wayland a placed window, whose keys stay with the window beneath (which the modal
// window blocks); on X a dialog, which the window managers leave where the program puts it and
// which has the activation while it is open.
Qt::WindowFlags placedModalWindow();
bool isPlacedWindow(const QWidget* window);

// Whether the desktop places every window of the program itself (a Wayland compositor: a client
// cannot put a window of its own anywhere on the screen; sway and KWin centre a dialog over the
// window it belongs to), rather than leaving it where the program puts it (X).
bool desktopPlacesWindows();
// How many pixels a window `height` tall must be made taller at its top (a see-through band) so
// that, centred over a window `ownerHeight` tall, its own area begins `top` pixels below that
// window's top; 0 where centring puts it there or lower already.
int centredTopBand(int ownerHeight, int height, int top);

// Whether a window belongs in the task bar: the main screen, or a window without an owner while
// there is no main screen (the loading screen before the start screen, the Updater's window).
bool inTaskBar(const QWidget* window);
// The window that a window is kept above (see the top); nullptr for a window in the task bar and
// where there is none.
QWidget* keptAbove(const QWidget* window);
// Names the window that a window without an owner is kept above while no modal window is open (a
// placed window that stands beside a control of that window); nullptr: the main screen again.
void setKeptAbove(QWidget* window, QWidget* above);

// Before a window goes on the screen: out of the task bar unless it belongs there, and kept above
// the window keptAbove names. Done again at every showing (the main screen changes).
void Prepare_To_Show(QWidget* window);
// After a window was shown or hidden: the windows on the screen follow the main screen in force,
// once the event loop is back.
void Task_Bar_Changed();

// A window that an open modal window blocks took the activation from the desktop (a click on it):
// the windows kept above it go above it again, with the keyboard in the topmost. The desktop is
// asked to activate the modal window; an X window manager raises it. A Wayland compositor may raise
// the clicked window over the popups kept above it and grant no such request (sway only marks the
// window urgent), while a window newly shown goes on top with the keyboard: where the keyboard has
// not come back a moment later, the popups are shown again, each after the one it is kept above.
// Placed windows and windows that take no keys stay as they are (they stand above the window
// beneath by themselves). On X the same is done where the X server still gives the keyboard to the
// blocked window a moment after the desktop gave it (XWayland: the compositor raised the clicked
// window and ignores the request), though Qt never shows that window the activation.
void Bring_Back_Above(QWidget* blocked);

// While a modal window is open the placed windows on the screen stand beneath it, as the windows
// they belong to do (on X nothing else would stack them below it); they come up again when the
// scope ends. Scopes nest: each leaves to the outer one the windows that one put beneath.
class Placed_Windows_Beneath {
  public:
    explicit Placed_Windows_Beneath(const QWidget* modal);
    ~Placed_Windows_Beneath();
    Placed_Windows_Beneath(const Placed_Windows_Beneath&) = delete;
    Placed_Windows_Beneath& operator=(const Placed_Windows_Beneath&) = delete;

  private:
    std::vector<QPointer<QWidget>> lowered_;
};

// Counts every showing and hiding of a window of the program (a key held down across one acts no
// more: see Form).
unsigned windowChanges();
// A screen laid over a stage was shown or hidden: for the count above, as a window of its own.
void Laid_Screen_Changed();

} // namespace platform::ui
