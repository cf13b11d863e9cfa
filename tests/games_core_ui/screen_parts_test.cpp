// A screen's fixed labels made from a table: what each row gives its label, the table's order, and
// a label the base made dressed in place of a new one; the Now Shooting panel and the turn's dart
// rows built from their places on a game screen.
#include "board/ui/screen_text.h"
#include "board_ui/test_game_screen.h"
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/screen_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

using screen_parts::Label_Spec;

// Counts what it sees and answers false, so the events go on to the label. It also counts events
// that Qt sends by itself, which is why the test below compares against a reading taken just
// before.
struct Counting_Filter : QObject {
    int events = 0;
    bool eventFilter(QObject*, QEvent*) override {
        ++events;
        return false;
    }
};

TEST(ScreenPartsTest, RowsGiveTheirLabelsAllTheyNameInTheTablesOrder) {
    QWidget screen;
    Counting_Filter filter;
    QLabel* kept = nullptr;
    // The first row sets only its text and so shows the defaults; the second sets every field the
    // test checks. The filter is passed once for the table, but a row gets it only with .filtered
    // set.
    screen_parts::Make_Labels(&screen,
                              {{.text = "Heading"},
                               {.look = {screen_text::Sans(30, true), Qt::AlignRight | Qt::AlignVCenter,
                                         "color: #ffe680;", Qt::PlainText},
                                .text = "<b>7</b>",
                                .place = {150, 300, 1500, 600},
                                .made = &kept,
                                .name = "lblKept",
                                .shown = false,
                                .filtered = true}},
                              &filter);
    // Qt keeps children in the order they were added and draws later siblings over earlier ones,
    // so a label's place in the table also decides what covers what.
    const QList<QLabel*> made = screen.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0]->text(), "Heading") << "the table's order is the children's (drawing) order";
    // The screen itself is never shown, so isVisible would be false for both labels. isVisibleTo
    // asks whether the label would appear if the screen did.
    EXPECT_TRUE(made[0]->isVisibleTo(&screen)) << "a row is shown unless it says otherwise";
    EXPECT_TRUE(made[0]->objectName().isEmpty());
    EXPECT_EQ(made[0]->styleSheet(), QString());

    // Make_Labels writes the new label through the pointer given in .made. It was null beforehand,
    // and a null there means a label has to be created; the next test covers one that is already
    // set.
    ASSERT_EQ(kept, made[1]) << "the row's label is kept where it says";
    EXPECT_EQ(kept->objectName(), "lblKept");
    // Plain text matters for this row: with it "<b>7</b>" appears as typed instead of as a bold 7.
    EXPECT_EQ(kept->textFormat(), Qt::PlainText);
    EXPECT_EQ(kept->font(), screen_text::Sans(30, true));
    EXPECT_EQ(kept->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(kept->styleSheet(), "color: #ffe680;");
    using platform::ui::px;
    EXPECT_EQ(kept->geometry(), QRect(px(150), px(300), px(1500), px(600))) << "placed in twips";
    EXPECT_FALSE(kept->isVisibleTo(&screen));
    const int before = filter.events;
    QEvent poke(QEvent::User);
    QCoreApplication::sendEvent(kept, &poke);
    EXPECT_GT(filter.events, before) << "the watcher filters a row that asks for it";
    QCoreApplication::sendEvent(made[0], &poke);
    // One poke was sent to each label, yet the count is only one above the reading: the heading's
    // poke went past the filter.
    EXPECT_EQ(filter.events, before + 1) << "and only such a row";
}

TEST(ScreenPartsTest, ALabelTheScreenHoldsIsDressedAndShownWhereItMoves) {
    QWidget screen;
    auto* panel = new QWidget(&screen);
    auto* value = new QLabel(QStringLiteral("T20"), &screen);
    // Hidden on purpose, so that its being visible afterwards can only come from the move to the
    // panel.
    value->hide();
    QLabel* held = value;
    // A pointer that is already set makes Make_Label dress that label, move it to the given parent
    // and return it. The caller's pointer stays the same, so code that holds the label need not be
    // told.
    QLabel* made = screen_parts::Make_Label(panel, {.look = {screen_text::Sans(40, true)}, .made = &held});
    EXPECT_EQ(made, value) << "no second label is made";
    EXPECT_EQ(held, value);
    EXPECT_EQ(value->parentWidget(), panel);
    // Qt hides a widget whenever setParent is called on it, so a label that changes parents has to
    // be shown again after the move or it would vanish from the screen.
    EXPECT_TRUE(value->isVisibleTo(&screen)) << "moved to the panel, it shows there";
    EXPECT_EQ(value->text(), "T20") << "a row without text leaves the label's own";
    EXPECT_EQ(value->font(), screen_text::Sans(40, true));
    EXPECT_EQ(panel->findChildren<QLabel*>().size(), 1);

    // On the parent it already has, a hidden label stays hidden: only the game shows it.
    auto* hidden = new QLabel(&screen);
    hidden->hide();
    QLabel* same = hidden;
    // The row's .shown is left at its default of true, and still does not show the label. On an
    // unchanged parent the label's own state wins, so dressing it again in the middle of a game
    // cannot uncover something the game has hidden.
    screen_parts::Make_Label(&screen, {.text = "D16", .place = {0, 0, 600, 300}, .made = &same});
    EXPECT_EQ(hidden->text(), "D16");
    EXPECT_FALSE(hidden->isVisibleTo(&screen));
}

