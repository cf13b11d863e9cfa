/*
 * Keeps one file-wide table of function pointers and passes each popup request on to the matching
 * entry. Entries are tested before the call, so a null one is skipped.
 */
#include "board/ui/board_popups.h"

namespace Board_Popups {

namespace {
Calls g_calls;
} // namespace

// Replaces the whole table, so an entry left null in calls turns that popup off again.
void Install(const Calls& calls) { g_calls = calls; }

Popup_Answer Message_Popup(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                           int fontSize) {
    return g_calls.message ? g_calls.message(body, title, kind, colour, fontSize) : Popup_Answer::No;
}

void Error_Popup(const QString& procedure, long number, const QString& description) {
    if (g_calls.error) g_calls.error(procedure, number, description);
}

void Error_Trap(const QString& procedure, const QString& component) {
    if (g_calls.error_trap) g_calls.error_trap(procedure, component, nullptr);
}

void Error_Trap(const QString& procedure, const QString& component, const std::exception& e) {
    if (g_calls.error_trap) g_calls.error_trap(procedure, component, &e);
}

} // namespace Board_Popups
