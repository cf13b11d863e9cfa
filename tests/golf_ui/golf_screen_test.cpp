#include "golf_ui/golf_fixture.h"
#include "games/golf/golf_shared_state.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_saves.h"

#include "games/golf/golf_aim.h"
#include "computer/cpu_throw.h"
#include "games/golf/golf_settings.h"
#include "platform/random_source.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/themes.h"
#include "store/saves.h"
#include "support/desktop_press_ui.h"
#include "support/test_stage_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

using platform::ui::twips;

namespace {

QString cell(const frmGolf& s, int slot, int hole) {
    return s.lblPHole[size_t(slot)][size_t(hole)]->text();
}

QString backOf(const frmGolf& s, int slot, int hole) {
    const QString sheet = s.lblPHole[size_t(slot)][size_t(hole)]->styleSheet();
    const int at = sheet.indexOf(QStringLiteral("background: "));
    return sheet.mid(at + 12, 7);
}

class GolfGameTest : public GolfScreenTest {
  protected:
    void SetUp() override {
        GolfScreenTest::SetUp();
        addPlayers({QStringLiteral("Anna"), QStringLiteral("Bob")});
    }
};

} // namespace

// A whole "Front 9" game between two people with colour coding, strokes typed and picked: a stroke
// replaced before Enter, an empty hole scored 5, a corrected earlier hole, the hole achievements,
// then the end-of-game window, statistics, records, and the card after the game.
// The saved defaults on the panel as the screen opens: each value the panel can take is shown; a
// holes value it cannot take leaves all 18 chosen and is reported, a grey colour tick stays grey,
// and the avatar frame follows its box.
TEST_F(GolfScreenTest, SavedDefaultsShowOnThePanelAsTheScreenOpens) {
    struct Case {
        int holes, color, avatar;
        int shownHoles;
        Qt::CheckState shownColor;
        bool error;
    };
    const Case cases[] = {
        {2, 1, 0, 2, Qt::Checked, false},   {3, 2, 1, 3, Qt::PartiallyChecked, false},
        {1, 0, 1, 1, Qt::Unchecked, false}, {5, 1, 0, 1, Qt::Checked, true},
        {0, 0, 1, 1, Qt::Unchecked, true},
    };
    Test_Stage stage; // the program's own defaults step runs as the screen loads over it
    Test_Stage::Load_Shipped_Backgrounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holes << "/" << c.color << "/" << c.avatar);
        Golf_Defaults().Holes = c.holes;
        Golf_Defaults().Color = c.color;
        Golf_Defaults().Avatar = c.avatar;
        Modal_Answerer answers;
        frmGolf& s = openScreen();
        for (std::size_t h = 1; h <= 3; ++h)
            EXPECT_EQ(s.optHoles[h]->isChecked(), int(h) == c.shownHoles) << "holes option " << h;
        EXPECT_EQ(s.chkColor->checkState(), c.shownColor);
        EXPECT_EQ(s.chkShowAvatar->isChecked(), c.avatar == 1);
        EXPECT_EQ(s.fraNowShooting->isVisibleTo(&s), c.avatar == 1);
        const QStringList popups = answers.entries(QStringLiteral("Message|"));
        EXPECT_EQ(popups.size(), c.error ? 1 : 0) << answers.log.join(QLatin1Char('\n')).toStdString();
        if (c.error && !popups.isEmpty()) {
            EXPECT_TRUE(popups.front().contains(QStringLiteral("Get_Defaults in Menus")));
        }
        closeScreen(screen);
    }
}

