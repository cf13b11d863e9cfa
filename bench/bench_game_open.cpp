// The time from a click until the screen shows its result, read from the X server's pixels: the
// tool behind scripts/bench-game-open (a click on a Games menu item until that game's screen is
// painted whole, beside a bare window that repaints its whole area on a click).
//
//   bench_game_open --click [--max-ms N] [--still-ms N] [--pictures FOLDER]
//       Clicks at the pointer's place (xdotool click 1) and watches the whole root window through
//       XShm until --max-ms (default 2500) after the click. The screen at the end is the result;
//       parts of it that still changed during its last --still-ms (default 1000: a blinking text
//       cursor) do not count. Prints "<ms> <first-ms> <frames> <grab-ms>": when the screen first
//       equalled the result, when it first changed at all, how many distinct pictures it showed
//       from then on (1: the result came in one piece), and the mean time between two looks at the
//       screen (the figures' resolution). --pictures saves each distinct picture the screen showed
//       into FOLDER (NN-<ms>ms.png, 00 the screen before the click), to look at what came on the way.
//   bench_game_open --bare
//       The bare window: frameless, the start screen's size on this display, filled with one colour
//       and refilled whole with the other at every click.
//
// The clock starts just before xdotool is started, the same for every click measured, so a figure
// includes the few milliseconds xdotool takes to send the click (the bare window's too). Needs an X
// display; each screen picture is cut into tiles of 32 x 32 pixels, of which only a hash is kept.
#include "bare_window_size.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kTile = 32;

using bench::monotonicNs;

// ---- The bare window ----------------------------------------------------------------------------

class BareWindow : public QWidget {
  public:
    BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
        resize(bench::bareWindowSize());
        setWindowTitle(QStringLiteral("bench_game_open bare window"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), light_ ? Qt::white : Qt::black);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        light_ = !light_;
        update();
    }

  private:
    bool light_ = false;
};

// ---- Watching the screen --------------------------------------------------------------------------

struct Frame {
    long long at = 0; // ns after the click was started
    std::vector<std::uint64_t> tiles;
};

class Screen_Watch {
  public:
    bool open() {
        display_ = XOpenDisplay(nullptr);
        if (!display_ || !XShmQueryExtension(display_)) return false;
        const int screen = DefaultScreen(display_);
        root_ = RootWindow(display_, screen);
        width_ = DisplayWidth(display_, screen);
        height_ = DisplayHeight(display_, screen);
        image_ = XShmCreateImage(display_, DefaultVisual(display_, screen),
                                 unsigned(DefaultDepth(display_, screen)), ZPixmap, nullptr, &shm_,
                                 unsigned(width_), unsigned(height_));
        if (!image_ || image_->bits_per_pixel != 32) return false;
        shm_.shmid =
            shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(height_), IPC_CREAT | 0600);
        if (shm_.shmid < 0) return false;
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        const bool attached = shm_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, &shm_);
        XSync(display_, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr); // freed once both sides have detached
        cols_ = (width_ + kTile - 1) / kTile;
        rows_ = (height_ + kTile - 1) / kTile;
        return attached;
    }
    ~Screen_Watch() {
        if (!display_) return;
        if (image_) {
            XShmDetach(display_, &shm_);
            shmdt(shm_.shmaddr);
            image_->data = nullptr; // the shared block, not the image's own memory
            XDestroyImage(image_);
        }
        XCloseDisplay(display_);
    }

    // Looks at the screen; true when it differs from the last look.
    bool grab() {
        XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
        const std::size_t bytes = std::size_t(image_->bytes_per_line) * std::size_t(height_);
        if (!last_.empty() && std::memcmp(last_.data(), image_->data, bytes) == 0) return false;
        last_.assign(image_->data, image_->data + bytes);
        return true;
    }
    // The last look as a picture.
    QImage picture() const {
        QImage shown(reinterpret_cast<const uchar*>(last_.data()), width_, height_, image_->bytes_per_line,
                     QImage::Format_RGB32);
        return shown.copy();
    }
    // The last look as hashes of its tiles.
    std::vector<std::uint64_t> tiles() const {
        std::vector<std::uint64_t> tiles(std::size_t(cols_ * rows_), 1469598103934665603ULL);
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                last_.data() + std::size_t(y) * std::size_t(image_->bytes_per_line));
            std::uint64_t* tileRow = tiles.data() + std::size_t((y / kTile) * cols_);
            for (int c = 0; c < cols_; ++c) {
                std::uint64_t h = tileRow[c];
                const int end = std::min(width_, (c + 1) * kTile);
                for (int x = c * kTile; x < end; ++x)
                    h = (h ^ (row[x] & 0xffffffu)) * 1099511628211ULL;
                tileRow[c] = h;
            }
        }
        return tiles;
    }

  private:
    Display* display_ = nullptr;
    Window root_ = 0;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<char> last_;
};

