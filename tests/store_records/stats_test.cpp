// Statistics file: Update_Stats formulas and formats, best and most values, win-count awards,
// missing and damaged files, and the computer level line.
#include "records_fixture.h"
#include "store/state_computer.h"
#include "store/state_stats.h"

#include "platform/text_file.h"
#include "store/stats_file.h"
#include "support/added_game.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Tests fill G_Stats through handOff, call Update_Stats and read the result back from the player's
// file. Ann exists in each test; other players are added where they are needed.
class StatsTest : public RecordsFolderTest {
  protected:
    void SetUp() override {
        RecordsFolderTest::SetUp();
        addPlayer(QStringLiteral("Ann"));
    }
    // Reads the disk on each call, so a check sees what was really written.
    QStringList stats(const QString& name = QStringLiteral("Ann")) const {
        return readFile(QStringLiteral("Players/") + name + QStringLiteral(".stats"));
    }
    // The value field of a category and key; "?" when there is no such line.
    QString value(const QString& category, const QString& key,
                  const QString& name = QStringLiteral("Ann")) const {
        for (const QString& line : stats(name)) {
            const QStringList f = line.split(QLatin1Char('|'));
            // Fields are category, key, label and value. The closing bar gives a fifth, empty
            // field, and shorter lines are passed over.
            if (f.size() >= 4 && f[0] == category && f[1] == key) return f[3];
        }
        return QStringLiteral("?");
    }
    // Sets the value field of a category and key in the player's file.
    void setValue(const QString& category, const QString& key, const QString& v) {
        // Changes nothing when no line matches, so a misspelt key would leave the old value in
        // place.
        QStringList lines = stats();
        for (QString& line : lines) {
            QStringList f = line.split(QLatin1Char('|'));
            if (f.size() >= 4 && f[0] == category && f[1] == key) {
                f[3] = v;
                // The empty last field from the split brings back the closing bar here.
                line = f.join(QLatin1Char('|'));
            }
        }
        writeFile(QStringLiteral("Players/Ann.stats"), lines);
    }
    // Plays the part of a finished game. The defaults mean "no value": 999 for the three best
    // fields and 0 for the most field, so a test names only what it checks.
    static void handOff(int wins, int loses, int totalA, int totalB, int bestA = 999, int bestB = 999,
                        int bestC = 999, int mostA = 0) {
        G_Stats.Stats_Wins = wins;
        G_Stats.Stats_Loses = loses;
        G_Stats.Stats_TotalA = totalA;
        G_Stats.Stats_TotalB = totalB;
        G_Stats.Stats_BestA = bestA;
        G_Stats.Stats_BestB = bestB;
        G_Stats.Stats_BestC = bestC;
        G_Stats.Stats_MostA = mostA;
    }
};

struct AveCase {
    const char* game;
    int totalA, totalB;
    const char* ave;
};

// Results are cut to two decimals but keep at least one: 501 / 18 gives 27.83 and 30 / 45 x 3
// gives 2.0.
TEST_F(StatsTest, AverageOfEachGameWithTwoDecimalsAtMost) {
    const AveCase cases[] = {
        {"Cricket", 30, 45, "2.0"},    // marks per round: 30 / 45 x 3
        {"ATC", 10, 36, "0.83"},       // 10 / 36 x 3
        {"'01", 501, 18, "27.83"},     // points per dart
        {"Baseball", 30, 9, "3.33"},   // runs per inning
        {"Golf", 75, 18, "4.17"},      // strokes per hole
        {"PintBattle", 21, 14, "1.5"}, // marks per dart
        {"Shanghai", 24, 8, "3.0"},    // marks per round
        {"Killer", 3, 1, "3.0"},       // lives taken per game, not per TotalB
    };
    for (const AveCase& c : cases) {
        SCOPED_TRACE(c.game);
        // A new hand-off is needed for each game, because Update_Stats leaves the running totals
        // of the last one in G_Stats.
        handOff(1, 0, c.totalA, c.totalB);
        File_IO::Update_Stats(QStringLiteral("Ann"), QString::fromLatin1(c.game));
        const QString game = QString::fromLatin1(c.game);
        EXPECT_EQ(value(game, "Games"), "1");
        EXPECT_EQ(value(game, "Wins"), "1");
        EXPECT_EQ(value(game, "TotalA"), QString::number(c.totalA));
        EXPECT_EQ(value(game, "TotalB"), QString::number(c.totalB));
        EXPECT_EQ(value(game, "Ave"), QString::fromLatin1(c.ave));
        // The hand-off now holds the new totals.
        EXPECT_EQ(G_Stats.Stats_TotalA, c.totalA);
    }
    // Overall counts across games: eight different games with one win each give 8 of 8, or 100.0.
    EXPECT_EQ(value("Overall", "Games"), "8");
    EXPECT_EQ(value("Overall", "Wins"), "8");
    EXPECT_EQ(value("Overall", "Ave"), "100.0");
    EXPECT_TRUE(errors.isEmpty());
}

