// The saved-game files on disk of Baseball, Killer and Pint Battle, and the hand-over to the shared
// state and the record check.
#include "games/baseball/baseball_files.h"
#include "games/core/save_values.h"
#include "games/core/shared_state.h"
#include "games/killer/killer_files.h"
#include "games/pint_battle/pint_files.h"
#include "platform/app_error.h"
#include "shell/game_over_table.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/state_achievements.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_records.h"
#include "support/program_folder_fixture.h"
#include "support/saved_game_helpers.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using saved_game_helpers::commit;
using saved_game_helpers::draws;
using saved_game_helpers::extraInningsGame;

// Each test starts with the records of Records.bak loaded and with a description prompt that logs
// its text and accepts the suggestion.
class BkpFilesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        QDir().mkpath(path("Saves"));
        // The new-record checks depend on the starting values, so Records.txt is written from the
        // .bak file first and then loaded.
        writeFile("Data/Records.txt", readFile("Data/Records.bak"));
        File_IO::Load_Records();
        File_IO::Current_Form_Name_Hook() = [] { return QStringLiteral("frmKiller"); };
        store::Players_Input_Hook() = [this](const QString& title,
                                             const QString& def) -> std::optional<QString> {
            inputs << title + "|" + def;
            return def;
        };
    }
    void TearDown() override {
        // These hooks outlive the fixture unless cleared, and the input hook holds its address.
        File_IO::Current_Form_Name_Hook() = nullptr;
        store::Players_Input_Hook() = nullptr;
        ProgramFolderTest::TearDown();
    }
    QStringList inputs;
    // Saves taken at this time are named 03-14-26 07-45 PM.
    const QDateTime when{QDate(2026, 3, 14), QTime(19, 45)};
};

TEST_F(BkpFilesTest, SaveAndLoadEachGame) {
    KillerGame killer;
    std::array<std::string, 13> boxes{};
    // Boxes 3 and 4 stay blank between filled ones. The game still has five players, hence the +3
    // in the description, and box 3 plays as Player 3.
    boxes[1] = "Ann";
    boxes[2] = "Bob";
    boxes[5] = "Eve";
    std::array<std::string, 13> numbers{};
    // Players 1 to 5 are handed the numbers 3 to 7.
    for (int i = 1; i <= 5; ++i)
        numbers[static_cast<size_t>(i)] = std::to_string(i + 2);
    killer.Start_New_Game(Killer_Game_Options(), boxes, numbers, false, [] { return 0.0f; });
    ASSERT_TRUE(Killer_Save_File.Save(killer, when));
    EXPECT_EQ(inputs.back(), "Game Save Description|Ann vs Bob +3");
    const QString killerFile = "Killer 03-14-26 07-45 PM.save";
    EXPECT_EQ(readFile("Saves/" + killerFile).first(), "Description: Ann vs Bob +3");
    KillerGame loadedKiller;
    Killer_Save_File.Restore(loadedKiller, killerFile);
    // Comparing the whole Save_Data covers more than the few fields checked by name.
    EXPECT_EQ(loadedKiller.Save_Data(), killer.Save_Data());
    EXPECT_EQ(loadedKiller.state().Names[3], "Player 3");

    BaseballGame baseball = extraInningsGame();
    ASSERT_TRUE(Baseball_Save_File.Save(baseball, when));
    BaseballGame loadedBaseball;
    Baseball_Save_File.Restore(loadedBaseball, "Baseball 03-14-26 07-45 PM.save");
    EXPECT_EQ(loadedBaseball.Save_Data(), baseball.Save_Data());

    PintGame pint;
    Pint_Settings o = Pint_Game_Options();
    o.Miss = 3;
    // The blank second box plays as Player 2, and that name also goes into the suggested
    // description.
    pint.Start_New_Game(o, {"", "Ann", ""}, draws({5}));
    pint.End_Turn(draws({5}));
    ASSERT_TRUE(Pint_Save_File.Save(pint, when));
    EXPECT_EQ(inputs.back(), "Game Save Description|Ann vs Player 2");
    PintGame loadedPint;
    // Pint Battle's restore takes a draw of its own, unlike the other two; the saved data must
    // still match after it.
    Pint_Save_File.Restore(loadedPint, "PintBattle 03-14-26 07-45 PM.save", draws({9}));
    EXPECT_EQ(loadedPint.Save_Data(), pint.Save_Data());
    EXPECT_EQ(loadedPint.state().Current_Player, 2);
    // Each remembered file name adds one bar.
    EXPECT_EQ(File_IO::Remembered().Save_File_List.count('|'), 3) << "all three are remembered for deletion";
}

