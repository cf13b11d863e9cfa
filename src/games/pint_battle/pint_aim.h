#pragma once
// The computer's aim in Pint Battle.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// "S" and the number drawn for this dart.
Aim PintBattle_Aim(const QString& mark_number);

std::optional<Throw_Result> PintBattle_AI(const Turn_Context& context, int dart, const QString& mark_number);

} // namespace CPU_Player
