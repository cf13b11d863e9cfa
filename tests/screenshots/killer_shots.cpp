// Pictures of the Killer screen for looking at by eye: the settings panel, a game of six in the
// middle and of twelve, and the end.
#include "killer_ui/killer_fixture.h"
#include "screenshots/shots.h"
#include "store/state_computer.h"
#include "store/state_game.h"

#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace platform::ui;

namespace {

// Drives the Killer screen through two scenes and saves pictures on the way. The first plays
// scripted turns for six players, then lets Anna knock the others out until the game ends or a
// turn limit is reached. The second fills the first seven boxes and the twelfth, two of them with
// the computer, and plays a few turns.
class KillerShots : public KillerScreenTest {
protected:
    void SetUp() override {
        KillerScreenTest::SetUp();
        for (const char* n : {"Anna", "Bob", "Cara", "Dan", "Eve", "Maximilian"}) givePlayer(QString::fromLatin1(n));
    }
};

} // namespace

TEST_F(KillerShots, SettingsMidGameAndEnd) {
    frmKiller& s = openScreen({"Anna", "Bob", "Cara", "Dan", "Eve", "Maximilian"}, {"20", "1", "18", "4", "13", "6"});
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgKiller.jpg"))));
    s.chkHoneymoonLife->setChecked(true);
    s.chkBecomeKiller->setChecked(true);
    shots::Save(s, QStringLiteral("killer_settings.png"));
    start();
    const QStringList turns[] = {{"T20", "D1", "S3"}, {"T1", "Miss", "S5"}, {"D18", "D18", "S18"},
                                 {"S4", "S4", "T4"},  {"Miss", "Miss", "S1"}, {"T6", "D20", "D20"},
                                 {"D1", "D1", "D18"}};
    for (const QStringList& t : turns) {
        throwDarts(t);
        endTurn();
    }
    // Only two darts and no endTurn, so the picture catches a turn still under way.
    throwDarts({"D4", "S13"});
    shots::Save(s, QStringLiteral("killer_midgame.png"));

    // The answers must be queued before the loop, because the turn that ends the game opens these
    // windows. They are used in this order.
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        shots::Save(w, QStringLiteral("killer_game_over.png"));
        w.lblClose_Click();
    });
    script.then([](QWidget& w) { w.close(); }); // the record announcement
    // The limit of 80 turns keeps the scene from running forever if nobody wins.
    for (int guard = 0; guard < 80 && G_Game.Game_In_Progress; ++guard) {
        if (G_Game.Current_Player == 1) {
            // Anna, a Killer, aims at the doubles of the first players still in.
            const KillerState& st = s.game().state();
            QStringList targets;
            // Collects up to three living opponents, then repeats the first to make three darts.
            // With only kill numbers 1 and 4 left, the darts are D1, D4, D1. The isEmpty test
            // keeps first() off an empty list.
            for (int i = 2; i <= st.Number_Of_Players && targets.size() < 3; ++i)
                if (st.Lives_Left[size_t(i)] > 0) targets << QStringLiteral("D%1").arg(st.Kill_Number[size_t(i)]);
            while (!targets.isEmpty() && targets.size() < 3) targets << targets.first();
            throwDarts(targets);
        }
        endTurn();
    }
    settle();
    shots::Save(s, QStringLiteral("killer_end.png"));
}

TEST_F(KillerShots, TwelvePlayers) {
    frmKiller& s = openScreen({"Anna", "Bob", "Cara", "Dan", "Eve", "Maximilian", "Computer", "", "", "", "", "Computer"});
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgKiller.jpg"))));
    s.cmdRandomNumbers->click();
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 600;
    start();
    for (int t = 0; t < 8 && G_Game.Game_In_Progress; ++t) {
        // Only players whose number divides by three get scripted darts, here two; the others just
        // end their turn.
        if (G_Game.Current_Player % 3 == 0) throwDarts({"S20", "Miss"});
        endTurn();
    }
    shots::Save(s, QStringLiteral("killer_twelve.png"));
}
