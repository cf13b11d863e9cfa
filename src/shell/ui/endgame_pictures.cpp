/*
 * Paints the pictures shown at a game's end in code. The public functions at the bottom build a
 * key from a name and a pixel size and pass it to Drawn_Once, which runs the matching Draw
 * function only when Qt's pixmap cache has no such picture. Pictures with a size parameter are
 * laid out as fractions of that size, while the trophy and the line icon use fixed layout units on
 * a pixmap scaled by dp. The cup, star and box helpers are shared between them.
 */
#include "shell/ui/endgame_pictures.h"

#include "platform/ui/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace Endgame::Pictures {

namespace {

// A new QPixmap has undefined content, so it is filled before anything is painted on it.
QPixmap blank(int w, int h, const QColor& fill = Qt::transparent) {
    QPixmap pm(w, h);
    pm.fill(fill);
    return pm;
}

// Outer and inner corners alternate, starting straight up, since y grows downwards and the first
// angle is minus 90 degrees. Five points give ten corners, 36 degrees apart.
QPainterPath star(QPointF c, double outer, double inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A cup in a box of the given size: bowl, handles, stem and base, gold shaded.
void drawCup(QPainter& p, const QRectF& box) {
    const double w = box.width(), h = box.height();
    const double x = box.x(), y = box.y();
    // The shading runs from left to right only, so the y values do not matter; x has to start at
    // the box's own edge, as the gradient uses the painter's coordinates.
    QLinearGradient gold(x, 0, x + w, 0);
    gold.setColorAt(0.0, QColor(0xB8, 0x86, 0x0B));
    gold.setColorAt(0.45, QColor(0xFF, 0xE0, 0x66));
    gold.setColorAt(1.0, QColor(0x9C, 0x6B, 0x00));
    // The lower limit keeps the outline visible on small cups: width 20 would give 0.5 and gets 1,
    // width 80 gets 2.
    const QPen outline(QColor(0x5A, 0x3D, 0x00), std::max(1.0, w / 40));
    p.setPen(outline);

    // Handles behind the bowl.
    QPen handle(QColor(0xD4, 0xA0, 0x17), std::max(2.0, w / 14));
    p.setPen(handle);
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: starting at
    // 90 draws the left half of the ellipse, starting at -90 the right half.
    p.drawArc(QRectF(x + w * 0.02, y + h * 0.08, w * 0.36, h * 0.34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + w * 0.62, y + h * 0.08, w * 0.36, h * 0.34), -90 * 16, 180 * 16);

    p.setPen(outline);
    p.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(x + w * 0.2, y + h * 0.05);
    bowl.lineTo(x + w * 0.8, y + h * 0.05);
    // Two mirrored curves meet at the bowl's foot, at half the width and 0.58 of the height, where
    // the stem begins.
    bowl.cubicTo(x + w * 0.8, y + h * 0.45, x + w * 0.62, y + h * 0.58, x + w * 0.5, y + h * 0.58);
    bowl.cubicTo(x + w * 0.38, y + h * 0.58, x + w * 0.2, y + h * 0.45, x + w * 0.2, y + h * 0.05);
    p.drawPath(bowl);
    // The stem reaches down to 0.78 of the height and the plate below starts at 0.76, so they
    // overlap and no gap shows.
    p.drawRect(QRectF(x + w * 0.45, y + h * 0.58, w * 0.1, h * 0.2));
    p.drawRoundedRect(QRectF(x + w * 0.3, y + h * 0.76, w * 0.4, h * 0.1), 2, 2);
    p.drawRect(QRectF(x + w * 0.24, y + h * 0.86, w * 0.52, h * 0.12));
    // A star on the bowl.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(star(QPointF(x + w * 0.5, y + h * 0.27), w * 0.12, w * 0.05));
}

QPixmap box(int side, const QColor& border, const QColor& fill) {
    QPixmap pm = blank(side, side);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the border lies outside the rectangle, and the margin leaves room for it: side 28
    // has margin 2 and pen 1.5, so the border stops 1.25 pixels from the edge.
    const double m = std::max(1.5, side / 14.0);
    p.setPen(QPen(border, std::max(1.5, side / 20.0)));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(m, m, side - 2 * m, side - 2 * m), side / 8.0, side / 8.0);
    return pm;
}

QPixmap Draw_Tick_Off(int side) {
    return box(side, QColor(0x40, 0x40, 0x40), Qt::white);
}

QPixmap Draw_Tick_On(int side) {
    // The tick is painted over a freshly drawn empty box, so both states share the same frame and
    // size.
    QPixmap pm = Draw_Tick_Off(side);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x1E, 0x9E, 0x3A), std::max(3.0, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath tick;
    tick.moveTo(side * 0.22, side * 0.52);
    tick.lineTo(side * 0.43, side * 0.74);
    tick.lineTo(side * 0.80, side * 0.26);
    p.drawPath(tick);
    return pm;
}

QPixmap Draw_Tick_Inactive(int side) {
    return box(side, QColor(0xA0, 0xA0, 0xA0), QColor(0xC8, 0xC8, 0xC8));
}

QPixmap Draw_Winner_Marker(int w, int h) {
    QPixmap pm = blank(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For 40 by 50 the cup's box starts at 1, 4 and measures 38 by 42, which leaves 4 pixels free
    // above and below.
    drawCup(p, QRectF(1, h * 0.08, w - 2, h * 0.84));
    return pm;
}

QPixmap Draw_Trophy() {
    // Transparent around the cup, so the white disc shows (black would be see-through).
    QPixmap pm = blank(platform::ui::dp(85), platform::ui::dp(78));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the numbers are layout units, not pixels of the scaled pixmap; without this the
    // cup would fit at one scale only.
    platform::ui::drawInLayoutPixels(p);
    // Centred in 85 by 78: 8 units stay free on the left and right, 4 above and below.
    drawCup(p, QRectF(8, 4, 69, 70));
    return pm;
}

QPixmap Draw_Line_Icon() {
    QPixmap pm = blank(platform::ui::dp(36), platform::ui::dp(35), QColor(0x00, 0x80, 0x00));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    platform::ui::drawInLayoutPixels(p);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1.2));
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    p.drawPath(star(QPointF(18, 18.5), 16, 7));
    return pm;
}

