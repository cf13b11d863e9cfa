#pragma once
// The computer's aim in Around The Clock.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// "S" and the target caption ("S1" .. "S20", "SB" once the 20 is done).
Aim ATC_Aim(const QString& target_caption);

std::optional<Throw_Result> ATC_AI(const Turn_Context& context, int dart, const QString& target_caption);

} // namespace CPU_Player
