/*
 * Passes a computer dart to the board first and then, if the screen's info asks for it, to its
 * value label.
 */
#include "games/core/ui/computer_game_screen.h"

#include "shell/ui/popups.h"

void ComputerGameScreen::Take_Computer_Dart(const CPU_Player::Throw_Result& result, int dart) {
    if (!info().Has_Board) return;
    Deliver_Computer_Dart(result.mark, result.x, result.y);
    if (info().Computer_Sets_Dart_Value) Set_Dart_Value(dart, result.mark);
}

void ComputerGameScreen::Set_Dart_Value(int dart, const QString& mark) {
    // Until Dart_Values_Read has bound the accepted values, the pointer is null and no label
    // changes.
    if (acceptedDarts_) Show_Accepted_Dart_Value(dart, mark, *acceptedDarts_);
}

void ComputerGameScreen::Show_Error(const QString& procedure, long number, const QString& description) {
    Menus::Error_Popup(procedure, number, description);
}
