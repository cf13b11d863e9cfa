/*
 * Plays Killer on one state, s_, whose player arrays count from 1. Start_New_Game or Restore fills
 * it and beginTurn takes a snapshot; Dart_Landed and Undo change the turn's mark texts, go back to
 * the snapshot and replay the texts through Apply_Dart. End_Turn compares the state with the
 * snapshot to find sounds and achievements, then passes the turn on or closes the game through
 * gameOver. Game_End_Awards reads the final state, so it has to run before another game is
 * started.
 */
#include "games/killer/killer_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/killer/killer_save.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr int kAchFirstDartKiller = 37;
constexpr int kAchTwoOut = 38;
constexpr int kAchOwnLastLife = 41;
constexpr int kAchNoLifeLost = 39;
constexpr int kAchHoneymoonWin = 40;

// The whole number of a number box ("07" -> 7); 0 for an empty box or a text without a number.
int boxNumber(const std::string& text) {
    return game_rules::Leading_Whole(text);
}

// Takes the characters as unsigned char because std::isdigit is undefined for negative values,
// which a plain char can hold. An empty text does not count as a number.
bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The marks a ring is worth; 0 also tells the callers that the letter is no ring at all.
int ringValue(char ring) {
    return ring == 'S' ? 1 : ring == 'D' ? 2 : ring == 'T' ? 3 : 0;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// The highest filled box from 3 up decides, and empty boxes below it still count: with only boxes
// 1 and 5 filled there are five players, and Player_Box_Name calls the middle ones "Player 2" to
// "Player 4".
int KillerGame::Count_Players(const std::array<std::string, 13>& boxes) {
    for (int i = Killer_Max_Players; i >= 3; --i)
        if (!number_text::trimmed(boxes[i]).empty()) return i;
    return 2;
}

std::string KillerGame::Player_Box_Name(const std::array<std::string, 13>& boxes, int box) {
    const std::string t = number_text::trimmed(boxes[box]);
    return t.empty() ? "Player " + std::to_string(box) : t;
}

// Returns the first problem with the box it belongs to; an empty message means the numbers are
// good. For 5, 7, 5 it reports box 3, the later of the pair. Numbers are compared by value, so
// "07" and "7" clash.
KillerGame::NumberCheck KillerGame::Check_Kill_Numbers(const std::array<std::string, 13>& boxes,
                                                       const std::array<std::string, 13>& numbers, int n) {
    for (int i = 1; i <= n && i <= Killer_Max_Players; ++i) {
        const int v = boxNumber(numbers[i]);
        if (v < 1 || v > 20)
            return {Player_Box_Name(boxes, i) + " needs a number from 1 to 20.\r\n\r\n" +
                        "Type one in the box beside the name,\r\nor use Create Random Numbers.",
                    i};
        for (int j = 1; j < i; ++j)
            if (boxNumber(numbers[j]) == v)
                return {Player_Box_Name(boxes, j) + " and " + Player_Box_Name(boxes, i) + " both have " +
                            std::to_string(v) + ".\r\n\r\nEach player needs a different number.",
                        i};
    }
    return {};
}

// Expects a random value from 0 up to 1. With five numbers free, 0.5 gives index 2, the third of
// them. The cut to the last index covers a value of exactly 1. The result 0 means that no number
// is free.
int KillerGame::Random_Free_Number(const std::array<bool, 21>& used, float random) {
    std::vector<int> free;
    for (int v = 1; v <= 20; ++v)
        if (!used[static_cast<size_t>(v)]) free.push_back(v);
    if (free.empty()) return 0;
    auto k = static_cast<size_t>(random * static_cast<float>(free.size()));
    if (k >= free.size()) k = free.size() - 1;
    return free[k];
}

// Fills only the empty boxes and keeps what was typed. When no box is empty, it clears them all
// first, so a repeated call draws a fresh set.
void KillerGame::Create_Random_Numbers(std::array<std::string, 13>& numbers, int n,
                                       const std::function<float()>& random) {
    n = std::clamp(n, 0, Killer_Max_Players);
    bool anyEmpty = false;
    for (int i = 1; i <= n; ++i)
        if (number_text::trimmed(numbers[i]).empty()) anyEmpty = true;
    if (!anyEmpty)
        for (int i = 1; i <= n; ++i)
            numbers[i].clear();
    // The typed numbers are marked before the first draw; otherwise box 1 could draw a number
    // already typed in box 4.
    std::array<bool, 21> used{};
    for (int i = 1; i <= n; ++i) {
        const int v = boxNumber(numbers[i]);
        if (v >= 1 && v <= 20) used[static_cast<size_t>(v)] = true;
    }
    for (int i = 1; i <= n; ++i) {
        if (!number_text::trimmed(numbers[i]).empty()) continue;
        const int v = Random_Free_Number(used, random());
        if (v == 0) continue; // more players than free numbers: the check before START tells
        used[static_cast<size_t>(v)] = true;
        numbers[i] = std::to_string(v);
    }
}

// The number check comes before the first write to the state, so a refused start leaves the
// previous state as it was. The win and loss tallies by name are not reset here and carry on from
// game to game.
KillerGame::NumberCheck KillerGame::Start_New_Game(const Killer_Settings& options,
                                                   const std::array<std::string, 13>& boxes,
                                                   std::array<std::string, 13>& numbers, bool shuffle,
                                                   const std::function<float()>& random) {
    const int n = Count_Players(boxes);
    NumberCheck check = Check_Kill_Numbers(boxes, numbers, n);
    if (!check.message.empty()) return check;
    s_.options = options;
    s_.options.Lives = std::clamp(options.Lives, 2, 5);
    s_.options.Target = options.Target == 1 ? 1 : 0;
    // Without marks a single hit on the own number makes a Killer, so Hits is fixed at 1 and
    // Apply_Dart can use the same comparison in both modes.
    s_.options.Hits = options.Marks_Mode() ? std::max(options.Hits, 2) : 1;
    s_.Number_Of_Players = n;
    s_.Names.fill(std::string());
    for (int g = 1; g <= n; ++g) {
        s_.Names[g] = Player_Box_Name(boxes, g);
        s_.Kill_Number[g] = boxNumber(numbers[g]);
    }
    if (shuffle) {
        // Fisher-Yates shuffle from the last place down: with r = 5 and a random value of 0.5, k
        // is 3. Name and number are swapped together so that a player keeps the chosen number.
        for (int r = n; r >= 2; --r) {
            int k = static_cast<int>(random() * static_cast<float>(r)) + 1;
            k = std::clamp(k, 1, r);
            std::swap(s_.Names[r], s_.Names[k]);
            std::swap(s_.Kill_Number[r], s_.Kill_Number[k]);
        }
        // The caller's number boxes must follow the new order; the name boxes are const here, so
        // the new order of names is found only in the state.
        for (int i = 1; i <= n; ++i)
            numbers[i] = std::to_string(s_.Kill_Number[i]);
    }
    // Slots beyond the player count are zeroed so that nothing from a larger game remains in them.
    for (int i = 1; i <= Killer_Max_Players; ++i) {
        s_.Lives_Left[i] = i <= n ? s_.options.Lives : 0;
        s_.Kill_Marks[i] = 0;
        s_.Is_Killer[i] = false;
        s_.Lives_Taken[i] = 0;
        if (i > n) s_.Kill_Number[i] = 0;
    }
    s_.First_Out = 0;
    s_.Honeymoon_Used = false;
    s_.History.clear();
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Game_In_Progress = true;
    // Must come after the values above are set, because it copies them as the start of the first
    // turn.
    beginTurn();
    return check;
}

// Every check throws before the state is first written, so a rejected save leaves the present game
// untouched. The game resumes at the start of the saved player's turn, with no darts thrown.
void KillerGame::Restore(const KillerSaveData& d) {
    const int n = d.numberPlayers;
    if (n < 2 || n > Killer_Max_Players) throw std::invalid_argument("number of players out of range");
    if (d.options.Lives < 2 || d.options.Lives > 5) throw std::invalid_argument("lives out of range");
    if (d.options.Marks_Mode() && (d.options.Hits < 2 || d.options.Hits > 9))
        throw std::invalid_argument("marks to become a Killer out of range");
    if (d.round < 1) throw std::invalid_argument("round out of range");
    if (d.firstOut < 0 || d.firstOut > n) throw std::invalid_argument("first player out out of range");
    std::array<std::string, 13> boxes{};
    std::array<std::string, 13> numbers{};
    int alive = 0;
    for (int i = 1; i <= n; ++i) {
        boxes[i] = d.names[i];
        numbers[i] = std::to_string(d.numbers[i]);
        if (d.lives[i] < 0 || d.lives[i] > d.options.Lives) throw std::invalid_argument("lives out of range");
        if (d.marks[i] < 0 || d.taken[i] < 0) throw std::invalid_argument("negative marks or lives taken");
        if (d.lives[i] > 0) ++alive;
    }
    // Uses the same check as a new game, so numbers outside 1 to 20 and duplicates are refused
    // here too.
    const NumberCheck check = Check_Kill_Numbers(boxes, numbers, n);
    if (!check.message.empty()) throw std::invalid_argument("player numbers: " + check.message);
    if (alive < 2) throw std::invalid_argument("fewer than two players with lives");

    s_.options = d.options;
    s_.options.Target = d.options.Target == 1 ? 1 : 0;
    if (!s_.options.Marks_Mode()) s_.options.Hits = 1;
    s_.Number_Of_Players = n;
    s_.Names.fill(std::string());
    for (int i = 1; i <= Killer_Max_Players; ++i) {
        const bool in = i <= n;
        if (in) s_.Names[i] = Player_Box_Name(boxes, i);
        s_.Kill_Number[i] = in ? d.numbers[i] : 0;
        s_.Lives_Left[i] = in ? d.lives[i] : 0;
        s_.Kill_Marks[i] = in ? d.marks[i] : 0;
        s_.Is_Killer[i] = in && d.killer[i];
        s_.Lives_Taken[i] = in ? d.taken[i] : 0;
    }
    s_.First_Out = d.firstOut;
    s_.Honeymoon_Used = d.honeymoonUsed;
    s_.History.clear();
    s_.Round_Number = d.round;
    // A saved player who is out of range or has no lives: the first player with lives throws.
    int cp = d.currentPlayer;
    // At least two players have lives by now, so the search is sure to stop at one of them.
    if (cp < 1 || cp > n || s_.Lives_Left[cp] == 0) {
        cp = 1;
        while (cp < n && s_.Lives_Left[cp] == 0)
            ++cp;
    }
    s_.Current_Player = cp;
    s_.Game_In_Progress = true;
    beginTurn();
}

// Lives, marks, Killer flags, lives taken, first player out and honeymoon use come from the turn's
// snapshot, not the live values. Darts of an unfinished turn are therefore left out, and the
// player throws that turn again after loading.
KillerSaveData KillerGame::Save_Data() const {
    KillerSaveData d;
    d.round = s_.Round_Number;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    d.options = s_.options;
    d.honeymoonUsed = s_.Turn_Start_Honeymoon_Used;
    d.firstOut = s_.Turn_Start_First_Out;
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        d.names[i] = s_.Names[i];
        d.numbers[i] = s_.Kill_Number[i];
        d.lives[i] = s_.Turn_Start_Lives[i];
        d.marks[i] = s_.Turn_Start_Marks[i];
        d.killer[i] = s_.Turn_Start_Killer[i];
        d.taken[i] = s_.Turn_Start_Taken[i];
    }
    return d;
}

