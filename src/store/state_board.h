#pragma once
// The board hand-off between the game screen and the dartboard input, in twips.
struct Board_Hand_Off {
    int Click_X = 0;
    int Click_Y = 0;
    int Board_Left = 0;
    int Board_Top = 0;
};

extern Board_Hand_Off G_Board;
