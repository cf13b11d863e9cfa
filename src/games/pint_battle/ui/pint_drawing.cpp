/*
 * Paints each picture into a transparent QImage with QPainter and hands it back as a QPixmap.
 * Chalk work goes through one extra step after its painter has ended: Chalkify thins the finished
 * pixels with noise. The full and empty glass share one outline, one inner shape and one finishing
 * pass, so the two line up when one is laid over the other. All irregularity comes from Hash01
 * with constant seeds, which is what makes it valid to reuse a picture. The glass, board and shelf
 * go through a one-entry cache in their public functions; the remaining pictures are drawn again
 * on each call.
 */
#include "games/pint_battle/ui/pint_drawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

namespace pint_look {

namespace {

// A repeatable number in [0, 1) for a point and a seed.
double Hash01(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates give the
    // same result on every run.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    // The shifts fold the high bits into the low ones, which matters because only the low 24 bits
    // are used below.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The largest value is 0xFFFFFF / 0x1000000, just under 1, so a scaled result never reaches
    // its upper limit.
    return double(h & 0xFFFFFF) / double(0x1000000);
}

// Smooth noise: the hash read on a coarser grid and blended.
double Smooth(double x, double y, int seed) {
    // floor, unlike a plain cast, rounds negative coordinates down as well, which keeps fx and fy
    // within 0 to 1.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double a = Hash01(x0, y0, seed), b = Hash01(x0 + 1, y0, seed);
    const double c = Hash01(x0, y0 + 1, seed), d = Hash01(x0 + 1, y0 + 1, seed);
    // Blends along x on the upper and lower grid rows, then between the two along y. At a grid
    // point fx and fy are 0 and the result is exactly that point's hash.
    const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

// Makes painted strokes look like chalk: the coverage of every pixel is thinned by grainy noise
// with a slight sideways streak, as chalk drags over a board.
void Chalkify(QImage& img, int seed, double strength = 1.0) {
    // Works on the pixels directly, so the image must have 32 bits per pixel, as Blank creates it,
    // and callers end their painter on it first.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0) continue;
            const double grain = Hash01(x, y, seed);
            // One noise cell is 7 pixels wide but only 1.6 high, which stretches the pattern
            // sideways into streaks.
            const double streak = Smooth(x / 7.0, y / 1.6, seed + 7);
            // Ranges from 0.30 to just under 1.20 before the clamp. With streak and grain both 0.5
            // it is 0.30 + 0.275 + 0.175 = 0.75.
            double keep = 0.30 + 0.55 * streak + 0.35 * grain;
            // Strength scales the loss, not the coverage: a keep of 0.75 becomes 1 - 0.6 x 0.25 =
            // 0.85 at strength 0.6, and strength 0 would leave the pixel as it was.
            keep = 1.0 - strength * (1.0 - std::clamp(keep, 0.0, 1.0));
            // Knocks out scattered specks where the board shows through: about 7 pixels in 100 at
            // full strength, about 4 at 0.6.
            if (grain < 0.07 * strength) keep *= 0.15;
            // The pixels are premultiplied, so the colours must shrink by the same factor as
            // alpha; scaling alpha alone would leave colours larger than their alpha, which the
            // format does not allow.
            line[x] = qRgba(int(qRed(p) * keep), int(qGreen(p) * keep), int(qBlue(p) * keep), int(qAlpha(p) * keep));
        }
    }
}

QImage Blank(int w, int h) {
    // A side of zero or less becomes 1 pixel, because QPainter cannot paint on a null image.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    return img;
}

// The outline of the glass: a tall pint, wider at the top, with a bulge below the rim.
QPainterPath Glass_Outline(int w, int h) {
    // Coordinates are laid out on a grid 360 wide and 750 high, with x measured from the centre
    // line; s and v stretch it to the requested size. Glass_Inside and Glass_Finish use the same
    // grid, so a change of shape here must be matched there.
    const double cx = w / 2.0, s = w / 360.0, v = h / 750.0;
    QPainterPath p;
    // Runs from the left end of the rim down, across the base and up the right side; closing the
    // path adds the straight rim. Everything above 130 stays outside the glass.
    p.moveTo(cx - 168 * s, 130 * v);
    p.cubicTo(cx - 178 * s, 160 * v, cx - 178 * s, 205 * v, cx - 166 * s, 250 * v);
    p.lineTo(cx - 122 * s, 728 * v);
    p.quadTo(cx - 120 * s, 746 * v, cx - 100 * s, 746 * v);
    p.lineTo(cx + 100 * s, 746 * v);
    p.quadTo(cx + 120 * s, 746 * v, cx + 122 * s, 728 * v);
    p.lineTo(cx + 166 * s, 250 * v);
    p.cubicTo(cx + 178 * s, 205 * v, cx + 178 * s, 160 * v, cx + 168 * s, 130 * v);
    p.closeSubpath();
    return p;
}

// Glass edges, the thick base, the rim and light reflections, over either filling.
void Glass_Finish(QPainter& p, int w, int h, int split) {
    const double s = w / 360.0, v = h / 750.0, cx = w / 2.0;
    const QPainterPath outline = Glass_Outline(w, h);
    const QPainterPath inside = Glass_Inside(w, h);
    p.setRenderHint(QPainter::Antialiasing);
    // The glass wall and its base, lightly tinted.
    QPainterPath wall = outline.subtracted(inside);
    // Spans the solid base, from just above the inner floor at 694 to the bottom of the outline at
    // 746.
    QLinearGradient base(0, 690 * v, 0, 746 * v);
    base.setColorAt(0, QColor(230, 240, 235, 150));
    base.setColorAt(1, QColor(190, 205, 200, 110));
    p.fillPath(wall, QColor(220, 232, 228, 70));
    QPainterPath basePart;
    // Starts at the inner floor and reaches past the outline; the intersection with the wall cuts
    // it to shape, so the base gets this gradient on top of the wall tint.
    basePart.addRect(QRectF(0, 694 * v, w, 60 * v));
    p.fillPath(wall.intersected(basePart), base);
    // Reflections: a long soft streak on the left and a thin one on the right.
    QPainterPath streak;
    streak.addRoundedRect(QRectF(cx - 140 * s, 160 * v, 22 * s, 520 * v), 10 * s, 10 * s);
    // Runs across the streak's own 22 units and is transparent at both ends, so the reflection has
    // no hard sides.
    QLinearGradient shine(cx - 140 * s, 0, cx - 118 * s, 0);
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 95));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    // The glass narrows downwards while the streak is upright: near its foot the outline is only
    // about 126 units from the centre and the streak reaches 140, so the excess must be cut off.
    p.fillPath(streak.intersected(outline), shine);
    QPainterPath thin;
    thin.addRoundedRect(QRectF(cx + 118 * s, 190 * v, 8 * s, 440 * v), 4 * s, 4 * s);
    p.fillPath(thin.intersected(outline), QColor(255, 255, 255, 55));
    // The two halves of the glass.
    p.setPen(QPen(QColor(255, 255, 255, 70), std::max(1.0, 2 * s), Qt::DashLine));
    // split is already in picture pixels and is not scaled; the clip stops the line at the inner
    // wall wherever it falls.
    p.setClipPath(inside);
    p.drawLine(QPointF(split, 130 * v), QPointF(split, 694 * v));
    // The outline lies outside the inner shape, so the clip has to go before it is drawn.
    p.setClipping(false);
    // The outline and the rim.
    p.setPen(QPen(QColor(245, 250, 248, 200), std::max(1.5, 2.5 * s)));
    // Draw_Glass_Full arrives with the bubble brush still set; without this, drawPath would fill
    // the whole glass with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(QPen(QColor(255, 255, 255, 230), std::max(1.5, 3 * s)));
    p.drawLine(QPointF(cx - 168 * s, 130 * v), QPointF(cx + 168 * s, 130 * v));
}

} // namespace

