#include "games/cricket/ui/cricket_marks_drawing.h"

#include "platform/ui/app_look.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cricket_look {

QColor Slate() { return QColor(0x1f, 0x3d, 0x2c); }
QColor Chalk_Blue() { return QColor(0xa6, 0xdc, 0xff); }
QColor Chalk_White() { return QColor(0xf2, 0xf0, 0xe6); }

namespace {

// A dot of the colour (with its alpha) and the area given, centred at (x, y) in pixels, blended
// straight into the pixels of a picture in 32-bit premultiplied (or opaque) colours: each of the
// four pixels around the centre takes its share of the dot. For dots of a pixel or two, many at a
// time, where one painted ellipse each would cost far more than the pixels they touch.
void Splat(QImage& picture, double x, double y, double area, const QColor& colour) {
    x -= 0.5;
    y -= 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double share[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const double alpha = colour.alphaF() * area;
    const double r = colour.redF() * 255, g = colour.greenF() * 255, b = colour.blueF() * 255;
    for (int k = 0; k < 4; ++k) {
        const int px = x0 + (k & 1), py = y0 + (k >> 1);
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) continue;
        auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(py)) + px;
        const double a = std::min(1.0, alpha * share[k]), keep = 1.0 - a;
        const QRgb d = *pixel;
        *pixel = qRgba(int(qRed(d) * keep + r * a + 0.5), int(qGreen(d) * keep + g * a + 0.5),
                       int(qBlue(d) * keep + b * a + 0.5), int(qAlpha(d) * keep + 255 * a + 0.5));
    }
}

// The picture a painter draws on, for writing its pixels between the painter's own strokes: when it
// is a picture in 32-bit premultiplied colours and the painter's units are its pixels.
QImage* Pixels_Of(QPainter& p) {
    QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image || !p.transform().isIdentity()) return nullptr;
    auto* picture = static_cast<QImage*>(device);
    const QImage::Format f = picture->format();
    return f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_RGB32 ? picture : nullptr;
}

// Slate with faint smudges of old chalk, the same for the same size and seed; for a painter whose
// units are the pixels of its device. The gradient and the smudges are soft and faint: they are
// drawn at a quarter of the size and smoothed up, then the fine grain goes straight onto the pixels
// (drawn one ellipse at a time at full size, the slate of the scoreboard took most of the time the
// Cricket screen needed to open).
void Paint_Slate(QPainter& p, const QRectF& r, quint32 seed) {
    const QRect area = r.toAlignedRect();
    if (area.isEmpty()) return;
    constexpr int kShrink = 4;
    QImage small((area.width() + kShrink - 1) / kShrink + 1, (area.height() + kShrink - 1) / kShrink + 1,
                 QImage::Format_RGB32);
    small.fill(Slate());
    QRandomGenerator rnd(seed);
    const int smudges = int(r.width() * r.height() / 900) + 6;
    {
        QPainter s(&small);
        s.setRenderHint(QPainter::Antialiasing);
        s.scale(1.0 / kShrink, 1.0 / kShrink);
        s.translate(-area.topLeft());
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Slate().lighter(108));
        g.setColorAt(1, Slate().darker(112));
        s.fillRect(r, g);
        s.setPen(Qt::NoPen);
        for (int i = 0; i < smudges; ++i) {
            const double x = r.left() + rnd.bounded(r.width());
            const double y = r.top() + rnd.bounded(r.height());
            const double rx = 4 + rnd.bounded(std::max(6.0, r.width() / 6));
            const double ry = 2 + rnd.bounded(std::max(4.0, r.height() / 14));
            s.setBrush(QColor(255, 255, 255, 3 + rnd.bounded(5)));
            s.drawEllipse(QPointF(x, y), rx, ry);
        }
    }
    QImage slate = small.scaled(small.width() * kShrink, small.height() * kShrink, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation)
                       .copy(0, 0, area.width(), area.height());
    // Fine grain: dark dots of 0.6 pixels' radius.
    constexpr double kDotArea = M_PI * 0.6 * 0.6;
    for (int i = 0; i < smudges * 6; ++i) {
        const double x = r.left() + rnd.bounded(r.width()) - area.left();
        const double y = r.top() + rnd.bounded(r.height()) - area.top();
        Splat(slate, x, y, kDotArea, QColor(0, 0, 0, 18 + rnd.bounded(20)));
    }
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawImage(area.topLeft(), slate);
    p.restore();
}

