/*
 * Keeps the whole state of an '01 match in s_ and changes it turn by turn. A start, a next leg or
 * a restore fills the state; darts then collect in Dart_Value until End_Turn scores them against
 * the thrower's column. End_Turn either passes the turn on or, at exactly zero, lets finishLeg
 * settle the leg and decide whether the match goes on. After a leg that leaves the match open,
 * Start_Next_Leg has to run before more turns are scored. Leg_Awards only reads the finished leg
 * and derives statistics and achievements from it.
 */
#include "games/x01/x01_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/x01/x01_save.h"

#include <algorithm>
#include <stdexcept>

using number_text::formatAverage;
using number_text::leadingNumber;
using number_text::roundHalfEven;

// Separates three outcomes: empty text is a dart without points, unreadable text is invalid, and
// the rest gets points and a double flag. "T20" gives 3 * 20 = 60, "D16" gives 32 and counts as a
// double.
X01DartValue X01_Dart_Value(const std::string& text) {
    X01DartValue v;
    const std::string t = number_text::upper(text);
    if (t.empty()) {
        v.isEmpty = true;
        return v;
    }
    // The bulls are handled before the general form, since their "B" is no number and would end up
    // invalid below.
    if (t == "SB") {
        v.points = 25;
        return v;
    }
    if (t == "DB") {
        v.points = 50;
        v.isDouble = true;
        return v;
    }
    const char kind = t[0];
    const std::string rest = t.substr(1);
    // Text that is not numeric becomes 0, so the range check below rejects it together with
    // numbers outside 1 to 20.
    const long long n = number_text::isNumeric(rest) ? roundHalfEven(leadingNumber(rest)) : 0;
    if ((kind != 'S' && kind != 'D' && kind != 'T') || n < 1 || n > 20) {
        v.invalid = true;
        return v;
    }
    const int mult = kind == 'S' ? 1 : kind == 'D' ? 2 : 3;
    v.points = mult * static_cast<int>(n);
    v.isDouble = kind == 'D';
    return v;
}

// A total of zero means that legs or sets are not being played. Odd legs go to player 1 and even
// legs to player 2, and an even set swaps the two: leg 3 of set 1 starts with player 1, leg 3 of
// set 2 with player 2.
int X01Game::First_Thrower(int totalLegs, int totalSets, int legNumber, int setNumber) {
    const bool oddLeg = legNumber % 2 != 0;
    if (totalLegs == 0) return 1;
    if (totalSets == 0) return oddLeg ? 1 : 2;
    if (setNumber % 2 != 0) return oddLeg ? 1 : 2;
    return oddLeg ? 2 : 1;
}

// Clears what belongs to one leg. Only a next leg carries the finished leg's points and darts into
// the match totals, which has to happen before they are zeroed further down; the other kinds start
// those totals at zero.
void X01Game::resetForStart(StartKind kind) {
    for (int p = 1; p <= 4; ++p) {
        s_.Player_Row[p] = 0;
        if (kind == StartKind::NextLeg) {
            s_.Match_Points[p] += s_.Player_Points[p];
            s_.Match_Darts[p] += s_.Player_Darts[p];
        } else {
            s_.Match_Points[p] = 0;
            s_.Match_Darts[p] = 0;
        }
        s_.Player_Darts[p] = 0;
        s_.Player_Points[p] = 0;
        s_.Player_Won_Leg[p] = 0;
        s_.Player_Lost_Leg[p] = 0;
        s_.Scoreless_Turns[p] = 0;
        s_.Column[p] = {};
    }
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Loaded_Game = false;
    s_.Dart_Value = {};
    dartText_ = {};
}

