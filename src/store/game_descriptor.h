#pragma once
// What the program knows of one entry of the Games menu (a game, Practice or Tournament): every name
// the files and screens spell it by, its slot of sounds, backgrounds and settings-screen frames, its
// sound events, its player boxes, its records and statistics, its header look and its place in the
// menu. Each entry defines its own descriptor in its folder (<game>_descriptor.h); the one list of
// them, in the order of the menu and of every data file that lists them, is game_list/game_list.h,
// handed to the store at start-up (store/games.h). Constant data only, without Qt, so that every
// descriptor is ready before anything runs.
#include <memory>
#include <span>

namespace store {

// Above or below the Games menu's dividing line.
enum class Menu_Group { Game, Competition };
enum class Record_Better { Lower, Higher };
// Whose values a finished game's record check tests: the player who finished, every named player,
// or the best row of the end-of-game table.
enum class Record_Players { Finisher, Every_Named, Best_Game_Over_Row };
// How a statistics category's "Ave" line is worked out: TotalA / TotalB, the same times three, or
// TotalA per game played.
enum class Stats_Average { Total_A_Per_Total_B, Times_Three, Per_Game };

// A record row's fixed_line or a descriptor's fixed_slot left to the list: the next free one.
constexpr int kNextFree = -1;

// One line of Data/Records.txt.
struct Record_Row {
    // Its line, counted from 1: the historic number of today's records, which stored files rely on.
    // A new game's rows give kNextFree and take the lines after the highest, in list order (read the
    // line through store::Record_Line_Of).
    int fixed_line;
    const char* label; // the announcement's label, "Best Out in 301: "; the line's name is the
                       // caption, a blank and the label without its ": "
    Record_Better better;
};

// One fixed sound event and the sound the template gives it, as Data/Sounds.txt stores it: a path
// below the program folder, an "X" after it when the sound is on: \Sounds\Start.wavX.
struct Sound_Event {
    const char* name;
    const char* file;
};

// One line of a player's statistics category: its key and its label ("TotalA", "Points Scored").
// Keys: "Games", "Wins", "Loses", "TotalA" and "TotalB" (sums), "Ave" (from the totals, see
// Stats_Average), "BestA".."BestC" (the lowest value is kept) and "MostA" (the highest). A Best or
// Most line's label starts with "Best" or "Most", as every shipped category's does (a test holds it).
struct Stats_Line {
    const char* key;
    const char* label;
};

// The header bar's game name.
struct Header_Look {
    const char* family; // the face drawn; the program's sans where it is not installed
    bool bold;
    double points;
    int top;             // twips
    const char* caption; // "Around The Clock", "GOLF"
};

struct Settings_Section; // store/settings_keys.h
class Section_Values;    // store/game_settings.h

struct Game_Descriptor {
    // ---- Names ---------------------------------------------------------------------------------
    // The Games menu item without its blanks; also the settings screen's category, the sound and
    // settings section ("[" caption "]"), the background line and the quit title: "Pint Battle".
    const char* caption;
    const char* form_name;    // the screen's window name: "frmPintBattle", "frmBaseBall"
    const char* full_name;    // as the start screen and a Defaults tab without options name it
    const char* save_word;    // saved games' files and list: "01", "PintBattle"; nullptr: no saves
    const char* stats_word;   // statistics category and record check: "'01", "PintBattle"; nullptr: none
    const char* sound_suffix; // the settings screen's sound row names: "01", "PintBattle", "Tourny"
    const char* picture_name; // the background preview's name before a picture is chosen: "01"
    const char* help_page;    // below the program folder: "Help/Help_Pintbattle.htm"
    // Its slot of sounds, background and settings-screen frames: the historic number of today's
    // entries. A new entry leaves it out and takes the one after the highest, in list order (read the
    // slot through store::Slot_Of).
    int fixed_slot = kNextFree;
    Menu_Group group;
    bool save_game_item; // the Games menu offers Save Game while the screen runs

    // ---- Sounds --------------------------------------------------------------------------------
    std::span<const Sound_Event> sound_events; // the fixed events, row 0 first
    const char* start_event;                   // played when the screen loads

    // ---- Players -------------------------------------------------------------------------------
    int max_players; // player boxes on the settings panel (0: the screen has none)

    // ---- Records and statistics ----------------------------------------------------------------
    std::span<const Record_Row> records;
    Record_Players record_players;
    Stats_Average stats_average;
    std::span<const Stats_Line> stats_lines = {}; // its category of the statistics template, in order

    // ---- Shell ---------------------------------------------------------------------------------
    Header_Look header;

    // ---- Settings ------------------------------------------------------------------------------
    // Its section of Data/Settings.txt and a fresh object of its typed settings (their defaults);
    // nullptr for an entry without options, whose section is its header and a blank line.
    const Settings_Section& (*settings)() = nullptr;
    std::unique_ptr<Section_Values> (*new_settings)() = nullptr;
};

} // namespace store
