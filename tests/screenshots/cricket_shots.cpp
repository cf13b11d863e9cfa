// Pictures of the Cricket screen for looking at by eye: the screen in the middle of a game and the
// end-of-game window with both chart kinds.
#include "cricket_ui/cricket_fixture.h"
#include "screenshots/shots.h"
#include "store/state_game.h"

#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QRadioButton>

using namespace platform::ui;

namespace {

// Gives both players their own darts, then plays one scripted game of Cricket and saves the screen
// before the start, in the middle of a turn and with the palette open. The game is then played on
// until the end window appears, where both kinds of chart are saved. That window opens from inside
// the turn that ends the game, so its handler is set up before play goes on.
class CricketShots : public CricketScreenTest {
protected:
    void SetUp() override {
        CricketScreenTest::SetUp();
        struct Darts {
            QString name, barrel, flight;
        };
        for (const Darts& d : {Darts{"Anna", "Torpedo\\2.gif", "Solid\\3.gif"}, Darts{"Bob", "Torpedo\\4.gif", "Pattern\\1.gif"}}) {
            givePlayer(d.name);
            writeFile(QStringLiteral("Players/") + d.name + QStringLiteral(".info"),
                      QStringList{QStringLiteral("P_Name: ") + d.name,
                                  QStringLiteral("Dart Barrel: \\Darts\\Barrels\\") + d.barrel,
                                  QStringLiteral("Dart Shaft: \\Darts\\Shafts\\Solid\\2.gif"),
                                  QStringLiteral("Dart Flight: \\Darts\\Flights\\") + d.flight,
                                  QStringLiteral("Avatar: "), QStringLiteral("Use Avatar: 0")});
        }
    }
};

} // namespace

TEST_F(CricketShots, MidGameAndBothCharts) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgCricket.jpg"))));
    shots::Save(s, QStringLiteral("cricket_settings.png"));
    start();
    const QStringList turns[] = {
        {"T20", "S20", "S19"}, {"T19", "S19", "Miss"}, {"T18", "D18", "S20"}, {"S20", "S20", "S17"},
        {"T17", "Miss", "S16"}, {"S18", "S18", "T18"}, {"D16", "SB", "S20"},
    };
    for (const QStringList& t : turns) {
        throwDarts(t);
        endTurn();
    }
    // Seven turns have been played, so the second player is up. Only two darts are thrown here;
    // the S15 after the script is the third of this same turn.
    throwDarts({"T15", "S15"});
    s.lblPlayer[1]->show();
    shots::Save(s, QStringLiteral("cricket_midgame.png"));

    // The palette open over the board.
    s.picPlayer_MouseDown(2, 4, 2);
    s.Palette_Select(4);
    shots::Save(s, QStringLiteral("cricket_palette.png"));
    // Closed without the Palette_Apply call that the last loop uses to set marks.
    s.Palette_Close();

    // Play on to the end and look at the window with both kinds of chart.
    ModalScript script;
    // Both charts are saved while the window is still open; closing it comes last and lets the
    // next handler take the window that follows.
    script.then<frmGameOverCricket>([&](frmGameOverCricket& w) {
        w.optType[0]->click();
        shots::Save(w, QStringLiteral("cricket_chart_line.png"));
        w.optType[1]->click();
        shots::Save(w, QStringLiteral("cricket_chart_bar.png"));
        w.lblClose_Click();
    });
    script.then([](QWidget& w) { w.close(); }); // the record announcement
    throwDart(QStringLiteral("S15"));
    endTurn();
    const QStringList rest[] = {{"T20", "T19", "S17"}, {"D17", "T16", "DB"}, {"S15", "T15", "S16"}, {"T20", "T19", "DB"},
                                {"Miss", "Miss", "Miss"}, {"SB", "T20", "T20"}};
    for (const QStringList& t : rest) {
        // The game may end before the list is used up, and the turns left over must not be thrown.
        if (!G_Game.Game_In_Progress) break;
        throwDarts(t);
        endTurn();
    }
    // Makes sure of an end if the scripted turns did not bring one: whoever is up gets all seven
    // fields set through the palette, then throws. The guard stops after ten turns, so a game that
    // will not end cannot hang the test.
    for (int guard = 0; guard < 10 && G_Game.Game_In_Progress; ++guard) {
        for (int i = 0; i <= 6; ++i) {
            s.picPlayer_MouseDown(G_Game.Current_Player, i, 2);
            s.Palette_Apply(5);
        }
        throwDarts({"T20", "T20", "T20"});
        endTurn();
    }
    settle();
}