// Settles names and player count and answers what the boxes should show. Loaded_Game must already
// be right when this runs, because it decides whether wins, legs and sets are kept.
X01Game::StartReport X01Game::takeNames(const std::array<std::string, 5>& boxes) {
    StartReport report;
    report.boxes = boxes;
    // A result of zero leaves the previous player count standing; the next check then raises it to
    // at least two.
    if (const int last = game_rules::Take_Player_Names(boxes, s_.Game_Player_Names, 4))
        s_.Number_Of_Players = last;
    if (s_.Number_Of_Players < 2) s_.Number_Of_Players = 2;
    // Only game type 1 allows more than two players, so the extra names are dropped and the caller
    // is told through twoPlayersOnly.
    if (s_.Number_Of_Players > 2 && s_.options.Game_Type != 1) {
        report.twoPlayersOnly = true;
        s_.Number_Of_Players = 2;
        report.boxes[3].clear();
        report.boxes[4].clear();
        s_.Game_Player_Names[3] = "Player 3";
        s_.Game_Player_Names[4] = "Player 4";
    }
    // Wins and losses carry over from game to game while the same name stays in the same place; a
    // changed name starts at zero. Legs and sets restart with every new match. A loaded game keeps
    // all four as restored.
    for (int i = 1; i <= 4; ++i) {
        if (s_.Game_Player_Names[i] != s_.Previous_Names[i] && !s_.Loaded_Game) {
            s_.Player_Wins[i] = 0;
            s_.Player_Losses[i] = 0;
        }
        s_.Previous_Names[i] = s_.Game_Player_Names[i];
        if (!s_.Loaded_Game) {
            s_.Player_Legs[i] = 0;
            s_.Player_Sets[i] = 0;
        }
    }
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        report.boxes[i] = s_.Game_Player_Names[i];
    return report;
}

X01Game::StartReport X01Game::Start_New_Game(const X01_Settings& options,
                                             const std::array<std::string, 5>& boxes) {
    s_.options = options;
    resetForStart(StartKind::Fresh);
    for (int p = 1; p <= 4; ++p)
        s_.Column[p][0] = ScoreCell{true, options.Start_Value, false, false};
    StartReport report = takeNames(boxes);
    s_.TotalLegs = 0;
    s_.TotalSets = 0;
    s_.LegNumber = 1;
    s_.SetNumber = 1;
    // Game type 1 leaves both totals at zero, which First_Thrower and finishLeg take as a single
    // game.
    if (options.Game_Type == 2) {
        s_.TotalLegs = options.Legs;
    } else if (options.Game_Type == 3) {
        s_.TotalLegs = options.Legs;
        s_.TotalSets = options.Sets;
    }
    s_.Current_Player = First_Thrower(s_.TotalLegs, s_.TotalSets, s_.LegNumber, s_.SetNumber);
    s_.Game_In_Progress = true;
    return report;
}

// Names, wins, legs and sets stay as they are. finishLeg has already advanced the leg and set
// numbers, so First_Thrower picks the starter of the new leg.
void X01Game::Start_Next_Leg() {
    resetForStart(StartKind::NextLeg);
    for (int p = 1; p <= 4; ++p)
        s_.Column[p][0] = ScoreCell{true, s_.options.Start_Value, false, false};
    s_.Current_Player = First_Thrower(s_.TotalLegs, s_.TotalSets, s_.LegNumber, s_.SetNumber);
    s_.Game_In_Progress = true;
}