// Takes the snapshot that recalculate returns to, End_Turn compares with and Save_Data writes. It
// may run only between turns: called in mid-turn, it would make the darts thrown so far permanent.
void KillerGame::beginTurn() {
    s_.Turn_Start_Lives = s_.Lives_Left;
    s_.Turn_Start_Marks = s_.Kill_Marks;
    s_.Turn_Start_Killer = s_.Is_Killer;
    s_.Turn_Start_Taken = s_.Lives_Taken;
    s_.Turn_Start_First_Out = s_.First_Out;
    s_.Turn_Start_Honeymoon_Used = s_.Honeymoon_Used;
    s_.Turn_Dart_Text.fill(std::string());
    s_.Dart_Number = 1;
}

// Goes back to the snapshot and replays the darts in order. Subtracting a single dart would not
// do, since one dart can change lives, the first player out and the honeymoon life together, and
// later darts depend on it.
void KillerGame::recalculate() {
    s_.Lives_Left = s_.Turn_Start_Lives;
    s_.Kill_Marks = s_.Turn_Start_Marks;
    s_.Is_Killer = s_.Turn_Start_Killer;
    s_.Lives_Taken = s_.Turn_Start_Taken;
    s_.First_Out = s_.Turn_Start_First_Out;
    s_.Honeymoon_Used = s_.Turn_Start_Honeymoon_Used;
    for (int d = 1; d <= 3; ++d)
        if (!s_.Turn_Dart_Text[d].empty()) Apply_Dart(s_.Turn_Dart_Text[d]);
}

