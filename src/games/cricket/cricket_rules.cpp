/*
 * Runs a two-player Cricket game from its start or restoration to the end-of-game figures, with
 * all state in s_. Landing darts are only recorded as texts; End_Turn turns them into marks,
 * points, history and effects through scoreTurn, which asks Cricket_Advance how far a hit target
 * moves and what is left over to score. scoreTurn also decides the win and who throws next, while
 * End_Turn moves the round on. Per-round vectors are indexed by round from 1, so extend must run
 * before a round's element is written.
 */
#include "games/cricket/cricket_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/cricket/cricket_save.h"

#include <stdexcept>

using number_text::leadingNumber;
using number_text::roundHalfEven;

// These words go into saved games, and Restore leaves a target Empty for a word it does not know,
// so renaming one loses marks in existing saves.
std::string Cricket_Mark_Word(CricketMark mark) {
    switch (mark) {
    case CricketMark::Empty:
        return "Empty";
    case CricketMark::Single:
        return "Single";
    case CricketMark::Double:
        return "Double";
    case CricketMark::Closed:
        return "Closed";
    case CricketMark::SingleClosed:
        return "SingleClosed";
    case CricketMark::DoubleClosed:
        return "DoubleClosed";
    }
    return "Empty";
}

// Compares with Cricket_Mark_Word, so both directions share one spelling; a new mark must also
// join this list to be read back.
std::optional<CricketMark> Cricket_Mark_From_Word(const std::string& word) {
    for (CricketMark m : {CricketMark::Empty, CricketMark::Single, CricketMark::Double, CricketMark::Closed,
                          CricketMark::SingleClosed, CricketMark::DoubleClosed})
        if (Cricket_Mark_Word(m) == word) return m;
    return std::nullopt;
}

// Closing takes three marks, and the closed state keeps how many were there before the closing
// turn. On Empty, m = 9 gives Closed with 9 - 3 = 6 left over; on Single, m = 3 gives SingleClosed
// with 1 left over.
CricketTransition Cricket_Advance(CricketMark before, int m) {
    if (m <= 0) return {before, 0};
    switch (before) {
    case CricketMark::Empty:
        if (m == 1) return {CricketMark::Single, 0};
        if (m == 2) return {CricketMark::Double, 0};
        return {CricketMark::Closed, m - 3};
    case CricketMark::Single:
        if (m == 1) return {CricketMark::Double, 0};
        return {CricketMark::SingleClosed, m - 2};
    case CricketMark::Double:
        return {CricketMark::DoubleClosed, m - 1};
    default:
        return {before, m};
    }
}

int Cricket_Target_Points(int target) {
    return target == 6 ? 25 : 20 - target;
}

// The end of the text decides: "T20" gives 20 and so target 0, "S15" gives target 5, and a final B
// is the bull.
int Cricket_Target_Of_Dart(const std::string& text) {
    if (text.empty()) return -1;
    if (text.back() == 'B') return 6;
    const std::string lastTwo = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    const long long n = static_cast<long long>(leadingNumber(lastTwo));
    if (n >= 15 && n <= 20) return static_cast<int>(20 - n);
    return -1;
}

std::string Cricket_MPR_Text(double marks, int darts) {
    // Avoids a division by zero. With darts, 7 marks from 6 of them make 7 / 6 * 3 = 3.5.
    if (darts <= 0) return "0.0";
    return number_text::formatAverage(static_cast<float>(marks / darts * 3.0));
}

// Only grows, filling with 0, so earlier rounds keep their values; round 3 needs four elements.
void CricketGame::extend(std::vector<double>& v, int round) {
    if (round >= 0 && static_cast<int>(v.size()) < round + 1) v.resize(round + 1, 0.0);
}

// Leaves the names, the win and loss tallies and Game_In_Progress alone: the tallies run across
// games, and the callers set the flag last.
void CricketGame::reset() {
    for (int p = 1; p <= 2; ++p) {
        s_.Cricket_Darts[p] = 0;
        s_.Cricket_Marks[p] = 0;
        s_.Cricket_Winner_Flag[p] = 0;
        s_.Cricket_Loser_Flag[p] = 0;
        s_.No_Mark_Streak[p] = 0;
        s_.Cricket_State[p].fill(CricketMark::Empty);
        s_.Score[p] = 0;
        s_.MPR_Text[p] = "0.0";
        s_.Cricket_Round_Points[p].assign(1, 0.0);
        s_.Cricket_Round_Marks[p].assign(1, 0.0);
    }
    s_.Cricket_Round_Diff.assign(1, 0.0);
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Winner = 0;
    s_.History.clear();
    s_.Dart_Value = {};
}

