// The Qt-free parts of the statistics, hall of fame and achievements views: which lines and values
// they show, the pages, the unlocks and the picture files.
#include "../support/shared_state_reset.h"
#include "platform/user_locale.h"
#include "players/achievements_view.h"
#include "players/hall_of_fame.h"
#include "players/stats_view.h"
#include "store/state_achievements.h"
#include "store/state_records.h"
#include "support/program_folder_fixture.h"
#include "support/shared_state_reset.h"

#include <QDir>
#include <QFile>

namespace {

// Test lines in the stats file's layout: category, group, label and value between bars. Several
// are traps. "Pint Battle" with a blank must give no row, because the file spells that category
// "PintBattle". "01" without its apostrophe must not be taken for "'01", and text after the fourth
// bar is ignored. "Overall|Short" has neither label nor value, yet still counts as a row.
const QStringList kStats = {
    QStringLiteral("'01|Games|Legs Played|12|"),   QStringLiteral("'01|Ave|Points Per Dart|12.5|"),
    QStringLiteral("ATC|Games|Games Played|3|"),   QStringLiteral("PintBattle|MPD|Marks Per Dart|3.333|"),
    QStringLiteral("Pint Battle|X|Wrong Word|1|"), QStringLiteral("'01|Best|Best Leg|7|trailing"),
    QStringLiteral("01|Games|No Apostrophe|99|"),  QStringLiteral("Overall|Short"),
};

// Pins the decimal sign and date format for one scope, so results do not depend on the machine's
// settings. The destructor passes nullopt rather than an earlier locale, so an inner scope would
// not bring back the settings of an outer one.
struct LocaleScope {
    explicit LocaleScope(QChar decimal, const QString& date = QStringLiteral("M/d/yyyy")) {
        platform::UserLocale l;
        l.decimalPoint = decimal;
        l.shortDateFormat = date;
        platform::setUserLocale(l);
    }
    ~LocaleScope() { platform::setUserLocale(std::nullopt); }
};

} // namespace

TEST(StatsView, RowsOfACategoryInFileOrder) {
    LocaleScope locale(QLatin1Char('.'));
    struct Case {
        const char* category;
        QStringList labels;
        QStringList values;
    };
    // The stored 3.333 is shown with two decimals, as 3.33. The short "Overall" line gives one row
    // of empty strings, whereas "Golf", which has no line, gives no rows.
    const Case cases[] = {
        {"'01", {"Legs Played", "Points Per Dart", "Best Leg"}, {"12", "12.5", "7"}},
        {"Pint Battle", {"Marks Per Dart"}, {"3.33"}},
        {"ATC", {"Games Played"}, {"3"}},
        {"Overall", {""}, {""}},
        {"Golf", {}, {}},
    };
    for (const Case& c : cases) {
        const auto rows = players::Stats_Rows(kStats, QString::fromUtf8(c.category));
        QStringList labels, values;
        for (const auto& r : rows) labels << r.Label, values << r.Value;
        EXPECT_EQ(labels, c.labels) << c.category;
        EXPECT_EQ(values, c.values) << c.category;
    }
}

// The file keeps a decimal point whatever the user's settings are, and the sign is exchanged when
// the rows are built: 12.5 becomes 12,5, while the whole number 12 stays as it is.
TEST(StatsView, ValuesFollowTheUsersDecimalSign) {
    LocaleScope locale(QLatin1Char(','));
    const auto rows = players::Stats_Rows(kStats, QStringLiteral("'01"));
    // Stops the test here if rows are missing, since the next lines index into the result.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Value, QStringLiteral("12,5"));
    EXPECT_EQ(rows[0].Value, QStringLiteral("12"));
}

