#pragma once
// A game's declared options in its saved-game file: each saved option one "key: value" line, in
// the options' save order, and read back from a line in any order (store/game_options.h says how
// each is written).
#include "store/game_options.h"

#include <string>
#include <vector>

// The saved options' lines for the values in an object of the game's settings type.
std::vector<std::string> Option_Save_Lines(const store::Game_Options& options, const void* values);
// Takes the line's value into the object when the line is a saved option's; throws SaveFormatError
// (save_values.h) for a value its option cannot be read back from.
void Read_Option_Save_Line(const store::Game_Options& options, const std::string& line, void* values);
