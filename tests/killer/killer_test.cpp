// Killer rules: the rule of one dart, the turn replayed from its snapshot, End Turn's sound and
// achievements, moving on and the game end, the settings panel checks and the computer's aim.
#include "games/killer/killer_rules.h"
#include "games/killer/killer_save.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Texts = std::array<std::string, 13>;

// A game at the start of a turn of player `current`: Ann (5), Bob (17), Cid (20), with the given
// lives, marks and Killer flags.
struct KillerTable {
    // Slot 0 of the arrays below is a filler, since players count from 1. A test changes only the
    // fields it cares about and hands the table to make().
    Killer_Settings options = Killer_Game_Options();
    std::array<int, 4> lives{0, 3, 3, 3};
    std::array<int, 4> marks{};
    std::array<bool, 4> killer{};
    int current = 1;
    // In round 2 a Killer made by the first dart doesn't earn achievement 37, so the tests that
    // want that award set round 1 themselves.
    int round = 2;
    // 0 means nobody has been out yet; otherwise it is the number of the first player who lost the
    // last life, and it stays so even if that player was saved by the honeymoon.
    int firstOut = 0;
    bool honeymoonUsed = false;
    std::array<std::string, 4> names{"", "Ann", "Bob", "Cid"};
};

// Builds the game by filling a save and restoring it, so a test can begin in the middle of a game
// without throwing its way there. Restore throws std::invalid_argument for an impossible table,
// such as one with fewer than two players alive, so lives must leave at least two.
KillerGame make(const KillerTable& s) {
    KillerSaveData d;
    d.options = s.options;
    d.round = s.round;
    d.currentPlayer = s.current;
    d.numberPlayers = 3;
    d.firstOut = s.firstOut;
    d.honeymoonUsed = s.honeymoonUsed;
    // The numbers are fixed here, which is why the darts in the tests read as 5 for player 1, 17
    // for player 2 and 20 for player 3.
    const int numbers[4] = {0, 5, 17, 20};
    for (int i = 1; i <= 3; ++i) {
        d.names[i] = s.names[i];
        d.numbers[i] = numbers[i];
        d.lives[i] = s.lives[i];
        d.marks[i] = s.marks[i];
        d.killer[i] = s.killer[i];
    }
    // Restoring makes this the start of the current player's turn: no darts are thrown yet, and
    // Undo and Dart_Landed replay from this point.
    KillerGame g;
    g.Restore(d);
    return g;
}

// Keeps the order of the effects, so comparing with a whole list also proves that no second sound
// was added to the turn.
std::vector<std::string> sounds(const KillerTurnResult& r) {
    std::vector<std::string> out;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Sound) out.push_back(e.sound);
    return out;
}

// Works like sounds() for the achievements handed out by End_Turn. Those of the game end come from
// Game_End_Awards and don't appear here.
std::vector<int> achievements(const KillerTurnResult& r) {
    std::vector<int> out;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) out.push_back(e.achievement);
    return out;
}

// Fills the dart slots from 1 upwards and leaves the turn open, so a test can still undo, look at
// the state or call End_Turn. A second call within a turn starts again at slot 1.
void throwDarts(KillerGame& g, std::initializer_list<const char*> darts) {
    int d = 1;
    for (const char* t : darts)
        g.Dart_Landed(d++, t);
}

} // namespace

