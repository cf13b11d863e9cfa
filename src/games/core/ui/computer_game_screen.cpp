#include "games/core/ui/computer_game_screen.h"

#include "shell/ui/popups.h"

void ComputerGameScreen::Deliver_Board_Dart(const QString& mark, int x, int y) {
    if (info().Has_Board) Deliver_Computer_Dart(mark, x, y);
}

void ComputerGameScreen::Show_Error(const QString& procedure, long number, const QString& description) {
    Menus::Error_Popup(procedure, number, description);
}
