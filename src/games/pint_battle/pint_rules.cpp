/*
 * Runs a two-player game on one shared state, s_. Start_New_Game or Restore fills it and draws
 * three numbers; Dart_Landed and Undo then change just the recorded darts, and End_Turn turns
 * those into marks. End_Turn either passes the turn with new numbers or closes the game through
 * gameOver, which adds the result to the running tallies. Game_End_Awards reads the won and lost
 * flags afterwards, so it must run before the next start clears them.
 */
#include "games/pint_battle/pint_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/pint_battle/pint_save.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kAchLastCall = 16;
constexpr int kAchNineShots = 17;
constexpr int kAchScoreless = 36;
// Picture heights in twips: a full glass ends at 10400 - 6980 = 3420.
constexpr double kGlassEmpty = 10400.0;
constexpr double kGlassRange = 6980.0;

// Miss and None both give 0, so a dart that was not thrown costs the same penalty as a miss.
int marksOf(PintDart d) {
    return d == PintDart::X1 ? 1 : d == PintDart::X2 ? 2 : d == PintDart::X3 ? 3 : 0;
}

} // namespace

// Zero means no usable glass size. Both ways of starting a game refuse it, which also keeps
// setOptions from dividing by zero.
int PintGame::Mark_Count_Of(const Pint_Settings& o) {
    switch (o.Marks) {
    case 1:
        return 21;
    case 2:
        return 30;
    case 3:
        return 45;
    case 4: {
        const double v = number_text::leadingNumber(o.Custom_Text.toStdString());
        // Infinity and NaN have no whole-number value, so they are refused before the rounding.
        if (!std::isfinite(v)) return 0;
        // The range is tested after rounding, with halves going to the even number: 9.5 counts as
        // 10, while 8.5 becomes 8 and is refused.
        const long long m = number_text::roundHalfEven(v);
        return m >= 9 && m <= 999 ? static_cast<int>(m) : 0;
    }
    default:
        return 0;
    }
}

// Takes the last two characters, or the last one of a shorter text: "T20" leaves "20" and "S5"
// leaves "5". Without the shorter case "S5" would keep its letter in front and not read as a
// number.
int PintGame::Number_Hit(const std::string& text) {
    const std::string tail =
        text.size() < 3 ? text.substr(text.empty() ? 0 : text.size() - 1) : text.substr(text.size() - 2);
    return game_rules::Leading_Whole(tail);
}

// Needs a nonzero markCount. A new game's miss penalty is clamped here without a message, whereas
// Restore has already refused one outside 0 to 3.
void PintGame::setOptions(const Pint_Settings& options, int markCount) {
    s_.options = options;
    s_.Miss = std::clamp(options.Miss, 0, 3);
    s_.MarkCount = markCount;
    s_.BeerInc = kGlassRange / markCount;
}

// Wins and losses carry over from game to game for the same players. The new names must be in
// place first, because they are compared with the previous ones to decide whose tallies restart.
void PintGame::takeNames(const std::array<std::string, 3>& boxes) {
    game_rules::Take_Player_Names(boxes, s_.Names, 2);
    game_rules::Restart_Tallies_Of_New_Players(s_.Names, s_.Previous_Player_Names, s_.Pint_Wins,
                                               s_.Pint_Losses, 2);
}

void PintGame::newNumbers(const std::function<float()>& random) {
    for (int k = 1; k <= 3; ++k) {
        // A random value of 0.37 gives 7.4, cut to 7, plus 1 is 8. The clamp on the next line
        // catches a generator that returns exactly 1, which would give 21. Equal numbers within a
        // turn are allowed.
        const int v = static_cast<int>(random() * 20.0f) + 1;
        s_.Chalk_Number[k] = std::clamp(v, 1, 20);
        s_.Dart_Result[k] = PintDart::None;
    }
    s_.Dart_Number = 1;
}

