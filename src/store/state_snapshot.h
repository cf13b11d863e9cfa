#pragma once
// A copy of the whole shared state, every topic (store/state_*.h): taken before a step whose
// changes to the state are put back afterwards, and put back. A default-made copy holds every
// topic fresh.
#include "store/state_achievements.h"
#include "store/state_admin.h"
#include "store/state_board.h"
#include "store/state_buttons.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_defaults.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_players.h"
#include "store/state_popup.h"
#include "store/state_records.h"
#include "store/state_saves.h"
#include "store/state_setup.h"
#include "store/state_sounds.h"
#include "store/state_stats.h"
#include "store/state_update.h"
#include "store/state_window.h"

struct Shared_State {
    Running_Game Game;
    Saved_Games Saves;
    Window_State Window;
    Board_Hand_Off Board;
    Computer_State Cpu;
    Popup_State Popup;
    Button_Colours Buttons;
    Stats_Hand_Off Stats;
    Records_State Records;
    Achievements_State Awards;
    Sounds_State Sounds;
    Game_Defaults Defaults;
    Theme_Colours Colours;
    Pictures_State Pictures;
    Setup_Screen_State Setup;
    Lock_Flags Locks;
    Admin_Account Admin;
    Players_State Players;
    Update_Hand_Off Update;

    static Shared_State Now(); // the topics as they stand
    void Restore() const;      // every topic back to this copy
};
