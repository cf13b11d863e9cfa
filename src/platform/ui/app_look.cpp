#include "platform/ui/app_look.h"

#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstring>

namespace platform::ui {

QString sansFamily() {
    // Asked for by every window for every font it sets; the installed fonts do not change meanwhile.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& f : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
            if (families.contains(f, Qt::CaseInsensitive)) return f;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QString applyApplicationFont() {
    const QString family = sansFamily();
    for (const char* name : {"Arial", "Helvetica", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
                             "Verdana", "Segoe UI", "sans-serif", "Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    QFont f(family);
    f.setPointSizeF(pt(9));
    QApplication::setFont(f);
    return family;
}

QImage drawCursorPicture() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(1.5, 1.5);
    p.rotate(-45); // the dart lies along the diagonal, tip at the origin, pointing up-left
    const QColor outline(20, 20, 20);
    // Point: a fine steel needle.
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(1.6, 9);
    point.lineTo(-1.6, 9);
    point.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(215, 215, 220));
    p.drawPath(point);
    // Barrel: tungsten grey with knurled rings.
    QRectF barrel(-2.6, 9, 5.2, 11);
    p.setBrush(QColor(110, 112, 120));
    p.drawRoundedRect(barrel, 1.2, 1.2);
    p.setPen(QPen(QColor(60, 60, 66), 0.8));
    for (qreal y = 11; y < 19.5; y += 2)
        p.drawLine(QPointF(-2.4, y), QPointF(2.4, y));
    // Shaft.
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(-1.1, 20, 2.2, 7));
    // Flight: red wings with a white edge.
    QPainterPath flight;
    flight.moveTo(0, 25);
    flight.lineTo(6.5, 33);
    flight.lineTo(6.5, 38);
    flight.lineTo(0, 34);
    flight.lineTo(-6.5, 38);
    flight.lineTo(-6.5, 33);
    flight.closeSubpath();
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(210, 25, 30));
    p.drawPath(flight);
    p.setPen(QPen(outline, 0.8));
    p.drawLine(QPointF(0, 25), QPointF(0, 34));
    p.end();
    return img;
}

