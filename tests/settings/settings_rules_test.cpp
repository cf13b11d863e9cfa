// The widget-free rules of the settings screen: categories, background slots and the colour themes
// file operations.
#include "settings/color_themes.h"
#include "settings/settings_screen_rules.h"
#include "store/games.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Settings_Rules;
using Color_Themes::Theme_Values;

// Checks the settings rules that need no window: how category texts and form names map to slots,
// and how colour themes are read, compared and edited as lists of text lines. The theme tests
// share one two-theme list and one set of seven values. The edits return new lists, so results are
// compared with the untouched original.
TEST(SettingsRules, CategoryTextsMapToTheirSlots) {
    struct Case {
        const char* text;
        int slot;
    };
    // Blanks around a text are ignored but letter case counts, so "  Killer " gives 10 and
    // "killer" gives -1. An unknown or empty text also gives -1.
    const Case cases[] = {{"'01", 0},        {"ATC", 1},         {"Baseball", 2}, {"Cricket", 3},
                          {"Golf", 4},       {"Pint Battle", 5}, {"Shanghai", 6}, {"Practice", 7},
                          {"Tournament", 8}, {"Other", 9},       {"Killer", 10},  {"  Killer ", 10},
                          {"killer", -1},    {"", -1},           {"01", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Category_Index(QString::fromUtf8(c.text)), c.slot) << c.text;
    // Every entry of the category box has a slot, and the slots are all different.
    QList<int> bySlot;
    for (const QString& t : Category_Texts())
        bySlot << Category_Index(t);
    // After sorting, the slots must equal 0 up to Slot_Count() - 1. That one comparison catches a
    // missing slot, a duplicate and a -1 together.
    std::sort(bySlot.begin(), bySlot.end());
    QList<int> everySlot;
    for (int slot = 0; slot < store::Slot_Count(); ++slot)
        everySlot << slot;
    EXPECT_EQ(bySlot, everySlot);
}

TEST(SettingsRules, BackgroundSlotOfAWindow) {
    // Forms share the slot numbers of the categories, Killer 10 and Tournament 8; a form without
    // its own background gives -1.
    EXPECT_EQ(Background_Slot_Of_Form(QStringLiteral("frmKiller")), 10);
    EXPECT_EQ(Background_Slot_Of_Form(QStringLiteral("frmTournament")), 8);
    EXPECT_EQ(Background_Slot_Of_Form(QStringLiteral("frmStart")), -1);
}

namespace {
const Theme_Values kRed{"FF0000", "FFFFFF", "00FF00", "000000", "FFFF00", "00FFFF", "808080"};

// Each block is ten lines: an empty line, the header, seven values and an empty line. The headers
// therefore stand at indexes 1 and 11, which the index arithmetic in the tests relies on.
QStringList twoThemes() {
    return {"", "[Night]", "1F2A44", "FFFFFF", "2EA043", "FFFFFF", "FFD700", "87CEFA", "808080", "",
            "", "[Pub]",   "3b2314", "f5deb3", "b22222", "ffffff", "ffd700", "f0e68c", "8b7d6b", ""};
}
} // namespace

TEST(ColorThemesFile, LoadTakesTheSevenNonEmptyLinesAfterTheExactHeader) {
    Theme_Values v{"a", "b", "c", "d", "e", "f", "g"};
    QStringList lines = twoThemes();
    lines.insert(12, QString()); // an empty line right after "[Pub]"
    auto found = Color_Themes::Load_Theme(lines, QStringLiteral("Pub"), v);
    EXPECT_EQ(v, (Theme_Values{"3b2314", "f5deb3", "b22222", "ffffff", "ffd700", "f0e68c", "8b7d6b"}));
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](bool b) { return b; }));

    // Letter case counts; a missing theme leaves every value.
    Theme_Values w{"a", "b", "c", "d", "e", "f", "g"};
    found = Color_Themes::Load_Theme(lines, QStringLiteral("pub"), w);
    EXPECT_EQ(w[0], QStringLiteral("a"));
    EXPECT_FALSE(found[0]);

    // A file that ends early fills only what it holds.
    Theme_Values x{"a", "b", "c", "d", "e", "f", "g"};
    // Two values are present, so flags 0 and 1 are set and the remaining five entries keep what
    // the caller passed in.
    found = Color_Themes::Load_Theme({"[Short]", "111111", "222222"}, QStringLiteral("Short"), x);
    EXPECT_EQ(x, (Theme_Values{"111111", "222222", "c", "d", "e", "f", "g"}));
    EXPECT_TRUE(found[1]);
    EXPECT_FALSE(found[2]);
}

