/*
 * Copies a finished game's results into the program's shared tables, then has statistics, computer
 * levels and achievements written from them. A report is built by Of, Records and Record_Values in
 * that order, and Publish_Game_Over_Report sends it out. The statistics hand-off is a single
 * shared slot, so each player's numbers must be used before the next player's are published. Index
 * 0 is skipped throughout, because players and rows count from 1.
 */
#include "games/core/shared_state.h"

#include "store/achievements_file.h"
#include "store/game_descriptor.h"
#include "store/state_achievements.h"
#include "store/state_records.h"
#include "store/state_stats.h"
#include "store/stats_file.h"

void Publish_Game_Over(const std::vector<GameOverRow>& rows, int winner, bool setCount,
                       const QString& caption, Endgame::Game_Over_Table& table) {
    // Row 0 is unused, so four entries give n = 3 and rows 1 to 3 are copied; an empty vector
    // gives -1 and the loop copies nothing.
    const int n = static_cast<int>(rows.size()) - 1;
    for (int i = 1; i <= n && i < static_cast<int>(table.Names.size()); ++i) {
        table.Names[i] = QString::fromStdString(rows[i].name);
        table.Wins[i] = rows[i].wins;
        table.Losses[i] = rows[i].losses;
        table.Average[i] = rows[i].average;
        table.Stats_On[i] = rows[i].statsOn ? QStringLiteral("on") : QStringLiteral("off");
    }
    table.Winner = winner;
    if (setCount) {
        table.Count = n;
        table.Stat_Caption = caption;
    }
}

void Publish_Stats(const StatsHandOff& st, Stats_Hand_Off& g) {
    g.Stats_Wins = st.wins;
    g.Stats_Loses = st.loses;
    g.Stats_TotalA = st.totalA;
    g.Stats_TotalB = st.totalB;
    g.Stats_BestA = st.bestA;
    g.Stats_BestB = st.bestB;
    g.Stats_BestC = st.bestC;
    g.Stats_MostA = st.mostA;
}

void Publish_Game_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption,
                        Endgame::Game_Over_Table& table) {
    Publish_Game_Over(rows, winner, true, caption, table);
}

Game_Over_Report Game_Over_Report::Of(const store::Game_Descriptor& game, std::vector<GameOverRow> rows, int winner,
                                      QString statCaption) {
    Game_Over_Report report;
    report.rows = std::move(rows);
    report.winner = winner;
    report.statCaption = std::move(statCaption);
    report.statsWord = QString::fromUtf8(game.stats_word);
    return report;
}

Game_Over_Report& Game_Over_Report::Records(bool check, int holder, Validation::Record_Screen screen) {
    checkRecords = check;
    recordHolder = holder;
    // Without a check the passed screen is dropped and the records keep what they held.
    if (check) records = std::move(screen);
    return *this;
}

Game_Over_Report& Game_Over_Report::Record_Values(int players,
                                                  const std::function<Validation::Record_Values(int p)>& value) {
    // The checkRecords test means `value` is never called unless Records(true, ...) came first;
    // with players = 4 it is called for 1 to 4, as far as Values reaches.
    for (int p = 1; p <= players && checkRecords && std::size_t(p) < records.Values.size(); ++p)
        records.Values[std::size_t(p)] = value(p);
    return *this;
}

void Publish_Game_Over_Report(const Game_Over_Report& report) {
    Endgame::Game_Over_Table& table = Endgame::Table();
    Publish_Game_Over(report.rows, report.winner, report.setsCount, report.statCaption, table);
    // Reset before the early return, so that a game without a record check does not leave the
    // previous game's count standing.
    G_Records.New_Record_Count = 0;
    if (!report.checkRecords) return;
    Validation::Record_Screen screen = report.records;
    // The averages come from the table filled above, so the publishing has to stay ahead of this;
    // the report is const, hence the local copy.
    screen.Averages = table.Average;
    Validation::CheckRecords(report.recordHolder, report.statsWord, screen);
}

Validation::Record_Screen Record_Screen_Of(std::span<const std::string> names) {
    Validation::Record_Screen screen;
    // Three names fill captions 1 and 2; captions without a name keep their default.
    for (size_t i = 1; i < names.size() && i < screen.Player_Captions.size(); ++i)
        screen.Player_Captions[i] = QString::fromStdString(names[i]);
    return screen;
}

void Run_Game_End_Plan(const GameEndPlan& plan, const std::vector<std::string>& names,
                       const QString& category) {
    // A plan may have more entries than there are names; such an index gives a null QString
    // instead of reading past the end.
    auto nameOf = [&](size_t i) { return i < names.size() ? QString::fromStdString(names[i]) : QString(); };
    for (size_t i = 1; i < plan.stats.size(); ++i) {
        Publish_Stats(plan.stats[i]);
        // Must run before the next pass, which overwrites the shared hand-off; a player with write
        // false is still published but not saved.
        if (plan.stats[i].write) File_IO::Update_Stats(nameOf(i), category);
    }
    // Steps run in the plan's own order, after all the statistics, so computer levels and
    // achievements may alternate.
    for (const EndStep& step : plan.steps) {
        const QString player = QString::fromStdString(step.player);
        if (step.kind == EndStep::Kind::CpuLevel)
            File_IO::Update_CPU_Level(player);
        else
            File_IO::Award_Achievement(player, step.achievement);
    }
}

Validation::Record_Screen Record_Screen_Of(const std::vector<GameOverRow>& rows) {
    Validation::Record_Screen screen;
    for (size_t i = 1; i < rows.size() && i < screen.Player_Captions.size(); ++i)
        screen.Player_Captions[i] = QString::fromStdString(rows[i].name);
    return screen;
}

namespace {

// The winner's achievements, computer-level steps and the achievements for beating the computer.
void Award_Winner(const GameEndAwards& awards, const QString& winner) {
    G_Awards.Achievement_Player = winner;
    for (int n : awards.achievements)
        File_IO::Award_Achievement(winner, n);
    // A count, not a flag: 2 calls the update twice, and both come before the achievements for
    // beating the computer.
    for (int k = 0; k < awards.cpuLevelWrites; ++k)
        File_IO::Update_CPU_Level(winner);
    for (int n : awards.cpuAchievements)
        File_IO::Award_Achievement(winner, n);
}

} // namespace

void Hand_Over_Game_End(const GameEndAwards& awards, const std::vector<GameOverRow>& rows,
                        const QString& category) {
    // The players' statistics files are written together, before the winner's awards (the computer
    // level goes into the winner's statistics file).
    File_IO::Stats_Batch stats;
    for (size_t k = 1; k < awards.stats.size() && k < rows.size(); ++k) {
        Publish_Stats(awards.stats[k]);
        // Queued while the hand-off still holds player k's numbers; the files wait for Write
        // below.
        if (awards.stats[k].write) stats.Add(QString::fromStdString(rows[k].name), category);
    }
    stats.Write();
    // Without a winner's name no awards follow, but the statistics are already written by now.
    if (awards.winnerName.empty()) return;
    const QString winner = QString::fromStdString(awards.winnerName);
    Award_Winner(awards, winner);
}

void Award_Game_End(const GameEndAwards& awards, const std::vector<QString>& names, const QString& winner,
                    const QString& category) {
    // Each player is saved at once here, not batched, and the winner is the parameter:
    // awards.winnerName is not read.
    for (size_t k = 1; k < awards.stats.size() && k < names.size(); ++k) {
        Publish_Stats(awards.stats[k]);
        if (awards.stats[k].write) File_IO::Update_Stats(names[k], category);
    }
    Award_Winner(awards, winner);
}
