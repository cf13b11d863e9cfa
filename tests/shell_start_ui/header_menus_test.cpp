// The header bar over the main screens, the drop-down menus, screen switches and theme colours.
#include "shell_fixture.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_snapshot.h"
#include "store/state_window.h"

#include "game_list/game_list.h"
#include "platform/clock_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/frm_menu_help.h"
#include "shell/ui/frm_menu_setup.h"
#include "shell/ui/frm_menu_view.h"
#include "shell/ui/themes.h"
#include "store/games.h"
#include "support/display_scale.h"
#include "support/fifo_watch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

using platform::ui::ModalScript;

namespace {
frmMenuGames& GamesMenu() { return static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games)); }
frmMenuSetup& SetupMenu() { return static_cast<frmMenuSetup&>(Menus::Menu_Window(Menus::Menu_Kind::Setup)); }
frmMenuView& ViewMenu() { return static_cast<frmMenuView&>(Menus::Menu_Window(Menus::Menu_Kind::View)); }
} // namespace

class HeaderTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register(QStringLiteral("'01"), QStringLiteral("frm01"), QStringLiteral("'01"), 0);
        Register(QStringLiteral("Cricket"), QStringLiteral("frmCricket"), QStringLiteral("Cricket"), 3);
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    frmHeader& header() { return *Menus::Header(); }
    // The screen made last for the game (the others made meanwhile are spares of other games).
    Named_Test_Screen* Made_For(const QString& caption) {
        const QString form = Menus::Form_Name_Of_Game(caption);
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (*it && (*it)->objectName() == form) return it->data();
        return nullptr;
    }
    // Opens a game from the Games menu and returns the game screen on show then (the one before
    // when the switch did not happen).
    Named_Test_Screen* Open(const QString& caption) {
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        GamesMenu().lblGameSelect_Click(GamesMenu().Game_Item(caption));
        for (const auto& screen : made)
            if (screen && screen.data() == G_Game.Current_Form) return screen.data();
        return nullptr;
    }
};

