// The text and line rules behind the administration screen: masked e-mail, record dates, and the
// line edits of the statistics, records and achievements files.
#include "platform/app_error.h"
#include "settings/admin_rules.h"

#include <gtest/gtest.h>

using namespace Admin;

// A name of several letters keeps its first letter and gets one star for every other letter, so
// the five letters of "alice" become "a" and four stars. A one-letter name is hidden completely.
// Text with nothing before the at sign, or with no at sign, comes back unchanged.
TEST(AdminRules, MaskEmail) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"alice@example.com", "a****@example.com"},
        {"a@example.com", "*@example.com"},
        {"ab@x.org", "a*@x.org"},
        {"@example.com", "@example.com"},
        {"no-at-sign", "no-at-sign"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mask_Email(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(AdminRules, ValidateDate) {
    // A fixed today pins the upper limit: 12-17-2026 itself passes and the next day is refused.
    const QDate today(2026, 12, 17);
    struct Case {
        const char* text;
        const char* order;
        const char* expected; // "" when refused
    };
    // The order says how the typed numbers are read, but the result is written month-day-year
    // without leading zeros: 1/2/2020 read as DMY is 1 February, thus "2-1-2020". The refused rows
    // cover impossible days such as 29 February 2019, a two-digit year and a wrong number of
    // parts.
    const Case cases[] = {
        {"1/2/2020", "MDY", "1-2-2020"},
        {"1.2.2020", "MDY", "1-2-2020"},
        {"1 2 2020", "MDY", "1-2-2020"},
        {" 01-02-2020 ", "MDY", "1-2-2020"},
        {"1/2/2020", "DMY", "2-1-2020"},
        {"2020-02-29", "YMD", "2-29-2020"},
        {"31-2-2020", "DMY", ""},
        {"29-2-2019", "DMY", ""},
        {"1-1-1899", "MDY", ""},
        {"1-1-20", "MDY", ""},
        {"1-100-2020", "MDY", ""},
        {"13-1-2020", "MDY", ""},
        {"0-1-2020", "MDY", ""},
        {"12-18-2026", "MDY", ""},
        {"12-17-2026", "MDY", "12-17-2026"},
        {"1-2", "MDY", ""},
        {"1-2-2020-4", "MDY", ""},
        {"a-2-2020", "MDY", ""},
        {"1--2020", "MDY", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validate_Date(QString::fromUtf8(c.text), QString::fromUtf8(c.order), today),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.order;
}

TEST(AdminRules, StatsRowsAndSave) {
    // The first part of a line is the category, the third the label and the fourth the value. The
    // "Pint" line must not be picked for "PintBattle" although its category is the beginning of
    // that word.
    const QStringList file = {
        "'01|Games|Legs Played|4|",  "PintBattle|Games|Games Played|3|", "Pint|X|Not Pint Battle|1|",
        "PintBattle|Best|Best Round|2.5|", "Overall|CPU|CPU Level|5|",
    };
    EXPECT_EQ(Stats_Category("Pint Battle"), "PintBattle");
    EXPECT_EQ(Stats_Category("'01"), "'01");

    const auto rows = Stats_Rows(file, "PintBattle");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, "Games Played");
    EXPECT_EQ(rows[1].value, "2.5");

    // Values are matched by position among the category's own lines, not in the file: "7" goes to
    // the file's second line and the empty text to its fourth, where it is stored as 0.
    const QStringList saved = Stats_Lines_With_Values(file, "PintBattle", {"7", ""});
    EXPECT_EQ(saved, (QStringList{"'01|Games|Legs Played|4|", "PintBattle|Games|Games Played|7|",
                                  "Pint|X|Not Pint Battle|1|", "PintBattle|Best|Best Round|0|",
                                  "Overall|CPU|CPU Level|5|"}));
    EXPECT_EQ(Stats_Lines_With_Values(file, "Overall", {"3"}).last(), "Overall|CPU|CPU Level|3|");
}

TEST(AdminRules, MoreThanTenStatsLinesIsAnError) {
    QStringList file;
    for (int i = 0; i < 11; ++i)
        file << QStringLiteral("Golf|K%1|Label %1|%1|").arg(i);
    EXPECT_THROW(Stats_Rows(file, "Golf"), AppError);
    // The empty value list shows that the number of lines is what is refused, not the number of
    // values.
    EXPECT_THROW(Stats_Lines_With_Values(file, "Golf", {}), AppError);
    file.removeLast();
    EXPECT_EQ(Stats_Rows(file, "Golf").size(), 10u);
}

TEST(AdminRules, ResetValue) {
    EXPECT_EQ(Reset_Value("Best Round", false), "999");
    EXPECT_EQ(Reset_Value("Most Points", false), "0");
    EXPECT_EQ(Reset_Value("Games Played", false), "0");
    // With the flag set and no label the result is empty text, so an unused row does not show a
    // zero.
    EXPECT_EQ(Reset_Value("", true), "");
}

// The name must match up to the bar: "High Score" is also the beginning of "High Score Ever", and
// that line has to stay as it was.
TEST(AdminRules, RecordsOnlyTheChosenLineChanges) {
    const QStringList file = {"High Score||||", "High Score Ever|180|Ann|1-2-2020|", "Low||||"};
    EXPECT_EQ(Records_Lines_With(file, "High Score", "140", "Bob", "3-4-2021"),
              (QStringList{"High Score|140|Bob|3-4-2021|", "High Score Ever|180|Ann|1-2-2020|", "Low||||"}));
    // Without a holder the record is cleared, whatever the value.
    EXPECT_EQ(Records_Lines_With(file, "High Score Ever", "99", "  ", "").at(1), "High Score Ever||||");
    EXPECT_EQ(Record_Names_Of(file), (QStringList{"High Score", "High Score Ever", "Low"}));
    EXPECT_EQ(Record_Names_Of({"no bar"}), QStringList{"no bar"});
}

TEST(AdminRules, AchievementLines) {
    const QStringList file = {"01: False", "07: False", "17: True", ""};
    // Numbers are compared, not texts, so 7 finds "07"; the line keeps its two digits and the
    // blank last line survives.
    EXPECT_EQ(Achievement_Lines_With(file, 7, true), (QStringList{"01: False", "07: True", "17: True", ""}));
    EXPECT_EQ(Achievement_Lines_With(file, 17, false).at(2), "17: False");
    // The line to change is well formed; the unreadable number on the other line is enough to stop
    // the edit.
    EXPECT_THROW(Achievement_Lines_With({"01: True", "xx: False"}, 1, true), AppError);
}

TEST(AdminRules, LocaleNumber) {
    struct Case {
        const char* text;
        char dec;
        char grp;
        bool ok;
    };
    // Spaces around a number are tolerated, but a trailing line break or a bar is not, since these
    // separate lines and fields in the files. A lone point or minus has no digit and fails.
    const Case cases[] = {
        {"12", '.', ',', true},   {"12.5", '.', ',', true}, {"1,234.5", '.', ',', true},
        {"-3", '.', ',', true},   {"12,5", ',', '.', true}, {"12.5.", '.', ',', false},
        {"12a", '.', ',', false}, {".", '.', ',', false},   {"-", '.', ',', false},
        {".5", '.', ',', true},   {"5.", '.', ',', true},   {" 7 ", '.', ',', true},
        {"7\n", '.', ',', false}, {"7\r", '.', ',', false}, {"7|7", '.', ',', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Locale_Number(QString::fromUtf8(c.text), QLatin1Char(c.dec), QLatin1Char(c.grp)), c.ok) << c.text;
}