void CricketGame::takeNames(const std::array<std::string, 3>& boxes) {
    s_.Number_Of_Players = 2;
    game_rules::Take_Player_Names(boxes, s_.Game_Player_Names, 2);
    game_rules::Restart_Tallies_Of_New_Players(s_.Game_Player_Names, s_.Previous_Player_Names,
                                               s_.Cricket_Wins, s_.Cricket_Losses, 2);
}

void CricketGame::Start_New_Game(const std::array<std::string, 3>& boxes) {
    reset();
    takeNames(boxes);
    s_.Game_In_Progress = true;
}

// Scores are checked and converted into a local array before reset, so a throw leaves the present
// game untouched. History, the no-mark streak and the darts of the turn are not in the save and
// start afresh.
void CricketGame::Restore(const CricketSaveData& d) {
    auto refuse = [](const std::string& why) { throw std::invalid_argument(why); };
    if (d.currentPlayer < 1 || d.currentPlayer > 2) refuse("current player");
    if (d.round < 1) refuse("round");
    std::array<int, 3> scores{};
    for (int p = 1; p <= 2; ++p) {
        if (d.throws[p] < 0 || d.marks[p] < 0) refuse("counts of player " + std::to_string(p));
        const std::string t = number_text::trimmed(d.scores[p]);
        if (!t.empty() && !number_text::isNumeric(t)) refuse("score of player " + std::to_string(p));
        // An empty text stands for 0, as Score_Text writes it.
        const double v = t.empty() ? 0.0 : leadingNumber(t);
        if (v < 0 || v > 99999) refuse("score of player " + std::to_string(p));
        scores[p] = static_cast<int>(number_text::wholePart(v));
    }

    reset();
    s_.Round_Number = d.round;
    s_.Current_Player = d.currentPlayer;
    for (int p = 1; p <= 2; ++p) {
        s_.Score[p] = scores[p];
        s_.Cricket_Marks[p] = d.marks[p];
        s_.Cricket_Darts[p] = d.throws[p];
        if (!d.mprs[p].empty()) s_.MPR_Text[p] = d.mprs[p];
        for (int i = 0; i < Cricket_Targets; ++i)
            if (auto m = Cricket_Mark_From_Word(d.states[p][i])) s_.Cricket_State[p][i] = *m;
        // Element 0 is unused, so a vector of one element or none holds no round and the one made
        // by reset stays.
        if (d.graphPoints[p].size() > 1) s_.Cricket_Round_Points[p] = d.graphPoints[p];
        if (d.graphMarks[p].size() > 1) s_.Cricket_Round_Marks[p] = d.graphMarks[p];
    }
    if (d.diff.size() > 1) s_.Cricket_Round_Diff = d.diff;
    takeNames({std::string(), d.names[1], d.names[2]});
    s_.Game_In_Progress = true;
}

CricketSaveData CricketGame::Save_Data() const {
    CricketSaveData d;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int p = 1; p <= 2; ++p) {
        d.names[p] = s_.Game_Player_Names[p];
        d.scores[p] = Score_Text(p);
        d.marks[p] = s_.Cricket_Marks[p];
        d.throws[p] = s_.Cricket_Darts[p];
        d.mprs[p] = s_.MPR_Text[p];
        for (int i = 0; i < Cricket_Targets; ++i)
            d.states[p][i] = Cricket_Mark_Word(s_.Cricket_State[p][i]);
        d.graphPoints[p] = s_.Cricket_Round_Points[p];
        d.graphMarks[p] = s_.Cricket_Round_Marks[p];
    }
    d.diff = s_.Cricket_Round_Diff;
    return d;
}

std::string CricketGame::Score_Text(int player) const {
    if (player < 1 || player > 2 || s_.Score[player] == 0) return {};
    return std::to_string(s_.Score[player]);
}

