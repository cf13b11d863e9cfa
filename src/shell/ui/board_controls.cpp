/*
 * Supplies the widgets of the game screen and turns Qt's pointer events into the button numbers,
 * shift masks and twips that the screen's handlers take. The board and dart pictures call the
 * GameScreen directly, while the mark box, turn button and focus sink report through callbacks
 * that may be left unset. The Move methods hand the twips to keep and the matching pixels to Qt,
 * so both have to be updated together whenever a widget changes place or size.
 */
#include "shell/ui/board_controls.h"

#include "shell/ui/game_screen.h"
#include "platform/ui/app_look.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using platform::ui::dp;
using platform::ui::dpF;
using platform::ui::px;
using platform::ui::twips;

namespace {

float Twips_Of(double pixels) {
    return float(platform::pixelsToTwips(pixels));
}

} // namespace

// The results are single bits; a button outside the three gives 0, which the handlers receive like
// any other number.
int Button_Number(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The keys add up as bits: Shift alone gives 1, Shift with Control 3, and all three keys 7.
int Shift_Number(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// ---- Board_Image ------------------------------------------------------------------------------

Board_Image::Board_Image(GameScreen* screen, QWidget* parent) : QLabel(parent), screen_(screen) {
    // Without tracking, Qt reports moves only while a button is held, and the screen would miss
    // plain hovering.
    setMouseTracking(true);
    // Stops Qt from passing an event that goes unhandled here on to the parent widget as well.
    setAttribute(Qt::WA_NoMousePropagation);
}

void Board_Image::Move(int left, int top) {
    keep(left, top, twips(width()), twips(height()));
    move(px(left), px(top));
}

void Board_Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    resize(picture.size());
    // Comes after the resize because width() and height() must already be those of the new
    // picture.
    keep(Left(), Top(), twips(width()), twips(height()));
    update();
}

void Board_Image::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // One rectangle of the region at a time, as the screen's picture beneath it (see
    // GameScreen::paintEvent): blended straight, not shared out among Qt's helper threads.
    if (picture_.devicePixelRatio() != 1.0) {
        // The loop below uses one rectangle for both target and source. That holds only while a
        // picture pixel equals a widget unit; at any other ratio the source is counted in device
        // pixels, so the picture is drawn whole.
        p.drawPixmap(0, 0, picture_);
        return;
    }
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), picture_, r);
    }
}

void Board_Image::mousePressEvent(QMouseEvent* e) {
    // An ordinary press starts afresh, so a mark left by an earlier double click cannot swallow
    // the click that follows.
    afterDoubleClick_ = false;
    screen_->Board_Press(Button_Number(e->button()), Shift_Number(e->modifiers()), Twips_Of(e->position().x()),
                         Twips_Of(e->position().y()));
}

void Board_Image::mouseReleaseEvent(QMouseEvent* e) {
    const int button = Button_Number(e->button());
    // The release handler runs before the click handler. A left double click therefore reaches the
    // screen as press, MouseUp, Click, DblClick, MouseUp.
    platform::ui::Run_Steps(*this, {[&] {
                                        screen_->imgDartBoard_MouseUp(button, Shift_Number(e->modifiers()),
                                                                      Twips_Of(e->position().x()),
                                                                      Twips_Of(e->position().y()));
                                    },
                                    [&] {
                                        // A click is a press and release of the left or right button
                                        // over the board; the release that ends a double click raises
                                        // no second click.
                                        const bool inside = rect().contains(e->position().toPoint());
                                        if (afterDoubleClick_) {
                                            afterDoubleClick_ = false;
                                            return;
                                        }
                                        if (inside && (button == 1 || button == 2))
                                            screen_->imgDartBoard_Click();
                                    }});
}

void Board_Image::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click raises DblClick instead of a press: the dart goes to the
    // point that the first press stored.
    if (Button_Number(e->button()) != 1) {
        // For the other buttons the second press counts as a normal one, so two quick right clicks
        // give two presses and two clicks.
        mousePressEvent(e);
        return;
    }
    afterDoubleClick_ = true;
    screen_->imgDartBoard_DblClick();
}

void Board_Image::mouseMoveEvent(QMouseEvent* e) {
    // A move carries the set of held buttons, not one button. The mask keeps left, right and
    // middle; a single held button gives its number, while left and right together make 3, which
    // matches no case and gives 0.
    screen_->imgDartBoard_MouseMove(Button_Number(Qt::MouseButton(int(e->buttons()) & 7)),
                                    Shift_Number(e->modifiers()), Twips_Of(e->position().x()),
                                    Twips_Of(e->position().y()));
}

// ---- Dart_Picture -----------------------------------------------------------------------------

Dart_Picture::Dart_Picture(GameScreen* screen, Kind kind, int index, QWidget* parent)
    : QWidget(parent), screen_(screen), kind_(kind), index_(index) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

int Dart_Picture::offset() const {
    return kind_ == Barrel ? 0 : kind_ == Shaft ? 670 : 1010;
}

void Dart_Picture::Move(int left, int top) {
    keep(left, top, twips(width()), twips(height()));
    move(px(left), px(top));
}

