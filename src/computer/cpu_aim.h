#pragma once
// The computer's aim in '01, Around The Clock, Golf, Shanghai, Pint Battle and Baseball: fixed rules,
// not searches. Each game screen calls its routine once for each dart of the computer's turn (dart
// 1, 2 and 3 in this order), handing over what the screen shows as the target. Every level aims the
// same way; only the zone sizes scatter the dart differently.
//
// The *_Aim functions only choose (aim text and zone size; nothing when no dart is thrown); the
// *_AI routines choose, throw and deliver, and answer what the dart did (nothing when no dart).
#include "computer/cpu_throw.h"

#include <QString>
#include <optional>

namespace CPU_Player {

// An aim text with the zone size to throw it with.
struct Aim {
    QString text;
    int zone = 0;
};

// '01: the screen's target for this dart ("T20", "D16", "SB", "DB", "Miss", ...). Zone by its first
// letter: "S" B_Zone for "SB" else S_Zone, "D" B_Zone for "DB" else D_Zone, "T" T_Zone, "M" 2 (a
// "Miss" lands far off the board). Any other first letter throws nothing.
std::optional<Aim> x01_Aim(const QString& target);

// Around The Clock: "S" and the target caption ("S1" .. "S20", "SB" once the 20 is done).
Aim ATC_Aim(const QString& target_caption);

// Golf on the hole h: dart 1 the double; dart 2 the treble only after an outer single or worse
// (last ring 4 or 5); dart 3 the single only after a dart off the hole's number (last ring 5).
std::optional<Aim> Golf_Aim(int hole, int dart, int last_throw_ring);

// Shanghai with the round's number n: double, treble, single for darts 1, 2, 3.
std::optional<Aim> Shanghai_Aim(int number, int dart);

// Pint Battle: "S" and the number drawn for this dart.
Aim PintBattle_Aim(const QString& mark_number);

// Baseball with the inning's target t: "B" every dart at the bull; "7" every dart at the single 7;
// otherwise the treble with dart 1 and the single with darts 2 and 3.
Aim Baseball_Aim(const QString& target, int dart);

std::optional<Throw_Result> x01_AI(const Turn_Context& context, int dart, const QString& target);
std::optional<Throw_Result> ATC_AI(const Turn_Context& context, int dart, const QString& target_caption);
std::optional<Throw_Result> Golf_AI(const Turn_Context& context, int hole, int dart);
std::optional<Throw_Result> Shanghai_AI(const Turn_Context& context, int number, int dart);
std::optional<Throw_Result> PintBattle_AI(const Turn_Context& context, int dart, const QString& mark_number);
std::optional<Throw_Result> Baseball_AI(const Turn_Context& context, int inning, int dart);

} // namespace CPU_Player