bool PintGame::Start_New_Game(const Pint_Settings& options, const std::array<std::string, 3>& boxes,
                              const std::function<float()>& random) {
    // Tested before anything is written, so a refused glass size leaves the current game as it
    // was.
    const int count = Mark_Count_Of(options);
    if (count == 0) return false;
    for (int i = 1; i <= 2; ++i) {
        s_.Pint_Throws[i] = 0;
        s_.Pint_Marks_Scored[i] = 0;
        s_.Pint_Won[i] = 0;
        s_.Pint_Lost[i] = 0;
        s_.Scoreless_Turns[i] = 0;
    }
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    setOptions(options, count);
    takeNames(boxes);
    newNumbers(random);
    s_.LastChance = false;
    s_.Game_In_Progress = true;
    return true;
}

void PintGame::Restore(const PintSaveData& d, const std::function<float()>& random) {
    // Every check stands ahead of the first write to s_, so a rejected save leaves the present
    // game untouched.
    if (d.options.Miss < 0 || d.options.Miss > 3) throw std::invalid_argument("miss penalty out of range");
    const int count = Mark_Count_Of(d.options);
    if (count == 0) throw std::invalid_argument("glass size out of range");
    if (d.currentPlayer < 1 || d.currentPlayer > 2)
        throw std::invalid_argument("current player out of range");
    if (d.round < 1) throw std::invalid_argument("round out of range");
    for (int i = 1; i <= 2; ++i) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(d.marks[i] >= 0 && d.marks[i] <= count)) throw std::invalid_argument("marks out of range");
        if (d.throws[i] < 0) throw std::invalid_argument("darts out of range");
    }
    for (int i = 1; i <= 2; ++i) {
        s_.Pint_Won[i] = 0;
        s_.Pint_Lost[i] = 0;
        // The save holds no count of scoreless turns, so a streak starts again after loading.
        s_.Scoreless_Turns[i] = 0;
        s_.Pint_Marks_Scored[i] = d.marks[i];
        s_.Pint_Throws[i] = d.throws[i];
    }
    setOptions(d.options, count);
    s_.Round_Number = d.round;
    s_.Current_Player = d.currentPlayer;
    takeNames(d.names);
    // The drawn numbers and darts already thrown are not saved either; the player begins the turn
    // afresh.
    newNumbers(random);
    // Saved during player 2's last chance: player 1's glass is full and player 2 is to throw.
    s_.LastChance = s_.Pint_Marks_Scored[1] > s_.MarkCount - 1 && s_.Current_Player == 2;
    s_.Game_In_Progress = true;
}

// Darts of an unfinished turn are left out, and the description stays empty here.
PintSaveData PintGame::Save_Data() const {
    PintSaveData d;
    d.options = s_.options;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = 2;
    for (int i = 1; i <= 2; ++i) {
        d.names[i] = s_.Names[i];
        d.marks[i] = s_.Pint_Marks_Scored[i];
        d.throws[i] = s_.Pint_Throws[i];
    }
    return d;
}

PintDart PintGame::Dart_Landed(int dart, const std::string& markText) {
    if (!s_.Game_In_Progress || dart < 1 || dart > 3) return PintDart::None;
    PintDart result = PintDart::Miss;
    // The text must hit the number drawn for this very dart: with 17 drawn, "T17" is a treble and
    // "T7" a miss. Drawn numbers are at least 1, so a text that reads as 0 cannot match.
    if (Number_Hit(markText) == s_.Chalk_Number[dart] && !markText.empty()) {
        switch (markText[0]) {
        case 'S':
            result = PintDart::X1;
            break;
        case 'D':
            result = PintDart::X2;
            break;
        case 'T':
            result = PintDart::X3;
            break;
        default:
            break;
        }
    }
    s_.Dart_Result[dart] = result;
    // Follows the dart just reported, so it stands at 4 after the third.
    s_.Dart_Number = dart + 1;
    return result;
}

// Returns the dart to throw again, or 0 when there is nothing to take back. No marks need
// restoring, since they are counted at End_Turn.
int PintGame::Undo() {
    if (!s_.Game_In_Progress || s_.Dart_Number <= 1) return 0;
    --s_.Dart_Number;
    s_.Dart_Result[s_.Dart_Number] = PintDart::None;
    return s_.Dart_Number;
}

