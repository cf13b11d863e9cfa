/*
 * Runs the game over one shared state. Start_New_Game or Restore fills it; Dart_Landed and Undo
 * then change just the darts of the current turn, and End_Turn judges them, changes the score and
 * passes the turn on. A Shanghai or the end of the last round takes End_Turn into gameOver, which
 * settles winner, tie and tallies and closes the game. Game_End has to come after that, because it
 * reads the flags and totals gameOver leaves behind. Players and darts are counted from 1.
 */
#include "games/shanghai/shanghai_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/shanghai/shanghai_save.h"
#include "platform/random_source.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

using game_rules::isReservedName;

namespace {

// The start is held to 19 at most so that start + 1 is never above 20, which the second clamp
// needs for a valid range. A start of 25 with a stop of 3 becomes 19 and 20.
Shanghai_Settings normalised(Shanghai_Settings o) {
    const int start = std::clamp(o.First(), 1, 19);
    o.Start = QString::number(start);
    o.Stop = QString::number(std::clamp(o.Last(), start + 1, 20));
    o.Triple_Round = std::clamp(o.Triple_Round, 1, 20);
    return o;
}

bool startsWith(const std::string& text, char c) {
    return !text.empty() && text[0] == c;
}

} // namespace

std::vector<int> Shanghai_Stop_List(int start) {
    std::vector<int> list;
    for (int n = start + 1; n <= 20; ++n)
        list.push_back(n);
    return list;
}

// A current stop of 0 means none chosen. Start 3 with stop 0 and default 7 gives 7; start 9 with
// stop 7 gives 10.
int Shanghai_Stop_After_Start(int start, int currentStop, int defaultStop) {
    const int remembered = currentStop != 0 ? currentStop : defaultStop;
    return start >= remembered ? start + 1 : remembered;
}

std::vector<int> Shanghai_Shuffle(int n) {
    std::vector<int> order;
    if (n <= 0) return order;
    // One entry more than n, so that positions 1..n index it directly.
    std::vector<bool> drawn(static_cast<size_t>(n) + 1, false);
    // Each draw is thrown away when its position was drawn before. A random sequence that never
    // completes the order (it cannot happen with the program's generator) is cut off after plenty of
    // draws, and the positions still missing follow in their order.
    for (long draws = 0; static_cast<int>(order.size()) < n && draws < 10000L * n; ++draws) {
        // With n = 4 and a draw of 0.6 the product is 2.4 and k is 3. The clamp keeps k a valid
        // index even if the product reaches n.
        const float product = static_cast<float>(n) * platform::Rnd();
        const int k = std::clamp(static_cast<int>(product) + 1, 1, n);
        if (drawn[static_cast<size_t>(k)]) continue;
        drawn[static_cast<size_t>(k)] = true;
        order.push_back(k);
    }
    // Adds nothing when the draws completed the order.
    for (int k = 1; k <= n; ++k)
        if (!drawn[static_cast<size_t>(k)]) order.push_back(k);
    return order;
}

int Shanghai_Dart_Marks(const std::string& markText, int target) {
    // The whole text after the ring letter must equal the number, so "T2" does not count for 20.
    // The length test also covers a dart not thrown, whose text is empty.
    if (markText.size() < 2 || markText.substr(1) != std::to_string(target)) return 0;
    switch (markText[0]) {
    case 'S':
        return 1;
    case 'D':
        return 2;
    case 'T':
        return 3;
    default:
        return 0;
    }
}

// Leaves names, options and the win and loss tallies alone, so the tallies can run on over several
// games.
void ShanghaiGame::reset() {
    for (int i = 1; i <= Max_Players; ++i) {
        s_.Player_Score[i] = 0;
        s_.Hit_Count[i] = 0;
        s_.Shanghai_Darts[i] = 0;
        s_.Scoreless_Turns[i] = 0;
        s_.Turn_History[i].clear();
        s_.Leader_Mark[i] = false;
        s_.Shanghai_Score[i] = 0;
        s_.Shanghai_Marks[i] = 0;
        s_.Shanghai_Won_Game[i] = 0;
        s_.Shanghai_Lost_Game[i] = 0;
    }
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Leader_Score = 0;
    s_.Winner = 0;
    s_.Shanghai_Thrown = false;
    s_.Dart_Value = {};
}