X01Game::StartReport X01Game::Restore(const X01SaveData& d) {
    // Check everything first, so a damaged save changes nothing.
    auto refuse = [](const std::string& why) { throw std::invalid_argument(why); };
    const X01_Settings& o = d.options;
    if (o.Start_Value < 2 || o.Start_Value > 9999) refuse("start value " + std::to_string(o.Start_Value));
    if (o.Game_Type < 1 || o.Game_Type > 3) refuse("game type " + std::to_string(o.Game_Type));
    if (o.Game_Type >= 2 && o.Legs < 1) refuse("legs " + std::to_string(o.Legs));
    if (o.Game_Type == 3 && o.Sets < 1) refuse("sets " + std::to_string(o.Sets));
    if (d.numberPlayers < 2 || d.numberPlayers > 4) refuse("number of players");
    if (d.round < 1 || d.legNumber < 1 || d.setNumber < 1) refuse("round, leg or set number");
    // With double out a score of 1 can never be finished, so the lowest score accepted is 2.
    const int lowest = o.Double_Out() ? 2 : 1;
    for (int n = 1; n <= d.numberPlayers; ++n)
        if (d.scores[n] < lowest || d.scores[n] > o.Start_Value)
            refuse("score of player " + std::to_string(n));
    for (int n = 1; n <= 4; ++n)
        if (d.throws[n] < 0 || d.matchThrows[n] < 0 || d.wins[n] < 0 || d.losses[n] < 0) refuse("counts");
    for (int n = 1; n <= 2; ++n)
        if (d.legs[n] < 0 || d.sets[n] < 0) refuse("legs or sets won");
    std::array<std::string, 5> boxes{};
    for (int n = 1; n <= 4; ++n)
        if (n <= 2 || n <= d.numberPlayers) boxes[n] = d.names[n];
    // Works out the player count from the highest filled name, with the same limits takeNames
    // applies, so a current player beyond it is refused while the running game is still untouched.
    int players = d.numberPlayers;
    for (int i = 1; i <= 4; ++i)
        if (!boxes[i].empty()) players = i;
    if (players < 2) players = 2;
    if (players > 2 && o.Game_Type != 1) players = 2;
    if (d.currentPlayer < 1 || d.currentPlayer > players) refuse("current player");

    // From here on the state is overwritten. The reset has to precede the assignments below, as it
    // zeroes the same fields.
    s_.options = o;
    resetForStart(StartKind::Loaded);
    s_.Round_Number = d.round;
    s_.Current_Player = d.currentPlayer;
    s_.Number_Of_Players = d.numberPlayers;
    for (int n = 1; n <= 4; ++n) {
        // A save holds only each player's remaining score, so a restored column begins with that
        // score in row 0 instead of the start value.
        if (n <= 2 || n <= d.numberPlayers) s_.Column[n][0] = ScoreCell{true, d.scores[n], false, false};
        s_.Player_Points[n] = d.points[n];
        s_.Player_Darts[n] = d.throws[n];
        s_.Match_Points[n] = d.matchPoints[n];
        s_.Match_Darts[n] = d.matchThrows[n];
        s_.Player_Wins[n] = d.wins[n];
        s_.Player_Losses[n] = d.losses[n];
    }
    for (int n = 1; n <= 4; ++n) {
        s_.Player_Legs[n] = n <= 2 ? d.legs[n] : 0;
        s_.Player_Sets[n] = n <= 2 ? d.sets[n] : 0;
    }
    s_.TotalLegs = o.Game_Type == 1 ? 0 : o.Legs;
    s_.TotalSets = o.Game_Type == 3 ? o.Sets : 0;
    s_.LegNumber = d.legNumber;
    s_.SetNumber = d.setNumber;
    // Set after resetForStart, which clears it, and before takeNames, which would otherwise zero
    // the restored legs and sets.
    s_.Loaded_Game = true;
    StartReport report = takeNames(boxes);
    s_.Game_In_Progress = true;
    return report;
}

// Stores the state as of the last ended turn: darts already thrown in the current turn are not
// included. Legs and sets are kept for two players only, as matches allow no more.
X01SaveData X01Game::Save_Data() const {
    X01SaveData d;
    d.options = s_.options;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int n = 1; n <= 4; ++n) {
        d.names[n] = s_.Game_Player_Names[n];
        d.scores[n] = Player_Score(n);
        d.points[n] = s_.Player_Points[n];
        d.throws[n] = s_.Player_Darts[n];
        d.matchPoints[n] = s_.Match_Points[n];
        d.matchThrows[n] = s_.Match_Darts[n];
        d.wins[n] = s_.Player_Wins[n];
        d.losses[n] = s_.Player_Losses[n];
    }
    for (int n = 1; n <= 2; ++n) {
        d.legs[n] = s_.Player_Legs[n];
        d.sets[n] = s_.Player_Sets[n];
    }
    d.legNumber = s_.LegNumber;
    d.setNumber = s_.SetNumber;
    return d;
}

void X01Game::Dart_Landed(int dart, const std::string& markText) {
    game_rules::Record_Dart(s_.Dart_Value, dart, markText);
}

int X01Game::Undo() {
    return s_.Game_In_Progress ? game_rules::Take_Back_Last_Dart(s_.Dart_Value) : 0;
}