TEST(GameClockCaption, CountsHoursAndNeverGoesNegative) {
    struct Case {
        qint64 seconds;
        const char* caption;
    } const cases[] = {
        {0, "Game Time: 00:00"},     {59, "Game Time: 00:59"},      {75, "Game Time: 01:15"},
        {3599, "Game Time: 59:59"},  {3600, "Game Time: 1:00:00"},  {3675, "Game Time: 1:01:15"},
        {36000, "Game Time: 10:00:00"}, {-30, "Game Time: 00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmHeader::Game_Time_Caption(c.seconds), QString::fromLatin1(c.caption)) << c.seconds;
}

namespace {
// The Games menu as it has always been laid out, for the installed list: the games a row of 480
// twips apart from 200, the divider 505 below the last game's top, the competitions from 660 below
// it 460 apart, then Load Game and Save Game 480 apart, and the window 630 below the last item's top.
// Today: '01 at 200 .. Shanghai at 3560, the divider at 4065, Practice 4220, Tournament 4680, Load
// Game 5160, Save Game 5640, the window 6270 high.
struct Menu_Layout {
    std::vector<std::pair<std::string, int>> items; // caption and top
    int divider = 0;
    int height = 0;
};
Menu_Layout Expected_Menu() {
    Menu_Layout m;
    int top = 200 - 480;
    for (const store::Game_Descriptor* g : store::Games())
        if (g->group == store::Menu_Group::Game) m.items.emplace_back(std::string("  ") + g->caption, top += 480);
    m.divider = top + 505;
    top += 660 - 460;
    for (const store::Game_Descriptor* g : store::Games())
        if (g->group == store::Menu_Group::Competition)
            m.items.emplace_back(std::string("  ") + g->caption, top += 460);
    m.items.emplace_back("  Load Game", top += 480);
    m.items.emplace_back("  Save Game", top += 480);
    m.height = top + 630;
    return m;
}
} // namespace

// The Games menu's items (name, caption, place in twips), the divider between the games and the
// competitions, and its size. Drawn at a factor of 15, where a pixel is a twip, so every twip shows.
TEST(GamesMenuLayout, ItemsDividerAndSizeInTwips) {
    ScopedDisplayScale twipsArePixels(15.0);
    frmMenuGames menu;
    const auto place = [](const QWidget* w) {
        return QStringLiteral("%1 %2 %3 %4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).toStdString();
    };
    const Menu_Layout expected = Expected_Menu();
    ASSERT_EQ(menu.Item_Count(), int(expected.items.size()));
    for (int i = 0; i < menu.Item_Count(); ++i) {
        const auto& [caption, top] = expected.items[std::size_t(i)];
        SCOPED_TRACE(caption);
        EXPECT_EQ(menu.item(i)->objectName().toStdString(), "lblGameSelect(" + std::to_string(i) + ")");
        EXPECT_EQ(menu.item(i)->text().toStdString(), caption);
        EXPECT_EQ(place(menu.item(i)), "0 " + std::to_string(top) + " 2385 390");
    }
    EXPECT_EQ(place(menu.LineMenuDiv), "0 " + std::to_string(expected.divider) + " 2385 30");
    EXPECT_EQ(menu.objectName(), QStringLiteral("frmMenuGames"));
    EXPECT_EQ(menu.width(), 2385);
    EXPECT_EQ(menu.height(), expected.height);
    EXPECT_EQ(menu.Left_Edge(), 0);
}

namespace {
// An entry added after the historic ones, as a game or as a competition; its header face is not
// installed anywhere.
constexpr store::Sound_Event kExtraEvents[] = {{"Extra Start", "\\Sounds\\Start.wavX"}};
constexpr store::Game_Descriptor Extra_Entry(store::Menu_Group group) {
    return {
        .caption = "Extra",
        .form_name = "frmExtra",
        .full_name = "Extra",
        .save_word = nullptr,
        .stats_word = nullptr,
        .sound_suffix = "Extra",
        .picture_name = "Extra",
        .help_page = "Help/Help_Extra.htm",
        .group = group,
        .save_game_item = false,
        .sound_events = kExtraEvents,
        .start_event = "Extra Start",
        .max_players = 4,
        .records = {},
        .record_players = store::Record_Players::Finisher,
        .stats_average = store::Stats_Average::Total_A_Per_Total_B,
        .header = {"Vantorel No Such Face", false, 30, 100, "EXTRA"},
    };
}
constinit const store::Game_Descriptor kExtraGame = Extra_Entry(store::Menu_Group::Game);
constinit const store::Game_Descriptor kExtraCompetition = Extra_Entry(store::Menu_Group::Competition);

// The program's list with one entry more at its end; the program's list again when it goes.
struct Scoped_Extra_Entry {
    explicit Scoped_Extra_Entry(const store::Game_Descriptor& extra)
        : list(store::Games().begin(), store::Games().end()) {
        list.push_back(&extra);
        store::Install_Games(list);
    }
    ~Scoped_Extra_Entry() { game_list::Install(); }
    std::vector<const store::Game_Descriptor*> list;
};
} // namespace

// Another entry of the list gets its item in the menu: a game below the last game, pushing the line
// and everything under it down one game's row; a competition below the last competition. The window
// grows by the row.
TEST(GamesMenuLayout, AnEntryMoreGetsItsItemInItsGroupAndTheWindowGrows) {
    ScopedDisplayScale twipsArePixels(15.0);
    int height = 0;
    {
        frmMenuGames before;
        height = before.height();
    }
    struct Case {
        const char* name;
        const store::Game_Descriptor* extra;
        int grows; // a game's row or a competition's
    } const cases[] = {
        {"game", &kExtraGame, 480},
        {"competition", &kExtraCompetition, 460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Extra_Entry extra(*c.extra);
        frmMenuGames menu;
        const Menu_Layout expected = Expected_Menu();
        ASSERT_EQ(menu.Item_Count(), int(expected.items.size()));
        for (int i = 0; i < menu.Item_Count(); ++i) {
            const auto& [caption, top] = expected.items[std::size_t(i)];
            SCOPED_TRACE(caption);
            EXPECT_EQ(menu.item(i)->objectName().toStdString(), "lblGameSelect(" + std::to_string(i) + ")");
            EXPECT_EQ(menu.item(i)->text().toStdString(), caption);
            EXPECT_EQ(menu.item(i)->y(), top);
            EXPECT_EQ(menu.item(i)->height(), 390);
        }
        // The extra stands last in its group: above the divider or above Load Game.
        int at = 0;
        while (at < menu.Item_Count() && menu.item(at)->text() != QStringLiteral("  Extra"))
            ++at;
        ASSERT_LT(at + 1, menu.Item_Count());
        if (c.extra->group == store::Menu_Group::Game)
            EXPECT_GT(menu.item(at + 1)->y(), menu.LineMenuDiv->y());
        else
            EXPECT_EQ(menu.item(at + 1)->text(), QStringLiteral("  Load Game"));
        EXPECT_EQ(menu.LineMenuDiv->y(), expected.divider);
        EXPECT_EQ(menu.width(), 2385);
        EXPECT_EQ(menu.height(), height + c.grows);
    }
}

TEST_F(HeaderTest, StartScreenHeaderShowsNoStartSettingsOrName) {
    EXPECT_TRUE(header().lblStart->isHidden());
    EXPECT_TRUE(header().lblSettings->isHidden());
    EXPECT_TRUE(header().MenuDiv[2]->isHidden());
    EXPECT_TRUE(header().lblArrow[2]->isHidden());
    EXPECT_TRUE(header().lblHeaderName->text().isEmpty());
    EXPECT_TRUE(header().lblGameTime->isHidden());
}

TEST_F(HeaderTest, GameClockRunsOnTheMonotonicClockAcrossMidnight) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    platform::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(23, 59, 30)));
    header().lblStart_Click();
    EXPECT_EQ(game->starts, 1);
    EXPECT_FALSE(header().lblGameTime->isHidden());
    clock->advanceMs(75000);
    header().tmrGame_Timer();
    EXPECT_EQ(header().lblGameTime->text(), QStringLiteral("Game Time: 01:15"));
    clock->advanceMs(3600000);
    header().tmrGame_Timer();
    EXPECT_EQ(header().lblGameTime->text(), QStringLiteral("Game Time: 1:01:15"));
}

TEST_F(HeaderTest, ARefusedStartLeavesTheGameClockAsItWas) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    platform::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(20, 0, 0)));
    const auto startTwice = [&] {
        game->cboPlayer[1]->setEditText(QStringLiteral("Ann"));
        game->cboPlayer[2]->setEditText(QStringLiteral("ann"));
        ModalScript script{Answer(QStringLiteral("Same Player Twice"), 1)};
        header().lblStart_Click();
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_TRUE(game->fraSettings->isVisible()) << "the names are to be mended";
    };
    // Before any game: no clock shows or runs.
    startTwice();
    EXPECT_FALSE(header().tmrGame->isActive());
    EXPECT_TRUE(header().lblGameTime->isHidden());

    // A running game's clock goes on from its own START.
    game->cboPlayer[2]->setEditText(QStringLiteral("Bob"));
    header().lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    clock->advanceMs(75000);
    header().tmrGame_Timer();
    startTwice();
    EXPECT_TRUE(header().tmrGame->isActive());
    clock->advanceMs(10000);
    header().tmrGame_Timer();
    EXPECT_EQ(header().lblGameTime->text(), QStringLiteral("Game Time: 01:25"));
}

TEST_F(HeaderTest, GamesMenuSwitchesScreensAndClosesTheOldOne) {
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    EXPECT_TRUE(GamesMenu().isVisible());
    EXPECT_EQ(header().lblArrow[0]->text(), QStringLiteral("5"));
    EXPECT_TRUE(GamesMenu().Is_Highlighted(GamesMenu().Game_Item(QStringLiteral("'01"))));

    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    QPointer<Named_Test_Screen> old(x01);
    EXPECT_EQ(G_Game.Current_Form, x01);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));
    EXPECT_EQ(header().parentWidget(), x01);
    EXPECT_EQ(header().lblHeaderName->text(), QStringLiteral("'01"));
    EXPECT_FALSE(header().lblStart->isHidden());
    EXPECT_FALSE(header().lblSettings->isHidden());
    EXPECT_FALSE(GamesMenu().isVisible());

    // On the '01 screen '01 is disabled, ATC highlighted; choosing '01 again does nothing.
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    const int item01 = GamesMenu().Game_Item(QStringLiteral("'01"));
    EXPECT_TRUE(GamesMenu().Is_Disabled(item01));
    EXPECT_TRUE(GamesMenu().Is_Highlighted(GamesMenu().Game_Item(QStringLiteral("ATC"))));
    GamesMenu().lblGameSelect_Click(item01);
    EXPECT_EQ(made.size(), 1u);
    // ATC has no screen in this build: the item does nothing.
    GamesMenu().lblGameSelect_Click(GamesMenu().Game_Item(QStringLiteral("ATC")));
    EXPECT_EQ(G_Game.Current_Form, x01);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));

    // Cricket replaces '01 without passing through the start screen.
    Named_Test_Screen* cricket = Open(QStringLiteral("Cricket"));
    ASSERT_NE(cricket, x01);
    EXPECT_EQ(G_Game.Current_Form, cricket);
    EXPECT_EQ(G_Window.Previous_Game, QStringLiteral("  '01"));
    EXPECT_EQ(header().lblHeaderName->text(), QStringLiteral("Cricket"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(G_Window.Menu_Busy);
    EXPECT_NE(Menus::Loaded_Menu(Menus::Menu_Kind::Games), nullptr);  // the menus outlive the old screen

    // The saved-game list opens '01 through the closed menu, whose '01 item still wears the
    // disabled colour of its last opening on the '01 screen.
    ASSERT_TRUE(GamesMenu().Is_Disabled(item01));
    GamesMenu().lblGameSelect_Click(item01);
    EXPECT_EQ(G_Game.Current_Form, Made_For(QStringLiteral("'01")));
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));
}

