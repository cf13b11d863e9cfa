// What the base lays out and routes for a game screen: the player boxes in columns beside their
// number labels, a declared option array's elements, the pointer and key routes of its event filter
// and the Edit Score panel's plain Esc.
#include "board_ui/test_game_screen.h"
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/settings_panel.h"
#include "platform/ui/twips.h"
#include "store/game_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace {

using platform::ui::px;

// Republishes the base's routing calls and its Edit Score builder so the tests can call them
// straight, and counts the calls to Close_Sub_Panel. That count is how a test sees that an Esc
// sent to a child control got as far as the screen.
class InputScreen : public ComputerGameScreen {
  public:
    // The info comes by value and is moved into the base, so a test can change its own copy first,
    // as the player box test does, and still build other screens from the default.
    explicit InputScreen(Game_Screen_Info info = Test_Screen_Info()) : ComputerGameScreen(std::move(info)) {}
    using ComputerGameScreen::Build_Score_Edit;
    using ComputerGameScreen::Route_Event;
    using ComputerGameScreen::Route_Press;
    using ComputerGameScreen::Watch_Event;
    int subPanelCloses = 0;

  protected:
    bool Close_Sub_Panel() override {
        ++subPanelCloses;
        return true;
    }
};

// A label that counts the presses and releases that reach it past the screen's filter.
class Counting_Label : public QLabel {
  public:
    using QLabel::QLabel;
    // Qt delivers an event to the widget only when the filter answers false, so a count that stays
    // 0 means the screen stopped the event.
    int presses = 0;
    int releases = 0;

