#pragma once
// Rules of the Baseball game: two to four players score the runs of an inning (0 to 9, typed as one
// digit) on a scoreboard of nine innings a page. After nine innings the player with most runs wins;
// a tie goes into extra innings (page 2: innings 10 to 18, page 3: 19, 20 and the bull), where after
// every complete inning the players no longer level with the leader drop out, and a tie after the
// bull inning is decided by the closest dart to the centre, picked by the user. The optional
// "7th Inning Stretch Rule" halves (rounded up) the page-1 total of a player without runs in the
// seventh inning. Plain C++ but for the options' texts; the screen shows the state and calls the
// operations.
#include "games/baseball/baseball_settings.h"
#include "games/core/game_results.h"

#include <array>
#include <string>
#include <vector>

struct BaseballSaveData;

constexpr int Baseball_Max_Players = 4;
constexpr int Baseball_Columns = 9;

struct BaseballState {
    bool Game_In_Progress = false;
    Baseball_Settings options; // its 7th inning rule read at every commit and page end
    int Number_Of_Players = 2;
    int Current_Player = 0; // 0 before the first START
    int Round_Number = 1;
    int Baseball_Inning = 1;       // column of the current page, 1..9 (1..3 on page 3)
    int Baseball_Hold_Innings = 0; // innings of earlier pages: 0, 9, 18 (21 at the tie-break)
    int Page = 1;                  // 1: innings 1-9, 2: 10-18, 3: 19, 20, B
    bool Baseball_Extra_Innings = false;
    int Baseball_Winner = 0;
    int Leader_Total = 0;
    bool Tie_Break_Pending = false; // the game waits for the tie-break window's choice
    // Per player, index 1..4 (0 unused, 5 spare).
    std::array<std::string, 6> Names{};
    std::array<std::string, 6> Previous_Player_Names{};
    std::array<std::string, 6> Player_Status{}; // "" in the game, "Out" otherwise
    std::array<bool, 6> Baseball_Playing{};
    std::array<int, 6> Baseball_Hold_Total{};
    std::array<int, 6> Baseball_Runs{};
    std::array<int, 6> Baseball_Innings_Played{};
    std::array<int, 6> Baseball_Won{};
    std::array<int, 6> Baseball_Lost{};
    std::array<int, 6> Baseball_Wins{};
    std::array<int, 6> Baseball_Losses{};
    std::array<int, 6> Scoreless_Turns{};
    // Cells of the current page, [player][column 1..9]: the runs text (counts by its leading number,
    // "0" when nothing was entered) and the lit digit (caption, shown or not).
    std::array<std::array<std::string, 10>, 6> Inning_Runs{};
    std::array<std::array<std::string, 10>, 6> Digit_Text{};
    std::array<std::array<bool, 10>, 6> Digit_Shown{};
    // The row total as its two digit cells show it.
    std::array<std::string, 6> Total_Tens{};
    std::array<std::string, 6> Total_Units{};
    std::array<int, 6> Row_Total{}; // the total the two cells show (all digits)
};

// How a game ended and what the end-of-game table shows.
struct BaseballEnd {
    int winner = 0;
    int roundNumber = 0;
    bool checkRecords = false;     // the winner is not "Computer"
    std::vector<GameOverRow> rows; // index = player, 0 unused
    std::string statCaption = "RPI";
};

struct BaseballCommitResult {
    bool committed = false; // false when there is nothing to commit (no current player, no game)
    int player = 0;         // the player whose inning was committed
    int runs = 0;
    std::vector<TurnEffect> effects; // sounds and achievements of the commit, in order
    // End of page 1 with a tie: the "Extra Innings!" message, then `afterMessage` (achievements 7, 8).
    bool extraInningsMessage = false;
    std::vector<TurnEffect> afterMessage;
    bool newRound = false;
    bool pageChanged = false;
    // Tie after the bull inning: the user picks the winner among these players (Decide_Tie_Break).
    bool tieBreak = false;
    std::vector<int> tieBreakPlayers;
    bool gameOver = false;
    BaseballEnd end;
    bool computerToThrow = false; // the next player is "Computer": its inning follows at once
};

class BaseballGame {
  public:
    const BaseballState& state() const { return s_; }

    // START of a new game with the texts of the four player boxes (index 1..4). A filled box (even a
    // blank) makes a player up to its number; the count of the previous START stays when every box is
    // empty, and is at least 2. Empty boxes below the last filled one play as "Player n".
    void Start_New_Game(const std::array<std::string, 5>& boxes, const Baseball_Settings& options);
    // START of a saved game. Throws std::invalid_argument for values no game can have (checked
    // before anything changes).
    void Restore(const BaseballSaveData& save);
    BaseballSaveData Save_Data() const;

    // The rule may be switched during a game; it counts from the next commit on.
    void Set_Options(const Baseball_Settings& options) { s_.options = options; }
    bool Seventh_Inning_Rule() const { return s_.options.Seventh_Inning == 1; }

    // A digit key (0..9) for the current player's current cell; a later digit replaces it.
    bool Type_Digit(int digit);
    // The computer's darts add their runs to the current cell (Baseball_AI).
    void Add_Runs(int runs);
    int Current_Cell_Runs() const;
    // Enter: commits the current player's inning and moves on.
    BaseballCommitResult Commit();
    // The tie-break window's choice; only a player still in the game is taken.
    bool Decide_Tie_Break(int player, BaseballEnd& end);

    // Pad and inning editor: sets a cell of the current player's row (columns 1..9). Only the
    // current column or one already played may be set; the total follows at the next commit.
    // `commit` tells that the current column was set from the pad and the inning must be committed.
    bool Set_Cell(int column, const std::string& text, bool& commit);
    // Inning editor: the columns that may be corrected ("1" .. inning - 1), empty in column 1.
    std::vector<int> Editable_Columns() const;

    // Column headings of the page: "1".."9", "10".."18", or "19", "20", "B" and six empty ones.
    std::array<std::string, 9> Inning_Labels() const;
    // Row background: red for a player out of the game (within the player count).
    bool Shows_Out(int player) const;
    // Runs and cells the computer aims at: the heading of the current column.
    std::string Current_Target() const {
        return Inning_Labels()[static_cast<size_t>(s_.Baseball_Inning - 1)];
    }
    bool Current_Is_Computer() const;

    // Statistics and achievements after the end-of-game window, with its ticks (index = player) and
    // the computer level.
    GameEndAwards Game_End_Awards(const BaseballEnd& end, const std::array<bool, 5>& statsOn,
                                  int cpuLevel) const;

    // The leading number of a cell text, rounded; 0 when it holds none.
    static int Runs_Of(const std::string& text);
    // The two total cells for a total: ("", "7"), ("2", "3"), and the last two digits from 100 on.
    static std::pair<std::string, std::string> Total_Cells(int total);

  private:
    void resetBoard();
    void clearPageCells();
    int pageTotal(int k, bool halving);
    void refreshRow(int k);
    void addScoreless(int k, std::vector<TurnEffect>& effects);
    void eliminate(int inningsForOut, int& countIn);
    void findLeader(const std::array<int, 6>& page);
    void finishGame(BaseballCommitResult& r, const std::array<int, 6>& page, bool setInnings, int innings,
                    bool allNine);
    BaseballEnd endTable(int winner) const;
    void advance(BaseballCommitResult& r);
    bool pageEnd(BaseballCommitResult& r);

    BaseballState s_;
    std::array<int, 6> pageTotals_{};
};
