// Help pages per screen, the on-screen keyboard and the mouse wheel hook.
#include "info_fixture.h"
#include "store/state_popup.h"

#include "platform/program_folder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/wheel.h"
#include "store/games.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <functional>

namespace {

class HelpTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        previous = Menus::setHelpOpener([this](const QUrl& url) { opened << url; });
    }
    void TearDown() override {
        Menus::setHelpOpener(previous);
        InfoTest::TearDown();
    }
    // Opens the help of a window with the given name.
    void helpFor(const char* windowName) {
        QWidget w;
        w.setObjectName(QString::fromLatin1(windowName));
        Menus::Show_Help(&w);
    }
    QList<QUrl> opened;
    Menus::HelpOpener previous;
};

TEST_F(HelpTest, EveryScreenWithAPageOpensItsShippedPage) {
    struct Case {
        const char* window;
        const char* page;
    };
    const Case cases[] = {
        {"frmStart", "Help_QuickStart.htm"},     {"frm01", "Help_01.htm"},
        {"frmATC", "Help_ATC.htm"},              {"frmBaseBall", "Help_Baseball.htm"},
        {"frmCricket", "Help_Cricket.htm"},      {"frmGolf", "Help_Golf.htm"},
        {"frmKiller", "Help_Killer.htm"},        {"frmPintBattle", "Help_Pintbattle.htm"},
        {"frmShanghai", "Help_Shanghai.htm"},    {"frmPractice", "Help_Practice.htm"},
        {"frmTournament", "Help_Tournament.htm"}, {"frmLadder", "Help_Ladder.htm"},
        {"frmSetupPlayer", "Help_SetupPlayer.htm"}, {"frmCPU", "Help_Computer.htm"},
        {"frmSetupSound", "Help_SetupSound.htm"}, {"frmImageSetup", "Help_Images.htm"},
        {"frmAdmin", "Help_Admin.htm"},          {"frmStats", "Help_Stats.htm"},
        {"frmRecords", "Help_Records.htm"},      {"frmAchievements", "Help_Achievements.htm"},
        {"frmAbout", "Help_About.htm"},
    };
    for (const Case& c : cases) {
        opened.clear();
        helpFor(c.window);
        ASSERT_EQ(opened.size(), 1) << c.window;
        const QString file = opened.first().toLocalFile();
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromLatin1(c.page)) << c.window;
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(path(QStringLiteral("Help"))).absoluteFilePath())
            << c.window;
        // The shipped page is real help, not a stub.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.page;
        const QByteArray html = f.readAll();
        EXPECT_TRUE(html.contains("<title>Vantorel Help")) << c.page;
        EXPECT_GT(html.size(), 2000) << c.page;
    }
}

// Whatever the game list holds: each entry's screen opens the page its entry names, from the
// program folder's Help folder.
TEST_F(HelpTest, EveryEntryOfTheGameListOpensItsOwnPage) {
    ASSERT_FALSE(store::Games().empty());
    for (const store::Game_Descriptor* game : store::Games()) {
        SCOPED_TRACE(game->caption);
        opened.clear();
        helpFor(game->form_name);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(QFileInfo(opened.first().toLocalFile()).canonicalFilePath(),
                  QFileInfo(path(QString::fromUtf8(game->help_page))).canonicalFilePath());
    }
}

TEST_F(HelpTest, WindowsWithoutAPageAndMissingPagesOpenNothing) {
    helpFor("frmLoadGame");    // the saved-game list has no page
    helpFor("frmcricket");     // window names compare exactly
    helpFor("");
    Menus::Show_Help(nullptr);
    EXPECT_TRUE(opened.isEmpty());
    // A page missing from the Help folder is passed over without a message.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Help/Help_Golf.htm"))));
    helpFor("frmGolf");
    EXPECT_TRUE(opened.isEmpty());
    // Page names match case-insensitively in the program folder.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("Help/Help_Pintbattle.htm")), path(QStringLiteral("Help/HELP_PINTBATTLE.HTM"))));
    helpFor("frmPintBattle");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.first().toLocalFile()).fileName(), QStringLiteral("HELP_PINTBATTLE.HTM"));
}

