/*
 * Draws the small window controls and turns presses into clicks. A button is three sibling widgets
 * stacked over one rectangle, of which the topmost, a ClickLabel, takes the pointer and emits the
 * signals. ClickLabel and CloseCross share one click rule: a press sets a flag, and the release
 * tests and clears it. Colour and hot setters only store state and ask for a repaint, so painting
 * always works from the stored members.
 */
#include "platform/ui/controls.h"

#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace platform::ui {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor& c) {
    if (fill_ == c) return;
    fill_ = c;
    update();
}

void Shape::setBorderColor(const QColor& c) {
    border_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(border_);
    // A one-pixel outline reaches one pixel past the rectangle's size, so a 100 x 40 shape draws
    // 99 x 39 to keep its right and bottom lines inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    // Without tracking, moves arrive only while a button is held, and mouseMoved would miss plain
    // hovering.
    setMouseTracking(true);
}
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget that took the press even when the pointer has left it,
    // hence the position test.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(e);
}

CloseCross::CloseCross(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void CloseCross::setTextColor(const QColor& c) {
    text_ = c;
    update();
}

void CloseCross::setHot(bool hot) {
    if (hot_ == hot) return;
    hot_ = hot;
    update();
}

void Help_Circle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    // Leaves a pixel free around the disc for its smoothed edge: a 40 x 30 label gets a disc of 28
    // at (6, 1).
    const int side = std::min(width(), height()) - 2;
    p.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

void Picture_Label::paintEvent(QPaintEvent* e) {
    const QPixmap pix = pixmap();
    if (pix.isNull() || pix.devicePixelRatio() != 1.0 || hasScaledContents() || !isEnabled() || movie()) {
        QLabel::paintEvent(e);
        return;
    }
    // Where QLabel puts the picture (its frame, contents rectangle, margin and alignment); the style
    // places an item by the application's direction.
    QPainter p(this);
    drawFrame(&p);
    const QRect cr = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QRect aligned =
        QStyle::alignedRect(QGuiApplication::layoutDirection(),
                            QStyle::visualAlignment(layoutDirection(), alignment()), pix.size(), cr);
    // Only the damaged parts inside both picture and contents are drawn. Subtracting the picture's
    // corner turns label coordinates into picture ones: with the picture at (40, 10), a piece at
    // (50, 10) is read from (10, 0).
    for (const QRect& r : e->region() & aligned.intersected(cr)) {
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), pix, r.translated(-aligned.topLeft()));
    }
}

void CloseCross::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hot_) p.fillRect(rect(), fromBgr(0x0000FF));
    const qreal side = qMin(width(), height()) * 0.46;
    const QPointF c = QRectF(rect()).center();
    QPen pen(hot_ ? QColor(Qt::white) : text_, qMax(dpF(2), side / 4.5), Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(c + QPointF(-side / 2, -side / 2), c + QPointF(side / 2, side / 2));
    p.drawLine(c + QPointF(-side / 2, side / 2), c + QPointF(side / 2, -side / 2));
}

void CloseCross::enterEvent(QEnterEvent*) {
    setHot(true);
}
void CloseCross::leaveEvent(QEvent*) {
    setHot(false);
}

void CloseCross::mousePressEvent(QMouseEvent* e) {
    // QWidget's own handler would ignore the press and let it travel on to the parent; here it
    // stays accepted.
    pressed_ = e->button() == Qt::LeftButton;
}

void CloseCross::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void ShapeButton::setVisible(bool v) const {
    shape->setVisible(v);
    caption->setVisible(v);
    click->setVisible(v);
}

bool ShapeButton::isVisible() const {
    // Asks for the hidden flag because QWidget::isVisible is false for a child whose window is not
    // shown yet.
    return !click->isHidden();
}

void ShapeButton::setCaption(const QString& text) const {
    caption->setText(text);
}

void ShapeButton::moveTo(int leftTwips, int topTwips) const {
    // The click label is the reference; all parts shift by the same distance, so an offset between
    // them survives.
    const QPoint d = QPoint(px(leftTwips), px(topTwips)) - click->pos();
    for (QWidget* w :
         {static_cast<QWidget*>(shape), static_cast<QWidget*>(caption), static_cast<QWidget*>(click)})
        w->move(w->pos() + d);
}

double fitWrappedText(QLabel* label, double startPoints, double floorPoints) {
    const QSize room = label->contentsRect().size() - QSize(2 * label->margin(), 2 * label->margin());
    const int flags = Qt::TextWordWrap | int(label->alignment() & Qt::AlignHorizontal_Mask);
    QFont f = label->font();
    double size = startPoints;
    for (;;) {
        f.setPointSizeF(pt(size));
        // The nearly unlimited height lets the text wrap freely at the label's width. A single
        // word too long to wrap still shows up as excess width.
        const QRect need =
            QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, label->text());
        if (size <= floorPoints || (need.height() <= room.height() && need.width() <= room.width())) break;
        // The last step is cut to land on the floor: from 11 with floor 10.2 the sizes are 11,
        // 10.5, 10.2. The floor size is taken even if the text does not fit.
        size = std::max(floorPoints, size - 0.5);
    }
    label->setFont(f);
    return size;
}

void placeTwips(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    w->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
}

ShapeButton makeShapeButton(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips,
                            const QString& caption, double pointSize) {
    ShapeButton b;
    b.shape = new Shape(parent);
    b.shape->setFillColor(buttonColor());
    placeTwips(b.shape, leftTwips, topTwips, widthTwips, heightTwips);
    b.caption = new QLabel(caption, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt(pointSize));
    b.caption->setFont(f);
    b.caption->setAlignment(Qt::AlignCenter);
    b.caption->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    b.caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(b.caption, leftTwips, topTwips, widthTwips, heightTwips);
    b.click = new ClickLabel(parent);
    placeTwips(b.click, leftTwips, topTwips, widthTwips, heightTwips);
    // Each raise puts its widget above its siblings, so this order leaves the click label on top.
    b.shape->raise();
    b.caption->raise();
    b.click->raise();
    return b;
}

} // namespace platform::ui
