/*
 * Describes Practice as one constant table: its names, help page, sound event, header and settings
 * hooks. It has no save or statistics word and an empty records entry.
 */
#include "competitions/practice_descriptor.h"

#include "competitions/practice_settings.h"

namespace {

constexpr store::Sound_Event kEvents[] = {
    {"Practice Start", "\\Sounds\\Start.wavX"},
};

} // namespace

// constinit makes the compiler refuse a table that needs run-time set-up, so it is ready before
// dynamic initialisers elsewhere read it.
constinit const store::Game_Descriptor Practice_Descriptor{
    .caption = "Practice",
    .form_name = "frmPractice",
    .full_name = "Practice",
    .save_word = nullptr,
    .stats_word = nullptr,
    .sound_suffix = "Practice",
    .picture_name = "Practice",
    .help_page = "Help/Help_Practice.htm",
    .fixed_slot = 7,
    .group = store::Menu_Group::Competition,
    .save_game_item = false,
    .sound_events = kEvents,
    .start_event = "Practice Start",
    .max_players = 0,
    .records = {},
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Sans", true, 30, 90, "Practice"},
    .settings = &Practice_Settings_Section,
    .new_settings = &store::New_Values<Practice_Settings>,
};