// Follows Glass_Outline about 7 units further in at the sides, but its floor is at 694 instead of
// 746, which leaves the thick base as wall.
QPainterPath Glass_Inside(int w, int h) {
    const double cx = w / 2.0, s = w / 360.0, v = h / 750.0;
    QPainterPath p;
    p.moveTo(cx - 161 * s, 134 * v);
    p.cubicTo(cx - 170 * s, 162 * v, cx - 170 * s, 205 * v, cx - 159 * s, 250 * v);
    p.lineTo(cx - 118 * s, 684 * v);
    p.quadTo(cx - 116 * s, 694 * v, cx - 104 * s, 694 * v);
    p.lineTo(cx + 104 * s, 694 * v);
    p.quadTo(cx + 116 * s, 694 * v, cx + 118 * s, 684 * v);
    p.lineTo(cx + 159 * s, 250 * v);
    p.cubicTo(cx + 170 * s, 205 * v, cx + 170 * s, 162 * v, cx + 161 * s, 134 * v);
    p.closeSubpath();
    return p;
}

// Layers from back to front: beer, side shading, bubbles, then the shared glass finish, which must
// come last so that reflections and edges lie over the beer.
static QPixmap Draw_Glass_Full(int w, int h, int split) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath inside = Glass_Inside(w, h);
    // Covers the height of the inner shape, from the rim at 130 to the floor at 694, so the full
    // colour range is seen.
    QLinearGradient beer(0, 130.0 * h / 750, 0, 694.0 * h / 750);
    beer.setColorAt(0, QColor(250, 186, 52));
    beer.setColorAt(0.45, QColor(226, 140, 24));
    beer.setColorAt(1, QColor(160, 82, 8));
    p.fillPath(inside, beer);
    // Darker towards the sides, as light passes through more beer there.
    QLinearGradient depth(0, 0, w, 0);
    depth.setColorAt(0, QColor(90, 40, 0, 120));
    depth.setColorAt(0.3, QColor(90, 40, 0, 0));
    depth.setColorAt(0.7, QColor(90, 40, 0, 0));
    depth.setColorAt(1, QColor(90, 40, 0, 140));
    p.fillPath(inside, depth);
    // Rising bubbles.
    p.setClipPath(inside);
    // The loop index picks the bubble and the second argument picks which property is read, so x,
    // y and radius vary independently yet repeat on every draw.
    for (int i = 0; i < 90; ++i) {
        const double x = 40 + Hash01(i, 1, 5) * (w - 80);
        const double y = 140.0 * h / 750 + Hash01(i, 2, 5) * (550.0 * h / 750);
        // At a width of 360 the radius lies between 1 and 3.6 pixels.
        const double r = 1.0 + Hash01(i, 3, 5) * 2.6 * w / 360.0;
        p.setPen(QPen(QColor(255, 240, 190, 150), 0.8));
        p.setBrush(QColor(255, 236, 170, 70));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // Glass_Finish paints the wall, which this clip would hide.
    p.setClipping(false);
    Glass_Finish(p, w, h, split);
    p.end();
    return QPixmap::fromImage(img);
}

