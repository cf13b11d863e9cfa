#pragma once
// A game's declared options in its saved-game file: each saved option one "key: value" line, in
// the options' save order, and read back from a line in any order (store/game_options.h says how
// each is written). They join the game's table of save keys (save_values.h).
#include "games/core/save_values.h"
#include "store/game_options.h"

#include <string>

// The text a saved option's value is written as, from an object of the game's settings type.
std::string Option_Save_Text(const store::Game_Option& option, const void* values);
// Takes the value into the object; throws SaveFormatError for a value the option cannot be read
// back from.
void Read_Option_Save_Value(const store::Game_Option& option, const std::string& value, void* values);

namespace save_key {

// One key for each saved option, in their save order, over the game's settings held in `field`.
template <typename Data, typename Settings>
Save_Keys<Data> Options(const store::Game_Options& options, Settings Data::*field) {
    Save_Keys<Data> keys;
    for (const store::Game_Option& o : store::Saved_Options(options))
        keys.push_back({o.save_key, [o, field](const Data& d) { return Option_Save_Text(o, &(d.*field)); },
                        [o, field](Data& d, const std::string& v) { Read_Option_Save_Value(o, v, &(d.*field)); }});
    return keys;
}

} // namespace save_key
