/*
 * Sends questions, messages, errors, text input and awards to settable functions, with a fallback
 * for each when none is set. Every hook is a static inside its accessor and is handed out by
 * reference, so an assignment takes effect at the next call. Players_Tell goes through
 * Players_Ask, so the ask hook receives plain messages as well as questions. The setup hook has no
 * such wrapper: its user must test it first, because calling an empty std::function throws.
 */
#include "store/players_hooks.h"

#include "platform/app_error.h"
#include "store/achievements_file.h"
#include "store/error_report.h"
#include "store/records_support.h"
#include "store/state_achievements.h"

namespace store {

Ask_Function& Players_Ask_Hook() {
    static Ask_Function hook;
    return hook;
}
Error_Function& Players_Error_Hook() {
    static Error_Function hook;
    return hook;
}
Input_Function& Players_Input_Hook() {
    static Input_Function hook;
    return hook;
}
Award_Function& Players_Award_Hook() {
    static Award_Function hook;
    return hook;
}
Open_Setup_Function& Players_Open_Setup_Hook() {
    static Open_Setup_Function hook;
    return hook;
}

Popup_Answer Players_Ask(const Popup_Request& request) {
    if (Players_Ask_Hook()) return Players_Ask_Hook()(request);
    // This test comes before the message fallback, which answers OK whatever the kind; a question
    // must not get that far.
    if (request.kind == Message_Kind::Yes_No) return Popup_Answer::No;
    File_IO::Records_Message(request.body, request.title, request.kind, request.colour, request.font_size);
    return Popup_Answer::OK;
}

void Players_Tell(const QString& body, const QString& title, const QString& colour, int fontSize) {
    Players_Ask(Popup_Request{body, title, Message_Kind::OK, colour, fontSize});
}

void Players_Error(const QString& procedure, long number, const QString& description) {
    if (Players_Error_Hook())
        Players_Error_Hook()(procedure, number, description);
    else
        File_IO::Report_Error(procedure, number, description);
}

void Players_Error(const QString& procedure, const std::exception& error) {
    // The pointer form of dynamic_cast gives null for other exception types instead of throwing,
    // which leads to the else branch.
    if (const auto* app = dynamic_cast<const AppError*>(&error))
        Players_Error(procedure, app->number, app->description);
    else
        Players_Error(procedure, 51, QString::fromLocal8Bit(error.what()));
}

std::optional<QString> Players_Input(const QString& title, const QString& defaultText) {
    // Unwired, the caller sees the same result as for a cancelled popup; defaultText is not taken
    // as the answer.
    if (Players_Input_Hook()) return Players_Input_Hook()(title, defaultText);
    return std::nullopt;
}

void Players_Award(const QString& player, int achievementId) {
    // AchievementUnlocked() takes no arguments, so the shared fields are filled before either path
    // runs.
    G_Awards.Achievement_Player = player;
    G_Awards.Achievement_Id = achievementId;
    if (Players_Award_Hook()) {
        Players_Award_Hook()(player, achievementId);
        return;
    }
    if (!File_IO::AchievementUnlocked()) File_IO::Show_Unlocked_Popup();
}

void Reset_Players_Hooks() {
    Players_Ask_Hook() = nullptr;
    Players_Error_Hook() = nullptr;
    Players_Input_Hook() = nullptr;
    Players_Award_Hook() = nullptr;
    Players_Open_Setup_Hook() = nullptr;
}

} // namespace store