// Uses the same inner shape and finish as the full glass; only the filling differs, so covering
// part of the full picture with this one moves just the beer level.
static QPixmap Draw_Glass_Empty(int w, int h, int split) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath inside = Glass_Inside(w, h);
    // What is seen through an empty glass: the dim room behind it.
    QLinearGradient room(0, 0, w, 0);
    // These colours have no transparency, which is what hides the beer of a full glass lying
    // underneath.
    room.setColorAt(0, QColor(58, 38, 22));
    room.setColorAt(0.5, QColor(84, 58, 36));
    room.setColorAt(1, QColor(54, 34, 20));
    p.fillPath(inside, room);
    QLinearGradient haze(0, 130.0 * h / 750, 0, 694.0 * h / 750);
    haze.setColorAt(0, QColor(255, 255, 255, 26));
    haze.setColorAt(1, QColor(255, 255, 255, 8));
    p.fillPath(inside, haze);
    Glass_Finish(p, w, h, split);
    p.end();
    return QPixmap::fromImage(img);
}

static QPixmap Draw_Chalk_Board(int w, int h, QLineF under, QLineF between) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The wooden frame.
    const int frame = std::max(8, w / 24);
    QLinearGradient wood(0, 0, 0, h);
    wood.setColorAt(0, QColor(138, 86, 44));
    wood.setColorAt(1, QColor(96, 56, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(0, 0, w, h), 8, 8);
    // Wood grain: each line crosses the full width and rises or falls by at most 3 pixels. The
    // slate painted afterwards covers all but the part on the frame.
    for (int i = 0; i < 40; ++i) {
        const double y = Hash01(i, 4, 11) * h;
        p.setPen(QPen(QColor(60, 32, 12, 70), 1));
        p.drawLine(QPointF(2, y), QPointF(w - 2, y + (Hash01(i, 5, 11) - 0.5) * 6));
    }
    p.setPen(QPen(QColor(255, 220, 170, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    // The slate.
    const QRectF slate(frame, frame, w - 2 * frame, h - 2 * frame);
    QRadialGradient dark(slate.center(), std::max(w, h) * 0.7);
    dark.setColorAt(0, QColor(46, 56, 52));
    dark.setColorAt(1, QColor(26, 32, 30));
    p.setPen(QPen(QColor(20, 12, 6), 3));
    p.setBrush(dark);
    p.drawRect(slate);
    // Chalk dust of earlier games, wiped but not quite gone.
    p.setPen(Qt::NoPen);
    // Smudges may be centred close to the edge and spread beyond it; the clip keeps them off the
    // frame.
    p.setClipRect(slate);
    for (int i = 0; i < 26; ++i) {
        const QPointF c(slate.left() + Hash01(i, 6, 3) * slate.width(), slate.top() + Hash01(i, 7, 3) * slate.height());
        const double rx = 30 + Hash01(i, 8, 3) * slate.width() * 0.35;
        QRadialGradient smudge(c, rx);
        // Alpha runs from 16 to 29 out of 255, so even overlapping smudges stay faint.
        smudge.setColorAt(0, QColor(255, 255, 255, 16 + int(Hash01(i, 9, 3) * 14)));
        smudge.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(smudge);
        p.drawEllipse(c, rx, rx * (0.3 + Hash01(i, 10, 3) * 0.4));
    }
    p.setClipping(false);
    p.end();
    // The ruled lines, in grey chalk.
    QImage lines = Blank(w, h);
    QPainter q(&lines);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(QColor(192, 192, 192), 3, Qt::SolidLine, Qt::RoundCap));
    q.drawLine(under);
    q.drawLine(between);
    q.end();
    // The lines have a layer of their own because Chalkify thins every visible pixel it is given;
    // run on the finished board it would eat into the wood and slate too.
    Chalkify(lines, 21, 0.6);
    QPainter r(&img);
    r.drawImage(0, 0, lines);
    r.end();
    return QPixmap::fromImage(img);
}

QPixmap Chalk_Text(const QString& text, const QFont& font, const QColor& colour, int seed) {
    const QFontMetrics fm(font);
    // A sixteenth of the font height, but at least 2 pixels: a height of 64 gives 4, a height of
    // 20 gives 2. Empty text still yields a valid picture, two margins wide.
    const int margin = std::max(2, fm.height() / 16);
    const int w = fm.horizontalAdvance(text) + 2 * margin;
    const int h = fm.height() + 2 * margin;
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath path;
    // addText places the baseline, not the top of the letters, hence the added ascent.
    path.addText(margin, margin + fm.ascent(), font, text);
    p.fillPath(path, colour);
    p.end();
    Chalkify(img, seed, 0.8);
    return QPixmap::fromImage(img);
}

QPixmap Chalk_Strokes(int count, int w, int h) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Counts outside 1 to 3 are pulled into range, so 0 still draws one stroke; a caller that
    // wants none must not show the picture.
    const int n = std::clamp(count, 1, 3);
    const double cell = double(w) / n;
    const double pen = std::max(4.0, h * 0.13);
    for (int i = 0; i < n; ++i) {
        // Each stroke is centred in an equal share of the width: three strokes in 90 pixels stand
        // at 15, 45 and 75.
        const double cx = cell * (i + 0.5);
        const double lean = cell * 0.16;
        QPainterPath stroke;
        stroke.moveTo(cx - lean, h * 0.12);
        // The middle is pushed sideways by up to 3 pixels, differently for each stroke, so they
        // look written by hand.
        stroke.quadTo(cx + (Hash01(i, 1, 9) - 0.5) * 6, h * 0.5, cx + lean, h * 0.88);
        p.setPen(QPen(QColor(250, 250, 245), pen, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stroke);
    }
    p.end();
    // The seed depends on the count, so the three pictures do not share the same grain.
    Chalkify(img, 40 + n, 0.75);
    return QPixmap::fromImage(img);
}

QPixmap Chalk_Cross(int size) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.16, pen = std::max(4.0, size * 0.14);
    p.setPen(QPen(QColor(236, 38, 30), pen, Qt::SolidLine, Qt::RoundCap));
    // The ends are deliberately uneven: at size 100 this arm runs from (16, 16) to (84, 87.2) and
    // the other from (84, 17.6) to (17.6, 84).
    p.drawLine(QPointF(m, m), QPointF(size - m, size - m * 0.8));
    p.drawLine(QPointF(size - m, m * 1.1), QPointF(m * 1.1, size - m));
    p.end();
    Chalkify(img, 77, 0.55);
    return QPixmap::fromImage(img);
}

QPixmap Dart_Symbol(int number, int size, const QColor& colour, bool outline) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Without an outline the ring is 0 and the coloured disc fills the picture; with one, a size
    // of 30 leaves a dark edge of 2.1 pixels.
    const double ring = outline ? std::max(1.5, size * 0.07) : 0;
    const QRectF disc(ring, ring, size - 2 * ring, size - 2 * ring);
    if (outline) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20, 220));
        p.drawEllipse(QRectF(0, 0, size, size));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(disc);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, int(size * 0.66)));
    QPainterPath digit;
    const QFontMetricsF fm(f);
    const QString t = QString::number(number);
    // Centres the digit by its advance width, and by capital height, since the baseline must sit
    // half a digit below the middle.
    digit.addText(disc.center().x() - fm.horizontalAdvance(t) / 2, disc.center().y() + fm.capHeight() / 2, f, t);
    if (outline) {
        p.fillPath(digit, QColor(20, 20, 20));
    } else {
        // Clear mode erases to transparency whatever the brush colour, so the background shows
        // through the digit. The outlined symbol paints a dark digit instead.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(digit, Qt::black);
    }
    p.end();
    return QPixmap::fromImage(img);
}

