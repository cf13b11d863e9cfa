#include "games/golf/golf_save.h"

#include "games/core/option_save.h"
#include "games/core/save_values.h"

#include <algorithm>

namespace {

using D = GolfSaveData;

// Slots 1 and 2 always play, 3 with three players or more, 4 with four.
bool Slot_Plays(const D& d, int slot) {
    return slot <= 2 || (slot == 3 && d.numberPlayers > 2) || (slot == 4 && d.numberPlayers >= 4);
}

// "Player n Hole h": written from the start hole to the current hole, read only for a slot that
// plays with the number of players read so far.
Save_Key<D> Hole_Cell(int n, int h) {
    return {Player_Key(n, "Hole " + std::to_string(h)), [n, h](const D& d) { return d.cells[n][h]; },
            [n, h](D& d, const std::string& v) {
                if (Slot_Plays(d, n)) d.cells[n][h] = v;
            },
            [n, h](const D& d) {
                return n <= std::clamp(d.numberPlayers, 2, 4) && h >= std::clamp(d.startHole, 1, 18) &&
                       h <= std::clamp(d.currentHole, 1, 18);
            }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto players = [](const D& d) { return std::clamp(d.numberPlayers, 2, 4); };
        Save_Keys<D> k{save_key::Description<D>()};
        k += save_key::Options<D>(Golf_Options(), &D::options);
        k += {save_key::Whole<D>("Current Hole", &D::currentHole),
              save_key::Whole<D>("Start Hole", &D::startHole)};
        k += save_key::Seating_With_Scores<D>(4, players);
        k += save_key::Player_Wholes<D>("Holes in 1", &D::holesInOne, 4, players);
        for (int n = 1; n <= 4; ++n)
            for (int h = 1; h <= 18; ++h)
                k.push_back(Hole_Cell(n, h));
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Golf_Save(const GolfSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

GolfSaveData Read_Golf_Save(const std::vector<std::string>& lines) {
    return Read_Save_Keys(Keys(), lines);
}
