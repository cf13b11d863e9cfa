// The chalkboard pictures of the Cricket screen: the slate fills the whole board inside its wooden
// frame (no hole, no edge left bare where the slate is drawn at a smaller size and smoothed up), and
// the mark pictures carry their chalk where the mark lies and nowhere on a blank one.
#include "games/cricket/ui/cricket_marks_drawing.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

bool Slate_Like(QRgb c) {
    return qAlpha(c) == 255 && qGreen(c) > qRed(c) && qGreen(c) >= qBlue(c) && qGreen(c) > 25;
}
bool Chalk_Blue_Like(QRgb c) { return qBlue(c) > 170 && qBlue(c) > qRed(c) + 40; }

cricket_look::Board_Plan Plan(int w, int h) {
    cricket_look::Board_Plan plan;
    plan.width = w;
    plan.height = h;
    const int box = h / 12;
    for (int i = 0; i < 7; ++i) plan.numberCells[std::size_t(i)] = QRect(w / 2 - box, h / 6 + i * (box + 4), 2 * box, box);
    plan.player1Column = QRect(w / 2 - 3 * box, h / 6, box, 7 * (box + 4));
    plan.player2Column = QRect(w / 2 + 2 * box, h / 6, box, 7 * (box + 4));
    plan.namesTop = h / 20;
    plan.namesBottom = h / 7;
    plan.scoresTop = h - h / 7;
    plan.scoresBottom = h - h / 20;
    return plan;
}

TEST(CricketChalkboardTest, TheSlateFillsTheBoardInsideTheFrame) {
    // Sizes of the board at several display sizes, odd ones among them.
    for (const QSize size : {QSize(717, 904), QSize(359, 452), QSize(1075, 1357), QSize(601, 777)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const cricket_look::Board_Plan plan = Plan(size.width(), size.height());
        const QImage board = cricket_look::Board_Picture(plan).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(board.size(), size);
        const int frame = int(std::max(8.0, size.width() * 0.022));
        // The slate's margins, left and right of the columns (and of the rules between the rows, which
        // reach a little past them) and between the ruled bands: no chalk is drawn there, only slate.
        const int rules = std::max(frame, 16);
        int bad = 0;
        for (int y = plan.namesBottom + 8; y < plan.scoresTop - 8; ++y) {
            for (int x = frame + 3; x < plan.player1Column.left() - rules; ++x) bad += !Slate_Like(board.pixel(x, y));
            for (int x = plan.player2Column.right() + rules; x < size.width() - frame - 3; ++x)
                bad += !Slate_Like(board.pixel(x, y));
        }
        // Its corners and edges next to the frame.
        for (const QPoint at : {QPoint(frame + 3, frame + 3), QPoint(size.width() - frame - 4, frame + 3),
                                QPoint(frame + 3, size.height() - frame - 4),
                                QPoint(size.width() - frame - 4, size.height() / 2)})
            bad += !Slate_Like(board.pixel(at));
        EXPECT_EQ(bad, 0) << "pixels of the slate that are not slate";
        // Outside the rounded frame the picture is see-through; the frame itself is opaque wood.
        EXPECT_EQ(qAlpha(board.pixel(0, 0)), 0);
        const QRgb wood = board.pixel(frame / 2, size.height() / 2);
        EXPECT_EQ(qAlpha(wood), 255);
        EXPECT_GT(qRed(wood), qBlue(wood));
    }
}

TEST(CricketChalkboardTest, MarksCarryChalkWhereTheMarkLies) {
    struct Case {
        CricketMark mark;
        bool centre; // chalk at the centre (the slash and the X cross it; a circle leaves it bare)
        bool chalk;  // any chalk at all
    };
    const Case cases[] = {
        {CricketMark::Empty, false, false},       {CricketMark::Single, true, true},
        {CricketMark::Double, true, true},        {CricketMark::Closed, false, true},
        {CricketMark::SingleClosed, true, true},  {CricketMark::DoubleClosed, true, true},
    };
    for (const int side : {89, 60}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mark " << int(c.mark) << " side " << side);
            const QImage pic = cricket_look::Mark_Picture(c.mark, side).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(pic.size(), QSize(side, side));
            int chalk = 0, opaque = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    chalk += Chalk_Blue_Like(pic.pixel(x, y));
                    opaque += qAlpha(pic.pixel(x, y)) == 255;
                }
            EXPECT_EQ(opaque, side * side);
            EXPECT_EQ(chalk > side, c.chalk) << chalk << " pixels of chalk";
            int centre = 0;
            for (int y = side / 2 - 2; y <= side / 2 + 2; ++y)
                for (int x = side / 2 - 2; x <= side / 2 + 2; ++x) centre += Chalk_Blue_Like(pic.pixel(x, y));
            EXPECT_EQ(centre > 3, c.centre) << centre << " pixels of chalk at the centre";
            // A corner is slate.
            EXPECT_TRUE(Slate_Like(pic.pixel(1, 1)));
        }
    }
}

} // namespace
