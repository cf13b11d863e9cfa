// Saved games of Baseball, Killer and Pint Battle: the line formats, round trips through the games,
// damaged and missing files on disk, and the hand-over to the shared state and the record check.
#include "games/baseball_killer_pint/bkp_files.h"
#include "games/x01_cricket/x01_save.h"
#include "platform/app_error.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Keeps the part of each line before the first colon and blank, which lets a test look at the key
// order without the values. When the pair is absent the whole line is kept.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

// Makes a random source that yields the given numbers in turn and starts over at the end. The
// position sits behind a shared pointer, so copies of the function go on with one common sequence
// instead of each starting again. The list needs at least one number, since the index is taken
// modulo its size.
std::function<float()> draws(std::vector<int> numbers) {
    auto state = std::make_shared<std::pair<std::vector<int>, size_t>>(std::move(numbers), 0);
    return [state] {
        const int n = state->first[state->second++ % state->first.size()];
        // Puts n inside the n-th of twenty equal slices of 0 to 1. For 7 this gives 0.31, and 0.31
        // x 20 = 6.2 lies clearly between 6 and 7; the added 0.01 keeps float rounding from
        // dropping the value into the slice below.
        return (static_cast<float>(n) - 1.0f) / 20.0f + 0.01f;
    };
}

// Plays a whole turn for whoever is to throw. The player is not named, so callers have to keep to
// the game's own order of turns.
BaseballCommitResult commit(BaseballGame& g, int runs) {
    g.Type_Digit(runs);
    return g.Commit();
}

// A Baseball game of three players in extra innings: Cid is out, Ann and Bob play page 2.
BaseballGame extraInningsGame() {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Cid", ""}, true);
    // Ann and Bob reach 9 x 2 = 18 and Cid stays at 0, so the tie sends the first two into extra
    // innings and leaves Cid out. From here on the commits alternate between two players, not
    // three.
    for (int i = 1; i <= 9; ++i)
        for (int p = 1; p <= 3; ++p)
            commit(g, p == 3 ? 0 : 2);
    commit(g, 1); // inning 10: Ann 1, Bob 1
    commit(g, 1);
    commit(g, 3); // inning 11: Ann 3, Bob to throw
    return g;
}

} // namespace

TEST(BaseballSaveFormat, LinesOfATwoPlayerGameInInningFive) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, true);
    for (int i = 1; i <= 4; ++i) {
        commit(g, 2);
        commit(g, 1);
    }
    // Brings the totals to 4 x 2 + 7 = 15 for Ann and 4 for Bob. Saving in the middle of an inning
    // gives one player a filled cell and the other an empty one in the same column.
    commit(g, 7); // Ann's fifth inning; Bob has not played it
    BaseballSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Baseball_Save(d);
    const std::vector<std::string> head{
        "Description: Ann vs Bob", "7th Inning: 1",          "Current Inning: 5",         "Round: 5",
        "Hold Innings: 0",         "Extra Innings: False",   "Current Player: 2",         "Number Players: 2",
        "Player 1 Name: Ann",      "Player 2 Name: Bob",     "Player 1 Score: 15",        "Player 2 Score: 4",
        "Player 1 HoldPTotal: 0",  "Player 2 HoldPTotal: 0", "Player 1 Total Innings: 5", "Player 1 Tag: ",
        "Player 1 Playing: True",  "Player 1 Inning 1: 2"};
    // Guards the range below, which would run past the end if fewer lines were written.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    const auto keys = keysOf(lines);
    // The first 14 lines are eight for the game and two each for names, scores and held totals. A
    // player's own block is total innings, tag, playing and the five innings so far, 8 lines; the
    // last inning of Player 1 is therefore at 14 + 7 = 21.
    EXPECT_EQ(lines.size(), 14u + 2u * 8u);
    EXPECT_EQ(lines[21], "Player 1 Inning 5: 7");
    EXPECT_EQ(keys[22], "Player 2 Total Innings");
    EXPECT_EQ(lines.back(), "Player 2 Inning 5: ") << "a cell not played yet is empty";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Player 3 Name"), 0);
}