// A game's "Ave" line follows the rule its list entry names, whatever its word.
TEST_F(StatsTest, AnAddedGamesAverageFollowsItsEntry) {
    struct Case {
        store::Stats_Average rule;
        const char* ave;
    } const cases[] = {
        {store::Stats_Average::Total_A_Per_Total_B, "3.33"}, // 30 / 9
        {store::Stats_Average::Times_Three, "10.0"},         // 30 / 9 x 3
        {store::Stats_Average::Per_Game, "30.0"},            // 30 in one game
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each rule is tried with its own list entry and is
        // gone before the next.
        const Scoped_Added_Game added(c.rule);
        // The added game needs its own lines in the player's file before an update has anything to
        // change, so six are appended with the value 0.
        QStringList lines = stats();
        for (const char* key : {"Games", "Wins", "Loses", "TotalA", "TotalB", "Ave"})
            lines << QStringLiteral("Round9|%1|%1|0|").arg(QLatin1String(key));
        writeFile(QStringLiteral("Players/Ann.stats"), lines);
        handOff(1, 0, 30, 9);
        File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Round9"));
        EXPECT_EQ(value("Round9", "Games"), "1");
        EXPECT_EQ(value("Round9", "Ave"), QString::fromLatin1(c.ave)) << int(c.rule);
        // Brings back the plain template. Otherwise the next pass would append the six lines a
        // second time and add to the totals of this one.
        copy(QStringLiteral("Players/PlayerStats.bak"), QStringLiteral("Players/Ann.stats"));
    }
    EXPECT_TRUE(errors.isEmpty());
}

// The second hand-off replaces the totals left by the first update, or those would be counted
// twice. 20 + 25 = 45 and 30 + 24 = 54, so the average is 45 / 54 x 3 = 2.5.
TEST_F(StatsTest, TotalsAccumulateAndTheHandOffHoldsThem) {
    handOff(0, 1, 20, 30);
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Cricket"));
    handOff(1, 0, 25, 24);
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Cricket"));
    EXPECT_EQ(value("Cricket", "Games"), "2");
    EXPECT_EQ(value("Cricket", "Loses"), "1");
    EXPECT_EQ(value("Cricket", "TotalA"), "45");
    EXPECT_EQ(value("Cricket", "TotalB"), "54");
    EXPECT_EQ(value("Cricket", "Ave"), "2.5");
    EXPECT_EQ(G_Stats.Stats_TotalA, 45);
    EXPECT_EQ(G_Stats.Stats_TotalB, 54);
}

