/*
 * Describes the game to the shared store as constant data: its names, sounds, records, statistics
 * lines and the two functions that supply its settings. The rules and the record values rely on
 * names and order in these tables, so a change here has to be matched there.
 */
#include "games/shanghai/shanghai_descriptor.h"

#include "games/shanghai/shanghai_settings.h"

namespace {

// End_Turn builds its sound names from the marks, such as "5 Marks", or uses "Shanghai"; these
// texts have to match them letter for letter.
constexpr store::Sound_Event kEvents[] = {
    {"Shanghai Start", "\\Sounds\\Start.wavX"}, {"0 Marks", "\\Sounds\\Zero.wavX"},
    {"5 Marks", "\\Sounds\\Good.wavX"},         {"7 Marks", "\\Sounds\\Great.wavX"},
    {"9 Marks", "\\Sounds\\Fanfare.wavX"},      {"Mandatory Miss", "\\Sounds\\Bust.wav"},
    {"Shanghai", "\\Sounds\\Fanfare.wavX"},
};

// Same order as Shanghai_Record_Values: score first, then marks per round.
constexpr store::Record_Row kRecords[] = {
    {11, "High Score: ", store::Record_Better::Higher},
    {12, "Best MPR: ", store::Record_Better::Higher},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},  {"Wins", "Games Won"},       {"Loses", "Games Lost"},
    {"TotalA", "Marks Scored"}, {"TotalB", "Rounds Played"}, {"Ave", "Marks Per Round"},
};

} // namespace

// constinit has this set up at compile time, before code elsewhere can refer to it.
constinit const store::Game_Descriptor Shanghai_Descriptor{
    .caption = "Shanghai",
    .form_name = "frmShanghai",
    .full_name = "Shanghai",
    .save_word = "Shanghai",
    .stats_word = "Shanghai",
    .sound_suffix = "Shanghai",
    .picture_name = "Shanghai",
    .help_page = "Help/Help_Shanghai.htm",
    .fixed_slot = 6,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Shanghai Start",
    .max_players = 12,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .stats_lines = kStats,
    .header = {"Liberation Sans", false, 30, 120, "Shanghai"},
    .settings = &Shanghai_Settings_Section,
    .new_settings = &store::New_Values<Shanghai_Settings>,
};