// Fills the global record arrays with 13 names, one more than a page holds, so that a second page
// exists. Holders are given to records 1, 2 and 13; the others test what a record without a holder
// looks like.
class HallOfFameTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Records are numbered from 1, so slot 0 of the arrays is left alone.
        for (int n = 1; n <= 13; ++n) G_Records.Record_Names[size_t(n)] = QStringLiteral("Record %1").arg(n);
        G_Records.Record_Values[1] = 501;
        G_Records.Record_Holders[1] = QStringLiteral("Ann");
        G_Records.Record_Dates[1] = QStringLiteral("3-7-2025");
        G_Records.Record_Values[2] = 3.5;
        G_Records.Record_Holders[2] = QStringLiteral("Bob");
        G_Records.Record_Dates[2] = QStringLiteral("12-31-2024");
        G_Records.Record_Values[13] = 9;
        G_Records.Record_Holders[13] = QStringLiteral("Cy");
        // Text that cannot be read as a date has to reach the window unchanged.
        G_Records.Record_Dates[13] = QStringLiteral("not a date");
    }
};

// 13 records at 12 to a page make 2 pages. Page numbers start at 1 and are clamped to that range:
// 0 becomes 1 and 5 becomes 2. Rows inside a page count from 0, so record 12 is row 11 of page 1.
TEST_F(HallOfFameTest, PagesOfTwelve) {
    LocaleScope locale(QLatin1Char('.'));
    EXPECT_EQ(players::Records_Page_Count(), 2);
    EXPECT_EQ(players::Clamp_Records_Page(0), 1);
    EXPECT_EQ(players::Clamp_Records_Page(5), 2);
    const auto one = players::Records_Page_Rows(1);
    ASSERT_EQ(one.size(), 12u);
    EXPECT_EQ(one[0].Title, QStringLiteral("Record 1"));
    EXPECT_EQ(one[0].Value, QStringLiteral("501"));
    EXPECT_EQ(one[1].Value, QStringLiteral("3.5"));
    EXPECT_EQ(one[11].Title, QStringLiteral("Record 12"));
    // A record nobody holds: its title only.
    EXPECT_EQ(one[2].Value, QString());
    EXPECT_EQ(one[2].Holder, QString());
    EXPECT_EQ(one[2].Date, QString());
    // Record 13 lands in row 0 of page 2. The rows after it are still there, but empty, so a
    // window can fill its labels from them without a special case.
    const auto two = players::Records_Page_Rows(2);
    EXPECT_EQ(two[0].Title, QStringLiteral("Record 13"));
    EXPECT_EQ(two[0].Date, QStringLiteral("not a date"));
    for (size_t i = 1; i < two.size(); ++i) EXPECT_TRUE(two[i].Title.isEmpty() && two[i].Holder.isEmpty()) << i;
}

