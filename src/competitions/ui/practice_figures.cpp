/*
 * Draws a numbered disc and wraps it in a small square widget. The widget keeps its place in
 * twips, paints itself through Practice_Figure_Picture, and passes mouse events to the three
 * callbacks as button, shift and twips. It starts out letting the mouse through; the callbacks
 * receive nothing until takeMouse has been called.
 */
#include "competitions/ui/practice_figures.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using platform::ui::px;

QPixmap Practice_Figure_Picture(int figure, const QColor& colour, int size) {
    size = std::max(size, 4);
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One pixel is left free on each side so that the smoothed rim is not cut off.
    const QRectF disc(1, 1, size - 2, size - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(disc);
    // The digit is punched out of the disc, so whatever lies below shows through it.
    QFont f(platform::ui::sansFamily());
    f.setBold(true);
    f.setPixelSize(std::max(3, int(size * 0.68)));
    p.setFont(f);
    // Clear mode erases what the text covers, so the pen's black never shows. It must be set after
    // the disc has been drawn.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::black);
    p.drawText(disc, Qt::AlignCenter, QString::number(figure));
    return pm;
}

Practice_Figure::Practice_Figure(int figure, int sizeTwips, QWidget* parent)
    : QWidget(parent), figure_(figure) {
    resize(px(sizeTwips), px(sizeTwips));
    keep(0, 0, sizeTwips, sizeTwips);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Practice_Figure::Move(int left, int top) {
    // The present width and height are handed back unchanged, so only the corner moves.
    keep(left, top, Width(), Height());
    move(px(left), px(top));
}

void Practice_Figure::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void Practice_Figure::takeMouse() {
    // Setting a callback is not enough: while this attribute is on, Qt sends the events to
    // whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_NoMousePropagation);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void Practice_Figure::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int size = std::min(width(), height());
    p.drawPixmap((width() - size) / 2, (height() - size) / 2,
                 Practice_Figure_Picture(figure_, colour_, size));
}

namespace {
float Twips_At(double pixels) {
    return float(platform::pixelsToTwips(pixels));
}
} // namespace

void Practice_Figure::mousePressEvent(QMouseEvent* e) {
    // Calling an empty std::function throws, so each callback is tested before use.
    if (onMouseDown)
        onMouseDown(Button_Number(e->button()), Shift_Number(e->modifiers()), Twips_At(e->position().x()),
                    Twips_At(e->position().y()));
}

void Practice_Figure::mouseDoubleClickEvent(QMouseEvent* e) {
    // A second press acts as a press: the release that follows throws the next dart.
    mousePressEvent(e);
}

void Practice_Figure::mouseMoveEvent(QMouseEvent* e) {
    // A move has no single button, so the held ones are taken: the mask 7 keeps left (1), right
    // (2) and middle (4). With none held the value is 0.
    if (onMouseMove)
        onMouseMove(Button_Number(Qt::MouseButton(int(e->buttons()) & 7)), Shift_Number(e->modifiers()),
                    Twips_At(e->position().x()), Twips_At(e->position().y()));
}

void Practice_Figure::mouseReleaseEvent(QMouseEvent* e) {
    if (onMouseUp)
        onMouseUp(Button_Number(e->button()), Shift_Number(e->modifiers()), Twips_At(e->position().x()),
                  Twips_At(e->position().y()));
}
