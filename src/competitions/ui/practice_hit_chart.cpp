/*
 * Keeps the captions and cells it is given and paints them as a table. The setters store a value
 * and ask for a repaint; paintEvent then draws the panel, the headings and the rows from the
 * stored arrays. Places are reckoned in screen twips by cellPlace and turned into widget pixels
 * only while painting. The widget takes no mouse input, and row or ring numbers out of range are
 * ignored by the setters and give empty values from the getters.
 */
#include "competitions/ui/practice_hit_chart.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using platform::ui::px;

Practice_Hit_Chart::Practice_Hit_Chart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picChart"));
    setGeometry(px(Chart_Left), px(Chart_Top), px(Chart_Width), px(Chart_Height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Practice_Hit_Chart::setRowCaption(int row, const QString& caption) {
    if (row < 0 || row >= Rows) return;
    captions_[std::size_t(row)] = caption;
    update();
}

QString Practice_Hit_Chart::rowCaption(int row) const {
    return row >= 0 && row < Rows ? captions_[std::size_t(row)] : QString();
}

void Practice_Hit_Chart::setCell(int row, int ring, const QString& text, const QColor& colour) {
    if (row < 0 || row >= Rows || ring < 0 || ring > 2) return;
    Cell& c = cells_[std::size_t(row)][std::size_t(ring)];
    // An unchanged cell causes no repaint, so a caller may set the whole chart again at little
    // cost.
    if (c.text == text && c.colour == colour) return;
    c.text = text;
    c.colour = colour;
    update();
}

QString Practice_Hit_Chart::cellText(int row, int ring) const {
    if (row < 0 || row >= Rows || ring < 0 || ring > 2) return {};
    return cells_[std::size_t(row)][std::size_t(ring)].text;
}

QColor Practice_Hit_Chart::cellColour(int row, int ring) const {
    // Out of range gives an invalid QColor, which differs from the red an untouched cell has.
    if (row < 0 || row >= Rows || ring < 0 || ring > 2) return {};
    return cells_[std::size_t(row)][std::size_t(ring)].colour;
}

// The column is clamped to 0..3 but the row is taken as given; the headings rely on this only for
// row 0. Row 20, column 1 gives left 3210 and top 2760 + 20 * 600 = 14760.
QRect Practice_Hit_Chart::cellPlace(int row, int column) {
    return QRect(Column_Left[std::size_t(std::clamp(column, 0, 3))], First_Row_Top + row * Row_Step,
                 Cell_Width, Cell_Height);
}

void Practice_Hit_Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Takes off the widget's own corner before converting to pixels. The first name cell at (960,
    // 2760) becomes (360, 780) twips inside the widget.
    auto local = [](const QRect& tw) {
        return QRectF(px(tw.left() - Chart_Left), px(tw.top() - Chart_Top), px(tw.width()), px(tw.height()));
    };

    // A dark panel behind the figures so that they read over any background picture.
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), platform::ui::dpF(14), platform::ui::dpF(14));
    p.fillPath(panel, QColor(0, 0, 0, 120));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
    p.drawPath(panel);

    // Column headings.
    QFont head(platform::ui::sansFamily());
    head.setPixelSize(platform::ui::dp(22));
    head.setBold(true);
    p.setFont(head);
    p.setPen(QColor(200, 215, 225));
    static const char* const kHeadings[4] = {"Target", "Single", "Double", "Triple"};
    for (int c = 0; c < 4; ++c) {
        QRect tw = cellPlace(0, c);
        // The heading borrows the column's cell and moves it above the first row: 2760 - 600 - 60
        // = 2100, which is 120 twips below the top of the chart.
        tw.moveTop(First_Row_Top - Row_Step - 60);
        p.drawText(local(tw), Qt::AlignCenter, QString::fromLatin1(kHeadings[c]));
    }
    const qreal lineY = px(First_Row_Top - Chart_Top) - 6.0;
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.drawLine(QPointF(platform::ui::dpF(14), lineY), QPointF(width() - platform::ui::dpF(14), lineY));

    // Rows: a faint stripe on every other row, the name in white, the shares in their colours.
    QFont name(platform::ui::sansFamily());
    name.setPixelSize(platform::ui::dp(26));
    name.setBold(true);
    QFont value = name;
    value.setPixelSize(platform::ui::dp(27));
    for (int row = 0; row < Rows; ++row) {
        if (row % 2 == 1) {
            QRect band = cellPlace(row, 0);
            band.setRight(Column_Left[3] + Cell_Width);
            // The cell supplies the stripe's top and height, less 3 pixels at each end; its sides
            // are set to 10 pixels from the widget's edges.
            QRectF r = local(band).adjusted(-6, 3, 6, -3);
            r.setLeft(10);
            r.setRight(width() - 10);
            p.fillRect(r, QColor(255, 255, 255, 16));
        }
        p.setFont(name);
        p.setPen(Qt::white);
        p.drawText(local(cellPlace(row, 0)), Qt::AlignCenter, captions_[std::size_t(row)]);
        p.setFont(value);
        for (int ring = 0; ring < 3; ++ring) {
            const Cell& c = cells_[std::size_t(row)][std::size_t(ring)];
            // A cell without text is left blank; the stripe behind it still shows.
            if (c.text.isEmpty()) continue;
            p.setPen(c.colour);
            // Column 0 holds the name, so ring 0 is drawn in column 1.
            p.drawText(local(cellPlace(row, ring + 1)), Qt::AlignCenter, c.text);
        }
    }
}
