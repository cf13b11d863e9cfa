#pragma once
// Small helpers the games' rules share (Baseball, Killer and Pint Battle among them): the reserved-name
// test in the rules' own string type and the average text the end-of-game tables show.
#include <array>
#include <cstddef>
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

// The mark texts of darts 1..3 of a turn ("" for a dart not thrown; [0] unused).
using Turn_Darts = std::array<std::string, 4>;

// Notes the mark text of dart 1..3; any other dart number is ignored.
void Record_Dart(Turn_Darts& darts, int dart, const std::string& mark);

// Takes back the last dart thrown this turn: clears its text and returns its number, 0 when no
// dart has been thrown.
int Take_Back_Last_Dart(Turn_Darts& darts);

// Names players 1..count from the START boxes: the typed name, or "Player n" where a box is empty.
// Returns the number of the last box with a name, 0 when every box is empty.
template <std::size_t Boxes, std::size_t Names>
int Take_Player_Names(const std::array<std::string, Boxes>& boxes, std::array<std::string, Names>& names,
                      int count) {
    int last = 0;
    for (int i = 1; i <= count; ++i) {
        if (!boxes[i].empty()) {
            names[i] = boxes[i];
            last = i;
        } else {
            names[i] = "Player " + std::to_string(i);
        }
    }
    return last;
}

// The wins and losses shown since the screen opened belong to the player at a position: where
// another name now stands at positions 1..count they start again from nothing. The names are then
// remembered for the next START.
template <std::size_t Names, std::size_t Counts>
void Restart_Tallies_Of_New_Players(const std::array<std::string, Names>& names,
                                    std::array<std::string, Names>& previous, std::array<int, Counts>& wins,
                                    std::array<int, Counts>& losses, int count) {
    for (int i = 1; i <= count; ++i) {
        if (names[i] != previous[i]) {
            wins[i] = 0;
            losses[i] = 0;
        }
        previous[i] = names[i];
    }
}

} // namespace game_rules
