/*
 * Keeps the card, the turn order and the results of a Golf game in one state that the screen
 * reads. Start_New_Game or Restore sets the options, clears the card and seats the players;
 * Key_Stroke and Pick then fill cells, and Finish_Hole scores the hole and passes the turn. When
 * the last seat finishes the last hole, Finish_Hole calls gameOver, which recounts the card and
 * settles wins, losses and ties. Game_End turns those results into statistics and awards, so it
 * must be called before the next start clears them.
 */
#include "games/golf/golf_rules.h"

#include "games/core/number_text.h"
#include "games/core/rules_common.h"
#include "games/golf/golf_save.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

using game_rules::isReservedName;

GolfColour Golf_Stroke_Colour(int stroke, bool colorCoded) {
    if (!colorCoded) return GolfColour::Black;
    if (stroke >= 1 && stroke <= 3) return GolfColour::Green;
    if (stroke == 5) return GolfColour::Red;
    return GolfColour::Black;
}

// The limits must stay in ascending order, because each test relies on the earlier ones having
// failed: 2000 gives 1, 4425 gives 3.
int Golf_Graphical_Stroke(double y) {
    if (y < 1650) return 5;
    if (y < 2400) return 1;
    if (y < 3700) return 4;
    if (y < 4425) return 2;
    return 3;
}

// Clears what belongs to one game but leaves names, wins and losses alone. The start hole comes
// from the options, so callers must store these first.
void GolfGame::reset() {
    for (int p = 1; p <= 4; ++p) {
        s_.Cell[p] = {};
        s_.Total[p] = 0;
        s_.Has_Total[p] = false;
        s_.Five_Run[p] = 0;
        s_.Golf_Score_18[p] = 0;
        s_.Golf_Holes_In_One[p] = 0;
        s_.Golf_Holes_Played[p] = 0;
        s_.Golf_Won_Game[p] = 0;
        s_.Golf_Lost_Game[p] = 0;
    }
    s_.StartHole = s_.options.Holes_To_Play() == GolfHoles::Back9 ? 10 : 1;
    s_.Golf_Hole = s_.StartHole;
    s_.Round_Number = 1;
    s_.Current_Player = 1;
    s_.Winner = 0;
}

void GolfGame::takeNames(const std::array<std::string, 5>& boxes) {
    // A count below two is raised to two, so a game has at least two seats.
    s_.Number_Of_Players = std::max(2, game_rules::Take_Player_Names(boxes, s_.Game_Player_Names, 4));
    game_rules::Restart_Tallies_Of_New_Players(s_.Game_Player_Names, s_.Previous_Player_Names, s_.Golf_Wins,
                                               s_.Golf_Losses, 4);
}

void GolfGame::Start_New_Game(const Golf_Settings& options, const std::array<std::string, 5>& boxes) {
    s_.options = options;
    reset();
    takeNames(boxes);
    s_.Game_In_Progress = true;
}

void GolfGame::Restore(const GolfSaveData& d) {
    auto refuse = [](const std::string& why) { throw std::invalid_argument(why); };
    if (d.options.Holes < 1 || d.options.Holes > 3) refuse("holes to play");
    if (d.options.Color < 0 || d.options.Color > 1) refuse("colour coding");
    if (d.numberPlayers < 2 || d.numberPlayers > 4) refuse("number of players");
    if (d.currentPlayer < 1 || d.currentPlayer > d.numberPlayers) refuse("current player");
    if (d.startHole != 1 && d.startHole != 10) refuse("start hole");
    if (d.currentHole < d.startHole || d.currentHole > 18) refuse("current hole");
    // The card is parsed into a local copy, so a bad cell found late still leaves the running game
    // untouched.
    std::array<std::array<int, 19>, 5> cells{};
    for (int p = 1; p <= d.numberPlayers; ++p) {
        if (d.scores[p] < 0 || d.holesInOne[p] < 0) refuse("counts of player " + std::to_string(p));
        for (int h = 1; h <= 18; ++h) {
            const std::string& t = d.cells[p][h];
            if (t.empty()) continue;
            if (t.size() != 1 || t[0] < '1' || t[0] > '5') refuse("hole " + std::to_string(h));
            cells[p][h] = t[0] - '0';
        }
    }

    // The options go in before reset, which reads them, and the saved values after it, since it
    // would wipe them.
    s_.options.Holes = d.options.Holes;
    s_.options.Color = d.options.Color;
    reset();
    s_.StartHole = d.startHole;
    s_.Golf_Hole = d.currentHole;
    s_.Current_Player = d.currentPlayer;
    // The round counts from the start hole: hole 12 of a game begun at 10 is round 3.
    s_.Round_Number = d.currentHole - d.startHole + 1;
    std::array<std::string, 5> boxes{};
    for (int p = 1; p <= d.numberPlayers; ++p) {
        boxes[p] = d.names[p].empty() ? "Player " + std::to_string(p) : d.names[p];
        s_.Cell[p] = cells[p];
        s_.Total[p] = d.scores[p];
        // The save has no flag for a missing total; Save_Data writes 0 for it, and 0 is turned
        // back into "no total" here.
        s_.Has_Total[p] = d.scores[p] > 0;
        s_.Golf_Holes_In_One[p] = d.holesInOne[p];
    }
    takeNames(boxes);
    s_.Game_In_Progress = true;
}

