#pragma once
// The popups a game screen and the dartboard inform and ask through: the shell's message and error
// popups (shell/ui/popups.h, whose calls these forward to with the same arguments). The board sits
// below the shell, so the shell hands them over once at start-up (Menus::Install_Board_Popups);
// until then no popup shows, a question is answered No and an error goes nowhere.
#include "store/popup_answer.h"

#include <QString>

#include <exception>

namespace Board_Popups {

struct Calls {
    Popup_Answer (*message)(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                            int fontSize) = nullptr;
    void (*error)(const QString& procedure, long number, const QString& description) = nullptr;
    // The error trap for the exception caught in the running catch block, or for `e` when given.
    void (*error_trap)(const QString& procedure, const QString& component, const std::exception* e) = nullptr;
};
void Install(const Calls& calls);

Popup_Answer Message_Popup(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                           int fontSize);
void Error_Popup(const QString& procedure, long number, const QString& description);
// Call these inside the catch block, as Menus::Error_Trap.
void Error_Trap(const QString& procedure, const QString& component);
void Error_Trap(const QString& procedure, const QString& component, const std::exception& e);

} // namespace Board_Popups
