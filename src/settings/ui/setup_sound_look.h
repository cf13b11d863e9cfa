#pragma once
// Look and layout shared by the parts of the settings screen: its colours, places (twips), fonts and
// the small drawing and text helpers.
#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"
#include "store/games.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstddef>

namespace setup_sound {

using namespace platform::ui;

// Colours of the screen (blue-green-red numbers where the screen stores them).
inline constexpr int kFormBackColor = 0x800000; // dark blue
inline constexpr int kFormForeColor = 0xFFFFFF;
inline constexpr int kFormHighlightColor = 0xFFFFFF; // the selection bars
inline constexpr int kInvalidMark = 0x8080FF;        // light red back of an invalid colour box
inline const QColor kHighlightGrey(0x80, 0x80, 0x80);

// Layout (twips).
inline constexpr int kTitleHeight = 600;
inline constexpr int kHeaderTop = 600;
inline constexpr int kHeaderHeight = 780;
inline constexpr int kColumnTop = 1440;
inline constexpr int kFrameLeft = 240;
inline constexpr int kFrameTop = 1800;
inline constexpr int kFrameWidth = 11220;
inline constexpr int kFrameHeight = 7860;
inline constexpr int kFooterTop = 9720;
inline constexpr int kRowTop = 480;
inline constexpr int kRowStep = 960;
inline constexpr int kRowHeight = 615;

// The suffix of a slot's sound row names (lblEvent01, lblSoundTourny): the sound suffix of the
// slot's entry, "Other" on the program's own slot; read by slot as the rows are built
// (kSoundSuffix[slot]), nullptr on a slot no entry has. Its size is the slot count.
struct Sound_Suffixes {
    const char* operator[](int slot) const {
        if (slot == store::kOtherSlot) return "Other";
        const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
        return game ? game->sound_suffix : nullptr;
    }
    std::size_t size() const { return std::size_t(store::Slot_Count()); }
};
inline constexpr Sound_Suffixes kSoundSuffix{};

struct Color_Slot {
    const char* box;
    const char* swatch;
    const char* caption;
    const char* designText;
    const char* popupTitle;
};
inline const Color_Slot kColorSlots[7] = {
    {"txtBackColorHeader", "lblBackColorHeader", "Menu Background Color", "0000FF", "MENU BACKGROUND COLOR"},
    {"txtFontColorHeader", "lblFontColorHeader", "Menu Text Color", "FFFFFF", "MENU TEXT COLOR"},
    {"txtBackColorStart", "lblBackColorStart", "Start Background Color", "00FF00", "START BUTTON COLOR"},
    {"txtFontColorStart", "lblFontColorStart", "Start Text Color", "000000", "START BUTTON TEXT COLOR"},
    {"txtFontColorTime", "lblFontColorTime", "Time Text Color", "00FFFF", "TIME TEXT COLOR"},
    {"txtLegsColor", "lblLegsColor", "Legs Text Color", "FFFF00", "LEGS TEXT COLOR"},
    {"txtDisabledColor", "lblDisabledColor", "Disabled Text Color", "808080", "DISABLED TEXT COLOR"},
};

// The screen's type at a size in points of the layout. On a small display no text goes below 8.25
// points (11 pixels), the smallest that still reads at arm's length; the controls leave room for it.
inline QFont face(double points, bool bold = false) {
    QFont f(sansFamily());
    f.setPointSizeF(std::max(platform::ui::pt(points), 8.25));
    f.setBold(bold);
    return f;
}

inline QColor bgr(int colour) {
    return fromBgr(colour);
}

// The on and off pictures of a sound row.
inline QPixmap drawTick(bool on) {
    const int s = px(600);
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4, 4, s - 8, s - 8);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    if (on) {
        g.setColorAt(0, QColor(120, 230, 120));
        g.setColorAt(1, QColor(20, 140, 40));
    } else {
        g.setColorAt(0, QColor(235, 235, 240));
        g.setColorAt(1, QColor(160, 165, 180));
    }
    p.setPen(QPen(QColor(10, 20, 50), 2));
    p.setBrush(g);
    p.drawRoundedRect(box, 7, 7);
    if (on) {
        QPen pen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const QPointF pts[3] = {QPointF(s * 0.27, s * 0.52), QPointF(s * 0.44, s * 0.7),
                                QPointF(s * 0.75, s * 0.3)};
        p.drawPolyline(pts, 3);
    } else {
        QPen pen(QColor(110, 115, 130), 3.5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    }
    return pm;
}

// The marks of the option buttons and check boxes, drawn once into a folder the style sheet can name.
// The rules are in pixels of the layout, as the rest of the window's style sheet, which takes them
// to the display once (platform::ui::sheet).
inline QString indicatorSheet() {
    static QTemporaryDir folder;
    static bool drawn = false;
    if (!folder.isValid()) return QString();
    const auto save = [&](const QString& name, bool radio, int mark, bool enabled) {
        if (drawn) return;
        QImage img(36, 36, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(enabled ? QColor(143, 162, 232) : QColor(110, 118, 150), 2.5));
        p.setBrush(enabled ? QColor(Qt::white) : QColor(185, 190, 205));
        const QRectF box(3, 3, 30, 30);
        if (radio)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, 6, 6);
        const QColor ink = enabled ? QColor(20, 60, 170) : QColor(90, 95, 115);
        if (radio && mark) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(18, 18), 8, 8);
        } else if (mark == 1) {
            p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF pts[3] = {QPointF(9, 18.5), QPointF(15.5, 25), QPointF(27, 11)};
            p.drawPolyline(pts, 3);
        } else if (mark == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRect(QRectF(10, 15, 16, 6));
        }
        p.end();
        img.save(folder.filePath(name + QStringLiteral(".png")));
    };
    QString rules = QStringLiteral("QRadioButton, QCheckBox { color: white; spacing: 7px; }"
                                   "QRadioButton:disabled, QCheckBox:disabled { color: #8890b0; }"
                                   "QRadioButton::indicator, QCheckBox::indicator { width: 18px; height: 18px; }");
    const struct {
        const char* kind;
        bool radio;
        const char* state;
        int mark;
    } marks[5] = {{"radio", true, "unchecked", 0},
                  {"radio", true, "checked", 1},
                  {"check", false, "unchecked", 0},
                  {"check", false, "checked", 1},
                  {"check", false, "indeterminate", 2}};
    for (const auto& m : marks) {
        for (bool enabled : {true, false}) {
            const QString name = QStringLiteral("%1_%2_%3")
                                     .arg(QLatin1String(m.kind), QLatin1String(m.state),
                                          enabled ? QStringLiteral("on") : QStringLiteral("off"));
            save(name, m.radio, m.mark, enabled);
            rules += QStringLiteral("%1::indicator:%2%3 { image: url(%4); }")
                         .arg(m.radio ? QStringLiteral("QRadioButton") : QStringLiteral("QCheckBox"),
                              QLatin1String(m.state), enabled ? QString() : QStringLiteral(":disabled"),
                              folder.filePath(name + QStringLiteral(".png")));
        }
    }
    drawn = true;
    return rules;
}

// A picture scaled to fill a box (the previews stretch their picture).
inline QPixmap stretched(const QImage& img, const QSize& size) {
    return QPixmap::fromImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

inline QString qtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

inline QString key(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// A titled frame of controls.
inline QGroupBox* group(QWidget* parent, const QString& name, const QString& title, int left, int top,
                        int width, int height) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setFont(face(10, true));
    placeTwips(g, left, top, width, height);
    return g;
}
// A plain holder that keeps an option group apart from the other options of its frame.
inline QWidget* holder(QWidget* parent, int left, int top, int width, int height) {
    auto* w = new QWidget(parent);
    placeTwips(w, left, top, width, height);
    return w;
}

} // namespace setup_sound