// The scores and Leader_Score must be set before this call, because the leader marks at the end
// are worked out from them. Both callers run reset first, and Restore also fills in the saved
// scores.
void ShanghaiGame::takeNames(const std::array<std::string, 13>& boxes, bool shuffle) {
    s_.Number_Of_Players =
        std::max(2, game_rules::Take_Player_Names(boxes, s_.Game_Player_Names, Max_Players));
    if (shuffle) {
        const std::vector<int> order = Shanghai_Shuffle(s_.Number_Of_Players);
        std::vector<std::string> copied;
        // The names are copied out first, since writing them back in place would overwrite names
        // still to be read. An order of 3, 1, 2 puts the player of box 3 first.
        for (int k : order)
            copied.push_back(s_.Game_Player_Names[k]);
        for (int j = 1; j <= s_.Number_Of_Players; ++j)
            s_.Game_Player_Names[j] = copied[static_cast<size_t>(j - 1)];
    }
    // Comes after the shuffle because the tallies are indexed by playing position.
    game_rules::Restart_Tallies_Of_New_Players(s_.Game_Player_Names, s_.Previous_Player_Names,
                                               s_.Shanghai_Wins, s_.Shanghai_Losses, Max_Players);
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        s_.Leader_Mark[i] = s_.Player_Score[i] >= s_.Leader_Score;
}

// Shanghai_Rounds is not recounted, so a new stop number leaves the length of a running game as it
// was.
void ShanghaiGame::Set_Options(const Shanghai_Settings& options) {
    s_.options = normalised(options);
}

void ShanghaiGame::Start_New_Game(const Shanghai_Settings& options,
                                  const std::array<std::string, 13>& boxes) {
    s_.options = normalised(options);
    reset();
    // Both ends count: start 5 and stop 11 make 7 rounds.
    s_.Shanghai_Rounds = s_.options.Last() - s_.options.First() + 1;
    takeNames(boxes, s_.options.Random == 1);
    s_.Shanghai_Target = s_.options.First();
    s_.Loaded_Game = false;
    s_.Game_In_Progress = true;
}

// Every check stands before the first change to the state, so a refused save leaves the present
// game as it was. Scores are not checked for sign, as Edit_Score allows negative ones.
void ShanghaiGame::Restore(const ShanghaiSaveData& d) {
    auto refuse = [](const std::string& why) { throw std::invalid_argument(why); };
    // The options were read as their lists' entries; the stop must lie after the start.
    const int start = d.options.First(), stop = d.options.Last();
    if (stop <= start) refuse("stop number");
    const std::string number = number_text::trimmed(d.currentNumber);
    if (!number_text::isNumeric(number)) refuse("current number");
    const double target = number_text::leadingNumber(number);
    // Tested as a double, before the number is cut to an int.
    if (target < 1 || target > 20) refuse("current number");
    if (d.numberPlayers < 2 || d.numberPlayers > Max_Players) refuse("number of players");
    if (d.currentPlayer < 1 || d.currentPlayer > d.numberPlayers) refuse("current player");
    if (d.round < 1 || d.round > stop - start + 1) refuse("round");
    for (int i = 1; i <= d.numberPlayers; ++i)
        if (d.throws[i] < 0 || d.marks[i] < 0) refuse("counts of player " + std::to_string(i));

    s_.options = d.options;
    // Has to run before the saved values are filled in, since it sets scores, counts, round and
    // player back to their starting values.
    reset();
    s_.Shanghai_Rounds = stop - start + 1;
    std::array<std::string, 13> boxes{};
    for (int i = 1; i <= d.numberPlayers; ++i) {
        // A third player saved without a name becomes "Player 3".
        boxes[i] = d.names[i].empty() ? "Player " + std::to_string(i) : d.names[i];
        s_.Player_Score[i] = d.scores[i];
        s_.Shanghai_Darts[i] = d.throws[i];
        s_.Hit_Count[i] = d.marks[i];
    }
    s_.Leader_Score = d.leaderScore;
    s_.Round_Number = d.round;
    s_.Current_Player = d.currentPlayer;
    s_.Shanghai_Target = static_cast<int>(number_text::wholePart(target));
    takeNames(boxes, false); // a resumed game keeps its order whatever the random option says
    s_.Loaded_Game = true;
    s_.Game_In_Progress = true;
}

