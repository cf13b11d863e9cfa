// The players' rows laid out from a table of columns, and the steps the screens take with them.
#include "board/ui/screen_text.h"
#include "games/core/ui/scoreboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::ui::px;
using platform::ui::twips;

// Four rows of labels in arrays of five: slot 0 stays null so that an index equals its row number.
// The labels are children of screen, which deletes them.
struct Board : ::testing::Test {
    QWidget screen;
    std::array<QLabel*, 5> names{};
    std::array<QLabel*, 5> scores{};
    std::array<QLabel*, 5> marks{};
    const scoreboard::Rows rows{1000, 700, 500};

    void SetUp() override {
        screen.resize(px(20000), px(8000));
        for (std::size_t i = 1; i <= 4; ++i)
            names[i] = new QLabel(&screen); // the base's name labels, made before the table
        // The names already exist when Build runs, while scores and marks are still null; Build
        // makes those labels and stores them in the arrays, where the tests then use them. The
        // three columns differ on purpose: one only styled, one with the default height and
        // alignment, one with its own top and height and no alignment.
        scoreboard::Build(screen, rows, 4,
                          {{.labels = names, .style = QStringLiteral("color: red;")},
                           {.labels = scores, .name = QStringLiteral("lblScore"), .left = 4000, .width = 900,
                            .text = QStringLiteral("Row %1")},
                           {.labels = marks, .alignment = std::nullopt, .left = 5000, .width = 300,
                            .top = 100, .height = 300, .tool_tip = QStringLiteral("Leader")}});
        // A child counts as visible only while its parent is shown, so without this Shown would
        // report false for every row.
        screen.show();
    }
    std::array<bool, 5> Shown(const std::array<QLabel*, 5>& column) const {
        std::array<bool, 5> shown{};
        for (std::size_t i = 1; i <= 4; ++i)
            shown[i] = column[i]->isVisible();
        return shown;
    }
};

TEST_F(Board, BuildsEachRowFromTheColumnTable) {
    for (int row = 1; row <= 4; ++row) {
        const auto i = std::size_t(row);
        SCOPED_TRACE(row);
        EXPECT_EQ(names[i]->parent(), &screen);
        EXPECT_EQ(names[i]->styleSheet(), "color: red;") << "a label already there is dressed";
        EXPECT_EQ(scores[i]->objectName(), QStringLiteral("lblScore(%1)").arg(row));
        EXPECT_EQ(scores[i]->text(), QStringLiteral("Row %1").arg(row));
        EXPECT_EQ(scores[i]->alignment(), Qt::AlignCenter);
        EXPECT_EQ(scores[i]->geometry(), QRect(px(4000), px(rows.Top(row)), px(900), px(500)))
            << "the row's height where the column names none";
        // The column's top is an offset within the row: 100 above, 300 for the label and 100 left
        // below fill the row's 500.
        EXPECT_EQ(marks[i]->geometry(), QRect(px(5000), px(rows.Top(row) + 100), px(300), px(300)));
        EXPECT_EQ(marks[i]->alignment(), QLabel().alignment()) << "no alignment asked: the label's own";
        EXPECT_EQ(marks[i]->toolTip(), "Leader");
        // Showing a parent also shows its children unless they were hidden explicitly, so Build
        // has to hide the labels itself, the names made beforehand included.
        EXPECT_FALSE(names[i]->isVisible() || scores[i]->isVisible() || marks[i]->isVisible());
    }
    // Row by row: a row's labels lie above the row before it, each row's in the order of the table.
    const QObjectList order = screen.children();
    // Children are listed in stacking order, which starts as the order of creation. Building
    // column by column would put scores[2] before marks[1] and fail here.
    EXPECT_LT(order.indexOf(scores[1]), order.indexOf(marks[1]));
    EXPECT_LT(order.indexOf(marks[1]), order.indexOf(scores[2]));
}

TEST_F(Board, ShowsThePlayersRowsAndPutsThemAway) {
    // Three players on a board of four rows: rows 1 to 3 show and row 4 stays hidden.
    scoreboard::Show_Players(3, 4, {names, scores});
    EXPECT_EQ(Shown(names), (std::array<bool, 5>{false, true, true, true, false}));
    EXPECT_EQ(Shown(scores), Shown(names));
    EXPECT_EQ(Shown(marks), (std::array<bool, 5>{})) << "a column not named stays as it was";

    // The condition is true for row 4 as well, but only three players take part, so marks show on
    // rows 1 and 3 alone.
    scoreboard::Show_Marks(marks, 4, 3, [](int row) { return row != 2; });
    EXPECT_EQ(Shown(marks), (std::array<bool, 5>{false, true, false, true, false}))
        << "a mark shows only for a player of the game";

    scoreboard::Hide_Rows(4, {names, scores, marks});
    EXPECT_EQ(Shown(names), (std::array<bool, 5>{}));
    EXPECT_EQ(Shown(marks), (std::array<bool, 5>{}));
}

