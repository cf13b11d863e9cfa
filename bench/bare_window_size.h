#pragma once
// What the two benchmarks that time a started program share: the clock both read, and the size of
// the bare window they time it against (the start screen's size on this display).
#include "platform/ui/display_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

#include <cmath>
#include <ctime>

namespace bench {

inline long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The start screen's size in pixels of the layout (28770 x 16170 twips at 15 twips a pixel), as
// large as it is shown on the primary screen.
inline QSize bareWindowSize() {
    constexpr int kWidth = 1918;
    constexpr int kHeight = 1078;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double factor = screen ? platform::ui::displayFactorFor(screen->availableGeometry().size()) : 1.0;
    return {int(std::lround(kWidth * factor)), int(std::lround(kHeight * factor))};
}

} // namespace bench
