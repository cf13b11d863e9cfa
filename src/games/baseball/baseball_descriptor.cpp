/*
 * Describes Baseball to the rest of the program as constant data: names, sounds, records,
 * statistics lines and settings. The tables come first because the descriptor at the end points to
 * them.
 */
#include "games/baseball/baseball_descriptor.h"

#include "games/baseball/baseball_settings.h"

namespace {

// BaseballGame::Commit builds these keys as text, such as "5 Runs" or "0 in 7th", so a key changed
// here must change there too. Scores of 1 to 4 have no entry.
constexpr store::Sound_Event kEvents[] = {
    {"Baseball Start", "\\Sounds\\Start.wavX"}, {"0 Runs", "\\Sounds\\Zero.wavX"},
    {"5 Runs", "\\Sounds\\Good.wavX"},          {"6 Runs", "\\Sounds\\Good.wavX"},
    {"7 Runs", "\\Sounds\\Great.wavX"},         {"8 Runs", "\\Sounds\\Great.wavX"},
    {"9 Runs", "\\Sounds\\Fanfare.wavX"},       {"0 in 7th", "\\Sounds\\Zero.wav"},
};

// Same order as the value pair in Baseball_Game_Over_Report: runs first, then innings.
constexpr store::Record_Row kRecords[] = {
    {5, "Most Runs: ", store::Record_Better::Higher},
    {6, "Most Innings: ", store::Record_Better::Higher},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"}, {"Wins", "Games Won"},        {"Loses", "Games Lost"},
    {"TotalA", "Runs Scored"}, {"TotalB", "Innings Played"}, {"Ave", "Runs Per Inning"},
    {"MostA", "Most Runs"},
};

} // namespace

// constinit has the descriptor initialised at compile time, so code running during static
// initialisation can already use it.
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
    .stats_lines = kStats,
    .header = {"DejaVu Sans Mono", false, 36, 100, "Baseball"},
    .settings = &Baseball_Settings_Section,
    .new_settings = &store::New_Values<Baseball_Settings>,
};