TEST(BaseballSaveFormat, RoundTripInExtraInningsPlaysOnTheSame) {
    BaseballGame original = extraInningsGame();
    const BaseballSaveData saved = original.Save_Data();
    EXPECT_EQ(saved.holdInnings, 9);
    EXPECT_TRUE(saved.extraInnings);
    EXPECT_EQ(saved.tags[3], "Out");
    EXPECT_FALSE(saved.playing[3]);
    EXPECT_EQ(saved.totalInnings[3], 9);
    EXPECT_EQ(saved.totalInnings[1], 10);
    // Passes the data through the text form alone, without the disk, so a difference here points
    // to the writer or the reader and not to Restore.
    const BaseballSaveData read = Read_Baseball_Save(Write_Baseball_Save(saved));
    EXPECT_EQ(read, saved);

    BaseballGame loaded;
    loaded.Restore(read);
    EXPECT_EQ(loaded.Save_Data(), saved);
    // Nine innings are held from the first page, so the first column of the page in play is
    // labelled 9 + 1 = 10.
    EXPECT_EQ(loaded.Inning_Labels()[0], "10");
    EXPECT_EQ(loaded.state().Current_Player, 2);
    // Ann's total spans both pages: 18 from the first nine innings, then 1 and 3, which makes 22.
    EXPECT_EQ(loaded.state().Row_Total[1], 22);
    EXPECT_TRUE(loaded.Shows_Out(3));
    // Both games go on alike: Bob ties inning 11, then Ann leads alone in inning 12.
    for (BaseballGame* g : {&original, &loaded}) {
        commit(*g, 3);
        commit(*g, 1);
        const auto r = commit(*g, 0);
        ASSERT_TRUE(r.gameOver);
        EXPECT_EQ(r.end.winner, 1);
        EXPECT_EQ(r.end.roundNumber, 12);
        EXPECT_EQ(g->state().Baseball_Runs[1], 23);
        EXPECT_EQ(g->state().Baseball_Innings_Played[1], 12);
        EXPECT_EQ(g->state().Baseball_Innings_Played[3], 9);
    }
}

TEST(BaseballSaveFormat, TotalsFromOneHundredKeepAllDigits) {
    BaseballSaveData d;
    d.numberPlayers = 2;
    d.scores = {0, 104, 7};
    d.names = {"", "Ann", "Bob", "", ""};
    d.playing = {false, true, true, false, false};
    d.tags = {"", "", "", "Out", "Out"};
    // Stands for the third page: 18 innings are held and the current one is counted from the start
    // of the page.
    d.holdInnings = 18;
    d.extraInnings = true;
    d.currentInning = 2;
    BaseballGame g;
    g.Restore(d);
    // The display boxes have room for two digits and show 04 for 104. Saving must therefore read
    // the full total, or 100 runs would be lost.
    EXPECT_EQ(g.state().Total_Tens[1], "0");
    EXPECT_EQ(g.state().Total_Units[1], "4");
    EXPECT_EQ(g.Save_Data().scores[1], 104);
}