static QPixmap Draw_Shelf(int w, int h) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Edges of the plank as shares of the height: for 100 pixels the upper face runs from 11 to 21
    // and the front edge from 21 to 40, with the brackets below.
    const double top = h * 0.11, face = h * 0.21, front = h * 0.40;
    // Iron brackets under the plank.
    for (double x : {w * 0.12, w * 0.88}) {
        QPainterPath b;
        b.moveTo(x - 8, front);
        b.lineTo(x + 8, front);
        b.lineTo(x + 8, h * 0.9);
        b.quadTo(x, h * 0.96, x - 8, h * 0.9);
        b.closeSubpath();
        p.fillPath(b, QColor(40, 36, 34));
        p.setPen(QPen(QColor(40, 36, 34), 7, Qt::SolidLine, Qt::RoundCap));
        // The brace slopes inwards on both sides: 46 pixels to the right from the left bracket, to
        // the left from the right one.
        p.drawLine(QPointF(x, h * 0.86), QPointF(x + (x < w / 2 ? 46 : -46), front + 4));
    }
    // Shadow under the plank.
    QLinearGradient shadow(0, front, 0, front + h * 0.14);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(6, front, w - 12, h * 0.14), shadow);
    // The top of the plank, then its front edge with the grain.
    QLinearGradient upper(0, top, 0, face);
    upper.setColorAt(0, QColor(190, 132, 78));
    upper.setColorAt(1, QColor(160, 104, 56));
    // The thick bracket pen is still set and would otherwise outline the plank.
    p.setPen(Qt::NoPen);
    p.setBrush(upper);
    p.drawRect(QRectF(0, top, w, face - top));
    QLinearGradient lower(0, face, 0, front);
    lower.setColorAt(0, QColor(128, 76, 36));
    lower.setColorAt(1, QColor(88, 50, 22));
    p.setBrush(lower);
    p.drawRect(QRectF(0, face, w, front - face));
    for (int i = 0; i < 14; ++i) {
        // Keeps the start of each grain line at least 2 pixels inside the front edge, and the far
        // end drifts by no more than 2, so the grain stays on that face.
        const double y = face + 2 + Hash01(i, 3, 17) * (front - face - 4);
        p.setPen(QPen(QColor(60, 30, 10, 80), 1));
        p.drawLine(QPointF(0, y), QPointF(w, y + (Hash01(i, 4, 17) - 0.5) * 4));
    }
    p.setPen(QPen(QColor(255, 220, 170, 90), 1.5));
    p.drawLine(QPointF(0, face), QPointF(w, face));
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap Turn_Arrow(int size) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow is laid out on a 40 x 40 grid, with its tip at (20, 38) and a margin that leaves
    // room for the pen.
    const double s = size / 40.0;
    QPainterPath path;
    path.addPolygon(QPolygonF{{13 * s, 2 * s}, {27 * s, 2 * s}, {27 * s, 20 * s}, {37 * s, 20 * s}, {20 * s, 38 * s},
                              {3 * s, 20 * s}, {13 * s, 20 * s}});
    path.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, 2 * s)));
    p.setBrush(QColor(255, 214, 64));
    p.drawPath(path);
    p.end();
    return QPixmap::fromImage(img);
}

