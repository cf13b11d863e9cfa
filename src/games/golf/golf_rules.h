#pragma once
// Rules of Golf: two to four players play nine or eighteen holes on a score card; hole h is played at
// board number h and a player's result on it is a stroke count: 1 the double (a hole in one), 2 the
// treble, 3 the inner single, 4 the outer single, 5 anything else or a hole left empty. Lower is
// better; the lowest total wins, a shared lowest total is a tie. The class keeps the card and the
// counters; the screen shows them and calls the operations. Plain C++ but for the options' texts;
// the options (Golf_Settings) are read live: a change during a game takes effect at the next step
// that reads them (a hole finish, the end of the game).
#include "games/core/game_end_plan.h"
#include "games/golf/golf_settings.h"

#include <array>
#include <string>
#include <vector>

struct GolfSaveData;

enum class GolfColour { Black, Green, Red };
// Text colour of a cell holding a stroke: black without colour coding; with it green for 1 to 3, red
// for 5, black for 4.
GolfColour Golf_Stroke_Colour(int stroke, bool colorCoded);

// The stroke a press on the graphical ring picker gives, by its height in twips from the picture's
// top: off the board 5, double 1, outer single 4, treble 2, inner single 3. A press exactly on a band
// edge counts to the band below it.
int Golf_Graphical_Stroke(double y);

struct GolfGameOver {
    int winner = 0;                // first slot of the lowest total
    bool tie = false;              // the end-of-game table's winner -1
    int recordSlot = 0;            // the slot handed to the record check
    std::vector<GameOverRow> rows; // index = slot, 0 unused
    std::string statCaption = "SPH";
};

struct GolfHoleResult {
    bool scored = false; // false when no game runs
    int player = 0;
    int hole = 0;
    int strokes = 0;                 // the hole's result 1..5
    std::vector<TurnEffect> effects; // stroke sound, then achievements 36, 13, 14
    bool newRound = false;
    bool computerNext = false;
    bool gameOver = false;
    GolfGameOver over; // with gameOver
};

struct GolfState {
    Golf_Settings options = Golf_Game_Options();
    bool Game_In_Progress = false;
    int StartHole = 1;
    int Golf_Hole = 1;
    int Current_Player = 1;
    int Number_Of_Players = 2;
    int Round_Number = 1;
    std::array<std::string, 6> Game_Player_Names{};
    std::array<std::string, 6> Previous_Player_Names{};
    std::array<std::array<int, 19>, 6> Cell{}; // [slot][hole]: 0 empty, else the stroke 1..5
    std::array<int, 6> Total{};
    std::array<bool, 6> Has_Total{}; // the total label shows a number
    std::array<int, 6> Five_Run{};   // holes of 5 in a row
    std::array<int, 6> Golf_Holes_Played{};
    std::array<int, 6> Golf_Holes_In_One{};
    std::array<int, 6> Golf_Score_18{};
    std::array<int, 6> Golf_Won_Game{};
    std::array<int, 6> Golf_Lost_Game{};
    std::array<int, 6> Golf_Wins{};
    std::array<int, 6> Golf_Losses{};
    int Winner = 0; // -1 tie, 0 no game ended yet
};

class GolfGame {
  public:
    const GolfState& state() const { return s_; }

    void Set_Options(const Golf_Settings& options) { s_.options = options; }

    // START of a new game with the texts of the four player boxes (index 1..4).
    void Start_New_Game(const Golf_Settings& options, const std::array<std::string, 5>& boxes);
    // START of a restored game: the saved options, players and card. Throws std::invalid_argument for
    // values no game can have (checked before anything changes).
    void Restore(const GolfSaveData& save);
    GolfSaveData Save_Data() const;
    void Unload();

    // A stroke key 1..5: the current cell takes it (nothing is scored until the hole is finished).
    bool Key_Stroke(int stroke);
    // Whether a click on a cell may open the picker: the current player's own cells of the current
    // hole or of holes played in this game (never holes 1 to 9 with "Back 9").
    bool Can_Pick(int slot, int hole) const;
    // A stroke picked for a cell: the cell and the current player's total change; a pick on the
    // current hole finishes it (the result is then that of Finish_Hole); on an earlier hole `scored`
    // stays false.
    GolfHoleResult Pick(int slot, int hole, int stroke);
    // Enter: finishes the current player's current hole.
    GolfHoleResult Finish_Hole();

    // Sum of the nine cells of a slot from the first hole on (1 front nine, 10 back nine).
    int Nine_Hole_Total(int slot, int firstHole) const;
    // Whether a cell is shown finished (grey) and which cell is to be played now.
    bool Cell_Finished(int slot, int hole) const;
    std::string Cell_Text(int slot, int hole) const;
    std::string Total_Text(int slot) const;

    GameEndPlan Game_End(const std::array<bool, 5>& statsOn, int cpuLevel) const;

  private:
    void reset();
    void takeNames(const std::array<std::string, 5>& boxes);
    void rebuildTotal(int slot);
    GolfGameOver gameOver();

    GolfState s_;
};