TEST(BaseballSaveFormat, DamagedValuesAndImpossibleGames) {
    struct Case {
        const char* line;
    };
    const Case damaged[] = {
        {"Extra Innings: maybe"}, {"Player 2 Playing: yes"}, {"Current Inning: x"}, {"Hold Innings: 99999"}};
    // These values already fail while the text is read, with SaveFormatError. Values that can be
    // read but do not make up a game are refused later by Restore, with invalid_argument.
    for (const Case& c : damaged)
        EXPECT_THROW(Read_Baseball_Save({"Number Players: 2", c.line}), SaveFormatError) << c.line;
    // A line without the blank after the colon is not recognised.
    EXPECT_EQ(Read_Baseball_Save({"Round:7"}).round, 1);
    // The reader takes the number at the front, rounds it to 8 and ignores the rest. The
    // unrecognised line before it leaves the round at its starting value of 1.
    EXPECT_EQ(Read_Baseball_Save({"Round: 7.6x"}).round, 8);

    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, false);
    const BaseballSaveData good = g.Save_Data();
    struct Bad {
        const char* name;
        std::function<void(BaseballSaveData&)> change;
    };
    // The changes work on a copy, so each case has one thing wrong. On the third page the bound is
    // tighter than the usual nine: inning 2 is accepted above and inning 4 is not.
    const Bad bad[] = {
        {"five players", [](BaseballSaveData& d) { d.numberPlayers = 5; }},
        {"inning 10", [](BaseballSaveData& d) { d.currentInning = 10; }},
        {"inning 4 on page 3",
         [](BaseballSaveData& d) {
             d.holdInnings = 18;
             d.extraInnings = true;
             d.currentInning = 4;
         }},
        {"hold innings 5", [](BaseballSaveData& d) { d.holdInnings = 5; }},
        {"current player 3", [](BaseballSaveData& d) { d.currentPlayer = 3; }},
        {"nobody plays", [](BaseballSaveData& d) { d.playing = {}; }},
    };
    // The same game is used again after each refusal, so Restore has to be all or nothing: it may
    // not touch the game until the whole save has been checked.
    for (const Bad& b : bad) {
        BaseballSaveData d = good;
        b.change(d);
        EXPECT_THROW(g.Restore(d), std::invalid_argument) << b.name;
        EXPECT_EQ(g.Save_Data(), good) << b.name << ": the game is unchanged";
    }
}

TEST(KillerSaveFormat, LinesAndKeys) {
    // The values differ from player to player and field to field where possible, so that swapped
    // columns are noticed. A player line holds name, number, lives, marks, the Killer flag and
    // lives taken, in that order.
    KillerSaveData d;
    d.description = "Ann vs Bob +1";
    d.round = 4;
    d.currentPlayer = 2;
    d.numberPlayers = 3;
    d.options = {4, 'T', true, 5, true, true};
    d.honeymoonUsed = true;
    d.firstOut = 3;
    d.names = {"", "Ann", "Bob", "Player 3"};
    d.numbers = {0, 5, 17, 20};
    d.lives = {0, 4, 2, 1};
    d.marks = {0, 5, 3, 0};
    d.killer = {false, true, false, false};
    d.taken = {0, 3, 0, 0};
    const auto lines = Write_Killer_Save(d);
    const std::vector<std::string> expected{"Description: Ann vs Bob +1",
                                            "Round: 4",
                                            "Current Player: 2",
                                            "Number Players: 3",
                                            "Lives: 4",
                                            "Target: T",
                                            "Marks: 1",
                                            "Hits: 5",
                                            "Friendly Fire: 1",
                                            "Honeymoon: 1",
                                            "Honeymoon Used: 1",
                                            "First Out: 3",
                                            "Player 1: Ann|5|4|5|1|3",
                                            "Player 2: Bob|17|2|3|0|0",
                                            "Player 3: Player 3|20|1|0|0|0"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Read_Killer_Save(lines), d);
    // Keys are told apart by the colon and blank; a short player line is passed over.
    const KillerSaveData r =
        Read_Killer_Save({"Honeymoon Used: 1", "Honeymoon: 0", "Player 10: Zed|9|1|0|0|0",
                          "Player 1: Ann|5|3", "Number Players: 10"});
    EXPECT_TRUE(r.honeymoonUsed);
    EXPECT_FALSE(r.options.honeymoon);
    EXPECT_EQ(r.names[1], "");
    EXPECT_EQ(r.names[10], "Zed");
    // Six fields with a bad number are damage and throw, unlike the line with three fields above,
    // which is skipped.
    EXPECT_THROW(Read_Killer_Save({"Player 1: Ann|x|3|0|0|0"}), SaveFormatError);
    EXPECT_THROW(Read_Killer_Save({"Lives: three"}), SaveFormatError);
}

