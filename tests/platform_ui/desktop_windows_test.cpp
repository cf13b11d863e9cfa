// Which window is in the desktop's task bar and which window each other window is kept above.
#include "platform/ui/desktop_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

class DesktopWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setMainScreenSource([this] { return main.data(); });
    }
    void TearDown() override { setMainScreenSource(nullptr); }
    QPointer<QWidget> main;
};

// The window the desktop keeps w above (its transient parent), as a widget.
QWidget* shownAbove(QWidget* w) {
    QWindow* parent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (parent && top->windowHandle() == parent) return top;
    return nullptr;
}

} // namespace

TEST_F(DesktopWindowsTest, OnlyTheMainScreenIsInTheTaskBar) {
    Form start, game;
    Form menu(&start, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    Form settings(nullptr, Qt::Dialog); // loaded once, without an owner
    Form popup(&start);

    main = &start;
    EXPECT_TRUE(inTaskBar(&start));
    for (Form* w : {&game, &menu, &settings, &popup})
        EXPECT_FALSE(inTaskBar(w)) << "beside the start screen";
    main = &game;
    EXPECT_TRUE(inTaskBar(&game));
    EXPECT_FALSE(inTaskBar(&start)) << "the start screen under a game";

    // Before there is a main screen (the loading screen), a window without an owner is in it.
    main = nullptr;
    EXPECT_TRUE(inTaskBar(&start));
    EXPECT_TRUE(inTaskBar(&settings));
    EXPECT_FALSE(inTaskBar(&popup));
}

TEST_F(DesktopWindowsTest, AWindowWithAnOwnerIsADialogOfIt) {
    Form start;
    EXPECT_EQ(start.windowType(), Qt::Window);
    EXPECT_EQ(Form(&start).windowType(), Qt::Dialog) << "a plain window with an owner";
    EXPECT_EQ(Form(&start, Qt::Tool).windowType(), Qt::Tool) << "a kind of its own is kept";
    EXPECT_TRUE(Form(&start, Qt::Tool | Qt::WindowDoesNotAcceptFocus)
                    .windowFlags()
                    .testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST_F(DesktopWindowsTest, EachWindowIsKeptAboveTheWindowThatOpenedIt) {
    Form start;
    main = &start;
    start.show();

    // A popup of the main screen, and a window without an owner (the settings screen).
    Form popup(&start);
    popup.show();
    EXPECT_EQ(keptAbove(&popup), &start);
    EXPECT_EQ(shownAbove(&popup), &start);
    popup.hide();
    Form settings(nullptr, Qt::Dialog);
    settings.show();
    EXPECT_EQ(shownAbove(&settings), &start) << "a window without an owner stays above the main screen";
    settings.hide();
    EXPECT_EQ(keptAbove(&start), nullptr);
    EXPECT_EQ(shownAbove(&start), nullptr);

    // A popup opened from a modal window stays above that window, whatever its owner: a message
    // of the settings screen over the settings screen, and one of its own over that one.
    QWidget* aboveMessage = nullptr;
    QWidget* aboveSecond = nullptr;
    QWidget* message = nullptr;
    ModalScript script;
    script.then([&](QWidget&) {
        message = new Form(&start);
        Show_Modal(message);
        settings.hide();
    });
    script.then([&](QWidget& shownMessage) {
        aboveMessage = shownAbove(&shownMessage);
        Show_Modal(new Form(&start));
        static_cast<Form&>(shownMessage).Unload();
    });
    script.then([&](QWidget& shownSecond) {
        aboveSecond = shownAbove(&shownSecond);
        static_cast<Form&>(shownSecond).Unload();
    });
    Show_Modal(&settings);
    EXPECT_EQ(aboveMessage, &settings);
    EXPECT_EQ(aboveSecond, message);
}

TEST_F(DesktopWindowsTest, TheControlsOfAWindowStayInItsOwnWindow) {
    // The controls of a screen are drawn in the screen's window, also once windows of its own (a
    // popup, a placed window, a modal window) have been shown over it: no control becomes a native
    // window of its own (those miss repaints on Wayland).
    Form start;
    main = &start;
    auto* box = new QWidget(&start);
    auto* label = new QWidget(box);
    start.show();
    Form popup(&start);
    popup.show();
    Form placed(nullptr, Placed_Window);
    placed.show();
    ModalScript script;
    script.then([](QWidget& w) { w.close(); });
    Show_Modal(new Form(&start));
    for (QWidget* control : {box, label}) {
        EXPECT_FALSE(control->internalWinId()) << "a control with a native window";
        EXPECT_FALSE(control->testAttribute(Qt::WA_NativeWindow));
    }
    EXPECT_TRUE(start.internalWinId());
}

TEST_F(DesktopWindowsTest, APlacedWindowStandsOverTheWindowItIsShownBeside) {
    Form start, game;
    main = &start;
    start.show();
    game.show();
    Form placed(nullptr, Placed_Window);
    EXPECT_TRUE(isPlacedWindow(&placed));
    EXPECT_FALSE(isPlacedWindow(&start));
    EXPECT_TRUE(placed.testAttribute(Qt::WA_ShowWithoutActivating)) << "it never takes the keys";
    EXPECT_FALSE(inTaskBar(&placed));
    placed.show();
    EXPECT_EQ(shownAbove(&placed), &start) << "over the main screen";
    QWindow* const native = placed.windowHandle();
    placed.hide();

    // Named beside another window, or over the next main screen: the same native window each time.
    setKeptAbove(&placed, &game);
    placed.show();
    EXPECT_EQ(shownAbove(&placed), &game);
    placed.hide();
    setKeptAbove(&placed, nullptr);
    main = &game;
    placed.show();
    EXPECT_EQ(shownAbove(&placed), &game);
    EXPECT_EQ(placed.windowHandle(), native);
}

TEST_F(DesktopWindowsTest, AWindowUnderAModalWindowHandsTheActivationToIt) {
    // The desktop activates the window under an open modal window (a click on it, or it came up
    // after the popup): the popup takes the activation back, so that it stays in front and its keys
    // reach it.
    Form start;
    main = &start;
    start.show();
    start.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &start);
    QWidget* activeAfterClick = nullptr;
    ModalScript script;
    script.then([&](QWidget& popup) {
        start.activateWindow();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        activeAfterClick = QApplication::activeWindow();
        EXPECT_EQ(activeAfterClick, &popup);
        popup.close();
    });
    Show_Modal(new Form(&start));
    QCoreApplication::processEvents();
    EXPECT_NE(activeAfterClick, &start);
    EXPECT_EQ(QApplication::activeWindow(), &start)
        << "the window beneath is active again once the popup closed";
}

TEST(CentredTopBand, CentredTheOwnAreaBeginsWhereItWasAsked) {
    struct Case {
        const char* name;
        int ownerHeight, height, top;
    };
    const Case cases[] = {
        {"taller than centring allows under a header", 1080, 1005, 53},
        {"on an owner two pixels short of the output", 1078, 1005, 54},
        {"an odd room left", 1079, 1004, 50},
        {"as tall as the owner", 768, 768, 35},
        {"short enough to clear the header centred", 1080, 900, 53},
        {"just short enough", 1080, 974, 53},
    };
    for (const Case& c : cases) {
        const int band = centredTopBand(c.ownerHeight, c.height, c.top);
        ASSERT_GE(band, 0) << c.name;
        // Centred, the band above and the own area below it.
        const int ownTop = (c.ownerHeight - c.height - band) / 2 + band;
        EXPECT_GE(ownTop, c.top) << c.name;
        if (band > 0) {
            EXPECT_LE(ownTop, c.top + 1) << c.name << ": no taller than needed";
        } else {
            EXPECT_LE(c.height, c.ownerHeight - 2 * c.top) << c.name << ": a band was needed";
        }
    }
}