// Feeds single darts straight to Apply_Dart, without the dart slots and the replay, so only the
// rule itself is tested.
TEST(KillerDart, RuleOfOneDart) {
    Killer_Settings plain = Killer_Game_Options(); // doubles, one hit
    plain.Hits = 1;
    // With Marks on, the segment's multiple is added up: T5 gives 0 + 3 = 3 marks and reaches Hits
    // at once, while S5 gives 1 and leaves the player short.
    Killer_Settings marks3 = plain;
    marks3.Marks = true;
    marks3.Hits = 3;
    Killer_Settings ff = plain;
    ff.Friendly_Fire = true;
    struct Case {
        const char* name;
        Killer_Settings options = Killer_Game_Options();
        // Sets the flag alone and leaves the marks at 0, which is why the Killer rows expect 0
        // marks after the dart.
        bool throwerKiller;
        const char* dart;
        bool killerAfter;
        int marksAfter;
        std::array<int, 4> livesAfter;
        // Lives taken from others only. In the friendly fire row the thrower drops from 3 lives to
        // 2 and this stays 0.
        int takenAfter;
    };
    // Without Marks only the target ring counts. T5 is worth nothing on doubles, neither for
    // becoming a Killer nor, as T17, for taking a life. Misses, the bull, an empty text and a
    // number nobody owns must leave the whole state as it was.
    const Case cases[] = {
        {"treble on own number with marks makes a Killer", marks3, false, "T5", true, 3, {0, 3, 3, 3}, 0},
        {"single on own number with marks adds one", marks3, false, "S5", false, 1, {0, 3, 3, 3}, 0},
        {"treble on own number, doubles, no marks", plain, false, "T5", false, 0, {0, 3, 3, 3}, 0},
        {"single on own number never counts", plain, false, "S5", false, 0, {0, 3, 3, 3}, 0},
        {"target ring on own number makes a Killer", plain, false, "D5", true, 1, {0, 3, 3, 3}, 0},
        {"not a Killer hitting another", plain, false, "D17", false, 0, {0, 3, 3, 3}, 0},
        {"Killer takes a life", plain, true, "D17", true, 0, {0, 3, 2, 3}, 1},
        {"Killer, wrong ring", plain, true, "T17", true, 0, {0, 3, 3, 3}, 0},
        {"Killer on own number, no friendly fire", plain, true, "D5", true, 0, {0, 3, 3, 3}, 0},
        {"Killer on own number, friendly fire", ff, true, "D5", true, 0, {0, 2, 3, 3}, 0},
        {"number nobody owns", plain, true, "D3", true, 0, {0, 3, 3, 3}, 0},
        {"bull", plain, true, "DB", true, 0, {0, 3, 3, 3}, 0},
        {"miss", plain, true, "Miss", true, 0, {0, 3, 3, 3}, 0},
        {"empty", plain, true, "", true, 0, {0, 3, 3, 3}, 0},
    };
    for (const Case& c : cases) {
        // A fresh table and game for each case, so no marks or lives carry over from the row
        // before.
        KillerTable s;
        s.options = c.options;
        s.killer[1] = c.throwerKiller;
        KillerGame g = make(s);
        g.Apply_Dart(c.dart);
        const KillerState& st = g.state();
        EXPECT_EQ(st.Is_Killer[1], c.killerAfter) << c.name;
        EXPECT_EQ(st.Kill_Marks[1], c.marksAfter) << c.name;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(st.Lives_Left[i], c.livesAfter[i]) << c.name << " player " << i;
        EXPECT_EQ(st.Lives_Taken[1], c.takenAfter) << c.name;
    }
}

// Bob and Cid both stand on their last life. The first of them to lose it gets one honeymoon life
// back; the other does not, because the honeymoon is given once per game.
TEST(KillerDart, OutPlayersAndHoneymoon) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Honeymoon = true;
    s.killer[1] = true;
    s.lives = {0, 3, 1, 1};
    KillerGame g = make(s);
    // Bob goes from 1 to 0 and is put back to 1. The count of lives looks unchanged, so First_Out
    // and Honeymoon_Used are what record the event.
    g.Apply_Dart("D17");
    EXPECT_EQ(g.state().Lives_Left[2], 1) << "the honeymoon life";
    EXPECT_EQ(g.state().First_Out, 2);
    EXPECT_TRUE(g.state().Honeymoon_Used);
    EXPECT_EQ(g.Row_View(2).lives, KillerRowView::Lives::Heart);
    g.Apply_Dart("D20");
    EXPECT_EQ(g.state().Lives_Left[3], 0) << "the second is out for good";
    EXPECT_EQ(g.state().First_Out, 2);
    EXPECT_EQ(g.Row_View(3).lives, KillerRowView::Lives::Skull);
    EXPECT_EQ(g.Row_View(3).box, KillerRowView::Box::Grey);
    g.Apply_Dart("D20"); // an out player owns no number
    // The two are Bob's life, which counts although the honeymoon replaced it, and Cid's. The
    // second D20 adds nothing because Cid was already out.
    EXPECT_EQ(g.state().Lives_Taken[1], 2);
    // Ann and Bob: a player on the honeymoon life still counts as alive.
    EXPECT_EQ(g.Count_Alive(), 2);
}

