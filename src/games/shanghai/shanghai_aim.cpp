/*
 * Gives the computer a different ring for each dart of the turn, so that three good throws make
 * the double, treble and single that win at once; a dart outside 1 to 3 gets no aim.
 */
#include "games/shanghai/shanghai_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

std::optional<Aim> Shanghai_Aim(int number, int dart) {
    const QString n = QString::number(number);
    switch (dart) {
    case 1:
        return Aim{u'D' + n, G_Cpu.D_Zone};
    case 2:
        return Aim{u'T' + n, G_Cpu.T_Zone};
    case 3:
        return Aim{u'S' + n, G_Cpu.S_Zone};
    default:
        return std::nullopt;
    }
}

std::optional<Throw_Result> Shanghai_AI(const Turn_Context& context, int number, int dart) {
    return Aim_And_Throw(context, "Shanghai_AI in CPU_Player", dart,
                         [&] { return Shanghai_Aim(number, dart); });
}

} // namespace CPU_Player
