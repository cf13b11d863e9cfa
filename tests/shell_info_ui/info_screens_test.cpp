// The information screens: About, the picture show, Welcome and Credits, driven through their
// buttons, keys and timers.
#include "info_fixture.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_update.h"
#include "store/state_window.h"

#include "shell/ui/game_screen.h"
#include "platform/text_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_credits.h"
#include "shell/ui/frm_picture_show.h"
#include "shell/ui/frm_welcome.h"
#include "shell/ui/help.h"
#include "shell/ui/screens.h"
#include "shell/ui/transparent.h"
#include "store/image_sets.h"

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

using namespace platform::ui;

namespace {

// Sends just the press, straight to the given widget whatever has the focus. sendEvent delivers
// before it returns and takes no ownership, so the event can live on the stack.
void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

void mouse(QWidget* w, QEvent::Type type, QPoint at = {2, 2}) {
    // A mouse event names both the button that caused it and the buttons held afterwards. A
    // release is caused by the left button but leaves none held, so the second value depends on
    // the type.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A move with no button held, which the screens' buttons take as hovering. It reaches just the
// widget given here, so leaving a button is played by hovering over another widget.
void hover(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Lets deferred deletions run, so an unloaded window is really gone.
void settle() {
    QCoreApplication::processEvents();
    // processEvents does not reliably run deletions that were posted outside an event loop, so
    // they are sent here by their type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window gets no parent, and the QPointer does not own it. Closing it schedules its deletion,
// and the pointer turns null once that has run, so a test has to close what it opens.
template <class W> QPointer<W> open() {
    QPointer<W> w = new W(nullptr);
    w->show();
    w->ensureActivated();
    return w;
}

class InfoScreensTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // The opener captures this fixture, so the former one is kept and put back in TearDown
        // before the fixture goes. Only the page's file name is recorded, which keeps the checks
        // free of the help folder's path.
        previousOpener = Menus::setHelpOpener([this](const QUrl& url) { helpOpened << url.fileName(); });
    }
    void TearDown() override {
        Menus::setHelpOpener(previousOpener);
        // Tests install checkers that capture their own local variables by reference. Those
        // variables are gone by now, so the hooks are emptied before anything else can call them.
        frmAbout::setUpdateChecker({});
        frmAbout::setContactOpener({});
        // Windows closed in a test's last lines are still waiting for deletion. They go here,
        // while the base fixture's set-up is still in place.
        settle();
        InfoTest::TearDown();
    }
    QStringList helpOpened;
    Menus::HelpOpener previousOpener;
};

// ---- About ----------------------------------------------------------------------------------------

TEST_F(InfoScreensTest, AboutShowsThreeVersionNumbersAndTheSupportAddress) {
    // The pattern demands three numeric parts. The comparison with VANTOREL_VERSION further down
    // would also pass for a version of two parts, so both checks are needed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(frmAbout::Version_Text()).hasMatch())
        << frmAbout::Version_Text().toStdString();
    EXPECT_EQ(frmAbout::Version_Text(), QStringLiteral("Version ") + QStringLiteral(VANTOREL_VERSION));
    auto w = open<frmAbout>();
    EXPECT_EQ(w->lblVer->text(), frmAbout::Version_Text());
    EXPECT_EQ(w->lblEmail->text(), QStringLiteral("support@vantorel.example"));
    EXPECT_EQ(w->lblUpdateText->text(), QStringLiteral("Check For Update"));
    EXPECT_EQ(w->lblContactText->text(), QStringLiteral("Contact Us"));
    EXPECT_FALSE(w->imgCrest->pixmap().isNull());
    EXPECT_FALSE(w->imgLogo->pixmap().isNull());
    w->Unload();
    // The address is changed before the second window is made, and that window must show it in
    // place of the one checked above.
    G_Update.Support_Address = QStringLiteral("help@copperell.example");
    auto w2 = open<frmAbout>();
    EXPECT_EQ(w2->lblEmail->text(), QStringLiteral("help@copperell.example"));
    w2->Unload();
}

TEST_F(InfoScreensTest, AboutButtonsRunTheUpdateCheckContactAndHelp) {
    QList<frmAbout*> checked;
    QList<QWidget*> contacted;
    frmAbout::setUpdateChecker([&](frmAbout& w) {
        checked << &w;
        // Closing the window sets this flag to stop a check, so it has to be clear at the moment a
        // check starts.
        EXPECT_FALSE(G_Update.Update_Cancel);
    });
    frmAbout::setContactOpener([&](QWidget* owner) { contacted << owner; });
    auto w = open<frmAbout>();
    // Lighting one button must rest the other: Update lights first, then Contact lights and Update
    // goes back to the plain colour. Hovering over the window itself then rests Contact too.
    hover(w->Update.click);
    EXPECT_EQ(w->shpUpdate->fillColor(), buttonHoverColor());
    EXPECT_EQ(w->shpContact->fillColor(), buttonColor());
    hover(w->Contact.click);
    EXPECT_EQ(w->shpContact->fillColor(), buttonHoverColor());
    EXPECT_EQ(w->shpUpdate->fillColor(), buttonColor());
    hover(w);
    EXPECT_EQ(w->shpContact->fillColor(), buttonColor());

    emit w->Update.click->clicked();
    EXPECT_EQ(checked, QList<frmAbout*>{w.data()});
    // Contact was put to rest above. It is lit again before the click, otherwise the check that
    // the click rests it would prove nothing.
    hover(w->Contact.click);
    emit w->Contact.click->clicked();
    EXPECT_EQ(contacted, QList<QWidget*>{w.data()});
    EXPECT_EQ(w->shpContact->fillColor(), buttonColor()) << "the contact button rests before the form opens";

    // Help is reached in two ways, by the label and by F1, and each adds one entry to helpOpened,
    // so the same page is expected twice.
    emit w->lblHelp->clicked();
    key(w, Qt::Key_F1);
    EXPECT_EQ(helpOpened, (QStringList{QStringLiteral("Help_About.htm"), QStringLiteral("Help_About.htm")}));
    EXPECT_FALSE(w->isUnloaded());
    key(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(InfoScreensTest, ClosingAboutStopsAWaitingUpdateCheck) {
    struct Case {
        const char* how;
        std::function<void(frmAbout&)> close;
    };
    const Case cases[] = {
        {"Esc", [](frmAbout& w) { key(&w, Qt::Key_Escape); }},
        {"close cross", [](frmAbout& w) { emit w.lblClose->clicked(); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the case before has left it set and would hide a way of
        // closing that fails to set it.
        G_Update.Update_Cancel = false;
        auto w = open<frmAbout>();
        c.close(*w);
        EXPECT_TRUE(G_Update.Update_Cancel) << c.how;
        // Closing only schedules the deletion. After settle the QPointer must be null, which shows
        // that the window was destroyed and not just hidden.
        settle();
        EXPECT_TRUE(w.isNull()) << c.how;
    }
}

TEST_F(InfoScreensTest, HelpMenuItemsOpenTheirScreens) {
    Menus::Install_Help_Menu();
    QWidget game;
    // The help page is derived from the current form's object name: the leading frm is dropped, so
    // frmKiller leads to Help_Killer.htm.
    game.setObjectName(QStringLiteral("frmKiller"));
    G_Game.Current_Form = &game;
    {
        // The script answers modal windows in the order of its steps, About before Credits,
        // matching the calls below. Help opens a page and no window, so it has no step, and
        // remaining() must be 0 at the end.
        platform::ui::ModalScript script;
        script.then<frmAbout>([](frmAbout& w) { w.lblClose_Click(); });
        script.then<frmCredits>([](frmCredits& w) { w.lblClose_Click(); });
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Help, QStringLiteral("About")));
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Help, QStringLiteral("Credits")));
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Help, QStringLiteral("Help")));
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(helpOpened, QStringList{QStringLiteral("Help_Killer.htm")}) << "Help opens the current screen's page";
    // The form is a local variable of this test, so the global pointer to it is cleared before it
    // goes out of scope.
    G_Game.Current_Form = nullptr;
    Menus::Clear_Screen_Registry();
}

// ---- Picture show ---------------------------------------------------------------------------------

class PictureShowTest : public InfoScreensTest {
protected:
    void SetUp() override {
        InfoScreensTest::SetUp();
        // The place reached in the picture set outlives a single window. It is reset before and
        // after each test, so that a show starts with the first picture whatever ran earlier.
        File_IO::Reset_Image_Index();
        G_Pictures.Images_Title = QStringLiteral("Vantorel Picture Show");
        G_Colours.Color_Background = 0x442A1F;
        G_Colours.Color_Text = 0xFFFFFF;
    }
    void TearDown() override {
        File_IO::Reset_Image_Index();
        InfoScreensTest::TearDown();
    }
    void useSet(const QStringList& files) {
        G_Pictures.Image_Set_Count = int(files.size());
        // The slots count from 1: two files go into slots 1 and 2, and slot 0 is left alone. Slots
        // beyond the new count keep their old names, so an empty list changes just the count.
        for (int i = 0; i < files.size(); ++i) G_Pictures.Image_Set_Files[size_t(i + 1)] = files[i];
    }
};

TEST_F(PictureShowTest, CountdownIgnoresClicksUntilTheCrossComesBack) {
    // With a delay of 3 the caption starts at 3. Two ticks take it to 2 and 1, and the third
    // clears it, stops the timer and makes the cross work.
    G_Pictures.Close_Delay = 3;
    auto w = open<frmImageDisplay>();
    EXPECT_EQ(w->lblTitleText->text(), QStringLiteral("Vantorel Picture Show"));
    EXPECT_TRUE(w->tmrDelay->isActive());
    EXPECT_FALSE(w->Close_Works());
    EXPECT_EQ(w->Countdown_Caption(), QStringLiteral(" 3"));
    w->lblClose_Click();
    EXPECT_FALSE(w->isUnloaded()) << "a click on the countdown does not close the show";
    QStringList seen;
    for (int i = 0; i < 2; ++i) {
        // The tick handler is called directly, so the countdown runs without real seconds passing.
        w->tmrDelay_Timer();
        seen << w->Countdown_Caption();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral(" 2"), QStringLiteral(" 1")}));
    EXPECT_FALSE(w->Close_Works());
    w->tmrDelay_Timer();
    EXPECT_TRUE(w->Close_Works());
    EXPECT_FALSE(w->tmrDelay->isActive());
    EXPECT_EQ(w->Countdown_Caption(), QString());
    emit w->lblClose->clicked();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(PictureShowTest, WithoutDelayTheCrossWorksAtOnceAndEscNeverCloses) {
    G_Pictures.Close_Delay = 0;
    auto w = open<frmImageDisplay>();
    EXPECT_TRUE(w->Close_Works());
    EXPECT_FALSE(w->tmrDelay->isActive());
    key(w, Qt::Key_Escape);
    // Esc goes to the window and to picDecoy separately, because key() bypasses the focus and
    // either widget could be the one that handles it.
    key(w->picDecoy, Qt::Key_Escape);
    EXPECT_FALSE(w->isUnloaded());
    // Title bar and cross in the theme colours.
    EXPECT_EQ(w->lblTitleBack->palette().color(QPalette::Window), platform::colorFromNumber(0x442A1F));
    EXPECT_EQ(w->lblClose->textColor(), QColor(Qt::white));
    emit w->lblClose->clicked();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(PictureShowTest, OverARunningBoardGameTheHoverBoxIsHidden) {
    // The hover box of a screen that shows the board goes; a game screen without a board (Golf's
    // card, Baseball's scoreboard) and a window that is no game screen keep what they show.
    struct Case {
        const char* what;
        bool gameScreen;
        bool board;
        bool hidden;
    };
    const Case cases[] = {{"board screen", true, true, true},
                          {"game screen without a board", true, false, false},
                          {"other window", false, false, false}};
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> screen;
        QWidget* mark = nullptr;
        if (c.gameScreen) {
            Game_Screen_Info info;
            info.Form_Name = QStringLiteral("frmBoardTest");
            info.Player_Boxes = 0;
            info.Has_Board = c.board;
            auto* game = new GameScreen(info);
            screen.reset(game);
            mark = game->picMark;
        } else {
            screen = std::make_unique<QWidget>();
            // This window also has a child named picMark, like a game screen's hover box. The case
            // shows that the name alone does not get a widget hidden.
            screen->setObjectName(QStringLiteral("frmStart"));
            mark = new QWidget(screen.get());
            mark->setObjectName(QStringLiteral("picMark"));
        }
        screen->show();
        mark->show();
        // The box must be showing beforehand, otherwise finding it hidden afterwards would say
        // nothing about the picture show.
        ASSERT_TRUE(mark->isVisible()) << c.what;
        G_Game.Current_Form = screen.get();
        G_Pictures.Close_Delay = 0;
        auto w = open<frmImageDisplay>();
        // isHidden tells whether the box itself was hidden, while isVisible would also turn false
        // if its parent were merely not shown.
        EXPECT_EQ(mark->isHidden(), c.hidden) << c.what;
        w->Unload();
        settle();
        // The screen is destroyed at the end of this round, so the global pointer is cleared
        // first. The picture show has already been deleted by settle at that point.
        G_Game.Current_Form = nullptr;
    }
}

