/*
 * Paints two pictures with QPainter on transparent pixmaps and returns them by value. The shapes
 * are given in relative measures, twips of a fixed total height for the ring key and fractions of
 * the edge length for the ball, so they scale with the requested size. Nothing is kept between
 * calls: a call paints its picture anew. As with any QPixmap, the GUI application object must
 * exist first.
 */
#include "games/golf/ui/golf_pictures.h"

#include "platform/ui/app_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace golf_look {

namespace {

// One ring of the key. A band starts at the value where the one above it ends; a difference would
// show as a gap or an overlap.
struct Band {
    double from; // twips from the picture's top
    double to;
    QColor fill;
    const char* stroke;
    const char* name;
};

} // namespace

QPixmap Ring_Key_Picture(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double total = 6225.0;
    // Turns twips into pixels: at a height of 415, 1650 of the 6225 twips land at 110.
    auto y = [&](double twips) { return twips / total * height; };
    const Band bands[] = {
        {0, 1650, QColor(30, 30, 30), "5", "Off"},           {1650, 2400, QColor(205, 40, 45), "1", "Double"},
        {2400, 3700, QColor(236, 224, 190), "4", "Single"},  {3700, 4425, QColor(205, 40, 45), "2", "Treble"},
        {4425, total, QColor(236, 224, 190), "3", "Single"},
    };
    // The segment narrows towards the bull at the bottom.
    auto halfWidth = [&](double yy) { return (0.48 - 0.30 * yy / height) * width; };
    const double cx = width / 2.0;
    QFont big(platform::ui::sansFamily());
    big.setBold(true);
    // The lower limits keep the pixel sizes above zero for a tiny picture; at a height of 415 the
    // sizes are 24 and 12.
    big.setPixelSize(std::max(8, height / 17));
    QFont small(platform::ui::sansFamily());
    small.setPixelSize(std::max(7, height / 34));
    for (const Band& b : bands) {
        const double top = y(b.from), bottom = y(b.to);
        QPainterPath path;
        // A trapezoid whose half width shrinks from 0.48 of the picture's width at the top to 0.18
        // at the bottom.
        path.moveTo(cx - halfWidth(top), top);
        path.lineTo(cx + halfWidth(top), top);
        path.lineTo(cx + halfWidth(bottom), bottom);
        path.lineTo(cx - halfWidth(bottom), bottom);
        path.closeSubpath();
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(b.fill);
        p.drawPath(path);
        // The black and red fills have a lightness of 30 and 122 and get white text; the cream
        // one, at 213, gets dark text.
        const bool dark = b.fill.lightness() < 140;
        p.setPen(dark ? Qt::white : QColor(20, 20, 20));
        const QRectF box(0, top, width, bottom - top);
        p.setFont(big);
        // The stroke is centred in the upper three quarters of the band and the name in the lower
        // 55 percent, which puts one above the other.
        p.drawText(box.adjusted(0, 0, 0, -(bottom - top) * 0.25), Qt::AlignCenter,
                   QString::fromLatin1(b.stroke));
        p.setFont(small);
        p.drawText(box.adjusted(0, (bottom - top) * 0.45, 0, 0), Qt::AlignCenter,
                   QString::fromLatin1(b.name));
    }
    p.setPen(QPen(QColor(240, 240, 240), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    return pm;
}

QPixmap Golf_Ball_Picture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // Tee.
    QPainterPath tee;
    tee.moveTo(s * 0.30, s * 0.70);
    tee.lineTo(s * 0.70, s * 0.70);
    tee.lineTo(s * 0.53, s * 0.80);
    tee.lineTo(s * 0.52, s * 0.98);
    tee.lineTo(s * 0.48, s * 0.98);
    tee.lineTo(s * 0.47, s * 0.80);
    tee.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 90));
    p.drawPath(tee);
    // Ball with a soft light and a few dimples.
    const QRectF ball(s * 0.20, s * 0.10, s * 0.60, s * 0.60);
    // The light's centre sits up and left of the ball's centre, so the shade grows towards the
    // lower right.
    QRadialGradient g(ball.center() - QPointF(s * 0.10, s * 0.10), s * 0.40);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(196, 200, 206));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 124, 130), std::max(1.0, s / 60)));
    p.drawEllipse(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 154, 160, 150));
    const double d = s * 0.035;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QPointF c(ball.left() + ball.width() * (0.32 + 0.18 * i),
                            ball.top() + ball.height() * (0.36 + 0.18 * j));
            p.drawEllipse(c, d, d);
        }
    return pm;
}

} // namespace golf_look