// Landing the same dart again replaces its text, and the replay removes the effect of the old one.
// Dart_Number is the next dart to throw and reaches 4 after the third.
void KillerGame::Dart_Landed(int dart, const std::string& markText) {
    if (!s_.Game_In_Progress || dart < 1 || dart > 3) return;
    s_.Turn_Dart_Text[dart] = markText;
    s_.Dart_Number = dart + 1;
    recalculate();
}

// Returns the number of the dart taken back, or 0 when there was none or no game is running.
int KillerGame::Undo() {
    if (!s_.Game_In_Progress) return 0;
    const int d = game_rules::Take_Back_Last_Dart(s_.Turn_Dart_Text);
    if (d == 0) return 0;
    if (s_.Dart_Number > 1) --s_.Dart_Number;
    recalculate();
    return d;
}

// Finds only players who still have lives, so the number of a player who is out belongs to nobody
// and the result is 0.
int KillerGame::owner(int number) const {
    int found = 0;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (s_.Kill_Number[i] == number && s_.Lives_Left[i] > 0) found = i;
    return found;
}

// Reads a ring letter and a number, such as "T20"; a text of another form changes nothing. A
// thrower without lives is turned away as well, so after losing the own last life with dart one,
// darts two and three have no effect.
void KillerGame::Apply_Dart(const std::string& text) {
    const int t = s_.Current_Player;
    if (t < 1 || t > Killer_Max_Players || s_.Lives_Left[t] == 0 || text.size() < 2) return;
    const char ring = text[0];
    if (ringValue(ring) == 0) return;
    const std::string rest = text.substr(1);
    if (!allDigits(rest)) return;
    const int n = game_rules::Leading_Whole(rest);
    const int o = owner(n);
    if (o == 0) return;
    const Killer_Settings& op = s_.options;
    // With marks, the ring's value counts: if five are needed, a treble and a double (3 + 2) make
    // a Killer. Otherwise only the game's ring counts, as one. The return keeps the dart that
    // makes a Killer from also costing a life under friendly fire.
    if (o == t && !s_.Is_Killer[t]) {
        if (op.Marks_Mode())
            s_.Kill_Marks[t] += ringValue(ring);
        else if (ring == op.Ring())
            s_.Kill_Marks[t] += 1;
        if (s_.Kill_Marks[t] >= op.Hits) s_.Is_Killer[t] = true;
        return;
    }
    // From here on lives are at stake, and only the game's ring can take them.
    if (ring != op.Ring()) return;
    if (o == t) {
        if (op.Friendly_Fire) --s_.Lives_Left[t];
    } else if (s_.Is_Killer[t]) {
        --s_.Lives_Left[o];
        ++s_.Lives_Taken[t];
    } else {
        return;
    }
    // First_Out is set before the honeymoon rule gives a life back. That entry is how
    // someonePutOut, turnSound and Row_View recognise a player who was saved, whose lives are at 1
    // again. The rule works once a game.
    if (s_.Lives_Left[o] == 0) {
        if (s_.First_Out == 0) s_.First_Out = o;
        if (op.Honeymoon && !s_.Honeymoon_Used) {
            s_.Lives_Left[o] = 1;
            s_.Honeymoon_Used = true;
        }
    }
}

