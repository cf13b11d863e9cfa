#pragma once
// Small conversions the game screens share: the rules keep std::string, the screens show QString;
// fonts are the application's sans face in pixels or points (of the layout: they follow the display).
#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStyle>

#include <algorithm>
#include <string>

namespace screen_text {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

inline std::string S(const QString& s) {
    return s.toStdString();
}

inline QFont Sans(double pixelSize, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(std::max(1, int(platform::ui::dpF(pixelSize))));
    f.setBold(bold);
    return f;
}

inline QFont Sans_Points(double points, bool bold = true) {
    QFont f(platform::ui::sansFamily());
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

// The width in twips of `text` in font `f`, with `pad` pixels of the layout to spare.
inline int Text_Twips(const QFont& f, const QString& text, int pad) {
    return platform::ui::twips(QFontMetrics(f).horizontalAdvance(text) + platform::ui::dp(pad));
}

// A long name's font: from `points` of `font_of`, `step` points smaller at a time while the name
// (with `pad` pixels) is wider than `fit` twips, never below 8 points. A name no wider than `over`
// twips keeps its size.
template <class FontOf>
QFont Shrunk_To_Fit(const QString& text, double points, double step, int pad, int over, int fit,
                    FontOf font_of) {
    QFont f = font_of(points);
    if (Text_Twips(f, text, pad) > over)
        while (Text_Twips(f, text, pad) > fit && points > 8) {
            points -= step;
            f = font_of(points);
        }
    return f;
}

inline QFont Shrunk_To_Fit(const QString& text, double points, double step, int pad, int over, int fit) {
    return Shrunk_To_Fit(text, points, step, pad, over, fit, [](double p) { return Sans_Points(p); });
}

// A label that shows one glyph (the keyboard sign) grows, to the right and down, until the glyph's
// ink lies whole inside it as its alignment lays the glyph out: at some display sizes the ink of a
// glyph from a fallback font is a pixel or two wider or taller than the place it was given.
inline void Fit_Glyph(QLabel& label) {
    const QFontMetrics fm(label.font());
    for (int grown = 0; grown < 16; ++grown) {
        const QRect room = label.contentsRect();
        const QRect laid = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                               QSize(fm.horizontalAdvance(label.text()), fm.height()), room);
        const QRect ink = fm.boundingRect(label.text()).translated(laid.left(), laid.top() + fm.ascent());
        if (room.contains(ink)) return;
        // A centred glyph moves by half of what its label grows.
        const int across = label.alignment() & Qt::AlignHCenter ? 2 : 1;
        const int down = label.alignment() & Qt::AlignVCenter ? 2 : 1;
        const int wide = std::max(0, ink.right() - room.right()) + std::max(0, room.left() - ink.left());
        const int tall = std::max(0, ink.bottom() - room.bottom()) + std::max(0, room.top() - ink.top());
        label.resize(label.width() + wide * across, label.height() + tall * down);
    }
}

} // namespace screen_text
