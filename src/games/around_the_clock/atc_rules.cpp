/*
 * Plays Around The Clock on one state record. Score_Label holds a player's number at the start of
 * the turn and ATC_Target the live one; a landed dart moves only the latter, so Undo and
 * Edit_Score can replay the turn's marks from the label. End_Turn either commits the target to the
 * label and passes the turn on, or finds the winning dart and closes the game. Game_End reads the
 * results that closing leaves in the state, so it has to run before the next start or restore
 * resets them.
 */
#include "games/around_the_clock/atc_rules.h"

#include "games/around_the_clock/atc_save.h"
#include "games/core/number_text.h"
#include "games/core/rules_common.h"

#include <algorithm>
#include <stdexcept>

using game_rules::dartNumber;
using game_rules::isReservedName;

namespace {

// Offsets of the markers from their base, by board number 1..20 and 21 for the bull.
struct Offset {
    int dx, dy;
};
// Indexed directly by board number, so entry 0 is only a filler and entry 21 is the bull.
constexpr Offset kMarkerOffsets[22] = {
    {0, 0},        {9080, 2880},  {10680, 12800}, {7330, 13880},  {11940, 4940}, {5620, 2840},
    {13000, 8280}, {4040, 12840}, {1960, 10020},  {2740, 4900},   {12720, 9960}, {1660, 8260},
    {4040, 3620},  {12720, 6560}, {1960, 6480},   {11920, 11580}, {2770, 11550}, {9100, 13600},
    {10690, 3690}, {5600, 13630}, {7340, 2560},   {7330, 8210},
};

// The empty test must come first, because back() on an empty string is undefined.
bool isBull(const std::string& text) {
    return !text.empty() && text.back() == 'B';
}

} // namespace

std::string ATC_Target_Text(int target) {
    return target > 20 ? "B" : std::to_string(target);
}

std::vector<AtcMarker> ATC_Markers(int target, bool computerThrower) {
    std::vector<AtcMarker> markers;
    // Number 1 stands at 13920 + 9080 = 23000, 2880 - 50 = 2830 for a person and at 22980, 2890
    // for the computer.
    const int base = computerThrower ? 13900 : 13920;
    const int offset = computerThrower ? 10 : -50;
    for (int k = 0; k < 3; ++k) {
        const int n = target + k;
        // Near the end there are fewer markers: target 20 gives 20 and the bull, and 22 is
        // skipped, which also keeps the index inside the offset table.
        if (n < 1 || n > ATC_Bull) continue;
        markers.push_back({k + 1, n, base + kMarkerOffsets[n].dx, offset + kMarkerOffsets[n].dy});
    }
    return markers;
}

// Leaves the names, the previous names and the win and loss tallies alone, since takeNames still
// needs them to carry tallies from one game to the next.
void AtcGame::reset() {
    for (int i = 1; i <= ATC_Max_Players; ++i) {
        s_.Score_Label[i] = 1;
        s_.ATC_Target[i] = 1;
        s_.ATC_Darts[i] = 0;
        s_.ATC_Won_Game[i] = 0;
        s_.ATC_Lost_Game[i] = 0;
        s_.Scoreless_Turns[i] = 0;
        s_.Leader_Mark[i] = false;
        s_.MPR[i] = 0;
    }
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Leader_Score = 0;
    s_.Last_Dart_Count = 0;
    s_.Winner = 0;
    s_.History.clear();
    s_.Dart_Value = {};
}

void AtcGame::takeNames(const std::array<std::string, 13>& boxes) {
    s_.Number_Of_Players =
        std::max(2, game_rules::Take_Player_Names(boxes, s_.Game_Player_Names, ATC_Max_Players));
    // Has to follow the reading of the boxes, because it works with the new names as well as those
    // of the previous start.
    game_rules::Restart_Tallies_Of_New_Players(s_.Game_Player_Names, s_.Previous_Player_Names, s_.ATC_Wins,
                                               s_.ATC_Losses, ATC_Max_Players);
    // START shows the leader mark of every player on at least the leader's target.
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        s_.Leader_Mark[i] = s_.ATC_Target[i] >= s_.Leader_Score;
}