pid_t startClick() {
    static char xdotool[] = "xdotool", click[] = "click", one[] = "1";
    char* argv[] = {xdotool, click, one, nullptr};
    pid_t pid = 0;
    return posix_spawnp(&pid, xdotool, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

int runClick(long long maxNs, long long stillNs, const QString& picturesFolder) {
    Screen_Watch watch;
    if (!watch.open()) {
        std::fprintf(stderr, "bench_game_open: no X display with shared-memory pictures\n");
        return 1;
    }
    std::vector<Frame> frames;
    std::vector<QImage> pictures; // with --pictures: each distinct picture the screen showed
    const bool keepPictures = !picturesFolder.isEmpty();
    watch.grab();
    frames.push_back({0, watch.tiles()});
    if (keepPictures) pictures.push_back(watch.picture());
    const long long start = monotonicNs();
    const pid_t clicker = startClick();
    if (clicker < 0) {
        std::fprintf(stderr, "bench_game_open: xdotool did not start\n");
        return 1;
    }
    long long grabs = 0;
    for (;;) {
        const long long at = monotonicNs() - start;
        if (at > maxNs) break;
        // A look at every millisecond at most: the X server serves each one, and looking without a
        // pause would keep it from the drawing being measured.
        const long long next = start + at + 1000000LL - (at % 1000000LL);
        ++grabs;
        if (watch.grab()) {
            std::vector<std::uint64_t> tiles = watch.tiles();
            if (tiles != frames.back().tiles) {
                frames.push_back({at, std::move(tiles)});
                if (keepPictures && pictures.size() < 40) pictures.push_back(watch.picture());
            }
        }
        const long long now = monotonicNs();
        if (next > now) {
            const timespec pause{0, long(next - now)};
            nanosleep(&pause, nullptr);
        }
    }
    int status = 0;
    waitpid(clicker, &status, 0);

    // Tiles that still changed during the last stillNs are left out of every comparison.
    const Frame& result = frames.back();
    std::vector<bool> unsettled(result.tiles.size(), false);
    for (std::size_t f = frames.size() - 1; f >= 1 && frames[f].at > maxNs - stillNs; --f)
        for (std::size_t t = 0; t < result.tiles.size(); ++t)
            if (frames[f].tiles[t] != frames[f - 1].tiles[t]) unsettled[t] = true;
    auto sameAsResult = [&](const Frame& frame) {
        for (std::size_t t = 0; t < result.tiles.size(); ++t)
            if (!unsettled[t] && frame.tiles[t] != result.tiles[t]) return false;
        return true;
    };
    std::size_t done = 0;
    while (done < frames.size() && !sameAsResult(frames[done]))
        ++done;
    if (done == 0) {
        std::fprintf(stderr, "bench_game_open: the click changed nothing on the screen\n");
        return 2;
    }
    for (std::size_t f = 0; f < pictures.size(); ++f)
        pictures[f].save(QStringLiteral("%1/%2-%3ms.png")
                             .arg(picturesFolder)
                             .arg(f, 2, 10, QLatin1Char('0'))
                             .arg(double(frames[f].at) / 1e6, 0, 'f', 1));
    std::printf("%.1f %.1f %zu %.2f\n", double(frames[done].at) / 1e6, double(frames[1].at) / 1e6, done,
                double(maxNs) / 1e6 / double(grabs));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) {
        QApplication app(argc, argv);
        BareWindow w;
        w.show();
        return QApplication::exec();
    }
    if (argc > 1 && std::strcmp(argv[1], "--click") == 0) {
        long long maxMs = 2500, stillMs = 1000;
        QString pictures;
        for (int i = 2; i + 1 < argc; i += 2) {
            if (std::strcmp(argv[i], "--max-ms") == 0)
                maxMs = std::atoll(argv[i + 1]);
            else if (std::strcmp(argv[i], "--still-ms") == 0)
                stillMs = std::atoll(argv[i + 1]);
            else if (std::strcmp(argv[i], "--pictures") == 0)
                pictures = QString::fromLocal8Bit(argv[i + 1]);
        }
        return runClick(maxMs * 1000000LL, std::min(stillMs, maxMs / 2) * 1000000LL, pictures);
    }
    std::fprintf(stderr,
                 "usage: bench_game_open --click [--max-ms N] [--still-ms N] [--pictures FOLDER] | --bare\n");
    return 2;
}