// Dates are stored as month-day-year with hyphens. The user's format changes just the order of the
// parts: under dd.MM.yyyy the stored 3-7-2025 becomes 7-3-2025, still with hyphens and without
// leading zeros.
TEST_F(HallOfFameTest, ValuesAndDatesInTheUsersForm) {
    struct Case {
        const char* name;
        QChar decimal;
        const char* dateFormat;
        const char* value2;
        const char* date1;
    };
    const Case cases[] = {
        {"month-day-year", '.', "M/d/yyyy", "3.5", "3-7-2025"},
        {"day-month-year", ',', "dd.MM.yyyy", "3,5", "7-3-2025"},
        {"year-month-day", '.', "yyyy-MM-dd", "3.5", "2025-3-7"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so this case's locale is set before its rows are built and
        // dropped before the next case begins.
        LocaleScope locale(c.decimal, QString::fromLatin1(c.dateFormat));
        const auto rows = players::Records_Page_Rows(1);
        EXPECT_EQ(rows[1].Value, QString::fromLatin1(c.value2)) << c.name;
        EXPECT_EQ(rows[0].Date, QString::fromLatin1(c.date1)) << c.name;
        EXPECT_EQ(rows[0].Value, QStringLiteral("501")) << c.name;
    }
}

TEST(AchievementsView, UnlockedFlagsFromThePlayersFile) {
    struct Case {
        const char* line;
        int number;
        bool unlocked;
    };
    // The flag needs "True" with a capital T, but the word may have other characters around it, as
    // "xTruex" shows. Number 0 is refused even when its line says True, while 99, the upper end,
    // is accepted.
    const Case cases[] = {
        {"07: True", 7, true},  {"07: False", 7, false}, {"07: true", 7, false},
        {"12: xTruex", 12, true}, {"99: True", 99, true}, {"00: True", 0, false},
    };
    for (const Case& c : cases) {
        const auto flags = players::Read_Unlocked_Flags({QString::fromLatin1(c.line)});
        EXPECT_EQ(flags[size_t(c.number)], c.unlocked) << c.line;
    }
    // A later line for the same number wins; lines without a number are passed over.
    const auto flags = players::Read_Unlocked_Flags({"05: True", "xx: True", "05: False", "06: True"});
    EXPECT_FALSE(flags[5]);
    EXPECT_TRUE(flags[6]);
    // Guards against a line whose number cannot be read, such as "xx: True", ending up as
    // achievement 0.
    EXPECT_FALSE(flags[0]);
}

// This test has no fixture, so it clears the global award data itself, first for a known start and
// again after use, so that later tests do not see these three entries.
TEST(AchievementsView, PointsAndPages) {
    Reset_Shared_State();
    G_Awards.Achievement_Count = 3;
    // Slot 0 is a filler because entries count from 1. Entry and achievement number differ: entry
    // 2 is achievement 7, worth 25 points. Flags are looked up by number and points by entry, so
    // flags[7] gives 25 out of 10 + 25 + 40 = 75.
    G_Awards.Achievement_Numbers = {0, 1, 7, 150};
    G_Awards.Achievement_Points = {0, 10, 25, 40};
    players::Unlocked_Flags flags{};
    flags[7] = true;
    const auto total = players::Sum_Achievement_Points(flags);
    EXPECT_EQ(players::Points_Total_Text(total), QStringLiteral("25/75"));
    EXPECT_FALSE(players::Entry_Unlocked(flags, 3)); // number outside 1 to 99: never unlocked
    // With empty braces no flag is set, so nothing is earned but the possible total stays the
    // same.
    EXPECT_EQ(players::Points_Total_Text(players::Sum_Achievement_Points({})), QStringLiteral("0/75"));
    Reset_Shared_State();

    struct Case {
        int count, page, pages, clamped, lastEntry;
    };
    // A page has 36 tiles. No entries still make one page, 36 fill it exactly, and 37 need a
    // second. The last column is the entry under tile 36: on page 2 that would be 72, beyond a
    // count of 37, so the answer is 0, meaning an empty tile.
    const Case cases[] = {
        {0, 1, 0, 1, 0}, {36, 1, 1, 1, 36}, {37, 2, 2, 2, 0}, {37, 9, 2, 2, 0}, {80, 3, 3, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(players::Achievements_Page_Count(c.count), c.pages) << c.count;
        const int page = players::Clamp_Achievements_Page(c.page, c.count);
        EXPECT_EQ(page, c.clamped) << c.count;
        EXPECT_EQ(players::Tile_Entry(page, 36, c.count), c.lastEntry) << c.count;
    }
    // Tile 1 of page 2 is entry 36 + 1 = 37, the last one; tile 2 would be 38 and is empty.
    EXPECT_EQ(players::Tile_Entry(2, 1, 37), 37);
    EXPECT_EQ(players::Tile_Entry(2, 2, 37), 0);
}

class AchievementPicturesTest : public ProgramFolderTest {};

// The files hold a dummy "x", since the lookup needs a file to exist but does not decode it. The
// second argument asks for the locked picture. That one lies in the parent folder alone, so the
// search falls back to it, and the paths returned are relative to the program folder.
TEST_F(AchievementPicturesTest, TilesFolderWinsOverItsParent) {
    QDir().mkpath(path("Images/Achievements/Tiles"));
    writeFile("Images/Achievements/07.gif", {"x"});
    writeFile("Images/Achievements/Tiles/07.gif", {"x"});
    writeFile("Images/Achievements/07 Locked.gif", {"x"});
    EXPECT_EQ(players::Achievement_Picture_Path(7, false), QStringLiteral("Images/Achievements/Tiles/07.gif"));
    EXPECT_EQ(players::Achievement_Picture_Path(7, true), QStringLiteral("Images/Achievements/07 Locked.gif"));
    EXPECT_EQ(players::Achievement_Picture_Path(99, false), QString());  // none shipped for 99
}
