/*
 * Keeps the whole state of a Baseball game and applies its rules, without any screen or file
 * access. Start_New_Game or Restore sets the board up; digits, runs or cell texts then go into the
 * current player's cell, and Commit totals the row, collects sounds and achievements and moves on
 * to the next player. A game has up to three pages: innings 1 to 9, 10 to 18, and a last one with
 * 19, 20 and the bull. Totals of finished pages are kept in Baseball_Hold_Total, while pageTotals_
 * covers the current page only. If players are still level after the last page, everything waits
 * for Decide_Tie_Break. Game_End_Awards reads the results that finishGame leaves behind.
 */
#include "games/baseball/baseball_rules.h"

#include "games/baseball/baseball_save.h"
#include "games/core/number_text.h"
#include "games/core/rules_common.h"

#include <stdexcept>

namespace {

// Achievement numbers, not run counts; the limits of 26 and 35 runs are written out where they are
// tested.
constexpr int kAchNineRuns = 23;
constexpr int kAchScoreless = 36;
constexpr int kAchMoreThan26 = 7;
constexpr int kAchMoreThan35 = 8;
constexpr int kAchExtraInnings = 9;

} // namespace

// All sums read cell text through this one conversion, so typed digits, edited texts and restored
// cells count alike.
int BaseballGame::Runs_Of(const std::string& text) {
    return game_rules::Leading_Whole(text);
}

// Splits a total over two digit cells: 7 gives an empty cell and "7", 42 gives "4" and "2", and
// 105 gives "0" and "5". The full number stays in Row_Total.
std::pair<std::string, std::string> BaseballGame::Total_Cells(int total) {
    const std::string t = std::to_string(total);
    if (t.size() == 1) return {"", t};
    if (t.size() == 2) return {t.substr(0, 1), t.substr(1, 1)};
    return {t.substr(1, 1), t.substr(t.size() - 1, 1)};
}

// Used for a new board and for each new page. Totals are left alone, so they carry over when the
// page changes.
void BaseballGame::clearPageCells() {
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        for (int c = 1; c <= Baseball_Columns; ++c) {
            s_.Inning_Runs[k][c] = "0";
            s_.Digit_Text[k][c].clear();
            s_.Digit_Shown[k][c] = false;
        }
}

// Puts every slot out of play; the caller then brings in the players taking part. Wins, losses,
// previous names and the number of players survive, because they carry over from game to game.
void BaseballGame::resetBoard() {
    clearPageCells();
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        s_.Total_Tens[k].clear();
        s_.Total_Units[k].clear();
        s_.Row_Total[k] = 0;
        s_.Names[k] = "Player " + std::to_string(k);
        s_.Baseball_Runs[k] = 0;
        s_.Baseball_Innings_Played[k] = 0;
        s_.Baseball_Won[k] = 0;
        s_.Baseball_Lost[k] = 0;
        s_.Baseball_Hold_Total[k] = 0;
        s_.Player_Status[k] = "Out";
        s_.Baseball_Playing[k] = false;
        s_.Scoreless_Turns[k] = 0;
    }
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Baseball_Inning = 1;
    s_.Baseball_Extra_Innings = false;
    s_.Baseball_Hold_Innings = 0;
    s_.Page = 1;
    s_.Leader_Total = 0;
    s_.Baseball_Winner = 0;
    s_.Tie_Break_Pending = false;
}

void BaseballGame::Start_New_Game(const std::array<std::string, 5>& boxes, const Baseball_Settings& options) {
    // With all boxes empty the previous number of players stands.
    int n = s_.Number_Of_Players;
    resetBoard();
    s_.options = options;
    // The last filled box decides the count, so boxes 1 and 3 alone make three players and the
    // second is called "Player 2". A single filled box is raised to two players below.
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        if (!boxes[k].empty()) n = k;
    n = n < 2 ? 2 : n > Baseball_Max_Players ? Baseball_Max_Players : n;
    s_.Number_Of_Players = n;
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        if (!boxes[k].empty()) s_.Names[k] = boxes[k];
    for (int k = 1; k <= n; ++k) {
        s_.Player_Status[k].clear();
        s_.Baseball_Playing[k] = true;
    }
    // Compares the names with those of the previous game, so it has to follow the naming above.
    game_rules::Restart_Tallies_Of_New_Players(s_.Names, s_.Previous_Player_Names, s_.Baseball_Wins,
                                               s_.Baseball_Losses, Baseball_Max_Players);
    s_.Game_In_Progress = true;
}

