/*
 * Expands the one game list twice, first to declare each entry's descriptor, then to build the
 * pointer table that goes to the store.
 */
#include "game_list/game_list.h"

#include "store/games.h"

#define VANTOREL_DECLARE_DESCRIPTOR(Name) extern const store::Game_Descriptor Name##_Descriptor;
VANTOREL_GAMES(VANTOREL_DECLARE_DESCRIPTOR)
#undef VANTOREL_DECLARE_DESCRIPTOR

void game_list::Install() {
    static const store::Game_Descriptor* const list[] = {
#define VANTOREL_DESCRIPTOR_ENTRY(Name) &Name##_Descriptor,
        VANTOREL_GAMES(VANTOREL_DESCRIPTOR_ENTRY)
#undef VANTOREL_DESCRIPTOR_ENTRY
    };
    store::Install_Games(list);
}
