// The instances of the shared state, one a topic (store/state_*.h).
#include "store/state_snapshot.h"
Running_Game G_Game;
Saved_Games G_Saves;
Window_State G_Window;
Board_Hand_Off G_Board;
Computer_State G_Cpu;
Popup_State G_Popup;
Button_Colours G_Buttons;
Stats_Hand_Off G_Stats;
// Its tables are sized by store::Record_Slot_Count() while the globals are being initialised, so
// that count must already be usable then. G_Pictures below depends on store::Slot_Count() in the
// same way.
Records_State G_Records;
Achievements_State G_Awards;
Sounds_State G_Sounds;
Game_Defaults G_Defaults;
Theme_Colours G_Colours;
Pictures_State G_Pictures;
Setup_Screen_State G_Setup;
Lock_Flags G_Locks;
Admin_Account G_Admin;
Players_State G_Players;
Update_Hand_Off G_Update;

Shared_State Shared_State::Now() {
    // The values are matched by position, so their order must follow that of Shared_State; a new
    // topic also needs its assignment in Restore.
    return {G_Game,  G_Saves,   G_Window, G_Board,   G_Cpu,      G_Popup,   G_Buttons,
            G_Stats, G_Records, G_Awards, G_Sounds,  G_Defaults, G_Colours, G_Pictures,
            G_Setup, G_Locks,   G_Admin,  G_Players, G_Update};
}

void Shared_State::Restore() const {
    // Current_Form comes back as a bare pointer, so the window it names must still exist.
    G_Game = Game;
    G_Saves = Saves;
    G_Window = Window;
    G_Board = Board;
    G_Cpu = Cpu;
    G_Popup = Popup;
    G_Buttons = Buttons;
    G_Stats = Stats;
    G_Records = Records;
    G_Awards = Awards;
    G_Sounds = Sounds;
    G_Defaults = Defaults;
    G_Colours = Colours;
    G_Pictures = Pictures;
    G_Setup = Setup;
    G_Locks = Locks;
    G_Admin = Admin;
    G_Players = Players;
    G_Update = Update;
}
