#pragma once
// A FIFO at a path, and whether anything opened it for reading while the watch lived. Opening a
// FIFO for reading waits for a writer, for ever when there is none: a program that does so hangs.
// The watch is that writer, for every open: the moment a reader opens the FIFO, the watch's own open
// returns, marks the FIFO as opened and closes again, so the reader finds the FIFO empty and goes on
// (a test of such a program fails instead of hanging). Nothing here waits on a clock.
#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoWatch {
  public:
    explicit FifoWatch(const QString& path) : name_(QFile::encodeName(path)) {
        made_ = ::mkfifo(name_.constData(), 0644) == 0;
        if (made_)
            writer_ = std::thread([this] {
                while (!releasing_) {
                    const int fd = ::open(name_.constData(), O_WRONLY | O_CLOEXEC); // waits for a reader
                    if (!releasing_) opened_ = true;
                    if (fd >= 0) ::close(fd);
                    else break;
                }
            });
    }
    ~FifoWatch() { release(); }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool made() const { return made_; }

    // True when something opened the FIFO for reading; ends the watch.
    bool opened() {
        release();
        return opened_;
    }

  private:
    // The watch's own reader, which never waits, lets the writer's open return.
    void release() {
        if (!writer_.joinable()) return;
        releasing_ = true;
        const int fd = ::open(name_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (fd >= 0) ::close(fd);
    }

    QByteArray name_;
    bool made_ = false;
    std::atomic<bool> releasing_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};
