/*
 * Describes Cricket to the shared game code as constant data: its names, sounds, record,
 * statistics lines and settings. The tables above the descriptor are referred to by it, so they
 * need static storage.
 */
#include "games/cricket/cricket_descriptor.h"

#include "games/cricket/cricket_settings.h"

namespace {

// Not every mark count has an event: 1 to 4 are absent, 5 and 6 share one sound, and so do 7 and
// 8.
constexpr store::Sound_Event kEvents[] = {
    {"Cricket Start", "\\Sounds\\Start.wavX"}, {"0 Marks", "\\Sounds\\Zero.wavX"},
    {"5 Marks", "\\Sounds\\Good.wavX"},        {"6 Marks", "\\Sounds\\Good.wavX"},
    {"7 Marks", "\\Sounds\\Great.wavX"},       {"8 Marks", "\\Sounds\\Great.wavX"},
    {"9 Marks", "\\Sounds\\Fanfare.wavX"},     {"Point up", "\\Sounds\\Good.wav"},
};

constexpr store::Record_Row kRecords[] = {
    {7, "Best Out: ", store::Record_Better::Lower},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},      {"Wins", "Games Won"},      {"Loses", "Games Lost"},
    {"TotalA", "Marks Scored"},     {"TotalB", "Darts Thrown"}, {"Ave", "Marks Per Round"},
    {"BestA", "Best Game (Darts)"},
};

} // namespace

// start_event must match the name of an entry in kEvents exactly. Times_Three suits the "Marks Per
// Round" line, as a round has three darts: 60 marks with 45 darts make 4.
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
    .stats_lines = kStats,
    .header = {"Liberation Serif", true, 32, 120, "Cricket"},
    .settings = &Cricket_Settings_Section,
    .new_settings = &store::New_Values<Cricket_Settings>,
};
