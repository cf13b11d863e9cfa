/*
 * Paints the two dartboards and the dart parts with QPainter and saves them as PNG and GIF files
 * below a program folder. Write_All drives the work: it walks the board looks, the entries of
 * Dart_Styles and the list from Reserved_Names, and pairs each picture from a Draw function with a
 * relative path from the matching File function. The constant tables of colours and looks feed the
 * dart pictures, and their sizes set how many numbered pictures a style has. Picture numbers start
 * at 1, while the tables are indexed from 0. No state is kept between calls apart from the style
 * list, which is built once.
 */
#include "board/board_pictures.h"

#include "board/dartboard.h"
#include "board/gif_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace Board_Pictures {
namespace {

using Dartboard::Rim_Radius; // twips from the centre to the board's outer edge

// Fonts need a QGuiApplication. Under a plain QCoreApplication, or with no application object at
// all, the cast gives null and callers leave out the text but still paint everything else.
bool Can_Draw_Text() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Part of an annulus between radii r1 and r2, centred on the clockwise angle a (degrees from up),
// 18 degrees wide.
QPainterPath Sector(double cx, double cy, double r1, double r2, double a) {
    // For a = 0 the start is 81 degrees and the 18 degree sweep ends at 99, so the sector is
    // centred on straight up.
    const double start = 90.0 - (a + 9.0); // the painter counts counter-clockwise from 3 o'clock
    QPainterPath path;
    // Moves to the start of the outer arc without drawing. Without it arcTo would first draw a
    // line from the path's origin.
    path.arcMoveTo(cx - r2, cy - r2, 2 * r2, 2 * r2, start);
    path.arcTo(cx - r2, cy - r2, 2 * r2, 2 * r2, start, 18.0);
    // The inner arc runs backwards, from 99 to 81 degrees when a = 0. arcTo joins it to the end of
    // the outer arc with a straight side, and closeSubpath adds the other side.
    path.arcTo(cx - r1, cy - r1, 2 * r1, 2 * r1, start + 18.0, -18.0);
    path.closeSubpath();
    return path;
}

// Takes the same clockwise angle from up as Sector. The cosine is subtracted because y grows
// downwards: a = 0 gives (cx, cy - r) and a = 90 gives (cx + r, cy).
QPointF Polar(double cx, double cy, double r, double a) {
    const double rad = a * M_PI / 180.0;
    return {cx + r * std::sin(rad), cy - r * std::cos(rad)};
}

QImage Canvas(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    return img;
}

// ---- dart parts -------------------------------------------------------------------------------

struct Barrel_Look {
    QColor body;
    // Colour of the grip marks; it does not show when grip is 0.
    QColor accent;
    int grip; // 0 smooth, 1 rings, 2 knurl, 3 bands
    // Picks the tapered outline, which is also wider at its thickest: half-width 5.6 instead of
    // 4.7.
    bool torpedo;
};

// The pattern number selects the case in Draw_Flight; with pattern 0 the second colour does not
// show.
struct Flight_Look {
    QColor main;
    QColor second;
    int pattern; // 0 solid, 1 halves, 2 stripes, 3 chevron, 4 rings, 5 tricolour, 6 star, 7 flame, 8 checks
};

// Entry i becomes picture i + 1, so inserting or reordering entries changes which picture a number
// names. Entry 1 also serves as the reserved PlayerBarrel.
const std::array<Barrel_Look, 8> Assorted_Barrels{{
    {{200, 204, 210}, {120, 124, 132}, 0, false},
    {{196, 200, 208}, {90, 94, 102}, 1, false},
    {{222, 182, 70}, {150, 110, 30}, 2, false},
    {{44, 44, 48}, {210, 40, 40}, 3, false},
    {{70, 110, 190}, {30, 50, 110}, 1, false},
    {{150, 152, 158}, {60, 62, 68}, 1, false},
    {{200, 120, 70}, {120, 64, 30}, 2, false},
    {{40, 40, 44}, {225, 185, 70}, 1, false},
}};
const std::array<Barrel_Look, 4> Torpedo_Barrels{{
    {{205, 208, 214}, {110, 112, 120}, 1, true},
    {{96, 100, 108}, {40, 42, 48}, 2, true},
    {{226, 186, 74}, {140, 104, 30}, 1, true},
    {{38, 38, 42}, {80, 200, 230}, 3, true},
}};
const std::array<QColor, 10> Solid_Shafts{{{32, 32, 36},
                                           {236, 236, 240},
                                           {206, 36, 40},
                                           {40, 90, 210},
                                           {30, 150, 70},
                                           {240, 200, 30},
                                           {186, 190, 198},
                                           {220, 176, 64},
                                           {128, 56, 176},
                                           {240, 124, 24}}};
const std::array<std::pair<QColor, QColor>, 4> Striped_Shafts{{{{32, 32, 36}, {236, 236, 240}},
                                                               {{206, 36, 40}, {236, 236, 240}},
                                                               {{40, 90, 210}, {240, 200, 30}},
                                                               {{30, 150, 70}, {32, 32, 36}}}};
const std::array<QColor, 16> Solid_Flights{{{210, 32, 40},
                                            {242, 122, 22},
                                            {246, 206, 32},
                                            {150, 210, 40},
                                            {30, 150, 70},
                                            {20, 140, 140},
                                            {40, 190, 222},
                                            {90, 160, 236},
                                            {232, 96, 160},
                                            {26, 40, 110},
                                            {122, 52, 172},
                                            {200, 50, 160},
                                            {34, 76, 196},
                                            {34, 34, 38},
                                            {238, 238, 242},
                                            {150, 96, 52}}};
// Aggregate entries in the order main, second, pattern. The pattern number has to match a case in
// Draw_Flight; any other value leaves the flight plain.
const std::array<Flight_Look, 8> Pattern_Flights{{
    {{210, 32, 40}, {34, 34, 38}, 1},
    {{238, 238, 242}, {34, 76, 196}, 2},
    {{246, 206, 32}, {34, 34, 38}, 3},
    {{238, 238, 242}, {210, 32, 40}, 4},
    {{30, 150, 70}, {238, 238, 242}, 5},
    {{26, 40, 110}, {246, 206, 32}, 6},
    {{34, 34, 38}, {242, 122, 22}, 7},
    {{238, 238, 242}, {34, 34, 38}, 8},
}};
// One colour for each of P1 to P12. Reserved_Names and Draw_Reserved both spell out the 12, so a
// change of size has to be made there too.
const std::array<QColor, 12> Player_Flight_Colors{{{210, 32, 40},
                                                   {34, 76, 196},
                                                   {30, 150, 70},
                                                   {242, 122, 22},
                                                   {122, 52, 172},
                                                   {20, 140, 140},
                                                   {200, 50, 160},
                                                   {150, 96, 52},
                                                   {90, 160, 236},
                                                   {150, 210, 40},
                                                   {26, 40, 110},
                                                   {110, 110, 118}}};

// Shading across a round part of half-width h: a highlight above the axis, shadow below.
QLinearGradient Round_Shade(const QColor& c, double h) {
    // The gradient runs across y in the painter's own coordinates, so it turns with the rotated
    // part. It fits only shapes whose axis lies on y = 0.
    QLinearGradient g(0, -h, 0, h);
    g.setColorAt(0.0, c.lighter(125));
    g.setColorAt(0.28, c.lighter(165));
    g.setColorAt(0.55, c);
    g.setColorAt(1.0, c.darker(190));
    return g;
}

// The barrel is described lying along the x axis, with the tip near x = 0 and negative y as its
// lit side. The painter's transform then lays it on the picture's diagonal.
QImage Draw_Barrel(const Barrel_Look& look) {
    QImage img = Canvas(55);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 45 degree turn sends the x axis down and to the right. The barrel's end at x = 75 lands
    // near pixel 1 + 75 * 0.707 = 54, just inside the 55 pixel canvas, so longer outlines need a
    // larger canvas.
    p.translate(1.0, 1.0);
    p.rotate(45.0);
    // Steel point, its tip at the picture's corner.
    QPainterPath point;
    point.moveTo(0.3, 0);
    point.lineTo(21, -1.7);
    point.lineTo(21, 1.7);
    point.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Round_Shade(QColor(176, 180, 188), 1.7));
    p.drawPath(point);
    // Body.
    QPainterPath body;
    // Largest half-width of the body. The outline, the shading and the grip marks below all use
    // it, so they stay in step.
    const double h = look.torpedo ? 5.6 : 4.7;
    if (look.torpedo) {
        // Swells from 2.2 behind the point to 5.6 at x = 36, then tapers to 3.6 at x = 73. The
        // second half retraces the first with the sign of y turned.
        body.moveTo(19, -2.2);
        body.cubicTo(22, -5.8, 30, -h, 36, -h);
        body.lineTo(73, -3.6);
        body.quadTo(75, -3.4, 75, 0);
        body.quadTo(75, 3.4, 73, 3.6);
        body.lineTo(36, h);
        body.cubicTo(30, h, 22, 5.8, 19, 2.2);
    } else {
        body.moveTo(19, -2.2);
        body.quadTo(21, -h, 25, -h);
        body.lineTo(71, -h);
        body.quadTo(75, -h, 75, -2.0);
        body.lineTo(75, 2.0);
        body.quadTo(75, h, 71, h);
        body.lineTo(25, h);
        body.quadTo(21, h, 19, 2.2);
    }
    body.closeSubpath();
    p.setBrush(Round_Shade(look.body, h));
    p.drawPath(body);
    // The grip marks are drawn the full 2 * h high and cut to the outline by the clip, which
    // matters most where a torpedo body narrows.
    p.save();
    p.setClipPath(body);
    QPen groove(look.accent.darker(115), 1.1);
    switch (look.grip) {
    case 1: // rings
        p.setPen(groove);
        for (double x = 34; x <= 66; x += 3.2)
            p.drawLine(QPointF(x, -h), QPointF(x, h));
        break;
    case 2: // knurl: a fine cross-hatch over the grip
        p.setPen(QPen(look.accent, 0.8));
        // Each step draws two strokes leaning opposite ways across 6 units, and these cross to
        // form the hatch. The last ones may run past the body's end at x = 75, where the clip cuts
        // them.
        for (double x = 26; x <= 70; x += 2.6) {
            p.drawLine(QPointF(x, -h), QPointF(x + 6, h));
            p.drawLine(QPointF(x + 6, -h), QPointF(x, h));
        }
        break;
    case 3: // coloured bands
        p.setPen(Qt::NoPen);
        p.setBrush(Round_Shade(look.accent, h));
        for (double x : {33.0, 45.0, 57.0})
            p.drawRect(QRectF(x, -h, 5.0, 2 * h));
        break;
    default:
        break;
    }
    // The clip has to go before the outline is stroked, because half of the pen's width lies
    // outside the body and would be cut away.
    p.restore();
    p.setPen(QPen(look.body.darker(260), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    return img;
}

// The stripe colour is read only when striped is true, so callers may pass a default QColor for a
// plain shaft.
QImage Draw_Shaft(const QColor& main, const QColor& stripe, bool striped) {
    QImage img = Canvas(33);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Same diagonal layout as the barrel: the far end at x = 44.6 lands near pixel 32 of 33.
    p.translate(0.5, 0.5);
    p.rotate(45.0);
    const double h = 2.5;
    QPainterPath stem;
    stem.addRoundedRect(QRectF(8.5, -h, 32.0, 2 * h), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Round_Shade(main, h));
    p.drawPath(stem);
    if (striped) {
        p.save();
        p.setClipPath(stem);
        p.setBrush(Round_Shade(stripe, h));
        // Gives bands at 14, 22 and 30, each 4 wide, which keeps them clear of the top piece that
        // begins at 38.
        for (double x = 14; x < 38; x += 8)
            p.drawRect(QRectF(x, -h, 4.0, 2 * h));
        p.restore();
    }
    // The top that holds the flight: a little wider, with its slots.
    QPainterPath top;
    // Begins at 38 while the stem ends at 40.5, so the two overlap and no gap shows between them.
    // It is painted after the stem to lie over it.
    top.addRoundedRect(QRectF(38.0, -3.3, 6.6, 6.6), 1.6, 1.6);
    p.setBrush(Round_Shade(main.darker(115), 3.3));
    p.drawPath(top);
    p.setPen(QPen(main.darker(240), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.drawPath(top);
    p.drawLine(QPointF(40.5, 0), QPointF(44.6, 0));
    return img;
}

// One half of the flight, closed along the fold at y = 0. Changing the sign of y mirrors it, so
// both halves share the same curve.
QPainterPath Vane(bool upper) {
    const double s = upper ? -1.0 : 1.0;
    QPainterPath v;
    v.moveTo(8, 0);
    v.lineTo(14, 5 * s);
    v.cubicTo(30, 22 * s, 44, 36 * s, 56, 38 * s);
    v.cubicTo(70, 40 * s, 84, 34 * s, 92, 28 * s);
    v.lineTo(109, 8 * s);
    v.lineTo(112, 0);
    v.closeSubpath();
    return v;
}

// Paints each vane in full, with base, clipped pattern and outline, before the other one, then the
// fold and the optional label on top. An empty number means no label.
QImage Draw_Flight(const Flight_Look& look, const QString& number = QString()) {
    QImage img = Canvas(88);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The canvas has to hold the rotated vanes: the lower one's corner at (92, 28) lands near y =
    // 1 + 120 * 0.707 = 86, inside the 88 pixels.
    p.translate(1.0, 1.0);
    p.rotate(45.0);
    for (bool upper : {true, false}) {
        const QPainterPath vane = Vane(upper);
        // The upper vane catches the light, the lower one lies in its shadow.
        const int shade = upper ? 112 : 84;
        auto tone = [shade](const QColor& c) {
            // darker() takes the inverse of a brightness percentage: 84 becomes darker(119) in
            // whole-number division, while 112 goes straight to lighter().
            return shade >= 100 ? c.lighter(shade) : c.darker(100 * 100 / shade);
        };
        // Runs from the fold outwards on either side, so the darkest tone lies along the fold.
        QLinearGradient g(0, 0, 0, upper ? -40 : 40);
        g.setColorAt(0, tone(look.main).darker(118));
        g.setColorAt(1, tone(look.main));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(vane);
        p.save();
        // The patterns are drawn larger than the vane and rely on this clip. The 90 high
        // rectangles span both halves, but each pass colours only its own vane in its own tone.
        p.setClipPath(vane);
        p.setBrush(tone(look.second));
        const double s = upper ? -1 : 1;
        switch (look.pattern) {
        case 1:
            p.drawRect(QRectF(60, -45, 60, 90));
            break;
        case 2:
            for (double x = 24; x < 112; x += 18)
                p.drawRect(QRectF(x, -45, 8, 90));
            break;
        case 3: {
            // Each band leaves the fold at x and slants towards the tail as y grows. Multiplying
            // by s mirrors it, so the two halves meet in a V that opens away from the point.
            for (double x = 30; x < 110; x += 24) {
                QPainterPath chev;
                chev.moveTo(x, 0);
                chev.lineTo(x + 16, 45 * s);
                chev.lineTo(x + 26, 45 * s);
                chev.lineTo(x + 10, 0);
                chev.closeSubpath();
                p.drawPath(chev);
            }
            break;
        }
        case 4:
            // The rings are strokes rather than fills, so the brush is taken away and a 5 unit pen
            // set. The restore after the switch puts the painter back for later drawing.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(tone(look.second), 5));
            for (double r : {8.0, 18.0, 28.0})
                p.drawEllipse(QPointF(62, 22 * s), r, r);
            break;
        case 5:
            // The main colour stays up to x = 45, the second covers 45 to 75, and a fixed red, not
            // taken from the look, covers the rest.
            p.drawRect(QRectF(45, -45, 30, 90));
            p.setBrush(tone(QColor(206, 36, 40)));
            p.drawRect(QRectF(75, -45, 40, 90));
            break;
        case 6: {
            QPainterPath star;
            const QPointF c(60, 20 * s);
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart alternate between radius 17 and 7, beginning with a
                // long one at -90 degrees. The angles belong to the rotated frame, so the star
                // tilts with the flight.
                const double r = i % 2 ? 7.0 : 17.0;
                const double a = -M_PI / 2 + i * M_PI / 5;
                const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                if (i == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
            break;
        }
        case 7: {
            QPainterPath flame;
            flame.moveTo(8, 0);
            for (int i = 0; i < 5; ++i) {
                const double x = 20 + i * 20;
                // Each tongue rises to a tip and returns to the fold, with the tips getting lower
                // towards the tail. For i = 0 the tip is at (28, 30) and the return at x = 32; for
                // i = 4 they are (108, 14) and x = 112.
                flame.quadTo(x - 4, (18 + (i % 2) * 14) * s, x + 8, (30 - i * 4) * s);
                flame.quadTo(x + 2, 10 * s, x + 12, 0);
            }
            flame.lineTo(112, 0);
            flame.closeSubpath();
            p.drawPath(flame);
            break;
        }
        case 8:
            // Squares of 9 units, coloured where column plus row is even. QRectF extends downwards
            // from its top edge, so the upper vane subtracts 9: row 0 covers -9 to 0 there and 0
            // to 9 on the lower vane.
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 5; ++j)
                    if ((i + j) % 2 == 0) p.drawRect(QRectF(8 + i * 9, s * j * 9 - (upper ? 9 : 0), 9, 9));
            break;
        default:
            break;
        }
        p.restore();
        p.setPen(QPen(look.main.darker(220), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(vane);
    }
    // The fold along the middle.
    p.setPen(QPen(look.main.darker(300), 1.4));
    p.drawLine(QPointF(8, 0), QPointF(112, 0));
    if (!number.isEmpty() && Can_Draw_Text()) {
        // Back to plain picture pixels, so the label stands upright instead of following the
        // diagonal.
        p.resetTransform();
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        // Two characters such as "12" get a smaller size than a single one.
        f.setPixelSize(number.size() > 1 ? 18 : 22);
        QPainterPath text;
        text.addText(0, 0, f, number);
        const QRectF b = text.boundingRect();
        // On the upper vane, upright.
        text.translate(QPointF(52, 30) - b.center());
        // The outline goes first and the white fill after it, so the fill hides the inner half of
        // the stroke and about 1.2 pixels of dark edge remain.
        p.setPen(QPen(QColor(20, 20, 24), 2.4));
        p.drawPath(text);
        p.fillPath(text, Qt::white);
    }
    return img;
}

} // namespace

// Sets only the surround and number colours. The other members keep the values a fresh
// Board_Colors has, so both looks share them.
Board_Colors Colors_Of(Board_Look look) {
    Board_Colors c;
    if (look == Board_Look::Person) {
        c.surround = QColor(14, 14, 16);
        c.numbers = QColor(244, 244, 240);
    } else {
        c.surround = QColor(12, 26, 52);
        c.numbers = QColor(168, 214, 246);
    }
    return c;
}

// Takes the area names that Area_Of returns. "surround", like any name not listed, falls through
// to the surround colour.
QColor Area_Color(const Board_Colors& c, const QString& area) {
    if (area == QLatin1String("red")) return c.red;
    if (area == QLatin1String("green")) return c.green;
    if (area == QLatin1String("dark")) return c.dark_single;
    if (area == QLatin1String("light")) return c.light_single;
    return c.surround;
}

// Must agree with the colours Draw_Board paints: both go by the parity of the number's place in
// Board_Order. The bulls and "Miss" ignore the number, and a ring name not tested here counts as a
// single.
QString Area_Of(const QString& ring, int number) {
    if (ring == QLatin1String("DB")) return QStringLiteral("red");
    if (ring == QLatin1String("SB")) return QStringLiteral("green");
    if (ring == QLatin1String("Miss")) return QStringLiteral("surround");
    // A number that is not in Board_Order keeps index 0 and so gets the colours of the first
    // sector.
    int index = 0;
    for (std::size_t i = 0; i < Dartboard::Board_Order.size(); ++i)
        if (Dartboard::Board_Order[i] == number) index = int(i);
    const bool even = index % 2 == 0; // 20 and every second number from it
    if (ring == QLatin1String("T") || ring == QLatin1String("D"))
        return even ? QStringLiteral("red") : QStringLiteral("green");
    return even ? QStringLiteral("dark") : QStringLiteral("light");
}

// Paints from back to front: shadow, rim, surround, segments, bulls, wires, numbers. Each layer
// covers the edges of the one before, so the order matters.
QImage Draw_Board(Board_Look look, int pixels) {
    const Dartboard::Ring_Limits& l =
        look == Board_Look::Person ? Dartboard::Pointer_Limits : Dartboard::Throw_Limits;
    const Board_Colors colors = Colors_Of(look);
    const double cx = l.centre_x, cy = l.centre_y;

    QImage img = Canvas(pixels);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Pixel (i, j) shows the board point (15 i, 15 j) at its centre (at 960 pixels).
    const double scale = double(pixels) / Board_Pixels;
    // The translation is set before the scaling, so it counts in pixels. At 960 pixels board point
    // 15 i lands at i + 0.5; at 480 it lands at 0.5 i + 0.25. Everything below can therefore use
    // twips at any picture size.
    p.translate(0.5 * scale, 0.5 * scale);
    p.scale(scale / 15.0, scale / 15.0);

    // Shadow, rim and surround.
    QRadialGradient shadow(QPointF(cx + 60, cy + 90), Rim_Radius + 60);
    shadow.setColorAt(0.96, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(cx + 60, cy + 90), Rim_Radius + 60, Rim_Radius + 60);
    // The gradient's centre lies up and to the left, so the rim is brightest on that side.
    QRadialGradient rim(QPointF(cx - 1800, cy - 2400), Rim_Radius * 1.6);
    rim.setColorAt(0.0, colors.surround.lighter(420));
    rim.setColorAt(1.0, colors.surround.lighter(150));
    p.setBrush(rim);
    p.drawEllipse(QPointF(cx, cy), Rim_Radius, Rim_Radius);
    p.setBrush(colors.surround);
    // Leaves a 90 twip ring of the rim visible, 6 pixels wide at full size.
    p.drawEllipse(QPointF(cx, cy), Rim_Radius - 90, Rim_Radius - 90);

    // Segments.
    struct Band {
        // Inner and outer radius, in the order Sector expects.
        double r1, r2;
        bool ring; // treble or double: red and green; singles: dark and light
    };
    const Band bands[] = {{l.outer_bull, l.inner_single, false},
                          {l.inner_single, l.treble, true},
                          {l.treble, l.outer_single, false},
                          {l.outer_single, l.double_ring, true}};
    // Sector i is centred on 18 * i degrees and belongs to Board_Order[i], which is also where the
    // number is drawn.
    for (int i = 0; i < 20; ++i) {
        const bool even = i % 2 == 0;
        for (const Band& b : bands) {
            const QColor c = b.ring ? (even ? colors.red : colors.green)
                                    : (even ? colors.dark_single : colors.light_single);
            p.fillPath(Sector(cx, cy, b.r1, b.r2, 18.0 * i), c);
        }
    }
    // The larger green disc has to come before the red one, which would otherwise be hidden under
    // it.
    p.setBrush(colors.green);
    p.drawEllipse(QPointF(cx, cy), double(l.outer_bull), double(l.outer_bull));
    p.setBrush(colors.red);
    p.drawEllipse(QPointF(cx, cy), double(l.bull), double(l.bull));

    // Wires over every limit and sector edge.
    QPen wire(colors.wire, 20.0);
    // QPen's default square cap would carry the sector wires half a pen width into the outer bull.
    wire.setCapStyle(Qt::FlatCap);
    p.setPen(wire);
    p.setBrush(Qt::NoBrush);
    for (double r : {double(l.bull), double(l.outer_bull), double(l.inner_single), double(l.treble),
                     double(l.outer_single), double(l.double_ring)})
        p.drawEllipse(QPointF(cx, cy), r, r);
    for (int i = 0; i < 20; ++i) {
        // Sector edges lie halfway between the centres: 9, 27, 45 degrees and so on.
        const double a = 9.0 + 18.0 * i;
        p.drawLine(Polar(cx, cy, l.outer_bull, a), Polar(cx, cy, l.double_ring + 160, a));
    }

    // Numbers, upright, in the surround.
    if (Can_Draw_Text()) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        // The font size is in twips too, since the painter is scaled: 660 / 15 = 44 pixels at full
        // size.
        f.setPixelSize(660);
        const double r = Dartboard::Number_Radius(l);
        for (int i = 0; i < 20; ++i) {
            QPainterPath text;
            text.addText(0, 0, f, QString::number(Dartboard::Board_Order[std::size_t(i)]));
            // Centres the glyphs' own bounding box on the number circle. addText places the
            // baseline at the origin, so without this numbers would sit off centre by an amount
            // that depends on their width.
            text.translate(Polar(cx, cy, r, 18.0 * i) - text.boundingRect().center());
            p.fillPath(text, colors.numbers);
        }
    }
    return img;
}

// Counts come from the tables, so a new table entry is picked up without a change here. The folder
// names have to match the ones Draw_Dart_Part compares. The reference stays valid for later calls
// because the list is static.
const std::vector<Dart_Style>& Dart_Styles() {
    static const std::vector<Dart_Style> styles{
        {Dart_Part::Barrel, QStringLiteral("Assorted"), int(Assorted_Barrels.size())},
        {Dart_Part::Barrel, QStringLiteral("Torpedo"), int(Torpedo_Barrels.size())},
        {Dart_Part::Shaft, QStringLiteral("Solid"), int(Solid_Shafts.size())},
        {Dart_Part::Shaft, QStringLiteral("Striped"), int(Striped_Shafts.size())},
        {Dart_Part::Flight, QStringLiteral("Solid"), int(Solid_Flights.size())},
        {Dart_Part::Flight, QStringLiteral("Pattern"), int(Pattern_Flights.size())},
    };
    return styles;
}

// Gives a null image when the folder does not belong to the part or n is out of range. For
// example, Barrel "Torpedo" has four entries, so n = 4 uses index 3 and n = 5 gives null.
QImage Draw_Dart_Part(Dart_Part part, const QString& folder, int n) {
    // The test for n >= 1 comes first because a negative n would turn into a huge value in the
    // unsigned cast.
    const auto in = [n](std::size_t size) { return n >= 1 && std::size_t(n) <= size; };
    const std::size_t i = std::size_t(n > 0 ? n - 1 : 0);
    switch (part) {
    case Dart_Part::Barrel:
        if (folder == QLatin1String("Assorted") && in(Assorted_Barrels.size()))
            return Draw_Barrel(Assorted_Barrels[i]);
        if (folder == QLatin1String("Torpedo") && in(Torpedo_Barrels.size()))
            return Draw_Barrel(Torpedo_Barrels[i]);
        break;
    case Dart_Part::Shaft:
        if (folder == QLatin1String("Solid") && in(Solid_Shafts.size()))
            return Draw_Shaft(Solid_Shafts[i], {}, false);
        if (folder == QLatin1String("Striped") && in(Striped_Shafts.size()))
            return Draw_Shaft(Striped_Shafts[i].first, Striped_Shafts[i].second, true);
        break;
    case Dart_Part::Flight:
        if (folder == QLatin1String("Solid") && in(Solid_Flights.size()))
            return Draw_Flight({Solid_Flights[i], Solid_Flights[i], 0});
        if (folder == QLatin1String("Pattern") && in(Pattern_Flights.size()))
            return Draw_Flight(Pattern_Flights[i]);
        break;
    }
    return {};
}

// Each name listed here needs a branch in Draw_Reserved, as Write_All draws and saves exactly this
// list.
QStringList Reserved_Names() {
    QStringList names{QStringLiteral("PlayerBarrel"), QStringLiteral("PlayerShaft")};
    for (int i = 1; i <= 12; ++i)
        names << QStringLiteral("P%1").arg(i);
    names << QStringLiteral("CompBarrel") << QStringLiteral("CompShaft") << QStringLiteral("CompFlight");
    return names;
}

QImage Draw_Reserved(const QString& name) {
    if (name == QLatin1String("PlayerBarrel")) return Draw_Barrel(Assorted_Barrels[1]);
    if (name == QLatin1String("PlayerShaft")) return Draw_Shaft(QColor(236, 236, 240), {}, false);
    if (name == QLatin1String("CompBarrel")) return Draw_Barrel({{92, 96, 104}, {30, 200, 230}, 3, false});
    if (name == QLatin1String("CompShaft")) return Draw_Shaft(QColor(32, 32, 36), QColor(30, 200, 230), true);
    if (name == QLatin1String("CompFlight"))
        return Draw_Flight({{52, 56, 64}, {30, 200, 230}, 2}, QStringLiteral("C"));
    // Names such as "P7" use colour index 6 and carry the label "7". When the rest of the name is
    // not a number, or lies outside 1 to 12, the result is a null image.
    if (name.startsWith(QLatin1Char('P'))) {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12)
            return Draw_Flight(
                {Player_Flight_Colors[std::size_t(n - 1)], Player_Flight_Colors[std::size_t(n - 1)], 0},
                QString::number(n));
    }
    return {};
}

QString Board_File(Board_Look look) {
    return look == Board_Look::Person ? QStringLiteral("Images/Dartboard.png")
                                      : QStringLiteral("Images/DartboardCPU.png");
}

// The path is relative to the program folder: Barrel, "Torpedo", 2 gives
// "Darts/Barrels/Torpedo/2.gif". The part and number are not checked against the tables.
QString Dart_File(Dart_Part part, const QString& folder, int n) {
    const char* kind = part == Dart_Part::Barrel  ? "Barrels"
                       : part == Dart_Part::Shaft ? "Shafts"
                                                  : "Flights";
    return QStringLiteral("Darts/%1/%2/%3.gif").arg(QLatin1String(kind), folder).arg(n);
}

QString Reserved_File(const QString& name) {
    return QStringLiteral("Darts/Reserved/%1.gif").arg(name);
}

// Carries on after a failure, so one bad file does not stop the others, and returns false if any
// folder or file failed. Text left out because no QGuiApplication exists does not count as a
// failure.
bool Write_All(const QString& program_folder) {
    const QDir root(program_folder);
    bool ok = true;
    auto prepare = [&](const QString& relative) {
        const QString path = root.filePath(relative);
        // The work stands to the left of && ok so that an earlier failure cannot short-circuit it.
        // Callers of prepare keep the same order, which also lets their final read of ok see a
        // failed mkpath.
        ok = QDir().mkpath(QFileInfo(path).absolutePath()) && ok;
        return path;
    };
    for (Board_Look look : {Board_Look::Person, Board_Look::Computer})
        ok = Draw_Board(look).save(prepare(Board_File(look)), "PNG") && ok;
    for (const Dart_Style& s : Dart_Styles())
        for (int n = 1; n <= s.count; ++n)
            ok =
                Write_Gif(Draw_Dart_Part(s.part, s.folder, n), prepare(Dart_File(s.part, s.folder, n))) && ok;
    for (const QString& name : Reserved_Names())
        ok = Write_Gif(Draw_Reserved(name), prepare(Reserved_File(name))) && ok;
    return ok;
}

} // namespace Board_Pictures
