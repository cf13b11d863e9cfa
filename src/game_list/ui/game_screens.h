#pragma once
// The screens of the Games menu's entries (game_list/game_list.h), each registered by its own part of
// the program.
namespace game_list {
// Calls every entry's Register_<Name>_Screen(), in list order.
void Register_Screens();
} // namespace game_list