// All checks come before the first change, so a refused save throws and leaves the current game as
// it was.
void BaseballGame::Restore(const BaseballSaveData& d) {
    const int n = d.numberPlayers;
    if (n < 2 || n > Baseball_Max_Players) throw std::invalid_argument("number of players out of range");
    if (d.holdInnings != 0 && d.holdInnings != 9 && d.holdInnings != 18)
        throw std::invalid_argument("innings of earlier pages out of range");
    // 0, 9 and 18 earlier innings give pages 1, 2 and 3. The last page has only three columns,
    // which limits the inning allowed below and keeps the cell loops inside the arrays.
    const int page = d.holdInnings / 9 + 1;
    const int lastColumn = page == 3 ? 3 : Baseball_Columns;
    if (d.currentInning < 1 || d.currentInning > lastColumn)
        throw std::invalid_argument("inning out of range");
    if (d.currentPlayer < 1 || d.currentPlayer > n)
        throw std::invalid_argument("current player out of range");
    if (d.round < 1 || d.round > 22) throw std::invalid_argument("round out of range");
    if (page > 1 && !d.extraInnings) throw std::invalid_argument("later page without extra innings");
    bool anyPlaying = false;
    for (int k = 1; k <= n; ++k) {
        if (d.tags[k] != "" && d.tags[k] != "Out") throw std::invalid_argument("player status unknown");
        if (d.playing[k] && d.tags[k] == "Out") throw std::invalid_argument("player out and playing");
        anyPlaying = anyPlaying || d.playing[k];
        if (d.holdTotals[k] < 0 || d.scores[k] < 0 || d.totalInnings[k] < 0)
            throw std::invalid_argument("negative runs or innings");
    }
    // At least one player must be in the game, or advance would find nobody to move on to.
    if (!anyPlaying) throw std::invalid_argument("nobody plays");

    resetBoard();
    s_.options = d.options;
    s_.Baseball_Inning = d.currentInning;
    s_.Round_Number = d.round;
    s_.Baseball_Hold_Innings = d.holdInnings;
    s_.Page = page;
    s_.Baseball_Extra_Innings = d.extraInnings;
    s_.Current_Player = d.currentPlayer;
    s_.Number_Of_Players = n;
    for (int k = 1; k <= n; ++k) {
        s_.Names[k] = d.names[k].empty() ? "Player " + std::to_string(k) : d.names[k];
        // The saved score fills the display only until this player's next commit, when refreshRow
        // works the total out again from the held total and the cells.
        s_.Baseball_Runs[k] = d.scores[k];
        const auto cells = Total_Cells(d.scores[k]);
        s_.Total_Tens[k] = cells.first;
        s_.Total_Units[k] = cells.second;
        s_.Row_Total[k] = d.scores[k];
        s_.Baseball_Hold_Total[k] = d.holdTotals[k];
        s_.Baseball_Innings_Played[k] = d.totalInnings[k];
        s_.Player_Status[k] = d.tags[k];
        s_.Baseball_Playing[k] = d.playing[k];
        for (int j = 1; j <= d.currentInning; ++j) {
            s_.Digit_Text[k][j] = d.innings[k][j];
            // An empty saved cell stays blank on the board but counts as 0 runs.
            s_.Inning_Runs[k][j] = d.innings[k][j].empty() ? "0" : d.innings[k][j];
        }
    }
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        for (int j = 1; j <= d.currentInning; ++j)
            s_.Digit_Shown[k][j] = true;
    game_rules::Restart_Tallies_Of_New_Players(s_.Names, s_.Previous_Player_Names, s_.Baseball_Wins,
                                               s_.Baseball_Losses, Baseball_Max_Players);
    s_.Game_In_Progress = true;
}

