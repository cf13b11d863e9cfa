#pragma once
// Steps of the turn that the game screens share beside the ComputerGameScreen members (declared in
// computer_game_screen.h, carried out in turn_flow.cpp): End Turn's guard and error trap, Undo's
// preamble, the computer's three darts, the freeze at the end of a game and the header's round.
struct TurnEffect;

// The effect filter of games whose every sound is silenced by Mute Sounds: achievements always count.
bool Sound_Unless_Muted(const TurnEffect& effect);

// The header's round caption ("Round: n"), shown.
void Show_Header_Round(int round);