TEST_F(HelpTest, APageNoBrowserOpensIsReportedInAYellowMessage) {
    Menus::setHelpOpener([this](const QUrl& url) {
        opened << url;
        return false; // no browser could start
    });
    QString title, body;
    platform::ui::ModalScript script;
    script.then<frmMessage>([&](frmMessage& m) {
        title = m.lblMessageTitle->text();
        body = m.lblMessageBody->text();
        helpFor("frmCricket"); // asked again while the message is up: no second message
        m.lblOK_Click();
    });
    helpFor("frmCricket");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(script.remaining(), 0) << "the failure is told";
    EXPECT_EQ(title, "Help");
    EXPECT_TRUE(body.contains(QStringLiteral("could not be opened"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Help_Cricket.htm"))) << body.toStdString();
    EXPECT_TRUE(G_Popup.Popup_Sound_File.endsWith(QStringLiteral("Msg_Yellow.wav"))) << "the yellow message";
    // Once it is answered, the next request tries the browser again.
    script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
    helpFor("frmCricket");
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(script.remaining(), 0);
}

class KeyboardTest : public ::testing::Test {
protected:
    void TearDown() override { Menus::setKeyboardLauncher({}); }
    QStringList looked, started, arguments;
    QString startedIn;
    void install(const QString& found, bool startOk = true) {
        Menus::setKeyboardLauncher({
            [this, found](const QString& program) {
                looked << program;
                return found;
            },
            [this, startOk](const QString& program, const QStringList& args, const QString& folder) {
                started << program;
                arguments = args;
                startedIn = folder;
                return startOk;
            },
        });
    }
};

TEST_F(KeyboardTest, StartsOnboardFromPathInTheProgramFolder) {
    install(QStringLiteral("/usr/bin/onboard"));
    QWidget owner;
    Menus::Show_Keyboard(&owner);
    EXPECT_EQ(looked, QStringList{QStringLiteral("onboard")});
    EXPECT_EQ(started, QStringList{QStringLiteral("/usr/bin/onboard")});
    EXPECT_EQ(startedIn, platform::appPath());
}

// The keyboard opens beside the field being typed into, never over it: below it, above it when
// the screen ends below, beside it when neither has room; always on the screen.
TEST(KeyboardPlace, BesideTheFieldAndOnTheScreen) {
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        const char* where;
        QRect field;
        const char* side; // "below", "above", "right", "left"
    } const cases[] = {
        {"a field at the top", {400, 100, 300, 30}, "below"},
        {"a field near the bottom", {400, 700, 300, 30}, "above"},
        {"a tall field on the left", {20, 60, 300, 680}, "right"},
        {"a tall field on the right", {1040, 60, 300, 680}, "left"},
        {"a field at the right edge", {1250, 100, 110, 30}, "below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QRect k = Menus::Keyboard_Place(c.field, screen);
        EXPECT_TRUE(screen.contains(k)) << k.x() << "," << k.y() << " " << k.width() << "x" << k.height();
        EXPECT_FALSE(k.intersects(c.field));
        EXPECT_GE(k.width(), screen.width() / 2);
        const QString side = QString::fromLatin1(c.side);
        const bool onThatSide = side == QLatin1String("below")   ? k.top() > c.field.bottom()
                                : side == QLatin1String("above") ? k.bottom() < c.field.top()
                                : side == QLatin1String("right") ? k.left() > c.field.right()
                                                                 : k.right() < c.field.left();
        EXPECT_TRUE(onThatSide) << c.side;
    }
}

TEST_F(KeyboardTest, ItIsToldToOpenBelowTheFieldThatHasTheFocus) {
    install(QStringLiteral("/usr/bin/onboard"));
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setGeometry(20, 20, 200, 24);
    window.resize(400, 200);
    window.show();
    window.activateWindow();
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    Menus::Show_Keyboard(&window);
    ASSERT_EQ(arguments.size(), 6) << arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(arguments[0], QStringLiteral("-x"));
    EXPECT_EQ(arguments[2], QStringLiteral("-y"));
    EXPECT_EQ(arguments[4], QStringLiteral("-s"));
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect expected = Menus::Keyboard_Place(fieldOnScreen, field->screen()->availableGeometry());
    EXPECT_EQ(arguments.mid(1, 1) + arguments.mid(3, 1) + arguments.mid(5, 1),
              (QStringList{QString::number(expected.x()), QString::number(expected.y()),
                           QStringLiteral("%1x%2").arg(expected.width()).arg(expected.height())}));
    EXPECT_FALSE(expected.intersects(fieldOnScreen));
}

TEST_F(KeyboardTest, AMissingKeyboardIsToldOnceAndAFailingStartIsPassedOver) {
    install(QString());
    QString title, body;
    {
        platform::ui::ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            title = m.lblMessageTitle->text();
            body = m.lblMessageBody->text();
            m.lblOK_Click();
        });
        Menus::Show_Keyboard(nullptr);
        EXPECT_EQ(script.remaining(), 0) << "the user is told that no keyboard was found";
    }
    EXPECT_EQ(title, "On-Screen Keyboard");
    EXPECT_TRUE(body.contains(QStringLiteral("\"onboard\" is not installed"))) << body.toStdString();
    EXPECT_TRUE(started.isEmpty()) << "nothing is started when onboard is not installed";
    // Told once: later taps show no second message (no popup script is needed).
    Menus::Show_Keyboard(nullptr);
    EXPECT_EQ(looked.size(), 2);
    install(QStringLiteral("/usr/bin/onboard"), false);
    Menus::Show_Keyboard(nullptr);  // a start that fails reports nothing (no popup script needed)
    EXPECT_EQ(started.size(), 1);
}

// A window that pages by the wheel, as the hall of fame and the achievements do.
class Paged : public QWidget {
    Q_OBJECT
public:
    QList<int> calls;
    Q_INVOKABLE void Mouse_Wheel(int Notches) { calls << Notches; }
};

void turnWheel(QWidget* target, int delta) {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}

class WheelTest : public ::testing::Test {
protected:
    void TearDown() override { Menus::Unhook_Wheel(); }
    // A grid of 20 rows of which about 5 are in view.
    std::unique_ptr<QTableWidget> makeGrid() {
        auto g = std::make_unique<QTableWidget>(20, 3);
        for (int r = 0; r < 20; ++r) g->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        g->resize(300, g->horizontalHeader()->height() + 5 * g->rowHeight(0) + 4);
        g->show();
        return g;
    }
};

TEST_F(WheelTest, GridScrollsOneRowANotchWithinItsRows) {
    auto grid = makeGrid();
    Menus::Hook_Grid_Wheel(grid.get());
    struct Step {
        const char* what;
        int delta;
        int expectedTop;
    };
    const Step steps[] = {
        {"three notches towards the user", -360, 3},
        {"one notch away", 120, 2},
        {"far away stops at the first row", 1200, 0},
        {"a fine wheel: 40 units are not a notch yet", -40, 0},
        {"...80 more make one", -80, 1},
    };
    for (const Step& s : steps) {
        turnWheel(grid->viewport(), s.delta);
        EXPECT_EQ(Menus::Grid_Top_Row(grid.get()), s.expectedTop) << s.what;
    }
    // Far towards the user: the grid stops with its last row in view, never past it.
    turnWheel(grid->viewport(), -120 * 40);
    const int top = Menus::Grid_Top_Row(grid.get());
    EXPECT_GT(top, 10);
    EXPECT_LE(top, 19);
    EXPECT_EQ(grid->rowAt(grid->viewport()->height() - 2), 19);
}

TEST_F(WheelTest, HookedWindowIsToldWholeNotches) {
    Paged page;
    auto* child = new QLabel(QStringLiteral("tile"), &page);
    Menus::Hook_Form_Wheel(&page);
    // A wheel reporting 40 units a step calls Mouse_Wheel once every three steps.
    for (int i = 0; i < 6; ++i) turnWheel(child, -40);
    turnWheel(&page, 360);
    turnWheel(&page, 120);
    EXPECT_EQ(page.calls, (QList<int>{-1, -1, 3, 1}));
    EXPECT_EQ(Menus::Wheel_Remainder(), 0);
    // Another window does not reach the hooked one.
    Paged other;
    turnWheel(&other, 120);
    EXPECT_EQ(page.calls.size(), 4);
    // A control that scrolls by itself keeps its wheel (the player list of the title bar).
    auto* list = new QListWidget(&page);
    for (int i = 0; i < 40; ++i) list->addItem(QString::number(i));
    list->resize(100, 60);
    page.show();
    turnWheel(list->viewport(), -120);
    EXPECT_EQ(page.calls.size(), 4);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

TEST_F(WheelTest, HookMovesToTheNextWindowWithoutLeftOverMovement) {
    auto grid = makeGrid();
    Menus::Hook_Grid_Wheel(grid.get());
    turnWheel(grid->viewport(), -100);  // not yet a notch
    EXPECT_EQ(Menus::Wheel_Remainder(), -100);
    Menus::Unhook_Wheel();              // the saved-game list closes
    Paged records;
    Menus::Hook_Form_Wheel(&records);   // the hall of fame opens
    EXPECT_EQ(Menus::Wheel_Hooked(), &records);
    turnWheel(&records, -40);
    EXPECT_TRUE(records.calls.isEmpty()) << "the list's 100 units did not carry over";
    turnWheel(grid->viewport(), -120);
    EXPECT_TRUE(records.calls.isEmpty()) << "another window's wheel does not reach the hooked one";
    // The hook ends with the hooked window.
    {
        Paged gone;
        Menus::Hook_Form_Wheel(&gone);
    }
    EXPECT_EQ(Menus::Wheel_Hooked(), nullptr);
}

} // namespace

#include "help_keyboard_wheel_test.moc"
