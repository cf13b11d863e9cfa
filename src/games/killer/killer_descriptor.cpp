/*
 * Describes Killer to the shared code as constant data: its names, sounds, record row, statistics
 * lines and settings. The tables come first because the descriptor at the end refers to them.
 */
#include "games/killer/killer_descriptor.h"

#include "games/killer/killer_settings.h"

namespace {

// The event names are also the strings KillerGame::turnSound returns, and the first one is the
// descriptor's start_event, so a renamed event must change in those places too.
constexpr store::Sound_Event kEvents[] = {
    {"Killer Start", "\\Sounds\\Start.wavX"}, {"Become a Killer", "\\Sounds\\Killer.wavX"},
    {"Take a Life", "\\Sounds\\Bust.wavX"},   {"Kill Someone", "\\Sounds\\Fanfare.wavX"},
    {"Friendly Fire", "\\Sounds\\Zero.wavX"},
};

constexpr store::Record_Row kRecords[] = {
    {13, "Most Lives Taken: ", store::Record_Better::Higher},
};

// Its category of the statistics template, line for line.
constexpr store::Stats_Line kStats[] = {
    {"Games", "Games Played"},     {"Wins", "Games Won"},         {"Loses", "Games Lost"},
    {"TotalA", "Lives Taken"},     {"TotalB", "Times Out First"}, {"Ave", "Lives Taken Per Game"},
    {"MostA", "Most Lives Taken"},
};

} // namespace

// constinit makes the compiler reject an initialiser that would need to run at program start, so
// the descriptor is ready before other static objects are constructed.
constinit const store::Game_Descriptor Killer_Descriptor{
    .caption = "Killer",
    .form_name = "frmKiller",
    .full_name = "Killer",
    .save_word = "Killer",
    .stats_word = "Killer",
    .sound_suffix = "Killer",
    .picture_name = "Killer",
    .help_page = "Help/Help_Killer.htm",
    .fixed_slot = 10,
    .group = store::Menu_Group::Game,
    .save_game_item = true,
    .sound_events = kEvents,
    .start_event = "Killer Start",
    .max_players = 12,
    .records = kRecords,
    .record_players = store::Record_Players::Best_Game_Over_Row,
    .stats_average = store::Stats_Average::Per_Game,
    .stats_lines = kStats,
    .header = {"Liberation Sans Narrow", true, 32, 100, "Killer"},
    .settings = &Killer_Settings_Section,
    .new_settings = &store::New_Values<Killer_Settings>,
};
