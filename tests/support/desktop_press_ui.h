#pragma once
// A click at a point of a shown screen as an X desktop delivers it (Widgets: include only from _ui
// test folders). There each control directly on a game screen is a window of its own, and the window
// system hands the press to the topmost of those windows whose shape holds the point: it knows
// nothing of Qt's pass-through attribute, so a control that lets the pointer through only by that
// attribute still takes the press. Inside the control that takes it, Qt finds the widget itself.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace desktop_press {

// The widget that takes a press at `at` (a point of the screen `screen`).
inline QWidget* Taker(QWidget& screen, QPoint at) {
    const QObjectList& controls = screen.children(); // in drawing order, the topmost last
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        const QPoint local = w->mapFromParent(at);
        const QRegion shape = w->mask().isEmpty() ? QRegion(w->rect()) : w->mask();
        if (!shape.contains(local)) continue;
        QWidget* inner = w->childAt(local);
        return inner ? inner : w;
    }
    return &screen;
}

// A left click (press and release) at `at`, delivered to the widget that takes it there.
inline void Click(QWidget& screen, QPoint at) {
    QPointer<QWidget> target = Taker(screen, at);
    const QPointF global = screen.mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!target) return;
        const QPointF local = target->mapFromGlobal(global);
        QMouseEvent e(type, local, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

// A click at the centre of a control directly on the screen.
inline void Click_Centre(QWidget& screen, const QWidget& control) {
    Click(screen, control.geometry().center());
}

} // namespace desktop_press
