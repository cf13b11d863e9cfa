/*
 * Writes and reads the saved game through one shared table of keys, so both directions agree on
 * names and fields. The table ties each key to a member of the save data and is built on first
 * use.
 */
#include "games/pint_battle/pint_save.h"

#include "games/core/option_save.h"
#include "games/core/save_values.h"

namespace {

using D = PintSaveData;

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto players = [](const D&) { return 2; };
        Save_Keys<D> k{save_key::Description<D>()};
        // The order of these additions sets the order of the groups in the table.
        k += save_key::Options<D>(Pint_Options(), &D::options);
        k += save_key::Game<D>(2, players);
        k += save_key::Player_Reals<D>("Marks", &D::marks, 2, players);
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 2, players);
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Pint_Save(const PintSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

PintSaveData Read_Pint_Save(const std::vector<std::string>& lines) {
    return Read_Save_Keys(Keys(), lines);
}
