#pragma once
// Connects the data store's questions, messages and errors to the program's popups. The store asks
// and reports through hooks so that it needs no windows; without these connections every Yes/No
// question of the store would be answered No, Save Game would never get its description, and the
// store's messages and errors would go to the log only.
#include <QString>

class QWidget;

// The window name the saved-game bookkeeping files saves under: the window's objectName (for
// example "frmCricket"), or its class name when it has none; empty for no window.
QString Store_Form_Name(const QWidget* form);

// Installs, once at start-up:
//  - the store's Yes/No and OK questions -> the message popup (with its answer),
//  - the store's text input (Save Game's description) -> the input popup,
//  - the store's error reporter -> the error popup,
//  - the records files' messages -> the message popup,
//  - the current screen's name for the saved-game bookkeeping -> Current_Form's window name.
// The player setup screen installs its own hook for opening a new profile.
void Install_Store_Hooks();
