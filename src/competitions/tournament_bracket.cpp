/*
 * Runs a 30-box double-elimination bracket whose wiring is read from the text tags in Layout. Tag
 * decodes a box's tag, and the relation functions search the decoded tags for the next, previous,
 * partner or losers' box. Start must come first: it fills the first round and unlocks the bracket.
 * Drop and Advance_Winner then copy names onward through receiveWinner and sendLoser, which record
 * each changed box in a MoveResult. A drop on the champion box locks the bracket against further
 * moves and typing until the next Start.
 */
#include "competitions/tournament_bracket.h"

#include "competitions/competition_text.h"
#include "store/state_game.h"

#include <QString>

#include <algorithm>

namespace {

// Reads a fixed-width decimal field without checking its characters, so the tags must hold digits
// there: "12" gives 1, then 1 * 10 + 2 = 12.
int digits(const char* s, int from, int count) {
    int v = 0;
    for (int i = 0; i < count; ++i)
        v = v * 10 + (s[from + i] - '0');
    return v;
}

bool inRange(int box) {
    return box >= 0 && box < TournamentBracket::Box_Count;
}

} // namespace

const std::array<BracketBoxLayout, TournamentBracket::Box_Count>& TournamentBracket::Layout() {
    // The array index is the box number. Boxes run column by column with rows ascending, and each
    // column starts at an even index; the one-way searches, Partner_Box, Seed_Box and the box
    // constants in the class all depend on this order.
    static const std::array<BracketBoxLayout, Box_Count> layout{{
        {"1-01-1-02-0-wa", 1320, true},   {"1-02-1-02-0-wa", 2400, true},   {"1-03-2-04-0-wb", 3480, true},
        {"1-04-2-04-0-wb", 4560, true},   {"1-05-3-08-0-wc", 5640, true},   {"1-06-3-08-0-wc", 6740, true},
        {"1-07-4-10-0-wd", 7800, true},   {"1-08-4-10-0-wd", 8880, true},   {"1-09-5-12-0-lc", 11257, false},
        {"1-10-5-12-0-ld", 12330, false}, {"1-11-6-14-0-la", 13425, false}, {"1-12-6-14-0-lb", 14535, false},
        {"2-01-1-02-1-we", 1863, true},   {"2-02-1-04-2-we", 4023, true},   {"2-03-2-06-4-wf", 6183, true},
        {"2-04-2-08-5-wf", 8343, true},   {"2-05-3-00-6-le", 10700, false}, {"2-06-3-10-6-00", 11800, false},
        {"2-07-4-00-7-lf", 12870, false}, {"2-08-4-12-7-00", 13968, false}, {"3-01-1-02-1-wg", 2933, true},
        {"3-02-1-04-3-wg", 7282, true},   {"3-03-2-06-5-00", 11250, false}, {"3-04-2-08-6-00", 13420, false},
        {"4-01-1-02-1-00", 5093, true},   {"4-02-1-00-1-00", 7282, false},  {"4-03-2-00-3-lg", 11237, false},
        {"4-04-2-04-3-00", 12337, false}, {"5-01-0-02-1-00", 6192, true},   {"5-02-0-04-2-00", 11787, false},
    }};
    return layout;
}

// Box 13, "2-02-1-04-2-we", decodes to column 2, row 2, match 1, feed 4, back 2 and link 'w' with
// letter 'e'. A box out of range gives the default tag, whose column 0 matches no real box.
BracketTag TournamentBracket::Tag(int box) {
    BracketTag t;
    if (!inRange(box)) return t;
    const char* s = Layout()[static_cast<size_t>(box)].tag;
    t.column = digits(s, 0, 1);
    t.row = digits(s, 2, 2);
    t.match = digits(s, 5, 1);
    t.feed = digits(s, 7, 2);
    t.back = digits(s, 10, 1);
    if (s[12] == 'w' || s[12] == 'l') {
        t.linkKind = s[12];
        t.linkLetter = s[13];
    }
    return t;
}

int TournamentBracket::Box_Left(int box) {
    static const int lefts[] = {3720, 8160, 12600, 17040, 21480};
    const int c = Tag(box).column;
    return c >= 1 && c <= 5 ? lefts[c - 1] : 0;
}

int TournamentBracket::Own_Colour(int box) {
    if (!inRange(box)) return 0;
    return Layout()[static_cast<size_t>(box)].winnersSide ? 0x00C0FFC0 : 0x00C0FFFF;
}

int TournamentBracket::Next_Box(int box) {
    if (!inRange(box)) return -1;
    const BracketTag b = Tag(box);
    if (b.match == 0) return -1;
    for (int i = box; i < Box_Count; ++i) {
        const BracketTag t = Tag(i);
        // Both boxes of a match share its number and so find the same target: boxes 0 and 1 play
        // match 1, and box 12 in column 2 has feed 2.
        if (t.column == b.column + 1 && t.feed == 2 * b.match) return i;
    }
    return -1;
}