void AtcGame::Start_New_Game(const std::array<std::string, 13>& boxes) {
    reset();
    takeNames(boxes);
    s_.Loaded_Game = false;
    s_.Game_In_Progress = true;
}

void AtcGame::Restore(const AtcSaveData& d) {
    auto refuse = [](const std::string& why) { throw std::invalid_argument(why); };
    // The player count is checked before the loop uses it as an index; a count above 12 would read
    // past the 13-element arrays of the save.
    if (d.numberPlayers < 2 || d.numberPlayers > ATC_Max_Players) refuse("number of players");
    if (d.currentPlayer < 1 || d.currentPlayer > d.numberPlayers) refuse("current player");
    if (d.round < 1) refuse("round");
    // Zero is valid here: a new game keeps leader score 0 until the first turn ends.
    if (d.leaderScore < 0 || d.leaderScore > ATC_Bull) refuse("leader score");
    for (int i = 1; i <= d.numberPlayers; ++i) {
        if (d.scores[i] < 1 || d.scores[i] > ATC_Bull) refuse("score of player " + std::to_string(i));
        if (d.throws[i] < 0) refuse("throws of player " + std::to_string(i));
    }

    reset();
    std::array<std::string, 13> boxes{};
    for (int i = 1; i <= d.numberPlayers; ++i) {
        boxes[i] = d.names[i].empty() ? "Player " + std::to_string(i) : d.names[i];
        s_.Score_Label[i] = d.scores[i];
        s_.ATC_Target[i] = d.scores[i];
        s_.ATC_Darts[i] = d.throws[i];
    }
    s_.Leader_Score = d.leaderScore;
    s_.Round_Number = d.round;
    s_.Current_Player = d.currentPlayer;
    // Runs after the targets and the leader score are filled in, because it derives the leader
    // marks from them.
    takeNames(boxes);
    s_.Loaded_Game = true;
    s_.Game_In_Progress = true;
}

AtcSaveData AtcGame::Save_Data() const {
    AtcSaveData d;
    d.leaderScore = s_.Leader_Score;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int i = 1; i <= s_.Number_Of_Players && i <= ATC_Max_Players; ++i) {
        d.names[i] = s_.Game_Player_Names[i];
        // The label is saved, not the live target, so darts of an unfinished turn are left out and
        // the turn is thrown again after loading.
        d.scores[i] = s_.Score_Label[i];
        d.throws[i] = s_.ATC_Darts[i];
    }
    return d;
}

void AtcGame::Unload() {
    s_.ATC_Wins = {};
    s_.ATC_Losses = {};
    s_.Game_In_Progress = false;
}

std::string AtcGame::Score_Text(int player) const {
    if (player < 1 || player > ATC_Max_Players) return {};
    return ATC_Target_Text(s_.Score_Label[player]);
}

std::string AtcGame::Shooting_Text() const {
    return ATC_Target_Text(s_.ATC_Target[s_.Current_Player]);
}

std::vector<AtcMarker> AtcGame::Markers() const {
    return ATC_Markers(s_.ATC_Target[s_.Current_Player],
                       s_.Game_Player_Names[s_.Current_Player] == "Computer");
}

void AtcGame::Dart_Landed(int dart, const std::string& markText) {
    if (dart < 1 || dart > 3 || !s_.Game_In_Progress) return;
    s_.Dart_Value[dart] = markText;
    int& target = s_.ATC_Target[s_.Current_Player];
    // A hit moves the target at once, so 5, 6, 7 in one turn take it from 5 to 8. The cap holds it
    // at 21; a bull does not end the game here, only in End_Turn.
    if (dartNumber(markText) == target) target = std::min(target + 1, ATC_Bull);
}

// Rebuilds the live target by replaying the marks on the turn's starting number: label 5 with
// marks for 5, 9 and 6 gives 7. The result is capped at 21 with either setting of stopAtBull.
void AtcGame::recount(bool stopAtBull) {
    int target = s_.Score_Label[s_.Current_Player];
    for (int d = 1; d <= 3; ++d) {
        if (stopAtBull && target > 20) break;
        if (dartNumber(s_.Dart_Value[d]) == target) ++target;
    }
    s_.ATC_Target[s_.Current_Player] = std::min(target, ATC_Bull);
}

