/*
 * Turns the target caption into the computer's aim and throws at it: "20" gives "S20" with S_Zone,
 * "B" gives "SB" with B_Zone.
 */
#include "games/around_the_clock/atc_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

Aim ATC_Aim(const QString& target_caption) {
    const QString aim = u'S' + target_caption;
    return Aim{aim, aim.endsWith(u'B') ? G_Cpu.B_Zone : G_Cpu.S_Zone};
}

std::optional<Throw_Result> ATC_AI(const Turn_Context& context, int dart, const QString& target_caption) {
    return Aim_And_Throw(context, "ATC_AI in CPU_Player", dart,
                         [&] { return std::optional<Aim>(ATC_Aim(target_caption)); });
}

} // namespace CPU_Player