GolfSaveData GolfGame::Save_Data() const {
    GolfSaveData d;
    d.options.Holes = s_.options.Holes;
    d.options.Color = s_.options.Color_Coded() ? 1 : 0;
    d.currentHole = s_.Golf_Hole;
    d.startHole = s_.StartHole;
    d.currentPlayer = s_.Current_Player;
    d.numberPlayers = s_.Number_Of_Players;
    for (int p = 1; p <= s_.Number_Of_Players && p <= 4; ++p) {
        d.names[p] = s_.Game_Player_Names[p];
        d.scores[p] = s_.Has_Total[p] ? s_.Total[p] : 0;
        d.holesInOne[p] = s_.Golf_Holes_In_One[p];
        // Stops at the current hole; a cell still empty is saved as empty text, which Restore
        // accepts.
        for (int h = s_.StartHole; h <= s_.Golf_Hole && h <= 18; ++h)
            d.cells[p][h] = Cell_Text(p, h);
    }
    return d;
}

void GolfGame::Unload() {
    s_.Golf_Wins = {};
    s_.Golf_Losses = {};
    s_.Game_In_Progress = false;
}

std::string GolfGame::Cell_Text(int slot, int hole) const {
    if (slot < 1 || slot > 4 || hole < 1 || hole > 18 || s_.Cell[slot][hole] == 0) return {};
    return std::to_string(s_.Cell[slot][hole]);
}

std::string GolfGame::Total_Text(int slot) const {
    if (slot < 1 || slot > 4 || !s_.Has_Total[slot]) return {};
    return std::to_string(s_.Total[slot]);
}

bool GolfGame::Cell_Finished(int slot, int hole) const {
    if (slot < 1 || slot > s_.Number_Of_Players || hole < s_.StartHole) return false;
    if (hole < s_.Golf_Hole) return true;
    // On the current hole the seats before the current player are done: with player 3 to throw,
    // slots 1 and 2 are finished, 3 and 4 are not.
    return hole == s_.Golf_Hole && s_.Game_In_Progress && slot < s_.Current_Player;
}

int GolfGame::Nine_Hole_Total(int slot, int firstHole) const {
    if (slot < 1 || slot > 4) return 0;
    int sum = 0;
    for (int h = firstHole; h < firstHole + 9 && h <= 18; ++h)
        if (h >= 1) sum += s_.Cell[slot][h];
    return sum;
}

bool GolfGame::Key_Stroke(int stroke) {
    if (!s_.Game_In_Progress || stroke < 1 || stroke > 5) return false;
    // Only the cell changes; the total waits for Finish_Hole, so a stroke can be keyed again until
    // then.
    s_.Cell[s_.Current_Player][s_.Golf_Hole] = stroke;
    return true;
}

bool GolfGame::Can_Pick(int slot, int hole) const {
    if (slot < 1 || slot > s_.Number_Of_Players) return false;
    if (hole < 1 || hole > s_.Golf_Hole || slot != s_.Current_Player || !s_.Game_In_Progress) return false;
    return !(s_.options.Holes_To_Play() == GolfHoles::Back9 && hole < 10);
}

// Empty cells add 0 here, whereas Finish_Hole turns them into 5.
void GolfGame::rebuildTotal(int slot) {
    int sum = 0;
    for (int h = s_.StartHole; h <= s_.Golf_Hole && h <= 18; ++h)
        sum += s_.Cell[slot][h];
    s_.Total[slot] = sum;
    s_.Has_Total[slot] = true;
}

