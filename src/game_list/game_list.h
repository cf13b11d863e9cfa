#pragma once
// The entries of the Games menu, one line each, in the order of the menu and of every data file that
// lists them (settings, sounds, backgrounds, statistics). A line names what the entry's own folder
// defines: <Name>_Descriptor (its descriptor, <game>_descriptor.h) and Register_<Name>_Screen() (its
// screen, in its ui/ folder). A new game needs one line here, among the games and above the
// competitions (Practice, Tournament), which stand below the Games menu's line: its slot and record
// lines follow from its place in the list (store/game_descriptor.h).
#define VANTOREL_GAMES(GAME)                                                                                 \
    GAME(X01)                                                                                                \
    GAME(ATC)                                                                                                \
    GAME(Baseball)                                                                                           \
    GAME(Cricket)                                                                                            \
    GAME(Golf)                                                                                               \
    GAME(Killer)                                                                                             \
    GAME(PintBattle)                                                                                         \
    GAME(Shanghai)                                                                                           \
    GAME(Practice)                                                                                           \
    GAME(Tournament)

namespace game_list {
// Hands the list to the store (store::Install_Games), which sizes the shared state to it. The first
// step of the program's main and of every test and tool main.
void Install();
} // namespace game_list