// Judges the first dart by its text, because the Killer flag could also come from a later dart.
// With marks, that dart alone must bring them all: a treble is enough for three, a double is not.
// End_Turn checks that the player began the turn without marks.
bool KillerGame::First_Dart_Makes_Killer() const {
    const std::string& t = s_.Turn_Dart_Text[1];
    if (t.size() < 2) return false;
    const int v = ringValue(t[0]);
    if (v == 0) return false;
    const std::string rest = t.substr(1);
    if (!allDigits(rest) || game_rules::Leading_Whole(rest) != s_.Kill_Number[s_.Current_Player])
        return false;
    if (s_.options.Marks_Mode()) return v >= s_.options.Hits;
    return t[0] == s_.options.Ring() && s_.options.Hits < 2;
}

int KillerGame::Count_Alive() const {
    int n = 0;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (s_.Lives_Left[i] > 0) ++n;
    return n;
}

// Names match regardless of case, and a known name keeps its first spelling. A new name takes the
// first free slot; when the table is full, all names and tallies are wiped and the name goes into
// slot 1.
int KillerGame::Find_Name_Slot(const std::string& name) {
    const std::string key = lower(name);
    for (int i = 1; i <= Killer_Max_Players; ++i)
        if (!s_.Killer_Result_Names[i].empty() && lower(s_.Killer_Result_Names[i]) == key) return i;
    int slot = 0;
    for (int i = 1; i <= Killer_Max_Players && slot == 0; ++i)
        if (s_.Killer_Result_Names[i].empty()) slot = i;
    if (slot == 0) {
        s_.Killer_Result_Names.fill(std::string());
        s_.Killer_Result_Wins.fill(0);
        s_.Killer_Result_Losses.fill(0);
        slot = 1;
    }
    s_.Killer_Result_Names[slot] = name;
    return slot;
}