TEST_F(PictureShowTest, PicturesAreFittedIntoTheFrameOneAfterTheOther) {
    // A wide picture larger than the frame and a small one.
    QImage wide(3000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(path(QStringLiteral("Images/Wide.png"))));
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::blue);
    ASSERT_TRUE(small.save(path(QStringLiteral("Images/Small.png"))));
    useSet({path(QStringLiteral("Images/Wide.png")), path(QStringLiteral("Images/Small.png"))});
    G_Pictures.Close_Delay = 0;
    // The frame's constants are in twips. px turns them into pixels, the unit that geometry()
    // uses.
    const QRect frame(px(frmImageDisplay::kFrameLeft), px(frmImageDisplay::kFrameTop), px(frmImageDisplay::kFrameWidth),
                      px(frmImageDisplay::kFrameHeight));

    auto w = open<frmImageDisplay>();
    const QRect first = w->imgPreview->geometry();
    EXPECT_EQ(first.width(), frame.width()) << "shrunk to the frame's width";
    // The picture is 3000 by 1000, three times as wide as it is high. Scaled to the frame's width
    // it must be a third of that width high, with 2 pixels allowed for rounding.
    EXPECT_NEAR(first.height(), frame.width() / 3, 2) << "proportions kept";
    EXPECT_NEAR(first.center().y(), frame.center().y(), 2) << "centred";
    w->Unload();

    // A new window goes on with the next picture of the set, so this one shows Small.png although
    // the first window is closed.
    auto w2 = open<frmImageDisplay>();
    const QRect second = w2->imgPreview->geometry();
    EXPECT_EQ(second.size(), QSize(200, 100)) << "a small picture keeps its own size";
    EXPECT_NEAR(second.center().x(), frame.center().x(), 2);
    w2->Unload();

    // An empty set shows the empty frame.
    useSet({});
    // The slots still hold both file names from before, so this also shows that the count decides
    // what is shown and not the names left behind.
    auto w3 = open<frmImageDisplay>();
    EXPECT_EQ(w3->imgPreview->geometry(), frame);
    EXPECT_TRUE(w3->imgPreview->pixmap().isNull());
    w3->Unload();
}