TEST_F(GolfGameTest, FrontNineGamePlayedToTheEndOfGameScreen) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")}, 2, true);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblPlayer[1]->text(), "Anna");
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_TRUE(s.fraSettings->isHidden());
    EXPECT_TRUE(s.lblPHole[3][1]->isHidden()) << "rows of slots that do not play are hidden";
    EXPECT_EQ(backOf(s, 1, 1), "#00ff00");
    EXPECT_NEAR(twips(s.shpCPBox->x()), twips(s.lblPHole[1][1]->x()) - 50, 15);

    // A stroke key fills the cell and may be replaced; nothing is scored before Enter.
    key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(cell(s, 1, 1), "3");
    EXPECT_EQ(s.Cell_Text_Colour(1, 1), QColor(0, 192, 0));
    key(Qt::Key_4, QStringLiteral("4"));
    EXPECT_EQ(cell(s, 1, 1), "4");
    EXPECT_EQ(s.Cell_Text_Colour(1, 1), QColor(0, 0, 0));
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_TRUE(s.lblTotal[1]->text().isEmpty());
    key(Qt::Key_Return);
    EXPECT_EQ(backOf(s, 1, 1), "#e0e0e0");
    EXPECT_EQ(s.lblTotal[1]->text(), "4");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(s.lblPlayerNow->text(), "Bob");
    EXPECT_EQ(backOf(s, 2, 1), "#00ff00");
    // Bob finishes an empty hole: 5 in red.
    stroke(0);
    EXPECT_EQ(cell(s, 2, 1), "5");
    EXPECT_EQ(s.Cell_Text_Colour(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(G_Golf.Golf_Hole, 2);
    EXPECT_EQ(s.game().state().Round_Number, 2);
    EXPECT_EQ(sounds.played, (QStringList{"Good.wav", "Zero.wav"}));

    // Holes 2 and 3: Anna's birdies (13), Bob's third 5 in a row (36).
    stroke(2);
    stroke(5);
    stroke(2);
    stroke(5);
    // Holes 4 to 8: Anna's fifth hole in one earns 14.
    for (int h = 4; h <= 8; ++h) {
        stroke(1);
        stroke(4);
    }
    EXPECT_EQ(awarded, (std::vector<std::pair<QString, int>>{{"Anna", 13}, {"Bob", 36}, {"Anna", 14}}));
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("Fanfare.wav")));

    // Hole 9: Anna corrects hole 1 on the numbers picker, which changes only the cell and her total.
    s.optScoringOptions[2]->setChecked(true);
    s.Hole_Cell_Click(1, 1);
    ASSERT_TRUE(s.fraScore->isVisible());
    EXPECT_FALSE(s.KeyPreview);
    s.lblInput_Click(3);
    EXPECT_TRUE(s.fraScore->isHidden());
    EXPECT_EQ(cell(s, 1, 1), "3");
    EXPECT_EQ(s.lblTotal[1]->text(), "12"); // 3 + 2 + 2 + 5 x 1
    EXPECT_EQ(G_Game.Current_Player, 1);
    // A pick on the graphical key on the current hole finishes it (inner single: 3).
    s.optScoringOptions[1]->setChecked(true);
    s.Hole_Cell_Click(1, 9);
    ASSERT_TRUE(s.imgVertScore->isVisible());
    s.imgVertScore_MouseDown(5000);
    EXPECT_EQ(cell(s, 1, 9), "3");
    EXPECT_EQ(G_Game.Current_Player, 2);

    modal.onGameOver = [](frmGameOver&) {
        EXPECT_EQ(Endgame::Table().Count, 2);
        EXPECT_EQ(Endgame::Table().Winner, 1);
        EXPECT_EQ(Endgame::Table().Stat_Caption, "SPH");
        EXPECT_EQ(Endgame::Table().Names[1], "Anna");
        EXPECT_EQ(Endgame::Table().Wins[1], 1);
        EXPECT_EQ(Endgame::Table().Losses[2], 1);
        EXPECT_FLOAT_EQ(float(Endgame::Table().Average[1]), 1.67f); // 15 strokes over 9 holes
        EXPECT_FALSE(G_Game.Game_In_Progress);
    };
    stroke(4);
    EXPECT_EQ(modal.entries(QStringLiteral("GameOver")).size(), 1);
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_FALSE(s.KeyPreview);
    EXPECT_EQ(s.lblTotal[1]->text(), "15");
    EXPECT_EQ(s.lblTotal[2]->text(), "39");
    for (int slot : {3, 4}) {
        EXPECT_TRUE(s.lblPHole[size_t(slot)][1]->isHidden())
            << "the rows of slots that did not play stay hidden";
        EXPECT_TRUE(s.lblTotal[size_t(slot)]->isHidden()) << slot;
        EXPECT_TRUE(s.lblPlayer[size_t(slot)]->isHidden()) << slot;
    }
    EXPECT_TRUE(s.lblPHole[2][9]->isVisible());
    EXPECT_TRUE(s.shpCPBox->isHidden());

    struct Case {
        const char* player;
        const char* key;
        const char* value;
    } const cases[] = {{"Anna", "Games", "1"},  {"Anna", "Wins", "1"},   {"Anna", "TotalA", "15"},
                       {"Anna", "TotalB", "9"}, {"Anna", "BestA", "15"}, {"Anna", "BestB", "0"},
                       {"Anna", "BestC", "0"},  {"Anna", "MostA", "5"},  {"Bob", "Loses", "1"},
                       {"Bob", "TotalA", "39"}, {"Bob", "BestA", "39"}};
    for (const Case& c : cases)
        EXPECT_EQ(stat(QString::fromLatin1(c.player), QString::fromLatin1(c.key)), c.value)
            << c.player << " " << c.key;
    EXPECT_TRUE(recordLine(QStringLiteral("Golf Most Holes in One"))
                    .startsWith(QStringLiteral("Golf Most Holes in One|5|Anna|")));
    EXPECT_EQ(recordLine(QStringLiteral("Golf Best Score 18")), "Golf Best Score 18||||")
        << "no 18-hole score in a front nine";

    // After the game no key changes the card.
    key(Qt::Key_2, QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(s, 1, 9), "3");

    // The same names again keep their tallies; a changed name starts from nothing.
    start({QStringLiteral("Anna"), QStringLiteral("Bob")}, 2, true);
    EXPECT_EQ(s.game().state().Golf_Wins[1], 1);
    EXPECT_TRUE(cell(s, 1, 1).isEmpty());
    EXPECT_TRUE(s.lblTotal[1]->text().isEmpty());
    start({QStringLiteral("Bob"), QStringLiteral("Anna")}, 2, true);
    EXPECT_EQ(s.game().state().Golf_Wins[1], 0);
    EXPECT_EQ(s.game().state().Golf_Losses[1], 0);
}

