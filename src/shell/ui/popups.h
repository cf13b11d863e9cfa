#pragma once
// The message, input and error popups every screen informs and asks through. The message and input
// popups return their answer; it is also left in the shared state (Message_Result, as its number),
// with Input_Text and Popup_Kind.
#include "store/popup_answer.h"

#include <QString>

#include <exception>

namespace Menus {

// Shows the message popup modally and returns its answer when it has closed: OK, Yes, or No (also
// Cancel and any close without a button). Colour "Red", "Yellow" or "Blue" (exact) sets the title
// band and the sound; fontSize is the body's size in points. CR LF in the body breaks lines.
Popup_Answer Message_Popup(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                           int fontSize);

// Shows the input popup with a title and a default text. OK: answers OK with the text in
// Input_Text. Cancel, Esc, the close cross or a close by the window manager: Cancel, Input_Text
// unchanged.
Popup_Answer Input_Popup(const QString& title, const QString& defaultText);

// The three-line error text: "Error Number:" with the number (a blank before a number >= 0),
// "Subroutine: " with the procedure ("Name in Component"), "Description: " with the description.
QString Format_Error_Text(const QString& procedure, long number, const QString& description);

// The red popup titled "Error" with the error text (also left in Message_Text).
void Error_Popup(const QString& procedure, long number, const QString& description);

// For error traps: shows the exception caught in a catch block (an AppError with its number and
// description, any other exception with its text) as Error_Popup(procedure + " in " + component).
// Call it inside the catch block.
void Error_Trap(const QString& procedure, const QString& component);
void Error_Trap(const QString& procedure, const QString& component, const std::exception& e);

// Plays a popup's own sound through the sound player without waiting, when the file exists;
// silent while Mute_Sounds is set.
void Play_Popup_Sound(const QString& path);
// True while Play_Popup_Sound starts a sound. The sound player then keeps a failure to itself, as
// for a missing file: the error popup it would show has a sound of its own, so a broken sound
// output would otherwise open error popups without end.
bool Popup_Sound_Starting();

} // namespace Menus