QPixmap Draw_Record_Badge(int w, int h) {
    QPixmap pm = blank(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // At 400 by 300 the centre is 200, 135 and the radius 280; the lower corners lie about 259
    // away, just short of the darkest colour.
    QRadialGradient glow(QPointF(w / 2.0, h * 0.45), std::max(w, h) * 0.7);
    glow.setColorAt(0.0, QColor(0xFF, 0xF2, 0xB3));
    glow.setColorAt(0.55, QColor(0xF2, 0xB8, 0x2E));
    glow.setColorAt(1.0, QColor(0xA8, 0x6A, 0x00));
    p.fillRect(pm.rect(), glow);
    // Sun rays from the centre of the upper half.
    const QPointF c(w / 2.0, h * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 45));
    // A full turn has 24 steps of 15 degrees, and taking every second one gives twelve rays with
    // equal gaps.
    for (int i = 0; i < 24; i += 2) {
        const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        // The longer side reaches beyond the farthest corner from this centre, and the pixmap cuts
        // off the rest.
        const double r = std::max(w, h);
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(r * std::cos(a0), r * std::sin(a0)));
        ray.lineTo(c + QPointF(r * std::cos(a1), r * std::sin(a1)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // "NEW RECORD" banner above the record panel.
    drawCup(p, QRectF(c.x() - h * 0.09, h * 0.07, h * 0.18, h * 0.2));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(12, h / 10));
    p.setFont(f);
    const QRectF textBox(0, h * 0.27, w, h * 0.14);
    p.setPen(QColor(0x50, 0x30, 0x00));
    // The darker copy, two pixels right and down, is painted first so that the text lies over its
    // shadow.
    p.drawText(textBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("NEW RECORD"));
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.drawText(textBox, Qt::AlignCenter, QStringLiteral("NEW RECORD"));
    // The height 0.34 is the middle of the text box (0.27 plus half of 0.14), so the stars stand
    // level with the words.
    for (double dx : {-1.0, 1.0})
        p.drawPath(star(QPointF(w / 2.0 + dx * w * 0.27, h * 0.34), h * 0.035, h * 0.015));
    return pm;
}

// A picture drawn once for its name and size and then taken from Qt's pixmap cache: each game end
// shows the same ticks, marker and badge.
QPixmap Drawn_Once(const QString& key, const std::function<QPixmap()>& draw) {
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = draw();
    // The cache may refuse or later drop a picture; the caller still holds a valid one, and the
    // next call draws it again.
    QPixmapCache::insert(key, pm);
    return pm;
}

QString Key(const char* name, int w, int h) {
    // Gives for example "Endgame::Tick_On/24x24". The cache is shared by the whole application, so
    // the prefix keeps these keys apart, and the size gives each size its own entry.
    return QStringLiteral("Endgame::%1/%2x%3").arg(QLatin1String(name)).arg(w).arg(h);
}

} // namespace

QPixmap Tick_On(int side) {
    return Drawn_Once(Key("Tick_On", side, side), [side] { return Draw_Tick_On(side); });
}
QPixmap Tick_Off(int side) {
    return Drawn_Once(Key("Tick_Off", side, side), [side] { return Draw_Tick_Off(side); });
}
QPixmap Tick_Inactive(int side) {
    return Drawn_Once(Key("Tick_Inactive", side, side), [side] { return Draw_Tick_Inactive(side); });
}
QPixmap Winner_Marker(int w, int h) {
    return Drawn_Once(Key("Winner_Marker", w, h), [w, h] { return Draw_Winner_Marker(w, h); });
}
QPixmap Trophy() {
    // The key holds the scaled size, so a different dp scale leads to a new drawing instead of a
    // stretched old one.
    return Drawn_Once(Key("Trophy", platform::ui::dp(85), platform::ui::dp(78)),
                      [] { return Draw_Trophy(); });
}
QPixmap Line_Icon() {
    return Drawn_Once(Key("Line_Icon", platform::ui::dp(36), platform::ui::dp(35)),
                      [] { return Draw_Line_Icon(); });
}
QPixmap Record_Badge(int w, int h) {
    return Drawn_Once(Key("Record_Badge", w, h), [w, h] { return Draw_Record_Badge(w, h); });
}

} // namespace Endgame::Pictures
