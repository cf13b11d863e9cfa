/*
 * Supplies the pictures of the computer setup as images, read from the program folder or painted
 * in code. Load tries the file named by File_Of and falls back to Draw, which picks the painting
 * routine for the picture. Write_All runs the same painters at their Size_Of sizes and saves them
 * under the File_Of names, so the files and the drawn fallback show the same artwork. The painters
 * work in fractions of the requested size, apart from some fixed pen widths and margins.
 */
#include "computer/ui/cpu_pictures.h"

#include "platform/picture_file.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace CPU_Pictures {

namespace {

QImage blank(const QSize& size) {
    // A new QImage has undefined pixels, so it has to be cleared before anything is painted over
    // it.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The bar: a rounded groove shading from red (a weak thrower, level 1) over amber to green (level
// 10), with a notch under each of the ten thumb places.
QImage drawLevelBar(const QSize& size) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The groove takes the middle 56% of the height: in a picture 32 high it runs from about 7 to
    // 25, leaving room for the taller thumb to stand out.
    const QRectF body(1, h * 0.22, w - 2, h * 0.56);
    QLinearGradient colours(body.topLeft(), body.topRight());
    colours.setColorAt(0.0, QColor(200, 40, 40));
    colours.setColorAt(0.5, QColor(236, 180, 40));
    colours.setColorAt(1.0, QColor(40, 170, 80));
    p.setPen(QPen(QColor(12, 16, 28), 1.5));
    p.setBrush(colours);
    p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
    // Gloss on the upper half.
    QLinearGradient gloss(body.topLeft(), body.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 20));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Inset by one pixel so that the gloss leaves the dark outline visible.
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), body.height() / 2, body.height() / 2);
    // Notches at the ten level places (the thumb's centre at each level).
    p.setPen(QPen(QColor(20, 24, 36, 170), 1.2));
    // The places follow the thumb's centre, not the ends of the bar. At the natural width of 428
    // with a thumb 32 wide, the first notch is at 16 and the step is (428 - 32) / 9 = 44, so the
    // tenth falls at 16 + 9 x 44 = 412, half a thumb from the right end.
    const qreal step = (w - w * 32.0 / 428.0) / 9.0, first = w * 16.0 / 428.0;
    for (int i = 0; i < 10; ++i) {
        const qreal x = first + i * step;
        // Each place gets a short mark at the top and one at the bottom; the middle of the groove
        // stays clear.
        p.drawLine(QPointF(x, body.top() + 3), QPointF(x, body.top() + body.height() * 0.3));
        p.drawLine(QPointF(x, body.bottom() - body.height() * 0.3), QPointF(x, body.bottom() - 3));
    }
    return img;
}

// The thumb: a brushed-metal handle with three grip lines.
QImage drawThumb(const QSize& size) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The margins leave space for the shadow, which is the same shape moved 1.5 right and 2 down
    // and painted first so that the handle covers most of it.
    const QRectF body(2, 1, w - 4, h - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(body.translated(1.5, 2), w * 0.25, w * 0.25);
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0.0, QColor(150, 156, 170));
    metal.setColorAt(0.35, QColor(246, 248, 252));
    metal.setColorAt(0.65, QColor(214, 218, 228));
    metal.setColorAt(1.0, QColor(120, 126, 140));
    p.setPen(QPen(QColor(40, 44, 56), 1.2));
    p.setBrush(metal);
    p.drawRoundedRect(body, w * 0.25, w * 0.25);
    p.setPen(QPen(QColor(80, 86, 100), 1.5));
    for (int i = -1; i <= 1; ++i) {
        // The lines lie around the middle, 12% of the height apart: at 48 high they are at about
        // 18, 24 and 30.
        const qreal y = h / 2 + i * h * 0.12;
        p.drawLine(QPointF(w * 0.3, y), QPointF(w * 0.7, y));
    }
    return img;
}