// Friendly fire on D5 takes Ann's own last life with the first dart. She is still a Killer by
// flag, so without a check on her lives D17 and D20 would go on to hurt Bob and Cid.
TEST(KillerDart, APlayerOnNoLivesThrowsWithoutEffect) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Friendly_Fire = true;
    s.killer[1] = true;
    s.lives = {0, 1, 3, 3};
    KillerGame g = make(s);
    throwDarts(g, {"D5", "D17", "D20"});
    EXPECT_EQ(g.state().Lives_Left[1], 0);
    EXPECT_EQ(g.state().Lives_Left[2], 3);
    EXPECT_EQ(g.state().Lives_Left[3], 3);
    EXPECT_EQ(g.state().First_Out, 1);
}

// Undo doesn't reverse a dart's effect; it drops the last dart and plays the remaining ones again
// from the start of the turn. Lives, First_Out, the honeymoon and the Killer flag therefore all
// have to come back together.
TEST(KillerTurn, UndoReplaysFromTheSnapshot) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Honeymoon = true;
    s.lives = {0, 3, 1, 3};
    KillerGame g = make(s);
    throwDarts(g, {"D5", "D17", "D17"});
    EXPECT_TRUE(g.state().Is_Killer[1]);
    EXPECT_EQ(g.state().Lives_Left[2], 0);
    // Undo returns the slot of the dart it removed, here 3, then 2 and 1, and 0 when there is
    // nothing left to take back.
    EXPECT_EQ(g.Undo(), 3);
    EXPECT_EQ(g.state().Lives_Left[2], 1) << "back on the honeymoon life";
    EXPECT_EQ(g.Undo(), 2);
    // Bob has 1 life again as after the previous undo, but now it is his ordinary last life.
    // First_Out back at 0 and the unused honeymoon tell the two apart.
    EXPECT_EQ(g.state().Lives_Left[2], 1);
    EXPECT_EQ(g.state().First_Out, 0);
    EXPECT_FALSE(g.state().Honeymoon_Used);
    EXPECT_EQ(g.Undo(), 1);
    EXPECT_FALSE(g.state().Is_Killer[1]);
    EXPECT_EQ(g.Undo(), 0);
    // Undoing the dart that made the Killer also takes back what later darts took.
    throwDarts(g, {"D5", "D20"});
    EXPECT_EQ(g.state().Lives_Left[3], 2);
    // Landing a dart in a slot already filled replaces it and replays the turn. D20 stays in slot
    // 2, but it is now thrown by a player who is no Killer, so Cid returns from 2 lives to 3.
    g.Dart_Landed(1, "S1");
    EXPECT_EQ(g.state().Lives_Left[3], 3);
    EXPECT_FALSE(g.state().Is_Killer[1]);
}

// A turn gives at most one sound, however many things happened in it, and the rows show which one
// wins.
TEST(KillerTurn, SoundOfTheTurn) {
    struct Case {
        const char* name;
        bool friendlyFire;
        bool honeymoon;
        std::array<int, 4> lives;
        bool killer;
        std::vector<const char*> darts;
        std::vector<std::string> sound;
        std::vector<int> achievements;
    };
    // Putting a player out gives its own sound instead of the one for taking a life. Taking a life
    // outranks friendly fire: with D17 then D5 the thrower loses the last life, yet the sound is
    // "Take a Life". S5 alone changes nothing under these options, so that turn is silent.
    const Case cases[] = {
        {"puts a player out", false, false, {0, 3, 1, 3}, true, {"D17"}, {"Kill Someone"}, {}},
        {"honeymoon save counts as out", false, true, {0, 3, 1, 3}, true, {"D17"}, {"Kill Someone"}, {}},
        {"takes a life", false, false, {0, 3, 3, 3}, true, {"D17"}, {"Take a Life"}, {}},
        {"friendly fire", true, false, {0, 3, 3, 3}, true, {"D5"}, {"Friendly Fire"}, {}},
        {"takes a life and loses the last",
         true,
         false,
         {0, 1, 3, 3},
         true,
         {"D17", "D5"},
         {"Take a Life"},
         {41}},
        {"becomes a Killer", false, false, {0, 3, 3, 3}, false, {"S1", "D5"}, {"Become a Killer"}, {}},
        {"nothing", false, false, {0, 3, 3, 3}, false, {"S5"}, {}, {}},
        {"two put out", false, false, {0, 3, 1, 1}, true, {"D17", "D20"}, {"Kill Someone"}, {38}},
    };
    // The row with two put out also ends the game, since only Ann is left with all 3 lives. Its
    // list still holds only 38, because End_Turn leaves the awards for winning to Game_End_Awards.
    for (const Case& c : cases) {
        KillerTable s;
        s.options.Hits = 1;
        s.options.Friendly_Fire = c.friendlyFire;
        s.options.Honeymoon = c.honeymoon;
        s.lives = c.lives;
        s.killer[1] = c.killer;
        KillerGame g = make(s);
        int d = 1;
        for (const char* t : c.darts)
            g.Dart_Landed(d++, t);
        const KillerTurnResult r = g.End_Turn();
        EXPECT_EQ(sounds(r), c.sound) << c.name;
        EXPECT_EQ(achievements(r), c.achievements) << c.name;
    }
}

