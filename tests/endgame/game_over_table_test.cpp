/*
 * Checks the figures behind the end-of-game window through free functions, without opening the
 * window. Most tests write rows into the shared Endgame::Table(), or record messages into G, and
 * compare what the functions make of them. The fixture empties both before and after each test, so
 * no test sees another's rows. The song tests read player files from the program folder instead.
 */
#include "platform/user_locale.h"
#include "shell/endgame_services.h"
#include "shell/game_over_table.h"
#include "store/globals.h"
#include "support/program_folder_fixture.h"

#include <QFile>

using namespace Endgame;

namespace {

class GameOverTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        G = Globals{};
        Endgame::Table() = {};
    }
    void TearDown() override {
        G = Globals{};
        Endgame::Table() = {};
    }
    // Rows count from 1, and entry 0 is left alone. All 15 rows get a name and "on" whatever the
    // count, so a row beyond Count has to be ruled out by Count and not by a blank name.
    void fill(int count) {
        Endgame::Table().Count = count;
        for (int r = 1; r < 16; ++r) {
            Endgame::Table().Names[size_t(r)] = QStringLiteral("Name%1").arg(r);
            Endgame::Table().Stats_On[size_t(r)] = QStringLiteral("on");
        }
    }
};

} // namespace

TEST_F(GameOverTableTest, RowCountAndWinnerStayInsideTheTable) {
    struct Case {
        const char* name;
        int count;
        int winner;
        int rows;
        int shown;
        int winnerRow;
    };
    // At least 4 rows are shown and at most 12 are used. A count of 15 is cut to 12, so winner 13
    // has no row and gives -1; a count of -3 gives 0 rows but still shows 4.
    const Case cases[] = {
        {"two players", 2, 2, 2, 4, 2},
        {"twelve", 12, 12, 12, 12, 12},
        {"fifteen cut to twelve", 15, 13, 12, 12, -1},
        {"negative count", -3, 1, 0, 4, -1},
        {"tie", 4, -1, 4, 4, -1},
        {"winner in an empty row", 3, 4, 3, 4, -1},
        {"winner zero", 3, 0, 3, 4, -1},
    };
    for (const Case& c : cases) {
        fill(c.count);
        Endgame::Table().Winner = c.winner;
        EXPECT_EQ(Game_Over_Row_Count(), c.rows) << c.name;
        EXPECT_EQ(Game_Over_Shown_Rows(), c.shown) << c.name;
        EXPECT_EQ(Game_Over_Winner_Row(), c.winnerRow) << c.name;
    }
}

TEST_F(GameOverTableTest, TicksFollowTheStatsEntryExceptForReservedAndEmptyRows) {
    fill(4);
    // Reserved names are matched without regard to case or outer blanks, and "Player 3" counts as
    // one too. In the expected pairs the first value tells whether the row can be ticked, the
    // second whether it is: "off" in row 4 gives true, false.
    Endgame::Table().Names[2] = QStringLiteral(" computer ");
    Endgame::Table().Names[3] = QStringLiteral("Player 3");
    Endgame::Table().Stats_On[4] = QStringLiteral("off");
    EXPECT_EQ(Game_Over_Tick(1), (Stats_Tick{true, true}));
    EXPECT_EQ(Game_Over_Tick(2), (Stats_Tick{false, false}));
    EXPECT_EQ(Game_Over_Tick(3), (Stats_Tick{false, false}));
    EXPECT_EQ(Game_Over_Tick(4), (Stats_Tick{true, false}));
    EXPECT_EQ(Game_Over_Tick(5), (Stats_Tick{false, false})) << "an empty row";
    EXPECT_EQ(Game_Over_Tick(99), (Stats_Tick{false, false}));

    EXPECT_EQ(Toggle_Game_Over_Tick(1), (Stats_Tick{true, false}));
    EXPECT_EQ(Endgame::Table().Stats_On[1], "off");
    EXPECT_EQ(Toggle_Game_Over_Tick(1), (Stats_Tick{true, true}));
    EXPECT_EQ(Endgame::Table().Stats_On[1], "on");
    Toggle_Game_Over_Tick(2);
    Toggle_Game_Over_Tick(5);
    EXPECT_EQ(Endgame::Table().Stats_On[2], "on") << "a reserved row keeps its entry";
    EXPECT_EQ(Endgame::Table().Stats_On[5], "on");
}

TEST_F(GameOverTableTest, AverageInTheUsersNumberFormatAndGeometry) {
    platform::UserLocale comma;
    comma.decimalPoint = QLatin1Char(',');
    struct Case {
        double value;
        bool commaLocale;
        const char* text;
    };
    const Case cases[] = {{25.47, false, "25.47"}, {3, false, "3"}, {25.47, true, "25,47"}, {0, false, "0"}};
    for (const Case& c : cases) {
        platform::setUserLocale(c.commaLocale ? std::optional(comma) : std::optional(platform::UserLocale{}));
        EXPECT_EQ(Average_Text(c.value), c.text) << c.value;
    }
    // The locale is shared state, so the one set in the loop is dropped before later tests run.
    platform::setUserLocale(std::nullopt);
    // Up to four rows share one height; each further row adds 840. Twelve rows give 5535 + 8 * 840
    // = 12255.
    EXPECT_EQ(Game_Over_Window_Height(2), 5535);
    EXPECT_EQ(Game_Over_Window_Height(4), 5535);
    EXPECT_EQ(Game_Over_Window_Height(5), 6375);
    EXPECT_EQ(Game_Over_Window_Height(12), 12255);
}

TEST_F(GameOverTableTest, AnnouncementsNeverRunPastTheList) {
    G.New_Record_Messages = {QStringLiteral("a"), QStringLiteral("b")};
    const struct {
        int count;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 0}};
    // The count is held to the list's bounds: 7 with two messages yields 2, and -1 yields none.
    for (const auto& c : cases) {
        G.New_Record_Count = c.count;
        EXPECT_EQ(Record_Announcements().size(), c.expected) << c.count;
    }
}

class ProfileSongTest : public ProgramFolderTest {};

TEST_F(ProfileSongTest, ProfileSongIsTheLastSongLine) {
    writeFile(QStringLiteral("Players/Anna.info"),
              {QStringLiteral("Song: first.mp3"), QStringLiteral("Name: Anna"),
               QStringLiteral("Song: second.mp3")});
    EXPECT_EQ(Profile_Song(QStringLiteral("Anna")), "second.mp3");
    // A profile without a song line and a player without a profile both give an empty name.
    writeFile(QStringLiteral("Players/Bob.info"), {QStringLiteral("Name: Bob")});
    EXPECT_EQ(Profile_Song(QStringLiteral("Bob")), "");
    EXPECT_EQ(Profile_Song(QStringLiteral("Nobody")), "");
    EXPECT_EQ(Profile_Song(QStringLiteral("../Data/Settings")), "")
        << "a name never leaves the Players folder";
}