// Only stores the text. Marks and points are worked out in End_Turn, so Undo has no score to
// reverse.
void CricketGame::Dart_Landed(int dart, const std::string& markText) {
    game_rules::Record_Dart(s_.Dart_Value, dart, markText);
}

int CricketGame::Undo() {
    return s_.Game_In_Progress ? game_rules::Take_Back_Last_Dart(s_.Dart_Value) : 0;
}

// Closing the last open target here does not win by itself: the win is tested in scoreTurn, at the
// end of a turn.
bool CricketGame::Set_Mark(int target, CricketMark mark) {
    if (!s_.Game_In_Progress || target < 0 || target >= Cricket_Targets) return false;
    s_.Cricket_State[s_.Current_Player == 1 ? 1 : 2][target] = mark;
    return true;
}

CricketGame::ScoreEdit CricketGame::Edit_Score(const std::string& text) {
    ScoreEdit edit;
    if (!s_.Game_In_Progress) return edit;
    const double v = leadingNumber(text);
    if (v < 0 || v > 999) return edit;
    const int p = s_.Current_Player == 1 ? 1 : 2;
    // Captions are compared, not numbers: 0 to 25 asks for the sound, 40 to 40 does not, and 40 to
    // 0 leaves an empty caption and stays silent.
    const std::string before = Score_Text(p);
    s_.Score[p] = static_cast<int>(number_text::wholePart(v));
    edit.taken = true;
    const std::string after = Score_Text(p);
    if (!after.empty() && after != before) edit.effects.push_back(TurnEffect::Sound("Point up", true));
    return edit;
}

CricketTurnResult CricketGame::End_Turn() {
    CricketTurnResult result;
    result.player = s_.Current_Player;
    if (!s_.Game_In_Progress) return result;
    result.scored = true;
    // Kept in a local because scoreTurn switches Current_Player before the test for player 2
    // below.
    const int p = s_.Current_Player;
    const std::string& name = s_.Game_Player_Names[p];
    int bulls = 0;
    for (int d = 1; d <= 3; ++d)
        if (!s_.Dart_Value[d].empty() && s_.Dart_Value[d].back() == 'B') ++bulls;
    if (bulls == 3) result.effects.push_back(TurnEffect::Achievement(22, name));

    scoreTurn(p, result);
    // Player 2's turn completes the round. A win has cleared Game_In_Progress by now, so
    // Round_Number stays at the winning round, which Game_End_Awards and Chart use.
    if (p == 2) {
        s_.History.push_back(std::string(33, '-'));
        extend(s_.Cricket_Round_Diff, s_.Round_Number);
        s_.Cricket_Round_Diff[s_.Round_Number] = s_.Score[1] - s_.Score[2];
        if (s_.Game_In_Progress) {
            s_.Round_Number += 1;
            result.newRound = true;
        }
    }
    if (s_.Game_In_Progress) s_.Dart_Value = {};
    return result;
}

