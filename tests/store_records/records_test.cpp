// Records file, record checks per game word on the values the game hands in, and their announcements.
#include "records_fixture.h"

#include "store/games.h"
#include "store/globals.h"
#include "store/records_check.h"
#include "store/records_file.h"

#include <QDir>
#include <QMap>
#include <functional>

namespace {

// Each test starts with the template as the live records file and with G loaded from it. The copy
// has to come before Load_Records, since a missing file leaves G as it was.
class RecordsTest : public RecordsFolderTest {
  protected:
    void SetUp() override {
        RecordsFolderTest::SetUp();
        copy(QStringLiteral("Data/Records.bak"), QStringLiteral("Data/Records.txt"));
        File_IO::Load_Records();
    }
    QStringList recordsFile() const { return readFile(QStringLiteral("Data/Records.txt")); }
    // Only the first New_Record_Count entries belong to the latest check, so the list is cut there
    // before it is compared.
    QStringList announcements() const { return G.New_Record_Messages.mid(0, G.New_Record_Count); }

    Validation::Record_Screen screen{};
};

// File lines count from 0 and slots from 1, so line k - 1 belongs to slot k throughout these
// tests.
TEST_F(RecordsTest, ShippedTemplateHoldsTheListsNamedUnsetRecords) {
    const QStringList lines = readFile(QStringLiteral("Data/Records.bak"));
    const int count = store::Record_Slot_Count();
    ASSERT_EQ(lines.size(), count);
    for (int k = 1; k <= count; ++k) {
        SCOPED_TRACE(k);
        // A line is name, value, holder and date, each closed by a bar. An unset record therefore
        // has four bars in a row after its name.
        EXPECT_TRUE(lines[k - 1].endsWith(QStringLiteral("||||")));
        EXPECT_FALSE(G.Record_Names[k].trimmed().isEmpty());
        EXPECT_TRUE(G.Record_Holders[k].isEmpty());
        EXPECT_EQ(G.Record_Values[k], 0.0);
    }
    // Unset records are written back exactly as the template has them.
    ASSERT_TRUE(File_IO::Save_Records());
    EXPECT_EQ(recordsFile(), lines);
}

TEST_F(RecordsTest, LoadReadsFieldsAndClearsUnheldSlots) {
    QStringList lines = readFile(QStringLiteral("Data/Records.bak"));
    // The decimal comma is accepted on reading. The save further down writes the same value with a
    // point, as 25.47.
    lines[0] = QStringLiteral("PPD|25,47|Ann|3-1-2026|");
    lines[1] = QStringLiteral("Out 301|18|-|3-1-2026|");     // "-" holder: not set
    lines[2] = QStringLiteral("Out 501|40| |1-1-2020|");     // blank holder: not set
    lines[3] = QStringLiteral("ATC|50|Bob|2-2-2022|extra|"); // fields after the fourth ignored
    lines[4] = QStringLiteral("Runs|30|Cy");                 // holder without its "|": no holder
    lines << QStringLiteral("Line after the last|1|Zed|1-1-2001|");
    writeFile(QStringLiteral("Data/Records.txt"), lines);
    File_IO::Load_Records();

    EXPECT_EQ(G.Record_Names[1], QStringLiteral("PPD"));
    // 25.47 has no exact binary form, so this comparison allows a tiny rounding difference. Values
    // such as 0 or 50 can be compared exactly.
    EXPECT_FLOAT_EQ(float(G.Record_Values[1]), 25.47f);
    EXPECT_EQ(G.Record_Holders[1], QStringLiteral("Ann"));
    EXPECT_EQ(G.Record_Dates[1], QStringLiteral("3-1-2026"));
    // Without a valid holder the value and date are dropped too, while the name stays. Slot 2 has
    // 18 in the file but reads as 0.
    for (int k : {2, 3, 5}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(G.Record_Names[k].isEmpty());
        EXPECT_EQ(G.Record_Values[k], 0.0);
        EXPECT_TRUE(G.Record_Holders[k].isEmpty());
        EXPECT_TRUE(G.Record_Dates[k].isEmpty());
    }
    EXPECT_EQ(G.Record_Holders[4], QStringLiteral("Bob"));
    EXPECT_EQ(G.Record_Dates[4], QStringLiteral("2-2-2022"));

    // The next save writes unset slots as name and "||||" and drops the line after the list's last.
    ASSERT_TRUE(File_IO::Save_Records());
    const QStringList saved = recordsFile();
    // One line per slot, so the extra "Zed" line is gone although it was well formed.
    ASSERT_EQ(saved.size(), store::Record_Slot_Count());
    EXPECT_EQ(saved[0], QStringLiteral("PPD|25.47|Ann|3-1-2026|"));
    EXPECT_EQ(saved[1], QStringLiteral("Out 301||||"));
    EXPECT_EQ(saved[3], QStringLiteral("ATC|50|Bob|2-2-2022|"));
}

TEST_F(RecordsTest, MissingFileLeavesTablesAsTheyWere) {
    // A marker that a load would have cleared, because slot 2 is unheld in the template. Its
    // survival shows that a missing file changes nothing, and no error is reported for it either.
    G.Record_Holders[2] = QStringLiteral("Keep");
    QFile::remove(path(QStringLiteral("Data/Records.txt")));
    File_IO::Load_Records();
    EXPECT_EQ(G.Record_Holders[2], QStringLiteral("Keep"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RecordsTest, RecordWithoutNameBlocksTheSave) {
    QStringList lines = readFile(QStringLiteral("Data/Records.bak"));
    // Without a bar there is no name field, so slot 5 loads with an empty name.
    lines[4] = QStringLiteral("no bars at all");
    writeFile(QStringLiteral("Data/Records.txt"), lines);
    File_IO::Load_Records();
    EXPECT_TRUE(G.Record_Names[5].isEmpty());

    G.Number_Of_Players = 2;
    screen.Values[1] = {40.0f};
    screen.Player_Captions[1] = QStringLiteral("Ann");
    // The check updates G first and saves afterwards. That is why memory and file differ once the
    // save is refused.
    Validation::CheckRecords(1, QStringLiteral("ATC"), screen);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Records Not Saved"));
    EXPECT_EQ(messages[0].colour, QStringLiteral("Yellow"));
    EXPECT_TRUE(
        messages[0].body.startsWith(QStringLiteral("The records file is damaged (record 5 has no name),")));
    EXPECT_EQ(recordsFile(), lines);                       // the file stays as it was
    EXPECT_EQ(G.Record_Holders[4], QStringLiteral("Ann")); // memory keeps the new record
}

// One call of CheckRecords. The setup runs after the four captions are filled in, so it can
// replace a caption as well as set values. An empty expected list means that nothing may be
// announced.
struct CheckCase {
    const char* name;
    QString game;
    int index;
    int players;
    std::function<void(Validation::Record_Screen&)> setup;
    QStringList expected; // announcement lines in order
};

// Each case starts with unheld records, where a value above 0 is enough to set one. Which
// direction counts as better matters only when two players compete for a slot within one case, as
// in Golf.
TEST_F(RecordsTest, EveryGameWordTestsItsOwnSlots) {
    const auto names = [](Validation::Record_Screen& s) {
        // The empty first entry keeps the array in step with player numbers, which start at 1.
        const char* n[] = {"", "Ann", "Bob", "Cy", "Dee"};
        for (int i = 1; i <= 4; ++i)
            s.Player_Captions[i] = QString::fromLatin1(n[i]);
    };
    // An announcement is the player, a line break, then label and value. The position of a value
    // in the player's row decides which record it is tested against.
    const CheckCase cases[] = {
        {"'01 in 301",
         "'01",
         1,
         2,
         [](auto& s) {
             // For '01 the row holds points per dart, the out in 301 and the out in 501. A 301
             // game leaves the last one without a value, so two lines are expected.
             s.Values[1] = {25.47f, 18.0f, std::nullopt};
         },
         {"Ann\r\nPoints Per Dart: 25.47", "Ann\r\nBest Out in 301: 18"}},
        {"'01 in 501",
         "'01",
         2,
         2,
         [](auto& s) {
             s.Values[2] = {20.5f, std::nullopt, 24.0f};
         },
         {"Bob\r\nPoints Per Dart: 20.5", "Bob\r\nBest Out in 501: 24"}},
        {"only the finisher is tested",
         "'01",
         1,
         2,
         [](auto& s) {
             s.Values[1] = {30.0f};
             // Bob's 40 would beat Ann's 30, but the index names player 1, so Bob's row is not
             // looked at.
             s.Values[2] = {40.0f, 12.0f};
         },
         {"Ann\r\nPoints Per Dart: 30"}},
        {"ATC", "ATC", 3, 3, [](auto& s) { s.Values[3] = {57.0f}; }, {"Cy\r\nBest Out: 57"}},
        {"Baseball",
         "Baseball",
         2,
         4,
         [](auto& s) {
             s.Values[2] = {31.0f, 9.0f};
         },
         {"Bob\r\nMost Runs: 31", "Bob\r\nMost Innings: 9"}},
        {"Cricket", "Cricket", 1, 2, [](auto& s) { s.Values[1] = {45.0f}; }, {"Ann\r\nBest Out: 45"}},
        {"Pint Battle",
         "PintBattle",
         1,
         2,
         [](auto& s) { s.Values[1] = {1.42f}; },
         {"Ann\r\nBest MPD: 1.42"}},
        {"a row without a value is not tested",
         "PintBattle",
         1,
         2,
         [](auto& s) { s.Values[1] = {std::nullopt}; },
         {}},
        {"Shanghai with rounds",
         "Shanghai",
         2,
         3,
         [](auto& s) {
             s.Values[2] = {250.0f, 6.67f};
         },
         {"Bob\r\nHigh Score: 250", "Bob\r\nBest MPR: 6.67"}},
        {"Shanghai under one round",
         "Shanghai",
         2,
         3,
         [](auto& s) {
             // The score is still tested when the second value is absent; one missing value does
             // not end the row.
             s.Values[2] = {40.0f, std::nullopt};
         },
         {"Bob\r\nHigh Score: 40"}},
        {"values beyond the game's rows are not read",
         "ATC",
         1,
         2,
         [](auto& s) {
             // ATC has a single row. The 12 sits in the second place and is ignored, and the first
             // place is empty, so nothing is announced.
             s.Values[1] = {std::nullopt, 12.0f};
         },
         {}},
        {"Golf tests every real player",
         "Golf",
         1,
         4,
         [](auto& s) {
             // Both captions are reserved names, and their scores of 40 and 30 would otherwise
             // beat the rest. Ann sets 60 and 1, then Cy improves them with 55 (lower is better)
             // and 2 (higher is better), so all four lines appear.
             s.Player_Captions[2] = "Computer";
             s.Player_Captions[4] = "player 4";
             const float score[] = {0, 60, 40, 55, 30};
             const float ones[] = {0, 1, 5, 2, 6};
             for (int i = 1; i <= 4; ++i)
                 s.Values[i] = {score[i], ones[i]};
         },
         {"Ann\r\nBest Score 18: 60", "Ann\r\nMost Holes in One: 1", "Cy\r\nBest Score 18: 55",
          "Cy\r\nMost Holes in One: 2"}},
        {"Killer passes over the computer, first on a tie",
         "Killer",
         0,
         4,
         [](auto& s) {
             // Killer reads Averages, not Values, and picks the player itself, so the index of 0
             // does not matter. The computer's 6 is passed over, and of the two players with 3 the
             // first one, Bob, gets the record.
             s.Player_Captions[1] = "Computer";
             const float taken[] = {0, 6, 3, 3, 1};
             for (int i = 1; i <= 4; ++i)
                 s.Averages[i] = taken[i];
         },
         {"Bob\r\nMost Lives Taken: 3"}},
        {"Killer with nothing taken", "Killer", 1, 2, [](auto&) {}, {}},
        {"Index outside the players", "ATC", 3, 2, [](auto& s) { s.Values[3] = {50.0f}; }, {}},
        {"Unknown game word", "Darts", 1, 2, [](auto& s) { s.Values[1] = {50.0f}; }, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears holders and announcements left by the case before. It has to come before the
        // load, which fills G.
        G = Globals{};
        File_IO::Load_Records();
        Validation::Record_Screen s{};
        names(s);
        c.setup(s);
        G.Number_Of_Players = c.players;
        Validation::CheckRecords(c.index, c.game, s);
        EXPECT_EQ(announcements(), c.expected);
        EXPECT_EQ(G.New_Record_Count, c.expected.size());
        // The last holder of every announced record is in the file with today's date.
        const QStringList file = recordsFile();
        // Maps each label to its last announcement, because a later holder replaces an earlier one
        // in the file. For Golf, "Best Score 18" is first Ann's 60 and then Cy's 55, so only Cy's
        // line is looked up.
        QMap<QString, QString> lastPerLabel;
        for (const QString& line : c.expected)
            lastPerLabel[line.section(QStringLiteral("\r\n"), 1).section(':', 0, 0)] = line;
        for (const QString& line : lastPerLabel) {
            const QString holder = line.section(QStringLiteral("\r\n"), 0, 0);
            const QString value = line.section(QStringLiteral(": "), -1);
            // Looks for a fragment such as "|55|Cy|3-5-2026|". The date is month-day-year and
            // comes from the fixed clock.
            EXPECT_TRUE(file.filter(QLatin1Char('|') + value + QLatin1Char('|') + holder +
                                    QStringLiteral("|3-5-2026|"))
                            .size() >= 1)
                << line.toStdString();
        }
        // The check has saved its new records. Without the fresh template the next case would load
        // them as held, and its own values might not beat them.
        copy(QStringLiteral("Data/Records.bak"), QStringLiteral("Data/Records.txt"));
    }
    EXPECT_TRUE(errors.isEmpty());
}

// A candidate value against a record somebody already holds.
struct BeatCase {
    const char* name;
    int slot;
    double held;
    float value;
    bool beaten;
};

TEST_F(RecordsTest, TiesAndZeroNeverBeatARecord) {
    // Slot 2 is a record where lower is better, slot 5 one where higher is better.
    const BeatCase cases[] = {
        {"lower beats lower-better", 2, 18, 17, true},
        {"tie lower-better", 2, 18, 18, false},
        {"higher loses lower-better", 2, 18, 19, false},
        {"higher beats higher-better", 5, 30, 31, true},
        {"tie higher-better", 5, 30, 30, false},
        {"zero never", 2, 18, 0, false},
        {"negative never", 5, 30, -1, false},
    };
    for (const BeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder must not be empty, or the slot would count as unset and a tie or a worse
        // value above 0 would win.
        G.Record_Holders[c.slot] = QStringLiteral("Old");
        G.Record_Values[c.slot] = c.held;
        const bool lower = c.slot == 2;
        EXPECT_EQ(lower ? Validation::Is_Lower_Record(c.slot, c.value)
                        : Validation::Is_Higher_Record(c.slot, c.value),
                  c.beaten);
    }
    // A record nobody holds is taken by any value above 0, whatever the direction.
    G.Record_Holders[3].clear();
    G.Record_Values[3] = 0;
    EXPECT_TRUE(Validation::Is_Lower_Record(3, 200));
    EXPECT_FALSE(Validation::Is_Lower_Record(3, 0));
}

// Scores fall from 70 to 55 while holes in one rise from 1 to 4, so each of the four players beats
// the one before in both records. That makes 4 x 2 = 8 lines.
TEST_F(RecordsTest, GolfCanAnnounceMoreThanSixRecords) {
    G.Number_Of_Players = 4;
    const float score[] = {0, 70, 65, 60, 55};
    for (int i = 1; i <= 4; ++i) {
        screen.Player_Captions[i] = QStringLiteral("P%1x").arg(i);
        screen.Values[i] = {score[i], float(i)};
    }
    Validation::CheckRecords(1, QStringLiteral("Golf"), screen);
    ASSERT_EQ(G.New_Record_Count, 8);
    // Each player adds two lines in player order, so player 4 has indexes 6 and 7.
    EXPECT_EQ(G.New_Record_Messages[6], QStringLiteral("P4x\r\nBest Score 18: 55"));
    EXPECT_EQ(G.New_Record_Messages[7], QStringLiteral("P4x\r\nMost Holes in One: 4"));
    EXPECT_EQ(G.Record_Holders[8], QStringLiteral("P4x"));
    EXPECT_EQ(G.Record_Values[9], 4.0);

    // A later check with fewer lines starts from 0 again.
    for (int i = 1; i <= 4; ++i)
        screen.Values[i] = {0.0f, 0.0f};
    // The other players have only zeros, which never set a record. Player 2's 9 beats the 4 held
    // since the first check, while the score of 0 leaves the held 55 alone.
    screen.Values[2] = {0.0f, 9.0f};
    Validation::CheckRecords(1, QStringLiteral("Golf"), screen);
    EXPECT_EQ(announcements(), QStringList{QStringLiteral("P2x\r\nMost Holes in One: 9")});
}

// The same 2.5 is shown as "2,5" but stored as "2.5", so the file does not depend on the user's
// settings.
TEST_F(RecordsTest, AnnouncementUsesTheUsersDecimalSignFileDoesNot) {
    platform::UserLocale comma;
    comma.decimalPoint = QLatin1Char(',');
    comma.groupSeparator = QLatin1Char('.');
    // Replaces the default locale from SetUp. It must be in place before the check, which builds
    // the announcement text.
    platform::setUserLocale(comma);
    G.Number_Of_Players = 2;
    screen.Values[2] = {2.5f};
    screen.Player_Captions[2] = QStringLiteral("Bob");
    Validation::CheckRecords(2, QStringLiteral("PintBattle"), screen);
    EXPECT_EQ(announcements(), QStringList{QStringLiteral("Bob\r\nBest MPD: 2,5")});
    // Line index 9 is slot 10.
    EXPECT_EQ(recordsFile()[9], G.Record_Names[10] + QStringLiteral("|2.5|Bob|3-5-2026|"));
}

TEST_F(RecordsTest, FailedSaveIsReportedAndKeepsThePreviousFile) {
    // The records file is in the way as a folder: the replacement fails.
    QFile::remove(path(QStringLiteral("Data/Records.txt")));
    // A file cannot be renamed over a folder, so the save fails at its last step without any
    // change to permissions.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Data/Records.txt"))));
    G.Number_Of_Players = 2;
    screen.Values[1] = {40.0f};
    screen.Player_Captions[1] = QStringLiteral("Ann");
    Validation::CheckRecords(1, QStringLiteral("Cricket"), screen);
    // One failed save gives exactly one report.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Save_Records in File_IO")});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Data/Records.txt"))).isDir());
    // The temporary file must not stay behind after the failure.
    EXPECT_TRUE(
        QDir(path(QStringLiteral("Data"))).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

} // namespace
