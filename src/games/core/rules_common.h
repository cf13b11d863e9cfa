#pragma once
// Small helpers the games' rules share (Baseball, Killer and Pint Battle among them): the reserved-name
// test in the rules' own string type and the average text the end-of-game tables show.
#include <array>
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

// Marks the leaders of players 1..count: the leader score rises to the highest score (never falls),
// and every player on it, and only they, carries the mark.
void Mark_Leaders(int count, const std::array<int, 16>& scores, int& leader_score,
                  std::array<bool, 16>& marks);

} // namespace game_rules
