#pragma once
// The eight-player double-elimination bracket of the tournament screen: 30 name boxes whose fixed
// tags wire the winners' side, the losers' side, the grand final and the champion box. Results are
// entered by hand (a winner's name dragged into the next box, or F4 on the winner's box); the bracket
// then moves the loser into the losers' side, copies the losers'-side champion into the grand final
// and, when the champion box is filled by a drop, locks itself and names the achievement to award.
// Plain C++, no Qt: the screen shows the box texts and carries out the returned effects.
#include "games/core/game_results.h"
#include "store/state_game.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One box's wiring, read from its 14-character tag "C-RR-M-PP-X-YZ".
struct BracketTag {
    int column = 0;      // 1..5, left to right
    int row = 0;         // row within the column, 1 at the top
    int match = 0;       // match the box plays in its column; 0 for the two boxes of column 5
    int feed = 0;        // twice the number of the column C-1 match whose winner this box receives; 0 none
    int back = 0;        // the Left key goes to the column C-1 box whose feed is 2 x back; 0 none
    char linkKind = 0;   // 'w' the loser goes on, 'l' this box receives a loser, 0 neither
    char linkLetter = 0; // pairs a 'w' box with its 'l' box
};

struct BracketBoxLayout {
    const char* tag;
    int top;          // twips
    bool winnersSide; // own colour: light green (winners' side) or light yellow (losers' side)
};

class TournamentBracket {
  public:
    static constexpr int Box_Count = 30;
    static constexpr int Champion_Box = 28;
    static constexpr int Losers_Champion_Box = 29;
    static constexpr int Losers_Final_Copy_Box = 25;   // grand-final place of the losers'-side champion
    static constexpr int Achievement_Unbeaten = 24;    // won the tournament without losing
    static constexpr int Achievement_From_Losers = 25; // won it from the losers' side

    // The fixed tags, tops and colours of boxes 0..29.
    static const std::array<BracketBoxLayout, Box_Count>& Layout();
    static BracketTag Tag(int box);
    static int Box_Left(int box); // twips, by column
    // The box's own colour as a colour number (blue-green-red): &H00C0FFC0 light green on the
    // winners' side, &H00C0FFFF light yellow on the losers' side.
    static int Own_Colour(int box);

    // Relations computed from the tags; -1 when no box satisfies the rule.
    static int Next_Box(int box);    // where the winner of the box's match goes
    static int Back_Box(int box);    // the Left key
    static int Partner_Box(int box); // the opponent in the box's match
    static int Losers_Box(int box);  // where the loser goes (boxes with a "w" link only)
    static int Box_Above(int box);   // the Up key: same column, one row up
    static int Box_Below(int box);   // the Down key: same column, one row down

    // START: names of the eight player boxes (index 1..8, as typed). Entry k of the players becomes
    // the box text, or "Player k" for an empty box; the number of players is the last filled box,
    // at least 2 (when no box is filled, the previous number, raised to 2). With randomOrder the
    // seeds are drawn from `random` (numbers in [0, 1)). The bracket is emptied and unlocked, the
    // finalist forgotten, and seeds 1..N placed so that round one is 1-5, 2-6, 3-7, 4-8.
    struct StartResult {
        std::array<std::string, 9> playerNames{}; // index 1..8
        int numberOfPlayers = 2;
        std::array<int, 9> seedEntry{}; // seed j is entry seedEntry[j] of playerNames
    };
    StartResult Start(const std::array<std::string, 9>& boxes, int previousNumberOfPlayers, bool randomOrder,
                      const std::function<float()>& random);
    static int Seed_Box(int seed); // box of seed 1..8

    // Typing into a first-round box (boxes 0..7, taken as typed); other boxes refuse. False when
    // the bracket is locked or the box is not a first-round box.
    bool Type_Into(int box, const std::string& text);

    // Whether a name dragged from `source` may be dropped on `target` (the drop target lights up).
    bool Is_Valid_Drop(int source, int target) const;

    // What a drop or F4 asks of the screen after the boxes have changed, in order.
    struct MoveResult {
        bool accepted = false;
        std::vector<int> changedBoxes;   // boxes whose text changed (for redrawing)
        int winnerBox = -1;              // box that received the winner
        int loserBox = -1;               // box that received the loser (-1: the loser leaves)
        bool championDecided = false;    // show the champion screen, then the trophy
        std::vector<TurnEffect> effects; // the champion's achievement (after the champion screen)
        std::string songOf;              // the winner whose song plays when victory songs are on
        int focusBox = -1;               // F4: the box that takes the focus
    };
    // A drop of the trimmed text of `source` on `target`. Ignored (accepted false) when the bracket
    // is locked or the target is not the source's next box.
    MoveResult Drop(int source, int target);
    // F4 on the current box: the winner goes to the next box, the loser to the losers' side. F4 never
    // decides the champion (only a drop does). Ignored when locked or the box has no next box.
    MoveResult Advance_Winner(int box);

    const std::array<std::string, Box_Count>& Boxes() const { return boxes_; }
    const std::string& Box_Text(int box) const;
    const std::string& Champion() const { return boxes_[Champion_Box]; }
    bool Locked() const { return locked_; }
    bool Running() const { return running_; }
    const std::string& Finalist() const { return finalist_; }
    const StartResult& Last_Start() const { return lastStart_; }

  private:
    void set(int box, const std::string& text, MoveResult& r);
    void sendLoser(int source, bool trimmed, MoveResult& r);
    void receiveWinner(int target, const std::string& name, MoveResult& r);

    std::array<std::string, Box_Count> boxes_{};
    bool locked_ = false;
    bool running_ = false;
    std::string finalist_;
    StartResult lastStart_;
};

struct Running_Game;
// The tournament's shared values: the running flag and the losers'-side finalist; after START also
// the player names (1..8) and their number.
void Publish_Tournament(const TournamentBracket& bracket, Running_Game& g);
void Publish_Tournament_Start(const TournamentBracket& bracket, Running_Game& g);
