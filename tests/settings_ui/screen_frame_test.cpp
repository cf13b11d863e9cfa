// The frame of the settings screen: categories and tabs, the save caption, keys, and the Setup
// menu item that shows the screen.
#include "settings_ui/settings_fixture.h"
#include "store/state_locks.h"
#include "store/state_setup.h"
#include "store/state_sounds.h"

#include "game_list/game_list.h"
#include "platform/ui/twips.h"
#include "store/games.h"
#include "support/display_scale.h"

#include <vector>

using platform::ui::ModalScript;

TEST_F(SettingsScreenTest, CategoryShowsItsThreeFrames) {
    Choose_Category(*screen, QStringLiteral("Killer"));
    EXPECT_EQ(G_Setup.Sound_Category, 10);
    EXPECT_EQ(G_Setup.Background_Category, 10);
    for (int k = 0; k < 11; ++k) {
        // isHidden() tells only whether a frame itself was hidden, so it works although the window
        // is never shown here; isVisible() would be false for every frame. One index, 10 for
        // Killer, selects the frame in all three lists.
        EXPECT_EQ(!screen->fraGame[k]->isHidden(), k == 10) << k;
        EXPECT_EQ(!screen->fraBackground[k]->isHidden(), k == 10) << k;
        EXPECT_EQ(!screen->fraDefault[k]->isHidden(), k == 10) << k;
    }
}

TEST_F(SettingsScreenTest, CategoryChoiceNamesTheShowingTab) {
    struct Case {
        void (*tab)(frmSetupSound&);
        const char* caption;
    };
    // Lambdas that capture nothing convert to the plain function pointer in Case.
    const Case cases[] = {{[](frmSetupSound& s) { s.lblDefaults_Click(); }, "Save Defaults"},
                          {[](frmSetupSound& s) { s.lblBackground_Click(); }, "Save Images"},
                          {[](frmSetupSound& s) { s.lblSounds_Click(); }, "Save Sounds"}};
    for (const Case& c : cases) {
        c.tab(*screen);
        // Overwriting the caption after the tab click means the text checked below can only come
        // from the category choice.
        screen->Save.setCaption(QStringLiteral("Saved"));
        Choose_Category(*screen, QStringLiteral("Golf"));
        EXPECT_EQ(screen->Save_Caption(), QString::fromLatin1(c.caption));
    }
    // Defaults hides the sound controls and the Change button.
    screen->show();
    // The loop ended on the Sounds tab and the window is now shown, so a false isVisible() from
    // here on means that the tab hid the control.
    screen->lblDefaults_Click();
    EXPECT_FALSE(screen->mmcSound->isVisible());
    EXPECT_FALSE(screen->Change.isVisible());
    screen->lblBackground_Click();
    EXPECT_TRUE(screen->Change.isVisible());
    EXPECT_FALSE(screen->chkMute->isVisible());
}

TEST_F(SettingsScreenTest, EnterRunsUpdateChangesOnlyOnTheColourPanel) {
    screen->show();
    auto enter = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(screen->picDecoy, &e);
    };
    screen->txtColor[0]->setText(QStringLiteral("00ff00"));
    // The enabled preview button is the witness: running the update disables it, so it must stay
    // enabled when Enter is pressed on another tab.
    screen->lblSounds_Click();
    enter();
    EXPECT_TRUE(screen->cmdPreview->isEnabled());
    screen->lblDefaults_Click();
    Choose_Category(*screen, QStringLiteral("Other"));
    // The same colour in other letters, so the text differs from the one set before. The assertion
    // below makes sure that the button is enabled, or finding it disabled after Enter would prove
    // nothing.
    screen->txtColor[0]->setText(QStringLiteral("00FF00"));
    ASSERT_TRUE(screen->cmdPreview->isEnabled());
    enter();
    EXPECT_FALSE(screen->cmdPreview->isEnabled());
    EXPECT_EQ(Menus::Back_Color(screen->Control(QStringLiteral("lblPreviewBackground"), 0)),
              QColor(0, 255, 0));
}

TEST_F(SettingsScreenTest, SetupMenuShowsTheSameScreenUnlessLocked) {
    ASSERT_TRUE(Menus::Has_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Settings")));
    int shown = 0;
    {
        // The step must be queued before the menu item runs: it meets the open screen, checks it
        // and closes it. Nothing remaining afterwards proves that it ran.
        ModalScript script;
        script.then<frmSetupSound>([&](frmSetupSound& w) {
            ++shown;
            EXPECT_EQ(&w, screen);
            w.lblClose_Click();
        });
        // The leading spaces must not matter: the item is found as it is without them.
        Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("  Settings"));
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(shown, 1);
    // Closing hides the screen but keeps the object, so the pointer stays good and
    // Settings_Window() hands out the same one.
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(Settings_Screen_UI::Settings_Window(), screen);

    // Set after the opener has already been used once, so the lock has to count at the moment of
    // the run.
    G_Locks.Lock_Settings_Setup = true;
    Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Settings"));
    EXPECT_EQ(shown, 1);
}

TEST_F(SettingsScreenTest, FirstShowingSelectsTheFirstCategoryAgain) {
    // Caption and mute box are put out of step with the state first, so both checks pass only if
    // showing the screen renews them.
    screen->Save.setCaption(QStringLiteral("Save Defaults"));
    G_Setup.Sound_Category = 0;
    G_Sounds.Mute_Sounds = true;
    screen->chkMute->setChecked(false);
    screen->show();
    screen->ensureActivated();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Sounds"));
    EXPECT_TRUE(screen->chkMute->isChecked());
}

TEST_F(SettingsScreenTest, F1OpensTheSettingsHelpPage) {
    QList<QUrl> pages;
    const Menus::HelpOpener previous = Menus::setHelpOpener([&](const QUrl& page) { pages << page; });
    screen->show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(screen->picDecoy, &f1);
    // Put back before the assertion, which leaves the test when it fails: the replaced opener
    // refers to the local page list and must not outlive it.
    Menus::setHelpOpener(previous);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().toLocalFile().endsWith(QStringLiteral("Help/Help_SetupSound.htm")));
}