// Groups the darts by target, so several hits on one target advance it in a single step. Three T20
// on an Empty target that the opponent has open give m = 9, Closed with 6 left over, 6 * 20 = 120
// points and 9 marks.
void CricketGame::scoreTurn(int p, CricketTurnResult& result) {
    const int opp = 3 - p;
    const std::string& name = s_.Game_Player_Names[p];
    const int round = s_.Round_Number;
    extend(s_.Cricket_Round_Points[p], round);

    // The hit letters per target, in dart order.
    std::array<std::string, Cricket_Targets> letters{};
    for (int d = 1; d <= 3; ++d) {
        const std::string& t = s_.Dart_Value[d];
        const int target = Cricket_Target_Of_Dart(t);
        if (target >= 0) letters[target] += t[0];
    }

    int turnMarks = 0;
    int closedCount = 0;
    std::vector<std::string> parts;
    // Goes by target, not by dart, so S19 followed by T20 enters the history as "T20, S19".
    for (int i = 0; i < Cricket_Targets; ++i) {
        int m = 0;
        for (char letter : letters[i]) {
            const int marks = letter == 'T' ? 3 : letter == 'D' ? 2 : letter == 'S' ? 1 : 0;
            m += marks;
            turnMarks += marks;
            if (i == 6)
                parts.push_back(std::string(1, letter) + "B");
            else
                parts.push_back(std::string(1, letter) + std::to_string(20 - i));
        }
        if (!letters[i].empty()) {
            const CricketTransition tr = Cricket_Advance(s_.Cricket_State[p][i], m);
            s_.Cricket_State[p][i] = tr.after;
            const int left = tr.leftOver;
            if (left > 0 && !Is_Closed(s_.Cricket_State[opp][i])) {
                const int points = left * Cricket_Target_Points(i);
                s_.Score[p] += points;
                s_.Cricket_Round_Points[p][round] += points;
                result.points += points;
                result.effects.push_back(TurnEffect::Sound("Point up", true));
                // Tests the running total, so above 99 it is asked for again with each target that
                // scores.
                if (s_.Score[p] > 99) result.effects.push_back(TurnEffect::Achievement(10, name));
            } else {
                // Left-over marks that score nothing do not count. T20 on a Double leaves 2 over,
                // so if the opponent has closed the 20, only 3 - 2 = 1 mark remains.
                turnMarks -= left;
            }
        }
        // Counts targets not hit in this turn too, because the win test needs the whole board.
        if (Is_Closed(s_.Cricket_State[p][i])) ++closedCount;
    }
    result.marks = turnMarks;
    s_.Cricket_Marks[p] += turnMarks;
    result.effects.push_back(TurnEffect::Sound(std::to_string(turnMarks) + " Marks", true));

    if (turnMarks != 0) {
        s_.No_Mark_Streak[p] = 0;
    } else {
        s_.No_Mark_Streak[p] += 1;
        // Equality asks once per streak: a fourth turn without marks goes past 3, and a counting
        // mark starts again from 0.
        if (s_.No_Mark_Streak[p] == 3) result.effects.push_back(TurnEffect::Achievement(36, name));
    }

    const auto& dv = s_.Dart_Value;
    // Three equal trebles are not enough: on an Empty target that the opponent has closed, only 3
    // of the 9 marks count.
    if (dv[1] == dv[2] && dv[2] == dv[3] && !dv[1].empty() && dv[1][0] == 'T' && turnMarks == 9)
        result.effects.push_back(TurnEffect::Achievement(23, name));
    // Looks at the first letter alone, so a double outside the targets counts as well.
    bool allDoubles = true;
    for (int d = 1; d <= 3; ++d)
        allDoubles = allDoubles && !dv[d].empty() && dv[d][0] == 'D';
    if (allDoubles) result.effects.push_back(TurnEffect::Achievement(26, name));
    // Also met by different trebles whose marks all count, such as T20, T19 and T18 on Empty
    // targets.
    if (turnMarks == 9) result.effects.push_back(TurnEffect::Achievement(11, name));

    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    // Reached when no dart hit a target; hits whose marks did not count are still listed.
    if (text.empty()) text = "Blanked";
    result.historyLine = "P" + std::to_string(p) + "> " + text;
    s_.History.push_back(result.historyLine);

    // A turn counts as three darts even when some texts are empty; only a win takes the unthrown
    // ones off again.
    s_.Cricket_Darts[p] += 3;
    s_.MPR_Text[p] = Cricket_MPR_Text(s_.Cricket_Marks[p], s_.Cricket_Darts[p]);
    extend(s_.Cricket_Round_Marks[p], round);
    s_.Cricket_Round_Marks[p][round] = turnMarks;

    // A level score is enough. Only the thrower is tested, so a player who has closed everything
    // but is behind has to catch up in a later turn.
    if (closedCount == Cricket_Targets && s_.Score[p] >= s_.Score[opp]) {
        result.won = true;
        s_.Winner = p;
        s_.Cricket_Winner_Flag[p] = 1;
        s_.Cricket_Wins[p] += 1;
        s_.Cricket_Losses[opp] += 1;
        s_.Cricket_Loser_Flag[opp] = 1;
        int unthrown = 0;
        for (int d = 1; d <= 3; ++d)
            if (dv[d].empty()) ++unthrown;
        // With 18 darts before the turn and one left unthrown, the count goes from 21 to 20 and
        // the average is worked out again.
        s_.Cricket_Darts[p] -= unthrown;
        s_.MPR_Text[p] = Cricket_MPR_Text(s_.Cricket_Marks[p], s_.Cricket_Darts[p]);
        // Player 2 does not throw in this round; Chart shows 0 points in that column instead of
        // this 99.
        if (p == 1) {
            extend(s_.Cricket_Round_Points[2], round);
            s_.Cricket_Round_Points[2][round] = 99;
        }
        // Needed here when player 1 wins, since End_Turn records the difference only after player
        // 2's turn.
        extend(s_.Cricket_Round_Diff, round);
        s_.Cricket_Round_Diff[round] = s_.Score[1] - s_.Score[2];
        if (p == 1) {
            extend(s_.Cricket_Round_Marks[2], round);
            s_.Cricket_Round_Marks[2][round] = 0;
        }
        s_.Game_In_Progress = false;
        return;
    }
    s_.Current_Player = p == 1 ? 2 : 1;
}

