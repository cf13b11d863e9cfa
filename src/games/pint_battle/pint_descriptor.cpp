#include "games/pint_battle/pint_descriptor.h"

#include "games/pint_battle/pint_settings.h"

namespace {

constexpr const char* kEvents[] = {
    "Pint Start", "0 Marks", "5 Marks", "6 Marks", "7 Marks", "8 Marks", "9 Marks",
};

constexpr store::Record_Row kRecords[] = {
    {10, "Best MPD: ", store::Record_Better::Higher},
};

} // namespace

constinit const store::Game_Descriptor PintBattle_Descriptor{
    .caption = "Pint Battle",
    .form_name = "frmPintBattle",
    .full_name = "Pint Battle",
    .save_word = "PintBattle",
    .stats_word = "PintBattle",
    .sound_suffix = "PintBattle",
    .picture_name = "Pint Battle",
    .help_page = "Help/Help_Pintbattle.htm",
    .fixed_slot = 5,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Pint Start",
    .max_players = 2,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .header = {"DejaVu Serif", false, 30, 140, "Pint Battle"},
    .settings = &Pint_Settings_Section,
    .new_settings = &store::New_Values<Pint_Settings>,
};
