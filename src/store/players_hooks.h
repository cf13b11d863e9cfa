#pragma once
// The player, save and picture files ask the user and report errors through these hooks, so the
// file code needs no windows. Start-up wires them to the message and input popups; tests replace
// them with scripted answers. Unwired, a question is answered No, a message goes to the data
// store's message hook (File_IO::Records_Message), an error to File_IO::Report_Error (the common
// error reporter), and an award asks File_IO::AchievementUnlocked and shows the achievement popup
// hook when the award is new.
#include "store/popup_answer.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace store {

// One message popup: body, title, kind (OK, or Yes and No), colour word ("Red", "Yellow",
// "Blue") and font size.
struct Popup_Request {
    QString body;
    QString title;
    Message_Kind kind = Message_Kind::OK;
    QString colour;
    int font_size = 14;
};

// Shows a message popup and returns its answer.
using Ask_Function = std::function<Popup_Answer(const Popup_Request&)>;
// Shows the error popup for a procedure ("Offer_New_Profile in File_IO"), number and description.
using Error_Function = std::function<void(const QString& procedure, long number, const QString& description)>;
// Shows the input popup with a title and default text; nothing when it was cancelled.
using Input_Function =
    std::function<std::optional<QString>(const QString& title, const QString& defaultText)>;
// Awards an achievement to a player (Achievement_Player and Achievement_Id are set before it runs).
using Award_Function = std::function<void(const QString& player, int achievementId)>;
// Opens the player setup screen with the name filled in.
using Open_Setup_Function = std::function<void(const QString& name)>;

// The hooks themselves (settable; an empty function falls back to the unwired behaviour).
Ask_Function& Players_Ask_Hook();
Error_Function& Players_Error_Hook();
Input_Function& Players_Input_Hook();
Award_Function& Players_Award_Hook();
Open_Setup_Function& Players_Open_Setup_Hook();

// Calls through the hooks.
Popup_Answer Players_Ask(const Popup_Request& request);
void Players_Tell(const QString& body, const QString& title, const QString& colour, int fontSize = 14);
void Players_Error(const QString& procedure, long number, const QString& description);
// A caught exception: an AppError with its number and description, anything else as error 51
// ("Internal error") with its message.
void Players_Error(const QString& procedure, const std::exception& error);
std::optional<QString> Players_Input(const QString& title, const QString& defaultText);
void Players_Award(const QString& player, int achievementId);

// Empties every hook (tests).
void Reset_Players_Hooks();

} // namespace store
