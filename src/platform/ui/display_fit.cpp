#include "platform/ui/display_fit.h"

#include "platform/units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform::ui {

double displayFactorFor(const QSize& area) {
    if (area.width() <= 0 || area.height() <= 0) return 1.0;
    return std::min(double(area.width()) / kLayoutWidth, double(area.height()) / kLayoutHeight);
}

void fitToDisplay(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    platform::setDisplayScale(screen ? displayFactorFor(screen->availableGeometry().size()) : 1.0);
}

} // namespace platform::ui
