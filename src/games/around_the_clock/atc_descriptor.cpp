/*
 * Describes Around The Clock to the store as constant data: one descriptor that points at the
 * tables of sounds, records and statistics lines above it.
 */
#include "games/around_the_clock/atc_descriptor.h"

namespace {

// The first name is repeated as start_event in the descriptor, and End_Turn builds the "0 Numbers"
// and "3 Numbers" keys from the numbers gained, so a rename must be made in both places.
constexpr store::Sound_Event kEvents[] = {
    {"ATC Start", "\\Sounds\\Start.wavX"},
    {"0 Numbers", "\\Sounds\\Zero.wavX"},
    {"3 Numbers", "\\Sounds\\Great.wavX"},
};

constexpr store::Record_Row kRecords[] = {
    {4, "Best Out: ", store::Record_Better::Lower},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},      {"Wins", "Games Won"},      {"Loses", "Games Lost"},
    {"TotalA", "Targets Reached"},  {"TotalB", "Darts Thrown"}, {"Ave", "Marks Per Round"},
    {"BestA", "Best Game (Darts)"},
};

} // namespace

// The limit of 12 players matches ATC_Max_Players in the rules and the save keys; change them
// together.
constinit const store::Game_Descriptor ATC_Descriptor{
    .caption = "ATC",
    .form_name = "frmATC",
    .full_name = "Around The Clock",
    .save_word = "ATC",
    .stats_word = "ATC",
    .sound_suffix = "ATC",
    .picture_name = "ATC",
    .help_page = "Help/Help_ATC.htm",
    .fixed_slot = 1,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "ATC Start",
    .max_players = 12,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Times_Three,
    .stats_lines = kStats,
    .header = {"DejaVu Serif", true, 28, 120, "Around The Clock"},
};