// Answers the highest filled slot rather than the number of filled ones, so a dart in slot 3 alone
// gives 3.
int X01Game::Darts_Thrown() const {
    for (int d = 3; d >= 1; --d)
        if (!s_.Dart_Value[d].empty()) return d;
    return 0;
}

CheckoutInput X01Game::Checkout_Input() const {
    CheckoutInput in;
    // The column changes only when a turn ends or a score is edited, so this is the score before
    // the darts in thrown are taken off.
    in.score = Player_Score(s_.Current_Player);
    in.startValue = s_.options.Start_Value;
    in.doubleIn = s_.options.Double_In();
    in.doubleOut = s_.options.Double_Out();
    in.thrown = s_.Dart_Value;
    return in;
}

int X01Game::Player_Score(int player) const {
    if (player < 1 || player > 4) return 0;
    const ScoreCell& c = s_.Column[player][s_.Player_Row[player]];
    return c.hasValue ? c.value : 0;
}

// Uses the start value minus the remaining score, so an edited score changes the average too. In a
// first leg of 501 with 321 left after 6 darts, it is 180 / 6 = 30.
float X01Game::Player_PPD(int player) const {
    if (player < 1 || player > 4) return 0.0f;
    const int darts = s_.Player_Darts[player] + s_.Match_Darts[player];
    if (darts <= 0) return 0.0f;
    const double points = s_.Match_Points[player] + s_.options.Start_Value - Player_Score(player);
    return static_cast<float>(points / darts);
}

std::string X01Game::Player_PPD_Text(int player) const {
    return formatAverage(Player_PPD(player));
}

// Row 0 holds the opening score and struck rows are already played, so neither can be edited.
bool X01Game::Can_Edit_Row(int player, int row) const {
    if (!s_.Game_In_Progress || player != s_.Current_Player || player < 1 || player > 4) return false;
    if (row <= 0 || row >= Rows) return false;
    const ScoreCell& c = s_.Column[player][row];
    return c.hasValue && !c.struck;
}

// Replaces the thrower's current score in place, without adding a row or counting darts. It must
// lie between the lowest score that is no bust and the start value.
bool X01Game::Edit_Score(const std::string& text) {
    const int p = s_.Current_Player;
    const int row = (p >= 1 && p <= 4) ? s_.Player_Row[p] : 0;
    if (!Can_Edit_Row(p, row) || !number_text::isNumeric(text)) return false;
    const double v = number_text::wholePart(leadingNumber(text));
    if (v < Lowest_Score() || v > s_.options.Start_Value) return false;
    s_.Column[p][row].value = static_cast<int>(v);
    return true;
}

std::string X01Game::In_Out_Text() const {
    return std::string(s_.options.Double_In() ? "D" : "S") + " | " + (s_.options.Double_Out() ? "D" : "S");
}

std::string X01Game::Header_Legs_Sets_Text() const {
    if (s_.options.Game_Type == 2) return "Legs: " + std::to_string(s_.options.Legs);
    if (s_.options.Game_Type == 3)
        return "Legs: " + std::to_string(s_.options.Legs) + " Sets: " + std::to_string(s_.options.Sets);
    return {};
}

std::string X01Game::Screen_Legs_Sets_Text() const {
    const std::string header = Header_Legs_Sets_Text();
    return header.empty() ? header : " " + header + " ";
}

std::string X01Game::Legs_Text() const {
    return std::to_string(s_.Player_Legs[1]) + " Legs " + std::to_string(s_.Player_Legs[2]);
}

std::string X01Game::Sets_Text() const {
    return std::to_string(s_.Player_Sets[1]) + " Sets " + std::to_string(s_.Player_Sets[2]);
}

// The round goes up only when the turn wraps to player 1; with three players, player 3 hands over
// to player 1 and round 4 becomes round 5.
void X01Game::passTurn(X01TurnResult& result) {
    dartText_ = {};
    s_.Dart_Value = {};
    const int p = s_.Current_Player;
    if (p < 4 && p + 1 <= s_.Number_Of_Players) {
        s_.Current_Player = p + 1;
    } else {
        s_.Current_Player = 1;
        s_.Round_Number += 1;
        result.newRound = true;
    }
}