TEST(KillerSaveFormat, SavesTheStartOfTheTurn) {
    std::array<std::string, 13> boxes{};
    boxes[1] = "Ann";
    // The empty box lies before a filled one, so it still counts as a player and gets the name
    // Player 2.
    boxes[2] = "";
    boxes[3] = "Cid";
    std::array<std::string, 13> numbers{};
    numbers[1] = "5";
    numbers[2] = "17";
    numbers[3] = "20";
    KillerOptions o;
    o.lives = 2;
    o.honeymoon = true;
    KillerGame g;
    ASSERT_TRUE(g.Start_New_Game(o, boxes, numbers, false, [] { return 0.0f; }).message.empty());
    // Ann becomes a Killer and puts Player 2 onto the honeymoon life.
    g.Dart_Landed(1, "D5");
    g.Dart_Landed(2, "D17");
    g.Dart_Landed(3, "D17");
    g.End_Turn();
    g.End_Turn(); // Player 2
    // Cid's turn, two darts thrown, then saved.
    g.Dart_Landed(1, "D20");
    g.Dart_Landed(2, "S1");
    // D20 would have made Cid a Killer, yet the save shows him as he was before his first dart.
    // Loading thus replays the turn from its beginning, and no dart can count twice.
    const KillerSaveData d = g.Save_Data();
    EXPECT_EQ(d.currentPlayer, 3);
    EXPECT_EQ(d.firstOut, 2);
    EXPECT_TRUE(d.honeymoonUsed);
    EXPECT_EQ(d.marks[3], 0) << "the darts of the turn are not saved";
    EXPECT_FALSE(d.killer[3]);
    EXPECT_EQ(d.options.hitsNeeded, 1);
    EXPECT_EQ(Write_Killer_Save(d)[7], "Hits: 1");
    EXPECT_EQ(d.names[2], "Player 2");

    KillerGame loaded;
    loaded.Restore(Read_Killer_Save(Write_Killer_Save(d)));
    EXPECT_EQ(loaded.state().Current_Player, 3);
    EXPECT_TRUE(loaded.state().Turn_Dart_Text[1].empty());
    EXPECT_EQ(loaded.state().Lives_Left[2], 1);
    EXPECT_EQ(loaded.Row_View(2).lives, KillerRowView::Lives::Heart);
    // The honeymoon life is not given again.
    loaded.End_Turn();
    loaded.Dart_Landed(1, "D17");
    EXPECT_EQ(loaded.state().Lives_Left[2], 0);
    EXPECT_EQ(loaded.Save_Data().names, d.names);
}

TEST(KillerSaveFormat, ImpossibleGamesAreRefused) {
    KillerSaveData d;
    d.numberPlayers = 2;
    d.names = {"", "Ann", "Bob"};
    d.numbers = {0, 5, 17};
    d.lives = {0, 3, 3};
    struct Bad {
        const char* name;
        std::function<void(KillerSaveData&)> change;
    };
    const Bad bad[] = {
        {"one player", [](KillerSaveData& s) { s.numberPlayers = 1; }},
        {"no players line", [](KillerSaveData& s) { s.numberPlayers = 0; }},
        {"same number", [](KillerSaveData& s) { s.numbers[2] = 5; }},
        {"number 0", [](KillerSaveData& s) { s.numbers[2] = 0; }},
        {"lives 6", [](KillerSaveData& s) { s.options.lives = 6; }},
        {"one alive", [](KillerSaveData& s) { s.lives[2] = 0; }},
    };
    // A new game for each case shows that a refused save never leaves a game marked as in
    // progress.
    for (const Bad& b : bad) {
        KillerSaveData s = d;
        b.change(s);
        KillerGame g;
        EXPECT_THROW(g.Restore(s), std::invalid_argument) << b.name;
        EXPECT_FALSE(g.state().Game_In_Progress) << b.name;
    }
    // A saved player without lives: the first player with lives throws.
    d.currentPlayer = 2;
    d.numberPlayers = 3;
    d.names[3] = "Cid";
    d.numbers[3] = 20;
    // Player 1 is out and players 2 and 3 are alive, which still meets the minimum of two. The
    // turn saved for player 1 moves on to player 2.
    d.lives = {0, 0, 1, 2};
    d.currentPlayer = 1;
    KillerGame g;
    g.Restore(d);
    EXPECT_EQ(g.state().Current_Player, 2);
}

