// Pictures of the Pint Battle screen for looking at by eye: the settings panel, the screen in the
// middle of a game with the fill-level adjuster open, and the end.
#include "pint_battle_ui/pint_fixture.h"
#include "screenshots/shots.h"

#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_new_record.h"

#include <QSlider>

using namespace platform::ui;

namespace {

// Plays a short Pint Battle game between two players and saves the settings panel, a turn in
// progress, the fill-level adjuster, the game-over window and the final screen. The setup writes
// an info file for each player before the screen opens, giving the two different barrels and
// flights. The scene relies on turns alternating from Anna to Bob.
class PintShots : public PintScreenTest {
protected:
    void SetUp() override {
        PintScreenTest::SetUp();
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

TEST_F(PintShots, SettingsMidGameAdjusterAndEnd) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgPintBattle.jpg"))));
    shots::Save(s, QStringLiteral("pint_settings.png"));
    // Fixed numbers, with 6 chalked twice, keep the pictures the same from run to run.
    chalkNumbers({20, 1, 18, 6, 6, 11, 3, 17, 19});
    start();
    throwDarts({"T20", "S1", "D18"});
    endTurn();
    throwDarts({"T6", "S5", "S11"});
    endTurn();
    // Anna's second turn stays open here; the endTurn after the adjuster closes it and passes the
    // board to Bob.
    throwDarts({"S3", "S5", "T19"});
    shots::Save(s, QStringLiteral("pint_midgame.png"));

    s.imgPintGlass_MouseDown(2);
    // Moves the slider 12 steps off its maximum so the picture shows a changed level. Cancel then
    // closes the adjuster.
    s.Slider1->setValue(s.Slider1->maximum() - 12);
    shots::Save(s, QStringLiteral("pint_adjuster.png"));
    s.lblCancel_Click();

    // Queued before the turns that finish the game, since the windows open during them.
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        shots::Save(w, QStringLiteral("pint_gameover.png"));
        w.lblClose_Click();
    });
    script.then([](QWidget& w) { w.close(); }); // the record announcement
    endTurn();
    setMarks(20);
    throwDarts({"S20", "S1"}); // Bob fills with his first dart
    endTurn();
    settle();
    shots::Save(s, QStringLiteral("pint_end.png"));
}