  protected:
    // Neither handler calls QLabel's own, which would leave the event ignored and let Qt offer it
    // to the parent. Here it stays accepted, so one event sent is at most one count.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Sends one mouse event through QApplication, which runs the installed event filters before the
// widget; calling the widget's handler directly would skip them. The send is synchronous, so
// counts and calls can be checked on the next line. The button is given both as the one that
// changed and as the one held, also for a release.
void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
    QMouseEvent e(type, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(ScreenInputTest, PlayerBoxesStandInColumnsBesideTheirNumbers) {
    Game_Screen_Info info = Test_Screen_Info();
    info.Player_Boxes = 12;
    InputScreen screen(info);
    const QFont font(QStringLiteral("DejaVu Serif"), 9);
    // All places are in twips. Twelve boxes fill two columns of six, so the boxes checked below
    // stand at column (i - 1) / 6 and row (i - 1) % 6.
    const std::array<QLabel*, 13> numbers =
        settings_panel::Player_Boxes(screen, {.count = 12, .number_left = 150, .number_width = 600, .box_left = 850,
                                              .box_width = 4400, .top = 1000, .box_drop = 80, .row_step = 1100,
                                              .column_step = 5400,
                                              .number_alignment = Qt::AlignRight | Qt::AlignVCenter,
                                              .box_font = font});
    // Players count from 1, so slot 0 stays null and numbers[i] and cboPlayer[i] belong to the
    // same player.
    EXPECT_EQ(numbers[0], nullptr);
    // Box 6 ends the first column, box 7 heads the second.
    const std::array<std::array<int, 3>, 4> places{{{1, 0, 0}, {6, 0, 5}, {7, 1, 0}, {12, 1, 5}}};
    for (const auto& [i, column, row] : places) {
        SCOPED_TRACE(i);
        QLabel* number = numbers[std::size_t(i)];
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->objectName(), QStringLiteral("lblNum(%1)").arg(i));
        EXPECT_EQ(number->text(), QString::number(i));
        EXPECT_EQ(number->parentWidget(), screen.fraSettings);
        EXPECT_EQ(number->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // Number 12 has column 1 and row 5: left 150 + 5400 = 5550 and top 1000 + 5 * 1100 = 6500
        // twips. The height of 600 is not among the values passed in.
        EXPECT_EQ(number->geometry(),
                  QRect(px(150 + column * 5400), px(1000 + row * 1100), px(600), px(600)));
        QComboBox* box = screen.cboPlayer[std::size_t(i)];
        // The 1080 is the top of 1000 plus the box_drop of 80, which sets a box slightly lower
        // than its number. Box 7 therefore stands at 850 + 5400 = 6250 and 1080 twips.
        EXPECT_EQ(box->geometry(), QRect(px(850 + column * 5400), px(1080 + row * 1100), px(4400), px(600)));
        EXPECT_EQ(box->font().family(), font.family());
    }

    // Without a font of their own the boxes keep the panel's.
    InputScreen plain;
    // Read before the layout call, so the check compares the box with itself and holds whatever
    // font the panel has on this machine.
    const QString before = plain.cboPlayer[1]->font().family();
    settings_panel::Player_Boxes(
        plain, {.count = 2, .number_width = 400, .box_left = 600, .box_width = 5200, .top = 900, .row_step = 1200});
    EXPECT_EQ(plain.cboPlayer[1]->font().family(), before);
    // Box 2 is one row_step below the first: 900 + 1200 = 2100. With no box_drop given, nothing
    // more is added.
    EXPECT_EQ(plain.cboPlayer[2]->geometry(), QRect(px(600), px(2100), px(5200), px(600)));
    EXPECT_EQ(plain.fraSettings->findChild<QLabel*>(QStringLiteral("lblNum(3)")), nullptr)
        << "no number beyond the grid's boxes";
}

TEST(ScreenInputTest, AnOptionArraysElementsStandAtTheirIndices) {
    InputScreen screen;
    store::Game_Option holes("Holes", store::Game_Option::Control::Options, "optHoles",
                             {QStringLiteral("All 18"), QStringLiteral("Front 9"), QStringLiteral("Back 9")});
    // Element numbers start here instead of at 0, so "All 18" is element 1 and "Back 9" is element
    // 3. The array handed over needs room for the highest index, hence four places for three
    // choices.
    holes.first_index = 1;
    holes.game_frame = {"fraHoles", "Holes", {.left = 100, .top = 100, .width = 3000, .height = 2000}};
    store::Game_Option tick("Tick", store::Game_Option::Control::Check, "chkTick", {QStringLiteral("Tick")});
    const store::Game_Options options{holes, tick};

    int changes = 0;
    std::array<QRadioButton*, 4> elements{};
    // The call builds the frame and its radio buttons from the declaration named "optHoles",
    // writes each button into elements at its own index and ties the hook to their changes.
    QGroupBox* frame =
        settings_panel::Option_Array(screen, options, "optHoles", elements, [&] { ++changes; });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), "fraHoles");
    EXPECT_EQ(elements[0], nullptr);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(elements[std::size_t(i)], nullptr);
        EXPECT_EQ(elements[std::size_t(i)]->objectName(), QStringLiteral("optHoles(%1)").arg(i));
        EXPECT_EQ(elements[std::size_t(i)]->parentWidget(), frame);
    }
    // The declaration names no default, and the first choice is the one that starts checked.
    EXPECT_TRUE(elements[1]->isChecked());
    // The hook may already have run while the array was built, so only the rise from here counts.
    // Checking one radio button also unchecks another in its group, which can run the hook more
    // than once; the test therefore asks for more, not for exactly one.
    const int before = changes;
    elements[3]->setChecked(true);
    EXPECT_GT(changes, before) << "a change runs the hook";
    // The index passed to Shown is the element's own number, counted from first_index, so 2 is
    // "Front 9".
    EXPECT_EQ(settings_panel::Shown<QRadioButton>(screen, options, "optHoles", 2), elements[2]);

    auto* check = settings_panel::Declared<QCheckBox>(screen, options, "chkTick");
    ASSERT_NE(check, nullptr);
    // Shown finds the control that Declared has just made and returns the same pointer, not a
    // second check box.
    EXPECT_EQ(settings_panel::Shown<QCheckBox>(screen, options, "chkTick"), check);
    check->setChecked(true); // the hook it was not given does nothing
}

