/*
 * Keeps the pointer behind gameShell(), which answers with a static do-nothing object while that
 * is null.
 */
#include "board/ui/game_shell.h"

namespace {
GameShell g_default;
GameShell* g_shell = nullptr;
} // namespace

GameShell& gameShell() {
    return g_shell ? *g_shell : g_default;
}

GameShell* setGameShell(GameShell* shell) {
    GameShell* previous = g_shell;
    g_shell = shell;
    return previous;
}