void Dart_Picture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // A null picture measures 0 by 0, so the widget falls back to a single pixel.
    resize(picture.isNull() ? QSize(1, 1) : picture.size());
    keep(Left(), Top(), twips(width()), twips(height()));
    // Only the painted part of the picture takes the pointer; the board shows through the rest.
    if (!picture.isNull()) setMask(picture.mask().isNull() ? QRegion(rect()) : QRegion(picture.mask()));
    update();
}

void Dart_Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void Dart_Picture::mousePressEvent(QMouseEvent* e) {
    // The picture passes itself along, so that one handler in the screen can serve all the dart
    // parts.
    screen_->Dart_Picture_MouseDown(*this, Button_Number(e->button()), Shift_Number(e->modifiers()),
                                    Twips_Of(e->position().x()), Twips_Of(e->position().y()));
}

void Dart_Picture::mouseReleaseEvent(QMouseEvent* e) {
    screen_->Dart_Picture_MouseUp(*this, Button_Number(e->button()), Shift_Number(e->modifiers()),
                                  Twips_Of(e->position().x()), Twips_Of(e->position().y()));
}

void Dart_Picture::mouseMoveEvent(QMouseEvent* e) {
    screen_->Dart_Picture_MouseMove(*this, Button_Number(Qt::MouseButton(int(e->buttons()) & 7)),
                                    Shift_Number(e->modifiers()), Twips_Of(e->position().x()),
                                    Twips_Of(e->position().y()));
}

// ---- Dot_Shape --------------------------------------------------------------------------------

Dot_Shape::Dot_Shape(QWidget* parent) : QWidget(parent) {
    resize(px(150), px(150));
    keep(0, 0, 150, 150);
    hide();
}

void Dot_Shape::Move(int left, int top) {
    keep(left, top, 150, 150);
    move(px(left), px(top));
}

void Dot_Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = dpF(3);
    p.setPen(QPen(QColor(0, 0, 255), line));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

// ---- Mark_Box ---------------------------------------------------------------------------------

Mark_Box::Mark_Box(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Tells Qt not to clear the background first. This relies on paintEvent covering the whole
    // box, so the buffer has to be as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(dp(67)); // 50.25 points
    setFont(f);
    resize(px(1110), px(1110));
    keep(0, 0, 1110, 1110);
    hide();
}

void Mark_Box::Move(int left, int top) {
    // Passes on the stored size in twips instead of converting the pixel size back, which would
    // bring in rounding.
    keep(left, top, Width(), Height());
    move(px(left), px(top));
}

void Mark_Box::setWidthTwips(int width) {
    keep(Left(), Top(), width, Height());
    resize(px(width), height());
}

void Mark_Box::setBackColor(std::uint32_t bgr) {
    back_ = bgr;
    // A new back colour wipes whatever was printed; a new fore colour, by contrast, only affects
    // later calls of Print.
    Cls();
}

void Mark_Box::setForeColor(std::uint32_t bgr) {
    fore_ = bgr;
}

void Mark_Box::resizeEvent(QResizeEvent*) {
    // What was drawn stays; a wider box shows its back colour beyond it.
    QPixmap grown(size());
    grown.fill(platform::ui::fromBgr(long(back_)));
    if (!buffer_.isNull()) {
        QPainter p(&grown);
        p.drawPixmap(0, 0, buffer_);
    }
    buffer_ = grown;
}

void Mark_Box::Cls() {
    // Qt holds back the resize event of a hidden widget, so the buffer can still have the old size
    // here.
    if (buffer_.size() != size()) buffer_ = QPixmap(size());
    buffer_.fill(platform::ui::fromBgr(long(back_)));
    update();
}

void Mark_Box::Print(const QString& text) {
    // A buffer of the wrong size is replaced by an empty one, which loses earlier text but gives
    // the painter a valid surface.
    if (buffer_.size() != size()) Cls();
    QPainter p(&buffer_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(platform::ui::fromBgr(long(fore_)));
    const QFontMetrics fm(font());
    // Drawing at a point sets the baseline, so the ascent puts the top of the text at the box's
    // upper edge. Each call starts at the left edge again and draws over what is there; call Cls
    // first to replace a text.
    p.drawText(QPointF(0, fm.ascent()), text);
    update();
}

void Mark_Box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, buffer_);
}

void Mark_Box::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) onMouseMove();
    // Plain hovering only runs the callback. Moves are passed on once a press has chosen a
    // receiver, so that a drag begun on the box reaches the same widget throughout.
    if (beneath_) forward(e);
}

void Mark_Box::mousePressEvent(QMouseEvent* e) {
    forward(e);
}

void Mark_Box::mouseReleaseEvent(QMouseEvent* e) {
    forward(e);
}

void Mark_Box::mouseDoubleClickEvent(QMouseEvent* e) {
    forward(e);
}