BaseballSaveData BaseballGame::Save_Data() const {
    BaseballSaveData d;
    d.options = s_.options;
    d.currentInning = s_.Baseball_Inning;
    d.round = s_.Round_Number;
    d.holdInnings = s_.Baseball_Hold_Innings;
    d.extraInnings = s_.Baseball_Extra_Innings;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        d.tags[k] = "Out";
        if (k > s_.Number_Of_Players) continue;
        d.names[k] = s_.Names[k];
        // The whole total, also from 100 on, where the cells show only the last two digits.
        d.scores[k] = s_.Row_Total[k];
        d.holdTotals[k] = s_.Baseball_Hold_Total[k];
        // Baseball_Innings_Played is not kept up during the first nine innings, so a save on page
        // 1 takes the current inning instead.
        d.totalInnings[k] = s_.Baseball_Hold_Innings < 9 ? s_.Baseball_Inning : s_.Baseball_Innings_Played[k];
        d.tags[k] = s_.Player_Status[k];
        d.playing[k] = s_.Baseball_Playing[k];
        for (int j = 1; j <= s_.Baseball_Inning && j <= Baseball_Columns; ++j)
            d.innings[k][j] = s_.Digit_Shown[k][j] ? s_.Digit_Text[k][j] : std::string();
    }
    return d;
}

// Replaces the current cell and does not end the turn: a second digit overwrites the first, and
// totals change only with Commit. False means the digit was refused.
bool BaseballGame::Type_Digit(int digit) {
    const int k = s_.Current_Player;
    if (!s_.Game_In_Progress || s_.Tie_Break_Pending || k < 1 || k > Baseball_Max_Players || digit < 0 ||
        digit > 9)
        return false;
    const int c = s_.Baseball_Inning;
    s_.Inning_Runs[k][c] = std::to_string(digit);
    s_.Digit_Text[k][c] = s_.Inning_Runs[k][c];
    s_.Digit_Shown[k][c] = true;
    return true;
}

// Adds to what the cell already holds, so "2" and 3 more runs give "5". Digit_Text and Digit_Shown
// are not touched.
void BaseballGame::Add_Runs(int runs) {
    const int k = s_.Current_Player;
    if (k < 1 || k > Baseball_Max_Players) return;
    const int c = s_.Baseball_Inning;
    s_.Inning_Runs[k][c] = std::to_string(Runs_Of(s_.Inning_Runs[k][c]) + runs);
}

int BaseballGame::Current_Cell_Runs() const {
    const int k = s_.Current_Player;
    if (k < 1 || k > Baseball_Max_Players) return 0;
    return Runs_Of(s_.Inning_Runs[k][s_.Baseball_Inning]);
}

// Accepts the current inning and earlier ones. Only the current inning sets commit, telling the
// caller that the turn can be ended; a correction further back is stored, and the row total
// follows when the row is next worked out.
bool BaseballGame::Set_Cell(int column, const std::string& text, bool& commit) {
    commit = false;
    const int k = s_.Current_Player;
    if (!s_.Game_In_Progress || s_.Tie_Break_Pending || k < 1 || k > Baseball_Max_Players) return false;
    if (column < 1 || column > Baseball_Columns || column > s_.Baseball_Inning) return false;
    s_.Inning_Runs[k][column] = text;
    s_.Digit_Text[k][column] = std::to_string(Runs_Of(text));
    s_.Digit_Shown[k][column] = true;
    commit = column == s_.Baseball_Inning;
    return true;
}

// Earlier innings of this page only, so the list is empty in the first inning of each page.
std::vector<int> BaseballGame::Editable_Columns() const {
    std::vector<int> cols;
    for (int c = 1; c < s_.Baseball_Inning; ++c)
        cols.push_back(c);
    return cols;
}

