#pragma once
// A game that is not in the program's list, added after its games for as long as the object lives:
// it leaves its slot and record line to the list (the next free ones of whatever list is installed),
// and has a save word and a statistics word of its own that differ from its caption. On leaving, the
// program's own list is installed again (which resets the shared state).
#include "game_list/game_list.h"
#include "store/games.h"

#include <vector>

class Scoped_Added_Game {
  public:
    explicit Scoped_Added_Game(store::Stats_Average average = store::Stats_Average::Total_A_Per_Total_B) {
        game.stats_average = average;
        list_.assign(store::Games().begin(), store::Games().end());
        list_.push_back(&game);
        store::Install_Games(list_);
    }
    ~Scoped_Added_Game() { game_list::Install(); }
    Scoped_Added_Game(const Scoped_Added_Game&) = delete;
    Scoped_Added_Game& operator=(const Scoped_Added_Game&) = delete;

    int slot() const { return store::Slot_Of(game); }
    int record_line() const { return store::Record_Line_Of(records_[0]); }

  private:
    // Before the descriptor, which points at it.
    store::Record_Row records_[1] = {{store::kNextFree, "Most Nines: ", store::Record_Better::Higher}};

  public:
    store::Game_Descriptor game{
        .caption = "Round Nine",
        .form_name = "frmRoundNine",
        .full_name = "Round The Nines",
        .save_word = "RoundNine",
        .stats_word = "Round9",
        .sound_suffix = "Nine",
        .picture_name = "Nine",
        .help_page = "Help/Help_RoundNine.htm",
        .group = store::Menu_Group::Game,
        .save_game_item = true,
        .sound_events = kEvents,
        .start_event = "Nine Start",
        .max_players = 6,
        .records = records_,
        .record_players = store::Record_Players::Finisher,
        .stats_average = store::Stats_Average::Total_A_Per_Total_B,
        .stats_lines = kStats,
        .header = {"DejaVu Sans", false, 30, 100, "Round Nine"},
    };

  private:
    static constexpr store::Sound_Event kEvents[] = {{"Nine Start", "\\Sounds\\Start.wavX"},
                                                     {"Nine Up", "\\Sounds\\Good.wav"}};
    static constexpr store::Stats_Line kStats[] = {{"Games", "Games Played"}, {"TotalA", "Nines Hit"}};
    std::vector<const store::Game_Descriptor*> list_;
};
