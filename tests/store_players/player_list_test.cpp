/*
 * Checks the player list and the files kept for each player: filling name boxes, offering and
 * creating profiles, and deleting players. Players.lst holds one name a line, and a player's
 * .info, .stats and .Achievements files carry the same name. A test lays out the files it needs,
 * queues answers for the questions to come, calls File_IO and reads the files back. Answers must
 * be queued before the call that asks. Declined names are remembered between calls, so SetUp
 * forgets them.
 */
#include "platform/program_folder.h"
#include "popup_recorder.h"
#include "store/players.h"
#include "store/state_achievements.h"
#include "store/state_players.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class PlayerListTest : public PlayersTest {
  protected:
    void SetUp() override {
        PlayersTest::SetUp();
        File_IO::Reset_Declined_Profiles();
        QDir().mkpath(path("Players"));
        QDir().mkpath(path("Avatars"));
        // These two files are the templates that a new player's statistics and achievements are
        // copied from.
        writeFile("Players/PlayerStats.bak", {"Overall|Games|0|", "Overall|Wins|0|"});
        writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
        QFile::remove(path("Players/Players.lst")); // each test lays out its own list
    }
    // The pointers lead into the vector, so it must not grow or shrink while they are in use.
    std::vector<store::Player_Box*> ptrs(std::vector<store::Plain_Player_Box>& boxes) {
        std::vector<store::Player_Box*> p;
        for (auto& b : boxes)
            p.push_back(&b);
        return p;
    }
};

} // namespace

TEST_F(PlayerListTest, FillsBoxesLeavingOutReservedNamesPerWindow) {
    writeFile("Players/Players.lst", {"Player 1", "Computer", "Bob", ""});
    struct Case {
        const char* form;
        // The count goes in and comes out through the same variable: Cricket turns 4 into 2 and
        // the tournament 3 into 8, while the other rows end with the number they passed.
        int callerCount;
        bool leaveOut;
        int boxCount;
        QStringList names;
    };
    // The Cricket window keeps "Computer", where it can play. The setup window asks for no
    // filtering and gets the whole list. The blank line at the end stays an entry in each case.
    const Case cases[] = {
        {"frmCricket", 4, true, 2, {"Computer", "Bob", ""}},
        {"frmStats", 4, true, 4, {"Bob", ""}},
        {"frmAchievements", 1, true, 1, {"Bob", ""}},
        {"frmAdmin", 2, true, 2, {"Bob", ""}},
        {"frmTournament", 3, true, 8, {"Bob", ""}},
        {"frmSetupPlayer", 1, false, 1, {"Player 1", "Computer", "Bob", ""}},
    };
    for (const Case& c : cases) {
        // More boxes than the largest count of 8, so there is always one beyond the count to look
        // at.
        std::vector<store::Plain_Player_Box> boxes(12);
        // Old items must be gone from the filled boxes and still be there in the first box that
        // isn't filled.
        for (auto& b : boxes)
            b.Items = {"stale"};
        // Refilling the items must not lose what the user has typed.
        boxes[0].Text = "typed";
        int count = c.callerCount;
        File_IO::Get_Player_Names(c.form, ptrs(boxes), count, c.leaveOut);
        EXPECT_EQ(count, c.boxCount) << c.form;
        for (int i = 0; i < c.boxCount; ++i)
            EXPECT_EQ(boxes[i].Items, c.names) << c.form << " box " << i + 1;
        EXPECT_EQ(boxes[c.boxCount].Items, QStringList{"stale"}) << c.form << ": box beyond the count";
        EXPECT_EQ(boxes[0].Text, "typed") << c.form;
        EXPECT_EQ(G_Players.Player_Count, c.names.size()) << c.form;
        // Index 0 is unused, because the names count from 1.
        EXPECT_EQ(G_Players.Player_Names.mid(1), c.names) << c.form;
    }
    EXPECT_TRUE(popups.empty());
}