// Index 0 belongs to column 1. On the last page the six labels after "B" stay empty.
std::array<std::string, 9> BaseballGame::Inning_Labels() const {
    std::array<std::string, 9> labels{};
    if (s_.Page == 3) {
        labels[0] = "19";
        labels[1] = "20";
        labels[2] = "B";
        return labels;
    }
    const int first = s_.Page == 2 ? 10 : 1;
    for (int i = 0; i < 9; ++i)
        labels[static_cast<size_t>(i)] = std::to_string(first + i);
    return labels;
}

// Unused slots also have the status "Out", so the player count is checked to keep them from being
// marked.
bool BaseballGame::Shows_Out(int player) const {
    return player >= 1 && player <= s_.Number_Of_Players && s_.Player_Status[player] == "Out";
}

bool BaseballGame::Current_Is_Computer() const {
    const int k = s_.Current_Player;
    return s_.Game_In_Progress && k >= 1 && k <= s_.Number_Of_Players && isComputerName(s_.Names[k]);
}

// Runs of the player's row on this page, column by column; with `halving` the seventh-inning rule
// halves (rounded up) the total of a player without runs in the seventh inning on page 1.
int BaseballGame::pageTotal(int k, bool halving) {
    int total = 0;
    for (int c = 1; c <= Baseball_Columns; ++c) {
        const int runs = Runs_Of(s_.Inning_Runs[k][c]);
        total += runs;
        // The added 0.1 lifts an exact half, which would otherwise round to the even number: 5
        // runs give 2.6 and so 3, while 6 give 3.1 and so 3. Only innings 1 to 7 are halved; runs
        // in the eighth and ninth are added in full.
        if (halving && runs == 0 && !s_.Baseball_Extra_Innings && Seventh_Inning_Rule() && c == 7)
            total = static_cast<int>(number_text::roundHalfEven(total / 2.0 + 0.1)) + runs;
    }
    return total;
}

void BaseballGame::refreshRow(int k) {
    // Only the columns played so far count; a correction in a later column waits for its commit.
    int total = 0;
    for (int c = 1; c <= s_.Baseball_Inning; ++c) {
        const int runs = Runs_Of(s_.Inning_Runs[k][c]);
        // A turn ended without runs gets a visible 0, even if nothing was typed.
        if (runs == 0) {
            s_.Digit_Text[k][c] = "0";
            s_.Digit_Shown[k][c] = true;
        }
        total += runs;
        // Same rule as in pageTotal; the two must agree, or the total on the board would differ
        // from the one that decides the game.
        if (runs == 0 && !s_.Baseball_Extra_Innings && Seventh_Inning_Rule() && c == 7)
            total = static_cast<int>(number_text::roundHalfEven(total / 2.0 + 0.1)) + runs;
    }
    pageTotals_[k] = total;
    // Runs of earlier pages plus this page: 30 held and 4 here show as 34.
    s_.Row_Total[k] = s_.Baseball_Hold_Total[k] + total;
    const auto cells = Total_Cells(s_.Row_Total[k]);
    s_.Total_Tens[k] = cells.first;
    s_.Total_Units[k] = cells.second;
}

void BaseballGame::addScoreless(int k, std::vector<TurnEffect>& effects) {
    ++s_.Scoreless_Turns[k];
    // Testing for exactly 3 awards this once per scoreless streak; a fourth empty turn adds
    // nothing, and a turn with runs starts the count again.
    if (s_.Scoreless_Turns[k] == 3 && !game_rules::Earns_No_Achievements(s_.Names[k]))
        effects.push_back(TurnEffect::Achievement(kAchScoreless, s_.Names[k]));
}

