/*
 * Turns a target text into an aim, the text plus a zone picked by its first letter, and hands that
 * step to the shared throwing routine as a callback.
 */
#include "games/x01/x01_aim.h"

#include "store/state_computer.h"

namespace CPU_Player {

std::optional<Aim> x01_Aim(const QString& target) {
    // Must come first, because the switch reads the first character.
    if (target.isEmpty()) return std::nullopt;
    switch (target[0].unicode()) {
    case u'S':
        return Aim{target, target.endsWith(u'B') ? G_Cpu.B_Zone : G_Cpu.S_Zone};
    case u'D':
        return Aim{target, target == u"DB" ? G_Cpu.B_Zone : G_Cpu.D_Zone};
    case u'T':
        return Aim{target, G_Cpu.T_Zone};
    case u'M':
        return Aim{target, 2};
    default:
        return std::nullopt;
    }
}

std::optional<Throw_Result> x01_AI(const Turn_Context& context, int dart, const QString& target) {
    return Aim_And_Throw(context, "x01_AI in CPU_Player", dart, [&] { return x01_Aim(target); });
}

} // namespace CPU_Player