// ---- Welcome --------------------------------------------------------------------------------------

TEST_F(InfoScreensTest, WelcomeShowsTheThreeFirstSteps) {
    auto w = open<frmWelcome>();
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Welcome to Vantorel by Copperell Studio"));
    EXPECT_EQ(w->lblHeading[0]->text(), QStringLiteral("Setup your Player"));
    EXPECT_EQ(w->lblHeading[1]->text(), QStringLiteral("Pick your Game"));
    EXPECT_EQ(w->lblHeading[2]->text(), QStringLiteral("Customize the App"));
    EXPECT_TRUE(w->lblText[0]->text().endsWith(QLatin1String("Don't forget to pick your victory song!")));
    EXPECT_EQ(w->chkHide->text(), QStringLiteral("Don't show this again."));
    // Passes when no widget has the focus, as the window need not be active on the display the
    // tests run on. It fails if a widget other than picdecoy has it.
    EXPECT_EQ(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == w->picdecoy, true);
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isUnloaded()) << "the welcome window takes no keys";
    w->Unload();
}

TEST_F(InfoScreensTest, WelcomeTickTogglesOnThePressOnly) {
    auto w = open<frmWelcome>();
    // A plain Qt check box toggles on the release. This one must toggle on the press: the first
    // press ticks it, its release changes nothing, and the second press clears it.
    mouse(w->chkHide, QEvent::MouseButtonPress);
    EXPECT_TRUE(w->chkHide->isChecked());
    mouse(w->chkHide, QEvent::MouseButtonRelease);
    EXPECT_TRUE(w->chkHide->isChecked()) << "the release does not toggle again";
    mouse(w->chkHide, QEvent::MouseButtonPress);
    mouse(w->chkHide, QEvent::MouseButtonRelease);
    EXPECT_FALSE(w->chkHide->isChecked());
    w->Unload();
}

