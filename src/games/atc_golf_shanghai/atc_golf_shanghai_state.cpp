/*
 * Carries values one way, from the rules objects into the shared Globals and the data store;
 * nothing here changes a game. Each publish function reads the game's state by const reference and
 * assigns it field by field, turning std::string names into QString on the way. Players count from
 * 1, so slot 0 of the name and statistics arrays is skipped. When a game is over,
 * Run_Game_End_Plan first hands over the statistics player by player and then works through the
 * plan's steps in their given order.
 */
#include "games/atc_golf_shanghai/atc_golf_shanghai_state.h"

#include "games/x01_cricket/x01_shared_state.h"
#include "store/achievements_file.h"
#include "store/stats_file.h"

namespace {

// Three bounds end the loop: the count, the source array and the shared array, so a count larger
// than either array cannot index past it. Slots after the last one copied keep the name they had.
template <size_t N> void copyNames(const std::array<std::string, N>& names, int count, Globals& g) {
    for (int i = 1;
         i <= count && static_cast<size_t>(i) < N && static_cast<size_t>(i) < g.Game_Player_Names.size(); ++i)
        g.Game_Player_Names[static_cast<size_t>(i)] = QString::fromStdString(names[static_cast<size_t>(i)]);
}

// The array size is a template parameter, so both public overloads share this body. Captions
// without a matching name keep their default value.
template <size_t N> Validation::Record_Screen screenOf(const std::array<std::string, N>& names) {
    Validation::Record_Screen screen;
    for (size_t i = 1; i < N && i < screen.Player_Captions.size(); ++i)
        screen.Player_Captions[i] = QString::fromStdString(names[i]);
    return screen;
}

} // namespace

void Publish_ATC(const AtcGame& game, Globals& g) {
    const AtcState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Loaded_Game = s.Loaded_Game;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    g.Leader_Score = s.Leader_Score;
    g.Last_Dart_Count = s.Last_Dart_Count;
    copyNames(s.Game_Player_Names, ATC_Max_Players, g);
    g.ATC_Target = s.ATC_Target;
    g.ATC_Darts = s.ATC_Darts;
    g.ATC_Won_Game = s.ATC_Won_Game;
    g.ATC_Lost_Game = s.ATC_Lost_Game;
    g.ATC_Wins = s.ATC_Wins;
    g.ATC_Losses = s.ATC_Losses;
}

void Publish_Golf(const GolfGame& game, Globals& g) {
    const GolfState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    g.Golf_Hole = s.Golf_Hole;
    copyNames(s.Game_Player_Names, 4, g);
    g.Golf_Holes_Played = s.Golf_Holes_Played;
    g.Golf_Score_18 = s.Golf_Score_18;
    g.Golf_Holes_In_One = s.Golf_Holes_In_One;
    g.Golf_Won_Game = s.Golf_Won_Game;
    g.Golf_Lost_Game = s.Golf_Lost_Game;
    g.Golf_Wins = s.Golf_Wins;
    g.Golf_Losses = s.Golf_Losses;
}

void Publish_Shanghai(const ShanghaiGame& game, Globals& g) {
    const ShanghaiState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Loaded_Game = s.Loaded_Game;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    g.Leader_Score = s.Leader_Score;
    g.Shanghai_Rounds = s.Shanghai_Rounds;
    copyNames(s.Game_Player_Names, ShanghaiGame::Max_Players, g);
    g.Shanghai_Score = s.Shanghai_Score;
    g.Shanghai_Marks = s.Shanghai_Marks;
    g.Shanghai_Darts = s.Shanghai_Darts;
    g.Shanghai_Won_Game = s.Shanghai_Won_Game;
    g.Shanghai_Lost_Game = s.Shanghai_Lost_Game;
    g.Shanghai_Wins = s.Shanghai_Wins;
    g.Shanghai_Losses = s.Shanghai_Losses;
}

void Publish_Game_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption,
                        Globals& g) {
    Publish_Game_Over(rows, winner, true, caption, g);
}

Validation::Record_Screen Record_Screen_Of(const std::array<std::string, 16>& names) {
    return screenOf(names);
}

Validation::Record_Screen Record_Screen_Of(const std::array<std::string, 6>& names) {
    return screenOf(names);
}

void Run_Game_End_Plan(const GameEndPlan& plan, const std::vector<std::string>& names,
                       const QString& category) {
    // The name list may be shorter than plan.stats; a slot without a name then yields an empty
    // string instead of a read past the end.
    auto nameOf = [&](size_t i) { return i < names.size() ? QString::fromStdString(names[i]) : QString(); };
    for (size_t i = 1; i < plan.stats.size(); ++i) {
        // Every player's figures are published, ticked or not. Update_Stats is handed only name,
        // slot and category, not the figures, so Publish_Stats for the same player has to come
        // directly before it.
        Publish_Stats(plan.stats[i]);
        if (plan.stats[i].write) File_IO::Update_Stats(nameOf(i), static_cast<int>(i), category);
    }
    for (const EndStep& step : plan.steps) {
        const QString player = QString::fromStdString(step.player);
        if (step.kind == EndStep::Kind::CpuLevel)
            File_IO::Update_CPU_Level(player);
        else
            File_IO::Award_Achievement(player, step.achievement);
    }
}