// The darts of an unfinished turn, the turn history and the runs of scoreless turns are not part
// of the save. A restored game therefore begins the current player's turn afresh, with those runs
// at 0.
ShanghaiSaveData ShanghaiGame::Save_Data() const {
    ShanghaiSaveData d;
    d.options = s_.options;
    d.currentNumber = std::to_string(s_.Shanghai_Target);
    d.leaderScore = s_.Leader_Score;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int i = 1; i <= s_.Number_Of_Players && i <= Max_Players; ++i) {
        d.names[i] = s_.Game_Player_Names[i];
        d.scores[i] = s_.Player_Score[i];
        d.throws[i] = s_.Shanghai_Darts[i];
        d.marks[i] = s_.Hit_Count[i];
    }
    return d;
}

// The tallies last from game to game until they are cleared here.
void ShanghaiGame::Unload() {
    s_.Shanghai_Wins = {};
    s_.Shanghai_Losses = {};
    s_.Game_In_Progress = false;
}

// The score is left alone until End_Turn, which is why Undo has nothing but the dart to take back.
void ShanghaiGame::Dart_Landed(int dart, const std::string& markText) {
    game_rules::Record_Dart(s_.Dart_Value, dart, markText);
}

int ShanghaiGame::Undo() {
    return s_.Game_In_Progress ? game_rules::Take_Back_Last_Dart(s_.Dart_Value) : 0;
}

// Compares the round's count, not its number: with start 5, a Triple_Round of 3 falls on number 7.
bool ShanghaiGame::Is_Mandatory_Round() const {
    return s_.options.Triple && s_.options.Triple_Round == s_.Round_Number;
}

void ShanghaiGame::leaderPass() {
    game_rules::Mark_Leaders(s_.Number_Of_Players, s_.Player_Score, s_.Leader_Score, s_.Leader_Mark);
}

ShanghaiEdit ShanghaiGame::Edit_Score(const std::string& text) {
    if (!s_.Game_In_Progress) return ShanghaiEdit::Closed;
    const std::string t = number_text::trimmed(text);
    if (t.empty()) return ShanghaiEdit::Closed;
    if (!number_text::isNumeric(t)) return ShanghaiEdit::Refused;
    const double v = number_text::leadingNumber(t);
    // The range is tested before the cast to int, which could not hold every double. 9999.5 passes
    // and becomes 9999.
    if (!std::isfinite(v) || v < -999 || v >= 10000) return ShanghaiEdit::Refused;
    s_.Player_Score[s_.Current_Player] = static_cast<int>(number_text::wholePart(v));
    // The leader score is worked out anew from all players because a correction can lower it. It
    // starts from 0, so it stays 0 when every score is negative.
    s_.Leader_Score = 0;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (s_.Player_Score[i] > s_.Leader_Score) s_.Leader_Score = s_.Player_Score[i];
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        s_.Leader_Mark[i] = s_.Player_Score[i] >= s_.Leader_Score;
    return ShanghaiEdit::Taken;
}

