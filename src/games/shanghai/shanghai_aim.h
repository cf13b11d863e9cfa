#pragma once
// The computer's aim in Shanghai.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// With the round's number n: double, treble, single for darts 1, 2, 3.
std::optional<Aim> Shanghai_Aim(int number, int dart);

std::optional<Throw_Result> Shanghai_AI(const Turn_Context& context, int number, int dart);

} // namespace CPU_Player
