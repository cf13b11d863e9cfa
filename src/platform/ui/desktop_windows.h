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
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::ui {

// Names the main screen (the shell's current screen). Without a source there is no main screen.
void setMainScreenSource(std::function<QWidget*()> source);
QWidget* mainScreen();

// Whether a window belongs in the task bar: the main screen, or a window without an owner while
// there is no main screen (the loading screen before the start screen, the Updater's window).
bool inTaskBar(const QWidget* window);
// The window that a window is kept above (see the top); nullptr for a window in the task bar and
// where there is none.
QWidget* keptAbove(const QWidget* window);

// Before a window goes on the screen: out of the task bar unless it belongs there, and kept above
// the window keptAbove names. Done again at every showing (the main screen changes).
void Prepare_To_Show(QWidget* window);
// After a window was shown or hidden: the windows on the screen follow the main screen in force,
// once the event loop is back.
void Task_Bar_Changed();

// Counts every showing and hiding of a window of the program (a key held down across one acts no
// more: see Form).
unsigned windowChanges();

} // namespace platform::ui