// What a click on the card and a key may do, and where they are refused.
TEST_F(GolfGameTest, PickerOpensOnlyOnTheThrowersPlayedCellsAndKeysWaitForAGame) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    // Before START stroke keys and Enter change nothing.
    key(Qt::Key_3, QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_FALSE(G_Game.Game_In_Progress);

    // Names in boxes 1 and 3 only: three players, slot 2 plays as "Player 2"; a long name shrinks.
    start({QStringLiteral("Anna"), QString(), QStringLiteral("WWWWWWWWWWW")});
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(s.lblPlayer[2]->text(), "Player 2");
    EXPECT_EQ(twips(s.lblPlayer[1]->width()), frmGolf::kNameWidth);
    EXPECT_NEAR(twips(s.lblPlayer[1]->x() + s.lblPlayer[1]->width() / 2), frmGolf::kNameCentre, 15);
    EXPECT_LT(s.lblPlayer[3]->font().pointSizeF(), 28);
    EXPECT_LE(twips(s.lblPlayer[3]->width()), frmGolf::kNameWidth + 15);

    struct Refused {
        int slot;
        int hole;
        const char* why;
    } const refused[] = {{2, 1, "another player's row"},
                         {1, 2, "a hole not reached yet"},
                         {4, 1, "a slot that does not play"}};
    for (const Refused& r : refused) {
        s.Hole_Cell_Click(r.slot, r.hole);
        EXPECT_FALSE(s.Picker_Open()) << r.why;
    }
    s.fraSettings->show();
    s.Hole_Cell_Click(1, 1);
    EXPECT_FALSE(s.Picker_Open()) << "settings panel open";
    s.fraSettings->hide();

    // The graphical key's bands, each picked by the player to throw on the current hole.
    struct Band {
        double y;
        int stroke;
    } const bands[] = {{1000, 5}, {1649, 5}, {1650, 1}, {2000, 1},
                       {3000, 4}, {4000, 2}, {4425, 3}, {6000, 3}};
    for (const Band& b : bands) {
        const int player = G_Game.Current_Player, hole = G_Golf.Golf_Hole;
        s.Hole_Cell_Click(player, hole);
        ASSERT_TRUE(s.imgVertScore->isVisible()) << b.y;
        // While the picker is open the keys do not reach the card.
        key(Qt::Key_4, QStringLiteral("4"));
        EXPECT_TRUE(cell(s, player, hole).isEmpty()) << b.y;
        s.imgVertScore_MouseDown(b.y);
        EXPECT_EQ(cell(s, player, hole), QString::number(b.stroke)) << "y " << b.y;
        EXPECT_TRUE(s.KeyPreview);
    }

    // Esc asks before quitting a running game; No keeps it.
    modal.yesNoAnswer = 7;
    key(Qt::Key_Escape);
    EXPECT_FALSE(s.isUnloaded());
    ASSERT_EQ(modal.entries(QStringLiteral("Message")).size(), 1);
    EXPECT_EQ(modal.log.last(), "Message|Exit Golf|Do you wish to Quit this game and exit?");
}