TEST_F(PlayerListTest, MissingListEmptiesTheBoxesAndSaysSo) {
    // A count from an earlier fill. It stays at 3 when the list can't be read, although the boxes
    // are emptied.
    G_Players.Player_Count = 3;
    std::vector<store::Plain_Player_Box> boxes(2);
    boxes[0].Items = {"old"};
    int count = 2;
    File_IO::Get_Player_Names("frmAdmin", ptrs(boxes), count, true);
    EXPECT_TRUE(boxes[0].Items.isEmpty());
    EXPECT_EQ(G_Players.Player_Count, 3);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "File Not Found");
    EXPECT_TRUE(popups[0].body.startsWith("Player List File Not Found\n"));
}

TEST_F(PlayerListTest, FewerBoxesThanTheScreenCountAreNotOverrun) {
    writeFile("Players/Players.lst", {"Bob"});
    std::vector<store::Plain_Player_Box> boxes(2);
    // The caller still gets the screen's own number, 12, while filling ends at the two boxes
    // passed.
    int count = 0;
    File_IO::Get_Player_Names("frmATC", ptrs(boxes), count, true); // 12 boxes on that screen
    EXPECT_EQ(count, 12);
    EXPECT_EQ(boxes[1].Items, QStringList{"Bob"});
}

TEST_F(PlayerListTest, OfferCreatesProfileListEntryAndFilesFromTheTrimmedName) {
    writeFile("Players/Players.lst", {"Ann"});
    // One answer is enough: the first popup asks, and the second, with the same title, reports the
    // new player.
    answers = {Popup_Answer::Yes};
    File_IO::Offer_New_Profile("  Bob  ");
    ASSERT_EQ(titles(), (QStringList{"New Player", "New Player"}));
    EXPECT_EQ(popups[0].body, "Bob isn't a player yet.\n\nCreate a player profile?");
    EXPECT_EQ(popups[0].kind, Message_Kind::Yes_No);
    const QStringList info = readFile("Players/Bob.info");
    // The checks below index into fixed lines, so a file of another length must stop the test
    // here.
    ASSERT_EQ(info.size(), 18);
    EXPECT_EQ(info[2], "P_Name: Bob");
    EXPECT_EQ(info[12], "Dart Barrel: \\Darts\\Barrels\\Assorted\\6.gif") << "below the program folder";
    EXPECT_EQ(info[14], "Dart Flight: \\Darts\\Flights\\Solid\\13.gif");
    EXPECT_EQ(info[16], "Use Avatar: 0");
    EXPECT_EQ(info[17], "Song: ");
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(readFile("Players/Bob.stats"), readFile("Players/PlayerStats.bak"));
    EXPECT_EQ(readFile("Players/Bob.Achievements"), readFile("Players/BlankAchievements.txt"));
    // No temporary file may stay behind in the folder once the files are written.
    EXPECT_TRUE(QDir(path("Players")).entryList({"*.tmp"}, QDir::Files).isEmpty());
    ASSERT_EQ(awards.size(), 1u);
    // The first achievement, for the trimmed name. It is given last, after the player's files
    // exist.
    EXPECT_EQ(awards[0], std::make_pair(QString("Bob"), 1));
    EXPECT_EQ(G_Awards.Achievement_Id, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerListTest, OfferAwardsTheFirstAchievementThroughTheAchievementsFile) {
    store::Players_Award_Hook() = nullptr; // the program's own award: file check, then the popup
    answers = {Popup_Answer::Yes};
    File_IO::Offer_New_Profile("Fay");
    // The file starts as a copy of the blank template, and the award then turns its first line to
    // True. The copy therefore has to come before the award.
    EXPECT_EQ(readFile("Players/Fay.Achievements"), (QStringList{"01: True", "02: False"}));
}

// Only the lost .info is written again. Copying the templates as for a new player would set the 42
// games back to 0. The list line "bob " matches after trimming and without regard to capitals, so
// no second line is added.
TEST_F(PlayerListTest, OfferForALostProfileNeverWipesStatisticsOrAchievements) {
    writeFile("Players/Players.lst", {"bob "});
    writeFile("Players/Bob.stats", {"Overall|Games|42|"});
    writeFile("Players/Bob.Achievements", {"01: True", "02: True"});
    answers = {Popup_Answer::Yes};
    File_IO::Offer_New_Profile("Bob");
    EXPECT_TRUE(exists("Players/Bob.info"));
    EXPECT_EQ(readFile("Players/Bob.stats"), QStringList{"Overall|Games|42|"});
    EXPECT_EQ(readFile("Players/Bob.Achievements"), (QStringList{"01: True", "02: True"}));
    EXPECT_EQ(readFile("Players/Players.lst"), QStringList{"bob "}) << "listed already, in other capitals";
}

TEST_F(PlayerListTest, OfferAsksNothingWhenThereIsNothingToOffer) {
    writeFile("Players/Carl.info", {"P_Name: Carl"});
    // Blank names, reserved names, a name whose profile exists in other capitals, and names with
    // characters that have no place in a file name here. None may raise a question or write a
    // file.
    const QString names[] = {"",     "   ",   "Computer", "player 3", "PRACTICE",
                             "carl", "Bob#1", "../x",     "a|b",      "Bob.x"};
    for (const QString& n : names)
        File_IO::Offer_New_Profile(n);
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(exists("Players/Players.lst"));
    EXPECT_FALSE(exists("x.info"));
}

TEST_F(PlayerListTest, DeclinedNameIsNotOfferedAgainInThisRun) {
    answers = {Popup_Answer::No};
    File_IO::Offer_New_Profile("Dave");
    // Declined names are compared without regard to capitals, so this call stays silent.
    File_IO::Offer_New_Profile("DAVE");
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_FALSE(exists("Players/Dave.info"));
    File_IO::Offer_New_Profile("Player 13"); // no reserved name
    EXPECT_EQ(popups.size(), 2u);
    File_IO::Reset_Declined_Profiles(); // a restart
    File_IO::Offer_New_Profile("Dave");
    EXPECT_EQ(popups.size(), 3u);
}

// The steps run in the order profile, list, statistics, achievements, award. With the statistics
// template gone, the first two stay done and the later ones never happen.
TEST_F(PlayerListTest, OfferWithAMissingTemplateKeepsWhatWasDoneAndReports) {
    QFile::remove(path("Players/PlayerStats.bak"));
    answers = {Popup_Answer::Yes};
    File_IO::Offer_New_Profile("Eve");
    EXPECT_TRUE(exists("Players/Eve.info"));
    EXPECT_EQ(readFile("Players/Players.lst"), QStringList{"Eve"});
    EXPECT_FALSE(exists("Players/Eve.stats"));
    EXPECT_FALSE(exists("Players/Eve.Achievements"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].procedure, "Offer_New_Profile in File_IO");
    EXPECT_TRUE(awards.empty());
    EXPECT_EQ(popups.size(), 1u) << "no success message after a failure";
}

TEST_F(PlayerListTest, DeletePlayerRemovesEveryFileAndEveryListLine) {
    // Two lines stand for the same player once trimmed and compared without capitals. Both have to
    // go, or the name would come back in the boxes.
    writeFile("Players/Players.lst", {"Ann", " BOB ", "Carl", "bob"});
    for (const char* f : {"Players/Bob.info", "Players/Bob.stats", "Players/Bob.Achievements",
                          "Avatars/Bob.bmp", "Players/Ann.info"})
        writeFile(f, {"x"});
    answers = {Popup_Answer::Yes};
    File_IO::Del_Player(" Bob ");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "Delete Player - Bob");
    EXPECT_EQ(popups[0].colour, "Red");
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Ann", "Carl"}));
    for (const char* f :
         {"Players/Bob.info", "Players/Bob.stats", "Players/Bob.Achievements", "Avatars/Bob.bmp"})
        EXPECT_FALSE(exists(f)) << f;
    // Another player's profile must survive.
    EXPECT_TRUE(exists("Players/Ann.info"));
    EXPECT_TRUE(QDir(path("Players")).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

// A player can be deleted only with both a list line and a profile. Either one alone counts as not
// found, and so does a name that leads to Ann's file by a path. The messages show the name in
// capitals.
TEST_F(PlayerListTest, DeletePlayerRefusals) {
    writeFile("Players/Players.lst", {"Ann", "Ghost", "Computer"});
    writeFile("Players/Ann.info", {"x"});
    writeFile("Players/Lone.info", {"x"});
    writeFile("Players/Computer.info", {"x"});
    struct Case {
        const char* name;
        const char* title;
        const char* body;
    };
    const Case cases[] = {
        {"  ", "Delete Player", "Player Name is Blank"},
        {"computer", "Player Name Warning", "The name COMPUTER is reserved\nand can't be deleted."},
        {"Ghost", "Player Not Found", "The Player GHOST\ndoes not exist."}, // listed, no profile
        {"Lone", "Player Not Found", "The Player LONE\ndoes not exist."},   // profile, not listed
        {"../Players/Ann", "Player Not Found", "The Player ../PLAYERS/ANN\ndoes not exist."},
    };
    for (const Case& c : cases) {
        popups.clear();
        // A Yes is waiting each time, so only the refusal itself can keep the files. A single
        // popup shows that no confirmation was asked as well.
        answers = {Popup_Answer::Yes};
        File_IO::Del_Player(c.name);
        ASSERT_EQ(popups.size(), 1u) << c.name;
        EXPECT_EQ(popups[0].title, c.title) << c.name;
        EXPECT_EQ(popups[0].body, c.body) << c.name;
    }
    EXPECT_TRUE(exists("Players/Lone.info"));
    EXPECT_TRUE(exists("Players/Ann.info"));
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Ann", "Ghost", "Computer"}));

    popups.clear();
    answers = {Popup_Answer::No};
    File_IO::Del_Player("Ann"); // No at the confirmation
    EXPECT_TRUE(exists("Players/Ann.info"));
    EXPECT_EQ(readFile("Players/Players.lst").size(), 3);
}

TEST_F(PlayerListTest, ReservedProfilesAreWrittenOnceAndNeverChanged) {
    // Two lines instead of the full 18, which makes any rewriting visible in the line count.
    writeFile("Players/Player 3.info", {"P_Name: Player 3", "Dart Flight: mine"});
    File_IO::Create_Reserved_Players();
    const QString darts = "\\Darts\\Reserved\\"; // below the program folder
    const QStringList p12 = readFile("Players/Player 12.info");
    ASSERT_EQ(p12.size(), 18);
    EXPECT_EQ(p12[2], "P_Name: Player 12");
    EXPECT_EQ(p12[12], "Dart Barrel: " + darts + "PlayerBarrel.gif");
    EXPECT_EQ(p12[14], "Dart Flight: " + darts + "P12.gif");
    // Left empty here, whereas a profile made through the offer says 0.
    EXPECT_EQ(p12[16], "Use Avatar: ");
    const QStringList computer = readFile("Players/Computer.info");
    // Two lines fewer than for a player: the avatar lines are left out, so "Song" follows the
    // flight directly.
    ASSERT_EQ(computer.size(), 16);
    EXPECT_EQ(computer[14], "Dart Flight: " + darts + "CompFlight.gif");
    EXPECT_EQ(computer[15], "Song: ");
    EXPECT_EQ(readFile("Players/Player 3.info").size(), 2);
    // Reserved players get a profile only. They don't enter the list, and no statistics are kept
    // for them.
    EXPECT_FALSE(exists("Players/Players.lst"));
    EXPECT_FALSE(exists("Players/Player 1.stats"));
}

TEST_F(PlayerListTest, CreateInfoAndStatsFiles) {
    // The picture paths are written just as they are passed.
    File_IO::Create_INFO_File("Zed", "/b.gif", "/s.gif", "/f.gif");
    const QStringList info = readFile("Players/Zed.info");
    ASSERT_EQ(info.size(), 18);
    EXPECT_EQ(info[13], "Dart Shaft: /s.gif");
    EXPECT_EQ(info[16], "Use Avatar: ");

    // Called directly, Create_STATS_File replaces existing statistics with the template. The offer
    // for a lost profile must therefore not call it for a player who has some.
    writeFile("Players/Zed.stats", {"old"});
    EXPECT_TRUE(File_IO::Create_STATS_File("Zed"));
    EXPECT_EQ(readFile("Players/Zed.stats"), readFile("Players/PlayerStats.bak"));

    // Names that contain a path are refused by both functions. Each refusal is reported as an
    // error, and nothing is written outside the Players folder.
    EXPECT_FALSE(File_IO::Create_STATS_File("../Zed"));
    File_IO::Create_INFO_File("a/b", "", "", "");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].procedure, "Create_STATS_File in File_IO");
    EXPECT_EQ(errors[1].procedure, "Create_INFO_File in File_IO");
    EXPECT_FALSE(exists("Zed.stats"));
}
