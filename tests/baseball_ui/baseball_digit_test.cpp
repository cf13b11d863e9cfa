#include "games/baseball/ui/baseball_digit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// A scoreboard cell as the screen shows it: the unlit cell with the lit digit over it.
QImage Shown_Cell(const QSize& size, const QString& digits) {
    QWidget board;
    board.resize(size);
    auto* cell = new Baseball_Cell(&board);
    cell->setGeometry(QRect(QPoint(0, 0), size));
    auto* digit = new Baseball_Digit(&board, cell);
    digit->setGeometry(QRect(QPoint(0, 0), size));
    digit->setText(digits);
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same cell with its segments drawn straight onto it.
QImage Drawn_Cell(const QSize& size, const QString& digits) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, Qt::black);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    baseball_look::Draw_Segments(p, QRectF(r), QStringLiteral("8"), QColor(0x20, 0x20, 0x20));
    baseball_look::Draw_Segments(p, QRectF(r), digits, QColor(0xFF, 0xFF, 0x00));
    return image;
}

} // namespace

// The cells keep the pictures of their figures: each size and text shows its own figures, pixel for
// pixel as drawn directly, also after another size or text was shown.
TEST(BaseballDigit, ACellShowsTheFiguresOfItsTextAndSizeAsDrawnDirectly) {
    const struct {
        int width, height;
        const char* digits;
    } cases[] = {{41, 41, "7"}, {41, 41, "12"},  {41, 41, ""},    {41, 41, "-"}, {64, 64, "7"},
                 {64, 48, "7"}, {41, 41, " 3 "}, {64, 64, "108"}, {41, 41, "7"}};
    for (const auto& c : cases) {
        const QSize size(c.width, c.height);
        const QString digits = QString::fromLatin1(c.digits);
        EXPECT_EQ(Shown_Cell(size, digits), Drawn_Cell(size, digits))
            << c.width << "x" << c.height << " '" << c.digits << "'";
    }
}
