#pragma once
// The running game: which game and screen, its players, whose turn and dart, and the game-specific
// page state that the saves, the computer and the windows around the screen read.
#include <QString>
#include <array>

class QWidget;

struct Running_Game {
    QString Current_Game;
    QWidget* Current_Form = nullptr;
    bool Game_In_Progress = false;
    int Number_Of_Players = 0;
    int Current_Player = 0;
    int Dart_Number = 1;
    std::array<QString, 13> Game_Player_Names{};
    bool Tournament_In_Progress = false;
    int Golf_Hole = 0;       // hole being played, 1..18
    int Baseball_Inning = 0; // column on the current page
    bool Baseball_Extra_Innings = false;
    int Baseball_Winner = 0;
};

extern Running_Game G_Game;
