#pragma once
// Rules of the Cricket game: two players close 20 to 15 and the bull with three marks each and score
// points on a target they have closed and the opponent has not. The class keeps the whole game state
// (mark states, scores, counts, per-round records, history, the darts of the turn); the screen shows
// it and calls the operations. Plain C++, no Qt: the screen copies the shared values to the program's
// shared state (cricket_shared_state.h). Targets are 0..5 for 20..15 and 6 for the bull.
#include "games/core/game_results.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct CricketSaveData;

enum class CricketMark { Empty, Single, Double, Closed, SingleClosed, DoubleClosed };

// The state words as the game shows and saves them: "Empty", "Single", "Double", "Closed",
// "SingleClosed", "DoubleClosed".
std::string Cricket_Mark_Word(CricketMark mark);
// Exactly one of the six words (case-sensitive); nothing for any other text.
std::optional<CricketMark> Cricket_Mark_From_Word(const std::string& word);
inline bool Is_Closed(CricketMark m) {
    return m == CricketMark::Closed || m == CricketMark::SingleClosed || m == CricketMark::DoubleClosed;
}

// A target moves forward by the marks one turn put on it; marks beyond closing are left over.
struct CricketTransition {
    CricketMark after;
    int leftOver;
    bool operator==(const CricketTransition&) const = default;
};
CricketTransition Cricket_Advance(CricketMark before, int marks);

constexpr int Cricket_Targets = 7;
// Point value of a target: 20 - i for the numbers, 25 for the bull.
int Cricket_Target_Points(int target);
// The target a dart text hits (0..6), -1 for a miss, an empty text or a number from 1 to 14.
int Cricket_Target_Of_Dart(const std::string& text);
// Marks per round, "0.0#"; "0.0" while no dart counts.
std::string Cricket_MPR_Text(double marks, int darts);

struct CricketTurnResult {
    bool scored = false;     // false when no game runs
    int player = 0;          // the thrower
    int marks = 0;           // marks that counted (0..9)
    int points = 0;          // points scored in the turn
    std::string historyLine; // "P1> T20, T20, S19" or "P2> Blanked"
    bool won = false;
    bool newRound = false;           // player 2 threw and the round went up
    std::vector<TurnEffect> effects; // sounds and achievement tests, in order
};

struct CricketState {
    bool Game_In_Progress = false;
    int Current_Player = 1;
    int Round_Number = 1;
    int Number_Of_Players = 2;
    int Winner = 0;
    std::array<std::string, 3> Game_Player_Names{};
    std::array<std::string, 3> Previous_Player_Names{};
    std::array<std::array<CricketMark, Cricket_Targets>, 3> Cricket_State{}; // [player][target]
    std::array<int, 3> Score{};                                              // 0 shows as an empty caption
    std::array<std::string, 3> MPR_Text{};                                   // marks per round as shown
    std::array<int, 3> Cricket_Darts{};
    std::array<double, 3> Cricket_Marks{};
    std::array<int, 3> Cricket_Winner_Flag{};
    std::array<int, 3> Cricket_Loser_Flag{};
    std::array<int, 3> Cricket_Wins{};
    std::array<int, 3> Cricket_Losses{};
    std::array<int, 3> No_Mark_Streak{};
    std::array<std::vector<double>, 3> Cricket_Round_Points{}; // [player][round], element 0 unused
    std::array<std::vector<double>, 3> Cricket_Round_Marks{};
    std::vector<double> Cricket_Round_Diff;
    std::vector<std::string> History;
    std::array<std::string, 4> Dart_Value{}; // mark texts of darts 1..3 of the turn
};

// One column of the end-of-game chart and table.
struct CricketChartColumn {
    int round = 0;
    double p1Points = 0;
    double p2Points = 0;
    int p1Marks = 0;
    int p2Marks = 0;
    double diff = 0;      // player 1's score minus player 2's after the round
    bool p2Thrown = true; // false for the final round when player 1 won
};

class CricketGame {
  public:
    const CricketState& state() const { return s_; }

    // START of a new game with the texts of the two player boxes (index 1 and 2).
    void Start_New_Game(const std::array<std::string, 3>& boxes);
    // START of a restored game. Throws std::invalid_argument for values no game can have (checked
    // before anything changes).
    void Restore(const CricketSaveData& save);
    CricketSaveData Save_Data() const;

    void Dart_Landed(int dart, const std::string& markText);
    int Undo(); // number of the dart taken back, 0 for none
    CricketTurnResult End_Turn();

    // Mark palette: sets the thrower's state of a target; nothing else changes.
    bool Set_Mark(int target, CricketMark mark);
    // Score box: a number from 0 to 999 (fractions rounded down) becomes the thrower's score; anything
    // else is refused (the screen shows "Value must be between 0 - 999."). A taken value that changes
    // the caption to a non-empty one asks for the "Point up" sound (never an achievement).
    struct ScoreEdit {
        bool taken = false;
        std::vector<TurnEffect> effects;
    };
    ScoreEdit Edit_Score(const std::string& text);
    std::string Score_Text(int player) const;

    // The end-of-game table (index = player, 0 unused) and the statistics and achievements after the
    // end-of-game window, with its ticks and whether the winner's name is reserved.
    std::vector<GameOverRow> Game_Over_Rows() const;
    GameEndAwards Game_End_Awards(const std::array<bool, 3>& statsOn, bool winnerReserved,
                                  int cpuLevel) const;
    std::vector<CricketChartColumn> Chart() const;

  private:
    void reset();
    void takeNames(const std::array<std::string, 3>& boxes);
    void scoreTurn(int p, CricketTurnResult& result);
    static void extend(std::vector<double>& v, int round);

    CricketState s_;
};
