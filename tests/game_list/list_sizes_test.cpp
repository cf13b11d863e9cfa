// The shared state's tables by slot and by record line take the sizes of the installed list.
#include "game_list/game_list.h"
#include "store/games.h"
#include "store/settings_screen_model.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_records.h"
#include "store/state_sounds.h"
#include "support/added_game.h"

#include <gtest/gtest.h>

namespace {

// Compares the lengths of the sound, picture, record and settings screen tables with the counts
// that follow from the installed game list. Each test puts a list in force (the program's own, one
// with a game added, or an empty one) and hands the two expected counts to Expect_Tables. The list
// and the shared state belong to the whole process, so a test's change would otherwise reach the
// next one.
class ListSizesTest : public ::testing::Test {
  protected:
    // GoogleTest runs this even after a fatal assertion, so a test may leave the list changed.
    void TearDown() override { game_list::Install(); }
    void Expect_Tables(int slotCount, int records) {
        EXPECT_EQ(store::Slot_Count(), slotCount);
        EXPECT_EQ(store::Record_Slot_Count(), records);
        const auto bySlot = std::size_t(slotCount);
        EXPECT_EQ(G_Sounds.Sound_Files.size(), bySlot);
        EXPECT_EQ(G_Sounds.Sound_Events.size(), bySlot);
        EXPECT_EQ(G_Pictures.Background_Files.size(), bySlot);
        // Built here, after the caller has changed the list, so its rows show the list now in
        // force.
        const SettingsScreenMemory screen;
        EXPECT_EQ(screen.soundRows.size(), bySlot);
        EXPECT_EQ(screen.backgroundNames.size(), bySlot);
        EXPECT_EQ(screen.backgroundPictures.size(), bySlot);
        // Record lines count from 1.
        const auto byLine = std::size_t(records) + 1;
        EXPECT_EQ(G_Records.Record_Names.size(), byLine);
        EXPECT_EQ(G_Records.Record_Values.size(), byLine);
        EXPECT_EQ(G_Records.Record_Holders.size(), byLine);
        EXPECT_EQ(G_Records.Record_Dates.size(), byLine);
        // A fresh state has the same sizes.
        EXPECT_EQ(Sounds_State{}.Sound_Files.size(), bySlot);
        EXPECT_EQ(Pictures_State{}.Background_Files.size(), bySlot);
        EXPECT_EQ(Records_State{}.Record_Names.size(), byLine);
    }
};

} // namespace

TEST_F(ListSizesTest, TheProgramsTablesTakeTheListsSizes) {
    // Today: '01 0 .. Tournament 8, the program's own sounds 9, Killer 10, and thirteen record lines
    // (tests/fixtures/game_list.txt); a game added to the list makes them longer.
    int highest = store::kOtherSlot;
    int lines = 0;
    for (const store::Game_Descriptor* game : store::Games()) {
        highest = std::max(highest, store::Slot_Of(*game));
        for (const store::Record_Row& row : game->records)
            lines = std::max(lines, store::Record_Line_Of(row));
    }
    // Slots count from 0, so a highest slot of 10 means 11 of them; lines count from 1, so the
    // highest, 13, is already the count.
    Expect_Tables(highest + 1, lines);
}

TEST_F(ListSizesTest, AnotherGameTakesTheNextSlotAndRecordLine) {
    const int slotCount = store::Slot_Count();
    const int records = store::Record_Slot_Count();
    // A leftover value, there only so that its clearing can be seen when the game is added.
    G_Game.Current_Game = QStringLiteral("  '01");
    const Scoped_Added_Game added;
    EXPECT_TRUE(G_Game.Current_Game.isEmpty()) << "the shared state is set afresh";
    Expect_Tables(slotCount + 1, records + 1);
    // The count from before the addition is the new game's slot, as slots start at 0.
    EXPECT_EQ(store::Game_Of_Slot(slotCount), &added.game);
}

TEST_F(ListSizesTest, WithoutAListOnlyTheProgramsOwnSoundsHaveASlot) {
    store::Install_Games({});
    // Slots 0 to 8 remain without a game, because the program's own sounds stay on 9; the record
    // tables keep just their unused place 0.
    Expect_Tables(store::kOtherSlot + 1, 0);
    EXPECT_EQ(store::Game_Of_Caption(u"'01"), nullptr);
}