// The game being added counts in the percentage. 7 games with 2 wins plus a win give 3 / 8 = 37.5;
// 2 games with 1 win plus a loss give 1 / 3 = 33.33.
TEST_F(StatsTest, OverallAverageIsTheWinPercentage) {
    struct Case {
        const char *games, *wins;
        int win;
        const char* ave;
    } const cases[] = {{"7", "2", 1, "37.5"}, {"2", "1", 0, "33.33"}, {"0", "0", 0, "0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ave);
        // Each update raises the counts, so both are set again for every case.
        setValue("Overall", "Games", c.games);
        setValue("Overall", "Wins", c.wins);
        handOff(c.win, 1 - c.win, 1, 1);
        File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf"));
        EXPECT_EQ(value("Overall", "Ave"), QString::fromLatin1(c.ave));
    }
}

// A stored value, one candidate for the same key and the value expected in the file afterwards.
struct BestCase {
    const char* name;
    const char* key;
    const char* stored;
    int candidate;
    const char* expected;
};

// A stored 0 in a best field means none yet, so 20 replaces it although it is higher. A candidate
// of 999 is ignored, but a stored 999 gives way to 70.
TEST_F(StatsTest, BestKeepsTheLowestAndMostTheHighest) {
    const BestCase cases[] = {
        {"best from nothing", "BestA", "0", 20, "20"},
        {"best lower wins", "BestA", "20", 18, "18"},
        {"best higher loses", "BestA", "18", 20, "18"},
        {"best tie stays", "BestB", "18", 18, "18"},
        {"best 999 is no value", "BestC", "0", 999, "0"},
        {"best after admin reset", "BestC", "999", 70, "70"},
        {"most higher wins", "MostA", "5", 7, "7"},
        {"most tie stays", "MostA", "5", 5, "5"},
        {"most 0 is no value", "MostA", "5", 0, "5"},
        {"most lower loses", "MostA", "5", 3, "5"},
    };
    for (const BestCase& c : cases) {
        SCOPED_TRACE(c.name);
        setValue("Golf", c.key, c.stored);
        const QString key = QString::fromLatin1(c.key);
        // Only the field under test gets the candidate. The others get their "no value" number and
        // so stay as they are.
        handOff(0, 1, 40, 9, key == "BestA" ? c.candidate : 999, key == "BestB" ? c.candidate : 999,
                key == "BestC" ? c.candidate : 999, key == "MostA" ? c.candidate : 0);
        File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf"));
        EXPECT_EQ(value("Golf", c.key), QString::fromLatin1(c.expected));
    }
}

// An update touches only the played game and Overall. The word "lots" would not work as a number,
// yet it must pass through without an error because ATC was not played.
TEST_F(StatsTest, OtherCategoriesPassThroughUnchanged) {
    QStringList lines = stats();
    // The line has to match the template exactly: indexOf gives -1 when it is not found, and
    // replace needs a valid index.
    lines.replace(lines.indexOf("ATC|Games|Games Played|0|"), "ATC|Games|Games Played|lots|");
    writeFile(QStringLiteral("Players/Ann.stats"), lines);
    handOff(1, 0, 100, 4);
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("'01"));
    const QStringList after = stats();
    ASSERT_EQ(after.size(), lines.size());
    // Comparing by index also shows that the order of the lines is kept.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].startsWith("'01|") && !lines[i].startsWith("Overall|")) {
            EXPECT_EQ(after[i], lines[i]);
        }
    EXPECT_EQ(value("'01", "Ave"), "25.0");
    EXPECT_TRUE(errors.isEmpty());
}

// The stored win count after the update decides, together with what the achievements file already
// holds.
TEST_F(StatsTest, WinCountAwardsComeOnceEach) {
    setValue("Overall", "Wins", "8");
    handOff(1, 0, 1, 1);
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf")); // 9th win
    EXPECT_TRUE(popups.empty());
    // The hand-off still says one win, so the same call can be repeated to reach 10 and then 11.
    // Its totals grow along the way, which does not matter for the awards.
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf")); // 10th
    EXPECT_EQ(popups, std::vector<int>{30});
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf")); // 11th
    EXPECT_EQ(popups, std::vector<int>{30});
    // Written by the popup hook of the fixture. This entry is what keeps the 11th win from showing
    // award 30 again.
    EXPECT_TRUE(readFile("Players/Ann.Achievements").contains("30: True"));

    // Reaching 100 wins with none of the three recorded shows all three in order.
    addPlayer(QStringLiteral("Bob"));
    popups.clear();
    QStringList lines = stats("Bob");
    // 99 plus the win still in the hand-off makes 100. A player past several limits gets each
    // award not yet recorded, not just the one for the exact number.
    lines.replace(lines.indexOf("Overall|Wins|Games Won|0|"), "Overall|Wins|Games Won|99|");
    writeFile("Players/Bob.stats", lines);
    File_IO::Update_Stats(QStringLiteral("Bob"), QStringLiteral("Golf"));
    EXPECT_EQ(popups, (std::vector<int>{30, 31, 32}));

    // A lost game never tests them.
    addPlayer(QStringLiteral("Cy"));
    popups.clear();
    lines = stats("Cy");
    // 60 wins are well past the limit of 10 and no award is recorded, so only the loss explains
    // why nothing pops up.
    lines.replace(lines.indexOf("Overall|Wins|Games Won|0|"), "Overall|Wins|Games Won|60|");
    writeFile("Players/Cy.stats", lines);
    handOff(0, 1, 1, 1);
    File_IO::Update_Stats(QStringLiteral("Cy"), QStringLiteral("Golf"));
    EXPECT_TRUE(popups.empty());
}

