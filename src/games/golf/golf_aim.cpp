/*
 * Picks the computer's target from the dart number and the ring its last dart hit, and passes that
 * choice to the shared throw routine as a callback; an empty result means no aim is given here.
 */
#include "games/golf/golf_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

std::optional<Aim> Golf_Aim(int hole, int dart, int last_throw_ring) {
    const QString h = QString::number(hole);
    switch (dart) {
    case 1:
        return Aim{u'D' + h, G_Cpu.D_Zone};
    case 2:
        // On hole 7, ring 4 or 5 gives T7.
        if (last_throw_ring == 4 || last_throw_ring == 5) return Aim{u'T' + h, G_Cpu.T_Zone};
        return std::nullopt;
    case 3:
        if (last_throw_ring == 5) return Aim{u'S' + h, G_Cpu.S_Zone};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<Throw_Result> Golf_AI(const Turn_Context& context, int hole, int dart) {
    return Aim_And_Throw(context, "Golf_AI in CPU_Player", dart,
                         [&] { return Golf_Aim(hole, dart, G_Cpu.Last_Throw_Ring); });
}

} // namespace CPU_Player
