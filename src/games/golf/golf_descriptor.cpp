/*
 * Describes Golf as constant data: its names, menu place, sounds, records, statistics lines and
 * settings. The descriptor at the end ties the tables above it together and is visible to the rest
 * of the program, while the tables stay private here.
 */
#include "games/golf/golf_descriptor.h"

#include "games/golf/golf_settings.h"

namespace {

constexpr store::Sound_Event kEvents[] = {
    {"Golf Start", "\\Sounds\\Start.wavX"}, {"Hole in 1", "\\Sounds\\Fanfare.wavX"},
    {"2 Shots", "\\Sounds\\Great.wavX"},    {"3 Shots", "\\Sounds\\Good.wavX"},
    {"4 Shots", "\\Sounds\\Good.wav"},      {"5 Shots", "\\Sounds\\Zero.wavX"},
};

// The two rows compare in opposite directions: fewer strokes beat a score, more holes in one beat
// a count.
constexpr store::Record_Row kRecords[] = {
    {8, "Best Score 18: ", store::Record_Better::Lower},
    {9, "Most Holes in One: ", store::Record_Better::Higher},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},      {"Wins", "Games Won"},      {"Loses", "Games Lost"},
    {"TotalA", "Strokes"},          {"TotalB", "Holes Played"}, {"Ave", "Strokes Per Hole"},
    {"BestA", "Best Front 9"},      {"BestB", "Best Back 9"},   {"BestC", "Best 18 Holes"},
    {"MostA", "Most Holes in One"},
};

} // namespace

// Initialised at compile time, so it is ready before dynamic initialisers run. The average is
// total A per total B, which Game_End fills with strokes and holes: 72 over 18 gives 4.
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
    .stats_lines = kStats,
    .header = {"DejaVu Sans", false, 30, 90, "GOLF"},
    .settings = &Golf_Settings_Section,
    .new_settings = &store::New_Values<Golf_Settings>,
};