TEST(PintSaveFormat, LinesRoundTripAndLastChance) {
    PintGame g;
    PintSaveData d;
    d.description = "Ann vs Bob";
    // With 4 for the marks option the glass size comes from the custom text, here 25. Ann's 25
    // marks fill it while Bob is to throw, so the restored game is in its last chance.
    d.options = {2, 4, "25"};
    d.round = 6;
    d.currentPlayer = 2;
    d.names = {"", "Ann", "Bob"};
    d.marks = {0, 25, 17};
    d.throws = {0, 17, 15};
    const auto lines = Write_Pint_Save(d);
    const std::vector<std::string> expected{
        "Description: Ann vs Bob", "Pint Miss: 2",       "Pint Marks: 4",
        "Pint Custom: 25",         "Round: 6",           "Current Player: 2",
        "Number Players: 2",       "Player 1 Name: Ann", "Player 2 Name: Bob",
        "Player 1 Marks: 25",      "Player 2 Marks: 17", "Player 1 Throws: 17",
        "Player 2 Throws: 15"};
    EXPECT_EQ(lines, expected);
    // Reading the lines backwards gives the same data, so no key may rely on another one having
    // been read first.
    std::vector<std::string> reversed(lines.rbegin(), lines.rend());
    EXPECT_EQ(Read_Pint_Save(reversed), d);
    // The chalked numbers are not among the saved lines, so Restore draws them afresh; the third
    // draw is 3 and lands in place 3.
    g.Restore(Read_Pint_Save(lines), draws({1, 2, 3}));
    EXPECT_TRUE(g.state().LastChance);
    EXPECT_EQ(g.state().MarkCount, 25);
    EXPECT_EQ(g.state().Miss, 2);
    EXPECT_EQ(g.state().Chalk_Number[3], 3);
    PintSaveData again = g.Save_Data();
    // The game itself does not carry the description, so it is copied over before the two are
    // compared.
    again.description = d.description;
    EXPECT_EQ(again, d);
    EXPECT_THROW(Read_Pint_Save({"Pint Miss: 5"}), SaveFormatError);
    EXPECT_THROW(Read_Pint_Save({"Pint Marks: 0"}), SaveFormatError);
    EXPECT_THROW(Read_Pint_Save({"Player 1 Marks: lots"}), SaveFormatError);
}

TEST(PintSaveFormat, ImpossibleGamesAreRefused) {
    PintSaveData d;
    d.names = {"", "Ann", "Bob"};
    struct Bad {
        const char* name;
        std::function<void(PintSaveData&)> change;
    };
    const Bad bad[] = {
        // A custom glass of 0 marks would divide by zero when the glass is drawn.
        {"custom glass empty",
         [](PintSaveData& s) {
             s.options = {1, 4, ""};
         }},
        {"custom glass 8",
         [](PintSaveData& s) {
             s.options = {1, 4, "8"};
         }},
        {"marks above the glass", [](PintSaveData& s) { s.marks[1] = 22; }},
        {"negative marks", [](PintSaveData& s) { s.marks[2] = -1; }},
        {"player 3", [](PintSaveData& s) { s.currentPlayer = 3; }},
    };
    for (const Bad& b : bad) {
        PintSaveData s = d;
        b.change(s);
        PintGame g;
        EXPECT_THROW(g.Restore(s, draws({1})), std::invalid_argument) << b.name;
        EXPECT_FALSE(g.state().Game_In_Progress) << b.name;
    }
}