// Ends the current player's turn. The order matters: row, sounds and achievements are settled
// first, because advance changes the current player and may clear the cells or finish the game.
// Without a running game, or during a tie-break, the result goes back without the committed mark.
BaseballCommitResult BaseballGame::Commit() {
    BaseballCommitResult r;
    const int k = s_.Current_Player;
    if (!s_.Game_In_Progress || s_.Tie_Break_Pending || k < 1 || k > s_.Number_Of_Players) return r;
    r.committed = true;
    r.player = k;
    refreshRow(k);
    const int runs = Runs_Of(s_.Inning_Runs[k][s_.Baseball_Inning]);
    r.runs = runs;
    const std::string& name = s_.Names[k];
    const bool mayEarn = !game_rules::Earns_No_Achievements(name);
    // The seventh inning has its own sound for no runs, in place of "0 Runs"; in other innings,
    // and without the rule, the ordinary sound is used.
    if (s_.Page == 1 && s_.Baseball_Inning == 7 && Seventh_Inning_Rule()) {
        if (runs != 0) {
            s_.Scoreless_Turns[k] = 0;
        } else {
            r.effects.push_back(TurnEffect::Sound("0 in 7th", true));
            addScoreless(k, r.effects);
        }
        if (runs != 0) r.effects.push_back(TurnEffect::Sound(std::to_string(runs) + " Runs", true));
    } else {
        if (runs == 0)
            addScoreless(k, r.effects);
        else
            s_.Scoreless_Turns[k] = 0;
        r.effects.push_back(TurnEffect::Sound(std::to_string(runs) + " Runs", true));
    }
    if (runs == 9 && mayEarn) r.effects.push_back(TurnEffect::Achievement(kAchNineRuns, name));
    advance(r);
    return r;
}

void BaseballGame::findLeader(const std::array<int, 6>& page) {
    // Starting below zero lets a player with no runs lead. Since only a higher total replaces the
    // leader, the lowest-numbered of several level players is kept.
    s_.Leader_Total = -1;
    for (int k = 1; k <= s_.Number_Of_Players; ++k) {
        if (!s_.Player_Status[k].empty()) continue;
        if (page[k] + s_.Baseball_Hold_Total[k] > s_.Leader_Total) {
            s_.Leader_Total = page[k] + s_.Baseball_Hold_Total[k];
            s_.Baseball_Winner = k;
        }
    }
}

// Players level with the leader stay in (the lowest of them becomes the current player); the others
// are out, and a player going out now has played `inningsForOut` innings.
void BaseballGame::eliminate(int inningsForOut, int& countIn) {
    findLeader(pageTotals_);
    countIn = 0;
    // Counting down leaves Current_Player at the lowest player still in.
    for (int k = Baseball_Max_Players; k >= 1; --k) {
        if (s_.Player_Status[k].empty() && s_.Baseball_Hold_Total[k] + pageTotals_[k] == s_.Leader_Total) {
            s_.Baseball_Playing[k] = true;
            s_.Current_Player = k;
            ++countIn;
        } else {
            s_.Baseball_Playing[k] = false;
            // A player who went out earlier keeps the innings recorded then.
            if (s_.Player_Status[k] != "Out") {
                s_.Baseball_Innings_Played[k] = inningsForOut;
                s_.Player_Status[k] = "Out";
            }
        }
    }
}

BaseballEnd BaseballGame::endTable(int winner) const {
    BaseballEnd e;
    e.winner = winner;
    e.roundNumber = s_.Round_Number;
    e.checkRecords = !isComputerName(s_.Names[winner]);
    // Row 0 stays blank so that rows are indexed by player number. The averages need the final
    // runs and innings, so finishGame fills those before calling this.
    e.rows.assign(static_cast<size_t>(s_.Number_Of_Players) + 1, GameOverRow{});
    for (int k = 1; k <= s_.Number_Of_Players; ++k) {
        GameOverRow& row = e.rows[static_cast<size_t>(k)];
        row.name = s_.Names[k];
        row.wins = s_.Baseball_Wins[k];
        row.losses = s_.Baseball_Losses[k];
        row.average = game_rules::Average_Of(s_.Baseball_Runs[k], s_.Baseball_Innings_Played[k]);
    }
    return e;
}