// The screen being left keeps its last picture while the new one loads and takes the header bar
// from it: a repaint of it then would be a frame nobody sees, ahead of the new screen's first.
TEST_F(HeaderTest, TheScreenBeingLeftPaintsNothingWhileTheNewOneLoads) {
    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    QCoreApplication::processEvents();
    // Counts the old screen's paints from the moment the new screen starts to show (and load).
    struct Paint_Counter : QObject {
        QWidget* watched = nullptr;
        bool newScreenShowing = false;
        int paints = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmCricket")) newScreenShowing = true;
            if (e->type() == QEvent::Paint && o == watched) paints += newScreenShowing ? 1 : 0;
            return false;
        }
    } counter;
    counter.watched = x01;
    qApp->installEventFilter(&counter);
    counter.newScreenShowing = true;
    x01->repaint();
    ASSERT_EQ(counter.paints, 1) << "the screen paints before the switch";
    counter.paints = 0;
    counter.newScreenShowing = false;
    Named_Test_Screen* cricket = Open(QStringLiteral("Cricket"));
    qApp->removeEventFilter(&counter);
    ASSERT_NE(cricket, x01);
    EXPECT_TRUE(counter.newScreenShowing);
    EXPECT_EQ(counter.paints, 0);
}

// A switch of game makes no window: the new screen is laid over the start screen in the program's
// one window, paints nothing before it is whole (the header shown on it), and the old screen is
// closed only once the new one is current and shown; the start screen never comes up between.
TEST_F(HeaderTest, ASwitchOfGameMakesNoWindowAndClosesTheOldScreenOnceTheNewOneShows) {
    QPointer<Named_Test_Screen> x01(Open(QStringLiteral("'01")));
    ASSERT_NE(x01, nullptr);
    QCoreApplication::processEvents();
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    struct Switch_Watch : QObject {
        QWidget* start = nullptr;
        std::vector<std::string> seen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!o->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(o);
            const std::string name = w->objectName().toStdString();
            if (e->type() == QEvent::Show && w->isWindow()) seen.push_back("window " + name);
            if (e->type() == QEvent::Hide && w == start) seen.push_back("start hidden");
            auto* screen = qobject_cast<GameScreen*>(w);
            if (!screen) return false;
            if (e->type() == QEvent::Show) seen.push_back("show " + name);
            if (e->type() == QEvent::Paint) {
                frmHeader* h = Menus::Header();
                const bool whole = h && h->parentWidget() == screen && h->isVisible();
                seen.push_back("paint " + name + (whole ? "" : " half-built"));
            }
            if (e->type() == QEvent::Close) {
                QWidget* current = G_Game.Current_Form;
                seen.push_back("close " + name + " under " +
                               (current && current->isVisible() ? current->objectName().toStdString() : "-"));
            }
            return false;
        }
    } watch;
    watch.start = start.data();
    qApp->installEventFilter(&watch);
    GamesMenu().lblGameSelect_Click(GamesMenu().Game_Item(QStringLiteral("Cricket")));
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);

    ASSERT_FALSE(made.empty());
    Named_Test_Screen* cricket = Made_For(QStringLiteral("Cricket"));
    ASSERT_NE(cricket, x01.data());
    EXPECT_EQ(G_Game.Current_Form, cricket);
    EXPECT_EQ(cricket->window(), start.data());
    EXPECT_TRUE(cricket->isVisible());
    EXPECT_TRUE(start->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(x01.isNull());
    const auto at = [&](const std::string& s) { return std::find(watch.seen.begin(), watch.seen.end(), s) - watch.seen.begin(); };
    const auto closed = at("close frm01 under frmCricket");
    EXPECT_LT(at("show frmCricket"), closed);
    EXPECT_LT(closed, std::ptrdiff_t(watch.seen.size()));
    for (const std::string& s : watch.seen)
        EXPECT_TRUE(s.rfind("window ", 0) != 0 && s != "start hidden" && s.find("half-built") == std::string::npos) << s;
}

// The start screen beneath a game sees none of its keys (its Esc would end the program past the
// game's quit question), and the window's close by the desktop closes the game's screen, as the
// close of a window of its own did, not the program.
TEST_F(HeaderTest, TheStartScreenBeneathAGameTakesNeitherItsKeysNorItsClose) {
    std::vector<QWidget*> helps;
    auto previous = std::exchange(Menus::Windows().Show_Help, [&](QWidget* w) { helps.push_back(w); });
    QPointer<Named_Test_Screen> game(Open(QStringLiteral("'01")));
    ASSERT_NE(game, nullptr);
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : game->picDecoy;
    EXPECT_TRUE(game->isAncestorOf(target)) << "the keyboard is in the game's screen";
    for (QWidget* w : {target, static_cast<QWidget*>(start.data())}) {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &f1);
    }
    EXPECT_EQ(helps, (std::vector<QWidget*>{game.data(), game.data()}));
    start->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Menus::Program_Ended());
    EXPECT_EQ(G_Game.Current_Form, start.data());
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(game && game->isVisible());
    Menus::Windows().Show_Help = std::move(previous);
}

