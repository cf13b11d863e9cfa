#pragma once
// The program's shared state: one struct, one instance G. Fields keep the names the rest of the
// program uses for them, grouped by topic. Flags are bool; per-player arrays are indexed from 1.
// Tests reset it with G = Globals{}. The tables by slot (sounds, backgrounds) and by record line
// have the sizes of the installed list of games (store/games.h), which sets G afresh when installed.
#include "store/game_settings.h"
#include "store/games.h"
#include "store/popup_answer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QWidget;

struct Globals {
    // One entry a slot of the installed list.
    template <class T> static std::vector<T> Slot_Table() {
        return std::vector<T>(std::size_t(store::Slot_Count()));
    }
    static std::size_t Record_Table_Size() { return std::size_t(store::Record_Slot_Count()) + 1; }

    // --- Running game ---
    QString Current_Game;
    QWidget* Current_Form = nullptr;
    bool Game_In_Progress = false;
    int Number_Of_Players = 0;
    int Current_Player = 0;
    int Dart_Number = 1;
    std::array<QString, 13> Game_Player_Names{};
    bool Tournament_In_Progress = false;

    // --- Restoring a saved game ---
    bool Loading_Save = false;    // set by the saved-game list, cleared by the game's START
    QString Selected_Save;        // file name (no folder) under Saves
    QString Selected_Game;        // game word of the row chosen in the saved-game list

    // --- Start screen and window placement ---
    double Main_Top = 0;          // start screen's Top and Left in twips
    double Main_Left = 0;
    bool Startup_Done = false;    // the start screen's first activation has run

    // --- Shell: Games menu switch ---
    QString Previous_Game;        // Current_Game before the last Games menu choice
    bool Menu_Busy = false;       // a screen switch from the Games menu is under way

    // --- Board hand-off (game screen <-> dartboard input), twips ---
    int Click_X = 0;
    int Click_Y = 0;
    int Board_Left = 0;
    int Board_Top = 0;

    // --- Computer hand-off ---
    int CPU_Level = 0;            // 0 custom zone sizes, else 1 to 10
    int D_Zone = 0;               // zone diameters in twips
    int S_Zone = 0;
    int T_Zone = 0;
    int B_Zone = 0;
    int Last_Level = 0;           // level shown on the level bar, kept while custom sizes are in force
    int Custom_D = 0;             // remembered custom sizes, kept while a level is in force
    int Custom_S = 0;
    int Custom_T = 0;
    int Custom_B = 0;
    int CPU_Target_X = 0;         // current aim point
    int CPU_Target_Y = 0;
    int Last_Throw_Ring = 0;      // 1 double, 2 treble, 3 inner single, 4 outer single, 5 other
    std::array<QString, 11> CPU_Copy_P1{};  // Cricket: working copies of the mark states, 0..6 used
    std::array<QString, 11> CPU_Copy_P2{};
    int CPU_Projected_Score = 0;

    // --- Popups ---
    QString Message_Text;
    int Message_Result = 7;       // the last popup's answer as a Popup_Answer number (1, 6, 7)
    QString Input_Text;
    Message_Kind Popup_Kind = Message_Kind::OK;
    QString Popup_Sound_File;     // sound the next popup plays when it first becomes active

    // --- Title drag ---
    int Drag_X = 0;               // pointer position (twips) inside the drag handle at the press
    int Drag_Y = 0;

    // --- Button colours (hex texts, set once at start-up) ---
    QString Button_Color;         // "&HF5F5F5" at rest
    QString Button_Hover_Color;   // "&HC0FFC0" under the pointer
    QString Danger_Hover_Color;   // "&H7878FF" delete/reset button under the pointer

    // --- Cricket (players 1 and 2; targets 0..5 are 20..15, 6 the bull) ---
    int Cricket_Edit_Index = 0;            // target whose state the mark palette sets

    // --- Golf (players 1..4) ---
    int Golf_Hole = 0;                     // hole being played, 1..18

    // --- Baseball (players 1..4) ---
    int Baseball_Inning = 0;                    // column on the current page
    bool Baseball_Extra_Innings = false;
    int Baseball_Winner = 0;