// Runs of the whole game, innings played and the win and loss bookkeeping, then the end table.
void BaseballGame::finishGame(BaseballCommitResult& r, const std::array<int, 6>& page, bool setInnings,
                              int innings, bool allNine) {
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        // Adds the last page to the held total, so the page must not have been added to it
        // already. The held total is cleared only after this sum.
        s_.Baseball_Runs[k] = s_.Baseball_Hold_Total[k] + page[k];
        // A game decided on page 1 gives everyone nine innings, including those eliminate has just
        // put out. Otherwise only players still in receive the given number, and the others keep
        // theirs.
        if (allNine)
            s_.Baseball_Innings_Played[k] = 9;
        else if (setInnings && s_.Player_Status[k] != "Out")
            s_.Baseball_Innings_Played[k] = innings;
        const bool won = k == s_.Baseball_Winner;
        s_.Baseball_Won[k] = won ? 1 : 0;
        s_.Baseball_Lost[k] = won ? 0 : 1;
        s_.Baseball_Wins[k] += s_.Baseball_Won[k];
        s_.Baseball_Losses[k] += s_.Baseball_Lost[k];
        s_.Baseball_Hold_Total[k] = 0;
    }
    s_.Leader_Total = 0;
    s_.Baseball_Hold_Innings = 0;
    s_.Game_In_Progress = false;
    r.gameOver = true;
    r.end = endTable(s_.Baseball_Winner);
}

void BaseballGame::advance(BaseballCommitResult& r) {
    // Every complete inning keeps at least one player in the game, so the search ends within a few
    // passes; the bound only guards against a damaged state.
    for (int guard = 0; guard < 64; ++guard) {
        // Past the last player the inning is complete; until then, players who are out are
        // skipped.
        ++s_.Current_Player;
        if (s_.Current_Player <= s_.Number_Of_Players) {
            if (s_.Baseball_Playing[s_.Current_Player]) break;
            continue;
        }
        // From the tenth inning on, every complete inning can decide the game: whoever trails the
        // leader goes out, and one player left is the winner. In the first nine innings nobody
        // goes out before the page ends.
        if (s_.Baseball_Extra_Innings) {
            for (int k = 1; k <= Baseball_Max_Players; ++k) {
                int sum = 0;
                for (int c = 1; c <= Baseball_Columns; ++c)
                    sum += Runs_Of(s_.Inning_Runs[k][c]);
                pageTotals_[k] = sum;
            }
            const int played = s_.Baseball_Hold_Innings + s_.Baseball_Inning;
            int countIn = 0;
            eliminate(played, countIn);
            for (int k = 1; k <= Baseball_Max_Players; ++k)
                if (s_.Player_Status[k].empty()) s_.Baseball_Innings_Played[k] = played;
            if (countIn <= 1) {
                // Ends before Round_Number is raised, so a win in the first extra inning reports
                // round 10.
                finishGame(r, pageTotals_, true, played, false);
                return;
            }
        }
        s_.Current_Player = 1;
        ++s_.Baseball_Inning;
        ++s_.Round_Number;
        r.newRound = true;
        if (s_.Baseball_Inning == 10 || (s_.Page == 3 && s_.Baseball_Inning == 4)) {
            if (!pageEnd(r)) return;
        }
        // If player 1 is out, the next pass searches on from player 2. After a page change,
        // eliminate has already set the lowest player still in.
        if (s_.Baseball_Playing[s_.Current_Player]) break;
    }
    r.computerToThrow = Current_Is_Computer();
}

