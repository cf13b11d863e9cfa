// The shared state's tables by slot and by record line take the sizes of the installed list.
#include "game_list/game_list.h"
#include "store/games.h"
#include "store/globals.h"
#include "store/settings_screen_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* kNinthEvents[] = {"Ninth Start"};
// A game added after the program's own (its slot and record line are set by the test).
constinit const store::Game_Descriptor kNinth{
    .caption = "Ninth",
    .form_name = "frmNinth",
    .full_name = "Ninth",
    .save_word = "Ninth",
    .stats_word = "Ninth",
    .sound_suffix = "Ninth",
    .picture_name = "Ninth",
    .help_page = "Help/Help_Ninth.htm",
    .slot = -1,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kNinthEvents,
    .start_event = "Ninth Start",
    .max_players = 4,
    .records = {},
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Sans", false, 30, 100, "Ninth"},
};

class ListSizesTest : public ::testing::Test {
  protected:
    void TearDown() override { game_list::Install(); }
    void Expect_Tables(int slotCount, int records) {
        EXPECT_EQ(store::Slot_Count(), slotCount);
        EXPECT_EQ(store::Record_Slot_Count(), records);
        const auto bySlot = std::size_t(slotCount);
        EXPECT_EQ(G.Sound_Files.size(), bySlot);
        EXPECT_EQ(G.Sound_Events.size(), bySlot);
        EXPECT_EQ(G.Background_Files.size(), bySlot);
        const SettingsScreenMemory screen;
        EXPECT_EQ(screen.soundRows.size(), bySlot);
        EXPECT_EQ(screen.backgroundNames.size(), bySlot);
        EXPECT_EQ(screen.backgroundPictures.size(), bySlot);
        // Record lines count from 1.
        const auto byLine = std::size_t(records) + 1;
        EXPECT_EQ(G.Record_Names.size(), byLine);
        EXPECT_EQ(G.Record_Values.size(), byLine);
        EXPECT_EQ(G.Record_Holders.size(), byLine);
        EXPECT_EQ(G.Record_Dates.size(), byLine);
        // A fresh state has the same sizes.
        const Globals fresh;
        EXPECT_EQ(fresh.Sound_Files.size(), bySlot);
        EXPECT_EQ(fresh.Record_Names.size(), byLine);
    }
};

} // namespace

TEST_F(ListSizesTest, TheProgramsListHasElevenSlotsAndThirteenRecords) {
    // '01 0 .. Tournament 8, the program's own sounds 9, Killer 10.
    Expect_Tables(11, 13);
}

TEST_F(ListSizesTest, AnotherGameTakesTheNextSlotAndRecordLine) {
    const int slotCount = store::Slot_Count();
    const int records = store::Record_Slot_Count();
    const store::Record_Row ninthRecords[] = {{records + 1, "Best Ninth: ", store::Record_Better::Higher}};
    store::Game_Descriptor ninth = kNinth;
    ninth.slot = slotCount;
    ninth.records = ninthRecords;
    std::vector<const store::Game_Descriptor*> list(store::Games().begin(), store::Games().end());
    list.push_back(&ninth);
    G.Current_Game = QStringLiteral("  '01");
    store::Install_Games(list);
    EXPECT_TRUE(G.Current_Game.isEmpty()) << "the shared state is set afresh";
    Expect_Tables(slotCount + 1, records + 1);
    EXPECT_EQ(store::Game_Of_Slot(slotCount), &ninth);
}

TEST_F(ListSizesTest, WithoutAListOnlyTheProgramsOwnSoundsHaveASlot) {
    store::Install_Games({});
    Expect_Tables(store::kOtherSlot + 1, 0);
    EXPECT_EQ(store::Game_Of_Caption(u"'01"), nullptr);
}