TEST_F(HeaderTest, OneHeaderAndItsMenusServeEveryScreen) {
    // The bar moves from screen to screen as a part of each screen's window; the menus keep their
    // own windows and open over the screen of the moment.
    QPointer<frmHeader> bar(Menus::Header());
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    QWindow* const games = GamesMenu().windowHandle();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->transientParent(), start->windowHandle());
    EXPECT_TRUE(platform::ui::isPlacedWindow(&GamesMenu()));
    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    Named_Test_Screen* cricket = Open(QStringLiteral("Cricket"));
    ASSERT_NE(cricket, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Menus::Header(), bar.data());
    EXPECT_FALSE(header().isWindow());
    EXPECT_EQ(header().parentWidget(), cricket);
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    EXPECT_EQ(GamesMenu().windowHandle(), games) << "the menu's window is kept";
    EXPECT_EQ(games->transientParent(), cricket->window()->windowHandle());
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    Menus::Return_To_Start();
    EXPECT_EQ(Menus::Header(), bar.data());
    EXPECT_EQ(header().window(), start.data());
}

TEST_F(HeaderTest, AHeaderLoadedAgainShowsWhatANewOneShows) {
    // What the games and screens change on the bar goes back to the design at the next screen.
    ASSERT_NE(Open(QStringLiteral("Cricket")), nullptr);
    const QFont nameFace = header().lblHeaderName->font();
    const QRect namePlace = header().lblHeaderName->geometry();
    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    frmHeader& h = header();
    QPointer<frmHeader> bar(&h);
    h.lblStart_Click();
    h.lblRound->setText(QStringLiteral("Round: 7"));
    h.lblRound->show();
    h.lblLegsSets->setText(QStringLiteral("Sets: 2"));
    h.lblLegsSets->move(h.lblLegsSets->x() + 300, h.lblLegsSets->y());
    h.lblLegsSets->show();
    h.lblGameTime->setGeometry(0, 0, 5, 5);
    h.lblKB->show();
    h.lblHeaderName->setFont(QFont(platform::ui::sansFamily(), 8));
    h.setEnabled(false);
    h.lblArrow[1]->setText(QStringLiteral("5"));
    ASSERT_TRUE(h.tmrGame->isActive());

    Named_Test_Screen* cricket = nullptr;
    {
        ModalScript script{Answer(QStringLiteral("Exit '01"), 6)}; // the running game's quit question
        cricket = Open(QStringLiteral("Cricket"));
    }
    ASSERT_NE(cricket, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(bar.isNull()) << "the header bar was made anew";
    ASSERT_EQ(Menus::Header(), bar.data());
    frmHeader fresh(nullptr);
    fresh.Form_Load();
    EXPECT_TRUE(h.isEnabled());
    EXPECT_FALSE(h.tmrGame->isActive());
    EXPECT_TRUE(h.tmrImage->isActive());
    for (QLabel* l : std::initializer_list<QLabel*>{h.lblRound, h.lblLegsSets, h.lblGameTime}) {
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    }
    EXPECT_TRUE(h.lblKB->isHidden());
    const auto same = [](const QWidget* a, const QWidget* b, const char* what) {
        EXPECT_EQ(a->geometry(), b->geometry()) << what;
        if (auto* la = qobject_cast<const QLabel*>(a)) {
            EXPECT_EQ(la->text(), static_cast<const QLabel*>(b)->text()) << what;
            EXPECT_EQ(la->font(), b->font()) << what;
        }
    };
    same(h.lblRound, fresh.lblRound, "round");
    same(h.lblLegsSets, fresh.lblLegsSets, "legs and sets");
    same(h.lblGameTime, fresh.lblGameTime, "game clock");
    EXPECT_EQ(h.lblHeaderName->text(), QStringLiteral("Cricket"));
    EXPECT_EQ(h.lblHeaderName->font(), nameFace);
    EXPECT_EQ(h.lblHeaderName->geometry(), namePlace);
    for (int menu : {0, 1, 3, 4}) EXPECT_EQ(h.lblArrow[std::size_t(menu)]->text(), QStringLiteral("6")) << menu;
    EXPECT_FALSE(h.lblStart->isHidden());
}

TEST_F(HeaderTest, ChoosingAnotherGameWhileOneRunsAsksTheQuitQuestionOnce) {
    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    QPointer<Named_Test_Screen> old(x01);
    header().lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    {
        ModalScript script{Answer(QStringLiteral("Exit '01"), 7)};
        EXPECT_EQ(Open(QStringLiteral("Cricket")), x01) << "No keeps the running game";
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(G_Game.Current_Form, x01);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));
    EXPECT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(GamesMenu().isVisible());
    {
        // Yes switches; the closing of the old screen asks no second time (the script holds one answer).
        ModalScript script{Answer(QStringLiteral("Exit '01"), 6)};
        Named_Test_Screen* cricket = Open(QStringLiteral("Cricket"));
        ASSERT_NE(cricket, x01);
        EXPECT_EQ(G_Game.Current_Form, cricket);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(G_Game.Game_In_Progress);
    // Without a running game the switch asks nothing (no script).
    EXPECT_NE(Open(QStringLiteral("'01")), nullptr);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));
}

