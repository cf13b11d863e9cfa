#pragma once
// Rules of the '01 game: two to four players count a start value down to exactly zero under a single
// or double in rule and a single or double out rule, as one game, as legs or as legs and sets.
// The class keeps the whole game state (score columns, counters, the darts of the turn); the screen
// shows it and calls the operations. Plain C++ (its options are the game's X01_Settings), no
// widgets: the screen copies the shared values to the program's shared state (x01_shared_state.h).
#include "games/core/game_results.h"
#include "games/x01/checkout_engine.h"
#include "games/x01/x01_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct X01SaveData;

// One row of a player's score column.
struct ScoreCell {
    bool hasValue = false;
    int value = 0;
    bool struck = false; // struck through: a row the player has scored from
    bool bust = false;   // shown red: the player busted on this row
    std::string text() const { return hasValue ? std::to_string(value) : std::string(); }
    bool operator==(const ScoreCell&) const = default;
};

// Points of one dart text of a turn ("T20", "D16", "S5", "SB", "DB"; empty for a miss or no dart).
struct X01DartValue {
    int points = 0;
    bool invalid = false; // unreadable text
    bool isDouble = false;
    bool isEmpty = false;
};
X01DartValue X01_Dart_Value(const std::string& text);

enum class X01TurnKind { NotRunning, Unreadable, Scored, Scoreless, Bust, Finish };
enum class X01LegCase { OneGame, LegOver, SetOver, MatchBySets, MatchByLegs };

// What the end of a leg leaves to the screen.
struct X01LegResult {
    int winner = 0;
    X01LegCase legCase = X01LegCase::OneGame;
    bool matchOver = false;
    bool nextLeg = false;          // START the next leg after the message (and its statistics)
    std::string message;           // "<name> wins the Leg." etc.; empty for one game
    std::string title;             // "Leg Over", "Set Over", "Game Over"
    std::string legsTextAtMessage; // counters while the message shows
    std::string setsTextAtMessage;
    bool checkRecords = false; // the winner is not "Computer"
    std::array<double, 5> legPoints{};
    std::array<int, 5> legDarts{};
    std::vector<GameOverRow> rows; // index = player number, 0 unused
    std::string statCaption = "PPD";
    int roundNumber = 0; // round in which the leg was finished
};

struct X01TurnResult {
    X01TurnKind kind = X01TurnKind::Scored;
    int player = 0; // the thrower
    int total = 0;
    bool columnWrapped = false;
    bool newRound = false;           // the turn passed to player 1 of the next round
    std::vector<TurnEffect> effects; // sounds and achievement tests, in order
    std::optional<X01LegResult> leg; // set when the turn finished the leg
};

// The game state; per-player arrays hold players 1 to 4 (index 0 unused, 5 spare).
struct X01State {
    X01_Settings options = X01_Game_Options(); // the scoring options: taken at START, fixed for the game
    bool Game_In_Progress = false;
    bool Loaded_Game = false;
    int Current_Player = 1;
    int Number_Of_Players = 0;
    int Round_Number = 1;
    std::array<std::string, 6> Game_Player_Names{};
    std::array<std::string, 6> Previous_Names{};
    std::array<std::array<ScoreCell, 12>, 6> Column{};
    std::array<int, 6> Player_Row{};
    std::array<int, 6> Player_Darts{};
    std::array<double, 6> Player_Points{};
    std::array<int, 6> Player_Won_Leg{};
    std::array<int, 6> Player_Lost_Leg{};
    std::array<int, 6> Player_Wins{};
    std::array<int, 6> Player_Losses{};
    std::array<int, 6> Player_Legs{};
    std::array<int, 6> Player_Sets{};
    std::array<bool, 6> Player_Is_In{};
    std::array<int, 6> Scoreless_Turns{}; // consecutive turns without points
    std::array<double, 6> Match_Points{}; // finished legs of the match
    std::array<int, 6> Match_Darts{};
    bool Last_Dart_Double = false;
    int Last_Dart_Count = 0;
    int TotalLegs = 0;
    int TotalSets = 0;
    int LegNumber = 1;
    int SetNumber = 1;
    std::array<std::string, 4> Dart_Value{}; // mark texts of darts 1..3 of the turn
};

