/*
 * Defines the save file's keys once and uses that table for both writing and reading, so the two
 * cannot drift apart.
 */
#include "games/around_the_clock/atc_save.h"

#include "games/core/save_values.h"

#include <algorithm>

namespace {

using D = AtcSaveData;

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        // Clamped because the count sets how many array entries are used: 40 is treated as 12, 0
        // as 2.
        const auto players = [](const D& d) { return std::clamp(d.numberPlayers, 2, 12); };
        Save_Keys<D> k{save_key::Description<D>(), save_key::Whole<D>("Leader Score", &D::leaderScore)};
        k += save_key::Game_With_Scores<D>(12, players);
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 12, players);
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_ATC_Save(const AtcSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

AtcSaveData Read_ATC_Save(const std::vector<std::string>& lines) {
    return Read_Save_Keys(Keys(), lines);
}
