// Start-up, the start screen's animation and update polling, and the end of the program.
#include "shell_fixture.h"
#include "store/state_buttons.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_sounds.h"
#include "store/state_window.h"

#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/startup_stamp.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_loading.h"
#include "store/settings_screen_model.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QThread>

using platform::ui::ModalScript;

TEST_F(ShellTest, StartUpLoadsEveryStepInOrderAndActivatesOnce) {
    QString themeAtCheckStart = QStringLiteral("unset");
    check->onStart = [&] { themeAtCheckStart = G_Colours.Color_Theme_Name; };
    platform::ui::setButtonColors("&H0", "&H0", "&H0"); // black until the start screen hands its own in
    ASSERT_NE(Start_Program(), nullptr);

    EXPECT_EQ(start->Steps_Shown, (QStringList{"Settings", "Backgrounds", "Image Sets", "Records", "Sounds",
                                               "Color Themes", "Creating Reserved Players", "Checking Lockouts"}));
    // The update check starts once, after the merge and before the settings are read.
    EXPECT_EQ(check->starts, 1);
    EXPECT_EQ(themeAtCheckStart, QString());
    EXPECT_TRUE(QFileInfo::exists(path("Data/Settings.txt")));
    EXPECT_EQ(G_Colours.Color_Theme_Name, QStringLiteral("Midnight"));
    EXPECT_EQ(File_IO::Settings_Screen().themeText(), QStringLiteral("Midnight"));  // the settings writer reads it
    EXPECT_TRUE(QFileInfo::exists(path("Players/Player 1.info")));
    EXPECT_EQ(G_Buttons.Button_Color, QStringLiteral("&HF5F5F5"));
    EXPECT_EQ(G_Buttons.Button_Hover_Color, QStringLiteral("&HC0FFC0"));
    EXPECT_EQ(G_Buttons.Danger_Hover_Color, QStringLiteral("&H7878FF"));
    // ... and handed to the window layer, which paints every button with them.
    EXPECT_EQ(platform::ui::buttonColor(), platform::ui::fromBgr(0xF5F5F5));
    EXPECT_EQ(platform::ui::buttonHoverColor(), platform::ui::fromBgr(0xC0FFC0));
    EXPECT_EQ(platform::ui::dangerHoverColor(), platform::ui::fromBgr(0x7878FF));

    // First activation: header over the start screen, loading window gone, welcome, sound, animation.
    EXPECT_EQ(G_Game.Current_Form, start.data());
    ASSERT_NE(Menus::Header(), nullptr);
    EXPECT_EQ(Menus::Header()->parentWidget(), start.data());
    EXPECT_EQ(start->Loading(), nullptr);
    EXPECT_EQ(welcomes, 1);
    EXPECT_TRUE(G_Window.Startup_Done);
    EXPECT_EQ(sound->playedWavs().size(), 1);
    EXPECT_TRUE(sound->playedWavs().value(0).endsWith(QStringLiteral("Sounds/Start.wav"), Qt::CaseInsensitive));
    EXPECT_TRUE(start->tmrSlide->isActive());

    // A later activation neither re-reads the lockouts nor replays the sound.
    writeFile(QStringLiteral("Data/LockOut.txt"),
              {"Player Setup: True", "Computer Setup: False", "Settings Setup: False", "Image Setup: False",
               "Ladder: False", "Save Load: False", "Welcome: True"});
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(start, &activate);
    EXPECT_FALSE(G_Locks.Lock_Player_Setup);
    EXPECT_EQ(sound->playedWavs().size(), 1);
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(programEnds, 0);
}