namespace {
// Paints the style sheet's background of the panels it watches, in place of Qt, band by band.
class Banded_Background : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* panel = static_cast<QWidget*>(watched);
        // As Qt paints it (QWidgetPrivate::paintBackground): the palette's colour where the widget
        // fills it, then the style sheet's background for the widget's style option, clipped to the
        // region to paint, here to one band of it at a time.
        const QRegion region = static_cast<QPaintEvent*>(e)->region();
        const QRect bounds = region.boundingRect();
        QStyleOption option;
        option.initFrom(panel);
        QPainter p(panel);
        if (panel->autoFillBackground()) {
            const QBrush brush = panel->palette().brush(panel->backgroundRole());
            if (brush.style() == Qt::TexturePattern) {
                p.setClipRegion(region);
                p.drawTiledPixmap(bounds, brush.texture(), bounds.topLeft());
            } else if (brush.gradient() &&
                       (brush.gradient()->coordinateMode() == QGradient::ObjectBoundingMode ||
                        brush.gradient()->coordinateMode() == QGradient::ObjectMode)) {
                p.setClipRegion(region);
                p.fillRect(0, 0, panel->width(), panel->height(), brush);
            } else {
                for (const QRect& r : region)
                    p.fillRect(r, brush);
            }
        }
        if (!panel->testAttribute(Qt::WA_StyledBackground)) return false;
        // A band well inside the panel shows only the panel's sides and the background between
        // them, which look the same on every line there: it is drawn as a panel cut short above
        // and below the band by more than its corners reach, with less outline to work out than
        // the whole panel's, unless its sheet draws something along its height (a picture, a
        // gradient, a dashed or dotted border).
        Look& look = Look_Of(*panel, option);
        const bool cut = look.cut;
        const QRect whole = option.rect;
        for (int top = bounds.top(); top <= bounds.bottom(); top += kBand) {
            p.setClipRegion(region & QRect(bounds.left(), top, bounds.width(), kBand));
            // Such a band that reaches no corner looks the same wherever it lies: one line of it is
            // worked out once for the panel's look and laid over the panel, as a band of such
            // lines, at each such band, with no corners to work out again.
            if (cut && top - kReach >= whole.top() && top + kBand - 1 + kReach <= whole.bottom() &&
                panel->devicePixelRatioF() == 1.0) {
                if (!look.line_made) Make_Middle_Line(*panel, option, look);
                if (!look.line.isNull()) {
                    p.drawImage(QPoint(whole.left(), top), Middle_Band(look.line));
                    continue;
                }
            }
            if (cut) {
                option.rect.setTop(std::max(whole.top(), top - kReach));
                option.rect.setBottom(std::min(whole.bottom(), top + kBand - 1 + kReach));
            }
            panel->style()->drawPrimitive(QStyle::PE_Widget, &option, &p, panel);
        }
        return false;
    }

    // Forgets what it worked out for a panel that is going.
    void Watch(QWidget* panel) {
        connect(panel, &QObject::destroyed, this, [this](QObject* gone) { looks_.remove(gone); });
    }

  private:
    // Fewer lines than Qt shares out among its helper threads (96), with a margin for lines that
    // the region to paint cuts in two.
    static constexpr int kBand = 88;
    // Farther than the corners of a panel's border reach along its sides.
    static constexpr int kReach = 64;

    // What a panel's background looks like, as far as the bands go, and what it was worked out for:
    // the style sheets that apply to it (its own, its ancestors' and the program's), its style, its
    // width, state, direction and palette. Any of them changed, it is worked out again.
    struct Look {
        QStringList sheets;
        const QStyle* style = nullptr;
        int width = -1;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        bool cut = false;      // the sheets draw nothing along the height but the corners
        bool line_made = false;
        QImage line;           // one line of a band that reaches no corner; null: none is laid over
    };

    static QStringList Sheets_Of(const QWidget& panel) {
        QStringList sheets;
        for (const QWidget* w = &panel; w; w = w->parentWidget())
            sheets.append(w->styleSheet());
        sheets.append(qApp ? qApp->styleSheet() : QString());
        return sheets;
    }

    Look& Look_Of(const QWidget& panel, const QStyleOption& option) {
        Look& look = looks_[&panel];
        QStringList sheets = Sheets_Of(panel);
        if (look.sheets != sheets || look.style != panel.style()) {
            look.cut = Same_On_Every_Line(sheets);
            look.sheets = std::move(sheets);
            look.style = panel.style();
            look.line_made = false;
        }
        if (look.width != option.rect.width() || look.state != option.state ||
            look.direction != option.direction || look.palette != option.palette.cacheKey()) {
            look.width = option.rect.width();
            look.state = option.state;
            look.direction = option.direction;
            look.palette = option.palette.cacheKey();
            look.line_made = false;
        }
        return look;
    }

    // A band that reaches no corner drawn on its own, kept as one of its lines when laying it over
    // the panel shows what drawing it straight onto the panel does and all its lines are the same.
    static void Make_Middle_Line(const QWidget& panel, const QStyleOption& option, Look& look) {
        look.line_made = true;
        look.line = QImage();
        QImage middle(option.rect.width(), kBand, QImage::Format_ARGB32_Premultiplied);
        middle.fill(Qt::transparent);
        QPainter m(&middle);
        QStyleOption alone = option;
        alone.rect = QRect(0, -kReach, option.rect.width(), kBand + 2 * kReach);
        panel.style()->drawPrimitive(QStyle::PE_Widget, &alone, &m, &panel);
        m.end();
        if (!Laid_Over_Looks_The_Same(middle)) return;
        const qsizetype bytes = qsizetype(middle.width()) * 4;
        for (int y = 1; y < kBand; ++y)
            if (std::memcmp(middle.constScanLine(y), middle.constScanLine(0), size_t(bytes)) != 0) return;
        look.line = middle.copy(0, 0, middle.width(), 1);
    }

    // A band of the line's copies, in a picture kept for the next band (as wide as the widest line
    // so far).
    QImage Middle_Band(const QImage& line) {
        if (band_.width() < line.width()) {
            band_ = QImage(line.width(), kBand, QImage::Format_ARGB32_Premultiplied);
            bandOf_ = 0;
        }
        const qsizetype bytes = qsizetype(line.width()) * 4;
        if (bandOf_ != line.cacheKey()) {
            for (int y = 0; y < kBand; ++y) std::memcpy(band_.scanLine(y), line.constScanLine(0), size_t(bytes));
            bandOf_ = line.cacheKey();
        }
        return QImage(band_.constBits(), line.width(), kBand, band_.bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
    }

    // Whether a band drawn on its own and then laid over the panel shows what drawing it straight
    // onto the panel does: where each pixel was painted once, or opaque. A see-through border over
    // the see-through background is two layers, blended in another order, which rounds otherwise:
    // every pixel of a line (all lines of the band are the same) is opaque, untouched or the
    // background's own colour.
    static bool Laid_Over_Looks_The_Same(const QImage& band) {
        const auto* line = reinterpret_cast<const QRgb*>(band.constScanLine(band.height() / 2));
        const QRgb inside = line[band.width() / 2];
        for (int x = 0; x < band.width(); ++x)
            if (line[x] != inside && qAlpha(line[x]) != 0 && qAlpha(line[x]) != 255) return false;
        return true;
    }

    // Whether no style sheet that applies to the panel (its own, an ancestor's or the program's)
    // draws anything that changes along the panel's height but its corners.
    static bool Same_On_Every_Line(const QStringList& sheets) {
        for (const QString& sheet : sheets)
            for (const char* word :
                 {"image", "gradient", "dashed", "dotted", "dot-", "groove", "ridge", "inset", "outset"})
                if (sheet.contains(QLatin1String(word), Qt::CaseInsensitive)) return false;
        return true;
    }

    QHash<const QObject*, Look> looks_;
    QImage band_;
    qint64 bandOf_ = 0;
};
} // namespace

