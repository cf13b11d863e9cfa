#pragma once
// What the games' computer aims share. Each game's aim lives in its own folder
// (games/<game>/<game>_aim.h): fixed rules, not searches. A game screen calls its routine once for
// each dart of the computer's turn (dart 1, 2 and 3 in this order), handing over what the screen
// shows as the target. Every level aims the same way; only the zone sizes scatter the dart
// differently.
//
// A game's *_Aim function only chooses (aim text and zone size; nothing when no dart is thrown); its
// *_AI routine chooses, throws and delivers, and answers what the dart did (nothing when no dart).
#include "computer/cpu_throw.h"

#include <QString>
#include <functional>
#include <optional>

namespace CPU_Player {

// An aim text with the zone size to throw it with.
struct Aim {
    QString text;
    int zone = 0;
};

// Runs one dart of a computer routine, trapping every failure into the error popup of `procedure`
// ("x01_AI in CPU_Player"); a trapped failure throws nothing.
std::optional<Throw_Result> Trap_Aim_Errors(const Turn_Context& context, const char* procedure,
                                            const std::function<std::optional<Throw_Result>()>& dart);

// Chooses with `choose` and throws at its aim; nothing is thrown when it chooses none. Failures are
// trapped as Trap_Aim_Errors does.
std::optional<Throw_Result> Aim_And_Throw(const Turn_Context& context, const char* procedure, int dart,
                                          const std::function<std::optional<Aim>()>& choose);

} // namespace CPU_Player
