// Pictures of the Golf screen for a look by eye: the settings panel, the middle of a game with both
// score pickers, and the end.
#include "golf_ui/golf_fixture.h"
#include "games/golf/golf_shared_state.h"
#include "screenshots/shots.h"
#include "store/state_computer.h"
#include "store/state_game.h"


#include <QComboBox>
#include <QPixmap>
#include <QRadioButton>

namespace {

// Plays one four-player golf game and saves a picture at each stage: the settings panel, the
// seventh hole, both score pickers and the end. The fixture's players are added before the screen
// opens, so their names can be typed into its boxes. The scene is one continuous run in which each
// picture depends on the strokes and clicks before it, so moving a step changes the later
// pictures.
class GolfShotsTest : public GolfScreenTest {
  protected:
    void SetUp() override {
        GolfScreenTest::SetUp();
        addPlayers({QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Christopher")});
    }
    void shot(const QString& name) {
        shots::Save(*screen, QStringLiteral("golf_%1.png").arg(name));
    }
};

} // namespace

TEST_F(GolfShotsTest, Screens) {
    Golf_Modal_Answerer modal;
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 1500;
    frmGolf& s = openScreen();
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgGolf.jpg"))));
    s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
    s.cboPlayer[2]->setEditText(QStringLiteral("Christopher"));
    s.cboPlayer[3]->setEditText(QStringLiteral("Computer"));
    shot(QStringLiteral("settings"));
    start({QStringLiteral("Anna"), QStringLiteral("Christopher"), QStringLiteral("Computer"),
           QStringLiteral("Bob")},
          1, true);
    const int plan[] = {3, 4, 1, 2, 5, 3, 4, 2, 3, 1, 4, 5, 2, 3, 3, 4, 2, 5};
    // Each hole repeats strokes until Golf_Hole moves on. The plan is shifted by the current
    // player so that scores differ: on hole 1, player 1 gets plan[1] = 4 and player 2 gets plan[2]
    // = 1.
    for (int h = 0; h < 6; ++h)
        while (G_Golf.Golf_Hole == h + 1)
            stroke(plan[(h + G_Game.Current_Player) % 18]);
    key(Qt::Key_2, QStringLiteral("2"));
    shot(QStringLiteral("midgame"));
    s.Hole_Cell_Click(G_Game.Current_Player, 4);
    shot(QStringLiteral("picker_graphical"));
    s.imgVertScore_MouseDown(4000);
    s.optScoringOptions[2]->setChecked(true);
    s.Hole_Cell_Click(G_Game.Current_Player, G_Golf.Golf_Hole);
    s.lblInput_MouseMove(2);
    shot(QStringLiteral("picker_numbers"));
    s.lblInput_Click(2);
    // Game_In_Progress is tested in both loops because the last stroke may end the game without
    // moving Golf_Hole.
    for (int h = 7; h <= 18 && G_Game.Game_In_Progress; ++h)
        while (G_Game.Game_In_Progress && G_Golf.Golf_Hole == h)
            stroke(plan[(h + G_Game.Current_Player) % 18]);
    shot(QStringLiteral("game_end"));
}
