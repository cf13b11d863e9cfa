#pragma once
// The end-of-game table (rows 1..12) that the end-of-game windows show.
#include <QString>
#include <array>

struct Game_Over_Table {
    int GameOver_Count = 0;
    int GameOver_Winner = 0; // winner's row, -1 for none
    std::array<QString, 16> GameOver_Names{};
    std::array<int, 16> GameOver_Wins{};
    std::array<int, 16> GameOver_Losses{};
    std::array<double, 16> GameOver_Average{};
    std::array<QString, 16> GameOver_Stats_On{}; // "on" or "off"
    QString GameOver_Stat_Caption;
};

extern Game_Over_Table G_Over;