void PintGame::scoreless(std::vector<TurnEffect>& effects) {
    // Called only for a turn without marks.
    const int p = s_.Current_Player;
    ++s_.Scoreless_Turns[p];
    // Testing for exactly 3 gives the achievement once per streak; a fourth empty turn raises the
    // count past it, and a turn with marks sets it back to 0.
    if (s_.Scoreless_Turns[p] == 3 && !game_rules::Earns_No_Achievements(s_.Names[p]))
        effects.push_back(TurnEffect::Achievement(kAchScoreless, s_.Names[p]));
}

PintTurnResult PintGame::End_Turn(const std::function<float()>& random) {
    PintTurnResult r;
    if (!s_.Game_In_Progress) return r;
    const int p = s_.Current_Player;
    r.ended = true;
    r.player = p;
    int turnMarks = 0;
    int fillDart = 0;
    // The glass counts as full above this value, not at it. Marks are real numbers and a save may
    // hold fractions: in a 21 glass, 20.5 is already full.
    const double full = s_.MarkCount - 1;
    // Darts are scored in order and the loop stops at the one that fills the glass, so later darts
    // neither pour nor cost anything.
    for (int k = 1; k <= 3 && r.outcome == PintOutcome::None && fillDart == 0; ++k) {
        const int m = marksOf(s_.Dart_Result[k]);
        if (m > 0) {
            s_.Pint_Marks_Scored[p] += m;
            turnMarks += m;
        } else {
            s_.Pint_Marks_Scored[p] -= s_.Miss;
            // The turn's total is floored after each dart, so order matters. With a penalty of 3,
            // a single, a miss and a treble go 1, 0, 3.
            turnMarks = std::max(0, turnMarks - s_.Miss);
        }
        // Overshoot is lost from the glass but not from the turn's total: a treble at 20 of 21
        // stops at 21 and still counts 3 marks.
        s_.Pint_Marks_Scored[p] = std::clamp(s_.Pint_Marks_Scored[p], 0.0, static_cast<double>(s_.MarkCount));
        // In the last chance player 2 can tie or fail, never win, so the usual fill test below is
        // skipped. One of the two outcomes is certain by the third dart.
        if (s_.LastChance && p == 2) {
            if (s_.Pint_Marks_Scored[2] > full) {
                r.outcome = PintOutcome::Tie;
                fillDart = k;
            } else if (k == 3) {
                r.outcome = PintOutcome::LastChanceMissed;
                fillDart = 3;
            }
            continue;
        }
        if (s_.Pint_Marks_Scored[p] > full) {
            if (p == 2) {
                r.outcome = PintOutcome::Player2Fills;
            } else if (s_.Pint_Marks_Scored[2] < s_.MarkCount - 9) {
                // Nine marks is the most three darts can pour. In a 21 glass, player 2 at 11
                // cannot catch up and loses at once; at 12, three trebles would just fill it, so
                // the last chance is given.
                r.outcome = PintOutcome::Player1Fills;
            } else {
                // The outcome stays None on purpose: the fill dart ends the loop, and the turn
                // passes to player 2 through the ordinary case below.
                s_.LastChance = true;
            }
            fillDart = k;
        }
    }
    r.turnMarks = turnMarks;
    const std::string& name = s_.Names[p];
    const bool mayEarn = !game_rules::Earns_No_Achievements(name);
    r.effects.push_back(TurnEffect::Sound(std::to_string(turnMarks) + " Marks", true));
    auto nineShots = [&] {
        if (turnMarks == 9 && mayEarn) r.effects.push_back(TurnEffect::Achievement(kAchNineShots, name));
    };
    auto countScoreless = [&] {
        if (turnMarks != 0)
            s_.Scoreless_Turns[p] = 0;
        else
            scoreless(r.effects);
    };
    // Sets the flags of both players, with 0 meaning a tie. It has to run before gameOver, which
    // adds these flags to the tallies and recognises a tie by them.
    auto setResult = [&](int winner) {
        for (int i = 1; i <= 2; ++i) {
            s_.Pint_Won[i] = winner == i ? 1 : 0;
            s_.Pint_Lost[i] = winner != 0 && winner != i ? 1 : 0;
        }
    };
    switch (r.outcome) {
    case PintOutcome::Tie:
        setResult(0);
        s_.Pint_Throws[2] += fillDart;
        if (mayEarn) r.effects.push_back(TurnEffect::Achievement(kAchLastCall, name));
        r.end = gameOver(2);
        break;
    case PintOutcome::LastChanceMissed:
        setResult(1);
        s_.Pint_Throws[2] += 3;
        nineShots();
        r.end = gameOver(1);
        break;
    case PintOutcome::Player2Fills:
        setResult(2);
        s_.Pint_Throws[2] += fillDart;
        countScoreless();
        nineShots();
        r.end = gameOver(2);
        break;
    case PintOutcome::Player1Fills:
        setResult(1);
        s_.Pint_Throws[1] += fillDart;
        nineShots();
        countScoreless();
        r.end = gameOver(1);
        break;
    case PintOutcome::None:
        nineShots();
        countScoreless();
        // True here just after player 1 has filled the glass, since player 2's last chance always
        // ends the game. Player 1 is therefore charged the darts up to the fill, not three.
        if (s_.LastChance) {
            r.lastChanceMessage = true;
            s_.Pint_Throws[p] += fillDart;
        } else {
            // A turn counts as three darts even when fewer were thrown.
            s_.Pint_Throws[p] += 3;
        }
        ++s_.Current_Player;
        if (s_.Current_Player > 2) {
            s_.Current_Player = 1;
            ++s_.Round_Number;
            r.newRound = true;
        }
        // Clears the recorded darts, so it must follow the scoring. The computer test after it
        // looks at the player who is now to throw.
        newNumbers(random);
        r.computerToThrow = Current_Is_Computer();
        return r;
    }
    r.gameOver = true;
    return r;
}