// Other players put out in this turn (a player saved by the honeymoon life counts), each once.
bool KillerGame::someonePutOut(int& count) const {
    count = 0;
    const int cp = s_.Current_Player;
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        if (i == cp) continue;
        // A player who is out has gone from some lives to none; a saved one has a life again and
        // shows only as a First_Out that changed during this turn.
        const bool out = s_.Lives_Left[i] == 0 && s_.Turn_Start_Lives[i] > 0;
        const bool saved = s_.First_Out != s_.Turn_Start_First_Out && s_.First_Out == i;
        if (out || saved) ++count;
    }
    return count > 0;
}

// Picks one sound for the whole turn, the strongest event first: putting someone out, taking a
// life, losing an own life, becoming a Killer. An empty result means silence.
std::string KillerGame::turnSound() const {
    const int cp = s_.Current_Player;
    int count = 0;
    if (someonePutOut(count)) return "Kill Someone";
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (i != cp && s_.Lives_Left[i] < s_.Turn_Start_Lives[i]) return "Take a Life";
    // The second condition catches a thrower who lost the only life and got it back through the
    // honeymoon rule: the lives are 1 before and after, so comparing them shows nothing.
    if (s_.Lives_Left[cp] < s_.Turn_Start_Lives[cp] || (s_.First_Out == cp && s_.Turn_Start_First_Out == 0))
        return "Friendly Fire";
    if (s_.Is_Killer[cp] && !s_.Turn_Start_Killer[cp]) return "Become a Killer";
    return {};
}