// The end of a page; answers false when the game ended or waits for the tie-break.
bool BaseballGame::pageEnd(BaseballCommitResult& r) {
    const int endedPage = s_.Page;
    s_.Baseball_Hold_Innings += endedPage == 3 ? 3 : 9;
    s_.Baseball_Inning = 1;
    // pageTotal adds up all nine columns, whereas refreshRow stops at Baseball_Inning, which has
    // just gone back to 1.
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        pageTotals_[k] = pageTotal(k, true);
    int countIn = 0;
    eliminate(s_.Baseball_Hold_Innings, countIn);
    if (countIn < 2) {
        // The round was already raised to 10 after the ninth inning; taking it back to 9 is what
        // lets Game_End_Awards recognise a nine-inning win.
        --s_.Round_Number;
        finishGame(r, pageTotals_, false, 0, true);
        return false;
    }
    r.pageChanged = true;
    // The page's runs are not added to the held totals on this path, because Decide_Tie_Break
    // passes pageTotals_ to finishGame, which adds them.
    if (endedPage == 3) {
        // Still level after the bull inning: the user picks the player closest to the centre.
        s_.Baseball_Winner = 0;
        s_.Tie_Break_Pending = true;
        r.tieBreak = true;
        for (int k = 1; k <= s_.Number_Of_Players; ++k)
            if (s_.Player_Status[k].empty()) r.tieBreakPlayers.push_back(k);
        return false;
    }
    if (endedPage == 1) {
        r.extraInningsMessage = true;
        // When the game goes on, each player who can earn achievements is tested here on the
        // nine-inning total, including those just put out; 36 runs earn both. A game ending after
        // nine innings tests only the winner, in Game_End_Awards.
        for (int k = 1; k <= s_.Number_Of_Players; ++k) {
            if (game_rules::Earns_No_Achievements(s_.Names[k])) continue;
            if (pageTotals_[k] > 26)
                r.afterMessage.push_back(TurnEffect::Achievement(kAchMoreThan26, s_.Names[k]));
            if (pageTotals_[k] > 35)
                r.afterMessage.push_back(TurnEffect::Achievement(kAchMoreThan35, s_.Names[k]));
        }
    }
    s_.Page = endedPage + 1;
    s_.Baseball_Extra_Innings = true;
    // Must come before the cells are cleared for the new page, so that the next totals build on
    // the held ones.
    for (int k = 1; k <= Baseball_Max_Players; ++k)
        s_.Baseball_Hold_Total[k] += pageTotals_[k];
    clearPageCells();
    return true;
}

// Only one of the players still level can be chosen; any other number is refused and the tie-break
// stays open. The winner is set before finishGame, which reads it for the wins and losses, and 21
// is the full count of innings on three pages.
bool BaseballGame::Decide_Tie_Break(int player, BaseballEnd& end) {
    if (!s_.Tie_Break_Pending) return false;
    if (player < 1 || player > s_.Number_Of_Players || !s_.Player_Status[player].empty()) return false;
    s_.Baseball_Winner = player;
    s_.Tie_Break_Pending = false;
    BaseballCommitResult r;
    finishGame(r, pageTotals_, true, 21, false);
    end = r.end;
    return true;
}

GameEndAwards BaseballGame::Game_End_Awards(const BaseballEnd& end, const std::array<bool, 5>& statsOn,
                                            int cpuLevel) const {
    GameEndAwards a;
    a.stats.assign(static_cast<size_t>(s_.Number_Of_Players) + 1, StatsHandOff{});
    for (int k = 1; k <= s_.Number_Of_Players; ++k) {
        StatsHandOff& st = a.stats[static_cast<size_t>(k)];
        st.wins = s_.Baseball_Won[k];
        st.loses = s_.Baseball_Lost[k];
        st.totalA = s_.Baseball_Runs[k];
        st.totalB = s_.Baseball_Innings_Played[k];
        // One game is one entry, so its runs serve both as the amount to add and as the candidate
        // for the most runs.
        st.mostA = s_.Baseball_Runs[k];
        st.write = statsOn[static_cast<size_t>(k)];
    }
    const int w = end.winner;
    if (w < 1 || w > s_.Number_Of_Players) return a;
    a.winnerName = s_.Names[w];
    // A winner who earns no achievements leaves only the statistics and the name; the
    // computer-level part below is skipped as well.
    if (game_rules::Earns_No_Achievements(a.winnerName)) return a;
    const int runs = s_.Baseball_Runs[w];
    if (runs > 26 && end.roundNumber == 9) a.achievements.push_back(kAchMoreThan26);
    if (runs > 35 && end.roundNumber == 9) a.achievements.push_back(kAchMoreThan35);
    if (end.roundNumber > 9) a.achievements.push_back(kAchExtraInnings);
    // One computer-level entry for each computer player in the game, so beating two of them gives
    // two.
    for (int j = 1; j <= s_.Number_Of_Players; ++j)
        if (isComputerName(s_.Names[j])) ++a.cpuLevelWrites;
    if (a.cpuLevelWrites > 0) a.cpuAchievements = computerLevelAchievements(cpuLevel);
    return a;
}
