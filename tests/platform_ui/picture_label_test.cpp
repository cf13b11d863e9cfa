// A picture label shows what Qt's own label shows with the same picture, pixel for pixel: a
// see-through picture over a window whose gradient shows through, smaller or larger than the
// label, placed by the label's alignment, margin and frame, and painted whole or in parts.
#include "platform/ui/controls.h"

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Label_Case {
    const char* name;
    QSize picture;
    Qt::Alignment alignment;
    int margin;
    QFrame::Shape frame;
};

QPixmap See_Through_Picture(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 240, 230, 200), 5));
    p.setBrush(QColor(20, 60, 150, 120));
    p.drawEllipse(QRectF(3.5, 4.5, size.width() - 9, size.height() - 11));
    p.fillRect(QRect(0, 0, size.width() / 3, 6), QColor(200, 30, 30));
    return pm;
}

// The window with one label of the kind, showing the case's picture.
template <class Label> std::unique_ptr<QWidget> Window_With(const Label_Case& c) {
    auto window = std::make_unique<QWidget>();
    window->resize(300, 220);
    QLinearGradient g(0, 0, 300, 220);
    g.setColorAt(0, QColor(18, 52, 58));
    g.setColorAt(1, QColor(230, 180, 40));
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, g);
    window->setPalette(palette);
    auto* label = new Label(window.get());
    label->setGeometry(17, 11, 240, 180);
    label->setFrameShape(c.frame);
    label->setMargin(c.margin);
    label->setAlignment(c.alignment);
    label->setPixmap(See_Through_Picture(c.picture));
    // A control over the label, so that the label's region to paint is more than one rectangle.
    auto* over = new QWidget(window.get());
    over->setAutoFillBackground(true);
    over->setGeometry(90, 60, 40, 70);
    window->ensurePolished();
    return window;
}

} // namespace

TEST(PictureLabel, ShowsWhatQtsLabelShows) {
    const Label_Case cases[] = {
        {"as large as the label", {240, 180}, Qt::AlignLeft | Qt::AlignVCenter, 0, QFrame::NoFrame},
        {"smaller, centred", {150, 90}, Qt::AlignCenter, 0, QFrame::NoFrame},
        {"smaller, bottom right, with a margin",
         {120, 100},
         Qt::AlignRight | Qt::AlignBottom,
         7,
         QFrame::NoFrame},
        {"larger than the label, in a frame", {300, 260}, Qt::AlignCenter, 2, QFrame::Box},
    };
    const QRect parts[] = {QRect(0, 0, 300, 220), QRect(40, 30, 150, 120), QRect(200, 0, 100, 220)};
    for (const Label_Case& c : cases) {
        const auto qt = Window_With<QLabel>(c);
        const auto own = Window_With<platform::ui::Picture_Label>(c);
        for (const QRect& part : parts) {
            const QImage expected = qt->grab(part).toImage();
            const QImage shown = own->grab(part).toImage();
            EXPECT_EQ(shown, expected) << c.name << " in " << part.x() << "," << part.y();
        }
    }
}
