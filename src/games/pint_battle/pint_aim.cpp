/*
 * Aims the computer at the single of the number drawn for its dart, then leaves the throw to the
 * shared aiming routine.
 */
#include "games/pint_battle/pint_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

Aim PintBattle_Aim(const QString& mark_number) {
    return Aim{u'S' + mark_number, G_Cpu.S_Zone};
}

std::optional<Throw_Result> PintBattle_AI(const Turn_Context& context, int dart, const QString& mark_number) {
    return Aim_And_Throw(context, "PintBattle_AI in CPU_Player", dart,
                         [&] { return std::optional<Aim>(PintBattle_Aim(mark_number)); });
}

} // namespace CPU_Player
