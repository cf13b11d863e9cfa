#pragma once
// The computer's aim in Baseball.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// With the inning's target t: "B" every dart at the bull; "7" every dart at the single 7; otherwise
// the treble with dart 1 and the single with darts 2 and 3.
Aim Baseball_Aim(const QString& target, int dart);

std::optional<Throw_Result> Baseball_AI(const Turn_Context& context, int inning, int dart);

} // namespace CPU_Player