// The award needs all three at once: round 1, the first dart, and a dart that makes the Killer on
// its own. With three marks needed T5 does it alone, but D5 falls short.
TEST(KillerTurn, FirstDartKillerInRoundOne) {
    struct Case {
        const char* name;
        bool marks;
        int hits;
        int round;
        const char* dart;
        bool awarded;
    };
    const Case cases[] = {
        {"target ring, one hit", false, 1, 1, "D5", true},
        {"round two", false, 1, 2, "D5", false},
        {"treble with three marks", true, 3, 1, "T5", true},
        {"double with three marks", true, 3, 1, "D5", false},
        {"other number", false, 1, 1, "D17", false},
    };
    for (const Case& c : cases) {
        KillerTable s;
        s.options.Marks = c.marks;
        s.options.Hits = c.hits;
        s.round = c.round;
        KillerGame g = make(s);
        g.Dart_Landed(1, c.dart);
        const auto r = g.End_Turn();
        const auto a = achievements(r);
        // Looks for 37 anywhere in the list instead of comparing the whole list, so other
        // achievements of the turn would not upset this test.
        EXPECT_EQ(std::find(a.begin(), a.end(), 37) != a.end(), c.awarded) << c.name;
    }
}

// The same throw earns 37 for an ordinary name in round 1. The name "Computer" is reserved, so the
// turn must hand out no achievement at all.
TEST(KillerTurn, ReservedPlayersEarnNothing) {
    KillerTable s;
    s.options.Hits = 1;
    s.round = 1;
    s.names = {"", "Computer", "Bob", "Cid"};
    KillerGame g = make(s);
    g.Dart_Landed(1, "D5");
    EXPECT_TRUE(achievements(g.End_Turn()).empty());
}

// From player 2 the next seat is Cid, who is out, so the turn wraps round to Ann. Passing the end
// of the table is what starts round 5.
TEST(KillerTurn, MovingOnSkipsPlayersOutAndCountsRounds) {
    KillerTable s;
    s.options.Hits = 1;
    s.lives = {0, 3, 3, 0};
    s.current = 2;
    s.round = 4;
    KillerGame g = make(s);
    g.Dart_Landed(1, "S2");
    g.Dart_Landed(2, "Miss");
    const auto r = g.End_Turn();
    // The line holds only the darts thrown, two here, and each is followed by a comma and a blank,
    // the last one too.
    EXPECT_EQ(r.historyLine, "P2> S2, Miss, ");
    EXPECT_TRUE(r.newRound);
    EXPECT_EQ(g.state().Current_Player, 1);
    EXPECT_EQ(g.state().Round_Number, 5);
    // The closing line of dashes must be the last entry of the history once a round is over.
    EXPECT_EQ(g.state().History.back(), std::string(33, '-'));
    EXPECT_TRUE(g.state().Turn_Dart_Text[1].empty());
    // A turn may be ended without any dart thrown; it still moves on.
    g.End_Turn();
    EXPECT_EQ(g.state().Current_Player, 2) << "player 3 is out";
}

