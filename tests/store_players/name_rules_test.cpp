/*
 * Checks the rules for names, mail addresses and hex texts, and the helpers that clean, fit and
 * restore player names. The rule tests are tables of cases run against Validation. Most answers
 * come back as values, but Check_Hex_Text leaves its result in G_Setup and the box helpers change
 * the boxes they are given. The EntryHelpersTest cases also depend on G_Game and G_Players and on
 * the popups the base class records.
 */
#include "popup_recorder.h"
#include "store/state_game.h"
#include "store/state_players.h"
#include "store/state_setup.h"
#include "store/validation.h"

#include <gtest/gtest.h>

// Reserved are "Player 1" to "Player 12" with exactly one blank, and "practice", whatever the
// capitals. "Computer" is reserved only when the caller asks for it.
TEST(ReservedNames, TableOfNames) {
    struct Case {
        const char* name;
        bool withComputer;
        bool reserved;
    };
    const Case cases[] = {
        {"Player 1", false, true},   {"  player 12  ", false, true},
        {"PLAYER 7", true, true},    {"Player 13", true, false},
        {"Player 0", true, false},   {"Player  1", true, false},
        {"practice", false, true},   {"Computer", false, false},
        {" computer ", true, true},  {"Player1", true, false},
        {"", true, false},           {"Bob", true, false},
        {"\tPlayer 1", true, false}, // only blanks are trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validation::Is_Reserved_Name(QString::fromUtf8(c.name), c.withComputer), c.reserved)
            << c.name << " withComputer=" << c.withComputer;
}

// Characters that aren't allowed are dropped and the rest is cut to 11. The caret moves back by
// the characters removed before it: in "#a#b" it goes from 4 to 2, while in "Bob#" it stays at 2.
// After a cut it can't pass the end, so 15 becomes 11.
TEST(CleanPlayerEntry, FiltersCutsAndKeepsTheCaret) {
    struct Case {
        const char* label;
        QString text;
        // A name already in the list, compared without regard to capitals, is left as it is even
        // when it is too long or has odd characters.
        QStringList entries;
        int caret;
        bool changed;
        QString result;
        int resultCaret;
    };
    const Case cases[] = {
        {"empty text", "", {}, 0, false, "", 0},
        {"clean name", "Bob_Smith-2", {}, 3, false, "", 0},
        {"hash in the middle", "Bo#b", {}, 3, true, "Bob", 2},
        {"hash after the caret", "Bob#", {}, 2, true, "Bob", 2},
        {"several removed before the caret", "#a#b", {}, 4, true, "ab", 2},
        {"accented letter removed", QString::fromUtf8("Jos\u00e9"), {}, 4, true, "Jos", 3},
        {"pasted 15 characters", "ABCDEFGHIJKLMNO", {}, 15, true, "ABCDEFGHIJK", 11},
        {"cut keeps an early caret", "ABCDEFGHIJKLMNO", {}, 2, true, "ABCDEFGHIJK", 2},
        {"listed long name stays", "Fourteen Chars", {"fourteen chars"}, 14, false, "", 0},
        {"listed odd name stays", "O'Brien", {"Computer", "O'BRIEN"}, 7, false, "", 0},
        {"unlisted odd name cleaned", "O'Brien", {"Computer"}, 7, true, "OBrien", 6},
        {"only removed characters", "###", {}, 3, true, "", 0},
    };
    for (const Case& c : cases) {
        const auto r = Validation::Clean_Player_Text(c.text, c.entries, c.caret);
        EXPECT_EQ(r.changed, c.changed) << c.label;
        // Without a change the text and caret are of no use to the caller, and the table leaves
        // them blank.
        if (!c.changed) continue;
        EXPECT_EQ(r.text, c.result) << c.label;
        EXPECT_EQ(r.caret, c.resultCaret) << c.label;
    }
}

TEST(CleanPlayerEntry, SetsTheBoxOnceAndTheSecondPassChangesNothing) {
    store::Plain_Player_Box box;
    box.Text = "Al$ice";
    // The caret stands just after the "$", so removing that character moves it to 2.
    box.Caret = 3;
    Validation::Clean_Player_Entry(box);
    EXPECT_EQ(box.Text, "Alice");
    EXPECT_EQ(box.Caret, 2);
    // Counts the cleaner's own write, not the plain assignment above. A second write would raise
    // another change event, and so on.
    EXPECT_EQ(box.Text_Sets, 1);
    Validation::Clean_Player_Entry(box); // the change event the new text raises
    EXPECT_EQ(box.Text_Sets, 1);
}

// The size drops by half a point until the text fits, and a shrunk label gets 20 twips more. From
// 30 the steps end at 27.5, where 2750 + 20 = 2770; at 28 the extra would pass the limit of 2800.
// At the smallest size the label takes the limit as its width and the text is elided.
TEST(FitPlayerNow, ShrinksInHalfPointsAndStopsAtTheFloor) {
    // A label whose width grows with the font size: 100 twips a point.
    const auto widthAt = [](double size) { return size * 100.0; };
    struct Case {
        const char* label;
        double start;
        double limit;
        double size;
        double width;
        bool elide;
    };
    const Case cases[] = {
        {"fits", 24, 2800, 24, 2400, false},
        {"exactly the limit", 28, 2800, 28, 2800, false},
        {"shrinks then widens", 30, 2800, 27.5, 2770, false},
        {"floor reached: elided", 24, 500, Validation::kMinNowFontSize, 500, true},
    };
    for (const Case& c : cases) {
        const auto r = Validation::Fit_Player_Now(widthAt, c.start, c.limit, 1400);
        EXPECT_DOUBLE_EQ(r.font_size, c.size) << c.label;
        EXPECT_DOUBLE_EQ(r.width, c.width) << c.label;
        EXPECT_EQ(r.elide, c.elide) << c.label;
        // The label stays centred on 1400: a width of 2770 puts its left edge at 15.
        EXPECT_DOUBLE_EQ(r.left, 1400 - c.width / 2) << c.label;
    }
    // A text that never gets narrower ends at the floor instead of looping for ever.
    const auto r = Validation::Fit_Player_Now([](double) { return 99999.0; }, 24, 2800, 8100);
    EXPECT_TRUE(r.elide);
    EXPECT_DOUBLE_EQ(r.width, 2800);
    EXPECT_DOUBLE_EQ(r.left, 8100 - 1400);
}

// One "@" with text before it, and after it a dot with text on both sides. The cases ending in a
// line feed or a blank make sure that the whole text is matched, not just its beginning.
TEST(EmailRule, TableOfAddresses) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"bob@example.com", true},
        {"bob.smith@mail.example.co.uk", true},
        {"a@b.c", true},
        {"bob@@example.com", false},
        {"bob@ex@ample.com", false},
        {"bob smith@example.com", false},
        {"bob@example", false},
        {"bob@example.", false},
        {"@example.com", false},
        {"bob@.com", false},
        {"", false},
        {"bob@example.com\n", false},
        {"bob@example.com ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validation::Is_Valid_Email(QString::fromUtf8(c.text)), c.valid) << '"' << c.text << '"';
}