TEST_F(HeaderTest, ExitAsksDuringAGameAndReturnsToTheStartScreen) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    header().lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    {
        ModalScript script{Answer(QStringLiteral("Exit '01"), 7)};
        header().lblMenu_Exit_Click();
    }
    EXPECT_EQ(G_Game.Current_Form, game);
    EXPECT_TRUE(G_Game.Game_In_Progress);
    {
        ModalScript script{Answer(QStringLiteral("Exit '01"), 6)};
        header().lblMenu_Exit_Click();
    }
    EXPECT_EQ(G_Game.Current_Form, start.data());
    ASSERT_NE(Menus::Header(), nullptr);
    EXPECT_EQ(header().parentWidget(), start.data());
    EXPECT_TRUE(header().lblStart->isHidden());
    EXPECT_TRUE(header().lblHeaderName->text().isEmpty());
    EXPECT_EQ(programEnds, 0);
    // Exit on the start screen ends the program without asking.
    header().lblMenu_Exit_Click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(HeaderTest, EscWithAMenuOpenClosesTheMenuAndNothingElse) {
    const auto esc = [](QWidget* target) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &key);
        QCoreApplication::processEvents();
    };
    // On the start screen, whether the keys go to the screen or to the header over it.
    for (auto kind : {Menus::Menu_Kind::Games, Menus::Menu_Kind::Setup, Menus::Menu_Kind::View, Menus::Menu_Kind::Help})
        for (QWidget* target : {static_cast<QWidget*>(start.data()), static_cast<QWidget*>(header().lblMenu_Games)}) {
            const std::string where = std::to_string(int(kind)) + " " + target->objectName().toStdString();
            header().lblMenu_Click(kind);
            ASSERT_TRUE(Menus::Menu_Window(kind).isVisible()) << where;
            esc(target);
            ASSERT_FALSE(Menus::Program_Ended()) << where;
            ASSERT_NE(Menus::Header(), nullptr) << where;
            EXPECT_FALSE(Menus::Menu_Window(kind).isVisible()) << where;
            for (auto* arrow : header().lblArrow) EXPECT_EQ(arrow->text(), QStringLiteral("6")) << where;
        }
    EXPECT_EQ(programEnds, 0);
    // On a game screen the menu closes and the screen stays.
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    header().lblMenu_Click(Menus::Menu_Kind::View);
    esc(game->picDecoy);
    EXPECT_FALSE(ViewMenu().isVisible());
    EXPECT_EQ(G_Game.Current_Form, game);
    EXPECT_FALSE(game->isUnloaded());
    // With no menu open Esc acts as before: the game screen closes, then the program ends.
    esc(game->picDecoy);
    EXPECT_EQ(G_Game.Current_Form, start.data());
    esc(start);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(HeaderTest, SaveAndLoadGameItemsFollowLocksAndTheRunningGame) {
    int loads = 0;
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Games, QStringLiteral("Load Game"), [&] { ++loads; });
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    const int load = GamesMenu().Game_Item(QStringLiteral("Load Game"));
    const int save = GamesMenu().Game_Item(QStringLiteral("Save Game"));

    struct Case {
        const char* name;
        bool running, locked;
        const char* game;
        bool loadOk, saveOk;
    } const cases[] = {
        {"idle", false, false, "  '01", true, false},
        {"running", true, false, "  '01", true, true},
        {"practice", true, false, "  Practice", true, false},
        {"tournament", true, false, "  Tournament", true, true},
        {"locked", true, true, "  '01", false, false},
    };
    for (const Case& c : cases) {
        G_Game.Game_In_Progress = c.running;
        G_Locks.Lock_Save_Load = c.locked;
        G_Game.Current_Game = QString::fromLatin1(c.game);
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        if (!GamesMenu().isVisible()) header().lblMenu_Click(Menus::Menu_Kind::Games);
        EXPECT_EQ(!GamesMenu().Is_Disabled(load), c.loadOk) << c.name;
        EXPECT_EQ(!GamesMenu().Is_Disabled(save), c.saveOk) << c.name;
        const int loadsBefore = loads, savesBefore = game->saves;
        GamesMenu().lblGameSelect_Click(save);
        GamesMenu().lblGameSelect_Click(load);
        EXPECT_EQ(game->saves - savesBefore, c.saveOk ? 1 : 0) << c.name;
        EXPECT_EQ(loads - loadsBefore, c.loadOk ? 1 : 0) << c.name;
        EXPECT_EQ(G_Game.Current_Game, QString::fromLatin1(c.game)) << c.name;  // back as before the item
    }
}

TEST_F(HeaderTest, ClickBetweenItemsChoosesTheHighlightedGameButNeverLoadOrSave) {
    int loads = 0;
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Games, QStringLiteral("Load Game"), [&] { ++loads; });
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    GamesMenu().Item_MouseMove(GamesMenu().Game_Item(QStringLiteral("Load Game")));
    GamesMenu().Form_Click();
    EXPECT_EQ(loads, 0);
    GamesMenu().Item_MouseMove(GamesMenu().Game_Item(QStringLiteral("Cricket")));
    EXPECT_TRUE(GamesMenu().Is_Highlighted(GamesMenu().Game_Item(QStringLiteral("Cricket"))));
    GamesMenu().Form_Click();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(G_Game.Current_Form, Made_For(QStringLiteral("Cricket")));
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  Cricket"));
}

TEST_F(HeaderTest, LockedSetupItemsArePaintedDisabledAndIgnoreClicksAndHover) {
    QStringList opened;
    for (const char* item : {"Player", "Computer", "Settings", "Images", "Admin"})
        Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QString::fromLatin1(item),
                                    [&, item] { opened << QString::fromLatin1(item); });
    G_Locks.Lock_Player_Setup = G_Locks.Lock_Computer_Setup = G_Locks.Lock_Settings_Setup = G_Locks.Lock_Image_Setup = true;
    header().lblMenu_Click(Menus::Menu_Kind::Setup);
    EXPECT_EQ(header().lblArrow[1]->text(), QStringLiteral("5"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(SetupMenu().Is_Disabled(i)) << i;
        EXPECT_EQ(Menus::Text_Color(SetupMenu().item(i)), Menus::Theme_Color(G_Colours.Color_Disabled)) << i;
    }
    EXPECT_TRUE(SetupMenu().Is_Highlighted(4));
    SetupMenu().Item_MouseMove(1);
    EXPECT_FALSE(SetupMenu().Is_Highlighted(1));
    EXPECT_TRUE(SetupMenu().Is_Disabled(1));
    for (int i = 0; i < 4; ++i) SetupMenu().lblSetupSelect_Click(i);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(SetupMenu().isVisible());
    SetupMenu().lblSetupSelect_Click(4);
    EXPECT_EQ(opened, QStringList{"Admin"});
    EXPECT_FALSE(SetupMenu().isVisible());
    EXPECT_EQ(header().lblArrow[1]->text(), QStringLiteral("6"));

    // Unlocked: Player is highlighted first and opens.
    G_Locks.Lock_Player_Setup = false;
    header().lblMenu_Click(Menus::Menu_Kind::Setup);
    EXPECT_TRUE(SetupMenu().Is_Highlighted(0));
    EXPECT_FALSE(SetupMenu().Is_Highlighted(4));
    SetupMenu().lblSetupSelect_Click(0);
    EXPECT_EQ(opened, (QStringList{"Admin", "Player"}));
}