TEST(ScreenInputTest, RoutesHandTheirEventsToTheGame) {
    InputScreen screen;
    auto* routed = new Counting_Label(&screen);
    auto* watched = new Counting_Label(&screen);
    auto* passed = new Counting_Label(&screen);
    auto* unrouted = new Counting_Label(&screen);
    // The screen filters all four labels, also the one that gets no route, so that label's press
    // shows what the filter does with an event nobody asked for.
    for (QWidget* w : {static_cast<QWidget*>(routed), static_cast<QWidget*>(watched),
                       static_cast<QWidget*>(passed), static_cast<QWidget*>(unrouted)})
        w->installEventFilter(&screen);
    QStringList calls;
    // A press handler returns nothing, so it cannot let the press on: the label behind it never
    // sees a routed press.
    screen.Route_Press(routed, [&](int button) { calls << QStringLiteral("press %1").arg(button); });
    // A watch returns nothing either, but it does not end the event. The route set next on the
    // same label and event type still runs, and its true is what keeps the press from the label.
    screen.Watch_Event(watched, QEvent::MouseButtonPress, [&](QEvent&) { calls << "watched"; });
    screen.Route_Event(watched, QEvent::MouseButtonPress, [&](QEvent&) {
        calls << "after the watch";
        return true;
    });
    screen.Route_Event(passed, QEvent::MouseButtonRelease, [&](QEvent&) {
        calls << "released";
        return false;
    });

    // Handlers get the button as its Qt number: right is 2 and middle is 4, which gives "press 2"
    // and "press 4" in the list below.
    Mouse(routed, QEvent::MouseButtonPress, Qt::RightButton);
    Mouse(routed, QEvent::MouseButtonPress, Qt::MiddleButton);
    Mouse(routed, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(routed->presses, 0) << "a routed press stops at the filter";
    EXPECT_EQ(routed->releases, 1) << "an event of another type is not routed";

    Mouse(watched, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(watched->presses, 0);

    Mouse(passed, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(passed->releases, 1) << "a route answering false lets the event on";

    Mouse(unrouted, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(unrouted->presses, 1);
    // The whole list is compared, so it also proves the order of watch before route, and that
    // neither the left release on the first label nor the unrouted press called anything.
    EXPECT_EQ(calls, QStringList({"press 2", "press 4", "watched", "after the watch", "released"}));

    // The shared filter still runs behind a watch: Esc in a player box that has the keys reaches
    // the screen's Esc.
    screen.KeyPreview = false;
    screen.Watch_Event(screen.cboPlayer[1], QEvent::KeyPress, [&](QEvent&) { calls << "key"; });
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(screen.cboPlayer[1], &esc);
    EXPECT_EQ(calls.last(), "key");
    // Exactly one close: the watch neither swallows the Esc nor makes the screen handle it twice.
    EXPECT_EQ(screen.subPanelCloses, 1);
}

TEST(ScreenInputTest, EditScorePanelClosesOnEscWhenTheGameGivesNoEscape) {
    InputScreen screen;
    int enters = 0;
    // The game supplies the place, a factory for the entry box and the Enter hook, but nothing for
    // Esc. The factory makes the box a child of the panel it is handed, so Qt deletes the box
    // together with the panel.
    screen.Build_Score_Edit(
        {.left = 1000, .top = 2000}, [](QWidget* panel) { return new Number_Score_Box(panel); },
        [&] { ++enters; });
    screen.picNewScore->Open_At(1000, 2000, 5);
    // Opening the panel has to turn KeyPreview off first; otherwise the check after Esc, that it
    // is on again, would prove nothing. That is why this one is an ASSERT.
    ASSERT_FALSE(screen.KeyPreview);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(screen.txtNewScore, &esc);
    EXPECT_TRUE(screen.picNewScore->isHidden());
    EXPECT_TRUE(screen.KeyPreview) << "the keys go back to the screen";
    // Leaving by Esc must not pass for an entry, so the Enter hook stays unused.
    EXPECT_EQ(enters, 0);
}

} // namespace
