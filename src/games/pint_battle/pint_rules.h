#pragma once
// Rules of Pint Battle: two players race to fill a pint glass of MarkCount marks. Each turn draws
// three numbers from 1 to 20, one for each dart; a single, double or treble of the dart's number
// pours 1, 2 or 3 marks, anything else (or a dart not thrown) takes the miss penalty out. Marks are
// counted at End Turn. When player 1 fills the glass while player 2 is within 9 marks of full,
// player 2 throws one last turn and can only tie. Plain C++, no Qt.
#include "games/core/game_results.h"
#include "games/pint_battle/pint_settings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct PintSaveData;

enum class PintDart { None, Miss, X1, X2, X3 };
enum class PintOutcome { None, Tie, LastChanceMissed, Player2Fills, Player1Fills };

struct PintState {
    Pint_Settings options = Pint_Game_Options();
    bool Game_In_Progress = false;
    int MarkCount = 21;
    int Miss = 1;
    double BeerInc = 6980.0 / 21.0;
    bool LastChance = false;
    int Current_Player = 0;
    int Round_Number = 1;
    int Dart_Number = 1;
    // Players 1 and 2 (0 unused).
    std::array<std::string, 3> Names{};
    std::array<std::string, 3> Previous_Player_Names{};
    std::array<double, 3> Pint_Marks_Scored{};
    std::array<int, 3> Pint_Throws{};
    std::array<int, 3> Pint_Won{};
    std::array<int, 3> Pint_Lost{};
    std::array<int, 3> Pint_Wins{};
    std::array<int, 3> Pint_Losses{};
    std::array<int, 3> Scoreless_Turns{};
    // Darts 1..3 of the turn.
    std::array<int, 4> Chalk_Number{};
    std::array<PintDart, 4> Dart_Result{};
};

struct PintEnd {
    int winner = -1;        // -1 on a tie
    int gameOverPlayer = 0; // the player passed to the game end (2 on a tie)
    bool checkRecords = false;
    std::vector<GameOverRow> rows; // average = marks per dart
    std::string statCaption = "MPD";
};

struct PintTurnResult {
    bool ended = false;
    int player = 0;
    int turnMarks = 0;
    std::vector<TurnEffect> effects; // the turn's marks sound (waited for), achievements 17, 36, 16
    bool lastChanceMessage = false;  // "This is your last chance to tie." after the effects
    PintOutcome outcome = PintOutcome::None;
    bool gameOver = false;
    PintEnd end;
    bool newRound = false;
    bool computerToThrow = false;
};

// Which numbers of the turn are equal: "All", "Left" (1 = 2), "Outer" (1 = 3), "Right" (2 = 3), or
// empty; and which markers stay shown while the timer is off.
struct PintDuplicates {
    std::string type;
    std::array<bool, 4> shown{false, true, true, true};
};

class PintGame {
  public:
    const PintState& state() const { return s_; }

    // The glass size of the options; 0 when the custom text is not a whole number from 9 to 999.
    static int Mark_Count_Of(const Pint_Settings& options);

    // START of a new game with the texts of the two player boxes. Answers false (nothing changes)
    // when the custom glass size is not from 9 to 999: the screen shows "Marks Value needs to be
    // between 9 - 999". `random` gives numbers in [0, 1) for the chalk-board numbers.
    bool Start_New_Game(const Pint_Settings& options, const std::array<std::string, 3>& boxes,
                        const std::function<float()>& random);
    // START of a saved game: a fresh turn of the saved player. Throws std::invalid_argument for
    // values no game can have (checked before anything changes).
    void Restore(const PintSaveData& save, const std::function<float()>& random);
    PintSaveData Save_Data() const;

    // The turn: a dart lands (only recorded), Undo takes back the last one, End Turn scores.
    PintDart Dart_Landed(int dart, const std::string& markText);
    int Undo();
    PintTurnResult End_Turn(const std::function<float()>& random);

    // Fill-level adjuster: sets the current player's marks (0..MarkCount); no win test here.
    bool Adjust_Fill(int marks);
    // Height in twips of the picture that shows a glass filled with that many marks (it shrinks from
    // the empty glass's 10,400 as the beer rises).
    double Glass_Height(double marks) const;
    // Slider position for marks and back (0 at the top = full).
    int Slider_Value(double marks) const;
    int Marks_From_Slider(int value) const;

    // The number a mark text hit, as the chalk board compares it (bulls and "Miss" give 0).
    static int Number_Hit(const std::string& markText);
    static PintDuplicates Check_Duplicates(const std::array<int, 4>& numbers);
    // The marker shown at a tick of the duplicate cycle (cycle from 1), 0 for an unknown type.
    static int Marker_At(const std::string& type, int cycle);
    static int Cycle_Length(const std::string& type);
    // The board number a marker stands beside for a chalk-board number text; nothing for a text
    // that is not a number from 1 to 20 (the marker stays where it is).
    static std::optional<int> Marker_Number(const std::string& numberText);
    // The custom glass-size box: a text that does not read as a number loses its last character
    // until it does or is empty ("12a" -> "12", "a" -> "").
    static std::string Clean_Marks_Text(std::string text);

    bool Current_Is_Computer() const;

    // Statistics and achievements after the end-of-game window (ticks index = player).
    GameEndAwards Game_End_Awards(const PintEnd& end, const std::array<bool, 3>& statsOn, int cpuLevel) const;

  private:
    void setOptions(const Pint_Settings& options, int markCount);
    void takeNames(const std::array<std::string, 3>& boxes);
    void newNumbers(const std::function<float()>& random);
    void scoreless(std::vector<TurnEffect>& effects);
    PintEnd gameOver(int player);

    PintState s_;
};
