/*
 * Defines the saved game once as a list of keys bound to the fields of ShanghaiSaveData. Writing
 * and reading both go through this list, so a key added to it serves both directions.
 */
#include "games/shanghai/shanghai_save.h"

#include "games/core/number_text.h"
#include "games/core/option_save.h"
#include "games/core/save_values.h"

#include <algorithm>
#include <cmath>

namespace {

using D = ShanghaiSaveData;

// A 32-bit whole number (the dart and hit counts).
int longValue(const std::string& key, const std::string& value) {
    const double v = Save_Real(key, value);
    // The range is checked before the cast to int. A fraction rounds half to even, so 2.5 becomes
    // 2.
    if (std::fabs(v) > 2147483647.0) throw SaveFormatError("\"" + key + "\" is out of range: " + value);
    return static_cast<int>(number_text::roundHalfEven(v));
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        // Holds the player count within the 13-entry arrays: 40 is taken as 12. The field itself
        // keeps its value, and Restore refuses it.
        const auto players = [](const D& d) { return std::clamp(d.numberPlayers, 2, 12); };
        Save_Keys<D> k{save_key::Description<D>()};
        k += save_key::Options<D>(Shanghai_Options(), &D::options);
        k += Save_Keys<D>{save_key::Text<D>("Current Number", &D::currentNumber),
                          save_key::Whole<D>("Leader Score", &D::leaderScore)};
        k += save_key::Game_With_Scores<D>(12, players);
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 12, players, longValue);
        k += save_key::Player_Wholes<D>("Marks", &D::marks, 12, players, longValue);
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Shanghai_Save(const ShanghaiSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

ShanghaiSaveData Read_Shanghai_Save(const std::vector<std::string>& lines) {
    return Read_Save_Keys(Keys(), lines);
}
