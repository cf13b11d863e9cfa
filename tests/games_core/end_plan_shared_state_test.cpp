// The game state reaches the program's shared state, the record check reads it, and a game's end plan
// lands in the players' statistics files.
#include "games/around_the_clock/atc_shared_state.h"
#include "games/core/shared_state.h"
#include "games/golf/golf_shared_state.h"
#include "games/shanghai/shanghai_files.h"
#include "games/shanghai/shanghai_shared_state.h"
#include "shell/game_over_table.h"
#include "store/game_descriptor.h"
#include "store/records_check.h"
#include "store/records_support.h"
#include "store/state_achievements.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_records.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Names go in from index 1, so slot 0 stays empty and a player's number is also the index; slots
// after the last name stay empty as well. The list may hold at most 12 names, because the indexing
// does no bounds check.
std::array<std::string, 13> names12(std::initializer_list<const char*> list) {
    std::array<std::string, 13> b{};
    int i = 1;
    for (const char* n : list)
        b[static_cast<size_t>(i++)] = n;
    return b;
}

// Runs against a program folder and notes each award as it is announced, so a test can compare
// both the players' files and the order of the awards.
class SharedStateTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The hook takes no arguments, so player and award number are read from G_Awards at the
        // moment of the call, giving entries such as Ann:33.
        File_IO::Unlocked_Popup_Hook() = [this] {
            awards << G_Awards.Achievement_Player + ":" + QString::number(G_Awards.Achievement_Id);
        };
    }
    // The hook holds this fixture's address and must be gone before the fixture is, or a later
    // award would write into a dead object.
    void TearDown() override {
        File_IO::Unlocked_Popup_Hook() = nullptr;
        ProgramFolderTest::TearDown();
    }
    // A player with a statistics file made from the template and a place in the player list.
    void addPlayer(const QString& name) {
        // QFile::copy refuses to overwrite, so adding one name twice fails here. A failed ASSERT
        // leaves only this helper; the calling test runs on.
        ASSERT_TRUE(QFile::copy(path("Players/PlayerStats.bak"), path("Players/" + name + ".stats")));
        ASSERT_TRUE(
            QFile::copy(path("Players/BlankAchievements.txt"), path("Players/" + name + ".Achievements")));
        QStringList list = readFile("Players/Players.lst");
        list << name;
        writeFile("Players/Players.lst", list);
    }
    // The prefix stops before the caption and value, so the line is found whatever its value; no
    // match gives an empty string, which fails the comparison.
    QString statLine(const QString& name, const QString& prefix) {
        for (const QString& line : readFile("Players/" + name + ".stats"))
            if (line.startsWith(prefix)) return line;
        return {};
    }
    QStringList awards;
};

} // namespace

