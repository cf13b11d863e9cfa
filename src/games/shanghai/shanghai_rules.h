#pragma once
// Rules of Shanghai: two to twelve players throw three darts a turn at the round's number, running
// from the start number to the stop number. A dart counts in any ring of that number; points are the
// number times the darts on it, or times their marks when doubles and trebles count. A chosen round
// can be a mandatory treble round (a turn without a treble of the number drops the score to 0 or to
// its half), and one single, one double and one treble of the number in a turn (a "Shanghai") wins at
// once. After the last round the highest score wins, a shared highest score is a tie. Plain C++.
#include "games/core/game_end_plan.h"
#include "games/shanghai/shanghai_settings.h"

#include <array>
#include <string>
#include <vector>

struct ShanghaiSaveData;

// The stop list for a start number: start + 1 .. 20.
std::vector<int> Shanghai_Stop_List(int start);
// The stop number chosen after the start number changed: the current stop (or, with none chosen yet,
// the default stop) when it is still above the start, else start + 1.
int Shanghai_Stop_After_Start(int start, int currentStop, int defaultStop);
// The playing order of a shuffle: entry j (1..n) names the position whose player plays j-th. Draws
// k = Int(n x Rnd()) + 1 until every position was drawn once.
std::vector<int> Shanghai_Shuffle(int n);

// One dart judged against the round's number: 0 no hit, else its marks 1..3.
int Shanghai_Dart_Marks(const std::string& markText, int target);

struct ShanghaiGameOver {
    int winner = 0;   // the Shanghai thrower, else the first player on the top score
    bool tie = false; // the end-of-game table's winner -1
    bool shanghai = false;
    bool checkRecords = false;     // the winner position's name is not exactly "Computer"
    std::vector<GameOverRow> rows; // index = player, 0 unused
    std::string statCaption = "MPR";
};

struct ShanghaiTurnResult {
    bool scored = false; // false when no game runs
    int player = 0;
    int hits = 0;
    int marks = 0;
    int points = 0; // target x hits (or marks), also in a missed mandatory round
    bool mandatoryMiss = false;
    std::string historyLine; // "3) 1,0,3 = 14"
    bool newRound = false;
    bool computerNext = false;
    std::vector<TurnEffect> effects; // achievements 23, 36, 26, then the marks or "Shanghai" sound
    bool gameOver = false;
    ShanghaiGameOver over; // with gameOver
};

enum class ShanghaiEdit { Closed, Refused, Taken };

struct ShanghaiState {
    // The game's options (Shanghai_Settings): the random order is read at START, the others at
    // every End Turn.
    Shanghai_Settings options = Shanghai_Game_Options();
    bool Game_In_Progress = false;
    bool Loaded_Game = false;
    int Current_Player = 1;
    int Round_Number = 1;
    int Number_Of_Players = 2;
    int Leader_Score = 0;
    int Shanghai_Rounds = 19;
    int Shanghai_Target = 1;
    int Winner = 0; // -1 tie, 0 no game ended yet
    bool Shanghai_Thrown = false;
    // Per player, index 1..12 (0 unused, room up to 15 like the shared arrays).
    std::array<std::string, 16> Game_Player_Names{};
    std::array<std::string, 16> Previous_Player_Names{};
    std::array<int, 16> Player_Score{};
    std::array<int, 16> Hit_Count{};
    std::array<int, 16> Shanghai_Darts{};
    std::array<int, 16> Scoreless_Turns{};
    std::array<std::string, 16> Turn_History{}; // lines ended by CR LF
    std::array<bool, 16> Leader_Mark{};
    std::array<int, 16> Shanghai_Score{};
    std::array<int, 16> Shanghai_Marks{};
    std::array<int, 16> Shanghai_Won_Game{};
    std::array<int, 16> Shanghai_Lost_Game{};
    std::array<int, 16> Shanghai_Wins{};
    std::array<int, 16> Shanghai_Losses{};
    std::array<std::string, 4> Dart_Value{};
};

class ShanghaiGame {
  public:
    static constexpr int Max_Players = 12;

    const ShanghaiState& state() const { return s_; }
    // Options changed in the settings panel during a game (start and stop are kept within their lists).
    void Set_Options(const Shanghai_Settings& options);

    // START of a new game with the texts of the twelve player boxes (index 1..12); with the random
    // option the playing order is shuffled (the boxes keep their order).
    void Start_New_Game(const Shanghai_Settings& options, const std::array<std::string, 13>& boxes);
    // START of a restored game: the saved options, players in saved order, scores and counts. Throws
    // std::invalid_argument for values no game can have (checked before anything changes).
    void Restore(const ShanghaiSaveData& save);
    ShanghaiSaveData Save_Data() const;
    void Unload();

    void Dart_Landed(int dart, const std::string& markText);
    int Undo();
    ShanghaiTurnResult End_Turn();

    // Score correction of the current player: empty text closes the box; a number becomes the score
    // (rounded down); a text that is no number or a score outside -999..9999 is refused.
    ShanghaiEdit Edit_Score(const std::string& text);
    // The round is the mandatory treble round (the arrow is shown red).
    bool Is_Mandatory_Round() const;

    GameEndPlan Game_End(const std::array<bool, 16>& statsOn, int cpuLevel) const;

  private:
    void reset();
    void takeNames(const std::array<std::string, 13>& boxes, bool shuffle);
    void leaderPass();
    ShanghaiGameOver gameOver(int position);

    ShanghaiState s_;
};