TEST_F(InfoScreensTest, ClosingWelcomeWithTheTickSwitchesItOff) {
    struct Case {
        const char* how;
        bool tick;
        bool viaCross;
    };
    const Case cases[] = {
        {"OK with the tick", true, false},
        {"close cross with the tick", true, true},
        {"OK without the tick", false, false},
        {"close cross without the tick", false, true},
    };
    for (const Case& c : cases) {
        G_Locks.Show_Welcome = true;
        // Both the flag in memory and the line in the file start as True, so a False found later
        // was written by this round's closing.
        writeFile(QStringLiteral("Data/LockOut.txt"), {QStringLiteral("Welcome: True")});
        auto w = open<frmWelcome>();
        w->chkHide->setChecked(c.tick);
        if (c.viaCross) emit w->lblClose->clicked();
        else emit w->OK.click->clicked();
        EXPECT_TRUE(w->isUnloaded()) << c.how;
        // Both ways of closing must act alike: with the tick the flag turns false and the file
        // gets Welcome: False, and without it the flag stays true and no such line appears.
        EXPECT_EQ(G_Locks.Show_Welcome, !c.tick) << c.how;
        const QStringList lines = readFile(QStringLiteral("Data/LockOut.txt"));
        EXPECT_EQ(lines.contains(QStringLiteral("Welcome: False")), c.tick) << c.how;
        settle();
    }
}