TEST(ColorThemesFile, MatchIgnoresCaseAndBlanksButNeedsAllSeven) {
    const Theme_Values pubUpper{"3B2314", "F5DEB3", "B22222", "FFFFFF", "FFD700", "F0E68C", "8B7D6B"};
    EXPECT_TRUE(Color_Themes::Theme_Matches(twoThemes(), QStringLiteral(" pub "), pubUpper));
    Theme_Values other = pubUpper;
    other[6] = QStringLiteral("000000");
    EXPECT_FALSE(Color_Themes::Theme_Matches(twoThemes(), QStringLiteral("Pub"), other));
    EXPECT_FALSE(Color_Themes::Theme_Matches(twoThemes(), QStringLiteral("Nobody"), pubUpper));
    // Six values agree but the seventh is absent, and a short block must not count as a match.
    const QStringList six{"[Six]", "3B2314", "F5DEB3", "B22222", "FFFFFF", "FFD700", "F0E68C"};
    EXPECT_FALSE(Color_Themes::Theme_Matches(six, QStringLiteral("Six"), pubUpper));
}

TEST(ColorThemesFile, AppendOverwriteAndDeleteKeepTheBlockShape) {
    const QStringList before = twoThemes();
    const QStringList appended = Color_Themes::Append_Theme(before, QStringLiteral("Red"), kRed);
    ASSERT_EQ(appended.size(), before.size() + 10);
    EXPECT_EQ(appended.mid(before.size()), (QStringList{"", "[Red]", "FF0000", "FFFFFF", "00FF00", "000000",
                                                        "FFFF00", "00FFFF", "808080", ""}));

    // Deleting it again drops nine lines: the empty line before the header stays.
    const QStringList deleted = Color_Themes::Delete_Theme(appended, QStringLiteral("Red"));
    // Appending took 20 lines to 30, and deleting nine leaves 21. The extra one is the empty line
    // that Append_Theme put before the header.
    EXPECT_EQ(deleted.size(), before.size() + 1);
    EXPECT_EQ(deleted.mid(0, before.size()), before);
    // Delete compares the header exactly.
    EXPECT_EQ(Color_Themes::Delete_Theme(appended, QStringLiteral("red")), appended);

    // Overwrite finds the header ignoring case, keeps its line and replaces the seven values.
    const QStringList over = Color_Themes::Overwrite_Theme(before, QStringLiteral(" PUB "), kRed);
    ASSERT_EQ(over.size(), before.size());
    EXPECT_EQ(over.mid(0, 12), before.mid(0, 12));
    EXPECT_EQ(over.at(11), QStringLiteral("[Pub]"));
    EXPECT_EQ(over.mid(12, 8),
              (QStringList{"FF0000", "FFFFFF", "00FF00", "000000", "FFFF00", "00FFFF", "808080", ""}));
}

TEST(ColorThemesFile, FindEntryIgnoresLetterCase) {
    const QStringList entries{"Night", "Pub Classic"};
    EXPECT_EQ(Color_Themes::Find_Entry(entries, QStringLiteral("pub classic")).value_or(QString()),
              QStringLiteral("Pub Classic"));
    // The whole entry has to match; "Pub" is only the start of "Pub Classic". A hit returns the
    // spelling in the list, not the one asked for.
    EXPECT_FALSE(Color_Themes::Find_Entry(entries, QStringLiteral("Pub")).has_value());
}
