#pragma once
// Lets pending events run (repaints, timers, clicks) in the middle of a long step on the UI thread.
#include <QCoreApplication>

namespace platform {

inline void doEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
