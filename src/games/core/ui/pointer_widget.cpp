/*
 * Hands a widget's mouse events to optional callbacks, with the position cut to whole pixels and
 * then converted to twips.
 */
#include "games/core/ui/pointer_widget.h"

#include "platform/ui/twips.h"
#include "shell/ui/board_controls.h"

#include <QMouseEvent>

namespace {

void Report(const std::function<void(int, float, float)>& to, QMouseEvent* e) {
    using platform::ui::twips;
    if (to)
        to(Button_Number(e->button()), float(twips(int(e->position().x()))),
           float(twips(int(e->position().y()))));
    // Accepted even when no callback is set, so the event does not go on to the parent widget.
    e->accept();
}

} // namespace

void Pointer_Widget::mousePressEvent(QMouseEvent* e) {
    Report(onMouseDown, e);
}

void Pointer_Widget::mouseMoveEvent(QMouseEvent* e) {
    Report(onMouseMove, e);
}

void Pointer_Widget::mouseReleaseEvent(QMouseEvent* e) {
    Report(onMouseUp, e);
}