int AtcGame::Undo() {
    if (!s_.Game_In_Progress) return 0;
    const int d = game_rules::Take_Back_Last_Dart(s_.Dart_Value);
    // The target is replayed instead of lowered by one, because the dart taken back may not have
    // scored.
    if (d > 0) recount(false);
    return d;
}

// Replays from the label because the capped target cannot tell "needs the bull" from "hit the
// bull". From 20, the marks bull, 20, bull return 3: the first bull came too early to count.
int AtcGame::Finishing_Dart() const {
    int v = s_.Score_Label[s_.Current_Player];
    for (int d = 1; d <= 3; ++d) {
        const std::string& t = s_.Dart_Value[d];
        if (v > 20) {
            if (isBull(t)) return d;
        } else if (dartNumber(t) == v) {
            ++v;
        }
    }
    return 0;
}

void AtcGame::leaderPass() {
    game_rules::Mark_Leaders(s_.Number_Of_Players, s_.ATC_Target, s_.Leader_Score, s_.Leader_Mark);
}

AtcEdit AtcGame::Edit_Score(const std::string& text) {
    if (!s_.Game_In_Progress) return AtcEdit::Closed;
    const std::string t = number_text::trimmed(text);
    if (t.empty()) return AtcEdit::Closed;
    if (!number_text::isNumeric(t)) return AtcEdit::Invalid;
    const double v = number_text::leadingNumber(t);
    // The range is tested before the fraction is dropped, so 21.5 and 0.5 are refused while 7.9 is
    // taken as 7.
    if (v > 21 || v < 1) return AtcEdit::Invalid;
    s_.Score_Label[s_.Current_Player] = static_cast<int>(number_text::wholePart(v));
    recount(true);
    // Rebuilt from zero because the edit may have lowered the leader; raising the old value alone
    // would keep a score nobody holds.
    s_.Leader_Score = 0;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (s_.ATC_Target[i] > s_.Leader_Score) s_.Leader_Score = s_.ATC_Target[i];
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        s_.Leader_Mark[i] = s_.ATC_Target[i] >= s_.Leader_Score;
    return AtcEdit::Taken;
}

AtcTurnResult AtcGame::End_Turn() {
    AtcTurnResult r;
    r.player = s_.Current_Player;
    if (!s_.Game_In_Progress) return r;
    r.scored = true;
    const int p = s_.Current_Player;
    const std::string& name = s_.Game_Player_Names[p];

    // The win is tested before anything is committed, so a winning turn adds no history line and
    // does not move to the next player; gameOver relies on Current_Player still being the winner.
    const int f = Finishing_Dart();
    if (f > 0) {
        // Set before gameOver, which adds it to the winner's darts: a win with the second dart
        // counts two, not three.
        s_.Last_Dart_Count = f;
        r.won = true;
        r.finishingDart = f;
        r.gameOver = gameOver();
        return r;
    }

    // A player already on the bull who misses it gains 0, so that turn counts as scoreless too.
    const int gained = s_.ATC_Target[p] - s_.Score_Label[p];
    r.gained = gained;
    r.effects.push_back(TurnEffect::Sound(std::to_string(gained) + " Numbers", true));
    if (gained != 0) {
        s_.Scoreless_Turns[p] = 0;
    } else {
        s_.Scoreless_Turns[p] += 1;
        // Tested for equality so that a longer dry run earns this once; a scoring turn sets the
        // count back to zero.
        if (s_.Scoreless_Turns[p] == 3 && !isReservedName(name))
            r.effects.push_back(TurnEffect::Achievement(36, name));
    }
    if (gained == 3 && !isReservedName(name)) r.effects.push_back(TurnEffect::Achievement(5, name));

    s_.Score_Label[p] = std::min(s_.ATC_Target[p], ATC_Bull);
    r.historyLine =
        "P" + std::to_string(p) + "> " + s_.Dart_Value[1] + ", " + s_.Dart_Value[2] + ", " + s_.Dart_Value[3];
    s_.History.push_back(r.historyLine);
    // An ended turn that does not win costs three darts, whatever marks were entered.
    s_.ATC_Darts[p] += 3;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        s_.ATC_Target[i] = s_.Score_Label[i];
    if (s_.ATC_Target[p] > s_.Leader_Score) s_.Leader_Score = s_.ATC_Target[p];

    s_.Current_Player += 1;
    // With three players, the turn after player 3 goes to player 1 and the round rises by one.
    if (s_.Current_Player > s_.Number_Of_Players) {
        s_.History.push_back(std::string(33, '-'));
        s_.Current_Player = 1;
        s_.Round_Number += 1;
        r.newRound = true;
    }
    s_.Dart_Value = {};
    leaderPass();
    r.computerNext = s_.Game_Player_Names[s_.Current_Player] == "Computer";
    return r;
}