// A click on the card as the desktop delivers it, with the current cell's frame drawn over that
// cell: an earlier cell of the thrower and the current cell open the picker.
TEST_F(GolfGameTest, AClickOnTheCurrentCellOpensThePickerOnTheDesktop) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")});
    stroke(4);
    stroke(4);
    ASSERT_EQ(G_Game.Current_Player, 1);
    ASSERT_EQ(G_Golf.Golf_Hole, 2);
    ASSERT_TRUE(s.shpCPBox->geometry().contains(s.lblPHole[1][2]->geometry().center()));
    for (int hole : {1, 2}) {
        desktop_press::Click_Centre(s, *s.lblPHole[1][size_t(hole)]);
        ASSERT_TRUE(s.Picker_Open()) << "hole " << hole;
        s.imgVertScore_MouseDown(4000); // treble: 2 strokes
        EXPECT_EQ(cell(s, 1, hole), "2") << "hole " << hole;
    }
    EXPECT_EQ(G_Game.Current_Player, 2) << "the pick on the current hole finished it";
}

// The computer writes its own stroke and finishes its hole; computers in a row play on, and a tie
// for the lowest total has no winner.
TEST_F(GolfGameTest, ComputersPlayTheirHolesAtOnceAndATieHasNoWinner) {
    Golf_Modal_Answerer modal;
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2; // never misses its aim, the hole's double
    G_Cpu.CPU_Level = 8;
    frmGolf& s = openScreen();
    start({QStringLiteral("Computer"), QStringLiteral("Anna"), QStringLiteral("Computer")}, 2);
    EXPECT_EQ(cell(s, 1, 1), "1") << "the computer played hole 1 at START";
    EXPECT_EQ(G_Game.Current_Player, 2);
    stroke(1); // Anna; then computer 3 and computer 1 play on without a key
    EXPECT_EQ(cell(s, 3, 1), "1");
    EXPECT_EQ(cell(s, 1, 2), "1");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(G_Golf.Golf_Hole, 2);
    // A key during the game only ever reaches Anna's cell.
    for (int h = 2; h <= 9 && G_Game.Game_In_Progress; ++h)
        stroke(1);
    EXPECT_EQ(modal.entries(QStringLiteral("GameOver")).size(), 1);
    EXPECT_EQ(Endgame::Table().Winner, -1);
    EXPECT_EQ(s.game().state().Golf_Wins[2], 0);
    EXPECT_EQ(s.game().state().Golf_Losses[2], 0);
    EXPECT_EQ(awarded, (std::vector<std::pair<QString, int>>{{"Anna", 14}})) << "computers earn nothing";
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Games")), "1");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Wins")), "0");
    EXPECT_FALSE(
        readFile(QStringLiteral("Players/Anna.stats")).contains(QStringLiteral("Overall|CPU|CPU Level|8|")))
        << "a tie beats no level";
}