void paintBackgroundInBands(QWidget* panel) {
    static Banded_Background* const painter = new Banded_Background(qApp);
    if (!panel || panel->testAttribute(Qt::WA_NoSystemBackground) ||
        panel->testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    // Qt paints no background of its own beneath the panel's paint event then; the panel still lets
    // what lies beneath it show through.
    panel->setAttribute(Qt::WA_NoSystemBackground);
    panel->installEventFilter(painter);
    painter->Watch(panel);
}

void paintLargeBackgroundsInBands(QWidget& window) {
    // Qt shares a fill out from 96 lines on.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->testAttribute(Qt::WA_StyledBackground) && w->height() >= 96) paintBackgroundInBands(w);
}

QCursor programCursor() {
    // Read once: every window and label that shows the pointer shares the picture, and with it one
    // cursor of the window system.
    const QString key = QStringLiteral("platform::ui::programCursor");
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = QPixmap::fromImage(
            platform::readPicture(platform::programPath(QStringLiteral("Images/Cursor.png"))));
        if (pm.isNull()) pm = QPixmap::fromImage(drawCursorPicture());
        pm = scaledPicture(pm);
        QPixmapCache::insert(key, pm);
    }
    // The cursor made of it is kept too: a cursor made of a picture works out its outline and mask
    // anew each time, and every screen asks for it as it loads.
    static qint64 madeOf = 0;
    static QCursor made;
    if (madeOf != pm.cacheKey()) {
        made = QCursor(pm, dp(1), dp(1));
        madeOf = pm.cacheKey();
    }
    return made;
}

} // namespace platform::ui
