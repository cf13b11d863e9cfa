#pragma once
// The running Baseball game's own values in the shared state, which the computer's darts, the
// extra-innings play-off and the screen's quit question read: the column on the current page, whether
// the game went into extra innings, and the play-off's winner.
struct Baseball_Running {
    int Baseball_Inning = 0; // column on the current page
    bool Baseball_Extra_Innings = false;
    int Baseball_Winner = 0;
};
extern Baseball_Running G_Baseball;