    // --- Statistics hand-off (one File_IO::Update_Stats call a player) ---
    int Stats_Wins = 0;
    int Stats_Loses = 0;
    int Stats_TotalA = 0;                  // on return: the new total
    int Stats_TotalB = 0;
    int Stats_BestA = 0;                   // 999 for no value
    int Stats_BestB = 0;
    int Stats_BestC = 0;
    int Stats_MostA = 0;                   // 0 for no value

    // --- Records (lines 1..store::Record_Slot_Count(); entry 0 unused) and their announcements ---
    std::vector<QString> Record_Names = std::vector<QString>(Record_Table_Size());
    std::vector<double> Record_Values = std::vector<double>(Record_Table_Size());
    std::vector<QString> Record_Holders = std::vector<QString>(Record_Table_Size());
    std::vector<QString> Record_Dates = std::vector<QString>(Record_Table_Size()); // "m-d-yyyy"
    QStringList New_Record_Messages;           // one line per new record of the last check, from 0
    int New_Record_Count = 0;

    // --- Achievements ---
    int Achievement_Id = 0;                    // award hand-off
    QString Achievement_Player;
    int Achievement_Count = 0;                 // list, entries 1..Achievement_Count (entry 0 unused)
    std::vector<int> Achievement_Numbers;
    std::vector<int> Achievement_Points;
    QStringList Achievement_Names;
    QStringList Achievement_Texts;

    // --- Sounds ---
    // [section slot][row], slots 0..store::Slot_Count() - 1.
    std::vector<std::array<QString, 11>> Sound_Files = Slot_Table<std::array<QString, 11>>();  // path + "X" when on
    std::vector<std::array<QString, 11>> Sound_Events = Slot_Table<std::array<QString, 11>>(); // event name
    bool Mute_Sounds = false;
    bool Play_Victory_Song = false;
    bool Sound_Playing = false;

    // --- The games' default options (typed, each in its game's folder: <game>_settings.h) ---
    store::Game_Settings Game_Settings;
    int Ladder_Swap = 0;                   // 0 swap, 1 swap and drop, 2 manual

    // --- Settings mirror: theme colours (BGR colour numbers) ---
    QString Color_Theme_Name;
    int Color_Background = 0;
    int Color_Text = 0;
    int Color_GameTime = 0;
    int Color_StartButton = 0;
    int Color_StartText = 0;
    int Color_LegsSets = 0;
    int Color_Disabled = 0;

    // --- Pictures: backgrounds and image sets ---
    std::vector<QString> Background_Files = Slot_Table<QString>(); // by sound slot (store::kOtherSlot unused)
    std::array<QString, 101> Image_Set_Files{};  // slots 1..100
    int Image_Set_Count = 0;
    QString Images_Title;
    QString Default_Image_Set;
    int Display_Interval = 0;              // minutes; 0 never, 99 after every game
    int Close_Delay = 0;                   // seconds

    // --- Settings screen state ---
    int Sound_Category = 0;                // slot of the chosen category
    int Background_Category = 0;
    bool Color_Error = false;              // last Update Changes found an invalid colour box
    bool Image_Set_Auto_Save = false;

    // --- Lock flags ---
    bool Lock_Player_Setup = false;
    bool Lock_Computer_Setup = false;
    bool Lock_Settings_Setup = false;
    bool Lock_Image_Setup = false;
    bool Lock_Ladder = false;
    bool Lock_Save_Load = false;
    bool Show_Welcome = false;

    // --- Admin account ---
    QString Admin_Email;
    QString Admin_Password;                // stored form (salted hash), never the typed text

    // --- Players ---
    int Player_Count = 0;                  // names of the last fill of a first player box
    QStringList Player_Names;              // entries 1..Player_Count (entry 0 unused)
    bool Selected_Player_Reserved = false;
    bool Hex_Text_Valid = false;

    // --- Saves remembered for the running game ---
    QString Save_File_List;                // full paths, each followed by "|"
    QString Save_File_Form;                // window name of the owning game screen

    // --- Update hand-off ---
    QString Download_Url;
    QString Download_File;
    double Download_Expected_Size = 0;
    int Update_Size = 0;                   // bytes
    bool Update_Cancel = false;
    QString Update_Files_Hash;             // 32 lowercase hex digits or empty
    QString Update_Server;                 // https base address of the maker's web server
    QString Support_Address;               // maker's support e-mail address
};

extern Globals G;
