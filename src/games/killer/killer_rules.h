#pragma once
// Rules of the Killer game: 2 to 12 players each own a board number. A player first becomes a Killer
// by hitting their own number (hits in the target ring, or marks with the marks option); a Killer
// takes lives from the others by hitting their numbers in the target ring (doubles or trebles). A
// player without lives is out; the game ends when at most one player has lives left. Options: lives,
// target ring, marks to become a Killer, friendly fire (a Killer hitting their own number loses a
// life) and the honeymoon life (the first player to drop to 0 lives gets one back, once a game).
// A turn keeps a snapshot of its start; every dart and every undo restores it and replays the darts.
// Plain C++ but for the options' texts; the options are Killer_Settings (its Hits: the hits or marks
// that make a Killer, 1 without Marks).
#include "games/core/game_results.h"
#include "games/killer/killer_settings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct KillerSaveData;

constexpr int Killer_Max_Players = 12;

struct KillerState {
    Killer_Settings options = Killer_Game_Options();
    bool Game_In_Progress = false;
    int Number_Of_Players = 2;
    int Current_Player = 0;
    int Round_Number = 1;
    int Dart_Number = 1;
    // Per player, index 1..12 (0 unused).
    std::array<std::string, 13> Names{};
    std::array<int, 13> Kill_Number{};
    std::array<int, 13> Lives_Left{};
    std::array<int, 13> Kill_Marks{};
    std::array<bool, 13> Is_Killer{};
    std::array<int, 13> Lives_Taken{};
    int First_Out = 0;
    bool Honeymoon_Used = false;
    // Turn-start snapshot.
    std::array<int, 13> Turn_Start_Lives{};
    std::array<int, 13> Turn_Start_Marks{};
    std::array<bool, 13> Turn_Start_Killer{};
    std::array<int, 13> Turn_Start_Taken{};
    int Turn_Start_First_Out = 0;
    bool Turn_Start_Honeymoon_Used = false;
    std::array<std::string, 4> Turn_Dart_Text{}; // darts 1..3 of the turn
    std::vector<std::string> History;            // one line a turn, separators between rounds
    // Results by name since the screen was opened (not saved).
    std::array<std::string, 13> Killer_Result_Names{};
    std::array<int, 13> Killer_Result_Wins{};
    std::array<int, 13> Killer_Result_Losses{};
};

struct KillerEnd {
    int winner = 0;
    std::vector<GameOverRow> rows; // index = player; average = lives taken
    std::string statCaption = "Taken";
};

struct KillerTurnResult {
    bool ended = false; // false when no game runs
    int player = 0;
    std::string historyLine;
    bool newRound = false;           // the separator line was added and the round went up
    std::vector<TurnEffect> effects; // the turn's sound (waited for), then achievements 37, 38, 41
    bool gameOver = false;
    KillerEnd end;
    bool computerToThrow = false;
};

// How a row shows: number box colour, name background, Killer mark and lives.
struct KillerRowView {
    enum class Box { White, Red, Grey };
    enum class Lives { Tally, Heart, Skull };
    Box box = Box::White;
    bool nameGreen = false;
    bool killerMark = false;
    Lives lives = Lives::Tally;
    int tally = 0; // lives shown as strokes
};

// A target dot beside a board number.
struct KillerDot {
    enum class Colour { Green, Red, Yellow };
    int player = 0;
    int number = 0;
    Colour colour = Colour::Yellow;
    bool operator==(const KillerDot&) const = default;
};

// What the computer aims at with its next dart: "D17" and the ring ('D' or 'T') choosing the zone.
struct KillerAim {
    std::string target;
    char ring = 'D';
};

class KillerGame {
  public:
    const KillerState& state() const { return s_; }

    // Settings panel helpers. Boxes and number boxes are index 1..12 (0 unused).
    // The highest box 3..12 whose trimmed text is not empty; 2 when there is none.
    static int Count_Players(const std::array<std::string, 13>& boxes);
    // The trimmed box text, or "Player n" for an empty box.
    static std::string Player_Box_Name(const std::array<std::string, 13>& boxes, int box);
    // Checks the number boxes of players 1..n: the message for the first box at fault (empty when
    // all are well) and that box.
    struct NumberCheck {
        std::string message;
        int box = 0;
    };
    static NumberCheck Check_Kill_Numbers(const std::array<std::string, 13>& boxes,
                                          const std::array<std::string, 13>& numbers, int n);
    // "Create Random Numbers": fills the empty number boxes 1..n with free numbers (a full set is
    // dealt afresh). `random` gives numbers in [0, 1).
    static void Create_Random_Numbers(std::array<std::string, 13>& numbers, int n,
                                      const std::function<float()>& random);
    static int Random_Free_Number(const std::array<bool, 21>& used, float random);

    // START of a new game from the panel. Answers the number check; the game starts only when its
    // message is empty. With `shuffle` the rows are put in random order (each player keeps their
    // number); `numbers` is then rewritten in the new row order.
    NumberCheck Start_New_Game(const Killer_Settings& options, const std::array<std::string, 13>& boxes,
                               std::array<std::string, 13>& numbers, bool shuffle,
                               const std::function<float()>& random);
    // START of a saved game: the turn-start state of the saved turn. Throws std::invalid_argument
    // for values no game can have (checked before anything changes).
    void Restore(const KillerSaveData& save);
    // The state at the start of the current turn (darts of the turn are not saved).
    KillerSaveData Save_Data() const;

    // The turn.
    void Dart_Landed(int dart, const std::string& markText);
    int Undo(); // the dart taken back, 0 for none
    KillerTurnResult End_Turn();

    // Rules of one dart for the current player, applied to the state.
    void Apply_Dart(const std::string& markText);
    bool First_Dart_Makes_Killer() const;
    int Count_Alive() const;
    // Slot 1..12 of a name in the results table (letter case ignored), added when new; a 13th new
    // name empties the table first.
    int Find_Name_Slot(const std::string& name);

    // The computer's next dart; nothing when it has no target.
    int Pick_CPU_Target() const;
    std::optional<KillerAim> CPU_Aim() const;
    bool Current_Is_Computer() const;

    // Drawing helpers.
    KillerRowView Row_View(int player) const;
    int Hits_Left() const;
    int Current_Lives_Taken() const;
    std::vector<KillerDot> Target_Dots() const;

    // Statistics and achievements after the end-of-game window (ticks index = player).
    GameEndAwards Game_End_Awards(const KillerEnd& end, const std::array<bool, 13>& statsOn) const;

  private:
    void beginTurn();
    void recalculate();
    int owner(int number) const;
    bool someonePutOut(int& count) const;
    std::string turnSound() const;
    KillerEnd gameOver();

    KillerState s_;
};
