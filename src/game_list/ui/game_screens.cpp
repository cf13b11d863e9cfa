/*
 * Expands the game list into a declaration and then a call for each entry, so registration follows
 * the list's order without a second table.
 */
#include "game_list/ui/game_screens.h"

#include "game_list/game_list.h"

#define VANTOREL_DECLARE_REGISTRATION(Name) void Register_##Name##_Screen();
VANTOREL_GAMES(VANTOREL_DECLARE_REGISTRATION)
#undef VANTOREL_DECLARE_REGISTRATION

void game_list::Register_Screens() {
#define VANTOREL_REGISTER_SCREEN(Name) Register_##Name##_Screen();
    VANTOREL_GAMES(VANTOREL_REGISTER_SCREEN)
#undef VANTOREL_REGISTER_SCREEN
}
