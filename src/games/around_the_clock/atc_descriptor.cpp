#include "games/around_the_clock/atc_descriptor.h"

namespace {

constexpr const char* kEvents[] = {
    "ATC Start",
    "0 Numbers",
    "3 Numbers",
};

constexpr store::Record_Row kRecords[] = {
    {4, "Best Out: ", store::Record_Better::Lower},
};

} // namespace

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
    .header = {"DejaVu Serif", true, 28, 120, "Around The Clock"},
};