// A polyline walked by its length: the point and the direction at a share of the whole length.
class Polyline_Walk {
  public:
    explicit Polyline_Walk(const std::vector<QPointF>& pts) : pts_(pts), at_(pts.size(), 0.0) {
        for (std::size_t i = 1; i < pts.size(); ++i)
            at_[i] = at_[i - 1] + std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
    }
    double length() const { return at_.back(); }
    // The point at share t of the length, and the angle of the line there (counter-clockwise from
    // the x axis, with y growing downwards, in radians).
    QPointF point(double t, double* angle) const {
        const double want = std::clamp(t, 0.0, 1.0) * length();
        std::size_t i = std::size_t(std::upper_bound(at_.begin() + 1, at_.end() - 1, want) - at_.begin());
        // Past a segment of no length, to one that has a direction.
        while (i + 1 < at_.size() && at_[i] == at_[i - 1]) ++i;
        const QPointF a = pts_[i - 1], b = pts_[i];
        const double span = at_[i] - at_[i - 1];
        const double f = span > 0 ? (want - at_[i - 1]) / span : 0.0;
        *angle = std::atan2(-(b.y() - a.y()), b.x() - a.x());
        return a + (b - a) * f;
    }

  private:
    const std::vector<QPointF>& pts_;
    std::vector<double> at_;
};

