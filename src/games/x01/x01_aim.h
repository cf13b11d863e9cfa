#pragma once
// The computer's aim in '01.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// The screen's target for this dart ("T20", "D16", "SB", "DB", "Miss", ...). Zone by its first
// letter: "S" B_Zone for "SB" else S_Zone, "D" B_Zone for "DB" else D_Zone, "T" T_Zone, "M" 2 (a
// "Miss" lands far off the board). Any other first letter throws nothing.
std::optional<Aim> x01_Aim(const QString& target);

std::optional<Throw_Result> x01_AI(const Turn_Context& context, int dart, const QString& target);

} // namespace CPU_Player