void X01Game::bust(int player, X01TurnResult& result) {
    result.kind = X01TurnKind::Bust;
    result.effects.push_back(TurnEffect::Sound("Bust", false));
    // The score itself stays, so the player resumes from it next time. The row must be marked
    // before passTurn changes the current player and clears the darts.
    s_.Column[player][s_.Player_Row[player]].bust = true;
    passTurn(result);
}

// Scores the collected darts for the current player. A scoreless, bust or scored turn passes on to
// the next player; a finish goes to finishLeg instead, and an unreadable dart leaves the turn with
// the same player.
X01TurnResult X01Game::End_Turn() {
    X01TurnResult result;
    result.player = s_.Current_Player;
    if (!s_.Game_In_Progress) {
        result.kind = X01TurnKind::NotRunning;
        return result;
    }
    // This is a reference, and passTurn empties the array behind it. Everything needed from the
    // darts is therefore worked out before the turn passes.
    const auto& cap = s_.Dart_Value;
    int bullCount = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!cap[i].empty() && cap[i].back() == 'B') ++bullCount;
        dartText_[i] = cap[i] == "Miss" ? std::string() : cap[i];
    }
    // The three triples must be the same, such as T20 three times, while the three doubles below
    // may differ and can include DB.
    const bool threeTriples = !cap[1].empty() && cap[1][0] == 'T' && cap[1] == cap[2] && cap[2] == cap[3];
    bool threeDoubles = true;
    for (int i = 1; i <= 3; ++i)
        threeDoubles = threeDoubles && !cap[i].empty() && cap[i][0] == 'D';
    for (int i = 3; i >= 1; --i) {
        if (!cap[i].empty() && cap[i] != "Miss") {
            s_.Last_Dart_Count = i;
            break;
        }
    }

    // Scoring the turn. An unreadable text stops it before anything is recorded.
    const int p = s_.Current_Player;
    std::array<X01DartValue, 4> darts{};
    for (int i = 1; i <= 3; ++i) {
        darts[i] = X01_Dart_Value(dartText_[i]);
        if (darts[i].invalid) {
            result.kind = X01TurnKind::Unreadable;
            return result;
        }
    }
    // A score below the start value shows that the player has already opened.
    s_.Player_Is_In[p] = s_.options.Start_Value > Player_Score(p);
    int total = 0;
    // Darts count in throwing order, so under double in those before the opening double are lost:
    // S20, D10, S5 gives 0 + 20 + 5 = 25.
    for (int i = 1; i <= 3; ++i) {
        // A miss arrives here as empty text and leaves Last_Dart_Double alone, so a finish on dart
        // two is still judged by dart two.
        if (!darts[i].isEmpty) {
            s_.Last_Dart_Double = darts[i].isDouble;
            if (darts[i].isDouble) s_.Player_Is_In[p] = true;
        }
        if (!s_.options.Double_In() || s_.Player_Is_In[p]) total += darts[i].points;
    }
    result.total = total;
    // Each scored turn counts as three darts, misses included; finishLeg corrects the winner's
    // last turn.
    s_.Player_Darts[p] += 3;
    const std::string name = s_.Game_Player_Names[p];

    // Also reached when a player under double in has thrown only singles or triples without
    // opening.
    if (total == 0) {
        result.kind = X01TurnKind::Scoreless;
        result.effects.push_back(TurnEffect::Sound(" 0 Points", true));
        s_.Scoreless_Turns[p] += 1;
        // Testing for exactly three awards a scoreless run once; a fourth such turn adds nothing.
        if (s_.Scoreless_Turns[p] == 3) result.effects.push_back(TurnEffect::Achievement(36, name));
        passTurn(result);
        return result;
    }

    // Runs before the bust check, so a bust with points also ends a scoreless run.
    s_.Scoreless_Turns[p] = 0;
    // Applying the total to the score column.
    auto& col = s_.Column[p];
    const int r = s_.Player_Row[p];
    const int rest = col[r].value - total;
    const bool finishAllowed = !s_.options.Double_Out() || s_.Last_Dart_Double;
    // Reaching zero needs a double as the last scoring dart when double out applies. From 40, S20
    // and D10 finish the leg, while S20 and S20 bust.
    if (rest == 0 ? !finishAllowed : rest < Lowest_Score()) {
        bust(p, result);
        return result;
    }
    if (rest == 0) {
        if (r != Rows - 1) {
            col[r].struck = true;
            col[r].bust = false;
            col[r + 1] = ScoreCell{true, 0, false, false};
            s_.Player_Row[p] = r + 1;
        } else {
            // The last row is in use, so the column is cleared and continues from row 0.
            col = {};
            col[0] = ScoreCell{true, 0, false, false};
            s_.Player_Row[p] = 0;
        }
        // The turn is not passed here: finishLeg still needs the dart texts, which passTurn would
        // clear.
        result.kind = X01TurnKind::Finish;
        result.leg = finishLeg(p);
        return result;
    }
    if (r != Rows - 1) {
        col[r].struck = true;
        col[r].bust = false;
        col[r + 1] = ScoreCell{true, rest, false, false};
        s_.Player_Row[p] = r + 1;
    } else {
        col = {};
        col[0] = ScoreCell{true, rest, false, false};
        s_.Player_Row[p] = 0;
        // Reports that the earlier rows are gone, so the column now begins with the new score.
        result.columnWrapped = true;
    }
    s_.Player_Points[p] = s_.options.Start_Value - rest;
    result.kind = X01TurnKind::Scored;
    passTurn(result);
    // Only a scored turn gets these three; a bust or a finish has returned before this point.
    if (threeTriples) result.effects.push_back(TurnEffect::Achievement(23, name));
    if (threeDoubles) result.effects.push_back(TurnEffect::Achievement(26, name));
    if (bullCount == 3) result.effects.push_back(TurnEffect::Achievement(22, name));
    result.effects.push_back(TurnEffect::Sound(" " + std::to_string(total) + " Points", true));
    return result;
}

