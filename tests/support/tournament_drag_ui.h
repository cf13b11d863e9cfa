#pragma once
// A drag on the tournament screen as the pointer does it: the button goes down on box `from`, the
// pointer moves over each box of `over` in turn and onto `to`, and the button comes up there (-1:
// over the screen's background).
#include "competitions/ui/frm_tournament.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

inline void Drag_Tournament_Box(frmTournament& screen, int from, int to, const std::vector<int>& over = {}) {
    QWidget* src = screen.txtStart[std::size_t(from)];
    auto at = [&](int b) {
        if (b < 0) return src->mapFrom(&screen, QPoint(5, screen.height() - 5));
        QWidget* w = screen.txtStart[std::size_t(b)];
        return src->mapFrom(&screen, w->geometry().center());
    };
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(local), QPointF(src->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(src, &e);
    };
    send(QEvent::MouseButtonPress, src->rect().center(), Qt::LeftButton);
    for (int b : over)
        send(QEvent::MouseMove, at(b), Qt::LeftButton);
    send(QEvent::MouseMove, at(to), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(to), Qt::NoButton);
}