TEST_F(BkpFilesTest, MissingOrDamagedSavesAreErrors) {
    struct Case {
        const char* name;
        const char* file;
        QStringList lines; // empty: no file
        int number;
    };
    const Case cases[] = {
        {"missing", "Killer 01-01-26 01-00 AM.save", {}, 53},
        {"outside the folder", "../Data/Settings.bak", {}, 53},
        {"damaged number", "Killer 01-01-26 02-00 AM.save", {"Description: x", "Round: many"}, 13},
        {"one player", "Killer 01-01-26 03-00 AM.save", {"Description: x", "Number Players: 1"}, 13},
    };
    for (const Case& c : cases) {
        if (!c.lines.isEmpty()) writeFile(QStringLiteral("Saves/") + c.file, c.lines);
        // Restore runs on a game never started, so a failed one must leave it not in progress.
        KillerGame g;
        try {
            Killer_Save_File.Restore(g, c.file);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
        }
        EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
    }
    BaseballGame b;
    EXPECT_THROW(Baseball_Save_File.Restore(b, "Baseball 01-01-26 01-00 AM.save"), AppError);
    // The file holds only two values besides its description; whatever was read from it must not
    // start the game.
    writeFile("Saves/PintBattle 01-01-26 01-00 AM.save",
              {"Description: x", "Pint Marks: 4", "Pint Custom: 0"});
    PintGame p;
    EXPECT_THROW(Pint_Save_File.Restore(p, "PintBattle 01-01-26 01-00 AM.save", draws({1})), AppError);
    EXPECT_FALSE(p.state().Game_In_Progress);
}

TEST_F(BkpFilesTest, SharedStateAndRecords) {
    // Pint Battle: a tie tests no record, a win offers the winner's marks per dart.
    PintSaveData d;
    d.names = {"", "Ann", "Bob"};
    d.marks = {0, 21, 20};
    d.throws = {0, 15, 14};
    d.currentPlayer = 2;
    PintGame tie;
    // With 7 as the drawn number, Bob's single 7 lifts him from 20 marks to Ann's 21, and his one
    // dart brings him from 14 throws to her 15: a tie.
    tie.Restore(d, draws({7}));
    tie.Dart_Landed(1, "S7");
    const auto t = tie.End_Turn(draws({1}));
    ASSERT_EQ(t.outcome, PintOutcome::Tie);
    Publish_Pint(tie);
    Publish_Game_Over_Report(Pint_Game_Over_Report(tie, t.end));
    EXPECT_EQ(G_Records.New_Record_Count, 0);
    EXPECT_EQ(Endgame::Table().Winner, -1);
    EXPECT_EQ(Endgame::Table().Stat_Caption, "MPD");
    EXPECT_EQ(Endgame::Table().Count, 2);
    EXPECT_EQ(tie.state().Pint_Throws[2], 15);

    PintGame win;
    // The second game starts from the same position, but now Bob's turn ends without a mark and
    // Ann's 21 stands.
    win.Restore(d, draws({7}));
    const auto w = win.End_Turn(draws({1})); // Bob misses three: player 1 wins
    ASSERT_EQ(w.outcome, PintOutcome::LastChanceMissed);
    Publish_Pint(win);
    Publish_Game_Over_Report(Pint_Game_Over_Report(win, w.end));
    EXPECT_EQ(Endgame::Table().Winner, 1);
    EXPECT_EQ(G_Records.New_Record_Count, 1);
    EXPECT_EQ(G_Records.Record_Holders[10], "Ann");
    // 21 marks over 15 darts is 1.4.
    EXPECT_FLOAT_EQ(static_cast<float>(G_Records.Record_Values[10]), 1.4f);
    EXPECT_DOUBLE_EQ(Endgame::Table().Average[1], 1.4);

    // Killer: the record goes to the best player who is not "Computer", whoever won.
    KillerSaveData k;
    // Computer is a Killer with three lives, Ann holds number 17 with one life left and Bob is
    // already out. One hit is enough, so D17 ends the game with Computer as the last one in.
    k.numberPlayers = 3;
    k.names = {"", "Computer", "Ann", "Bob"};
    k.numbers = {0, 5, 17, 20};
    k.lives = {0, 3, 1, 0};
    k.killer = {false, true, false, false};
    k.taken = {0, 5, 2, 0};
    k.options.Hits = 1;
    KillerGame killer;
    killer.Restore(k);
    killer.Dart_Landed(1, "D17");
    const auto kr = killer.End_Turn();
    ASSERT_TRUE(kr.gameOver);
    Publish_Killer(killer);
    Publish_Game_Over_Report(Killer_Game_Over_Report(kr.end));
    EXPECT_EQ(Endgame::Table().Stat_Caption, "Taken");
    EXPECT_EQ(Endgame::Table().Names[1], "Computer");
    // Computer starts from 5 taken, more than Ann, but is passed over, so Ann's 2 becomes the
    // record.
    EXPECT_EQ(G_Records.Record_Holders[13], "Ann");
    EXPECT_EQ(G_Records.Record_Values[13], 2.0);
    EXPECT_TRUE(readFile("Data/Records.txt").join("\n").contains("|Ann|")) << "the records file is saved";

    // Baseball: the running values and the winner's records.
    BaseballGame b = extraInningsGame();
    Publish_Baseball(b);
    EXPECT_TRUE(G_Baseball.Baseball_Extra_Innings);
    EXPECT_EQ(G_Game.Game_Player_Names[3], "Cid");
}