void Mark_Box::forward(QMouseEvent* e) {
    QWidget* parent = parentWidget();
    if (!parent) return;
    // Box coordinates become parent coordinates: a point at (10, 5) in a box at (100, 50) lies at
    // (110, 55).
    const QPointF inParent = e->position() + QPointF(pos());
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // What lies beneath the box: the box stays the receiver of this click until its release
        // (then it hides, as the hover hides it while a button is held).
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // childAt skips widgets that are transparent for the mouse, so during this call it finds
        // what is under the box and not the box itself. With no child there, the parent receives
        // the click.
        QWidget* under = parent->childAt(inParent.toPoint());
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        beneath_ = under ? under : parent;
    }
    // Held separately because beneath_ is cleared before the last release is delivered. The
    // QPointer turns null if the receiver has been deleted since the press.
    QPointer<QWidget> target = beneath_;
    // With two buttons down, the first release still reports the other as held, so the box keeps
    // its receiver and stays visible until the second one.
    const bool last = e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton;
    if (last) beneath_ = nullptr;
    if (target) {
        // Only the local position is recalculated for the receiver; the scene and global positions
        // hold for any widget.
        QMouseEvent copy(e->type(), target->mapFrom(parent, inParent), e->scenePosition(), e->globalPosition(),
                         e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        QCoreApplication::sendEvent(target, &copy);
    }
    if (last) hide();
}

// ---- Turn_Button ------------------------------------------------------------------------------

Turn_Button::Turn_Button(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setAttribute(Qt::WA_Hover);
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(dp(26));
    f.setBold(true);
    setFont(f);
}

void Turn_Button::Move(int left, int top, int width, int height) {
    keep(left, top, width, height);
    setGeometry(px(left), px(top), px(width), px(height));
}

void Turn_Button::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Turn_Button::click() {
    // A click from code has to test the state itself, whereas Qt delivers no mouse events to a
    // disabled or hidden button.
    if (isEnabled() && isVisible() && onClick) onClick();
}

void Turn_Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Disabled is tested first, so a button switched off under the pointer turns grey in spite of
    // hot_.
    const QColor fill = !isEnabled() ? QColor(200, 200, 200)
                        : hot_       ? platform::ui::buttonHoverColor()
                                     : platform::ui::buttonColor();
    p.setPen(QPen(QColor(20, 20, 20), dpF(2)));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(dpF(1), dpF(1), -dpF(1), -dpF(1)), dpF(8), dpF(8));
    p.setPen(isEnabled() ? QColor(10, 10, 10) : QColor(130, 130, 130));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

void Turn_Button::enterEvent(QEnterEvent*) {
    hot_ = true;
    update();
}

void Turn_Button::leaveEvent(QEvent*) {
    hot_ = false;
    update();
}

void Turn_Button::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void Turn_Button::mouseReleaseEvent(QMouseEvent* e) {
    const bool was = pressed_;
    // Cleared before the callback, so the button is already in its resting state if onClick leads
    // back into it.
    pressed_ = false;
    // onClick may delete this button, and the guard keeps onMouseUp from being read out of a
    // destroyed object. A release outside the button skips onClick but still runs onMouseUp.
    QPointer<Turn_Button> self(this);
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        onClick();
    if (self && onMouseUp) onMouseUp();
}

// ---- Focus_Sink -------------------------------------------------------------------------------

Focus_Sink::Focus_Sink(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Lies left of the parent's visible area, from -200 to -180. It is moved away and not hidden
    // because a hidden widget cannot hold the keyboard focus.
    setGeometry(-200, 0, 20, 20);
}

void Focus_Sink::keyPressEvent(QKeyEvent* e) {
    // The base class is not called, and it is the one that would ignore the event. The key
    // therefore stops here unless onKeyDown ignores it.
    if (onKeyDown) onKeyDown(*e);
}

// ---- Combo_Player_Box -------------------------------------------------------------------------

QString Combo_Player_Box::text() const {
    return box_->currentText();
}

void Combo_Player_Box::setText(const QString& text) {
    // An editable box takes any text without changing the selected item. A fixed list can only
    // select a matching item, so an unknown text leaves it unchanged.
    if (box_->isEditable())
        box_->setEditText(text);
    else
        box_->setCurrentText(text);
}

QStringList Combo_Player_Box::items() const {
    QStringList list;
    for (int i = 0; i < box_->count(); ++i)
        list << box_->itemText(i);
    return list;
}

void Combo_Player_Box::clearItems() {
    // Clearing the list also clears the edit field, so the typed text is saved and put back.
    const QString keep = box_->currentText();
    box_->clear();
    setText(keep);
}

void Combo_Player_Box::addItem(const QString& item) {
    // Qt selects the first item added to an empty box. With "An" typed, adding "Bob" would replace
    // the text with "Bob" if it were not restored.
    const QString keep = box_->currentText();
    box_->addItem(item);
    setText(keep);
}

int Combo_Player_Box::caret() const {
    // Only an editable box has a line edit; otherwise the caret reads as 0 and setCaret does
    // nothing.
    return box_->lineEdit() ? box_->lineEdit()->cursorPosition() : 0;
}

void Combo_Player_Box::setCaret(int position) {
    if (box_->lineEdit()) box_->lineEdit()->setCursorPosition(position);
}
