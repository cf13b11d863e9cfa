#pragma once
// What the Around The Clock, Golf and Shanghai rules (and any game that plans its end the same way)
// hand to their screens at the end of a game, after the end-of-game window has closed: the statistics
// hand-off of every player (written for the rows still ticked), then the computer-level entries and
// achievement tests in the order the game asks for them. Also small helpers the games share.
#include "games/core/game_results.h"

#include <string>
#include <vector>

// One step after the statistics: record the computer level beaten in a player's statistics
// (File_IO::Update_CPU_Level) or test an achievement for a player (File_IO::Award_Achievement).
struct EndStep {
    enum class Kind { CpuLevel, Achievement };
    Kind kind = Kind::Achievement;
    int achievement = 0;
    std::string player;

    static EndStep Level(std::string name) { return {Kind::CpuLevel, 0, std::move(name)}; }
    static EndStep Award(int number, std::string name) {
        return {Kind::Achievement, number, std::move(name)};
    }
    bool operator==(const EndStep&) const = default;
};

struct GameEndPlan {
    std::vector<StatsHandOff> stats; // index = player number (0 unused); `write` = the tick was on
    std::vector<EndStep> steps;      // after the statistics, in order
};

namespace game_rules {

// "Player 1" to "Player 12", "Practice" and "Computer" (blanks around and letter case ignored): these
// names earn no achievements.
bool isReservedName(const std::string& name);

// The computer-level achievements for a human winner who beat a "Computer" at that level.
inline std::vector<EndStep> levelAwards(int cpuLevel, const std::string& winner) {
    std::vector<EndStep> steps;
    for (int id : computerLevelAchievements(cpuLevel))
        steps.push_back(EndStep::Award(id, winner));
    return steps;
}

// The number a dart mark text names: the last two characters of a longer text, else the last one,
// read as a leading number ("T20" 20, "S5" 5, "SB" 0, "Miss" 0).
int dartNumber(const std::string& markText);

// What a score correction box keeps of a typed or pasted text: characters go from its end until the
// rest reads as a number or nothing is left ("12a" 12, "ab" empty).
std::string numericEntry(std::string text);

} // namespace game_rules