int TournamentBracket::Back_Box(int box) {
    if (!inRange(box)) return -1;
    const BracketTag b = Tag(box);
    if (b.back == 0) return -1;
    for (int i = 0; i <= box; ++i) {
        const BracketTag t = Tag(i);
        // Two boxes of column 1 share each feed, and the search from 0 picks the upper one: box 14
        // has back 4, so it finds box 4 with feed 8, not box 5.
        if (t.column == b.column - 1 && t.feed == 2 * b.back) return i;
    }
    return -1;
}

int TournamentBracket::Partner_Box(int box) {
    if (!inRange(box)) return -1;
    // Opponents are neighbours, the odd row above the even one: row 1 pairs with row 2, row 3 with
    // row 4.
    const int p = Tag(box).row % 2 == 1 ? box + 1 : box - 1;
    return inRange(p) ? p : -1;
}

int TournamentBracket::Losers_Box(int box) {
    if (!inRange(box)) return -1;
    const BracketTag b = Tag(box);
    if (b.linkKind != 'w') return -1;
    for (int i = 0; i < Box_Count; ++i) {
        const BracketTag t = Tag(i);
        // Both boxes of a match carry the same letter, so whichever wins, the loser lands in the
        // same place: 'a' on boxes 0 and 1 leads to box 10.
        if (t.linkKind == 'l' && t.linkLetter == b.linkLetter) return i;
    }
    return -1;
}

int TournamentBracket::Box_Above(int box) {
    if (!inRange(box)) return -1;
    const BracketTag b = Tag(box);
    for (int i = 0; i <= box; ++i) {
        const BracketTag t = Tag(i);
        if (t.column == b.column && t.row == b.row - 1) return i;
    }
    return -1;
}

int TournamentBracket::Box_Below(int box) {
    if (!inRange(box)) return -1;
    const BracketTag b = Tag(box);
    for (int i = box; i < Box_Count; ++i) {
        const BracketTag t = Tag(i);
        if (t.column == b.column && t.row == b.row + 1) return i;
    }
    return -1;
}

int TournamentBracket::Seed_Box(int seed) {
    // Seeds 1 to 4 take the upper box of each match and 5 to 8 the lower, so seed 5 in box 1 meets
    // seed 1 in box 0.
    static const int boxes[] = {0, 2, 4, 6, 1, 3, 5, 7};
    return seed >= 1 && seed <= 8 ? boxes[seed - 1] : -1;
}

