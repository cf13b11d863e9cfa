/*
 * Moves a label down in small steps on a timer and then back to its rest position, with the caller
 * holding the running offset between ticks.
 */
#include "games/core/ui/turn_arrow.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QTimer>

namespace turn_arrow {

void Step(QLabel& arrow, int& offset, int rest) {
    using platform::ui::px;
    using platform::ui::twips;
    offset += 15;
    int top = twips(arrow.y()) + 15;
    // From offset 0, thirteen steps reach 195; the fourteenth makes 210, so that tick goes to rest
    // instead.
    if (offset >= 200) {
        offset = 0;
        top = rest;
    }
    arrow.move(arrow.x(), px(top));
}

QTimer* Bounce_Timer(QObject* owner, QLabel* arrow, int& offset, int rest) {
    auto* timer = new QTimer(owner);
    timer->setInterval(120);
    QObject::connect(timer, &QTimer::timeout, owner, [arrow, &offset, rest] { Step(*arrow, offset, rest); });
    return timer;
}

} // namespace turn_arrow
