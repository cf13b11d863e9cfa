/*
 * Paints the tournament pictures with QPainter. Trophy and Winner_Picture each return a new pixmap
 * and share Draw_Cup, which scales the cup to a given rectangle. Draw_Bracket instead paints on
 * the caller's painter, asking TournamentBracket which box follows which and the caller's function
 * where each box lies. Nothing is kept between calls, and the helpers that work on a painter from
 * outside restore its state.
 */
#include "competitions/ui/tournament_pictures.h"

#include "competitions/tournament_bracket.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Tournament_Pictures {

namespace {

// The cup's parts are placed as fractions of r, measured from its centre line and top; pen widths
// have lower limits so that small cups keep their outline.
void Draw_Cup(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    const double cx = r.center().x();
    // The gradient runs across r from left to right, so bowl, stem and foot share one band of
    // light.
    QLinearGradient gold(r.left(), 0, r.right(), 0);
    gold.setColorAt(0.0, QColor(150, 105, 20));
    gold.setColorAt(0.35, QColor(255, 220, 90));
    gold.setColorAt(0.55, QColor(255, 245, 180));
    gold.setColorAt(1.0, QColor(170, 120, 25));
    const QPen edge(QColor(110, 75, 10), std::max(1.0, w / 120));

    // Handles.
    p.setPen(QPen(QColor(200, 150, 40), std::max(2.0, w / 30)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 and sweeping 180 gives the left half of the ellipse; starting at -90 gives the right
    // half.
    p.drawArc(QRectF(cx - w * 0.36, r.top() + h * 0.10, w * 0.22, h * 0.32), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + w * 0.14, r.top() + h * 0.10, w * 0.22, h * 0.32), -90 * 16, 180 * 16);

    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(cx - w * 0.24, r.top() + h * 0.06);
    bowl.lineTo(cx + w * 0.24, r.top() + h * 0.06);
    // This curve runs from the right end of the rim down to the stem. The second one mirrors it on
    // the way up, with its control points in reverse order.
    bowl.cubicTo(cx + w * 0.24, r.top() + h * 0.45, cx + w * 0.10, r.top() + h * 0.56, cx + w * 0.04,
                 r.top() + h * 0.60);
    bowl.lineTo(cx - w * 0.04, r.top() + h * 0.60);
    bowl.cubicTo(cx - w * 0.10, r.top() + h * 0.56, cx - w * 0.24, r.top() + h * 0.45, cx - w * 0.24,
                 r.top() + h * 0.06);
    p.setPen(edge);
    p.setBrush(gold);
    p.drawPath(bowl);
    // Stem and base.
    p.drawRect(QRectF(cx - w * 0.035, r.top() + h * 0.60, w * 0.07, h * 0.18));
    p.drawRoundedRect(QRectF(cx - w * 0.16, r.top() + h * 0.78, w * 0.32, h * 0.07), 2, 2);
    p.setBrush(QColor(60, 40, 20));
    p.drawRoundedRect(QRectF(cx - w * 0.20, r.top() + h * 0.85, w * 0.40, h * 0.12), 3, 3);
    // A star on the bowl.
    QPainterPath star;
    const QPointF sc(cx, r.top() + h * 0.28);
    const double ro = std::min(w, h) * 0.09, ri = ro * 0.45;
    for (int i = 0; i < 10; ++i) {
        // Ten points lie 36 degrees apart, alternately at the outer and inner radius. Since y
        // grows downwards, starting at -90 degrees puts the first tip at the top.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? ri : ro;
        const QPointF pt(sc.x() + rad * std::cos(a), sc.y() + rad * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(star);
    p.restore();
}

} // namespace

QPixmap Trophy(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The cup keeps its proportions, centred.
    const double h = size.height(), w = std::min<double>(size.width(), h * 1.1);
    // A size of 300 by 100 gives a cup 110 wide starting at x = 95. If the size is narrower than
    // 1.1 times its height, the full width is used.
    Draw_Cup(p, QRectF((size.width() - w) / 2, 0, w, h));
    return pm;
}

QPixmap Winner_Picture(const QSize& size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(12, 20, 60));
    sky.setColorAt(1, QColor(40, 10, 60));
    p.fillRect(pm.rect(), sky);
    // Spotlight on the cup.
    QRadialGradient spot(QPointF(size.width() / 2.0, size.height() * 0.62), size.height() * 0.55);
    spot.setColorAt(0, QColor(255, 250, 210, 150));
    spot.setColorAt(1, QColor(255, 250, 210, 0));
    p.fillRect(pm.rect(), spot);
    // Confetti.
    const QColor colours[] = {QColor(255, 80, 80), QColor(80, 200, 255), QColor(255, 220, 60),
                              QColor(120, 255, 120), QColor(255, 140, 220)};
    // A fixed seed gives the same confetti on each call, so the picture does not change when it is
    // drawn again. The arithmetic is unsigned because its overflow wraps by definition.
    unsigned seed = 12345;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 1000 / 1000.0 * size.width();
        seed = seed * 1103515245u + 12345u;
        // The random part is 0 to 0.999, so the pieces fall between 20 and just under 98 percent
        // of the height.
        const double y = size.height() * 0.20 + (seed >> 8) % 1000 / 1000.0 * size.height() * 0.78;
        p.save();
        p.translate(x, y);
        p.rotate(double((seed >> 4) % 180));
        p.fillRect(QRectF(-4, -2, 8, 4), colours[i % 5]);
        p.restore();
    }
    const double ch = size.height() * 0.62;
    // The cup is drawn last, over the confetti. Its half width, 0.55 of its height, is taken from
    // the middle to centre it; it reaches from 33 to 95 percent of the picture's height.
    Draw_Cup(p, QRectF(size.width() / 2.0 - ch * 0.55, size.height() * 0.33, ch * 1.1, ch));
    return pm;
}

// boxRect is called several times for a box, so it must return the same place throughout and
// accept each number from 0 to Box_Count - 1.
void Draw_Bracket(QPainter& p, const std::function<QRect(int box)>& boxRect, int frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen line(QColor(255, 255, 255, 210), 3);
    line.setCapStyle(Qt::FlatCap);
    p.setPen(line);
    for (int b = 0; b < TournamentBracket::Box_Count; ++b) {
        const int n = TournamentBracket::Next_Box(b);
        // A negative number means that no box follows, so no line leaves this one.
        if (n < 0) continue;
        const QRect s = boxRect(b), t = boxRect(n);
        // QRect::right() is the last column inside the box, hence the + 1. A box with left 0 and
        // width 100 and a frame of 4 gives x0 = 104; with the next box at 200, x2 is 196 and the
        // bend x1 is 150.
        const int x0 = s.right() + frame + 1, x2 = t.left() - frame;
        const int x1 = (x0 + x2) / 2;
        const int y0 = s.center().y(), y2 = t.center().y();
        p.drawLine(x0, y0, x1, y0);
        p.drawLine(x1, y0, x1, y2);
        p.drawLine(x1, y2, x2, y2);
    }
    // The losers' champion also stands in the grand final.
    {
        const QRect s = boxRect(TournamentBracket::Losers_Champion_Box);
        const QRect t = boxRect(TournamentBracket::Losers_Final_Copy_Box);
        QPen dash(QColor(255, 255, 160, 200), 3, Qt::DashLine);
        p.setPen(dash);
        const int x = s.center().x();
        // The dashed line leaves the source box at its top, crosses 20 pixels below the target's
        // frame and enters the target from below, apart from the solid lines.
        const int y = t.bottom() + frame + 20;
        p.drawLine(x, s.top() - frame, x, y);
        p.drawLine(x, y, t.center().x(), y);
        p.drawLine(t.center().x(), y, t.center().x(), t.bottom() + frame + 1);
    }
    // Frames.
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    for (int b = 0; b < TournamentBracket::Box_Count; ++b)
        p.drawRect(boxRect(b).adjusted(-frame, -frame, frame, frame));
    p.restore();
}

} // namespace Tournament_Pictures
