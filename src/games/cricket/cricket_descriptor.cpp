#include "games/cricket/cricket_descriptor.h"

#include "games/cricket/cricket_settings.h"

namespace {

constexpr const char* kEvents[] = {
    "Cricket Start", "0 Marks", "5 Marks", "6 Marks", "7 Marks", "8 Marks", "9 Marks", "Point up",
};

constexpr store::Record_Row kRecords[] = {
    {7, "Best Out: ", store::Record_Better::Lower},
};

} // namespace

constinit const store::Game_Descriptor Cricket_Descriptor{
    .caption = "Cricket",
    .form_name = "frmCricket",
    .full_name = "Cricket",
    .save_word = "Cricket",
    .stats_word = "Cricket",
    .sound_suffix = "Cricket",
    .picture_name = "Cricket",
    .help_page = "Help/Help_Cricket.htm",
    .fixed_slot = 3,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Cricket Start",
    .max_players = 2,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Times_Three,
    .header = {"Liberation Serif", true, 32, 120, "Cricket"},
    .settings = &Cricket_Settings_Section,
    .new_settings = &store::New_Values<Cricket_Settings>,
};