TEST_F(HeaderTest, LockedLadderAndMenusWithoutOpeners) {
    int ladders = 0;
    Menus::Register_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Ladder"), [&] { ++ladders; });
    G_Locks.Lock_Ladder = true;
    header().lblMenu_Click(Menus::Menu_Kind::View);
    EXPECT_TRUE(ViewMenu().Is_Disabled(frmMenuView::kLadder));
    EXPECT_TRUE(ViewMenu().Is_Highlighted(0));
    ViewMenu().Item_MouseMove(frmMenuView::kLadder);
    EXPECT_FALSE(ViewMenu().Is_Highlighted(frmMenuView::kLadder));
    ViewMenu().lblViewSelect_Click(frmMenuView::kLadder);
    EXPECT_EQ(ladders, 0);
    ViewMenu().lblViewSelect_Click(0);  // Records has no screen in this build: nothing happens
    EXPECT_FALSE(ViewMenu().isVisible());

    // Opening one menu closes the others; clicking an open menu's label closes it.
    header().lblMenu_Click(Menus::Menu_Kind::View);
    header().lblMenu_Click(Menus::Menu_Kind::Help);
    EXPECT_FALSE(ViewMenu().isVisible());
    ASSERT_NE(Menus::Loaded_Menu(Menus::Menu_Kind::Help), nullptr);
    EXPECT_TRUE(Menus::Loaded_Menu(Menus::Menu_Kind::Help)->isVisible());
    header().lblMenu_Click(Menus::Menu_Kind::Help);
    EXPECT_FALSE(Menus::Loaded_Menu(Menus::Menu_Kind::Help)->isVisible());
    for (auto* arrow : header().lblArrow) EXPECT_EQ(arrow->text(), QStringLiteral("6"));
}

TEST_F(HeaderTest, TheHeaderIsPartOfTheMainScreensWindowAndAGameIsLaidOverTheStartScreen) {
    // Part of the main screen's window, so no window manager stacks it beneath the screen, gives it
    // the keyboard or lists it as a task of its own.
    EXPECT_FALSE(header().isWindow());
    EXPECT_EQ(header().window(), start.data());
    EXPECT_EQ(header().pos(), QPoint(platform::ui::px(frmHeader::kOwnerLeft), 0));
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(header().parentWidget(), game);
    EXPECT_EQ(header().window(), start.data());
    // The game lies over the whole start screen in its window: no second window of the program to
    // switch to during a game.
    EXPECT_EQ(game->window(), start.data());
    EXPECT_EQ(game->geometry(), start->rect());
    EXPECT_TRUE(start->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == start.data() || !w->isVisible()) << w->objectName().toStdString();
    game->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(G_Game.Current_Form, start.data());
    EXPECT_EQ(header().window(), start.data());
    EXPECT_EQ(QApplication::activeWindow(), start.data()) << "Esc reaches the start screen again";
}

TEST_F(HeaderTest, StartMakesTheGameScreenTheActiveWindow) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    // Another window has the keyboard when START is clicked.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    header().lblStart_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), game->window()) << "Golf's strokes and Baseball's runs reach the screen";
    EXPECT_EQ(QApplication::focusWidget(), game->picDecoy);
}

TEST_F(HeaderTest, SettingsLabelShowsAndHidesThePanel) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    game->cboPlayer[1]->setEditText(QStringLiteral("Player 1"));
    game->fraSettings->hide();
    header().lblSettings_Click();
    EXPECT_TRUE(game->fraSettings->isVisible());
    EXPECT_FALSE(header().lblStart->isHidden());
    EXPECT_EQ(header().lblArrow[2]->text(), QStringLiteral("5"));
    EXPECT_FALSE(header().KeyPreview);
    header().lblSettings_Click();
    EXPECT_FALSE(game->fraSettings->isVisible());
    EXPECT_TRUE(header().lblStart->isHidden());
    EXPECT_EQ(header().lblArrow[2]->text(), QStringLiteral("6"));
    EXPECT_TRUE(header().KeyPreview);
}

