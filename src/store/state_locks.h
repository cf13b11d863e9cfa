/*
 * Holds on/off switches that all start false and are shared through the single global G_Locks.
 */
#pragma once
// The lock flags of Data/LockOut.txt.
struct Lock_Flags {
    bool Lock_Player_Setup = false;
    bool Lock_Computer_Setup = false;
    bool Lock_Settings_Setup = false;
    bool Lock_Image_Setup = false;
    bool Lock_Ladder = false;
    bool Lock_Save_Load = false;
    bool Show_Welcome = false;
};

extern Lock_Flags G_Locks;
