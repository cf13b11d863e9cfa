// The champion screen: the name from the champion box, the pulse of the banner, the sound of the
// first activation and the close.
#include "store/state_sounds.h"
#include "tournament_ui/tournament_fixture.h"

#include "competitions/ui/frm_winner.h"

#include <QApplication>
#include <QKeyEvent>

// Adds nothing to its base; it gives these tests a suite name of their own.
class WinnerScreenTest : public TournamentScreenTest {};

TEST_F(WinnerScreenTest, BannerPulsesDownToOneAndBackUp) {
    openScreen();
    // Written straight into the champion box, so no bracket has to be played first.
    screen->txtStart[28]->setText("Ann");
    QPointer<frmWinner> w = new frmWinner(screen);
    EXPECT_EQ(w->lblName->text(), "Ann");
    EXPECT_TRUE(w->tmrColor->isActive());
    EXPECT_EQ(w->tmrColor->interval(), 100);
    // Full blue, falling in tens to 5, then 1 for two ticks, rising again to full.
    std::vector<int> levels;
    // The handler is called directly and no events run in between, so the real timer adds no
    // ticks. Tick 27 + k gives 1 + 10k on the way up: 251 at tick 52, then 261 is held to 255 at
    // tick 53.
    for (int i = 0; i < 56; ++i) {
        w->tmrColor_Timer();
        levels.push_back(w->Pulse_Level);
    }
    EXPECT_EQ(levels[0], 255) << "the first tick turns the phase at the top";
    EXPECT_EQ(levels[1], 245);
    EXPECT_EQ(levels[25], 5);
    EXPECT_EQ(levels[26], 1);
    EXPECT_EQ(levels[27], 1);
    EXPECT_EQ(levels[28], 11);
    EXPECT_EQ(levels[53], 255);
    EXPECT_EQ(w->lblChange->palette().color(QPalette::Window), QColor(0, 0, levels.back()));
    delete w.data();
}

TEST_F(WinnerScreenTest, SoundOnlyAtTheFirstActivationAndNotWhenMuted) {
    struct Case {
        const char* name;
        bool mute;
        int sounds;
    };
    const QString winner = path("Sounds/Winner.wav");
    Test_Stage::Give_Sound("Tournament", "Winner", winner);
    for (const Case& c : {Case{"muted", true, 0}, Case{"sounding", false, 1}}) {
        openScreen();
        // Set only after openScreen, which runs muted in both rounds, so the tournament's own
        // start sound stays out of the count.
        G_Sounds.Mute_Sounds = c.mute;
        sound->clear();
        // A starting count, since the close is judged by the stops it adds.
        const int stops = Song_Stops(*sound);
        QPointer<frmWinner> w = new frmWinner(screen);
        w->show();
        w->ensureActivated();
        // Hiding and showing again brings a second activation, which must not raise the count
        // above one.
        w->hide();
        w->show();
        w->ensureActivated();
        EXPECT_EQ(sound->playedWavs().count(winner), c.sounds) << c.name;
        // The first tick at the top only turns the phase and leaves 255, so the level is compared
        // from the second tick on.
        w->tmrColor_Timer();
        const int before = w->Pulse_Level;
        w->tmrColor_Timer();
        EXPECT_NE(w->Pulse_Level, before) << c.name << ": it still pulses";
        // Raised by hand so that the close has something to clear, in the muted round too.
        G_Sounds.Sound_Playing = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        flushEvents();
        EXPECT_FALSE(w) << c.name;
        EXPECT_FALSE(G_Sounds.Sound_Playing) << c.name;
        EXPECT_GT(Song_Stops(*sound), stops) << c.name;
        screen->Unload();
        flushEvents();
    }
}

TEST_F(WinnerScreenTest, EmptyChampionShowsAnEmptyName) {
    openScreen();
    QPointer<frmWinner> w = new frmWinner(screen);
    EXPECT_TRUE(w->lblName->text().isEmpty());
    delete w.data();
}