TEST_F(GolfGameTest, AGameOfComputersOnlyRunsToTheEndFromStart) {
    Golf_Modal_Answerer modal;
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2;
    frmGolf& s = openScreen();
    start({QStringLiteral("Computer"), QStringLiteral("Computer")});
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(modal.entries(QStringLiteral("GameOver")).size(), 1);
    EXPECT_EQ(cell(s, 2, 18), "1");
    EXPECT_EQ(s.lblTotal[1]->text(), "18");
    EXPECT_EQ(recordLine(QStringLiteral("Golf Best Score 18")), "Golf Best Score 18||||");
}

// A person beating a level-8 computer over "All 18" with 54: achievement 15, then 35, 34 and 33,
// the level in the statistics, the 18-hole record.
TEST_F(GolfGameTest, BeatingTheComputerAtLevel8OverAll18) {
    Golf_Modal_Answerer modal;
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 30000;
    G_Cpu.CPU_Level = 8;
    platform::ScopedRandomSequence far({0.0f, 0.999f}); // every computer dart lands off the board
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Computer")});
    for (int h = 1; h <= 18 && G_Game.Game_In_Progress; ++h)
        stroke(3);
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(cell(s, 2, 18), "5");
    EXPECT_EQ(s.lblTotal[2]->text(), "90");
    EXPECT_EQ(awarded,
              (std::vector<std::pair<QString, int>>{{"Anna", 15}, {"Anna", 35}, {"Anna", 34}, {"Anna", 33}}));
    EXPECT_TRUE(
        readFile(QStringLiteral("Players/Anna.stats")).contains(QStringLiteral("Overall|CPU|CPU Level|8|")));
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "27");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestB")), "27");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestC")), "54");
    EXPECT_TRUE(recordLine(QStringLiteral("Golf Best Score 18"))
                    .startsWith(QStringLiteral("Golf Best Score 18|54|Anna|")));
    EXPECT_EQ(modal.entries(QStringLiteral("NewRecord")).size(), 1);
}