std::vector<GameOverRow> CricketGame::Game_Over_Rows() const {
    std::vector<GameOverRow> rows(3);
    for (int k = 1; k <= 2; ++k) {
        rows[k].name = s_.Game_Player_Names[k];
        rows[k].wins = s_.Cricket_Wins[k];
        rows[k].losses = s_.Cricket_Losses[k];
        // Read back from the displayed text, so the table carries the same rounding as the screen.
        rows[k].average = leadingNumber(s_.MPR_Text[k]);
        rows[k].statsOn = true;
    }
    return rows;
}

GameEndAwards CricketGame::Game_End_Awards(const std::array<bool, 3>& statsOn, bool winnerReserved,
                                           int cpuLevel) const {
    GameEndAwards a;
    a.stats.assign(3, StatsHandOff{});
    for (int k = 1; k <= 2; ++k) {
        StatsHandOff& st = a.stats[k];
        st.wins = s_.Cricket_Winner_Flag[k];
        st.loses = s_.Cricket_Loser_Flag[k];
        st.totalA = static_cast<int>(roundHalfEven(s_.Cricket_Marks[k]));
        st.totalB = s_.Cricket_Darts[k];
        // Goes by the loser flag: the loser hands over 999, while the winner, or either player of
        // an unfinished game, hands over the dart count.
        st.bestA = st.loses != 1 ? s_.Cricket_Darts[k] : 999;
        st.write = statsOn[k];
    }
    if (s_.Winner < 1 || s_.Winner > 2) return a;
    a.winnerName = s_.Game_Player_Names[s_.Winner];
    // A reserved name is still returned with the statistics, but earns no achievements.
    if (winnerReserved) return a;
    if (s_.Round_Number == 7) a.achievements.push_back(12);
    for (int l = 1; l <= 2; ++l)
        if (isComputerName(s_.Game_Player_Names[l])) ++a.cpuLevelWrites;
    if (a.cpuLevelWrites > 0) a.cpuAchievements = computerLevelAchievements(cpuLevel);
    return a;
}

std::vector<CricketChartColumn> CricketGame::Chart() const {
    // A round not yet recorded reads as 0, so the current round can be charted before both players
    // have thrown.
    auto at = [](const std::vector<double>& v, int r) { return r < static_cast<int>(v.size()) ? v[r] : 0.0; };
    auto marks = [](double v) {
        // Restored rows can hold other numbers, so marks are rounded and held to 0..9, the range
        // three darts can make.
        const long long m = roundHalfEven(v);
        return static_cast<int>(m < 0 ? 0 : m > 9 ? 9 : m);
    };
    std::vector<CricketChartColumn> cols;
    const int n = s_.Round_Number < 1 ? 1 : s_.Round_Number;
    for (int r = 1; r <= n; ++r) {
        CricketChartColumn c;
        c.round = r;
        c.p1Points = at(s_.Cricket_Round_Points[1], r);
        c.p2Points = at(s_.Cricket_Round_Points[2], r);
        c.p1Marks = marks(at(s_.Cricket_Round_Marks[1], r));
        c.p2Marks = marks(at(s_.Cricket_Round_Marks[2], r));
        c.diff = at(s_.Cricket_Round_Diff, r);
        if (r == n && s_.Winner == 1) {
            c.p2Thrown = false;
            c.p2Points = 0;
            c.p2Marks = 0;
        }
        cols.push_back(c);
    }
    return cols;
}
