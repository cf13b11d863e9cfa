/*
 * Picks the computer's aim for each dart from the inning's target and passes it on to the shared
 * throwing routine.
 */
#include "games/baseball/baseball_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

Aim Baseball_Aim(const QString& target, int dart) {
    if (target == u"B") return Aim{QStringLiteral("B"), G_Cpu.B_Zone};
    // Tested before the dart number, so that dart 1 goes at the single as well; target 5 gives T5,
    // then S5 twice.
    if (target == u"7") return Aim{QStringLiteral("S7"), G_Cpu.S_Zone};
    if (dart == 1) return Aim{u'T' + target, G_Cpu.T_Zone};
    return Aim{u'S' + target, G_Cpu.S_Zone};
}

std::optional<Throw_Result> Baseball_AI(const Turn_Context& context, int inning, int dart) {
    return Aim_And_Throw(context, "Baseball_AI in CPU_Player", dart, [&] {
        return std::optional<Aim>(Baseball_Aim(Get_Inning_Target(context, inning), dart));
    });
}

} // namespace CPU_Player
