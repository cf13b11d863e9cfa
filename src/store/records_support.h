#pragma once
// Small helpers shared by the records, statistics and achievements files, and the two popups these
// files can raise (a message and the achievement popup). The popups are hooks so this code needs no
// windows: start-up wires them to the message popup and to frmUnlocked, tests replace them.
#include "store/popup_answer.h"

#include <QString>
#include <functional>

namespace store::records_io {

// The shortest text of a single-precision value (at most seven significant digits) with the user's
// decimal sign: the form in which a new record is announced ("18", "25.47", "2.5").
QString Number_To_Local_Text(float value);

// A whole number read strictly: blanks around it allowed, a fraction rounded half to even. Throws
// AppError 13 ("Type mismatch") for an empty text or one that is not a number.
long long Strict_Whole_Number(const QString& text, const QString& source);

// Today's date in the stored form "m-d-yyyy" (the program's clock, which tests can fix).
QString Today_Stored_Date();

} // namespace store::records_io

namespace File_IO {

// Shows a message popup: body, title, kind, colour word and font size. The body is also left in
// Message_Text. Unwired, the message goes to the debug log.
using Records_Message_Function = std::function<void(const QString& body, const QString& title, Message_Kind kind,
                                                    const QString& colour, int fontSize)>;
Records_Message_Function& Records_Message_Hook();
void Records_Message(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                     int fontSize);

// Shows the achievement popup frmUnlocked modally for Achievement_Id and Achievement_Player; the
// popup records the unlock. Unwired, the unlock is recorded at once without a popup.
using Unlocked_Popup_Function = std::function<void()>;
Unlocked_Popup_Function& Unlocked_Popup_Hook();
void Show_Unlocked_Popup();

} // namespace File_IO