// A round glossy button with a plus or minus sign: green for plus, red for minus.
QImage drawSignButton(const QSize& size, bool plus) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the diameter. In a size that is not square the ball stays at the top
    // left and is not centred.
    const qreal s = qMin(size.width(), size.height());
    const QRectF ball(2, 2, s - 4, s - 4);
    const QColor base = plus ? QColor(46, 160, 67) : QColor(200, 52, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(ball.translated(1, 2));
    // The gradient's centre is moved up and to the left, so the ball looks lit from there and
    // darkens towards the opposite edge.
    QRadialGradient body(ball.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
    body.setColorAt(0.0, base.lighter(150));
    body.setColorAt(0.7, base);
    body.setColorAt(1.0, base.darker(150));
    p.setPen(QPen(base.darker(220), 1.5));
    p.setBrush(body);
    p.drawEllipse(ball);
    // The sign.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal bar = s * 0.13, len = s * 0.5;
    const QPointF c = ball.center();
    p.drawRoundedRect(QRectF(c.x() - len / 2, c.y() - bar / 2, len, bar), bar / 3, bar / 3);
    // Both signs share the horizontal bar; plus adds the same bar turned upright through the same
    // centre.
    if (plus) p.drawRoundedRect(QRectF(c.x() - bar / 2, c.y() - len / 2, bar, len), bar / 3, bar / 3);
    // Highlight.
    QLinearGradient shine(ball.topLeft(), QPointF(ball.left(), ball.center().y()));
    shine.setColorAt(0.0, QColor(255, 255, 255, 110));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    // Painted last and without an outline, as the pen has been off since the sign, so the shine
    // also lies over the sign's upper part.
    p.drawEllipse(QRectF(ball.left() + s * 0.15, ball.top() + s * 0.05, s * 0.62, s * 0.4));
    return img;
}

// The check box: a white rounded box, with a green tick when on.
QImage drawCheck(const QSize& size, bool on) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    const QRectF box(2, 2, s - 4, s - 4);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(222, 226, 234));
    p.setPen(QPen(QColor(60, 66, 80), 1.5));
    p.setBrush(face);
    p.drawRoundedRect(box, s * 0.18, s * 0.18);
    if (on) {
        QPainterPath tick;
        // The corners are fractions of the side, so the tick keeps its shape at other sizes: down
        // to the low point at 0.4, then up to the right.
        tick.moveTo(box.left() + s * 0.2, box.top() + s * 0.5);
        tick.lineTo(box.left() + s * 0.4, box.top() + s * 0.7);
        tick.lineTo(box.left() + s * 0.78, box.top() + s * 0.2);
        p.setPen(QPen(QColor(30, 150, 60), s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the open path would be filled with the box's face gradient, and a wedge
        // would show between the two strokes.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return img;
}

// The popup's emblem: a small target with a computer's aim circle over it.
QImage drawEmblem(const QSize& size) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = s / 2 - 2;
    p.setPen(QPen(QColor(20, 28, 48), 1.2));
    p.setBrush(QColor(20, 28, 48));
    p.drawEllipse(c, r, r);
    const QColor rings[] = {QColor(204, 34, 40), QColor(236, 222, 184), QColor(22, 140, 72),
                            QColor(236, 222, 184), QColor(204, 34, 40)};
    // Fractions of the outer radius, paired by index with the colours above. They run from large
    // to small because each disc is painted over the middle of the one before; in another order
    // the smaller ones would disappear.
    const qreal radii[] = {0.78, 0.68, 0.5, 0.4, 0.14};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(rings[i]);
        p.drawEllipse(c, r * radii[i], r * radii[i]);
    }
    // The aim circle of the computer's throw.
    p.setBrush(QColor(0, 220, 255, 60));
    p.setPen(QPen(QColor(0, 200, 240), qMax(1.5, s * 0.05)));
    p.drawEllipse(c + QPointF(r * 0.18, -r * 0.2), r * 0.42, r * 0.42);
    p.setBrush(QColor(0, 200, 240));
    p.setPen(Qt::NoPen);
    // The dot uses the same offset as the circle; both have to be changed together to keep it in
    // the centre.
    p.drawEllipse(c + QPointF(r * 0.18, -r * 0.2), s * 0.04, s * 0.04);
    return img;
}

} // namespace

// The path is relative and shared by Load and Write_All, so a renamed picture is still written
// where it is read.
QString File_Of(Picture picture) {
    switch (picture) {
    case Picture::Level_Bar: return QStringLiteral("Images/CPULevelBar.png");
    case Picture::Thumb: return QStringLiteral("Images/CPUThumb.png");
    case Picture::Plus: return QStringLiteral("Images/CPUPlus.png");
    case Picture::Minus: return QStringLiteral("Images/CPUMinus.png");
    case Picture::Check_On: return QStringLiteral("Images/CPUCheckOn.png");
    case Picture::Check_Off: return QStringLiteral("Images/CPUCheckOff.png");
    case Picture::Emblem: return QStringLiteral("Images/CPUEmblem.png");
    }
    return {};
}

QSize Size_Of(Picture picture) {
    switch (picture) {
    // drawLevelBar places its notches by the ratio of the 32 pixel thumb to this 428 pixel bar;
    // changing either width here needs the same change there.
    case Picture::Level_Bar: return {428, 32};
    case Picture::Thumb: return {32, 48};
    case Picture::Plus:
    case Picture::Minus: return {48, 48};
    case Picture::Check_On:
    case Picture::Check_Off: return {32, 32};
    case Picture::Emblem: return {44, 44};
    }
    return {32, 32};
}

QImage Draw(Picture picture, const QSize& size) {
    switch (picture) {
    case Picture::Level_Bar: return drawLevelBar(size);
    case Picture::Thumb: return drawThumb(size);
    case Picture::Plus: return drawSignButton(size, true);
    case Picture::Minus: return drawSignButton(size, false);
    case Picture::Check_On: return drawCheck(size, true);
    case Picture::Check_Off: return drawCheck(size, false);
    case Picture::Emblem: return drawEmblem(size);
    }
    return blank(size);
}

QImage Load(Picture picture, const QSize& size) {
    QImage img = platform::readPicture(platform::programPath(File_Of(picture)));
    // A picture that cannot be read is painted at the requested size directly, so it needs no
    // scaling.
    if (img.isNull()) return Draw(picture, size);
    // The aspect ratio is not kept: a file of other proportions is stretched to fill the size
    // exactly.
    if (img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

bool Write_All(const QString& programFolder) {
    // mkpath also succeeds when the folder already exists, so existing pictures can be written
    // again.
    bool ok = QDir(programFolder).mkpath(QStringLiteral("Images"));
    // The save stands before "&& ok", so a failure with one picture does not stop the others from
    // being tried, while the answer still becomes false.
    for (Picture p : {Picture::Level_Bar, Picture::Thumb, Picture::Plus, Picture::Minus, Picture::Check_On,
                      Picture::Check_Off, Picture::Emblem})
        ok = Draw(p, Size_Of(p)).save(programFolder + QLatin1Char('/') + File_Of(p), "PNG") && ok;
    return ok;
}

} // namespace CPU_Pictures