// Cid is already out and Bob is on the last life, so one D17 leaves only Ann. The test then
// follows the result from End_Turn into Game_End_Awards, which needs the end data of that same
// turn.
TEST(KillerEnd, LastPlayerStandingWins) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Lives = 3;
    s.lives = {0, 3, 1, 0};
    s.killer[1] = true;
    s.firstOut = 3;
    KillerGame g = make(s);
    g.Dart_Landed(1, "D17");
    const auto r = g.End_Turn();
    ASSERT_TRUE(r.gameOver);
    EXPECT_FALSE(g.state().Game_In_Progress);
    // The winner is a player number, while rows follow the results table, which is kept by name.
    // The two agree here because the table was empty and takes the names in player order.
    EXPECT_EQ(r.end.winner, 1);
    EXPECT_EQ(r.end.rows[1].average, 1.0);
    EXPECT_EQ(r.end.rows[1].wins, 1);
    EXPECT_EQ(r.end.rows[2].losses, 1);
    // The flags go by player number, with slot 0 unused. Player 3 has none, so stats[3] is still
    // worked out but its write flag stays false.
    const GameEndAwards a = g.Game_End_Awards(r.end, {false, true, true, false});
    EXPECT_EQ(a.stats[1].wins, 1);
    EXPECT_EQ(a.stats[1].totalA, 1);
    EXPECT_EQ(a.stats[3].totalB, 1) << "the first out";
    EXPECT_EQ(a.stats[2].totalB, 0);
    EXPECT_EQ(a.stats[1].bestA, 999);
    EXPECT_FALSE(a.stats[3].write);
    EXPECT_EQ(a.achievements, std::vector<int>{39}) << "won without losing a life";
}

// The table describes a game where Ann was first out and was saved: firstOut is 1, the honeymoon
// is used and she has 1 life. As the honeymoon is gone, Bob's last life is final and D17 ends the
// game.
TEST(KillerEnd, WinnerOnTheHoneymoonLife) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Honeymoon = true;
    s.lives = {0, 1, 1, 0};
    s.killer[1] = true;
    s.firstOut = 1;
    s.honeymoonUsed = true;
    KillerGame g = make(s);
    g.Dart_Landed(1, "D17");
    const auto r = g.End_Turn();
    ASSERT_TRUE(r.gameOver);
    // No player is flagged here and the achievement is still returned, so the list does not depend
    // on the flags.
    EXPECT_EQ(g.Game_End_Awards(r.end, {}).achievements, std::vector<int>{40});
}

// Bob throws with only himself and Cid alive. D20 puts Cid out and D17 takes Bob's own last life
// by friendly fire, which leaves no one to find by lives; the win falls to Bob as the thrower.
TEST(KillerEnd, NobodyLeftGoesToTheThrower) {
    KillerTable s;
    s.options.Hits = 1;
    s.options.Friendly_Fire = true;
    s.lives = {0, 3, 1, 1};
    s.current = 2;
    s.killer[2] = true;
    s.firstOut = 0;
    s.lives[1] = 0;
    KillerGame g = make(s);
    throwDarts(g, {"D20", "D17"});
    const auto r = g.End_Turn();
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.end.winner, 2);
}

// Plays two games on one KillerGame, since the results table outlives a game. The second spells
// the name "ann", which must be added to Ann's row and must not change how the row is spelled.
TEST(KillerEnd, ResultsTableByName) {
    KillerGame g;
    std::array<std::string, 13> numbers{};
    auto play = [&](const std::string& a, const std::string& b) {
        Texts boxes{};
        boxes[1] = a;
        boxes[2] = b;
        // Start_New_Game takes this array by reference and can reorder it, so the numbers are
        // written again before each game.
        numbers[1] = "5";
        numbers[2] = "17";
        Killer_Settings o = Killer_Game_Options();
        o.Lives = 2;
        o.Hits = 1;
        // An empty message means the game started; otherwise it holds the text for the player.
        EXPECT_TRUE(g.Start_New_Game(o, boxes, numbers, false, [] { return 0.0f; }).message.empty());
        // Ann becomes a Killer and takes Bob's two lives.
        throwDarts(g, {"D5", "D17", "D17"});
        return g.End_Turn();
    };
    play("Ann", "Bob");
    const auto r = play("ann", "Bob");
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.end.rows[1].wins, 2);
    EXPECT_EQ(r.end.rows[2].losses, 2);
    EXPECT_EQ(g.state().Killer_Result_Names[1], "Ann");
}