AtcGameOver AtcGame::gameOver() {
    AtcGameOver over;
    s_.Game_In_Progress = false;
    const int w = s_.Current_Player;
    s_.Winner = w;
    over.winner = w;
    // One row more than there are players, so that rows can be indexed by player number.
    over.rows.assign(s_.Number_Of_Players + 1, GameOverRow{});
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        if (i == w) {
            s_.ATC_Darts[i] += s_.Last_Dart_Count;
            s_.ATC_Won_Game[i] = 1;
            s_.ATC_Lost_Game[i] = 0;
            s_.Score_Label[i] = ATC_Bull;
            s_.ATC_Target[i] = ATC_Bull;
        } else {
            s_.ATC_Won_Game[i] = 0;
            s_.ATC_Lost_Game[i] = 1;
            // A loser's target is the number still needed, so one less is what was reached: a
            // player on 8 has taken 7. The rate below and totalA in Game_End use this figure.
            s_.ATC_Target[i] -= 1;
        }
        s_.ATC_Wins[i] += s_.ATC_Won_Game[i];
        s_.ATC_Losses[i] += s_.ATC_Lost_Game[i];
        // Targets per three darts: a winner with 45 darts gets 21 / 45 x 3 = 1.4. A player with no
        // counted darts gets 0 instead of a division by zero.
        s_.MPR[i] = s_.ATC_Darts[i] > 0
                        ? static_cast<float>(static_cast<double>(s_.ATC_Target[i]) / s_.ATC_Darts[i] * 3.0)
                        : 0.0f;
        GameOverRow& row = over.rows[i];
        row.name = s_.Game_Player_Names[i];
        row.wins = s_.ATC_Wins[i];
        row.losses = s_.ATC_Losses[i];
        row.average = number_text::leadingNumber(number_text::formatAverage(s_.MPR[i]));
        row.statsOn = true;
    }
    s_.Leader_Mark = {};
    over.checkRecords = s_.Game_Player_Names[w] != "Computer";
    return over;
}

GameEndPlan AtcGame::Game_End(const std::array<bool, 16>& statsOn, int cpuLevel) const {
    GameEndPlan plan;
    plan.stats.assign(s_.Number_Of_Players + 1, StatsHandOff{});
    for (int j = 1; j <= s_.Number_Of_Players; ++j) {
        StatsHandOff& st = plan.stats[j];
        st.wins = s_.ATC_Won_Game[j];
        st.loses = s_.ATC_Lost_Game[j];
        st.totalA = s_.ATC_Target[j];
        st.totalB = s_.ATC_Darts[j];
        // A loser has no finishing count, so 999 is handed over in place of the darts thrown.
        st.bestA = st.loses == 1 ? 999 : s_.ATC_Darts[j];
        st.write = statsOn[j];
    }
    const int w = s_.Winner;
    if (w < 1 || w > s_.Number_Of_Players) return plan;
    const std::string& winner = s_.Game_Player_Names[w];
    if (isReservedName(winner)) return plan;
    // Seven turns of three darts are exactly the 21 targets, so a game played from 1 without edits
    // and won in round 7 had no wasted dart.
    if (s_.Round_Number == 7) plan.steps.push_back(EndStep::Award(6, winner));
    bool computer = false;
    for (int l = 1; l <= s_.Number_Of_Players; ++l) {
        if (s_.Game_Player_Names[l] == "Computer") {
            plan.steps.push_back(EndStep::Level(winner));
            computer = true;
        }
    }
    // The level step is added once for each computer opponent, but these awards only once, however
    // many there were.
    if (computer) {
        for (const EndStep& step : game_rules::levelAwards(cpuLevel, winner))
            plan.steps.push_back(step);
    }
    return plan;
}
