#pragma once
// What the rules of every game hand to the screens at the end of a turn, a leg or a game: sounds to
// ask for, achievements to test, end-of-game table rows and the statistics hand-off of each player.
// The screens pass these on to the sound player, the achievement award, the end-of-game window and
// the statistics writer.
#include "board/turn_effect.h"

#include <string>
#include <vector>

// One row of the end-of-game table.
struct GameOverRow {
    std::string name;
    int wins = 0;
    int losses = 0;
    double average = 0;
    bool statsOn = true;
};

// The values one statistics update of a player takes. 999 (BestA/B/C) and 0 (MostA) mean no value.
struct StatsHandOff {
    int wins = 0;
    int loses = 0;
    int totalA = 0;
    int totalB = 0;
    int bestA = 999;
    int bestB = 999;
    int bestC = 999;
    int mostA = 0;
    bool write = false; // the player's end-of-game tick was on
    bool operator==(const StatsHandOff&) const = default;
};

// Everything the end of a game asks of the statistics and achievements, in order: statistics of
// players 1..n (index 0 unused), then `achievements`, then one computer-level record for the winner
// per computer box (`cpuLevelWrites`), then `cpuAchievements`.
struct GameEndAwards {
    std::vector<StatsHandOff> stats; // index = player number
    std::string winnerName;
    std::vector<int> achievements;
    int cpuLevelWrites = 0;
    std::vector<int> cpuAchievements;
};

// The achievements for beating the computer at a level: 8 gives 35, 34, 33; 7 gives 34, 33; 6 gives 33.
std::vector<int> computerLevelAchievements(int cpuLevel);

// The exact, case-sensitive name by which a screen recognises the computer player.
inline bool isComputerName(const std::string& name) {
    return name == "Computer";
}
