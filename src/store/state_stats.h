#pragma once
// The statistics hand-off: one File_IO::Update_Stats call a player.
struct Stats_Hand_Off {
    int Stats_Wins = 0;
    int Stats_Loses = 0;
    int Stats_TotalA = 0; // on return: the new total
    int Stats_TotalB = 0;
    int Stats_BestA = 0; // 999 for no value
    int Stats_BestB = 0;
    int Stats_BestC = 0;
    int Stats_MostA = 0; // 0 for no value
};

extern Stats_Hand_Off G_Stats;