// The order matters: the darts are judged, the score and leader score updated, a Shanghai tested,
// and only then does the turn move on. The caller learns from the result what to show, play or
// start next.
ShanghaiTurnResult ShanghaiGame::End_Turn() {
    ShanghaiTurnResult r;
    r.player = s_.Current_Player;
    if (!s_.Game_In_Progress) return r;
    r.scored = true;
    const int p = s_.Current_Player;
    const std::string& name = s_.Game_Player_Names[p];
    const bool reserved = isReservedName(name);
    const auto& dv = s_.Dart_Value;
    // A turn counts as three darts even when fewer landed, so darts / 3 is the number of turns
    // played.
    s_.Shanghai_Darts[p] += 3;

    // The weights 1, 5 and 10 for single, double and treble add up to 16 only with one of each.
    // The marks would not tell: 1 + 2 + 3 is 6, but so are three doubles.
    int ring = 0;
    bool treble = false;
    std::string digits;
    for (int d = 1; d <= 3; ++d) {
        const int m = Shanghai_Dart_Marks(dv[d], s_.Shanghai_Target);
        if (m > 0) {
            r.hits += 1;
            r.marks += m;
            ring += m == 1 ? 1 : m == 2 ? 5 : 10;
            treble = treble || m == 3;
        }
        digits += (d > 1 ? "," : "") + std::to_string(m);
    }

    // Any treble thrown three times alike counts here, whether or not it is the round's number.
    if (dv[1] == dv[2] && dv[2] == dv[3] && startsWith(dv[1], 'T') && !reserved)
        r.effects.push_back(TurnEffect::Achievement(23, name));
    if (r.hits > 0) {
        s_.Scoreless_Turns[p] = 0;
    } else {
        s_.Scoreless_Turns[p] += 1;
        // Testing for exactly 3 gives the achievement once in a run of misses, not again on the
        // fourth.
        if (s_.Scoreless_Turns[p] == 3 && !reserved) r.effects.push_back(TurnEffect::Achievement(36, name));
    }
    if (startsWith(dv[1], 'D') && startsWith(dv[2], 'D') && startsWith(dv[3], 'D') && !reserved)
        r.effects.push_back(TurnEffect::Achievement(26, name));

    // With target 7 and darts worth 1, 0 and 3 marks this is 7 x 4 = 28 when multiples count, else
    // 7 x 2 = 14.
    r.points = s_.Shanghai_Target * (s_.options.Multiplier ? r.marks : r.hits);
    int& score = s_.Player_Score[p];
    // A missed mandatory round adds none of the turn's points, even if singles or doubles hit.
    if (Is_Mandatory_Round() && !treble) {
        r.mandatoryMiss = true;
        if (s_.options.Miss == 0) {
            score = 0;
        } else {
            const float half = static_cast<float>(score) / 2.0f;
            // Halves round up: 45 gives 22.5 and then 23.
            score = static_cast<int>(std::ceil(half));
        }
        // The player may have been the leader before the drop, so the leader score is found again
        // from all scores.
        s_.Leader_Score = 0;
        for (int i = 1; i <= s_.Number_Of_Players; ++i)
            if (s_.Player_Score[i] >= s_.Leader_Score) s_.Leader_Score = s_.Player_Score[i];
    } else {
        score += r.points;
    }
    if (score > s_.Leader_Score) s_.Leader_Score = score;

    r.historyLine = std::to_string(s_.Round_Number) + ") " + digits + " = " + std::to_string(r.points);
    s_.Turn_History[p] += r.historyLine + "\r\n";
    s_.Hit_Count[p] += r.hits;

    // The winner is passed on by position, so a Shanghai wins even from behind on points. It
    // contains a treble and so can never be a mandatory miss.
    if (ring == 16) {
        s_.Game_In_Progress = false;
        s_.Shanghai_Thrown = true;
        leaderPass();
        r.effects.push_back(TurnEffect::Sound("Shanghai", true));
        r.gameOver = true;
        r.over = gameOver(p);
        return r;
    }

    s_.Current_Player += 1;
    if (s_.Current_Player > s_.Number_Of_Players) {
        s_.Current_Player = 1;
        s_.Round_Number += 1;
        r.newRound = true;
    }
    if (s_.Round_Number > s_.Shanghai_Rounds) {
        // The round is put back so that the state stays on the last round played instead of one
        // past it.
        s_.Round_Number -= 1;
        r.newRound = false;
        r.gameOver = true;
        r.over = gameOver(0);
        return r;
    }
    // Needs the round already moved on: start 5 in round 3 gives 7.
    s_.Shanghai_Target = s_.options.First() + s_.Round_Number - 1;
    leaderPass();
    // dv refers to this same array, so it is emptied only after the turn has been judged.
    s_.Dart_Value = {};
    r.effects.push_back(TurnEffect::Sound(std::to_string(r.marks) + " Marks", true));
    r.computerNext = s_.Game_Player_Names[s_.Current_Player] == "Computer";
    return r;
}