// A chalk stroke along a polyline: a soft wide pass, the solid stroke, then small gaps where the
// chalk skipped over the grain of the board.
void Chalk_Path(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& chalk, quint32 seed) {
    if (pts.size() < 2) return;
    QPainterPath path(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    QColor soft = chalk;
    soft.setAlpha(60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(soft, width * 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QColor solid = chalk;
    solid.setAlpha(230);
    p.setPen(QPen(solid, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    QRandomGenerator rnd(seed);
    const Polyline_Walk walk(pts);
    const int gaps = int(walk.length() * width / 9);
    p.setPen(Qt::NoPen);
    QImage* pixels = Pixels_Of(p);
    for (int i = 0; i < gaps; ++i) {
        const double t = rnd.bounded(1.0);
        double ang = 0;
        const QPointF at = walk.point(t, &ang);
        const double off = (rnd.bounded(1.0) - 0.5) * width;
        const QPointF q(at.x() + off * std::sin(ang), at.y() + off * std::cos(ang));
        QColor gap = Slate();
        gap.setAlpha(90 + rnd.bounded(120));
        const double rx = 0.5 + rnd.bounded(width / 5.0), ry = 0.5 + rnd.bounded(width / 6.0);
        if (pixels) {
            Splat(*pixels, q.x(), q.y(), M_PI * rx * ry, gap);
        } else {
            p.setBrush(gap);
            p.drawEllipse(q, rx, ry);
        }
    }
}

// A hand-drawn line: slightly bowed, ends a little uneven.
void Chalk_Line(QPainter& p, QPointF a, QPointF b, double width, const QColor& chalk, quint32 seed) {
    QRandomGenerator rnd(seed ^ 0x9e3779b9u);
    std::vector<QPointF> pts;
    const int steps = 12;
    const double bow = (rnd.bounded(1.0) - 0.5) * width * 1.2;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF();
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double s = std::sin(t * M_PI) * bow + (rnd.bounded(1.0) - 0.5) * width * 0.12;
        pts.push_back(a + d * t + n * s);
    }
    Chalk_Path(p, pts, width, chalk, seed);
}

// A hand-drawn circle: a little more than a full turn, so the ends overlap as a real one does.
void Chalk_Circle(QPainter& p, QPointF c, double r, double width, const QColor& chalk, quint32 seed) {
    QRandomGenerator rnd(seed ^ 0x51ed270bu);
    std::vector<QPointF> pts;
    const int steps = 64;
    const double start = -2.2;
    const double turn = 2 * M_PI + 0.35;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = start + turn * t;
        const double rr = r * (1.0 + 0.035 * std::sin(a * 2 + 0.7) - 0.03 * t) + (rnd.bounded(1.0) - 0.5) * width * 0.1;
        pts.push_back(QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * 0.97));
    }
    Chalk_Path(p, pts, width, chalk, seed);
}

QFont Chalk_Font(double pixelSize, bool bold = true) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(std::max(1, int(pixelSize)));
    f.setBold(bold);
    return f;
}

// Text in chalk: a soft halo under solid letters.
void Chalk_Text(QPainter& p, const QRectF& r, const QString& text, double pixelSize, const QColor& chalk) {
    p.setFont(Chalk_Font(pixelSize));
    QColor halo = chalk;
    halo.setAlpha(50);
    p.setPen(halo);
    for (const QPointF& o : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        p.drawText(r.translated(o), Qt::AlignCenter, text);
    QColor solid = chalk;
    solid.setAlpha(235);
    p.setPen(solid);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

namespace {

QPixmap Draw_Mark_Picture(CricketMark mark, int side) {
    QImage pm(side, side, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Slate());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Paint_Slate(p, QRectF(0, 0, side, side), 7u + quint32(side));
    const double w = std::max(2.0, side * 0.085);
    const double m = side * 0.24;
    const QColor chalk = Chalk_Blue();
    const QPointF c(side / 2.0, side / 2.0);
    const bool slash = mark == CricketMark::Single || mark == CricketMark::SingleClosed;
    const bool cross = mark == CricketMark::Double || mark == CricketMark::DoubleClosed;
    const bool circle = mark == CricketMark::Closed || mark == CricketMark::SingleClosed ||
                        mark == CricketMark::DoubleClosed;
    const double inner = circle ? side * 0.31 : side * 0.36;
    if (slash || cross) {
        // One slash from bottom left to top right; the X adds the other one.
        Chalk_Line(p, QPointF(c.x() - inner * 0.78, c.y() + inner * 0.8), QPointF(c.x() + inner * 0.8, c.y() - inner * 0.78),
                   w, chalk, 11u);
    }
    if (cross)
        Chalk_Line(p, QPointF(c.x() - inner * 0.78, c.y() - inner * 0.8), QPointF(c.x() + inner * 0.8, c.y() + inner * 0.78),
                   w, chalk, 23u);
    if (circle) Chalk_Circle(p, c, side / 2.0 - m * 0.55, w, chalk, 37u);
    p.end();
    return QPixmap::fromImage(std::move(pm));
}

bool Same_Plan(const Board_Plan& a, const Board_Plan& b) {
    return a.width == b.width && a.height == b.height && a.numberCells == b.numberCells &&
           a.player1Column == b.player1Column && a.player2Column == b.player2Column &&
           a.namesTop == b.namesTop && a.namesBottom == b.namesBottom && a.scoresTop == b.scoresTop &&
           a.scoresBottom == b.scoresBottom;
}

QPixmap Draw_Board_Picture(const Board_Plan& plan) {
    QImage pm(plan.width, plan.height, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, plan.width, plan.height);
    const double frame = std::max(8.0, plan.width * 0.022);

    // Wooden frame with a bevel.
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0.0, QColor(0x8a, 0x5a, 0x2b));
    wood.setColorAt(0.5, QColor(0x6b, 0x40, 0x1c));
    wood.setColorAt(1.0, QColor(0x4a, 0x2b, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(outer, frame * 0.8, frame * 0.8);
    // The grain of the wood shows on the frame only: a line that runs over the slate alone between
    // the frame's sides is drawn at its two ends.
    QRandomGenerator grain(99u);
    const double side = frame + 4;
    for (int i = 0; i < 70; ++i) {
        const double y = grain.bounded(plan.height);
        p.setPen(QPen(QColor(40, 20, 5, 40 + grain.bounded(40)), 1));
        const QLineF line(QPointF(0, y), QPointF(plan.width, y + grain.bounded(6.0) - 3));
        if (std::min(line.y1(), line.y2()) < frame + 2 || std::max(line.y1(), line.y2()) > plan.height - frame - 2 ||
            plan.width <= 2 * side) {
            p.drawLine(line);
            continue;
        }
        p.drawLine(QLineF(line.p1(), line.pointAt(side / plan.width)));
        p.drawLine(QLineF(line.pointAt(1 - side / plan.width), line.p2()));
    }
    p.setPen(QPen(QColor(255, 220, 170, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), frame * 0.8, frame * 0.8);

    const QRectF slate = outer.adjusted(frame, frame, -frame, -frame);
    p.setPen(QPen(QColor(20, 10, 2), 3));
    p.drawRect(slate.adjusted(-1, -1, 1, 1));
    p.setPen(Qt::NoPen);
    Paint_Slate(p, slate, 4242u);

    // Ruled lines: the band of names, the three columns, a line between rows, the scores band.
    const QColor line = Chalk_White();
    const double lw = std::max(1.5, plan.width * 0.0032);
    QColor faint = line;
    faint.setAlpha(150);
    quint32 seed = 100;
    const double left = slate.left() + frame * 0.9, right = slate.right() - frame * 0.9;
    Chalk_Line(p, QPointF(left, plan.namesBottom), QPointF(right, plan.namesBottom), lw, faint, seed++);
    Chalk_Line(p, QPointF(left, plan.scoresTop), QPointF(right, plan.scoresTop), lw, faint, seed++);
    // The columns' lines start under the band of names: a name wider than its column (as wide as
    // its label may grow) stands over the column as its heading, never across a line.
    for (const QRect& col : {plan.player1Column, plan.player2Column}) {
        Chalk_Line(p, QPointF(col.left() - lw * 2, plan.namesBottom),
                   QPointF(col.left() - lw * 2, plan.scoresTop), lw, faint, seed++);
        Chalk_Line(p, QPointF(col.right() + lw * 2, plan.namesBottom),
                   QPointF(col.right() + lw * 2, plan.scoresTop), lw, faint, seed++);
    }
    // Rules between the rows, across the three columns only.
    const double rowsLeft = plan.player1Column.left() - lw * 6;
    const double rowsRight = plan.player2Column.right() + lw * 6;
    for (std::size_t i = 1; i < plan.numberCells.size(); ++i) {
        const double y = (plan.numberCells[i - 1].bottom() + plan.numberCells[i].top()) / 2.0;
        QColor rule = line;
        rule.setAlpha(70);
        Chalk_Line(p, QPointF(rowsLeft, y), QPointF(rowsRight, y), lw * 0.7, rule, seed++);
    }

    // The numbers and "Bull".
    static const char* const names[7] = {"20", "19", "18", "17", "16", "15", "Bull"};
    for (std::size_t i = 0; i < plan.numberCells.size(); ++i) {
        const QRect& r = plan.numberCells[i];
        const double size = i == 6 ? r.height() * 0.5 : r.height() * 0.66;
        Chalk_Text(p, r, QString::fromLatin1(names[i]), size, line);
    }
    // A small tray of chalk dust along the bottom edge.
    QLinearGradient tray(QPointF(0, plan.height - frame), QPointF(0, plan.height));
    tray.setColorAt(0, QColor(255, 255, 255, 30));
    tray.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(tray);
    p.drawRect(QRectF(slate.left(), slate.bottom() - frame * 0.8, slate.width(), frame * 0.8));
    p.end();
    return QPixmap::fromImage(std::move(pm));
}

} // namespace

// The pictures are the same for the same size (their chalk grain has fixed seeds), and drawing them
// is the slowest part of opening the Cricket screen: each is drawn once for a size and kept.
QPixmap Mark_Picture(CricketMark mark, int side) {
    struct Made {
        int side = 0;
        QPixmap picture;
    };
    static std::array<Made, 6> made;
    const auto index = std::size_t(mark);
    if (index >= made.size()) return Draw_Mark_Picture(mark, side);
    Made& m = made[index];
    if (m.picture.isNull() || m.side != side) m = {side, Draw_Mark_Picture(mark, side)};
    return m.picture;
}

QPixmap Board_Picture(const Board_Plan& plan) {
    static Board_Plan madeFor;
    static QPixmap made;
    if (made.isNull() || !Same_Plan(plan, madeFor)) {
        made = Draw_Board_Picture(plan);
        madeFor = plan;
    }
    return made;
}

QPixmap Arrow_Picture(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const double sw = w * 0.36;
    path.moveTo((w - sw) / 2, 1);
    path.lineTo((w + sw) / 2, 1);
    path.lineTo((w + sw) / 2, h * 0.48);
    path.lineTo(w - 1.5, h * 0.48);
    path.lineTo(w / 2.0, h - 1.5);
    path.lineTo(1.5, h * 0.48);
    path.lineTo((w - sw) / 2, h * 0.48);
    path.closeSubpath();
    p.setPen(QPen(QColor(70, 50, 0), 1.5));
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, QColor(255, 190, 30));
    p.setBrush(g);
    p.drawPath(path);
    return pm;
}

QPixmap Check_Mark_Picture(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(w * 0.06, h * 0.55);
    path.lineTo(w * 0.38, h * 0.86);
    path.lineTo(w * 0.94, h * 0.14);
    const double width = std::max(3.0, w * 0.2);
    p.setPen(QPen(QColor(10, 60, 20), width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(40, 190, 70), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return pm;
}

} // namespace cricket_look
