#include "games/killer/killer_descriptor.h"

#include "games/killer/killer_settings.h"

namespace {

constexpr const char* kEvents[] = {
    "Killer Start", "Become a Killer", "Take a Life", "Kill Someone", "Friendly Fire",
};

constexpr store::Record_Row kRecords[] = {
    {13, "Most Lives Taken: ", store::Record_Better::Higher},
};

} // namespace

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
    .header = {"Liberation Sans Narrow", true, 32, 100, "Killer"},
    .settings = &Killer_Settings_Section,
    .new_settings = &store::New_Values<Killer_Settings>,
};