PintEnd PintGame::gameOver(int player) {
    s_.Game_In_Progress = false;
    PintEnd e;
    e.gameOverPlayer = player;
    for (int i = 1; i <= 2; ++i) {
        s_.Pint_Wins[i] += s_.Pint_Won[i];
        s_.Pint_Losses[i] += s_.Pint_Lost[i];
    }
    // Row 0 stays blank so that rows are indexed by player number.
    e.rows.assign(3, GameOverRow{});
    for (int i = 1; i <= 2; ++i) {
        GameOverRow& row = e.rows[static_cast<size_t>(i)];
        row.name = s_.Names[i];
        row.wins = s_.Pint_Wins[i];
        row.losses = s_.Pint_Losses[i];
        // No darts counted (player 1 won before player 2 threw): 0, never a division by zero.
        row.average = game_rules::Average_Of(s_.Pint_Marks_Scored[i], s_.Pint_Throws[i]);
    }
    // Equal flags mean a tie, where the winner remains -1 and no records are checked. Otherwise
    // the caller must have passed the winner's number.
    if (s_.Pint_Won[1] == s_.Pint_Won[2]) {
        e.winner = -1;
    } else {
        e.winner = player;
        e.checkRecords = !isComputerName(s_.Names[player]);
    }
    return e;
}

// The new level is first tested at End_Turn, after a dart has been scored. A 21 glass set to full
// and followed by three misses at penalty 1 ends at 18, without a win.
bool PintGame::Adjust_Fill(int marks) {
    if (!s_.Game_In_Progress || marks < 0 || marks > s_.MarkCount) return false;
    s_.Pint_Marks_Scored[s_.Current_Player] = marks;
    return true;
}

double PintGame::Glass_Height(double marks) const {
    return kGlassEmpty - marks * s_.BeerInc;
}

// The scale is upside down: in a 21 glass, 21 marks sit at 0 and 5 marks at 16. Marks_From_Slider
// undoes it by the same subtraction.
int PintGame::Slider_Value(double marks) const {
    return static_cast<int>(std::lround(std::fabs(marks - s_.MarkCount)));
}