// The start screen gone during one of start-up's waits (the update check starting during the
// loading, the welcome screen during the first activation) is left alone afterwards: no further
// loader, no start sound, start-up not marked done.
TEST_F(ShellTest, StartUpStopsWhenAWaitTakesTheStartScreen) {
    struct Activated_Start : frmStart {
        using frmStart::Form_Activate;
    };
    struct Case {
        const char* name;
        bool loading;  // gone during the loading, else during the first activation
    };
    const Case cases[] = {{"the update check's start", true}, {"the welcome screen", false}};
    for (const Case& c : cases) {
        auto* s = new Activated_Start();
        start = s;
        Menus::Set_Start_Screen(s);
        const std::function<void()> take = [this] { delete start.data(); };
        check->onStart = c.loading ? take : nullptr;
        Menus::Windows().Show_Welcome = c.loading ? std::function<void()>([this] { ++welcomes; }) : take;
        const int played = int(sound->playedWavs().size());
        if (c.loading) {
            EXPECT_FALSE(s->Form_Load()) << c.name;
        } else {
            ASSERT_TRUE(s->Form_Load()) << c.name;
            s->Form_Activate();
        }
        EXPECT_TRUE(start.isNull()) << c.name;
        EXPECT_FALSE(G_Window.Startup_Done) << c.name;
        EXPECT_EQ(int(sound->playedWavs().size()), played) << c.name << ": no start sound";
        EXPECT_EQ(programEnds, 0) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Work that start-up leaves until the program is on the display (the start-up update request)
// runs once the header bar has painted over the start screen.
TEST_F(ShellTest, WorkLeftUntilTheFirstPaintRunsOnceTheHeaderHasPainted) {
    bool ran = false;
    platform::afterFirstPaint([&] { ran = true; });
    ASSERT_NE(Start_Program(), nullptr);
    for (int i = 0; i < 400 && !ran; ++i) {
        platform::doEvents();
        QThread::msleep(5);
    }
    EXPECT_TRUE(ran);
}

// The start screen's first picture already carries the header, and a picture asked for while the
// header was being put up is still drawn.
TEST_F(ShellTest, TheStartScreensFirstPictureCarriesTheHeader) {
    struct Paint_Watch : QObject {
        int paints = 0;
        bool headerAtFirst = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && qobject_cast<frmStart*>(o)) {
                if (paints++ == 0) headerAtFirst = Menus::Header() && Menus::Header()->isVisible();
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    ASSERT_NE(Start_Program(), nullptr);
    for (int i = 0; i < 200 && watch.paints == 0; ++i) {
        platform::doEvents();
        QThread::msleep(5);
    }
    qApp->removeEventFilter(&watch);
    EXPECT_GT(watch.paints, 0);
    EXPECT_TRUE(watch.headerAtFirst);
}

TEST_F(ShellTest, StartScreenAndHeaderStayInsideTheScreensFreeArea) {
    // The screen (800 x 600 here) is smaller than the start screen: it starts at the free area's
    // corner instead of reaching above it, so the header is not cut off at the top.
    ASSERT_NE(Start_Program(), nullptr);
    const QRect area = start->screen()->availableGeometry();
    EXPECT_EQ(start->pos(), area.topLeft());
    ASSERT_NE(Menus::Header(), nullptr);
    EXPECT_GE(Menus::Header()->mapToGlobal(QPoint(0, 0)).y(), area.y());
}

TEST_F(ShellTest, WelcomeAndStartSoundFollowTheirSwitches) {
    writeFile(QStringLiteral("Data/LockOut.txt"),
              {"Player Setup: False", "Computer Setup: False", "Settings Setup: False", "Image Setup: False",
               "Ladder: False", "Save Load: False", "Welcome: False"});
    QStringList sounds = readFile(QStringLiteral("Data/Sounds.bak"));
    for (QString& line : sounds)
        if (line.startsWith(QStringLiteral("Mute Sounds:"))) line = QStringLiteral("Mute Sounds: True");
    ASSERT_TRUE(sounds.join('\n').contains(QStringLiteral("Mute Sounds: True")));
    writeFile(QStringLiteral("Data/Sounds.txt"), sounds);
    ASSERT_NE(Start_Program(), nullptr);
    EXPECT_EQ(welcomes, 0);
    EXPECT_TRUE(sound->playedWavs().isEmpty());
    EXPECT_TRUE(start->tmrSlide->isActive());  // the animation starts in both cases
}

TEST_F(ShellTest, MissingDataFolderShowsTheRedPopupAndEnds) {
    ASSERT_TRUE(QDir(path(QStringLiteral("Data"))).removeRecursively());
    QString body;
    {
        ModalScript script{Answer(QStringLiteral("Data Folder Not Found"), 1, &body)};
        EXPECT_EQ(Start_Program(), nullptr);
    }
    EXPECT_TRUE(body.contains(QStringLiteral("The Data folder is missing from")));
    EXPECT_TRUE(body.contains(dir.path()));
    EXPECT_TRUE(body.contains(QStringLiteral("Reinstalling Vantorel will put it back.")));
    EXPECT_TRUE(Menus::Program_Ended());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(check->starts, 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Data"))));  // nothing merged or created
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Players/Player 1.info"))));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(ShellTest, FadeColorScalesEachPart) {
    struct Case {
        int colour;
        float factor;
        int expected;
    } const cases[] = {
        {0x00FFFF00, 0.0f, 0},
        {0x00FFFF00, 1.0f, 0x00FFFF00},
        {0x00FFFF00, 0.5f, 0x00808000},    // 127.5 rounds to the even 128
        {0x00102030, 0.25f, 0x00040800 | 12},
        {0x000000FF, 0.01f, 0x00000003},   // 2.55
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmStart::Fade_Color(c.colour, c.factor), c.expected) << std::hex << c.colour << " x " << c.factor;
}

TEST_F(ShellTest, LogoFadesInOverHundredStepsAndPollsEverySixthTick) {
    ASSERT_NE(Start_Program(), nullptr);
    start->tmrSlide->stop();  // ticks are driven by hand
    check->finishAtPoll = 0;  // never answered
    start->Color_Change();
    start->tmrSlide->stop();

    start->tmrSlide_Timer();
    EXPECT_EQ(start->picLogo->Printed_Color(), QColor(Qt::black));  // the first step prints in black
    for (int i = 2; i <= 99; ++i) start->tmrSlide_Timer();
    EXPECT_FALSE(start->lblCRL->isHidden());
    start->tmrSlide_Timer();
    EXPECT_EQ(start->Step_Count, 100);
    EXPECT_EQ(start->picLogo->Printed_Color(), QColor(252, 127, 0));
    EXPECT_TRUE(start->lblCRL->isHidden());
    EXPECT_EQ(check->polls, 16);  // ticks 6, 12, ..., 96

    // An unanswered check keeps the timer going after the hundredth step.
    start->tmrSlide->start();
    for (int i = 0; i < 12; ++i) start->tmrSlide_Timer();
    EXPECT_EQ(check->polls, 18);
    EXPECT_TRUE(start->tmrSlide->isActive());
    check->finishAtPoll = 19;
    for (int i = 0; i < 6; ++i) start->tmrSlide_Timer();
    EXPECT_TRUE(start->Update_Finished);
    EXPECT_FALSE(start->tmrSlide->isActive());
    EXPECT_EQ(start->Step_Count, 100);
}

TEST_F(ShellTest, EarlyFinishedCheckLeavesTheAnimationRunning) {
    ASSERT_NE(Start_Program(), nullptr);
    check->finishAtPoll = 1;
    start->Color_Change();
    for (int i = 0; i < 6; ++i) start->tmrSlide_Timer();
    EXPECT_TRUE(start->Update_Finished);
    EXPECT_TRUE(start->tmrSlide->isActive());
    for (int i = 6; i < 100; ++i) start->tmrSlide_Timer();
    EXPECT_FALSE(start->tmrSlide->isActive());
    EXPECT_EQ(check->polls, 1);
}

TEST_F(ShellTest, EscOnTheStartScreenShutsEverythingDown) {
    ASSERT_NE(Start_Program(), nullptr);
    QPointer<frmHeader> header(Menus::Header());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(start, &esc);
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(Menus::Program_Ended());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start.isNull());
    EXPECT_TRUE(header.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(ShellTest, ShutdownClosesARunningGameWithoutAsking) {
    Register(QStringLiteral("'01"), QStringLiteral("frm01"), QStringLiteral("'01"));
    ASSERT_NE(Start_Program(), nullptr);
    auto& games = static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games));
    games.lblGameSelect_Click(games.Game_Item(QStringLiteral("'01")));
    ASSERT_EQ(made.size(), 1u);
    QPointer<Named_Test_Screen> game = made[0];
    G_Game.Game_In_Progress = true;
    G_Game.Tournament_In_Progress = true;
    G_Sounds.Sound_Playing = true;
    Menus::Shutdown();  // a quit question would fail here: no answer is scripted
    EXPECT_FALSE(G_Game.Game_In_Progress || G_Game.Tournament_In_Progress || G_Sounds.Sound_Playing);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull());
    EXPECT_EQ(programEnds, 1);
    // Nothing comes back to life after the end: no header over the start screen.
    EXPECT_EQ(Menus::Header(), nullptr);
}

TEST_F(ShellTest, ClosingTheStartScreenFromOutsideEndsTheProgram) {
    ASSERT_NE(Start_Program(), nullptr);
    start->close();  // as the window manager's close
    EXPECT_TRUE(start->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(Menus::Program_Ended());
}