// Such names are skipped silently, with no message, no error and no change to a file.
TEST_F(StatsTest, ReservedAndUnsafeNamesKeepNoStatistics) {
    for (const char* name : {"Computer", "player 3", "PRACTICE", "../Ann", "A|b"}) {
        SCOPED_TRACE(name);
        // Names with a slash or a bar do not fit a plain file name or the bar-separated lines, so
        // "Zed" is added instead. The update is still called with the original name.
        addPlayer(QString::fromLatin1(name).contains('/') || QString::fromLatin1(name).contains('|')
                      ? QStringLiteral("Zed")
                      : QString::fromLatin1(name));
        handOff(1, 0, 5, 5);
        File_IO::Update_Stats(QString::fromLatin1(name), QStringLiteral("Golf"));
    }
    // The file exists and holds "0", which shows that the update was skipped; a missing line would
    // give "?".
    EXPECT_EQ(value("Overall", "Games", "Computer"), "0");
    EXPECT_EQ(value("Overall", "Games", "player 3"), "0");
    // Ann's own file must not be reached through "../Ann".
    EXPECT_EQ(value("Overall", "Games"), "0");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// Only the statistics file is removed, so Bob is still on the player list. The update then starts
// from a new file and counts the game in it.
TEST_F(StatsTest, MissingFileIsRecreatedForListedPlayersOnly) {
    addPlayer(QStringLiteral("Bob"));
    QFile::remove(path("Players/Bob.stats"));
    handOff(1, 0, 12, 3);
    File_IO::Update_Stats(QStringLiteral("bob"), QStringLiteral("ATC"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("File Not Found"));
    EXPECT_EQ(messages[0].body, QStringLiteral("Can't find Stats file for bob.\r\nGenerating a new one."));
    EXPECT_EQ(messages[0].colour, QStringLiteral("Yellow"));
    // The list matched without regard to case; the new file is named as the game passed the name.
    EXPECT_EQ(value("ATC", "Games", "bob"), "1");
    // ATC is 12 / 3 x 3 = 12.0, so the update went on after the message and did not stop at
    // creating the file.
    EXPECT_EQ(value("ATC", "Ave", "bob"), "12.0");

    // A name that is not on the player list gets nothing and no message.
    messages.clear();
    File_IO::Update_Stats(QStringLiteral("Nobody"), QStringLiteral("ATC"));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(path("Players/Nobody.stats")));
}

// Unlike a bad value in another category, an empty one in the played game ends the update. Nothing
// is written at all, so Overall does not count a game that Golf lacks.
TEST_F(StatsTest, EmptyValueStopsTheUpdateAndKeepsTheFile) {
    setValue("Golf", "Games", "");
    const QStringList before = stats();
    handOff(1, 0, 40, 9);
    File_IO::Update_Stats(QStringLiteral("Ann"), QStringLiteral("Golf"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Update_Stats in File_IO")});
    EXPECT_EQ(stats(), before);
    // No half-written temporary file is left either.
    EXPECT_TRUE(QDir(path("Players")).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

// The level replaces the value field of one line, and 0 is written like any other level.
TEST_F(StatsTest, ComputerLevelLine) {
    G_Cpu.CPU_Level = 7;
    File_IO::Update_CPU_Level(QStringLiteral("Ann"));
    EXPECT_TRUE(stats().contains("Overall|CPU|CPU Level|7|"));
    G_Cpu.CPU_Level = 0;
    File_IO::Update_CPU_Level(QStringLiteral("Ann"));
    EXPECT_TRUE(stats().contains("Overall|CPU|CPU Level|0|"));

    // Without the line the file stays as it is; without a file nothing happens.
    QStringList lines = stats();
    // The update changes an existing line but does not add one, so the file must come back
    // identical.
    lines.removeAll("Overall|CPU|CPU Level|0|");
    writeFile("Players/Ann.stats", lines);
    G_Cpu.CPU_Level = 5;
    File_IO::Update_CPU_Level(QStringLiteral("Ann"));
    EXPECT_EQ(stats(), lines);
    File_IO::Update_CPU_Level(QStringLiteral("Nobody"));
    EXPECT_FALSE(QFile::exists(path("Players/Nobody.stats")));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace

// Add works out a player's new figures and Write puts them on disk, so one player's failure does
// not hold back the others.
TEST_F(StatsTest, ABatchWritesEveryPlayerTogetherAndReportsFailuresInPlayerOrder) {
    for (const char* name : {"Bob", "Cara", "Dan"})
        addPlayer(QString::fromLatin1(name));
    QStringList reported;
    // Takes the place of the fixture's reporter to catch the description too, so errors stays
    // empty in this test.
    File_IO::Set_Error_Reporter([&](const QString& procedure, long, const QString& description) {
        reported << procedure + QStringLiteral(": ") + description;
    });
    // Dan's and Bob's temporary files cannot be written.
    const auto previous = platform::setWriteFault([](const QString& p) {
        return (p.contains("/Dan.") || p.contains("/Bob.")) && p.endsWith(".tmp") ? EIO : 0;
    });
    const QStringList bobBefore = stats("Bob");

    File_IO::Stats_Batch batch;
    const std::pair<const char*, int> players[] = {{"Ann", 10}, {"Bob", 20}, {"Cara", 30}, {"Dan", 40}};
    for (const auto& [name, taken] : players) {
        // Ann wins and the others lose. The names are plain character pointers, and std::string
        // makes this a comparison of text, not of addresses.
        handOff(name == std::string("Ann") ? 1 : 0, name == std::string("Ann") ? 0 : 1, taken, 1);
        batch.Add(QString::fromLatin1(name), QStringLiteral("Killer"));
        EXPECT_EQ(G_Stats.Stats_TotalA, taken) << name; // the hand-off holds the new total at once
    }
    // Four players have been added by now, yet Ann's file still has its old total.
    EXPECT_EQ(value("Killer", "TotalA"), "0"); // written only by Write
    batch.Write();
    platform::setWriteFault(previous);
    // The tail shared by both messages. The system's text for the error differs between platforms,
    // so it is asked for here and not spelled out.
    const QString taken = QStringLiteral(" (system error %1: %2). The previous file was kept.")
                              .arg(EIO)
                              .arg(QString::fromLocal8Bit(std::strerror(EIO)));
    // Bob comes before Dan because he was added first.
    EXPECT_EQ(reported, (QStringList{"Update_Stats in File_IO: Could not save Bob.stats" + taken,
                                     "Update_Stats in File_IO: Could not save Dan.stats" + taken}));
    // Ann and Cara are saved although Bob, who stands between them, failed.
    EXPECT_EQ(value("Killer", "TotalA"), "10");
    EXPECT_EQ(value("Killer", "Wins"), "1");
    EXPECT_EQ(value("Killer", "TotalA", "Cara"), "30");
    EXPECT_EQ(value("Killer", "Loses", "Cara"), "1");
    // The failed write leaves Bob's earlier file as it was, line for line.
    EXPECT_EQ(stats("Bob"), bobBefore);
}
