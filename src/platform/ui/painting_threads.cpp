#include "platform/ui/painting_threads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace platform::ui {

void keepPaintingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::clamp(QThread::idealThreadCount(), 1, 2);
    // Kept idle for ever once started: a helper that expired would have to be started again.
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(helpers);
    // Each holds its thread until all are up, so that every one gets a thread of its own. One the
    // system refused never runs (its share is kept, so it may not point here), and the others
    // stop waiting for it after a while.
    struct Gate {
        QSemaphore up, go;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < helpers; ++i)
        pool->start([gate] {
            gate->up.release();
            gate->go.tryAcquire(1, 2000);
        });
    int started = 0;
    while (started < helpers && gate->up.tryAcquire(1, started == 0 ? 2000 : 500))
        ++started;
    gate->go.release(helpers);
    // A refused helper counts as busy for good. With at least one up, later work waits for those
    // that are rather than starting a thread; with none, the pool tries again when work comes.
    if (started == 0) pool->setMaxThreadCount(2 * helpers);
}

} // namespace platform::ui
