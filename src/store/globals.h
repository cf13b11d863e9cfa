#pragma once
// The program's shared state: one struct, one instance G. Fields keep the names the rest of the
// program uses for them, grouped by topic. Flags are bool; per-player arrays are indexed from 1.
// Tests reset it with G = Globals{}.
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

struct Globals {
    // --- Running game ---
    QString Current_Game;
    QWidget* Current_Form = nullptr;
    bool Game_In_Progress = false;
    int Number_Of_Players = 0;
    int Current_Player = 0;
    int Round_Number = 0;
    int Dart_Number = 1;
    std::array<QString, 13> Game_Player_Names{};
    int Last_Dart_Count = 0;
    bool Tournament_In_Progress = false;

    // --- Popups ---
    QString Message_Text;
    int Message_Result = 7;
    QString Input_Text;
    int Popup_Kind = 1;
};

extern Globals G;
