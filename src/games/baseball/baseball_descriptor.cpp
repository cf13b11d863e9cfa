#include "games/baseball/baseball_descriptor.h"

#include "games/baseball/baseball_settings.h"

namespace {

constexpr const char* kEvents[] = {
    "Baseball Start", "0 Runs", "5 Runs", "6 Runs", "7 Runs", "8 Runs", "9 Runs", "0 in 7th",
};

constexpr store::Record_Row kRecords[] = {
    {5, "Most Runs: ", store::Record_Better::Higher},
    {6, "Most Innings: ", store::Record_Better::Higher},
};

} // namespace

constinit const store::Game_Descriptor Baseball_Descriptor{
    .caption = "Baseball",
    .form_name = "frmBaseBall",
    .full_name = "Baseball",
    .save_word = "Baseball",
    .stats_word = "Baseball",
    .sound_suffix = "Baseball",
    .picture_name = "Baseball",
    .help_page = "Help/Help_Baseball.htm",
    .fixed_slot = 2,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Baseball Start",
    .max_players = 4,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Sans Mono", false, 36, 100, "Baseball"},
    .settings = &Baseball_Settings_Section,
    .new_settings = &store::New_Values<Baseball_Settings>,
};