TEST(SettingsScreenSlots, AGameOnANewSlotGetsFramesOfItsOwn) {
    // A game added after the historic ones takes the next free slot; the screen builds its Sounds,
    // Background and Defaults frames like every other slot's, and a category choice hides them.
    static constexpr store::Sound_Event events[] = {{"Ninth Start", "\\Sounds\\Start.wavX"}};
    // The game list holds pointers, so the descriptor is static and outlives the block that uses
    // it.
    static constinit const store::Game_Descriptor ninth{
        .caption = "Ninth",
        .form_name = "frmNinth",
        .full_name = "Ninth",
        .save_word = nullptr,
        .stats_word = nullptr,
        .sound_suffix = "Ninth",
        .picture_name = "Ninth",
        .help_page = "Help/Help_Ninth.htm",
        .group = store::Menu_Group::Game,
        .save_game_item = true,
        .sound_events = events,
        .start_event = "Ninth Start",
        .max_players = 4,
        .records = {},
        .record_players = store::Record_Players::Finisher,
        .stats_average = store::Stats_Average::Total_A_Per_Total_B,
        .header = {"DejaVu Sans", false, 30, 100, "Ninth"},
    };
    // The existing games are copied first and the new one goes last, so it gets the highest slot
    // and the others keep their order.
    std::vector<const store::Game_Descriptor*> list(store::Games().begin(), store::Games().end());
    list.push_back(&ninth);
    store::Install_Games(list);
    {
        // The screen is built after the longer list is installed and destroyed at the end of this
        // block, before the list is replaced again.
        const int slot = store::Slot_Of(ninth);
        ASSERT_EQ(slot, store::Slot_Count() - 1);
        frmSetupSound screen;
        for (const auto* frames : {&screen.fraGame, &screen.fraBackground, &screen.fraDefault}) {
            // Slots count from 0, so a last slot of n needs n + 1 frames, with no null entry
            // between them.
            ASSERT_EQ(frames->size(), std::size_t(slot) + 1);
            for (QFrame* f : *frames)
                EXPECT_NE(f, nullptr);
        }
        EXPECT_EQ(screen.fraDefault[std::size_t(slot)]->objectName(),
                  QStringLiteral("fraDefault%1").arg(slot));
        Choose_Category(screen, QStringLiteral("Killer"));
        EXPECT_TRUE(screen.fraGame[std::size_t(slot)]->isHidden());
        EXPECT_FALSE(
            screen.fraGame[std::size_t(store::Slot_Of(*store::Game_Of_Caption(u"Killer")))]->isHidden());
    }
    game_list::Install();
}

// The marks of the check boxes follow the display factor once, as the rest of the window does: the
// white face inside a mark's ring (13.5 of its 18 pixels of the layout) is that wide on the display.
// (A window of its own, first built on the larger display.)
TEST(SettingsScreenLook, CheckMarksFollowTheDisplayFactor) {
    // Both windows are built in one process, so a mark kept at the first window's size would fail
    // in the second round.
    for (const double factor : {2.0, 1.0}) {
        // Declared before the window, so the factor is in force while the window is built and
        // until it is destroyed.
        ScopedDisplayScale scale(factor);
        frmSetupSound window;
        window.chkMute->setChecked(false);
        const QImage picture = window.chkMute->grab().toImage();
        // Counts the pure white pixels along the middle row. The scan ends at 21 layout pixels,
        // past the mark's 18 and before the caption at 25; at factor 2 that is 42, between 36 and
        // 50.
        int face = 0;
        // Left of the caption, which begins 7 pixels of the layout after the mark.
        for (int x = 0; x < std::min(picture.width(), platform::ui::dp(21)); ++x)
            if (picture.pixelColor(x, picture.height() / 2) == QColor(Qt::white)) ++face;
        // At factor 2 the face should be 27 pixels wide, so 25 to 29 pass: an unscaled mark (about
        // 13) falls below, and one scaled twice (54, cut off by the scan at 42) lies above.
        // Blended pixels at the ring's edge are not pure white, which the tolerance allows for.
        EXPECT_NEAR(face, platform::ui::dpF(13.5), 2) << factor;
    }
}
