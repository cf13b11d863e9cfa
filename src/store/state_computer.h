#pragma once
// The computer opponent: its level and zone sizes (kept in Data/Settings.txt), its aim point, the
// ring of its last throw.

struct Computer_State {
    int CPU_Level = 0; // 0 custom zone sizes, else 1 to 10
    int D_Zone = 0;    // zone diameters in twips
    int S_Zone = 0;
    int T_Zone = 0;
    int B_Zone = 0;
    int Last_Level = 0; // level shown on the level bar, kept while custom sizes are in force
    int Custom_D = 0;   // remembered custom sizes, kept while a level is in force
    int Custom_S = 0;
    int Custom_T = 0;
    int Custom_B = 0;
    int CPU_Target_X = 0; // current aim point
    int CPU_Target_Y = 0;
    int Last_Throw_Ring = 0; // 1 double, 2 treble, 3 inner single, 4 outer single, 5 other
};

extern Computer_State G_Cpu;