// ---- Credits --------------------------------------------------------------------------------------

TEST_F(InfoScreensTest, CreditsStandFreeOnTheScreenWithItsInkVisible) {
    // The main window is put away from the corner, so that a fixed position would be noticed. The
    // credits lie at an offset from it, which gives 1500 + 2640 = 4140 across and 900 + 1200 =
    // 2100 down.
    G_Window.Main_Left = 1500;
    G_Window.Main_Top = 900;
    auto w = open<frmCredits>();
    EXPECT_EQ(w->Left(), 1500 + 2640);
    EXPECT_EQ(w->Top(), 900 + 1200);
    ASSERT_TRUE(Transparent::Is_Layered(w));
    // A colour key of 0 is black, the colour that is cut out, and an alpha of 255 leaves the rest
    // fully opaque.
    EXPECT_EQ(Transparent::Attributes(w).colourKey, 0);
    EXPECT_EQ(Transparent::Attributes(w).alpha, 255);
    EXPECT_EQ(w->lblHeading->text(), QStringLiteral("CREDITS"));
    EXPECT_EQ(w->lblHeading->palette().color(QPalette::WindowText), fromBgr(frmCredits::kInkColour));
    EXPECT_EQ(w->lblClose->textColor(), fromBgr(frmCredits::kInkColour));
    QStringList headings;
    for (QLabel* l : w->lblColumn) headings << l->text();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Sounds"), QStringLiteral("Images"), QStringLiteral("Fonts")}));
    EXPECT_GE(w->credits.size(), 10);
    // The background is centred on its point.
    EXPECT_NEAR(w->imgBackGround->geometry().center().x(), px(frmCredits::kCentreX), 1);
    EXPECT_NEAR(w->imgBackGround->geometry().center().y(), px(frmCredits::kCentreY), 1);

    // Black pixels are cut out of the window; the heading's ink is not black and stays.
    settle();
    const QRegion shown = w->mask();
    // An empty region contains no point, so without this check the test for the black margin and
    // the count of shown black pixels would pass with no mask at all.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QPoint(1, 1))) << "the black margin is see-through";
    const QImage grab = w->grab().toImage();
    int ink = 0, inkShown = 0, black = 0, blackShown = 0;
    // Testing each third pixel in both directions looks at about a ninth of the image, which keeps
    // the number of region lookups low.
    for (int y = 0; y < grab.height(); y += 3)
        for (int x = 0; x < grab.width(); x += 3) {
            // The alpha byte is removed, so that black compares equal to 0 and the ink is compared
            // by its colour alone.
            const QRgb c = grab.pixel(x, y) & 0xFFFFFF;
            if (c == 0) {
                ++black;
                blackShown += shown.contains(QPoint(x, y));
            } else if (c == (fromBgr(frmCredits::kInkColour).rgb() & 0xFFFFFF)) {
                ++ink;
                inkShown += shown.contains(QPoint(x, y));
            }
        }
    // Makes sure that black was met at all, since a count of 0 shown black pixels would otherwise
    // be reached by an image without any.
    EXPECT_GT(black, 0);
    EXPECT_EQ(blackShown, 0) << "no black pixel is shown";
    EXPECT_EQ(inkShown, ink);

    key(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(InfoScreensTest, CreditsNameEveryShippedChimeOnTitlesThatFitTheirLine) {
    auto w = open<frmCredits>();
    QString texts;
    for (const frmCredits::Credit& c : w->credits) {
        // The line breaks keep neighbouring texts apart, so a chime's name cannot be found across
        // the end of one text and the start of the next.
        texts += c.title->text() + QLatin1Char('\n') + c.source->text() + QLatin1Char('\n');
        // Measures the title in the label's own font. A title wider than its label would be cut
        // off on the screen.
        EXPECT_LE(c.title->fontMetrics().horizontalAdvance(c.title->text()), c.title->width())
            << c.title->text().toStdString();
    }
    const QStringList chimes =
        QDir(path(QStringLiteral("Sounds"))).entryList({QStringLiteral("Msg_*")}, QDir::Files);
    // Stops the test if the folder does not hold the four chimes, because the loop below would
    // pass without checking anything if the list were empty.
    ASSERT_EQ(chimes.size(), 4) << chimes.join(QLatin1Char(',')).toStdString();
    // The base name drops the extension and mid(4) drops the Msg_ prefix, so a file named
    // Msg_Bell.wav would be looked for in the credits as Bell.
    for (const QString& chime : chimes)
        EXPECT_TRUE(texts.contains(QFileInfo(chime).completeBaseName().mid(4))) << chime.toStdString();
}

} // namespace