// Gives each test its own program folder with fresh records, and answers the description prompt
// with the offered text. The hooks are global, so what is set here must be taken back in TearDown.
class BkpFilesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        // The base class sets up the folder that path and the file helpers work in, so it has to
        // run first. The records are copied before Load_Records, which needs the file in place.
        ProgramFolderTest::SetUp();
        QDir().mkpath(path("Saves"));
        writeFile("Data/Records.txt", readFile("Data/Records.bak"));
        File_IO::Load_Records();
        File_IO::Current_Form_Name_Hook() = [] { return QStringLiteral("frmKiller"); };
        // Notes the title and the offered text, then accepts that text. Tests read the list to see
        // which description was proposed.
        store::Players_Input_Hook() = [this](const QString& title,
                                             const QString& def) -> std::optional<QString> {
            inputs << title + "|" + def;
            return def;
        };
    }
    void TearDown() override {
        File_IO::Current_Form_Name_Hook() = nullptr;
        // This hook holds a pointer to the fixture and would be left dangling once the test object
        // is gone.
        store::Players_Input_Hook() = nullptr;
        ProgramFolderTest::TearDown();
    }
    QStringList inputs;
    // A fixed time makes the file names predictable: 19:45 is written as 07-45 PM. The three games
    // can share it because each name begins with the game.
    const QDateTime when{QDate(2026, 3, 14), QTime(19, 45)};
};

TEST_F(BkpFilesTest, SaveAndLoadEachGame) {
    KillerGame killer;
    std::array<std::string, 13> boxes{};
    boxes[1] = "Ann";
    boxes[2] = "Bob";
    // The highest filled box sets the number of players, so box 5 makes five and the gaps become
    // Player 3 and Player 4. The description names the first two and counts the rest, 5 - 2 = +3.
    boxes[5] = "Eve";
    std::array<std::string, 13> numbers{};
    for (int i = 1; i <= 5; ++i)
        numbers[static_cast<size_t>(i)] = std::to_string(i + 2);
    killer.Start_New_Game(KillerOptions{}, boxes, numbers, false, [] { return 0.0f; });
    ASSERT_TRUE(Save_Game_Killer(killer, when));
    EXPECT_EQ(inputs.back(), "Game Save Description|Ann vs Bob +3");
    const QString killerFile = "Killer 03-14-26 07-45 PM.save";
    EXPECT_EQ(readFile("Saves/" + killerFile).first(), "Description: Ann vs Bob +3");
    KillerGame loadedKiller;
    Restore_Killer_Game(loadedKiller, killerFile);
    EXPECT_EQ(loadedKiller.Save_Data(), killer.Save_Data());
    EXPECT_EQ(loadedKiller.state().Names[3], "Player 3");

    BaseballGame baseball = extraInningsGame();
    ASSERT_TRUE(Save_Game_Baseball(baseball, when));
    BaseballGame loadedBaseball;
    Restore_Baseball_Game(loadedBaseball, "Baseball 03-14-26 07-45 PM.save");
    EXPECT_EQ(loadedBaseball.Save_Data(), baseball.Save_Data());

    PintGame pint;
    PintOptions o;
    o.miss = 3;
    pint.Start_New_Game(o, {"", "Ann", ""}, draws({5}));
    pint.End_Turn(draws({5}));
    ASSERT_TRUE(Save_Game_PintBattle(pint, when));
    EXPECT_EQ(inputs.back(), "Game Save Description|Ann vs Player 2");
    PintGame loadedPint;
    // Draws 9 where the original had 5. The save data still agree, since the drawn numbers are no
    // part of them.
    Restore_Pint_Game(loadedPint, "PintBattle 03-14-26 07-45 PM.save", draws({9}));
    EXPECT_EQ(loadedPint.Save_Data(), pint.Save_Data());
    EXPECT_EQ(loadedPint.state().Current_Player, 2);
    EXPECT_EQ(G.Save_File_List.count('|'), 3) << "all three are remembered for deletion";
}

