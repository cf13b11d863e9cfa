#pragma once
// The computer's aim in Golf.
#include "computer/cpu_aim.h"

namespace CPU_Player {

// On the hole h: dart 1 the double; dart 2 the treble only after an outer single or worse (last
// ring 4 or 5); dart 3 the single only after a dart off the hole's number (last ring 5).
std::optional<Aim> Golf_Aim(int hole, int dart, int last_throw_ring);

std::optional<Throw_Result> Golf_AI(const Turn_Context& context, int hole, int dart);

} // namespace CPU_Player