// Sounds and achievements are worked out first, while the snapshot still holds the start of this
// turn; beginTurn then overwrites it for the next player.
KillerTurnResult KillerGame::End_Turn() {
    KillerTurnResult r;
    if (!s_.Game_In_Progress) return r;
    const int cp = s_.Current_Player;
    r.ended = true;
    r.player = cp;
    r.historyLine = "P" + std::to_string(cp) + "> " + s_.Turn_Dart_Text[1] + ", " + s_.Turn_Dart_Text[2] +
                    ", " + s_.Turn_Dart_Text[3];
    s_.History.push_back(r.historyLine);
    const std::string sound = turnSound();
    if (!sound.empty()) r.effects.push_back(TurnEffect::Sound(sound, true));
    const std::string& name = s_.Names[cp];
    if (!game_rules::Earns_No_Achievements(name)) {
        if (s_.Round_Number == 1 && s_.Turn_Start_Marks[cp] == 0 && !s_.Turn_Start_Killer[cp] &&
            First_Dart_Makes_Killer())
            r.effects.push_back(TurnEffect::Achievement(kAchFirstDartKiller, name));
        int putOut = 0;
        someonePutOut(putOut);
        if (putOut > 1) r.effects.push_back(TurnEffect::Achievement(kAchTwoOut, name));
        if ((s_.Lives_Left[cp] == 0 && s_.Turn_Start_Lives[cp] > 0) ||
            (s_.First_Out == cp && s_.Turn_Start_First_Out == 0))
            r.effects.push_back(TurnEffect::Achievement(kAchOwnLastLife, name));
    }
    // Returns before the turn moves on, so gameOver still finds the last thrower in
    // Current_Player.
    if (Count_Alive() <= 1) {
        r.gameOver = true;
        r.end = gameOver();
        return r;
    }
    // Skips players who are out. Passing the last place starts a new round: after player 4 of 4
    // the count reaches 5, returns to 1, and a divider goes into the history.
    for (int step = 0; step < s_.Number_Of_Players; ++step) {
        ++s_.Current_Player;
        if (s_.Current_Player > s_.Number_Of_Players) {
            s_.History.push_back(std::string(33, '-'));
            s_.Current_Player = 1;
            ++s_.Round_Number;
            r.newRound = true;
        }
        if (s_.Lives_Left[s_.Current_Player] > 0) break;
    }
    beginTurn();
    r.computerToThrow = Current_Is_Computer();
    return r;
}

// End_Turn does nothing once Game_In_Progress is false, so the wins and losses are counted a
// single time for each game.
KillerEnd KillerGame::gameOver() {
    s_.Game_In_Progress = false;
    KillerEnd e;
    // Stands only if nobody has a life left, which happens when the thrower puts out the last
    // opponent and then loses the own last life in the same turn.
    e.winner = s_.Current_Player;
    for (int i = 1; i <= s_.Number_Of_Players; ++i)
        if (s_.Lives_Left[i] >= 1) e.winner = i;
    // Row 0 stays empty so that the index is the player number.
    e.rows.assign(static_cast<size_t>(s_.Number_Of_Players) + 1, GameOverRow{});
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        const int slot = Find_Name_Slot(s_.Names[i]);
        if (i == e.winner)
            ++s_.Killer_Result_Wins[slot];
        else
            ++s_.Killer_Result_Losses[slot];
        GameOverRow& row = e.rows[static_cast<size_t>(i)];
        row.name = s_.Names[i];
        row.wins = s_.Killer_Result_Wins[slot];
        row.losses = s_.Killer_Result_Losses[slot];
        // The average column carries the lives taken in this game.
        row.average = s_.Lives_Taken[i];
    }
    return e;
}

// Every player gets a statistics entry, and statsOn decides only whether it is marked for writing.
// Achievements go to the winner alone. The player named in First_Out counts as out first even if
// the honeymoon rule saved them.
GameEndAwards KillerGame::Game_End_Awards(const KillerEnd& end, const std::array<bool, 13>& statsOn) const {
    GameEndAwards a;
    a.stats.assign(static_cast<size_t>(s_.Number_Of_Players) + 1, StatsHandOff{});
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        StatsHandOff& st = a.stats[static_cast<size_t>(i)];
        st.wins = i == end.winner ? 1 : 0;
        st.loses = i == end.winner ? 0 : 1;
        st.totalA = s_.Lives_Taken[i];
        st.totalB = i == s_.First_Out ? 1 : 0;
        st.mostA = s_.Lives_Taken[i];
        st.write = statsOn[static_cast<size_t>(i)];
    }
    const int w = end.winner;
    if (w < 1 || w > s_.Number_Of_Players) return a;
    a.winnerName = s_.Names[w];
    if (game_rules::Earns_No_Achievements(a.winnerName)) return a;
    // Equal lives prove that none was lost: a game starts with at least 2, and the honeymoon rule
    // gives back only 1.
    if (s_.Lives_Left[w] == s_.options.Lives) a.achievements.push_back(kAchNoLifeLost);
    if (s_.options.Honeymoon && s_.Honeymoon_Used && s_.First_Out == w)
        a.achievements.push_back(kAchHoneymoonWin);
    return a;
}

