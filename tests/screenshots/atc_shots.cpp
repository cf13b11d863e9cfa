// Pictures of the Around The Clock screen for looking at by eye: the settings panel, the screen in
// the middle of a game of eight with the number editor open, and the end-of-game window.
#include "around_the_clock_ui/atc_fixture.h"
#include "screenshots/shots.h"
#include "store/state_computer.h"
#include "store/state_game.h"

#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"


using namespace platform::ui;

namespace {

// Gives every player except Computer a saved set of darts, then plays a scripted game of eight and
// saves the screen at chosen moments. The steps build on each other: the game in the middle of a
// turn is the one whose number is edited, and the same game is then cut short to reach its end
// windows.
class AtcShots : public AtcScreenTest {
  protected:
    void SetUp() override {
        AtcScreenTest::SetUp();
        const char* flights[] = {"Solid\\3.gif", "Pattern\\1.gif", "Solid\\7.gif", "Pattern\\4.gif"};
        int k = 0;
        for (const QString& name : names()) {
            if (name == QLatin1String("Computer")) continue;
            givePlayer(name);
            writeFile(QStringLiteral("Players/") + name + QStringLiteral(".info"),
                      QStringList{QStringLiteral("P_Name: ") + name,
                                  QStringLiteral("Dart Barrel: \\Darts\\Barrels\\Torpedo\\%1.gif").arg(k % 4 + 1),
                                  QStringLiteral("Dart Shaft: \\Darts\\Shafts\\Solid\\2.gif"),
                                  QStringLiteral("Dart Flight: \\Darts\\Flights\\") + QLatin1String(flights[k % 4]),
                                  QStringLiteral("Avatar: "), QStringLiteral("Use Avatar: 0")});
            // Counts only players who get a file, so skipping Computer leaves no gap: Cleo has k =
            // 2 and gets barrel 3, and Dora with k = 4 begins the four sets again.
            ++k;
        }
    }
    static QStringList names() {
        return {"Anna", "Bob", "Computer", "Cleo", "Maximilian", "Dora", "Ed", "Fritzi"};
    }
};

} // namespace

TEST_F(AtcShots, SettingsMidGameAndEnd) {
    frmATC& s = openScreen(names());
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgATC.jpg"))));
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 1500;
    shots::Save(s, QStringLiteral("atc_settings.png"));
    start();
    // One entry per player in the order of names(); the empty third one keeps Computer's place.
    const QStringList turns[] = {{"S1", "S2", "T3"}, {"S1", "Miss", "S3"}, {}, {"D1", "S2", "S4"},
                                 {"S1", "S2", "S3"}, {"Miss", "S1", "S2"}, {"T1", "S2", "S3"}, {"S5", "S1", "Miss"}};
    for (int round = 0; round < 2; ++round)
        for (const QStringList& t : turns) {
            if (G_Game.Game_In_Progress && !s.lblPlayerNow->text().startsWith(QStringLiteral("Computer"))) throwDarts(t);
            // Also called on Computer's turn, so that each entry uses up exactly one turn.
            endTurn();
        }
    throwDarts({"S4", "S5"});
    shots::Save(s, QStringLiteral("atc_midgame.png"));
    s.lblPlayerScore_MouseDown(G_Game.Current_Player, 2);
    shots::Save(s, QStringLiteral("atc_editor.png"));
    correct(QStringLiteral("19"));
    shots::Save(s, QStringLiteral("atc_markers_19.png"));

    // Set up before the turn that ends the game, as the handlers must be waiting when the windows
    // open, in this order.
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        shots::Save(w, QStringLiteral("atc_game_over.png"));
        w.lblClose_Click();
    });
    script.then([](QWidget& w) { w.close(); }); // the record announcement
    endTurn();
    // Moves the player now up to 21, so that a single DB finishes the game.
    correct(QStringLiteral("21"));
    throwDarts({"DB"});
    endTurn();
    settle();
    shots::Save(s, QStringLiteral("atc_end.png"));
}