// Save on hole 12 of "Back 9" with a stroke typed but not finished, and resume it on a fresh screen.
TEST_F(GolfGameTest, SaveAndResumeBackNine) {
    Golf_Modal_Answerer modal;
    QDir().mkpath(path(QStringLiteral("Saves")));
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")}, 3, true);
    EXPECT_EQ(G_Golf.Golf_Hole, 10);
    EXPECT_EQ(s.game().state().Round_Number, 1);
    s.Hole_Cell_Click(1, 5);
    EXPECT_FALSE(s.Picker_Open()) << "holes 1 to 9 are not played in a back nine";
    stroke(2);
    stroke(4);
    stroke(3);
    stroke(5);
    key(Qt::Key_1, QStringLiteral("1"));
    s.Save_Game_Golf();
    const QString file = File_IO::Save_File_Name(QStringLiteral("Golf"), clock->now());
    EXPECT_EQ(file, "Golf 03-14-26 07-05 PM.save");
    const QStringList lines = readFile(QStringLiteral("Saves/") + file);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Description: Anna vs Bob");
    for (const char* l : {"Golf Holes: 3", "Golf Color: 1", "Current Hole: 12", "Start Hole: 10",
                          "Current Player: 1", "Number Players: 2", "Player 1 Score: 5",
                          "Player 1 Hole 12: 1", "Player 2 Hole 12: ", "Player 2 Hole 11: 5"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(l))) << l;
    EXPECT_FALSE(lines.contains(QStringLiteral("Player 3 Name: ")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Hole 9:")));

    // A fresh screen with other options and a stray name in box 3 resumes the saved game.
    G_Game.Game_In_Progress = false;
    frmGolf& r = openScreen();
    r.optHoles[1]->setChecked(true);
    r.chkColor->setChecked(false);
    r.cboPlayer[3]->setEditText(QStringLiteral("Cleo"));
    G_Saves.Loading_Save = true;
    G_Saves.Selected_Save = file;
    r.lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_TRUE(r.optHoles[3]->isChecked());
    EXPECT_TRUE(r.chkColor->isChecked());
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_TRUE(r.cboPlayer[3]->currentText().isEmpty());
    EXPECT_EQ(G_Golf.Golf_Hole, 12);
    EXPECT_EQ(r.game().state().Round_Number, 3);
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(r.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(cell(r, 1, 10), "2");
    EXPECT_EQ(backOf(r, 1, 10), "#e0e0e0");
    EXPECT_EQ(r.Cell_Text_Colour(2, 11), QColor(255, 0, 0));
    EXPECT_EQ(cell(r, 1, 12), "1");
    EXPECT_EQ(backOf(r, 1, 12), "#00ff00");
    stroke(0); // Enter takes the typed 1: a hole in one
    EXPECT_EQ(r.lblTotal[1]->text(), "6");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(sounds.played.last(), "Fanfare.wav");
}

TEST_F(GolfGameTest, AfterAResumeThatStartedNothingTheCardTakesNoStroke) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    G_Saves.Loading_Save = true;
    G_Saves.Selected_Save = QStringLiteral("Golf 01-01-26 10-00 AM.save");
    s.lblStart_Click();
    ASSERT_FALSE(G_Game.Game_In_Progress);
    key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(cell(s, 1, 1).isEmpty());
}

// While a hole's stroke sound plays (window events running), every key but Space, every pick and
// every cell click is turned away, and Enter is refused while the sound is marked playing.
TEST_F(GolfGameTest, NothingButSpaceReachesTheCardWhileAHoleIsFinishing) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")});
    int attempts = 0;
    sounds.duringWait = [&] {
        ++attempts;
        EXPECT_TRUE(s.FinishingHole);
        key(Qt::Key_5, QStringLiteral("5"));
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
        s.Hole_Cell_Click(1, 1);
        s.lblInput_Click(4);
        key(Qt::Key_Space);
    };
    stroke(2);
    sounds.duringWait = nullptr;
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(s.FinishingHole);
    EXPECT_FALSE(s.isUnloaded());
    EXPECT_FALSE(s.Picker_Open());
    EXPECT_EQ(cell(s, 1, 1), "2");
    EXPECT_TRUE(cell(s, 2, 1).isEmpty());
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_TRUE(modal.log.isEmpty());

    // The colour theme finds every control it paints on this screen.
    G_Game.Current_Form = &s;
    Menus::Set_Form_Colors();
    EXPECT_TRUE(modal.log.isEmpty()) << modal.log.join('\n').toStdString();
}

// The computer's dart on the card: the ring it lands in is the stroke of the current player's cell,
// and anything off the hole's number counts 5 (also for the aim of the next dart).
TEST_F(GolfGameTest, AComputerDartScoresItsRingOnTheHoleAndFiveOffIt) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")});
    ASSERT_EQ(G_Golf.Golf_Hole, 1);
    ASSERT_EQ(G_Game.Current_Player, 1);
    struct Case {
        const char* name;
        float r1, r2; // from the centre: 0.05 points at the 1, 0.5 at the 3; the distance picks the ring
        int player;
        int ring;
        const char* cell; // player 1's cell on hole 1 afterwards
    };
    const Case cases[] = {
        {"double of the hole", 0.05f, 0.495f, 1, 1, "1"},
        {"treble of the hole", 0.05f, 0.305f, 1, 2, "2"},
        {"inner single of the hole", 0.05f, 0.15f, 1, 3, "3"},
        {"outer single of the hole", 0.05f, 0.40f, 1, 4, "4"},
        {"treble of another number", 0.5f, 0.305f, 1, 5, "5"},
        {"bull", 0.05f, 0.0f, 1, 5, "5"},
        {"double of the hole again", 0.05f, 0.495f, 1, 1, "1"},
        {"off the board", 0.05f, 0.9f, 1, 5, "5"},
        {"a player above 4 is written nowhere", 0.05f, 0.495f, 5, 1, "5"},
    };
    for (const Case& c : cases) {
        G_Game.Current_Player = c.player;
        platform::ScopedRandomSequence sequence({c.r1, c.r2});
        CPU_Player::CPU_Turn(CPU_Player::Turn_Context{&s}, 7170, 7200, 20000, 1);
        EXPECT_EQ(G_Cpu.Last_Throw_Ring, c.ring) << c.name;
        EXPECT_EQ(cell(s, 1, 1), QString::fromLatin1(c.cell)) << c.name;
    }
    G_Game.Current_Player = 1;
}

