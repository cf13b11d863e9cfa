#include "games/baseball/ui/baseball_digit.h"

#include "shell/ui/board_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace baseball_look {

namespace {

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left),
// g (middle) of each digit.
const char* Segments_Of(QChar c) {
    static const char* const table[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                          "acdfg",  "acdefg", "abc", "abcdefg", "abcdfg"};
    if (c.isDigit()) return table[c.digitValue()];
    if (c == QLatin1Char('-')) return "g";
    return "";
}

void Draw_One(QPainter& p, const QRectF& r, const char* segments) {
    const double w = r.width(), h = r.height();
    const double t = std::min(w, h) * 0.16; // stroke thickness
    const double x0 = r.left() + t / 2 + w * 0.08, x1 = r.right() - t / 2 - w * 0.08;
    const double y0 = r.top() + t / 2 + h * 0.06, y2 = r.bottom() - t / 2 - h * 0.06;
    const double y1 = (y0 + y2) / 2;
    const double gap = t * 0.18;
    auto horizontal = [&](double y, double xa, double xb) {
        QPainterPath path;
        path.moveTo(xa + gap, y);
        path.lineTo(xa + gap + t / 2, y - t / 2);
        path.lineTo(xb - gap - t / 2, y - t / 2);
        path.lineTo(xb - gap, y);
        path.lineTo(xb - gap - t / 2, y + t / 2);
        path.lineTo(xa + gap + t / 2, y + t / 2);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto vertical = [&](double x, double ya, double yb) {
        QPainterPath path;
        path.moveTo(x, ya + gap);
        path.lineTo(x + t / 2, ya + gap + t / 2);
        path.lineTo(x + t / 2, yb - gap - t / 2);
        path.lineTo(x, yb - gap);
        path.lineTo(x - t / 2, yb - gap - t / 2);
        path.lineTo(x - t / 2, ya + gap + t / 2);
        path.closeSubpath();
        p.drawPath(path);
    };
    for (const char* s = segments; *s; ++s) {
        switch (*s) {
        case 'a': horizontal(y0, x0, x1); break;
        case 'b': vertical(x1, y0, y1); break;
        case 'c': vertical(x1, y1, y2); break;
        case 'd': horizontal(y2, x0, x1); break;
        case 'e': vertical(x0, y1, y2); break;
        case 'f': vertical(x0, y0, y1); break;
        case 'g': horizontal(y1, x0, x1); break;
        default: break;
        }
    }
}

} // namespace

void Draw_Segments(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour) {
    const QString shown = text.trimmed();
    if (shown.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each figure keeps the proportions of one cell; several share its width.
    const double each = rect.width() / double(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        const QRectF r(rect.left() + each * i, rect.top(), each, rect.height());
        Draw_One(p, r.adjusted(r.width() * 0.12, r.height() * 0.08, -r.width() * 0.12, -r.height() * 0.08),
                 Segments_Of(shown.at(i)));
    }
    p.restore();
}

namespace {

// The scoreboard shows the same few figures in cells of one size over and over, and drawing their
// antialiased segments is most of a repaint of the screen: each picture is drawn once for its size,
// display factor and text, and kept. A lit digit's picture holds the cell beneath it too, drawn as
// the two widgets draw it, so that it shows the very pixels of the digit drawn over the cell.
const QColor kUnlit(0x20, 0x20, 0x20);
const QColor kLit(0xFF, 0xFF, 0x00);

QPixmap Cell_Picture(const QWidget& w, const QString& lit) {
    const qreal ratio = w.devicePixelRatioF();
    const QSize size = w.size();
    const QString key =
        QStringLiteral("baseball_look/%1x%2@%3/%4").arg(size.width()).arg(size.height()).arg(ratio).arg(lit);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        const QRect r(QPoint(0, 0), size);
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        Draw_Segments(p, QRectF(r), QStringLiteral("8"), kUnlit);
        Draw_Segments(p, QRectF(r), lit, kLit);
    }
    pm = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pm);
    return pm;
}

} // namespace

} // namespace baseball_look

Baseball_Cell::Baseball_Cell(QWidget* parent) : QLabel(parent) {}

void Baseball_Cell::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, baseball_look::Cell_Picture(*this, QString()));
}

void Baseball_Cell::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(Button_Number(e->button()));
    e->accept();
}

// The digit paints only its segments, so the cell beneath shows through the rest (over its own cell
// it paints the cell's picture with them, the same pixels). It is not marked translucent: on an X
// desktop a translucent control shows what the screen before left there.
Baseball_Digit::Baseball_Digit(QWidget* parent, const Baseball_Cell* cell) : QLabel(parent), cell_(cell) {}

void Baseball_Digit::paintEvent(QPaintEvent*) {
    const QString shown = text().trimmed();
    if (shown.isEmpty()) return;
    QPainter p(this);
    if (cell_ && cell_->isVisibleTo(parentWidget()) && cell_->geometry() == geometry())
        p.drawPixmap(0, 0, baseball_look::Cell_Picture(*this, shown));
    else
        baseball_look::Draw_Segments(p, QRectF(rect()), shown, baseball_look::kLit);
}

void Baseball_Digit::mousePressEvent(QMouseEvent* e) {
    if (onPress) onPress(Button_Number(e->button()));
    e->accept();
}

void Baseball_Picture::paintEvent(QPaintEvent*) {
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = pm.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawPixmap(target, pm);
}