// Looks a name up without regard to case and gives a new name the next empty slot. There are 12
// slots, so a 13th name empties the table and takes slot 1, which leaves slot 2 blank.
TEST(KillerEnd, FindNameSlot) {
    KillerGame g;
    EXPECT_EQ(g.Find_Name_Slot("Ann"), 1);
    EXPECT_EQ(g.Find_Name_Slot("Bob"), 2);
    EXPECT_EQ(g.Find_Name_Slot("ann"), 1);
    for (int i = 3; i <= 12; ++i)
        EXPECT_EQ(g.Find_Name_Slot("N" + std::to_string(i)), i);
    EXPECT_EQ(g.Find_Name_Slot("Zed"), 1) << "a 13th name clears the table";
    EXPECT_EQ(g.state().Killer_Result_Names[2], "");
}

TEST(KillerSetup, PlayerCountAndNumberChecks) {
    Texts boxes{};
    boxes[1] = "Ann";
    boxes[2] = "Bob";
    boxes[5] = "Eve";
    EXPECT_EQ(KillerGame::Count_Players(boxes), 5);
    EXPECT_EQ(KillerGame::Count_Players(Texts{}), 2);
    EXPECT_EQ(KillerGame::Player_Box_Name(boxes, 3), "Player 3");
    struct Case {
        const char* name;
        std::array<const char*, 6> numbers;
        // The box the message is about, or 0 when the numbers are fine.
        int box;
        std::string message;
    };
    // Numbers are compared by value, so "7" and "07" clash. The later box, 5, is the one reported,
    // and the message shows the plain 7.
    const Case cases[] = {
        {"all fine", {"", "1", "2", "3", "4", "20"}, 0, ""},
        {"empty box",
         {"", "1", "2", "", "4", "5"},
         3,
         "Player 3 needs a number from 1 to 20.\r\n\r\nType one in the box beside the name,\r\nor use Create "
         "Random "
         "Numbers."},
        {"too high",
         {"", "21", "2", "3", "4", "5"},
         1,
         "Ann needs a number from 1 to 20.\r\n\r\nType one in the box beside the name,\r\nor use Create "
         "Random "
         "Numbers."},
        {"7 and 07",
         {"", "7", "2", "3", "4", "07"},
         5,
         "Ann and Eve both have 7.\r\n\r\nEach player needs a different number."},
    };
    for (const Case& c : cases) {
        Texts numbers{};
        for (int i = 1; i <= 5; ++i)
            numbers[i] = c.numbers[i];
        const auto check = KillerGame::Check_Kill_Numbers(boxes, numbers, 5);
        EXPECT_EQ(check.box, c.box) << c.name;
        EXPECT_EQ(check.message, c.message) << c.name;
        KillerGame g;
        // Start_New_Game must run the same check itself: it reports the same box and starts no
        // game when there is a message.
        const auto start =
            g.Start_New_Game(Killer_Game_Options(), boxes, numbers, false, [] { return 0.0f; });
        EXPECT_EQ(g.state().Game_In_Progress, c.message.empty()) << c.name;
        EXPECT_EQ(start.box, c.box) << c.name;
    }
}

// A draw from 0 up to 1 picks among the numbers still free, so 0.0 takes the lowest and 0.99 the
// highest. Numbers already typed in are kept while there is an empty box to fill.
TEST(KillerSetup, RandomNumbers) {
    Texts numbers{};
    numbers[1] = "1";
    numbers[2] = "3";
    float values[] = {0.0f, 0.0f, 0.99f};
    int next = 0;
    // The position carries on between the two calls. The first call uses two draws, so the second
    // begins at 0.99.
    auto random = [&] { return values[next++ % 3]; };
    KillerGame::Create_Random_Numbers(numbers, 4, random);
    EXPECT_EQ(numbers[1], "1");
    EXPECT_EQ(numbers[2], "3");
    EXPECT_EQ(numbers[3], "2"); // first free
    EXPECT_EQ(numbers[4], "4");
    // All filled: a fresh set.
    KillerGame::Create_Random_Numbers(numbers, 4, random);
    EXPECT_EQ(numbers[1], "20");
    EXPECT_EQ(numbers[2], "1");
    EXPECT_EQ(numbers[3], "2");
    EXPECT_EQ(numbers[4], "19");
}

