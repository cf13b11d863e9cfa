/*
 * Describes Pint Battle to the rest of the program as constant tables: names, sounds, records,
 * statistics lines and settings hooks. The strings in them are lookup keys, so they have to agree
 * with what the rules and save code produce.
 */
#include "games/pint_battle/pint_descriptor.h"

#include "games/pint_battle/pint_settings.h"

namespace {

// End_Turn builds its sound name from the turn's marks, such as "7 Marks", so these keys must keep
// that spelling. Turns of 1 to 4 marks have no entry here.
constexpr store::Sound_Event kEvents[] = {
    {"Pint Start", "\\Sounds\\Start.wavX"}, {"0 Marks", "\\Sounds\\Zero.wavX"},
    {"5 Marks", "\\Sounds\\Good.wavX"},     {"6 Marks", "\\Sounds\\Good.wavX"},
    {"7 Marks", "\\Sounds\\Great.wavX"},    {"8 Marks", "\\Sounds\\Great.wavX"},
    {"9 Marks", "\\Sounds\\Fanfare.wavX"},
};

constexpr store::Record_Row kRecords[] = {
    {10, "Best MPD: ", store::Record_Better::Higher},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},      {"Wins", "Games Won"},      {"Loses", "Games Lost"},
    {"TotalA", "Marks Scored"},     {"TotalB", "Darts Thrown"}, {"Ave", "Marks Per Dart"},
    {"BestA", "Best Game (Darts)"},
};

} // namespace

// The settings hooks are function addresses, not calls, which lets constinit hold.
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
    .stats_lines = kStats,
    .header = {"DejaVu Serif", false, 30, 140, "Pint Battle"},
    .settings = &Pint_Settings_Section,
    .new_settings = &store::New_Values<Pint_Settings>,
};
