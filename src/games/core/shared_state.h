#pragma once
// What every game hands to the program's shared state, where the other parts of the program read it
// (records check, computer opponent, statistics, end-of-game windows): the players' names, the
// end-of-game table, the statistics hand-off, and the end of a game after the end-of-game window.
#include "games/core/game_end_plan.h"
#include "games/core/game_results.h"
#include "shell/game_over_table.h"
#include "store/records_check.h"
#include "store/state_game.h"
#include "store/state_stats.h"

namespace store {
struct Game_Descriptor;
}

#include <QLatin1String>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Names 1..count into the shared players' names (as far as both sides reach).
template <size_t N>
void Publish_Player_Names(const std::array<std::string, N>& names, int count, Running_Game& g) {
    for (int i = 1;
         i <= count && static_cast<size_t>(i) < N && static_cast<size_t>(i) < g.Game_Player_Names.size(); ++i)
        g.Game_Player_Names[static_cast<size_t>(i)] = QString::fromStdString(names[static_cast<size_t>(i)]);
}

// End-of-game table rows 1..n; the '01 game also sets the count and the caption of the average
// column, the Cricket window has its own (pass an empty caption and setCount false).
void Publish_Game_Over(const std::vector<GameOverRow>& rows, int winner, bool setCount,
                       const QString& caption, Endgame::Game_Over_Table& table = Endgame::Table());
// The end-of-game table: rows 1..n, the winner's row (-1 for a tie or none), the count and the
// caption of the average column ("MPR", "SPH").
void Publish_Game_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption,
                        Endgame::Game_Over_Table& table = Endgame::Table());
// What a finished game reports for its end-of-game window and its record check.
struct Game_Over_Report {
    std::vector<GameOverRow> rows; // the end-of-game table, rows 1..n
    int winner = -1;               // the winner's row; -1 for a tie or none
    QString statCaption;           // caption of the average column ("MPR", "SPH")
    bool setsCount = true;         // false: the count and the caption stay (a window of the game's own)
    // The record check, when the game asks for one: the records of the game whose statistics word
    // is statsWord, for recordHolder (Validation::CheckRecords' index), reading `records`.
    bool checkRecords = false;
    int recordHolder = 0;
    QString statsWord;
    Validation::Record_Screen records;

    // The report of a finished game of `game`: its table, the winner's row and the average column's
    // caption, no record check yet.
    static Game_Over_Report Of(const store::Game_Descriptor& game, std::vector<GameOverRow> rows, int winner,
                               QString statCaption);
    // The record check (when `check`) for `holder`, over the players' captions of `screen`; the
    // values each player reached follow with Record_Values.
    Game_Over_Report& Records(bool check, int holder, Validation::Record_Screen screen);
    // The values of players 1 to `players` for the record check, `value(p)` each, when it runs.
    Game_Over_Report& Record_Values(int players, const std::function<Validation::Record_Values(int p)>& value);
};
// The report goes out: the end-of-game table (the one the end-of-game window shows), no new record
// yet, then the record check, which reads the table's average column for a record of the best row.
void Publish_Game_Over_Report(const Game_Over_Report& report);
// The statistics hand-off of one player before File_IO::Update_Stats.
void Publish_Stats(const StatsHandOff& stats, Stats_Hand_Off& g = G_Stats);

// What the record check reads of the screen: the players' names as their labels show them, index =
// player (a game's names array of any size; players past the check's 15 are not read).
Validation::Record_Screen Record_Screen_Of(std::span<const std::string> names);
// The player captions the record check writes as holders: the names of the end-of-game rows.
Validation::Record_Screen Record_Screen_Of(const std::vector<GameOverRow>& rows);

// The ticks the end-of-game window left ("on" per row), index = player.
template <size_t N>
std::array<bool, N> Stats_Ticks(const Endgame::Game_Over_Table& table = Endgame::Table()) {
    std::array<bool, N> on{};
    for (size_t k = 1; k < N && k < table.Stats_On.size(); ++k)
        on[k] = table.Stats_On[k] == QLatin1String("on");
    return on;
}

// The end of a game after the end-of-game window: the statistics of every ticked player under the
// category ("ATC", "Golf", "Shanghai"), then the plan's computer-level entries and achievement tests.
void Run_Game_End_Plan(const GameEndPlan& plan, const std::vector<std::string>& names,
                       const QString& category);

// After a leg or game of '01 or Cricket: each player's statistics (names index = player, each file
// written at once, under the category "'01" or "Cricket"), then the winner's achievements, the
// computer level and its achievements.
void Award_Game_End(const GameEndAwards& awards, const std::vector<QString>& names, const QString& winner,
                    const QString& category);

// After the end-of-game window: the statistics of every ticked player (category "Baseball",
// "Killer", "PintBattle"), the winner's achievements, the computer level and its achievements.
void Hand_Over_Game_End(const GameEndAwards& awards, const std::vector<GameOverRow>& rows,
                        const QString& category);