// The larger pictures are the same for the same size (their grain comes from fixed seeds), and
// drawing them is most of the time the screen takes to open: each is drawn once for its size and
// kept.
namespace {
// Remembers a single picture and the key it was drawn for. A different key replaces it, so
// switching back and forth between two sizes draws every time. The key must contain everything the
// drawing depends on, or a stale picture is returned.
template <class Key> class Kept_Picture {
  public:
    template <class Draw> QPixmap get(const Key& key, Draw draw) {
        if (!key_ || !(*key_ == key)) {
            // Drawn before the key is stored, so a key is never recorded without its picture.
            picture_ = draw();
            key_ = key;
        }
        // QPixmap is implicitly shared: the copy is cheap, and a caller painting on its copy does
        // not alter the kept one.
        return picture_;
    }

  private:
    // Empty until the first call, so no key value has to be reserved to mean that nothing is kept
    // yet.
    std::optional<Key> key_;
    QPixmap picture_;
};
} // namespace

QPixmap Glass_Full(int w, int h, int split) {
    // Each public function has its own static slot; the full and the empty glass have equal keys,
    // and one shared slot would return the wrong picture.
    static Kept_Picture<std::tuple<int, int, int>> kept;
    return kept.get({w, h, split}, [&] { return Draw_Glass_Full(w, h, split); });
}

QPixmap Glass_Empty(int w, int h, int split) {
    static Kept_Picture<std::tuple<int, int, int>> kept;
    return kept.get({w, h, split}, [&] { return Draw_Glass_Empty(w, h, split); });
}

QPixmap Chalk_Board(int w, int h, QLineF under, QLineF between) {
    // The two lines belong to the key because they are drawn into the picture: moving one at the
    // same board size must draw it again.
    static Kept_Picture<std::tuple<int, int, QLineF, QLineF>> kept;
    return kept.get({w, h, under, between}, [&] { return Draw_Chalk_Board(w, h, under, between); });
}

QPixmap Shelf(int w, int h) {
    static Kept_Picture<std::tuple<int, int>> kept;
    return kept.get({w, h}, [&] { return Draw_Shelf(w, h); });
}

} // namespace pint_look
