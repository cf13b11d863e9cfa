#pragma once
// The running game: which game and screen, its players, whose turn and dart, as the saves, the
// computer and the windows around the screen read them. A game's own running values live in its
// folder (games/<game>/<game>_shared_state.h).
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
};

extern Running_Game G_Game;
