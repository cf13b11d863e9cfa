#pragma once
// A game screen the computer opponent can play on: the computer's darts take the road of a human
// dart on the board (Deliver_Computer_Dart) and a failure trapped by a computer routine shows the
// error popup. Screens with score cells instead of a board (Baseball, Golf) take their darts through
// the receiver's other members.
#include "board/ui/game_screen.h"
#include "computer/cpu_throw.h"

class ComputerGameScreen : public GameScreen, public CPU_Player::Dart_Receiver {
  public:
    using GameScreen::GameScreen;

    void Deliver_Board_Dart(const QString& mark, int x, int y) override;
    void Show_Error(const QString& procedure, long number, const QString& description) override;
};