// The computer's hole dart by dart: it throws on while the ring before leaves the hole open, and an
// off-number dart, counted 5, keeps it open.
TEST_F(GolfGameTest, TheComputersHoleEndsWithTheLastDartThrown) {
    Golf_Modal_Answerer modal;
    frmGolf& s = openScreen();
    start({QStringLiteral("Anna"), QStringLiteral("Bob")});
    for (int h = 1; h <= 6; ++h)
        holeAll(3);
    ASSERT_EQ(G_Golf.Golf_Hole, 7);
    ASSERT_EQ(G_Game.Current_Player, 1);
    // All zones 2000. Toward the centre by 600 twips from the double gives the outer single;
    // sideways by 600 from the treble lands on the 16; sideways by 800 from the single too.
    struct Case {
        const char* name;
        std::vector<float> randoms;
        QStringList marks; // the darts thrown
        const char* cell;  // the stroke the cell shows after the last one
    };
    const Case cases[] = {
        {"double with dart 1 ends the hole", {0, 0}, {"D7"}, "1"},
        {"outer single then treble", {0.1f, 0.599f, 0, 0}, {"S7", "T7"}, "2"},
        {"outer single, another number, single",
         {0.1f, 0.599f, 0.85f, 0.599f, 0, 0},
         {"S7", "T16", "S7"},
         "4"},
        {"a five from dart 3 stands",
         {0.1f, 0.599f, 0.85f, 0.599f, 0.85f, 0.799f},
         {"S7", "T16", "S16"},
         "5"},
    };
    G_Cpu.D_Zone = G_Cpu.S_Zone = G_Cpu.T_Zone = G_Cpu.B_Zone = 2000;
    for (const Case& c : cases) {
        G_Cpu.Last_Throw_Ring = 5; // left over from the hole before
        platform::ScopedRandomSequence sequence(c.randoms);
        QStringList thrown;
        for (int dart = 1; dart <= 3; ++dart)
            if (const auto t = CPU_Player::Golf_AI(CPU_Player::Turn_Context{&s}, G_Golf.Golf_Hole, dart))
                thrown << t->mark;
        EXPECT_EQ(thrown, c.marks) << c.name;
        EXPECT_EQ(cell(s, 1, 7), QString::fromLatin1(c.cell)) << c.name;
    }
}