TEST(HexText, SetsTheSharedFlag) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Empty text is no number and the "&H" prefix isn't accepted. Eleven digits pass, so the check
    // looks at characters and not at the size of the value.
    const Case cases[] = {{"", false},           {"FF00aa", true}, {"0", true},
                          {"12345678901", true}, {"12G4", false},  {"&HFF", false}};
    for (const Case& c : cases) {
        // Starts from the opposite answer, so a call that left the flag alone would fail.
        G_Setup.Hex_Text_Valid = !c.valid;
        Validation::Check_Hex_Text(c.text);
        EXPECT_EQ(G_Setup.Hex_Text_Valid, c.valid) << c.text;
    }
}

class EntryHelpersTest : public PlayersTest {};

TEST_F(EntryHelpersTest, RestorePlayerNamesOnlyOnGameScreens) {
    G_Game.Number_Of_Players = 3;
    // Names count from 1 and boxes from 0, so name 1 belongs in boxes[0].
    G_Game.Game_Player_Names[1] = "Ann";
    G_Game.Game_Player_Names[2] = "";
    G_Game.Game_Player_Names[3] = "Cid";
    G_Game.Game_Player_Names[4] = "Dee"; // beyond the game's players
    std::vector<store::Plain_Player_Box> boxes(4);
    for (auto& b : boxes)
        b.Text = "old";
    std::vector<store::Player_Box*> ptrs;
    for (auto& b : boxes)
        ptrs.push_back(&b);

    Validation::Restore_Player_Names("frmStats", ptrs);
    EXPECT_EQ(boxes[0].Text, "old");

    // Filling ends with the shorter of the two. The second name is empty, so its box keeps the old
    // text.
    Validation::Restore_Player_Names("frmCricket", {ptrs[0], ptrs[1]}); // fewer boxes than players
    EXPECT_EQ(boxes[0].Text, "Ann");
    EXPECT_EQ(boxes[1].Text, "old");

    Validation::Restore_Player_Names("frmATC", ptrs);
    EXPECT_EQ(boxes[2].Text, "Cid");
    EXPECT_EQ(boxes[3].Text, "old");
}

TEST_F(EntryHelpersTest, OfferNewPlayerNameAsksOnlyForUnlistedNames) {
    G_Players.Player_Count = 2;
    G_Players.Player_Names = QStringList{"", "Ann", "Bob"};
    QStringList opened;
    // Records the name instead of opening the setup window.
    store::Players_Open_Setup_Hook() = [&](const QString& n) { opened << n; };

    // A listed name in other capitals and two reserved names, one with a leading blank, raise no
    // question.
    Validation::Offer_New_Player_Name("BOB");
    Validation::Offer_New_Player_Name(" computer");
    Validation::Offer_New_Player_Name("Player 3");
    EXPECT_TRUE(popups.empty());

    // Used in order: No for Cid, Yes for Dee, so only Dee reaches the setup window.
    answers = {Popup_Answer::No, Popup_Answer::Yes};
    Validation::Offer_New_Player_Name("Cid");
    Validation::Offer_New_Player_Name("Dee");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].title, "New Player Name");
    EXPECT_EQ(popups[0].body, "Cid is a New Player.\nDo you want to Add this Player?");
    EXPECT_EQ(opened, QStringList{"Dee"});
}

TEST_F(EntryHelpersTest, OfferNewPlayerNameSurvivesACountLargerThanTheNames) {
    G_Players.Player_Count = 5; // stale count: must not read past the names
    G_Players.Player_Names = QStringList{"", "Ann"};
    // Found at index 1 in spite of the capitals, so nothing is asked.
    Validation::Offer_New_Player_Name("ann");
    EXPECT_TRUE(popups.empty());
}