TEST(KillerSetup, ShuffleKeepsEachPlayersNumber) {
    Texts boxes{};
    boxes[1] = "Ann";
    boxes[2] = "Bob";
    boxes[3] = "Cid";
    Texts numbers{};
    numbers[1] = "5";
    numbers[2] = "17";
    numbers[3] = "20";
    KillerGame g;
    // The order goes from Ann, Bob, Cid to Cid, Bob, Ann and then to Bob, Cid, Ann. Names and
    // numbers must move together, and the caller's numbers array is reordered as well.
    g.Start_New_Game(Killer_Game_Options(), boxes, numbers, true, [] { return 0.0f; });
    // r = 3 swaps with 1, r = 2 swaps with 1.
    EXPECT_EQ(g.state().Names[1], "Bob");
    EXPECT_EQ(g.state().Names[2], "Cid");
    EXPECT_EQ(g.state().Names[3], "Ann");
    EXPECT_EQ(g.state().Kill_Number[3], 5);
    EXPECT_EQ(numbers[1], "17");
    EXPECT_EQ(g.state().Lives_Left[1], 3);
    // Only three boxes are filled, so the fourth seat must have no lives and can't count as a
    // player.
    EXPECT_EQ(g.state().Lives_Left[4], 0);
}

// A player who is not yet a Killer aims at the own number, on the treble with Marks and on the
// target ring without. A Killer aims at the opponent with the fewest lives; on a tie another
// Killer comes first, and between two Killers Bob's 17 is taken before Cid's 20.
TEST(KillerComputer, Aim) {
    struct Case {
        const char* name;
        bool marks;
        std::array<int, 4> lives;
        std::array<bool, 4> killer;
        std::string aim;
    };
    const Case cases[] = {
        {"own number, marks", true, {0, 3, 3, 3}, {false, false, false, false}, "T5"},
        {"own number, target ring", false, {0, 3, 3, 3}, {false, false, false, false}, "D5"},
        {"fewest lives", false, {0, 3, 3, 2}, {false, true, false, false}, "D20"},
        {"Killer first on equal lives", false, {0, 3, 1, 1}, {false, true, false, true}, "D20"},
        {"lower-numbered of two Killers", false, {0, 3, 1, 1}, {false, true, true, true}, "D17"},
    };
    for (const Case& c : cases) {
        KillerTable s;
        s.options.Marks = c.marks;
        s.options.Hits = c.marks ? 3 : 1;
        s.lives = c.lives;
        s.killer = c.killer;
        KillerGame g = make(s);
        // The aim is worked out for whoever's turn it is. Ann is no computer player by name and
        // still gets one.
        const auto aim = g.CPU_Aim();
        ASSERT_TRUE(aim.has_value()) << c.name;
        EXPECT_EQ(aim->target, c.aim) << c.name;
        EXPECT_EQ(aim->ring, c.aim[0]) << c.name;
    }
}

// One mark of four is already there, so 3 are left; T5 adds exactly 3 and makes Ann a Killer.
TEST(KillerScreen, HitsLeftAndDots) {
    KillerTable s;
    s.options.Marks = true;
    s.options.Hits = 4;
    s.marks[1] = 1;
    s.killer[3] = true;
    KillerGame g = make(s);
    EXPECT_EQ(g.Hits_Left(), 3);
    g.Dart_Landed(1, "T5");
    EXPECT_EQ(g.Hits_Left(), 0);
    // One dot per player, in player order. The thrower's green wins over the red of a Killer: Ann
    // is both by now and stays green, while Cid is red and Bob, who is neither, yellow.
    const std::vector<KillerDot> dots{{1, 5, KillerDot::Colour::Green},
                                      {2, 17, KillerDot::Colour::Yellow},
                                      {3, 20, KillerDot::Colour::Red}};
    EXPECT_EQ(g.Target_Dots(), dots);
    EXPECT_TRUE(g.Row_View(1).nameGreen);
    EXPECT_EQ(g.Row_View(1).box, KillerRowView::Box::Red);
    EXPECT_EQ(g.Row_View(2).tally, 3);
}