// Settles a won leg: corrects the counts, fills the result rows, then decides between next leg,
// next set and end of match. Only the end of the match clears Game_In_Progress.
X01LegResult X01Game::finishLeg(int winner) {
    X01LegResult leg;
    leg.winner = winner;
    leg.roundNumber = s_.Round_Number;
    for (int i = 3; i >= 1; --i) {
        if (!dartText_[i].empty()) {
            s_.Last_Dart_Count = i;
            break;
        }
    }
    const int n = s_.Number_Of_Players;
    // Recomputed from the columns because a score may have been edited since the player's last
    // turn.
    for (int i = 1; i <= n; ++i)
        s_.Player_Points[i] = s_.options.Start_Value - Player_Score(i);
    // Replaces the flat three of the last turn with the darts actually needed. With 12 darts
    // before it and a finish on dart two, 15 - 3 + 2 = 14.
    s_.Player_Darts[winner] = s_.Player_Darts[winner] - 3 + s_.Last_Dart_Count;
    // Players count from 1, so entry 0 stays blank.
    leg.rows.assign(n + 1, GameOverRow{});
    for (int i = 1; i <= n; ++i) {
        s_.Player_Won_Leg[i] = i == winner ? 1 : 0;
        s_.Player_Lost_Leg[i] = i == winner ? 0 : 1;
        s_.Player_Wins[i] += s_.Player_Won_Leg[i];
        s_.Player_Losses[i] += s_.Player_Lost_Leg[i];
        leg.legPoints[i] = s_.Player_Points[i];
        leg.legDarts[i] = s_.Player_Darts[i];
        GameOverRow& row = leg.rows[i];
        row.name = s_.Game_Player_Names[i];
        row.wins = s_.Player_Wins[i];
        row.losses = s_.Player_Losses[i];
        // Read back from the displayed text so that row and label agree. It relies on the dart
        // count corrected above.
        row.average = leadingNumber(Player_PPD_Text(i));
        row.statsOn = true;
    }
    const std::string name = s_.Game_Player_Names[winner];
    leg.checkRecords = !isComputerName(name);

    if (s_.TotalLegs == 0) {
        leg.legCase = X01LegCase::OneGame;
        leg.matchOver = true;
        s_.Game_In_Progress = false;
        return leg;
    }
    s_.Player_Legs[winner] += 1;
    s_.LegNumber += 1;
    // More than half of the "best of" count wins. An even count (only an edited save can hold one)
    // at exactly half simply goes on with the next leg or set.
    if (s_.Player_Legs[winner] <= s_.TotalLegs / 2.0) {
        leg.legCase = X01LegCase::LegOver;
        leg.nextLeg = true;
        leg.message = name + " wins the Leg.";
        leg.title = "Leg Over";
        leg.legsTextAtMessage = Legs_Text();
        leg.setsTextAtMessage = Sets_Text();
        return leg;
    }
    if (s_.TotalSets != 0) {
        // Taken before the counters change, so a set-over message still shows the legs that won
        // the set, although they are zeroed below.
        leg.legsTextAtMessage = Legs_Text();
        leg.setsTextAtMessage = Sets_Text();
        s_.Player_Sets[winner] += 1;
        s_.SetNumber += 1;
        for (int i = 1; i <= 4; ++i)
            s_.Player_Legs[i] = 0;
        // In a best of 3 sets, the first set leaves the match open (1 <= 1.5) and the second
        // decides it.
        if (s_.Player_Sets[winner] <= s_.TotalSets / 2.0) {
            leg.legCase = X01LegCase::SetOver;
            leg.nextLeg = true;
            leg.message = name + " wins the Set.";
            leg.title = "Set Over";
            return leg;
        }
        leg.legCase = X01LegCase::MatchBySets;
        // The match is decided, so the texts are taken again to include the final set.
        leg.legsTextAtMessage = Legs_Text();
        leg.setsTextAtMessage = Sets_Text();
    } else {
        leg.legCase = X01LegCase::MatchByLegs;
        leg.legsTextAtMessage = Legs_Text();
        leg.setsTextAtMessage = Sets_Text();
    }
    leg.matchOver = true;
    leg.message = name + " wins the Game.";
    leg.title = "Game Over";
    s_.Game_In_Progress = false;
    return leg;
}

