#pragma once
// Rules of Around The Clock: two to twelve players work through the numbers 1 to 20 and then the
// bull; a dart counts when it lands in any ring of the number the player needs next, so a turn can
// take up to three numbers. After the 20 the first bull (outer or inner) wins when the turn is ended.
// The class keeps the whole game state (targets, number labels, dart counts, leader marks, history,
// the darts of the turn); the screen shows it and calls the operations. Plain C++, no Qt: the screen
// copies the shared values to the program's shared state (atc_shared_state.h).
#include "games/core/game_end_plan.h"

#include <array>
#include <string>
#include <vector>

struct AtcSaveData;

constexpr int ATC_Max_Players = 12;
constexpr int ATC_Bull = 21;

// A target as shown: its number, "B" above 20.
std::string ATC_Target_Text(int target);

// One target marker for the thrower: marker k (1..3) stands on number `target` (21 the bull) at
// Left, Top in twips.
struct AtcMarker {
    int marker = 0;
    int target = 0;
    int left = 0;
    int top = 0;
    bool operator==(const AtcMarker&) const = default;
};
// Markers for a thrower needing `target`: one for each of target, target + 1, target + 2 up to the
// bull. A computer thrower's markers stand 20 twips further left and 60 twips lower.
std::vector<AtcMarker> ATC_Markers(int target, bool computerThrower);

struct AtcGameOver {
    int winner = 0;
    bool checkRecords = false;     // the winner's name is not exactly "Computer"
    std::vector<GameOverRow> rows; // index = player number, 0 unused
    std::string statCaption = "MPR";
};

struct AtcTurnResult {
    bool scored = false; // false when no game runs
    int player = 0;      // the thrower
    int gained = 0;      // numbers taken in the turn
    std::string historyLine;
    bool newRound = false;
    bool computerNext = false;       // the next thrower is "Computer": throw his darts now
    std::vector<TurnEffect> effects; // sounds and achievement tests, in order
    bool won = false;                // the turn won the game (Game_Over ran)
    int finishingDart = 0;           // 1..3 with `won`
    AtcGameOver gameOver;            // with `won`
};

// What the number editor did with a typed value.
enum class AtcEdit { Closed, Invalid, Taken };

struct AtcState {
    bool Game_In_Progress = false;
    bool Loaded_Game = false;
    int Current_Player = 1;
    int Round_Number = 1;
    int Number_Of_Players = 2;
    int Leader_Score = 0;
    int Last_Dart_Count = 0;
    int Winner = 0;
    // Per player, index 1..12 (0 unused, spare room up to 15 like the shared arrays).
    std::array<std::string, 16> Game_Player_Names{};
    std::array<std::string, 16> Previous_Player_Names{}; // names of the last START on this screen
    std::array<int, 16> Score_Label{};                   // target at the start of the player's turn (1..21)
    std::array<int, 16> ATC_Target{};                    // live target (1..21)
    std::array<int, 16> ATC_Darts{};
    std::array<int, 16> ATC_Won_Game{};
    std::array<int, 16> ATC_Lost_Game{};
    std::array<int, 16> ATC_Wins{}; // since the screen was opened, by the player at the position
    std::array<int, 16> ATC_Losses{};
    std::array<int, 16> Scoreless_Turns{}; // ended turns in a row without a number
    std::array<bool, 16> Leader_Mark{};
    std::array<float, 16> MPR{}; // after the game: standing / darts x 3
    std::vector<std::string> History;
    std::array<std::string, 4> Dart_Value{}; // mark texts of darts 1..3 of the turn
};

class AtcGame {
  public:
    const AtcState& state() const { return s_; }

    // START of a new game with the texts of the twelve player boxes (index 1..12). The number of
    // players is the last filled box (at least 2); an empty box below it plays as "Player n".
    void Start_New_Game(const std::array<std::string, 13>& boxes);
    // START of a restored game: exactly the saved players, in the state at the start of the saved
    // turn. Throws std::invalid_argument for values no game can have (checked before anything changes).
    void Restore(const AtcSaveData& save);
    // The values a save file takes (description excluded): the state at the start of the turn.
    AtcSaveData Save_Data() const;
    // The screen was closed: the running tallies start again.
    void Unload();

    void Dart_Landed(int dart, const std::string& markText);
    int Undo(); // number of the dart taken back, 0 for none
    // The dart (1..3) with which the turn won, 0 when it did not.
    int Finishing_Dart() const;
    AtcTurnResult End_Turn();

    // Number editor of the thrower's number label: empty text closes it; a value outside 1..21 is
    // refused ("Value must be between 1 - 21."); otherwise its whole part becomes the label, the
    // turn's darts are replayed on it and the leader marks are recomputed.
    AtcEdit Edit_Score(const std::string& text);
    std::string Score_Text(int player) const; // the number label: "1".."20", "B"
    std::string Shooting_Text() const;        // the thrower's live target
    std::vector<AtcMarker> Markers() const;   // markers of the thrower

    // Statistics, computer levels and achievements after the end-of-game window, with its ticks
    // (index = player) and the computer level.
    GameEndPlan Game_End(const std::array<bool, 16>& statsOn, int cpuLevel) const;

  private:
    void reset();
    void takeNames(const std::array<std::string, 13>& boxes);
    void recount(bool stopAtBull);
    void leaderPass();
    AtcGameOver gameOver();

    AtcState s_;
};