TEST_F(SharedStateTest, AtcGameEndThroughRecordsAndStatistics) {
    addPlayer("Ann");
    AtcGame g;
    g.Start_New_Game(
        names12({"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo", "Kim", "Lu"}));
    for (int p = 1; p <= 12; ++p) { // everyone takes 1 and 2
        g.Dart_Landed(1, "S1");
        g.Dart_Landed(2, "S2");
        g.End_Turn();
    }
    // Twelve turns bring the throw back to Ann, and setting 21 skips targets 3 to 20 so that one
    // dart can end the game.
    g.Edit_Score("21"); // Ann needs the bull
    g.Dart_Landed(1, "DB");
    const AtcTurnResult r = g.End_Turn();
    ASSERT_TRUE(r.won);
    Publish_ATC(g);
    Publish_Game_Table(r.gameOver.rows, r.gameOver.winner, "MPR");
    EXPECT_EQ(Endgame::Table().Count, 12);
    EXPECT_EQ(Endgame::Table().Names[12], QStringLiteral("Lu"));
    EXPECT_EQ(Endgame::Table().Stat_Caption, QStringLiteral("MPR"));
    // Only three darts were marked for Ann. The four fit a first turn counted in full, its
    // unmarked third dart included, plus the one dart of the winning turn.
    EXPECT_EQ(g.state().ATC_Darts[1], 4);
    EXPECT_EQ(G_Game.Game_Player_Names[12], QStringLiteral("Lu"));

    // Captions come first and the loop then adds each player's values; the check below needs both
    // to credit a holder by name.
    Validation::Record_Screen records = Record_Screen_Of(g.state().Game_Player_Names);
    for (int p = 1; p <= 12; ++p)
        records.Values[size_t(p)] = ATC_Record_Values(g.state(), p);
    Validation::CheckRecords(r.gameOver.winner, "ATC", records);
    EXPECT_EQ(G_Records.Record_Holders[4], QStringLiteral("Ann"));
    // The index 4 is the record's slot and 4.0 is Ann's dart count; the two are unrelated.
    EXPECT_EQ(G_Records.Record_Values[4], 4.0);

    std::array<bool, 16> ticks{};
    ticks.fill(true);
    const GameEndPlan plan = g.Game_End(ticks, 0);
    // The names are passed with the empty slot 0 kept, so that a player's number is still the
    // index of the name.
    Run_Game_End_Plan(
        plan,
        std::vector<std::string>(g.state().Game_Player_Names.begin(), g.state().Game_Player_Names.end()),
        "ATC");
    EXPECT_EQ(statLine("Ann", "ATC|Games|"), QStringLiteral("ATC|Games|Games Played|1|"));
    EXPECT_EQ(statLine("Ann", "ATC|TotalA|"), QStringLiteral("ATC|TotalA|Targets Reached|21|"));
    EXPECT_EQ(statLine("Ann", "ATC|BestA|"), QStringLiteral("ATC|BestA|Best Game (Darts)|4|"));
}

TEST_F(SharedStateTest, GolfRecordsForEveryRealPlayer) {
    GolfGame g;
    g.Start_New_Game(Golf_Game_Options(), {"", "Ann", "Computer", "Bob", ""});
    while (g.state().Game_In_Progress) {
        // Ann and Computer take 3 strokes a hole and Bob takes 1: over 18 holes that is 54 each
        // against Bob's 18, with a hole in one every time.
        g.Key_Stroke(g.state().Current_Player == 3 ? 1 : 3);
        g.Finish_Hole();
    }
    Publish_Golf(g);
    EXPECT_EQ(g.state().Golf_Score_18[1], 54);
    EXPECT_EQ(g.state().Golf_Holes_In_One[3], 18);
    // The hole counter ends one past the last hole.
    EXPECT_EQ(G_Golf.Golf_Hole, 19);
    Validation::Record_Screen records = Record_Screen_Of(g.state().Game_Player_Names);
    for (int p = 1; p <= 4; ++p)
        records.Values[size_t(p)] = Golf_Record_Values(g.state(), p);
    Validation::CheckRecords(3, "Golf", records);
    EXPECT_EQ(G_Records.Record_Holders[8], QStringLiteral("Bob")); // 18 strokes
    EXPECT_EQ(G_Records.Record_Holders[9], QStringLiteral("Bob"));
    EXPECT_EQ(G_Records.Record_Values[9], 18.0);
}

TEST_F(SharedStateTest, ShanghaiValuesAndAwards) {
    addPlayer("Ann");
    Shanghai_Settings o = Shanghai_Game_Options();
    o.Start = QStringLiteral("19");
    ShanghaiGame g;
    g.Start_New_Game(o, names12({"Ann", "Computer"}));
    g.Dart_Landed(1, "S19");
    g.Dart_Landed(2, "D19");
    g.Dart_Landed(3, "T19");
    const ShanghaiTurnResult r = g.End_Turn();
    ASSERT_TRUE(r.gameOver);
    Publish_Shanghai(g);
    // Single, double and triple 19 count 19 points and one mark each here: 57 and 3, not the 114
    // and 6 that multiples would give.
    EXPECT_EQ(g.state().Shanghai_Score[1], 19 * 3);
    EXPECT_EQ(g.state().Shanghai_Marks[1], 3);
    EXPECT_EQ(g.state().Shanghai_Darts[1], 3);

    Validation::Record_Screen records = Record_Screen_Of(g.state().Game_Player_Names);
    const ShanghaiState& s = g.state();
    for (size_t p = 1; p <= 2; ++p)
        records.Values[p] =
            Shanghai_Record_Values(s.Shanghai_Score[p], s.Shanghai_Marks[p], s.Shanghai_Darts[p]);
    Validation::CheckRecords(r.over.winner, "Shanghai", records);
    EXPECT_EQ(G_Records.Record_Holders[11], QStringLiteral("Ann"));
    EXPECT_EQ(G_Records.Record_Values[12], 3.0);

    std::array<bool, 16> ticks{};
    ticks.fill(true);
    G_Cpu.CPU_Level = 6;
    Run_Game_End_Plan(g.Game_End(ticks, 6), {"", "Ann", "Computer"}, "Shanghai");
    EXPECT_EQ(statLine("Ann", "Shanghai|TotalB|"), QStringLiteral("Shanghai|TotalB|Rounds Played|1|"));
    EXPECT_EQ(statLine("Ann", "Overall|CPU|"), QStringLiteral("Overall|CPU|CPU Level|6|"));
    // List equality also checks the order in which the awards were announced, and that nobody but
    // Ann got one.
    EXPECT_EQ(awards, (QStringList{"Ann:33", "Ann:20"}));
}

