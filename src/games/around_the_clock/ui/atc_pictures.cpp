/*
 * Paints the pictures with QPainter on transparent pixmaps, so only the drawn shapes cover what
 * lies behind them. The painting functions take their measures from the pixmap that Blank returns,
 * not from their arguments, because Blank may have enlarged them. Nothing is cached: a call paints
 * anew and shares no state with others.
 */
#include "games/around_the_clock/ui/atc_pictures.h"

#include "platform/ui/app_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace atc_look {

namespace {

// Raises both sides to at least 1, since a QPixmap with a zero side is null and cannot be painted
// on.
QPixmap Blank(int width, int height) {
    QPixmap pm(std::max(1, width), std::max(1, height));
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap Scroll_Body(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 3 pixels a side, so the roll drawn later over the full width juts out beyond the
    // paper.
    const QRectF r(3, 0, pm.width() - 6, pm.height());
    QLinearGradient paper(r.topLeft(), r.topRight());
    paper.setColorAt(0.0, QColor(214, 188, 140));
    paper.setColorAt(0.08, QColor(240, 224, 188));
    paper.setColorAt(0.5, QColor(248, 236, 206));
    paper.setColorAt(0.92, QColor(240, 224, 188));
    paper.setColorAt(1.0, QColor(214, 188, 140));
    p.setPen(QPen(QColor(120, 84, 40), 2));
    p.setBrush(paper);
    p.drawRect(r);
    // The top roll.
    const int roll = std::min(26, pm.height() / 3);
    QLinearGradient rollShade(0, 0, 0, roll);
    rollShade.setColorAt(0, QColor(196, 160, 104));
    rollShade.setColorAt(0.5, QColor(236, 214, 170));
    rollShade.setColorAt(1, QColor(170, 132, 80));
    p.setBrush(rollShade);
    p.drawRoundedRect(QRectF(0, 1, pm.width(), roll), roll / 2.0, roll / 2.0);
    return pm;
}

QPixmap Scroll_End(int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, pm.height());
    shade.setColorAt(0, QColor(170, 132, 80));
    shade.setColorAt(0.45, QColor(236, 214, 170));
    shade.setColorAt(1, QColor(150, 112, 62));
    p.setPen(QPen(QColor(120, 84, 40), 2));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(1, 1, pm.width() - 2, pm.height() - 2), pm.height() / 2.0, pm.height() / 2.0);
    return pm;
}

QPixmap Marker_Picture(int number, int width, int height) {
    QPixmap pm = Blank(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(pm.width(), pm.height()) - 3.0;
    const QRectF disc((pm.width() - d) / 2.0, (pm.height() - d) / 2.0, d, d);
    p.setPen(QPen(QColor(40, 30, 0), 1.5));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(disc);
    QFont f(platform::ui::sansFamily());
    f.setBold(true);
    // A 30 by 36 picture gives d = 27 and a font of int(18.9) = 18 pixels; 6 is the floor for tiny
    // pictures.
    f.setPixelSize(std::max(6, int(d * 0.7)));
    p.setFont(f);
    p.setPen(QColor(24, 24, 24));
    p.drawText(disc, Qt::AlignCenter, QString::number(number));
    return pm;
}

} // namespace atc_look