TEST_F(BkpFilesTest, GameEndHandOverWritesTickedStatisticsAndAwardsInOrder) {
    // Only Ann and Bob get files here; the third player is Computer.
    for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Bob")}) {
        ASSERT_TRUE(File_IO::Create_STATS_File(name));
        writeFile("Players/" + name + ".Achievements", readFile("Players/BlankAchievements.txt"));
    }
    std::vector<std::pair<QString, int>> popups;
    File_IO::Unlocked_Popup_Hook() = [&] {
        popups.emplace_back(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
    };
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Computer", ""}, {});
    BaseballCommitResult r;
    // Ann scores 4 in innings 1 to 3 and 3 in the other six, 12 + 18 = 30 runs, while the others
    // make 9 each. With no tie for the lead the ninth inning ends the game, and r keeps the result
    // of the last commit.
    for (int i = 1; i <= 9; ++i)
        for (int p = 1; p <= 3; ++p)
            r = commit(g, p == 1 ? (i <= 3 ? 4 : 3) : 1);
    ASSERT_TRUE(r.gameOver);
    Publish_Baseball(g);
    Publish_Game_Over_Report(Baseball_Game_Over_Report(g, r.end));
    EXPECT_EQ(Endgame::Table().Stat_Caption, "RPI");
    // 30 runs over 9 innings is 3.333, held in the table rounded to two decimals.
    EXPECT_DOUBLE_EQ(Endgame::Table().Average[1], 3.33);
    // This has to come after the report is published, which fills the table, and before
    // Stats_Ticks collects the ticks for the plan.
    Endgame::Table().Stats_On[2] = "off"; // unticked on the end-of-game window
    G_Cpu.CPU_Level = 7;
    Hand_Over_Game_End(g.Game_End_Awards(r.end, Stats_Ticks<5>(), G_Cpu.CPU_Level), r.end.rows, "Baseball");
    // The hook refers to the local popups, so it must be cleared before the test returns.
    File_IO::Unlocked_Popup_Hook() = nullptr;

    const QStringList ann = readFile("Players/Ann.stats");
    EXPECT_TRUE(ann.contains("Baseball|Wins|Games Won|1|"));
    EXPECT_TRUE(ann.contains("Baseball|TotalA|Runs Scored|30|"));
    EXPECT_TRUE(ann.contains("Baseball|TotalB|Innings Played|9|"));
    EXPECT_TRUE(ann.contains("Baseball|MostA|Most Runs|30|"));
    EXPECT_TRUE(ann.contains("Overall|CPU|CPU Level|7|"));
    EXPECT_TRUE(readFile("Players/Bob.stats").contains("Baseball|Games|Games Played|0|"))
        << "Bob was unticked";
    // The pairs are compared in order, and none may name Bob or Computer.
    const std::vector<std::pair<QString, int>> expected{{"Ann", 7}, {"Ann", 34}, {"Ann", 33}};
    EXPECT_EQ(popups, expected);
}