// Derives the hand-off from the leg result without changing the game. Each player gets a
// statistics entry; achievements go to the winner alone.
GameEndAwards X01Game::Leg_Awards(const X01LegResult& leg, const std::array<bool, 5>& statsOn,
                                  bool winnerReserved, int cpuLevel) const {
    GameEndAwards a;
    const int n = static_cast<int>(leg.rows.size()) - 1;
    a.stats.assign(std::max(n, 0) + 1, StatsHandOff{});
    const int start = s_.options.Start_Value;
    for (int i = 1; i <= n; ++i) {
        StatsHandOff& st = a.stats[i];
        const bool won = i == leg.winner;
        st.wins = won ? 1 : 0;
        st.loses = won ? 0 : 1;
        st.totalA = static_cast<int>(roundHalfEven(leg.legPoints[i]));
        st.totalB = leg.legDarts[i];
        // Best-leg values count only for the winner at the matching start value; otherwise 999 is
        // handed over.
        st.bestA = (start == 301 && won) ? leg.legDarts[i] : 999;
        st.bestB = (start == 501 && won) ? leg.legDarts[i] : 999;
        // The size check keeps a player index beyond the flags from being read and leaves that
        // entry unwritten.
        st.write = i < static_cast<int>(statsOn.size()) && statsOn[i];
    }
    // Without a valid winner only the statistics are returned. A reserved winner is named but gets
    // no achievements.
    if (leg.winner < 1 || leg.winner > n) return a;
    a.winnerName = leg.rows[leg.winner].name;
    if (winnerReserved) return a;
    if (s_.options.Double_In() && s_.options.Double_Out()) a.achievements.push_back(27);
    if (start == 501) {
        if (leg.roundNumber == 3) a.achievements.push_back(4);
        if (leg.roundNumber == 4) a.achievements.push_back(2);
        if (leg.roundNumber == 5) a.achievements.push_back(3);
    }
    // Counts one level write for each computer player in the leg; without any, the level
    // achievements are not looked up.
    for (int j = 1; j <= n; ++j)
        if (isComputerName(leg.rows[j].name)) ++a.cpuLevelWrites;
    if (a.cpuLevelWrites > 0) a.cpuAchievements = computerLevelAchievements(cpuLevel);
    return a;
}
