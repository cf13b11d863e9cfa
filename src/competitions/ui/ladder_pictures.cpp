/*
 * Paints the pictures in memory with QPainter instead of loading image files. Each image function
 * makes a new QImage, draws into it from back to front and returns it by value, so nothing is
 * shared between calls and their order is free. Drag_Cursor is the one function that builds on
 * another: it turns the image from Drag_Picture into a cursor.
 */
#include "competitions/ui/ladder_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>

namespace Ladder_Pictures {

QImage Background(QSize size) {
    // A new QImage holds undefined pixels; the gradient fill below covers the whole rectangle, so
    // no separate clearing is needed.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(34, 46, 40));
    g.setColorAt(1, QColor(12, 18, 15));
    p.fillRect(img.rect(), g);
    // A faint felt weave.
    p.setPen(QColor(255, 255, 255, 8));
    // The lines fall at 45 degrees, moving right by the height on their way down. Starting at
    // minus the height lets the first one end at the lower left corner, so the weave also covers
    // the left side.
    for (int x = -size.height(); x < size.width(); x += 9) p.drawLine(x, 0, x + size.height(), size.height());
    return img;
}

QImage Wood(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(128, 78, 40));
    g.setColorAt(0.5, QColor(150, 94, 50));
    g.setColorAt(1, QColor(110, 64, 32));
    p.fillRect(img.rect(), g);
    // Grain: gently waving lines, darker and lighter.
    for (int i = 0; i < size.height(); i += 7) {
        // One grain line is a polyline with a point every 24 pixels. The row i enters the phase of
        // both sines, so neighbouring lines do not wave in step.
        QPainterPath path;
        path.moveTo(0, i);
        for (int x = 0; x <= size.width(); x += 24)
            path.lineTo(x, i + 3.0 * std::sin(x / 90.0 + i * 0.37) + 1.5 * std::sin(x / 23.0 + i));
        // i grows in steps of 7, so i % 3 is 0 at 0, 21, 42 and so on: every third line is the
        // light one.
        p.setPen(QPen(i % 3 ? QColor(90, 52, 24, 70) : QColor(190, 130, 80, 60), 1.2));
        p.drawPath(path);
    }
    // A few knots.
    const QPointF knots[] = {{0.18, 0.3}, {0.62, 0.72}, {0.85, 0.2}};
    for (const QPointF& k : knots) {
        const QPointF c(k.x() * size.width(), k.y() * size.height());
        // Three rings for each knot, with r at 14, 10 and 6, stretched 1.8 times in width to
        // follow the grain.
        for (int r = 14; r > 2; r -= 4) {
            p.setPen(QPen(QColor(80, 45, 20, 110), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r * 1.8, r);
        }
    }
    // Bevelled edge.
    p.setPen(QPen(QColor(70, 40, 18), 6));
    // A pen 6 wide, centred 3 pixels inside, just reaches the image edge without being cut off.
    // The light line at 8 pixels then lies inside the dark one.
    p.setBrush(Qt::NoBrush);
    p.drawRect(img.rect().adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(200, 150, 100, 120), 2));
    p.drawRect(img.rect().adjusted(8, 8, -8, -8));
    return img;
}

QImage Pad(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded body are never painted, so they must be cleared to
    // transparent first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 4));
    p.setBrush(QColor(45, 45, 48));
    p.drawRoundedRect(QRectF(img.rect()).adjusted(2, 2, -2, -2), 28, 28);
    QLinearGradient screen(0, 0, 0, size.height());
    screen.setColorAt(0, QColor(26, 60, 92));
    screen.setColorAt(1, QColor(10, 28, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(img.rect()).adjusted(22, 22, -22, -22), 12, 12);
    return img;
}

QImage Indicator(bool lit, int side) {
    // The lower limit keeps the radius positive: a side of 8 gives r = 2, while a side of 4 would
    // give 0.
    side = std::max(side, 8);
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side / 2.0, side / 2.0);
    const double r = side / 2.0 - 2;
    // The centre of the glow sits up and to the left of the lamp's centre, which makes the disc
    // look like a lit sphere.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    if (lit) {
        g.setColorAt(0, QColor(210, 255, 200));
        g.setColorAt(0.5, QColor(40, 220, 40));
        g.setColorAt(1, QColor(0, 110, 0));
    } else {
        g.setColorAt(0, QColor(120, 120, 120));
        g.setColorAt(1, QColor(40, 40, 40));
    }
    p.setPen(QPen(QColor(15, 15, 15), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    return img;
}

QImage Drag_Picture(const QString& icon) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tan(0xD9, 0xCA, 0x8E);
    if (icon == QLatin1String("imgDrag") || icon == QLatin1String("imgSwap") || icon == QLatin1String("imgDrop")) {
        // A small tag plate.
        p.setPen(QPen(tan, 2));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(3, 3, 22, 12));
        p.setPen(QPen(tan, 1.5));
        p.drawLine(QPointF(7, 9), QPointF(21, 9));
    }
    QPen arrow(QColor(255, 255, 255), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen outline(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Strokes the path twice, 5 wide in black and then 2.5 wide in white, so a dark rim of 1.25
    // pixels stays on both sides and the arrow reads on light and dark grounds.
    auto stroke = [&](const QPainterPath& path) {
        p.setBrush(Qt::NoBrush);
        p.setPen(outline);
        p.drawPath(path);
        p.setPen(arrow);
        p.drawPath(path);
    };
    if (icon == QLatin1String("imgSwap")) {
        // Two separate arrows in one path, down at x = 10 and up at x = 22; each moveTo starts a
        // new piece without a joining line.
        QPainterPath path;
        path.moveTo(10, 20); path.lineTo(10, 29); path.moveTo(7, 26); path.lineTo(10, 29); path.lineTo(13, 26);
        path.moveTo(22, 29); path.lineTo(22, 20); path.moveTo(19, 23); path.lineTo(22, 20); path.lineTo(25, 23);
        stroke(path);
    } else if (icon == QLatin1String("imgDrop")) {
        QPainterPath path;
        path.moveTo(16, 18); path.lineTo(16, 29); path.moveTo(11, 24); path.lineTo(16, 29); path.lineTo(21, 24);
        stroke(path);
    } else if (icon != QLatin1String("imgDrag")) {
        // Any unknown name ends here, while "imgDrag" matches no branch and keeps the bare plate.
        // No brush has been set on this route, so the ring stays hollow.
        p.setPen(QPen(Qt::black, 6));
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.setPen(QPen(QColor(220, 0, 0), 3.5));
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
    }
    return img;
}

QCursor Drag_Cursor(const QString& icon) {
    // The hot spot (16, 16) is the middle of the 32 pixel picture.
    return QCursor(QPixmap::fromImage(Drag_Picture(icon)), 16, 16);
}

} // namespace Ladder_Pictures
