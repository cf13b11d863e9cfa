/*
 * Constant description of the Tournament competition: its names, help page, sounds, player limit,
 * window heading and the functions that supply its settings.
 */
#include "competitions/tournament_descriptor.h"

#include "competitions/tournament_settings.h"

namespace {

// start_event below repeats the first name, so the two must change together.
constexpr store::Sound_Event kEvents[] = {
    {"Tourny Start", "\\Sounds\\Start.wavX"},
    {"Winner", "\\Sounds\\Fanfare.wavX"},
};

} // namespace

// constinit stops the build if a value needs run-time work, so start-up code elsewhere can use
// this object in any order.
constinit const store::Game_Descriptor Tournament_Descriptor{
    .caption = "Tournament",
    .form_name = "frmTournament",
    .full_name = "Tournament",
    .save_word = nullptr,
    .stats_word = nullptr,
    .sound_suffix = "Tourny",
    .picture_name = "Tournament",
    .help_page = "Help/Help_Tournament.htm",
    .fixed_slot = 8,
    .group = store::Menu_Group::Competition,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Tourny Start",
    .max_players = 8,
    .records = {},
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Sans", true, 26, 150, "Tournament"},
    .settings = &Tournament_Settings_Section,
    .new_settings = &store::New_Values<Tournament_Settings>,
};