TEST_F(BkpFilesTest, MissingOrDamagedSavesAreErrors) {
    struct Case {
        const char* name;
        const char* file;
        QStringList lines; // empty: no file
        int number;
    };
    // A name that leads out of the Saves folder is answered like a missing file, with 53.
    // Unreadable numbers and games that Restore refuses both arrive as 13, so callers need to
    // handle only AppError.
    const Case cases[] = {
        {"missing", "Killer 01-01-26 01-00 AM.save", {}, 53},
        {"outside the folder", "../Data/Settings.bak", {}, 53},
        {"damaged number", "Killer 01-01-26 02-00 AM.save", {"Description: x", "Round: many"}, 13},
        {"one player", "Killer 01-01-26 03-00 AM.save", {"Description: x", "Number Players: 1"}, 13},
    };
    for (const Case& c : cases) {
        if (!c.lines.isEmpty()) writeFile(QStringLiteral("Saves/") + c.file, c.lines);
        KillerGame g;
        try {
            Restore_Killer_Game(g, c.file);
            // Reached only if nothing was thrown; without it a load that wrongly succeeds would
            // pass unnoticed by the catch.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
        }
        EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
    }
    BaseballGame b;
    EXPECT_THROW(Restore_Baseball_Game(b, "Baseball 01-01-26 01-00 AM.save"), AppError);
    writeFile("Saves/PintBattle 01-01-26 01-00 AM.save",
              {"Description: x", "Pint Marks: 4", "Pint Custom: 0"});
    PintGame p;
    EXPECT_THROW(Restore_Pint_Game(p, "PintBattle 01-01-26 01-00 AM.save", draws({1})), AppError);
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
    tie.Restore(d, draws({7}));
    // With a single number to draw from, every chalked number is 7. One S7 lifts Bob from 20 to 21
    // marks, level with Ann, and his throws from 14 to 15.
    tie.Dart_Landed(1, "S7");
    const auto t = tie.End_Turn(draws({1}));
    ASSERT_EQ(t.outcome, PintOutcome::Tie);
    Pint_Game_End_Records(tie, t.end);
    // Has to be checked before the win below, which raises the count to 1.
    EXPECT_EQ(G.New_Record_Count, 0);
    EXPECT_EQ(G.GameOver_Winner, -1);
    EXPECT_EQ(G.GameOver_Stat_Caption, "MPD");
    EXPECT_EQ(G.GameOver_Count, 2);
    EXPECT_EQ(G.Pint_Throws[2], 15);

    PintGame win;
    // Starts again from the same data, which the tied game did not alter.
    win.Restore(d, draws({7}));
    const auto w = win.End_Turn(draws({1})); // Bob misses three: player 1 wins
    ASSERT_EQ(w.outcome, PintOutcome::LastChanceMissed);
    Pint_Game_End_Records(win, w.end);
    EXPECT_EQ(G.GameOver_Winner, 1);
    EXPECT_EQ(G.New_Record_Count, 1);
    EXPECT_EQ(G.Record_Holders[10], "Ann");
    // Ann's marks per dart are 21 / 15 = 1.4. The stored value is compared as a float because it
    // need not be the exact double.
    EXPECT_FLOAT_EQ(static_cast<float>(G.Record_Values[10]), 1.4f);
    EXPECT_DOUBLE_EQ(G.GameOver_Average[1], 1.4);

    // Killer: the record goes to the best player who is not "Computer", whoever won.
    KillerSaveData k;
    k.numberPlayers = 3;
    k.names = {"", "Computer", "Ann", "Bob"};
    k.numbers = {0, 5, 17, 20};
    k.lives = {0, 3, 1, 0};
    k.killer = {false, true, false, false};
    k.taken = {0, 5, 2, 0};
    k.options.hitsNeeded = 1;
    KillerGame killer;
    killer.Restore(k);
    // Takes Ann's last life. Bob was out already, so Computer wins, but the record goes to Ann
    // with 2 lives taken although Computer has more.
    killer.Dart_Landed(1, "D17");
    const auto kr = killer.End_Turn();
    ASSERT_TRUE(kr.gameOver);
    Killer_Game_End_Records(killer, kr.end);
    EXPECT_EQ(G.GameOver_Stat_Caption, "Taken");
    EXPECT_EQ(G.GameOver_Names[1], "Computer");
    EXPECT_EQ(G.Record_Holders[13], "Ann");
    EXPECT_EQ(G.Record_Values[13], 2.0);
    EXPECT_TRUE(readFile("Data/Records.txt").join("\n").contains("|Ann|")) << "the records file is saved";

    // Baseball: the running values and the winner's records.
    BaseballGame b = extraInningsGame();
    Publish_Baseball(b);
    EXPECT_TRUE(G.Baseball_Extra_Innings);
    EXPECT_EQ(G.Baseball_Hold_Innings, 9);
    // The held total covers only the nine innings before the current page, 9 x 2 = 18, and not
    // Ann's later runs.
    EXPECT_EQ(G.Baseball_Hold_Total[1], 18);
    EXPECT_FALSE(G.Baseball_Playing[3]);
    EXPECT_EQ(G.Game_Player_Names[3], "Cid");
}