int PintGame::Marks_From_Slider(int value) const {
    return std::abs(value - s_.MarkCount);
}

// Three equal numbers must be tested first, because they would also pass as "Left". In each pair
// one marker is hidden, so two do not stand beside the same number.
PintDuplicates PintGame::Check_Duplicates(const std::array<int, 4>& n) {
    PintDuplicates d;
    if (n[1] == n[2] && n[2] == n[3]) {
        d.type = "All";
        d.shown = {false, true, false, false};
    } else if (n[1] == n[2]) {
        d.type = "Left";
        d.shown[2] = false;
    } else if (n[1] == n[3]) {
        d.type = "Outer";
        d.shown[3] = false;
    } else if (n[2] == n[3]) {
        d.type = "Right";
        d.shown[3] = false;
    }
    return d;
}

int PintGame::Cycle_Length(const std::string& type) {
    if (type == "All") return 3;
    if (type == "Left" || type == "Right" || type == "Outer") return 2;
    return 0;
}

int PintGame::Marker_At(const std::string& type, int cycle) {
    const int len = Cycle_Length(type);
    if (len == 0) return 0;
    // Wraps any tick into 1 to len; adding len covers negative remainders. With three markers tick
    // 4 gives 1, and with two markers tick 0 gives 2.
    const int c = ((cycle - 1) % len + len) % len + 1;
    // Turns the step into a marker: "Right" alternates 2 and 3, "Outer" 1 and 3, and the others
    // use the step itself.
    if (type == "Right") return c + 1;
    if (type == "Outer") return c == 1 ? 1 : 3;
    return c;
}

std::optional<int> PintGame::Marker_Number(const std::string& numberText) {
    if (!number_text::isNumeric(numberText)) return std::nullopt;
    const double v = number_text::leadingNumber(numberText);
    // Comparing with the floor refuses fractions such as 7.5 instead of cutting them to a board
    // number.
    if (v != std::floor(v) || v < 1 || v > 20) return std::nullopt;
    return static_cast<int>(v);
}

std::string PintGame::Clean_Marks_Text(std::string text) {
    while (!text.empty() && !number_text::isNumeric(text))
        text.pop_back();
    return text;
}

bool PintGame::Current_Is_Computer() const {
    // Before the first game the current player is 0, and the range test keeps that from being used
    // as an index.
    const int p = s_.Current_Player;
    return s_.Game_In_Progress && p >= 1 && p <= 2 && isComputerName(s_.Names[p]);
}

GameEndAwards PintGame::Game_End_Awards(const PintEnd& end, const std::array<bool, 3>& statsOn,
                                        int cpuLevel) const {
    GameEndAwards a;
    a.stats.assign(3, StatsHandOff{});
    for (int j = 1; j <= 2; ++j) {
        StatsHandOff& st = a.stats[static_cast<size_t>(j)];
        st.wins = s_.Pint_Won[j];
        st.loses = s_.Pint_Lost[j];
        st.totalA = static_cast<int>(number_text::roundHalfEven(s_.Pint_Marks_Scored[j]));
        st.totalB = s_.Pint_Throws[j];
        // A player who did not win hands over 999 in place of a dart count, so a short lost game
        // does not pass for a best one.
        st.bestA = s_.Pint_Won[j] == 1 ? s_.Pint_Throws[j] : 999;
        st.write = statsOn[static_cast<size_t>(j)];
    }
    // Statistics are already filled in at this point, so a tie still returns them, without a
    // winner or achievements.
    if (end.winner < 1 || end.winner > 2) return a;
    a.winnerName = s_.Names[end.winner];
    if (game_rules::Earns_No_Achievements(a.winnerName)) return a;
    for (int j = 1; j <= 2; ++j)
        if (isComputerName(s_.Names[j])) ++a.cpuLevelWrites;
    if (a.cpuLevelWrites > 0) a.cpuAchievements = computerLevelAchievements(cpuLevel);
    return a;
}
