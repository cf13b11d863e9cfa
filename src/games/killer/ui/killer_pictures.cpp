/*
 * Draws the small pictures of the Killer screen in code, so no image files are loaded. Each
 * picture function takes a transparent pixmap from the shared helper, paints on it with
 * antialiasing and returns it by value, with no state kept between calls. Shapes are placed as
 * fractions of the requested size, while pen widths have a lower limit in pixels so that outlines
 * stay visible in tiny pictures.
 */
#include "games/killer/ui/killer_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace killer_look {

namespace {
// Sizes below 1 are raised to 1, because a QPainter can't paint on a null pixmap. The fill is
// needed too: a new QPixmap starts with undefined contents.
QPixmap Blank(int w, int h) {
    QPixmap pm(std::max(1, w), std::max(1, h));
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

QPixmap Tally_Picture(int lives, int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Stroke and spacing follow the height alone; the width only limits how many strokes fit.
    const double stroke = std::max(3.0, height * 0.13);
    const double gap = stroke * 2.2;
    const double top = height * 0.15, bottom = height * 0.85;
    QPen pen(QColor(215, 20, 20), stroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    for (int k = 0; k < lives; ++k) {
        const double x = stroke + k * gap;
        // Strokes that would be cut off at the right edge are dropped, so the tally can show fewer
        // than lives. At 60 by 40 the stroke is 5.2 and the gap 11.44: the fifth stroke stands at
        // 50.96, and a sixth at 62.4 would pass the limit of 57.4.
        if (x > width - stroke / 2) break;
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    return pm;
}

QPixmap Heart_Picture(int size) {
    QPixmap pm = Blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPainterPath heart;
    // The outline runs from the bottom tip up the left side to the notch, then down the right side
    // with control points mirrored about 0.5. It ends where it began, so it needs no closing call.
    heart.moveTo(s * 0.5, s * 0.88);
    heart.cubicTo(s * 0.08, s * 0.58, s * 0.02, s * 0.30, s * 0.22, s * 0.18);
    heart.cubicTo(s * 0.36, s * 0.10, s * 0.47, s * 0.18, s * 0.5, s * 0.30);
    heart.cubicTo(s * 0.53, s * 0.18, s * 0.64, s * 0.10, s * 0.78, s * 0.18);
    heart.cubicTo(s * 0.98, s * 0.30, s * 0.92, s * 0.58, s * 0.5, s * 0.88);
    p.setPen(QPen(QColor(90, 0, 0), std::max(1.0, s * 0.04)));
    p.setBrush(QColor(220, 20, 40));
    p.drawPath(heart);
    return pm;
}

QPixmap Skull_Picture(int size) {
    QPixmap pm = Blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(QPen(QColor(10, 10, 10), std::max(1.0, s * 0.04)));
    p.setBrush(QColor(245, 242, 230));
    p.drawEllipse(QRectF(s * 0.16, s * 0.08, s * 0.68, s * 0.60));
    // The jaw overlaps the cranium and must be drawn after it to cover the lower part of its
    // outline.
    p.drawRoundedRect(QRectF(s * 0.30, s * 0.56, s * 0.40, s * 0.28), s * 0.05, s * 0.05);
    // This dark brush fills the nose as well as the eyes.
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QRectF(s * 0.27, s * 0.30, s * 0.17, s * 0.17));
    p.drawEllipse(QRectF(s * 0.56, s * 0.30, s * 0.17, s * 0.17));
    QPainterPath nose;
    nose.moveTo(s * 0.5, s * 0.50);
    nose.lineTo(s * 0.45, s * 0.60);
    nose.lineTo(s * 0.55, s * 0.60);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(QColor(10, 10, 10), std::max(1.0, s * 0.03)));
    for (double x : {0.40, 0.5, 0.60}) p.drawLine(QPointF(s * x, s * 0.70), QPointF(s * x, s * 0.84));
    return pm;
}

QPixmap Killer_Mark_Picture(int size) {
    QPixmap pm = Blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF c(s / 2, s / 2);
    p.setPen(QPen(QColor(200, 0, 0), std::max(2.0, s * 0.08)));
    // Without a fill, the ring leaves the board or row behind it visible.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.34, s * 0.34);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(c, s * 0.08, s * 0.08);
    p.setPen(QPen(QColor(20, 20, 20), std::max(2.0, s * 0.06)));
    // Each hair crosses the ring, whose edge is at 0.16, and stops at 0.28, short of the centre
    // dot that starts at 0.42.
    p.drawLine(QPointF(s * 0.5, s * 0.04), QPointF(s * 0.5, s * 0.28));
    p.drawLine(QPointF(s * 0.5, s * 0.72), QPointF(s * 0.5, s * 0.96));
    p.drawLine(QPointF(s * 0.04, s * 0.5), QPointF(s * 0.28, s * 0.5));
    p.drawLine(QPointF(s * 0.72, s * 0.5), QPointF(s * 0.96, s * 0.5));
    return pm;
}

} // namespace killer_look
