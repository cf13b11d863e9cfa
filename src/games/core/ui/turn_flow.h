#pragma once
// Steps of the turn that the game screens share beside the ComputerGameScreen members (declared in
// computer_game_screen.h, carried out in turn_flow.cpp): End Turn's guard and error trap, Undo's
// preamble, the computer's three darts, the freeze at the end of a game and the header's round.
struct TurnEffect;

// The effect filter of games whose every sound is silenced by Mute Sounds: achievements always count.
bool Sound_Unless_Muted(const TurnEffect& effect);

// The keys every game screen answers alike (GameScreen::Form_KeyDown): Esc, F1 and Space.
bool Is_Screen_Key(int key);
// Enter and Backspace, End Turn and Undo on the keyboard: screens with a board that take them for
// themselves answer them as taken.
bool Is_Turn_Key(int key);

// The header's round caption ("Round: n"), shown.
void Show_Header_Round(int round);
