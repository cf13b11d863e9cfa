#include "platform/ui/display_fit.h"

#include "platform/units.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform::ui {

namespace {
// A see-through window asked to be maximized: the compositor answers with the room a window has on
// the output beside the desktop's panels. Some compositors maximize a window only once it is on the
// screen: it is then drawn, see-through, and asked again.
class RoomProbe : public QRasterWindow {
  public:
    explicit RoomProbe(QScreen* screen) {
        setScreen(screen);
        setFlags(Qt::Window | Qt::FramelessWindowHint); // the room with no frame of its own
        QSurfaceFormat f = format();
        f.setAlphaBufferSize(8);
        setFormat(f);
    }
    QEventLoop loop;
    QSize asked;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(), size()), Qt::transparent);
        if (!drawn_) {
            drawn_ = true;
            QTimer::singleShot(0, this, [this] {
                setWindowStates(Qt::WindowNoState);
                setWindowStates(Qt::WindowMaximized);
            });
        }
    }
    void resizeEvent(QResizeEvent*) override {
        if (size() != asked) loop.quit();
    }

  private:
    bool drawn_ = false;
};

// The screen's free area as the desktop has it. Qt reads it from the window manager on X; a
// Wayland client is told only the whole output, which the desktop's panels may cover in part.
QSize freeAreaOf(QScreen* screen) {
    const QSize told = screen->availableGeometry().size();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return told;
    RoomProbe probe(screen);
    probe.asked = QSize(64, 64); // not the room of any output
    probe.resize(probe.asked);
    probe.setWindowStates(Qt::WindowMaximized);
    probe.show();
    // A compositor that never answers is waited for a moment only.
    QTimer::singleShot(500, &probe.loop, &QEventLoop::quit);
    probe.loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QSize room = probe.size();
    probe.destroy();
    // A compositor that maximizes nothing leaves the window as it was asked for.
    if (room == probe.asked || room.isEmpty()) return told;
    return room.boundedTo(told);
}
} // namespace

double displayFactorFor(const QSize& area) {
    if (area.width() <= 0 || area.height() <= 0) return 1.0;
    return std::min(double(area.width()) / kLayoutWidth, double(area.height()) / kLayoutHeight);
}

void fitToDisplay(const QScreen* screen) {
    QScreen* s = const_cast<QScreen*>(screen ? screen : QGuiApplication::primaryScreen());
    platform::setDisplayScale(s ? displayFactorFor(freeAreaOf(s)) : 1.0);
}

} // namespace platform::ui