GolfHoleResult GolfGame::Pick(int slot, int hole, int stroke) {
    if (!Can_Pick(slot, hole) || stroke < 1 || stroke > 5) return {};
    s_.Cell[slot][hole] = stroke;
    rebuildTotal(s_.Current_Player);
    // A pick on the current hole ends the turn; a correction to an earlier hole only changes the
    // total and the same player stays on.
    if (hole == s_.Golf_Hole) return Finish_Hole();
    GolfHoleResult r;
    r.player = slot;
    r.hole = hole;
    return r;
}

GolfHoleResult GolfGame::Finish_Hole() {
    GolfHoleResult r;
    if (!s_.Game_In_Progress) return r;
    r.scored = true;
    const int p = s_.Current_Player;
    const int hole = s_.Golf_Hole;
    const std::string& name = s_.Game_Player_Names[p];
    r.player = p;
    r.hole = hole;
    const bool back9 = s_.options.Holes_To_Play() == GolfHoles::Back9;
    // The first hole of a game has no predecessor and yields 0, which cannot match the 2 tested
    // below.
    const int previous = ((!back9 && hole > 1) || (back9 && hole > 10)) ? s_.Cell[p][hole - 1] : 0;

    int sum = 0;
    int ones = 0;
    // The whole card is walked again, not just this hole, so earlier corrections count and gaps
    // are filled: 3, empty, 1 becomes 3, 5, 1 with a total of 9 and one hole in one.
    for (int h = s_.StartHole; h <= hole; ++h) {
        if (s_.Cell[p][h] == 0) s_.Cell[p][h] = 5;
        sum += s_.Cell[p][h];
        if (s_.Cell[p][h] == 1) ++ones;
    }
    s_.Total[p] = sum;
    s_.Has_Total[p] = true;
    r.strokes = s_.Cell[p][hole];
    r.effects.push_back(TurnEffect::Sound(std::to_string(r.strokes) + " Shots", true));

    const bool reserved = isReservedName(name);
    if (r.strokes != 5) {
        s_.Five_Run[p] = 0;
    } else {
        s_.Five_Run[p] += 1;
        // Tested for exactly 3, so a fourth 5 in a row does not award it again; another stroke
        // restarts the run.
        if (s_.Five_Run[p] == 3 && !reserved) r.effects.push_back(TurnEffect::Achievement(36, name));
    }
    if (r.strokes == 2 && previous == 2 && !reserved) r.effects.push_back(TurnEffect::Achievement(13, name));
    if (ones == 5 && !reserved) r.effects.push_back(TurnEffect::Achievement(14, name));

    s_.Current_Player += 1;
    if (s_.Current_Player > s_.Number_Of_Players) {
        s_.Current_Player = 1;
        s_.Golf_Hole += 1;
        s_.Round_Number += 1;
        r.newRound = true;
        // The hole has already moved on, so 10 means hole 9 is complete and 19 means hole 18 is.
        if ((s_.options.Holes_To_Play() == GolfHoles::Front9 && s_.Golf_Hole == 10) || s_.Golf_Hole >= 19) {
            r.gameOver = true;
            r.over = gameOver();
            return r;
        }
    }
    r.computerNext = s_.Game_Player_Names[s_.Current_Player] == "Computer";
    return r;
}

