#pragma once
// Where a game screen's board picture shows its numbers: the box of each number's light glyph
// pixels as the picture is painted, in the coordinates of the screen that holds the board. Checks
// of what lies over the board (the round's target markers) compare their places with these.
#include "board/dartboard.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <cmath>
#include <numbers>

namespace board_numbers {

// Index 1..20: the number's box (empty when the picture shows no such glyph).
inline std::array<QRect, 21> Number_Boxes(QWidget& board, const QWidget& screen) {
    const QImage image = board.grab().toImage();
    std::array<QRect, 21> boxes{};
    // The numbers stand upright in the surround, centred half-way between the double ring and the
    // rim (a 14400-twip picture, centre 7200, rim 7120 twips out).
    const double scale = image.width() / 14400.0;
    const double ring = (Dartboard::Pointer_Limits.double_ring + 7120.0) / 2.0 + 40.0;
    const int reach = int(650 * scale);
    for (std::size_t i = 0; i < Dartboard::Board_Order.size(); ++i) {
        const double a = 18.0 * double(i) * std::numbers::pi / 180.0;
        const int cx = int((7200 + ring * std::sin(a)) * scale);
        const int cy = int((7200 - ring * std::cos(a)) * scale);
        QRect box;
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                if (!image.rect().contains(x, y)) continue;
                const QColor c = image.pixelColor(x, y);
                // The glyphs' own colour, (244, 244, 240), where they are solid; the wires are
                // darker, and what lies around the round picture is a grey without yellow.
                if (c.red() >= 238 && c.green() >= 238 && c.red() - c.blue() >= 2 && c.red() - c.blue() <= 10)
                    box |= QRect(x, y, 1, 1);
            }
        if (!box.isEmpty()) box.translate(board.mapTo(&screen, QPoint(0, 0)));
        boxes[std::size_t(Dartboard::Board_Order[i])] = box;
    }
    return boxes;
}

// The number whose box lies nearest to a point (its centre), 0 when no box was found.
inline int Nearest_Number(const std::array<QRect, 21>& boxes, QPointF point) {
    int nearest = 0;
    double best = 1e18;
    for (int n = 1; n <= 20; ++n) {
        if (boxes[std::size_t(n)].isEmpty()) continue;
        const QPointF d = QRectF(boxes[std::size_t(n)]).center() - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            nearest = n;
        }
    }
    return nearest;
}

// Whether a control over the board changes what the screen shows inside a box (a number's): the
// screen's pixels there with the control hidden and with it shown.
inline bool Covers(QWidget& screen, QWidget& control, const QRect& box) {
    control.hide();
    const QImage without = screen.grab(box).toImage();
    control.show();
    const QImage with = screen.grab(box).toImage();
    return without != with;
}

} // namespace board_numbers