TEST_F(BkpFilesTest, GameEndHandOverWritesTickedStatisticsAndAwardsInOrder) {
    // Computer gets no files, as statistics and achievements are written for the two named players
    // at most.
    for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Bob")}) {
        ASSERT_TRUE(File_IO::Create_STATS_File(name));
        writeFile("Players/" + name + ".Achievements", readFile("Players/BlankAchievements.txt"));
    }
    std::vector<std::pair<QString, int>> popups;
    // The hook refers to a local list and is not reset by TearDown, so the test clears it itself
    // right after the hand-over.
    File_IO::Unlocked_Popup_Hook() = [&] { popups.emplace_back(G.Achievement_Player, G.Achievement_Id); };
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Computer", ""}, false);
    BaseballCommitResult r;
    for (int i = 1; i <= 9; ++i)
        for (int p = 1; p <= 3; ++p)
            r = commit(g, p == 1 ? (i <= 3 ? 4 : 3) : 1);
    ASSERT_TRUE(r.gameOver);
    Baseball_Game_End_Records(g, r.end);
    EXPECT_EQ(G.GameOver_Stat_Caption, "RPI");
    // 30 runs in 9 innings are 3.333..., rounded to two places.
    EXPECT_DOUBLE_EQ(G.GameOver_Average[1], 3.33);
    // The tick must be removed before Stats_Ticks reads it for the hand-over. Bob's game count
    // then stays 0 and no popup appears for him.
    G.GameOver_Stats_On[2] = "off"; // unticked on the end-of-game window
    G.CPU_Level = 7;
    Hand_Over_Game_End(g.Game_End_Awards(r.end, Stats_Ticks<5>(), G.CPU_Level), r.end.rows, "Baseball");
    File_IO::Unlocked_Popup_Hook() = nullptr;

    const QStringList ann = readFile("Players/Ann.stats");
    EXPECT_TRUE(ann.contains("Baseball|Wins|Games Won|1|"));
    EXPECT_TRUE(ann.contains("Baseball|TotalA|Runs Scored|30|"));
    EXPECT_TRUE(ann.contains("Baseball|TotalB|Innings Played|9|"));
    EXPECT_TRUE(ann.contains("Baseball|MostA|Most Runs|30|"));
    EXPECT_TRUE(ann.contains("Overall|CPU|CPU Level|7|"));
    EXPECT_TRUE(readFile("Players/Bob.stats").contains("Baseball|Games|Games Played|0|"))
        << "Bob was unticked";
    // The numbers are not in rising order, so comparing the whole list checks the order of the
    // awards as well as which ones were given.
    const std::vector<std::pair<QString, int>> expected{{"Ann", 7}, {"Ann", 34}, {"Ann", 33}};
    EXPECT_EQ(popups, expected);
}