TournamentBracket::StartResult TournamentBracket::Start(const std::array<std::string, 9>& boxes,
                                                        int previousNumberOfPlayers, bool randomOrder,
                                                        const std::function<float()>& random) {
    StartResult r;
    int n = previousNumberOfPlayers;
    for (int k = 1; k <= 8; ++k) {
        if (!boxes[static_cast<size_t>(k)].empty()) {
            r.playerNames[static_cast<size_t>(k)] = boxes[static_cast<size_t>(k)];
            // The last filled entry sets the count, and gaps before it count as players: with only
            // entries 1 and 3 filled, n is 3 and entry 2 plays as "Player 2".
            n = k;
        } else {
            r.playerNames[static_cast<size_t>(k)] = "Player " + std::to_string(k);
        }
    }
    if (n < 2) n = 2;
    if (n > 8) n = 8;
    r.numberOfPlayers = n;

    if (randomOrder && random) {
        std::vector<int> order;
        int draws = 0;
        while (static_cast<int>(order.size()) < n && ++draws <= 100000) {
            // With n = 5, a draw of 0.62 gives 3.1, cut to 3, so entry 4 is picked. An entry
            // already in the order is skipped and drawn again.
            const float x = static_cast<float>(n) * random();
            int pick = static_cast<int>(x) + 1;
            if (pick > n) pick = n; // a generator at the very top of its range
            bool seen = false;
            for (int o : order)
                seen = seen || o == pick;
            if (!seen) order.push_back(pick);
        }
        // A generator that never yields some seed (only a broken one) must not hang START.
        for (int j = 1; static_cast<int>(order.size()) < n; ++j)
            if (std::find(order.begin(), order.end(), j) == order.end()) order.push_back(j);
        for (int j = 1; j <= n; ++j)
            r.seedEntry[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
    } else {
        for (int j = 1; j <= n; ++j)
            r.seedEntry[static_cast<size_t>(j)] = j;
    }

    // Emptied first because fewer than eight players leave boxes unfilled: with five, boxes 3, 5
    // and 7 stay blank.
    boxes_.fill(std::string());
    for (int j = 1; j <= n; ++j)
        boxes_[static_cast<size_t>(Seed_Box(j))] =
            r.playerNames[static_cast<size_t>(r.seedEntry[static_cast<size_t>(j)])];
    locked_ = false;
    running_ = true;
    finalist_.clear(); // a finalist of an earlier bracket must not decide this one's achievement
    lastStart_ = r;
    return r;
}

bool TournamentBracket::Type_Into(int box, const std::string& text) {
    if (locked_ || box < 0 || box > 7) return false;
    boxes_[static_cast<size_t>(box)] = text;
    return true;
}

const std::string& TournamentBracket::Box_Text(int box) const {
    // Gives the out-of-range case a lasting string to return by reference.
    static const std::string none;
    return inRange(box) ? boxes_[static_cast<size_t>(box)] : none;
}

bool TournamentBracket::Is_Valid_Drop(int source, int target) const {
    if (locked_ || !inRange(source) || !inRange(target)) return false;
    const BracketTag s = Tag(source);
    const BracketTag t = Tag(target);
    // The same rule as Next_Box. Boxes with feed 0 (16, 18, 25 and 26) can never be drop targets;
    // they are filled by a loser or by the copy of the losers' champion.
    return s.match != 0 && t.column == s.column + 1 && t.feed == 2 * s.match;
}

void TournamentBracket::set(int box, const std::string& text, MoveResult& r) {
    std::string& cell = boxes_[static_cast<size_t>(box)];
    // Unchanged text is not reported, so a repeated move can be accepted with no changed boxes.
    if (cell != text) {
        cell = text;
        r.changedBoxes.push_back(box);
    }
}

// The loser is whatever text the partner box holds, so an empty partner empties the losers' box.
// Entering the other winner corrects a result: F4 on box 1 after box 0 overwrites both box 12 and
// box 10.
void TournamentBracket::sendLoser(int source, bool trimmed, MoveResult& r) {
    const int losers = Losers_Box(source);
    if (losers < 0) return;
    const int partner = Partner_Box(source);
    std::string loser = partner >= 0 ? boxes_[static_cast<size_t>(partner)] : std::string();
    if (trimmed) loser = competition_text::Trim_Blanks(loser);
    set(losers, loser, r);
    r.loserBox = losers;
}

void TournamentBracket::receiveWinner(int target, const std::string& name, MoveResult& r) {
    set(target, name, r);
    r.winnerBox = target;
    // The losers' champion also plays the grand final, so the name goes into box 25 opposite box
    // 24. It is remembered as the finalist for Drop to compare with the champion.
    if (target == Losers_Champion_Box) {
        set(Losers_Final_Copy_Box, name, r);
        finalist_ = name;
    }
}

TournamentBracket::MoveResult TournamentBracket::Drop(int source, int target) {
    MoveResult r;
    if (!Is_Valid_Drop(source, target)) return r;
    r.accepted = true;
    const std::string name = competition_text::Trim_Blanks(boxes_[static_cast<size_t>(source)]);
    const std::string finalistBefore = finalist_;
    receiveWinner(target, name, r);
    sendLoser(source, false, r);
    if (target == Champion_Box) {
        locked_ = true;
        r.championDecided = true;
        // A champion whose name differs from the finalist's came through the winners' side and
        // gets the unbeaten achievement; a matching name means a win from the losers' side.
        if (name != finalistBefore)
            r.effects.push_back(TurnEffect::Achievement(Achievement_Unbeaten, name));
        else
            r.effects.push_back(TurnEffect::Achievement(Achievement_From_Losers, finalistBefore));
    }
    r.songOf = name;
    return r;
}

// From box 24 or 25 this writes the name into the champion box but neither locks the bracket nor
// adds an achievement. Unlike Drop, it trims the loser's name as well as the winner's.
TournamentBracket::MoveResult TournamentBracket::Advance_Winner(int box) {
    MoveResult r;
    if (locked_ || !inRange(box)) return r;
    const int next = Next_Box(box);
    if (next < 0) return r;
    r.accepted = true;
    const std::string name = competition_text::Trim_Blanks(boxes_[static_cast<size_t>(box)]);
    sendLoser(box, true, r);
    receiveWinner(next, name, r);
    r.focusBox = next;
    r.songOf = name;
    return r;
}

void Publish_Tournament(const TournamentBracket& bracket, Running_Game& g) {
    g.Tournament_In_Progress = bracket.Running();
}

// Call after Start, since it reads the result stored there. Names go out in entry order, not seed
// order, and all eight are written, including "Player k" for entries beyond the number of players.
void Publish_Tournament_Start(const TournamentBracket& bracket, Running_Game& g) {
    const auto& s = bracket.Last_Start();
    for (int k = 1; k <= 8; ++k)
        g.Game_Player_Names[static_cast<size_t>(k)] =
            QString::fromStdString(s.playerNames[static_cast<size_t>(k)]);
    g.Number_Of_Players = s.numberOfPlayers;
    Publish_Tournament(bracket, g);
}
