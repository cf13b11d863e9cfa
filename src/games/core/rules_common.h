#pragma once
// Small helpers the games' rules share (Baseball, Killer and Pint Battle among them): the reserved-name
// test in the rules' own string type and the average text the end-of-game tables show.
#include <string>

namespace game_rules {

// "Player 1" .. "Player 12", "Practice" and "Computer" (blanks around and letter case ignored):
// names that never earn achievements.
bool Earns_No_Achievements(const std::string& name);

// A ratio written with one or two decimals ("0.0#") and read back; 0 when the divisor is 0 or less.
double Average_Of(double total, double count);

// The number at the start of a text rounded to a whole number (half to even); 0 when there is none
// or the value does not fit.
int Leading_Whole(const std::string& text);

} // namespace game_rules