class X01Game {
  public:
    static constexpr int Rows = 12;

    const X01State& state() const { return s_; }

    // START of a new game with the texts of the four player boxes (index 1..4). The boxes are
    // rewritten: box n reads the name the game uses ("Player n" for an empty box in the middle),
    // and boxes 3 and 4 are emptied when the two-player rule applied.
    struct StartReport {
        bool twoPlayersOnly = false; // more than two players asked with legs or sets: show the message
        std::array<std::string, 5> boxes{};
    };
    StartReport Start_New_Game(const X01_Settings& options, const std::array<std::string, 5>& boxes);
    // START of the next leg (or the first leg of the next set) of the running match.
    void Start_Next_Leg();
    // START of a restored game from its saved values. Throws std::invalid_argument for values no game
    // can have (checked before anything changes).
    StartReport Restore(const X01SaveData& save);
    // The values a save file takes from the running game (description excluded).
    X01SaveData Save_Data() const;
    // Changing the kind of match in the settings panel stops a running game.
    void Stop() { s_.Game_In_Progress = false; }

    // The turn: a dart lands (1..3), Undo takes back the last dart (answers its number, 0 for none),
    // End Turn scores the three dart texts.
    void Dart_Landed(int dart, const std::string& markText);
    int Undo();
    int Darts_Thrown() const; // highest dart with a text
    X01TurnResult End_Turn();

    // What the checkout engine needs for the thrower's hint and the computer's aim: the score at the
    // start of the turn, the options of the game and the darts thrown so far.
    CheckoutInput Checkout_Input() const;

    // Score of a player: the number in the current row of the column; 0 outside players 1..4.
    int Player_Score(int player) const;
    // Points per dart over the match (finished legs plus the running one); 0 with no dart.
    float Player_PPD(int player) const;
    std::string Player_PPD_Text(int player) const;

    // Score correction of the thrower's current row. Only a score the game can have is taken: 1 (2
    // with double out) up to the start value. The text is read as a number, fractions rounded down.
    bool Can_Edit_Row(int player, int row) const;
    bool Edit_Score(const std::string& text);
    int Lowest_Score() const { return s_.options.Double_Out() ? 2 : 1; }

    // The end-of-leg statistics and achievements, with the user's ticks (index = player) and
    // whether the winner's name is reserved (no achievements, no computer level then).
    GameEndAwards Leg_Awards(const X01LegResult& leg, const std::array<bool, 5>& statsOn, bool winnerReserved,
                             int cpuLevel) const;

    // In and out letters "D | S"; the header's "Legs: 5 Sets: 3" and the screen's " Legs: 5 Sets: 3 "
    // (empty for one game: the labels are hidden).
    std::string In_Out_Text() const;
    std::string Header_Legs_Sets_Text() const;
    std::string Screen_Legs_Sets_Text() const;
    // Counter captions: "1 Legs 0", "0 Sets 0".
    std::string Legs_Text() const;
    std::string Sets_Text() const;
    // First thrower of a leg by game type, leg and set number.
    static int First_Thrower(int totalLegs, int totalSets, int legNumber, int setNumber);

  private:
    enum class StartKind { Fresh, NextLeg, Loaded };
    void resetForStart(StartKind kind);
    StartReport takeNames(const std::array<std::string, 5>& boxes);
    void passTurn(X01TurnResult& result);
    X01LegResult finishLeg(int winner);
    void bust(int player, X01TurnResult& result);

    X01State s_;
    std::array<std::string, 4> dartText_{}; // texts collected by End Turn ("Miss" -> empty)
};
