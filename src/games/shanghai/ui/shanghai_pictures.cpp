/*
 * Paints the pictures in code. Each public function takes a transparent pixmap from Blank, draws
 * on it from back to front with an antialiasing QPainter and returns it by value. The scroll
 * parts, the banner and the plate measure by the size that drawInLayoutPixels returns, so their
 * fixed margins are in those units, while Crown and Target_Marker scale from their size argument
 * and pass pen widths through dpF. No state is shared, so the functions can be called in any
 * order.
 */
#include "games/shanghai/ui/shanghai_pictures.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace shanghai_look {

namespace {

// At least one pixel each way: a null pixmap would leave QPainter nothing to paint on. The fill is
// needed because a new QPixmap starts with undefined content.
QPixmap Blank(int w, int h) {
    QPixmap pm(std::max(1, w), std::max(1, h));
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap Scroll_Body(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = platform::ui::drawInLayoutPixels(p);
    const double w = size.width(), h = size.height();
    QLinearGradient paper(0, 0, w, 0);
    // The outer 8 percent on each side fades to a darker tone: with w = 500 that is 40 units.
    paper.setColorAt(0, QColor(214, 188, 140));
    paper.setColorAt(0.08, QColor(244, 230, 196));
    paper.setColorAt(0.92, QColor(244, 230, 196));
    paper.setColorAt(1, QColor(214, 188, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    // The paper stops 6 units short at each side, so the full-width roll painted next juts out
    // over it.
    p.drawRect(QRectF(6, 0, w - 12, h));
    // The top roll.
    QLinearGradient roll(0, 0, 0, 28);
    roll.setColorAt(0, QColor(150, 110, 60));
    roll.setColorAt(0.5, QColor(236, 214, 170));
    roll.setColorAt(1, QColor(170, 130, 80));
    p.setBrush(roll);
    p.drawRoundedRect(QRectF(0, 0, w, 28), 12, 12);
    p.setPen(QPen(QColor(120, 84, 40), 1.5));
    p.drawLine(QPointF(8, 0), QPointF(8, h));
    p.drawLine(QPointF(w - 8, 0), QPointF(w - 8, h));
    return pm;
}

QPixmap Scroll_Roll(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = platform::ui::drawInLayoutPixels(p);
    const double w = size.width(), h = size.height();
    QLinearGradient roll(0, 0, 0, h);
    roll.setColorAt(0, QColor(170, 130, 80));
    roll.setColorAt(0.45, QColor(240, 220, 180));
    roll.setColorAt(1, QColor(130, 92, 48));
    p.setPen(QPen(QColor(100, 70, 35), 1.5));
    p.setBrush(roll);
    // Half the height as radius turns the ends into half circles, and the inset of 1 leaves room
    // for the outer half of the 1.5 wide pen.
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), h / 2.0, h / 2.0);
    return pm;
}

QPixmap Banner(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = platform::ui::drawInLayoutPixels(p);
    const double w = size.width(), h = size.height();
    QPainterPath ribbon;
    // Depth of the notch in each ribbon tail. With h = 100 the ribbon spans y 20 to 100 and its
    // ends cut in 25 units at y 60.
    const double n = h * 0.25;
    ribbon.moveTo(0, h * 0.2);
    ribbon.lineTo(w, h * 0.2);
    ribbon.lineTo(w - n, h * 0.6);
    ribbon.lineTo(w, h);
    ribbon.lineTo(0, h);
    ribbon.lineTo(n, h * 0.6);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(90, 0, 0), 3));
    p.setBrush(QColor(160, 20, 20));
    p.drawPath(ribbon);
    QPainterPath band;
    // The band goes over the ribbon and leaves 8 percent of the width free at each side, where the
    // tails show.
    band.addRoundedRect(QRectF(w * 0.08, 0, w * 0.84, h * 0.82), 14, 14);
    QLinearGradient red(0, 0, 0, h);
    red.setColorAt(0, QColor(235, 50, 40));
    red.setColorAt(1, QColor(170, 15, 15));
    p.setBrush(red);
    p.drawPath(band);
    p.setPen(QPen(QColor(255, 214, 64), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.08 + 8, 8, w * 0.84 - 16, h * 0.82 - 16), 10, 10);
    QFont f(platform::ui::sansFamily());
    f.setBold(true);
    int pixels = std::max(8, int(h * 0.46));
    f.setPixelSize(pixels);
    // Shrinks a pixel at a time until the word leaves 20 units free at each side of the band: w =
    // 500 gives 420 - 40 = 380. At 8 pixels it stops, fitting or not.
    while (pixels > 8 && QFontMetrics(f).horizontalAdvance(QStringLiteral("SHANGHAI!")) > w * 0.84 - 40) {
        pixels -= 1;
        f.setPixelSize(pixels);
    }
    p.setFont(f);
    p.setPen(QColor(255, 222, 80));
    p.drawText(QRectF(w * 0.08, 0, w * 0.84, h * 0.82), Qt::AlignCenter, QStringLiteral("SHANGHAI!"));
    return pm;
}

QPixmap Gold_Plate(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = platform::ui::drawInLayoutPixels(p);
    const double w = size.width(), h = size.height();
    QLinearGradient gold(0, 0, 0, h);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(0.5, QColor(222, 172, 40));
    gold.setColorAt(1, QColor(170, 120, 20));
    p.setPen(QPen(QColor(120, 80, 10), 2));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 10, 10);
    return pm;
}

QPixmap Crown(int size) {
    QPixmap pm = Blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPainterPath crown;
    crown.moveTo(s * 0.1, s * 0.75);
    crown.lineTo(s * 0.05, s * 0.3);
    crown.lineTo(s * 0.3, s * 0.5);
    crown.lineTo(s * 0.5, s * 0.15);
    crown.lineTo(s * 0.7, s * 0.5);
    crown.lineTo(s * 0.95, s * 0.3);
    crown.lineTo(s * 0.9, s * 0.75);
    crown.closeSubpath();
    p.setPen(QPen(QColor(110, 70, 0), platform::ui::dpF(1.5)));
    p.setBrush(QColor(255, 200, 30));
    p.drawPath(crown);
    p.drawRect(QRectF(s * 0.1, s * 0.75, s * 0.8, s * 0.12));
    return pm;
}

QPixmap Target_Marker(int size, const QColor& colour, double dx, double dy) {
    QPixmap pm = Blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = size / 2.0;
    const double len = std::hypot(dx, dy);
    // Unit vector towards the target; (30, -40) has length 50 and gives (0.6, -0.8). A zero vector
    // cannot be divided by its length, so it falls back to straight down, as y grows downwards.
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 1;
    // An arrow head pointing at the number, drawn round its middle.
    QPainterPath arrow;
    const double r = size * 0.48;
    const QPointF tip(c + ux * r, c + uy * r);
    const QPointF back(c - ux * r * 0.6, c - uy * r * 0.6);
    // At right angles to the direction, so back plus and minus side are the two barbs. For size
    // 100 pointing right, r is 48, the tip is at x 98, the barbs at x 21.2 and the notch between
    // them at x 40.4.
    const QPointF side(-uy * r * 0.8, ux * r * 0.8);
    arrow.moveTo(tip);
    arrow.lineTo(back + side);
    arrow.lineTo(QPointF(c - ux * r * 0.2, c - uy * r * 0.2));
    arrow.lineTo(back - side);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), platform::ui::dpF(3)));
    p.setBrush(colour);
    p.drawPath(arrow);
    return pm;
}

} // namespace shanghai_look