TEST_F(HeaderTest, ThemeColoursReachTheHeaderAndTheGamePanel) {
    G_Colours.Color_Background = 0x00102030;
    G_Colours.Color_Text = 0x0000FFFF;
    G_Colours.Color_GameTime = 0x00FF0000;
    G_Colours.Color_StartButton = 0x00008000;
    G_Colours.Color_StartText = 0x00FFFFFF;
    G_Colours.Color_LegsSets = 0x000000FF;
    // On the start screen the panel painter changes nothing.
    Menus::Set_Form_Colors();
    Menus::Set_Header_Colors();
    EXPECT_EQ(Menus::Back_Color(header().fraHeader), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(Menus::Text_Color(header().lblMenu_Games), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(Menus::Text_Color(header().lblGameTime), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(Menus::Text_Color(header().lblLegsSets), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(Menus::Back_Color(header().lblStart), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(header().MenuDiv[4]->lineColor(), QColor(0xFF, 0xFF, 0x00));

    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    for (const char* name : {"lblKB(1)", "lblKB(2)", "lblNum(4)", "optSIn", "frmGameType"})
        EXPECT_EQ(Menus::Text_Color(Menus::Named_Control(*game, QString::fromLatin1(name))), QColor(0xFF, 0xFF, 0x00))
            << name;
    EXPECT_EQ(Menus::Back_Color(Menus::Named_Control(*game, QStringLiteral("optDOut"))), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(Menus::Back_Color(game->fraSettings), QColor(0x30, 0x20, 0x10));
    // A new theme saved while the screen is open recolours it at once.
    G_Colours.Color_Text = 0x00FF00FF;
    Menus::Set_Form_Colors();
    Menus::Set_Header_Colors();
    EXPECT_EQ(Menus::Text_Color(Menus::Named_Control(*game, QStringLiteral("lblKB(2)"))), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(Menus::Text_Color(header().lblHeaderName), QColor(0xFF, 0x00, 0xFF));

    // A listed control that the screen lacks ends in the error popup.
    delete Menus::Named_Control(*game, QStringLiteral("lblNum(3)"));
    ModalScript script{Answer(QStringLiteral("Error"), 1)};
    Menus::Set_Form_Colors();
}

// The header's load is part of every switch of screen: it runs none of the program's pending work
// (a timer due, a posted call), which would otherwise run inside the click and hold up the new
// screen's first picture. That work runs once the event loop is back.
TEST_F(HeaderTest, TheHeadersLoadOnANewScreenRunsNoPendingWork) {
    Named_Test_Screen* x01 = Open(QStringLiteral("'01"));
    ASSERT_NE(x01, nullptr);
    QCoreApplication::processEvents();
    G_Colours.Color_Background = 0x00102030;
    bool timerRan = false, postedRan = false;
    QTimer::singleShot(0, qApp, [&] { timerRan = true; });
    QMetaObject::invokeMethod(qApp, [&] { postedRan = true; }, Qt::QueuedConnection);
    Menus::Load_Header(*x01);
    EXPECT_FALSE(timerRan);
    EXPECT_FALSE(postedRan);
    // The bar is loaded and shown all the same, in the theme's colours.
    EXPECT_EQ(header().parentWidget(), x01);
    EXPECT_TRUE(header().isVisible());
    EXPECT_EQ(Menus::Back_Color(header().fraHeader), QColor(0x30, 0x20, 0x10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(postedRan);
}

// A control whose design sheet rounds its corners keeps them round through the theme's colours,
// however often the same colour is given again and when a new one comes: the corner shows what lies
// beneath, never a square of the back colour behind the curve.
TEST(ThemeColours, RoundCornersStayRoundWhenTheSameColourComesAgain) {
    QWidget under;
    under.setAttribute(Qt::WA_DontShowOnScreen);
    under.setStyleSheet(QStringLiteral("QWidget#under { background: #ffffff; }"));
    under.setObjectName(QStringLiteral("under"));
    under.resize(200, 100);
    auto* panel = new QFrame(&under);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setStyleSheet(QStringLiteral("#panel { border-radius: 20px; }"));
    panel->setGeometry(50, 20, 100, 60);
    under.show();
    QCoreApplication::processEvents();
    const auto corner = [&] { return under.grab().toImage().pixelColor(51, 21); };
    for (const QColor& c : {QColor(0x20, 0x40, 0x80), QColor(0x20, 0x40, 0x80), QColor(0x80, 0x10, 0x10)}) {
        Menus::Set_Back_Color(panel, c);
        QCoreApplication::processEvents();
        EXPECT_EQ(under.grab().toImage().pixelColor(100, 50), c) << "the panel takes the colour";
        EXPECT_EQ(corner(), QColor(Qt::white)) << c.name().toStdString();
    }
}

// Loading a game screen: the last game's names are cleared and two players set before the screen's
// own defaults step runs once; a missing background picture is told.
TEST_F(HeaderTest, GameScreenLoadTakesDefaultsBackgroundAndWarnsOfAMissingPicture) {
    G_Pictures.Background_Files[0] = path(QStringLiteral("Images/Missing.jpg"));
    G_Game.Game_Player_Names[3] = QStringLiteral("Cy");
    G_Game.Number_Of_Players = 4;
    Named_Test_Screen* game = nullptr;
    {
        ModalScript script{Answer(QStringLiteral("File Not Found"), 1)};
        game = Open(QStringLiteral("'01"));
    }
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->defaultsShown, 1);
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_TRUE(G_Game.Game_Player_Names[3].isEmpty());
}

// A background that names no regular file (a FIFO, which would wait for a writer for ever, or a
// device that never ends) is told as a missing picture, and the screen opens without it.
TEST_F(HeaderTest, ABackgroundThatIsNoRegularFileIsToldAsMissing) {
    FifoWatch fifo(path(QStringLiteral("Images/Fifo.jpg")));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("Images/Zero.jpg"))));
    G_Pictures.Background_Files[0] = path(QStringLiteral("Images/Fifo.jpg"));
    G_Pictures.Background_Files[3] = path(QStringLiteral("Images/Zero.jpg"));
    for (const char* caption : {"'01", "Cricket"}) {
        Named_Test_Screen* game = nullptr;
        {
            ModalScript script{Answer(QStringLiteral("File Not Found"), 1)};
            game = Open(QLatin1String(caption));
            EXPECT_EQ(script.remaining(), 0) << caption;
        }
        ASSERT_NE(game, nullptr) << caption;
        EXPECT_TRUE(game->isVisible()) << caption;
    }
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened";
}

// A value the panel cannot take ends the defaults step in the error popup of Get_Defaults; the
// screen still opens.
TEST_F(HeaderTest, AFailingDefaultsStepEndsInTheErrorPopupOfGetDefaults) {
    failDefaults = true;
    Menus::Drop_Spare_Screens(); // those made ahead were made before the flag
    QString body;
    Named_Test_Screen* game = nullptr;
    {
        ModalScript script{Answer(QStringLiteral("Error"), 1, &body)};
        game = Open(QStringLiteral("'01"));
    }
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->defaultsShown, 1);
    EXPECT_TRUE(body.contains(QStringLiteral("Get_Defaults in Menus"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("380"))) << body.toStdString();
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
}

TEST_F(HeaderTest, ExitFromATournamentMatchReturnsToTheTournament) {
    Register(QStringLiteral("Tournament"), QStringLiteral("frmTournament"), QStringLiteral("Tournament"), 8);
    Named_Test_Screen* tournament = Open(QStringLiteral("Tournament"));
    ASSERT_NE(tournament, nullptr);
    tournament->findChild<QLineEdit*>(QStringLiteral("txtTournName"))->setText(QStringLiteral("Friday Cup"));
    EXPECT_EQ(header().lblHeaderName->text(), QStringLiteral("Tournament"));
    G_Game.Tournament_In_Progress = true;
    tournament->fraSettings->hide();
    Menus::Main_Form_Check();
    EXPECT_TRUE(header().lblStart->isHidden());  // no START over a running bracket

    header().lblMenu_Click(Menus::Menu_Kind::Games);
    EXPECT_TRUE(GamesMenu().Is_Disabled(GamesMenu().Game_Item(QStringLiteral("Tournament"))));
    Named_Test_Screen* match = Open(QStringLiteral("'01"));
    ASSERT_NE(match, tournament);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(made[made.size() - 2].isNull());  // the running tournament stays loaded beneath

    header().lblMenu_Exit_Click();
    EXPECT_EQ(G_Game.Current_Form, tournament);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  Tournament"));
    ASSERT_NE(Menus::Header(), nullptr);
    EXPECT_EQ(header().parentWidget(), tournament);
    EXPECT_EQ(header().lblHeaderName->text(), QStringLiteral("Friday Cup"));
}

TEST_F(HeaderTest, PictureShowComesEveryIntervalAcrossHeaderReloads) {
    int shows = 0;
    Menus::Windows().Show_Picture_Show = [&] { ++shows; };
    frmHeader::Picture_Show_Minutes = 0;
    G_Pictures.Display_Interval = 3;
    header().tmrImage_Timer();
    Menus::Return_To_Start();  // a fresh header keeps the count
    header().tmrImage_Timer();
    EXPECT_EQ(shows, 0);
    header().tmrImage_Timer();
    EXPECT_EQ(shows, 1);
    for (int i = 0; i < 3; ++i) header().tmrImage_Timer();
    EXPECT_EQ(shows, 2);
    G_Pictures.Display_Interval = 0;  // never from the header
    for (int i = 0; i < 10; ++i) header().tmrImage_Timer();
    EXPECT_EQ(shows, 2);
}

TEST_F(HeaderTest, LabelClicksActOnceTheirOwnEventIsOver) {
    emit header().lblMenu_Games->clicked();
    EXPECT_FALSE(GamesMenu().isVisible());  // not inside the label's own event
    QCoreApplication::processEvents();
    EXPECT_TRUE(GamesMenu().isVisible());
    emit GamesMenu().item(GamesMenu().Game_Item(QStringLiteral("'01")))->clicked();
    QCoreApplication::processEvents();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(G_Game.Current_Form, Made_For(QStringLiteral("'01")));

    // Exit from the game screen loads the header afresh over the start screen: the bar whose label
    // was clicked, moved there (the game screen's window goes; nothing is left dangling).
    QPointer<frmHeader> clicked(Menus::Header());
    QPointer<QWidget> game(G_Game.Current_Form);
    emit clicked->lblMenu_Exit->clicked();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(game.isNull());
    EXPECT_EQ(G_Game.Current_Form, start.data());
    ASSERT_NE(Menus::Header(), nullptr);
    EXPECT_EQ(Menus::Header(), clicked.data());
    EXPECT_EQ(header().parentWidget(), start.data());
}

// The header's game name for each entry: its caption and the face it is drawn in (a face that is not
// installed gives way to the program's sans), centred on the header.
TEST_F(HeaderTest, GameNameFollowsCurrentGame) {
    struct Case {
        const char* game;
        const char* caption;
        const char* family;
        bool bold;
        double points;
        int top;
    } const cases[] = {
        {"  '01", "'01", "Liberation Sans Narrow", true, 30, 80},
        {"  ATC", "Around The Clock", "DejaVu Serif", true, 28, 120},
        {"  Baseball", "Baseball", "DejaVu Sans Mono", false, 36, 100},
        {"  Cricket", "Cricket", "Liberation Serif", true, 32, 120},
        {"  Golf", "GOLF", "DejaVu Sans", false, 30, 90},
        {"  Killer", "Killer", "Liberation Sans Narrow", true, 32, 100},
        {"  Pint Battle", "Pint Battle", "DejaVu Serif", false, 30, 140},
        {"  Shanghai", "Shanghai", "Liberation Sans", false, 30, 120},
        {"  Practice", "Practice", "DejaVu Sans", true, 30, 90},
        {"  Tournament", "Tournament", "DejaVu Sans", true, 26, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        G_Game.Current_Game = QString::fromLatin1(c.game);
        Menus::Header_Name();
        header().Center_Header_Name();
        const QLabel* name = header().lblHeaderName;
        EXPECT_EQ(name->text(), QString::fromLatin1(c.caption));
        const QString family = QString::fromLatin1(c.family);
        EXPECT_EQ(name->font().family(),
                  QFontDatabase::hasFamily(family) ? family : platform::ui::sansFamily());
        EXPECT_EQ(name->font().bold(), c.bold);
        EXPECT_EQ(name->font().pixelSize(), platform::ui::dp(c.points * 4.0 / 3.0));
        EXPECT_EQ(name->y(), platform::ui::px(c.top));
        const int centre = platform::ui::twips(name->x() + name->width() / 2);
        EXPECT_NEAR(centre, frmHeader::kNameCentre, 30);
    }
    // Only the item text as the Games menu sets it names a game; anything else leaves the name.
    for (const char* other : {"Unknown", "Cricket", ""}) {
        G_Game.Current_Game = QString::fromLatin1(other);
        Menus::Header_Name();
        EXPECT_EQ(header().lblHeaderName->text(), QStringLiteral("Tournament")) << other;
    }
}

// An entry more is named in the header by its own look; its face, installed nowhere, gives way to the
// program's sans.
TEST_F(HeaderTest, AnEntryMoreIsNamedByItsOwnLook) {
    const Shared_State kept = Shared_State::Now();
    {
        Scoped_Extra_Entry extra(kExtraGame);
        kept.Restore();
        G_Game.Current_Game = QStringLiteral("  Extra");
        Menus::Header_Name();
        const QLabel* name = header().lblHeaderName;
        EXPECT_EQ(name->text(), QStringLiteral("EXTRA"));
        EXPECT_EQ(name->font().family(), platform::ui::sansFamily());
        EXPECT_FALSE(name->font().bold());
        EXPECT_EQ(name->font().pixelSize(), platform::ui::dp(30 * 4.0 / 3.0));
        EXPECT_EQ(name->y(), platform::ui::px(100));
    }
    kept.Restore();
}

// A game's background picture is kept from one opening of its screen to the next, but a picture
// file changed meanwhile is read again.
TEST_F(HeaderTest, ABackgroundPictureChangedOnDiskShowsAtTheNextOpening) {
    const QString file = path(QStringLiteral("Images/Test Background.png"));
    G_Pictures.Background_Files[0] = file;
    const auto corner = [](QWidget& w) {
        return w.grab().toImage().pixelColor(w.width() - 2, w.height() - 2);
    };
    for (const QColor colour : {QColor(200, 30, 30), QColor(30, 30, 200)}) {
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(file));
        Named_Test_Screen* game = Open(QStringLiteral("'01"));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(corner(*game), colour) << colour.name().toStdString();
        ASSERT_NE(Open(QStringLiteral("Cricket")), nullptr);
    }
}

TEST_F(HeaderTest, BackgroundSlotOutsideTheTableEndsInTheErrorPopup) {
    Named_Test_Screen* game = Open(QStringLiteral("'01"));
    ASSERT_NE(game, nullptr);
    QString body;
    {
        ModalScript script{Answer(QStringLiteral("Error"), 1, &body)};
        Menus::Get_Background_Image(*game, store::Slot_Count());
    }
    EXPECT_TRUE(body.contains(QStringLiteral("Get_Background_Image in Menus"))) << body.toStdString();
    EXPECT_TRUE(game->isVisible());
}

TEST_F(HeaderTest, AMouseClickOnAnItemRunsItOnce) {
    int opened = 0;
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Player"), [&] { ++opened; });
    header().lblMenu_Click(Menus::Menu_Kind::Setup);
    ASSERT_TRUE(SetupMenu().Is_Highlighted(0));
    QWidget* item = SetupMenu().item(0);
    const QPointF inside(item->width() / 2.0, item->height() / 2.0);
    // Qt hands a release the label does not accept on to the menu window as well.
    QMouseEvent press(QEvent::MouseButtonPress, inside, item->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, item->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(item, &press);
    QApplication::sendEvent(item, &release);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(opened, 1);
}