// A game's report names its game's records by the descriptor's statistics word; the record check
// and the players' values are only there when the game asks for the check, for the players it names.
TEST(GameOverReportTest, TheReportTakesTheGamesWordAndTheValuesOnlyWhenRecordsAreChecked) {
    store::Game_Descriptor game{};
    game.stats_word = "Bobs27";
    // Row 0 is a placeholder so that players count from 1. The winner (2) and the record holder
    // (1) differ below, so a mix-up of the two would show.
    const std::vector<GameOverRow> rows = {{}, {"Ann", 1, 0, 20.5, true}, {"Bob", 0, 1, 12, false}};
    for (const bool check : {false, true}) {
        Validation::Record_Screen screen;
        screen.Player_Captions[1] = QStringLiteral("Ann");
        const Game_Over_Report report = Game_Over_Report::Of(game, rows, 2, QStringLiteral("MPR"))
                                            .Records(check, 1, screen)
                                            .Record_Values(2, [](int p) {
                                                return Validation::Record_Values{float(p * 10)};
                                            });
        EXPECT_EQ(report.rows.size(), rows.size());
        EXPECT_EQ(report.winner, 2);
        EXPECT_EQ(report.statCaption, "MPR");
        EXPECT_EQ(report.statsWord, "Bobs27");
        EXPECT_TRUE(report.setsCount);
        EXPECT_EQ(report.checkRecords, check);
        EXPECT_EQ(report.recordHolder, 1);
        // With the check off, the caption and values handed in must not reach the report.
        EXPECT_EQ(report.records.Player_Captions[1], check ? "Ann" : "");
        EXPECT_EQ(report.records.Values[1], check ? Validation::Record_Values{10.f} : Validation::Record_Values{});
        EXPECT_EQ(report.records.Values[2], check ? Validation::Record_Values{20.f} : Validation::Record_Values{});
        EXPECT_TRUE(report.records.Values[3].empty()) << "no values past the players named";
    }
}

TEST(RecordScreen, TakesANamesArrayOfAnySizeUpToTheChecksPlayers) {
    // A four-player game's array (index 0 unused) and one longer than the check's 15 players.
    const std::array<std::string, 5> four{"", "Ann", "Bob", "Cy", "Dee"};
    const Validation::Record_Screen few = Record_Screen_Of(four);
    EXPECT_EQ(few.Player_Captions[1], QStringLiteral("Ann"));
    EXPECT_EQ(few.Player_Captions[4], QStringLiteral("Dee"));
    EXPECT_EQ(few.Player_Captions[5], QString());
    std::array<std::string, 20> many{};
    for (size_t i = 1; i < many.size(); ++i)
        many[i] = "P" + std::to_string(i);
    const Validation::Record_Screen all = Record_Screen_Of(many);
    EXPECT_EQ(all.Player_Captions[15], QStringLiteral("P15"));
    // Slot 0 and 15 players make 16; of the 19 names, P16 to P19 are dropped.
    EXPECT_EQ(all.Player_Captions.size(), 16u);
}