TEST(ScreenPartsTest, ClickLabelsAndFramesTakeWhatTheyAreGiven) {
    QWidget screen;
    platform::ui::ClickLabel* key = screen_parts::Make_Click_Label(
        &screen,
        {.look = {{}, Qt::AlignCenter}, .text = "3", .place = {0, 0, 900, 900}, .name = "lblInput(3)"});
    EXPECT_EQ(key->parentWidget(), &screen);
    EXPECT_EQ(key->objectName(), "lblInput(3)");
    EXPECT_EQ(key->text(), "3");

    // The left edge is negative: a frame may start outside its parent, and the place is converted
    // as given, not held at 0.
    QFrame* frame = screen_parts::Make_Frame(&screen, "picChart", "#picChart { background: white; }",
                                             {-9000, 900, 12300, 14600});
    EXPECT_EQ(frame->objectName(), "picChart");
    EXPECT_EQ(frame->styleSheet(), "#picChart { background: white; }");
    EXPECT_EQ(frame->geometry(), QRect(platform::ui::px(-9000), platform::ui::px(900),
                                       platform::ui::px(12300), platform::ui::px(14600)));
    // Numbered returns its three texts from index 0, so "Dart 1" is element 0, while markers and
    // lblDartValue count darts from 1.
    EXPECT_EQ(screen_parts::Numbered("Dart %1"), (std::array<QString, 3>{"Dart 1", "Dart 2", "Dart 3"}));
}

TEST(ScreenPartsTest, TheNowShootingPanelAndTheDartRowsTakeTheBasesLabels) {
    // Declared ahead of the screen so that it is destroyed after it.
    RecordingShell shell;
    ComputerGameScreen screen(Test_Screen_Info());
    using platform::ui::px;
    QLabel* heading = nullptr;
    // Only the panel and the heading are new. The player's name, the avatar and the dart picture
    // are labels the base has already made; they are restyled or placed here, so game code that
    // uses the base's members keeps working. Places inside the panel count from the panel's
    // corner, not the screen's.
    QWidget* panel = screen_parts::Build_Now_Shooting(
        screen, {.background = "rgba(8,20,40,215)",
                 .border = "rgba(255,255,255,110)",
                 .panel = {7050, 1260, 6900, 7350},
                 .heading = {.text = "Now Shooting", .place = {0, 150, 2800, 450}, .made = &heading},
                 .name = {0, 600, 2800, 700},
                 .name_look = {screen_text::Sans_Points(24), {}, "color: #ffe680;"},
                 .avatar = {400, 1450, 2000, 2000},
                 .darts = {240, 1400}});
    ASSERT_EQ(panel, screen.lblPlayerNow->parentWidget());
    EXPECT_EQ(panel->objectName(), "fraNowShooting");
    EXPECT_EQ(panel->geometry(), QRect(px(7050), px(1260), px(6900), px(7350)));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->parentWidget(), panel);
    EXPECT_EQ(screen.lblPlayerNow->geometry(), QRect(0, px(600), px(2800), px(700)));
    EXPECT_EQ(screen.lblPlayerNow->styleSheet(), "color: #ffe680;");
    EXPECT_EQ(screen.picAvatar->geometry(), QRect(px(400), px(1450), px(2000), px(2000)));
    EXPECT_EQ(screen.imgBarrelPlayer->pos(), QPoint(px(240), px(1400)));

    // One element more than there are darts: Dart_Rows writes markers 1 to 3, matching the base's
    // lblDartValue indices.
    std::array<QLabel*, 4> markers{};
    screen_parts::Dart_Rows(
        screen, panel, {.place = {180, 3850, 2100, 400}}, screen_parts::Numbered("Dart %1"),
        {.look = {screen_text::Sans(40, true)}, .place = {180, 4280, 2100, 1000}}, {2250, 0}, &markers);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Each dart moves on by the step {2250, 0}, to the right and not down, so the three stand
        // at 180, 2430 and 4680 twips. Markers and values share the same step.
        const int left = 180 + (k - 1) * 2250;
        QLabel* marker = markers[std::size_t(k)];
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->text(), QStringLiteral("Dart %1").arg(k));
        EXPECT_EQ(marker->geometry(), QRect(px(left), px(3850), px(2100), px(400))) << "each dart a step on";
        QLabel* value = screen.lblDartValue[std::size_t(k)];
        EXPECT_EQ(value->parentWidget(), panel) << "the base's dart value moves into the panel";
        // The values change parents too, so this also checks that they are shown again after Qt
        // has hidden them.
        EXPECT_TRUE(value->isVisibleTo(panel));
        EXPECT_EQ(value->geometry(), QRect(px(left), px(4280), px(2100), px(1000)));
        EXPECT_EQ(value->font(), screen_text::Sans(40, true));
    }
    // The order of the children is the stacking order. Each value has to join the panel after its
    // marker, or the marker would be drawn on top where the two touch.
    const QList<QObject*> order = panel->children();
    EXPECT_LT(order.indexOf(markers[3]), order.indexOf(screen.lblDartValue[3]))
        << "a dart's value lies over its marker";
}

} // namespace
