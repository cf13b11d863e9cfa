// The time from a click until the screen shows its result, read from the X server's pixels: the
// tool behind scripts/bench-game-open (a click on a Games menu item until that game's screen is
// painted whole, beside a bare window that repaints its whole area on a click).
//
//   bench_game_open --click [--max-ms N] [--still-ms N] [--pictures FOLDER]
//                   [--open-at X Y --at X Y --pick-ms N]
//       Clicks (button 1, sent from here through XTest: no process is started for it) and watches
//       the whole root window through XShm until --max-ms (default 2500) after the click. Without
//       --open-at the click is at the pointer's place. With --open-at it first clicks there (the
//       header's Games button), waits until the screen changes (the menu shows), moves the pointer
//       at once to --at (the item) and clicks there --pick-ms after the menu showed; only that
//       second click is timed. The screen at the end is the result; parts of it that still changed
//       during its last --still-ms (default 1000: a blinking text cursor) do not count. Prints
//       "<ms> <first-ms> <frames> <grab-ms>": when the screen first equalled the result, when it
//       first changed at all, how many distinct pictures it showed from then on (1: the result came
//       in one piece), and the mean time between two looks at the screen (the figures'
//       resolution). --pictures saves each distinct picture the screen showed into FOLDER
//       (NN-<ms>ms.png, 00 the screen before the click), to look at what came on the way.
//   bench_game_open --bare
//       The bare window: frameless, the start screen's size on this display, filled with one colour
//       and refilled whole with the other at every click.
//
// The clock starts just before the button is pressed, the same for every click measured (the bare
// window's too). Needs an X display with the XTest extension; each screen picture is cut into tiles
// of 32 x 32 pixels, of which only a hash is kept.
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
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>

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
        int event = 0, error = 0, major = 0, minor = 0;
        if (!display_ || !XShmQueryExtension(display_) ||
            !XTestQueryExtension(display_, &event, &error, &major, &minor))
            return false;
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
    // Button 1 pressed and let go where the pointer is, sent to the server at once.
    void click() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }
    void moveTo(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XFlush(display_);
    }

    // The last look as a picture.
    QImage picture() const {
        QImage shown(reinterpret_cast<const uchar*>(last_.data()), width_, height_, image_->bytes_per_line,
                     QImage::Format_RGB32);
        return shown.copy();
    }
    int columns() const { return cols_; }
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

void pauseUntil(long long at) {
    const long long now = monotonicNs();
    if (at <= now) return;
    const timespec pause{time_t((at - now) / 1000000000LL), long((at - now) % 1000000000LL)};
    nanosleep(&pause, nullptr);
}

struct Pick {
    bool on = false;
    int openX = 0, openY = 0, x = 0, y = 0;
    long long delayNs = 0;
};

// With a pick: the click that opens the menu, then the wait until the menu shows and the pick delay
// after that, the pointer on the item meanwhile. False when the menu did not show within a second.
bool openMenu(Screen_Watch& watch, const Pick& pick) {
    watch.moveTo(pick.openX, pick.openY);
    pauseUntil(monotonicNs() + 50000000LL); // the button lit under the pointer first, as for a user
    watch.grab();
    const std::vector<std::uint64_t> before = watch.tiles();
    watch.click();
    const long long clicked = monotonicNs();
    // The menu covers the column of tiles from below the button down to the item: each of them has
    // changed (the button's own colours under the pointer, or a picture show elsewhere on the
    // screen, change others).
    auto menuShown = [&] {
        const std::vector<std::uint64_t> now = watch.tiles();
        const int col = pick.x / kTile, cols = watch.columns();
        for (int row = (pick.openY + kTile) / kTile; row <= pick.y / kTile; ++row) {
            const std::size_t t = std::size_t(row * cols + col);
            if (t >= now.size() || now[t] == before[t]) return false;
        }
        return true;
    };
    for (;;) {
        if (watch.grab() && menuShown()) break;
        if (monotonicNs() - clicked > 1000000000LL) return false;
        pauseUntil(monotonicNs() + 1000000LL);
    }
    const long long shown = monotonicNs();
    watch.moveTo(pick.x, pick.y);
    pauseUntil(shown + pick.delayNs);
    return true;
}

int runClick(long long maxNs, long long stillNs, const QString& picturesFolder, const Pick& pick) {
    Screen_Watch watch;
    if (!watch.open()) {
        std::fprintf(stderr, "bench_game_open: no X display with shared-memory pictures and XTest\n");
        return 1;
    }
    if (pick.on && !openMenu(watch, pick)) {
        std::fprintf(stderr, "bench_game_open: the click that opens the menu changed nothing\n");
        return 1;
    }
    std::vector<Frame> frames;
    std::vector<QImage> pictures; // with --pictures: each distinct picture the screen showed
    const bool keepPictures = !picturesFolder.isEmpty();
    watch.grab();
    frames.push_back({0, watch.tiles()});
    if (keepPictures) pictures.push_back(watch.picture());
    const long long start = monotonicNs();
    watch.click();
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
        pauseUntil(next);
    }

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
        Pick pick;
        bool at = false;
        for (int i = 2; i + 1 < argc; i += 2) {
            if (std::strcmp(argv[i], "--open-at") == 0 && i + 2 < argc) {
                pick.on = true;
                pick.openX = std::atoi(argv[i + 1]);
                pick.openY = std::atoi(argv[++i + 1]);
            } else if (std::strcmp(argv[i], "--at") == 0 && i + 2 < argc) {
                at = true;
                pick.x = std::atoi(argv[i + 1]);
                pick.y = std::atoi(argv[++i + 1]);
            } else if (std::strcmp(argv[i], "--pick-ms") == 0)
                pick.delayNs = std::atoll(argv[i + 1]) * 1000000LL;
            else if (std::strcmp(argv[i], "--max-ms") == 0)
                maxMs = std::atoll(argv[i + 1]);
            else if (std::strcmp(argv[i], "--still-ms") == 0)
                stillMs = std::atoll(argv[i + 1]);
            else if (std::strcmp(argv[i], "--pictures") == 0)
                pictures = QString::fromLocal8Bit(argv[i + 1]);
        }
        if (pick.on && !at) {
            std::fprintf(stderr, "bench_game_open: --open-at wants --at (the item to pick)\n");
            return 2;
        }
        return runClick(maxMs * 1000000LL, std::min(stillMs, maxMs / 2) * 1000000LL, pictures, pick);
    }
    std::fprintf(stderr,
                 "usage: bench_game_open --click [--max-ms N] [--still-ms N] [--pictures FOLDER]\n"
                 "                       [--open-at X Y --at X Y --pick-ms N] | --bare\n");
    return 2;
}