TEST_F(Board, MarksTheThrowerAndShowsTexts) {
    // "t" and "r" are no real styles; they only make it visible which of the two a label was
    // given.
    scoreboard::Mark_Thrower(names, 4, 2, QStringLiteral("t"), QStringLiteral("r"));
    EXPECT_EQ(names[1]->styleSheet(), "r");
    EXPECT_EQ(names[2]->styleSheet(), "t");
    EXPECT_EQ(names[4]->styleSheet(), "r");
    // With a count of 3 and thrower 0, rows 1 to 3 take "x", while row 4 keeps the "r" of the call
    // before.
    scoreboard::Mark_Thrower(names, 3, 0, QStringLiteral("t"), QStringLiteral("x"));
    EXPECT_EQ(names[2]->styleSheet(), "x") << "no thrower: every name at rest";
    EXPECT_EQ(names[4]->styleSheet(), "r") << "rows beyond the count are left alone";

    scoreboard::Show_Texts(scores, 4, [](int row) { return QString::number(row * 10); });
    EXPECT_EQ(scores[3]->text(), "30");
}

TEST(ScoreboardNames, FitTheirColumn) {
    const QString short_name = QStringLiteral("Ann");
    const QString long_name = QStringLiteral("Maximiliana Bartholomew");
    const int column = 3000;
    // The room for text is 20 twips less than the column, and a shrunk name's width adds 20 to its
    // measured text. A shrunk name is thus at most 2980 + 20 = 3000 wide and stays within its
    // column.
    const scoreboard::Name_Fit fit{.points = 28, .step = 0.5, .pad = 8, .over = column, .fit = column - 20,
                                   .width = column};

    const scoreboard::Fitted_Name kept = scoreboard::Fit_Name(short_name, fit);
    EXPECT_DOUBLE_EQ(kept.font.pointSizeF(), platform::ui::pt(28));
    EXPECT_EQ(kept.width, column) << "a name that keeps its size takes the column's width";

    const scoreboard::Fitted_Name shrunk = scoreboard::Fit_Name(long_name, fit);
    EXPECT_LT(shrunk.font.pointSizeF(), platform::ui::pt(28));
    EXPECT_LE(screen_text::Text_Twips(shrunk.font, long_name, 8), column - 20);
    EXPECT_EQ(shrunk.width, screen_text::Text_Twips(shrunk.font, long_name, 8) + 20);
    EXPECT_EQ(shrunk.height, twips(QFontMetrics(shrunk.font).height()));

    // Width 0 asks for the name's own width, its text plus 20. With fixed set, the given width
    // comes back unchanged even for a name that had to shrink.
    scoreboard::Name_Fit own = fit;
    own.width = 0;
    EXPECT_EQ(scoreboard::Fit_Name(short_name, own).width,
              screen_text::Text_Twips(kept.font, short_name, 8) + 20)
        << "without a column width a name is as wide as it is";
    own.fixed = true;
    own.width = 1234;
    EXPECT_EQ(scoreboard::Fit_Name(long_name, own).width, 1234);

    // No name fits into 10 twips, so shrinking can end only at the least size, here 12.
    scoreboard::Name_Fit tiny = fit;
    tiny.fit = 10;
    tiny.least = 12;
    EXPECT_DOUBLE_EQ(scoreboard::Fit_Name(long_name, tiny).font.pointSizeF(), platform::ui::pt(12))
        << "never below the least size";
}

TEST(ScoreboardNames, ArePlacedCentredOnTheirColumn) {
    QWidget screen;
    QLabel label(&screen);
    // The label starts hidden, so the check further down shows that Place_Name reveals it. That
    // check uses isHidden, since isVisible would stay false while the parent window isn't shown.
    label.hide();
    const scoreboard::Name_Fit fit{.points = 24, .step = 1, .over = 2520, .fit = 2500};
    const QString name = QStringLiteral("Bob");
    const scoreboard::Fitted_Name n = scoreboard::Fit_Name(name, fit);

    scoreboard::Place_Name(label, name, fit, 5000, 700, 900);
    EXPECT_EQ(label.text(), name);
    EXPECT_EQ(label.font(), n.font);
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    // 5000 is the middle of the column and not its left edge: a name 1000 wide would start at 4500
    // and end at 5500.
    EXPECT_EQ(label.geometry().topLeft(), QPoint(px(5000 - n.width / 2), px(700)));
    EXPECT_EQ(label.size(), QSize(px(n.width), px(900)));
    EXPECT_FALSE(label.isHidden());

    // No font has a height of -1, so the value would give away a callback that was never called.
    int asked = -1;
    // This form takes a function in place of a fixed top and height. It is handed the fitted
    // font's height and returns the top; here a height of 400 would give 2800, centring the name
    // on 3000.
    scoreboard::Place_Name(label, name, fit, 5000, [&](int height) {
        asked = height;
        return 3000 - height / 2;
    });
    EXPECT_EQ(asked, n.height) << "the top follows the font's height";
    EXPECT_EQ(label.y(), px(3000 - n.height / 2));
}

} // namespace
