// Achievements: the unlock answer, reading the list, recording an unlock, the award steps, and the
// shipped list and templates.
#include "records_fixture.h"
#include "store/state_achievements.h"

#include "platform/app_error.h"
#include "store/games.h"

#include <QMap>

#include <QRegularExpression>
#include <set>

namespace {

class AchievementsTest : public RecordsFolderTest {
  protected:
    // AchievementUnlocked takes no arguments: it reads player and number from the shared G_Awards,
    // so both must be set before the call.
    bool unlocked(const QString& player, int id) {
        G_Awards.Achievement_Player = player;
        G_Awards.Achievement_Id = id;
        return File_IO::AchievementUnlocked();
    }
};

// One row: the lines of the achievements file, the number asked for, the expected answer, and
// whether an error must be reported with it.
struct UnlockCase {
    const char* name;
    QStringList lines;
    int id;
    bool expected;
    bool error;
};

// The file is read from the top and a later line for the number replaces an earlier one. A damaged
// line ends the reading with false and one reported error, even when a good "07: True" follows it.
TEST_F(AchievementsTest, UnlockedAnswersFromTheLastLineOfTheNumber) {
    const UnlockCase cases[] = {
        {"held", {"06: False", "07: True"}, 7, true, false},
        {"not held", {"07: False"}, 7, false, false},
        {"no line", {"01: True"}, 7, false, false},
        {"later line wins", {"07: True", "07: False"}, 7, false, false},
        {"lower case word", {"30: true"}, 30, true, false},
        {"damaged line before it", {"xx: True", "07: True"}, 7, false, true},
        {"damaged word", {"07: Yes"}, 7, false, true},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture collects errors for the whole test, so each row starts from an empty list.
        errors.clear();
        writeFile(QStringLiteral("Players/Ann.Achievements"), c.lines);
        EXPECT_EQ(unlocked(QStringLiteral("Ann"), c.id), c.expected);
        EXPECT_EQ(errors.size(), c.error ? 1 : 0);
        if (c.error) {
            // value(0) gives an empty string when nothing was reported, where plain indexing would
            // go out of range.
            EXPECT_EQ(errors.value(0), QStringLiteral("AchievementUnlocked in File_IO"));
        }
    }
    // No achievements file (reserved names, names without a profile): never offered.
    EXPECT_TRUE(unlocked(QStringLiteral("Nobody"), 7));
    // A name that can't be a file counts as having none, and the answer true means there is
    // nothing left to award.
    EXPECT_TRUE(unlocked(QStringLiteral("../Ann"), 7));
}

// Lines with fewer than four fields are skipped and a fifth field is ignored. Numbers are rounded,
// so "12.6|30.4" is read as number 13 with 30 points. A trailing "|" still makes a fourth, empty
// field, which is why "3|20|Fifth|" counts and the total is 3.
TEST_F(AchievementsTest, ListReadsFourFieldLinesInFileOrder) {
    writeFile(QStringLiteral("Data/AchievementList.txt"),
              {"5|15|Hat Trick|Three numbers.", "bad|line|only", "", "12.6|30.4|Seven Up|Round 7.|extra",
               "3|20|Fifth|"});
    File_IO::Load_Achievement_List();
    ASSERT_EQ(G_Awards.Achievement_Count, 3);
    EXPECT_EQ(G_Awards.Achievement_Numbers[1], 5);
    EXPECT_EQ(G_Awards.Achievement_Numbers[2], 13);
    EXPECT_EQ(G_Awards.Achievement_Points[2], 30);
    EXPECT_EQ(G_Awards.Achievement_Names[2], QStringLiteral("Seven Up"));
    EXPECT_EQ(G_Awards.Achievement_Texts[2], QStringLiteral("Round 7."));
    EXPECT_EQ(G_Awards.Achievement_Texts[3], QString());
    // The answer is the position in the arrays, not the number: 13 sits in slot 2. Slots start at
    // 1, which leaves 0 free to mean not found.
    EXPECT_EQ(File_IO::Find_Achievement(13), 2);
    EXPECT_EQ(File_IO::Find_Achievement(3), 3);
    EXPECT_EQ(File_IO::Find_Achievement(99), 0);
    EXPECT_TRUE(errors.isEmpty());
}

// The list is filled first, so a count of 0 afterwards shows it was emptied. Find_Achievement
// reads the file again by itself, hence the error under the loader's name; old entries don't
// survive a failed read.
TEST_F(AchievementsTest, MissingListIsReportedAndLeavesItEmpty) {
    File_IO::Load_Achievement_List();
    ASSERT_GT(G_Awards.Achievement_Count, 0);
    QFile::remove(path(QStringLiteral("Data/AchievementList.txt")));
    EXPECT_EQ(File_IO::Find_Achievement(1), 0);
    EXPECT_EQ(G_Awards.Achievement_Count, 0);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Load_Achievement_List in File_IO")});
}

TEST_F(AchievementsTest, RecordingAnUnlockRewritesOnlyItsLine) {
    writeFile(QStringLiteral("Players/Ann.Achievements"), {"01: False", "07: False", "30: False"});
    File_IO::Update_Achievements(QStringLiteral("Ann"), 7);
    EXPECT_EQ(readFile(QStringLiteral("Players/Ann.Achievements")),
              (QStringList{"01: False", "07: True", "30: False"}));
    // No line for the number: unchanged. No file: nothing written.
    File_IO::Update_Achievements(QStringLiteral("Ann"), 41);
    EXPECT_EQ(readFile(QStringLiteral("Players/Ann.Achievements")),
              (QStringList{"01: False", "07: True", "30: False"}));
    File_IO::Update_Achievements(QStringLiteral("Nobody"), 7);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Players/Nobody.Achievements"))));
    // A damaged line stops the recording and keeps the file.
    writeFile(QStringLiteral("Players/Ann.Achievements"), {"01: False", "?"});
    EXPECT_THROW(File_IO::Update_Achievements(QStringLiteral("Ann"), 1), AppError);
    EXPECT_EQ(readFile(QStringLiteral("Players/Ann.Achievements")), (QStringList{"01: False", "?"}));
}

TEST_F(AchievementsTest, AwardShowsThePopupOnlyForNewAchievementsOfRealPlayers) {
    addPlayer(QStringLiteral("Ann"));
    File_IO::Award_Achievement(QStringLiteral("Ann"), 36);
    // The first call recorded the unlock, so the second finds it held and shows nothing.
    File_IO::Award_Achievement(QStringLiteral("Ann"), 36);
    EXPECT_EQ(popups, std::vector<int>{36});
    // Computer is set up just as Ann is, so the missing popup comes from the name and not from a
    // missing profile.
    addPlayer(QStringLiteral("Computer"));
    File_IO::Award_Achievement(QStringLiteral("Computer"), 36);
    File_IO::Award_Achievement(QStringLiteral("Player 2"), 36);
    EXPECT_EQ(popups, std::vector<int>{36});

    // Without a popup wired the unlock is still recorded, once.
    File_IO::Unlocked_Popup_Hook() = nullptr;
    // The number is written with two digits, so 5 is found on the line "05".
    File_IO::Award_Achievement(QStringLiteral("Ann"), 5);
    EXPECT_TRUE(readFile(QStringLiteral("Players/Ann.Achievements")).contains(QStringLiteral("05: True")));
}

// Every achievement a game, the profile editor, the statistics, the tournament or the ladder awards.
const std::set<int> kAwarded = [] {
    std::set<int> s;
    // The numbers run from 1 to 41 without a gap. Both the shipped list and the blank file are
    // compared with this set for equality, so a new achievement needs this bound and both files
    // changed together.
    for (int n = 1; n <= 41; ++n)
        s.insert(n);
    return s;
}();

TEST_F(AchievementsTest, ShippedListAndBlankFileCoverEveryAwardedNumber) {
    File_IO::Load_Achievement_List();
    std::set<int> listed;
    for (int i = 1; i <= G_Awards.Achievement_Count; ++i) {
        SCOPED_TRACE(i);
        const int n = G_Awards.Achievement_Numbers[i];
        // Player files hold the number as two digits, which limits it to 99.
        EXPECT_TRUE(n >= 1 && n <= 99);
        // The set would swallow a repeated number and still compare equal at the end, so a
        // duplicate has to be caught at the insert.
        EXPECT_TRUE(listed.insert(n).second) << "duplicate " << n;
        EXPECT_GT(G_Awards.Achievement_Points[i], 0);
        EXPECT_FALSE(G_Awards.Achievement_Names[i].trimmed().isEmpty());
        EXPECT_FALSE(G_Awards.Achievement_Texts[i].trimmed().isEmpty());
    }
    EXPECT_EQ(listed, kAwarded);

    const QStringList blank = readFile(QStringLiteral("Players/BlankAchievements.txt"));
    std::set<int> blankNumbers;
    // The blank file must hold two digits and the exact word: "7: False" or "07: True" would not
    // match.
    static const QRegularExpression form(QStringLiteral("^(\\d\\d): False$"));
    for (const QString& line : blank) {
        const auto m = form.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        blankNumbers.insert(m.captured(1).toInt());
    }
    EXPECT_EQ(blankNumbers, kAwarded);
}

// Where the games' rules name an achievement (and its text), the shipped list calls it so; no two
// achievements share a name.
TEST_F(AchievementsTest, ShippedListNamesTheAchievementsAsTheGamesDo) {
    File_IO::Load_Achievement_List();
    struct Case {
        int number;
        const char* name;
        const char* text; // nullptr: the rules name no text
    } const cases[] = {
        {2, "4th and Won", nullptr},
        {3, "Fifth Element", nullptr},
        {4, "Perfect Game", nullptr},
        {13, "Birdie Birdie", nullptr},
        {14, "It's in the hole!", nullptr},
        {15, "Going Pro", nullptr},
        {16, "Last Call", nullptr},
        {17, "9 Shots", nullptr},
        {22, "Hat Trick", "Get 3 bulls of any value in one turn"},
        {23, "Nice Grouping!", "Get 3 triples of the same number"},
        {26, "Triple Double", "Get 3 doubles in one turn"},
        {27, "Double Double", nullptr},
        {33, "Respectable", nullptr},
        {34, "Part Machine", nullptr},
        {35, "Super Human", nullptr},
        {36, "Stinky!", "Score zero points in 3 straight turns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const int i = File_IO::Find_Achievement(c.number);
        // Slot 0 means not found, so the test stops here before reading a name from it.
        ASSERT_GT(i, 0);
        EXPECT_EQ(G_Awards.Achievement_Names[i], QString::fromUtf8(c.name));
        if (c.text) {
            EXPECT_EQ(G_Awards.Achievement_Texts[i], QString::fromUtf8(c.text));
        }
    }
    // Unlike the table above, this covers the whole list. Names are compared exactly, capitals
    // included.
    std::set<QString> names;
    for (int i = 1; i <= G_Awards.Achievement_Count; ++i)
        EXPECT_TRUE(names.insert(G_Awards.Achievement_Names[i]).second)
            << G_Awards.Achievement_Names[i].toStdString();
}

// A template line such as "Overall|CPU|CPU Level|0|" splits into category, key, label, starting
// value and an empty last field, which makes five. The order of lines within a category matters
// too and is checked after all have been read.
TEST_F(AchievementsTest, ShippedStatisticsTemplateMeetsTheWriter) {
    const QStringList lines = readFile(QStringLiteral("Players/PlayerStats.bak"));
    // The statistics words of the game list's entries, then the whole.
    QStringList categories;
    // Games without a statistics word have no lines of their own in the template and are passed
    // over.
    for (const store::Game_Descriptor* game : store::Games())
        if (game->stats_word) categories << QString::fromUtf8(game->stats_word);
    categories << QStringLiteral("Overall");
    // With no game words only Overall would remain, and the checks for single games would never
    // run.
    ASSERT_GT(categories.size(), 1);
    const QStringList keys = {"Games", "Wins",  "Loses", "TotalA", "TotalB", "Ave",
                              "BestA", "BestB", "BestC", "MostA",  "CPU"};
    QMap<QString, QStringList> keysOf;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('|'));
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        EXPECT_TRUE(categories.contains(f[0])) << line.toStdString();
        EXPECT_TRUE(keys.contains(f[1])) << line.toStdString();
        EXPECT_FALSE(f[2].isEmpty());
        EXPECT_EQ(f[3], QStringLiteral("0"));
        if (f[1].startsWith("Best") || f[1] == "MostA") {
            // The label begins with the same four letters as its key: "Best" for BestA, BestB and
            // BestC, "Most" for MostA.
            EXPECT_TRUE(f[2].startsWith(f[1].left(4))) << "label of " << line.toStdString();
        }
        EXPECT_FALSE(keysOf[f[0]].contains(f[1])) << "twice: " << line.toStdString();
        // Keys are appended as they are met, so each list keeps the file's order for the position
        // checks below.
        keysOf[f[0]] << f[1];
    }
    for (const QString& c : categories) {
        SCOPED_TRACE(c.toStdString());
        // A category with no lines at all gives an empty list here and fails at the check for Ave.
        const QStringList& k = keysOf[c];
        EXPECT_LE(k.size(), 10);
        // indexOf gives -1 for a missing key, which would also count as before Ave. That is why
        // the checks below ask for an index of at least 0 as well.
        const auto before = [&](const char* key) { return k.indexOf(key) < k.indexOf("Ave"); };
        ASSERT_TRUE(k.contains("Ave"));
        EXPECT_TRUE(before("Games") && before("Wins") && k.indexOf("Games") >= 0 && k.indexOf("Wins") >= 0);
        if (c == "Overall") {
            // Overall has no totals, and its keys are fixed in both content and order.
            EXPECT_EQ(k, (QStringList{"Games", "Wins", "Loses", "Ave", "CPU"}));
        } else {
            EXPECT_TRUE(before("TotalA") && before("TotalB") && k.indexOf("TotalA") >= 0 &&
                        k.indexOf("TotalB") >= 0);
        }
    }
    // The loop asks only that a label isn't empty, so the wording of this one is checked here.
    EXPECT_TRUE(lines.contains(QStringLiteral("Overall|CPU|CPU Level|0|")));
}

} // namespace
