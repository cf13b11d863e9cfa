#include "games/golf/golf_descriptor.h"

#include "games/golf/golf_settings.h"

namespace {

constexpr const char* kEvents[] = {
    "Golf Start", "Hole in 1", "2 Shots", "3 Shots", "4 Shots", "5 Shots",
};

constexpr store::Record_Row kRecords[] = {
    {8, "Best Score 18: ", store::Record_Better::Lower},
    {9, "Most Holes in One: ", store::Record_Better::Higher},
};

} // namespace

constinit const store::Game_Descriptor Golf_Descriptor{
    .caption = "Golf",
    .form_name = "frmGolf",
    .full_name = "Golf",
    .save_word = "Golf",
    .stats_word = "Golf",
    .sound_suffix = "Golf",
    .picture_name = "Golf",
    .help_page = "Help/Help_Golf.htm",
    .fixed_slot = 4,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Golf Start",
    .max_players = 4,
    .records = kRecords,
    .record_players = store::Record_Players::Every_Named,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Sans", false, 30, 90, "GOLF"},
    .settings = &Golf_Settings_Section,
    .new_settings = &store::New_Values<Golf_Settings>,
};