// A position from 1 to n names the thrower of a Shanghai; 0 asks for the winner by score.
ShanghaiGameOver ShanghaiGame::gameOver(int position) {
    ShanghaiGameOver over;
    s_.Game_In_Progress = false;
    const int n = s_.Number_Of_Players;
    int winner = 1;
    bool tie = false;
    int best = INT_MIN;
    if (position >= 1 && position <= n) {
        winner = position;
        over.shanghai = true;
    } else {
        // The highest score wins; a shared highest score is a tie.
        for (int i = 1; i <= n; ++i) {
            // A new best cancels an earlier tie. Scores 40, 40, 55 end with player 3 and no tie,
            // while 40, 55, 55 give player 2 and a tie.
            if (s_.Player_Score[i] > best) {
                best = s_.Player_Score[i];
                winner = i;
                tie = false;
            } else if (s_.Player_Score[i] == best) {
                tie = true;
            }
        }
    }
    over.rows.assign(n + 1, GameOverRow{});
    for (int i = 1; i <= n; ++i) {
        const bool top = over.shanghai ? i == winner : s_.Player_Score[i] == best;
        // In a tie the players on the top score neither win nor lose; the others still lose.
        const bool won = top && !tie;
        const bool lost = !top;
        s_.Shanghai_Won_Game[i] = won ? 1 : 0;
        s_.Shanghai_Lost_Game[i] = lost ? 1 : 0;
        s_.Shanghai_Wins[i] += s_.Shanghai_Won_Game[i];
        s_.Shanghai_Losses[i] += s_.Shanghai_Lost_Game[i];
        s_.Shanghai_Score[i] = s_.Player_Score[i];
        const int darts = s_.Shanghai_Darts[i];
        // A Shanghai in the first round can leave later players without a turn; for them darts / 3
        // would be 0 and must not divide.
        s_.Shanghai_Marks[i] = darts < 3 ? 0 : s_.Hit_Count[i];
        double mpr = 0;
        // The average is formatted and read back, so the row carries the rounded value.
        if (s_.Hit_Count[i] != 0 && darts >= 3)
            mpr = number_text::leadingNumber(number_text::formatAverage(
                static_cast<float>(static_cast<double>(s_.Hit_Count[i]) / (darts / 3))));
        GameOverRow& row = over.rows[i];
        row.name = s_.Game_Player_Names[i];
        row.wins = s_.Shanghai_Wins[i];
        row.losses = s_.Shanghai_Losses[i];
        row.average = mpr;
        row.statsOn = true;
    }
    over.winner = winner;
    over.tie = tie;
    over.checkRecords = s_.Game_Player_Names[winner] != "Computer";
    // -1 makes Game_End leave out the steps meant for a single winner.
    s_.Winner = tie ? -1 : winner;
    return over;
}

// Changes nothing in the game, it just lists what is to be done.
GameEndPlan ShanghaiGame::Game_End(const std::array<bool, 16>& statsOn, int cpuLevel) const {
    GameEndPlan plan;
    const int n = s_.Number_Of_Players;
    plan.stats.assign(n + 1, StatsHandOff{});
    for (int i = 1; i <= n; ++i) {
        StatsHandOff& st = plan.stats[i];
        st.wins = s_.Shanghai_Won_Game[i];
        st.loses = s_.Shanghai_Lost_Game[i];
        st.totalA = s_.Shanghai_Marks[i];
        st.totalB = s_.Shanghai_Darts[i] / 3;
        st.write = statsOn[i];
    }
    for (int i = 1; i <= n; ++i) {
        const std::string& name = s_.Game_Player_Names[i];
        if (isReservedName(name)) continue;
        // The two limits are tested separately, so a score of 520 earns both awards.
        if (s_.Player_Score[i] > 299) plan.steps.push_back(EndStep::Award(18, name));
        if (s_.Player_Score[i] > 499) plan.steps.push_back(EndStep::Award(19, name));
    }
    // Stops here after a tie (-1) or when no game has ended (0).
    if (s_.Winner < 1 || s_.Winner > n) return plan;
    const std::string& winner = s_.Game_Player_Names[s_.Winner];
    bool computer = false;
    for (int i = 1; i <= n; ++i)
        computer = computer || s_.Game_Player_Names[i] == "Computer";
    // The level step is planned whoever wins, the awards just for a winner whose name is not
    // reserved.
    if (computer) {
        plan.steps.push_back(EndStep::Level(winner));
        if (!isReservedName(winner))
            for (const EndStep& step : game_rules::levelAwards(cpuLevel, winner))
                plan.steps.push_back(step);
    }
    if (s_.Shanghai_Thrown && !isReservedName(winner)) plan.steps.push_back(EndStep::Award(20, winner));
    return plan;
}