// Until the computer is a Killer it aims at its own number. After that it goes for the opponent
// with the fewest lives, on a tie for a Killer before a non-Killer, and then for the lower player
// number. It returns 0 when there is nobody to aim at.
int KillerGame::Pick_CPU_Target() const {
    const int cp = s_.Current_Player;
    if (cp < 1 || cp > s_.Number_Of_Players || s_.Lives_Left[cp] == 0) return 0;
    if (!s_.Is_Killer[cp]) return cp;
    int best = 0;
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        if (i == cp || s_.Lives_Left[i] < 1) continue;
        if (best == 0 || s_.Lives_Left[i] < s_.Lives_Left[best] ||
            (s_.Lives_Left[i] == s_.Lives_Left[best] && s_.Is_Killer[i] && !s_.Is_Killer[best]))
            best = i;
    }
    return best;
}

std::optional<KillerAim> KillerGame::CPU_Aim() const {
    const int target = Pick_CPU_Target();
    if (target == 0) return std::nullopt;
    KillerAim aim;
    // With marks, a treble on the own number brings three at once, so it beats the game's ring
    // there. For player number 17 the aim is then "T17".
    aim.ring = target == s_.Current_Player && s_.options.Marks_Mode() ? 'T' : s_.options.Ring();
    aim.target = std::string(1, aim.ring) + std::to_string(s_.Kill_Number[target]);
    return aim;
}

bool KillerGame::Current_Is_Computer() const {
    const int cp = s_.Current_Player;
    return s_.Game_In_Progress && cp >= 1 && cp <= s_.Number_Of_Players && isComputerName(s_.Names[cp]);
}

// Having no lives outranks being a Killer: such a row is grey with a skull. The heart marks a
// living player who was saved by the honeymoon rule, in place of the tally.
KillerRowView KillerGame::Row_View(int i) const {
    KillerRowView v;
    if (i < 1 || i > Killer_Max_Players) return v;
    const bool alive = s_.Lives_Left[i] > 0;
    v.box = !alive            ? KillerRowView::Box::Grey
            : s_.Is_Killer[i] ? KillerRowView::Box::Red
                              : KillerRowView::Box::White;
    v.nameGreen = alive && i == s_.Current_Player;
    v.killerMark = alive && s_.Is_Killer[i];
    if (!alive)
        v.lives = KillerRowView::Lives::Skull;
    else if (i == s_.First_Out && s_.Honeymoon_Used)
        v.lives = KillerRowView::Lives::Heart;
    else
        v.lives = KillerRowView::Lives::Tally;
    v.tally = alive ? s_.Lives_Left[i] : 0;
    return v;
}

int KillerGame::Hits_Left() const {
    const int cp = s_.Current_Player;
    if (cp < 1 || cp > Killer_Max_Players || s_.Is_Killer[cp]) return 0;
    // Restore accepts any marks that are not negative, even more than Hits for a player who is no
    // Killer, so the difference is cut at 0.
    return std::max(0, s_.options.Hits - s_.Kill_Marks[cp]);
}

int KillerGame::Current_Lives_Taken() const {
    const int cp = s_.Current_Player;
    return cp >= 1 && cp <= Killer_Max_Players ? s_.Lives_Taken[cp] : 0;
}

std::vector<KillerDot> KillerGame::Target_Dots() const {
    std::vector<KillerDot> dots;
    for (int i = 1; i <= s_.Number_Of_Players; ++i) {
        if (s_.Lives_Left[i] <= 0) continue;
        KillerDot d;
        d.player = i;
        d.number = s_.Kill_Number[i];
        // Green for the thrower comes first, so a Killer's dot is not red during their own turn.
        d.colour = i == s_.Current_Player ? KillerDot::Colour::Green
                   : s_.Is_Killer[i]      ? KillerDot::Colour::Red
                                          : KillerDot::Colour::Yellow;
        dots.push_back(d);
    }
    return dots;
}