// Expects Golf_Hole to be one past the last hole played: from start hole 1, a value of 19 gives 18
// holes played. Totals and holes in one are recounted from the card.
GolfGameOver GolfGame::gameOver() {
    GolfGameOver over;
    s_.Game_In_Progress = false;
    for (int p = 1; p <= 4; ++p) {
        s_.Total[p] = 0;
        s_.Golf_Holes_In_One[p] = 0;
        for (int h = s_.StartHole; h < s_.Golf_Hole && h <= 18; ++h) {
            s_.Total[p] += s_.Cell[p][h];
            if (s_.Cell[p][h] == 1) s_.Golf_Holes_In_One[p] += 1;
        }
        s_.Golf_Holes_Played[p] = s_.Golf_Hole - s_.StartHole;
        s_.Has_Total[p] = s_.Total[p] != 0;
    }

    // The lowest total wins; a shared lowest total is a tie and its first slot takes the records.
    int lowest = INT_MAX;
    int winner = 1;
    bool tie = false;
    for (int p = 1; p <= s_.Number_Of_Players; ++p) {
        // A strictly lower total also cancels an earlier tie: 70, 70, 68 gives winner 3 without a
        // tie, while 70, 68, 68 gives winner 2 with one.
        if (s_.Total[p] < lowest) {
            lowest = s_.Total[p];
            winner = p;
            tie = false;
        } else if (s_.Total[p] == lowest) {
            tie = true;
        }
    }
    const bool all18 = s_.options.Holes_To_Play() == GolfHoles::All18;
    for (int p = 1; p <= 4; ++p)
        s_.Golf_Score_18[p] = all18 ? s_.Total[p] : 0;

    over.rows.assign(s_.Number_Of_Players + 1, GameOverRow{});
    for (int p = 1; p <= s_.Number_Of_Players; ++p) {
        const bool lowestTotal = s_.Total[p] == lowest;
        // In a tie the players sharing the lowest total get neither a win nor a loss, but the
        // others still lose: 68, 68, 70 adds one loss, for slot 3.
        const bool won = lowestTotal && !tie;
        const bool lost = !lowestTotal;
        s_.Golf_Won_Game[p] = won ? 1 : 0;
        s_.Golf_Lost_Game[p] = lost ? 1 : 0;
        s_.Golf_Wins[p] += s_.Golf_Won_Game[p];
        s_.Golf_Losses[p] += s_.Golf_Lost_Game[p];
        GameOverRow& row = over.rows[p];
        row.name = s_.Game_Player_Names[p];
        row.wins = s_.Golf_Wins[p];
        row.losses = s_.Golf_Losses[p];
        const int holes = s_.Golf_Holes_Played[p];
        // The quotient is formatted and read back, so the row holds the number as its text gives
        // it; no holes played gives 0 instead of a division by zero.
        row.average = holes > 0 ? number_text::leadingNumber(number_text::formatAverage(
                                      static_cast<float>(static_cast<double>(s_.Total[p]) / holes)))
                                : 0.0;
        row.statsOn = true;
    }
    over.winner = winner;
    over.tie = tie;
    over.recordSlot = winner;
    // The tie is stored as -1, which makes Game_End return before any award.
    s_.Winner = tie ? -1 : winner;
    return over;
}

GameEndPlan GolfGame::Game_End(const std::array<bool, 5>& statsOn, int cpuLevel) const {
    GameEndPlan plan;
    plan.stats.assign(s_.Number_Of_Players + 1, StatsHandOff{});
    const GolfHoles holes = s_.options.Holes_To_Play();
    for (int p = 1; p <= s_.Number_Of_Players; ++p) {
        StatsHandOff& st = plan.stats[p];
        st.wins = s_.Golf_Won_Game[p];
        st.loses = s_.Golf_Lost_Game[p];
        st.totalA = s_.Total[p];
        st.totalB = s_.Golf_Holes_Played[p];
        st.mostA = s_.Golf_Holes_In_One[p];
        // 999 marks a stretch the options leave out; it lies above any real result, as nine holes
        // give at most 45 and eighteen at most 90.
        st.bestA = holes != GolfHoles::Back9 ? Nine_Hole_Total(p, 1) : 999;
        st.bestB = holes != GolfHoles::Front9 ? Nine_Hole_Total(p, 10) : 999;
        st.bestC = holes == GolfHoles::All18 ? s_.Golf_Score_18[p] : 999;
        st.write = statsOn[p];
    }
    // The statistics are already filled by now, so a tie or a reserved winner name drops only the
    // steps that follow.
    if (s_.Winner < 1 || s_.Winner > s_.Number_Of_Players) return plan;
    const std::string& winner = s_.Game_Player_Names[s_.Winner];
    if (isReservedName(winner)) return plan;
    bool computer = false;
    for (int p = 1; p <= s_.Number_Of_Players; ++p) {
        if (s_.Game_Player_Names[p] == "Computer") {
            // One level step is added per seat named "Computer", while the level awards further
            // down are added once.
            plan.steps.push_back(EndStep::Level(winner));
            computer = true;
        }
    }
    // The limit is strict: 54, an average of 3 a hole, earns the award and 55 does not.
    if (holes == GolfHoles::All18 && s_.Golf_Score_18[s_.Winner] < 55)
        plan.steps.push_back(EndStep::Award(15, winner));
    if (computer) {
        for (const EndStep& step : game_rules::levelAwards(cpuLevel, winner))
            plan.steps.push_back(step);
    }
    return plan;
}
