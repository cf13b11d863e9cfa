/*
 * Constant tables that describe '01 to the shared program: sounds, records, statistics lines and
 * the descriptor that ties them together. The descriptor points at the tables and at the settings
 * section, so other code reaches them through it.
 */
#include "games/x01/x01_descriptor.h"

#include "games/x01/x01_settings.h"

namespace {

constexpr store::Sound_Event kEvents[] = {
    {"'01 Start", "\\Sounds\\Start.wavX"},    {"0 Points", "\\Sounds\\Zero.wavX"},
    {"50 Points", "\\Sounds\\Good.wavX"},     {"100 Points", "\\Sounds\\Great.wavX"},
    {"120 Points", "\\Sounds\\Fanfare.wavX"}, {"Bust", "\\Sounds\\Bust.wavX"},
};

// The order matches the values X01_Record_Values returns: points per dart, then the darts of a 301
// leg, then those of a 501 leg.
constexpr store::Record_Row kRecords[] = {
    {1, "Points Per Dart: ", store::Record_Better::Higher},
    {2, "Best Out in 301: ", store::Record_Better::Lower},
    {3, "Best Out in 501: ", store::Record_Better::Lower},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Legs Played"},
    {"Wins", "Legs Won"},
    {"Loses", "Legs Lost"},
    {"TotalA", "Points Scored"},
    {"TotalB", "Darts Thrown"},
    {"Ave", "Points Per Dart"},
    {"BestA", "Best 301 Leg (Darts)"},
    {"BestB", "Best 501 Leg (Darts)"},
};

} // namespace

// constinit makes the compiler insist on constant initialization, so the descriptor is ready
// before any dynamic initializer runs. The start event repeats a name from kEvents, and the
// average divides TotalA by TotalB, which Leg_Awards fills with points and darts.
constinit const store::Game_Descriptor X01_Descriptor{
    .caption = "'01",
    .form_name = "frm01",
    .full_name = "'01",
    .save_word = "01",
    .stats_word = "'01",
    .sound_suffix = "01",
    .picture_name = "01",
    .help_page = "Help/Help_01.htm",
    .fixed_slot = 0,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "'01 Start",
    .max_players = 4,
    .records = kRecords,
    .record_players = store::Record_Players::Finisher,
    .stats_average = store::Stats_Average::Total_A_Per_Total_B,
    .stats_lines = kStats,
    .header = {"Liberation Sans Narrow", true, 30, 80, "'01"},
    .settings = &X01_Settings_Section,
    .new_settings = &store::New_Values<X01_Settings>,
};
