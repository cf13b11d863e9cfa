// On a larger display Qt's own marks follow the display factor: a list box's arrow and its button,
// the marks of options and check boxes, a scroll bar; at factor 1 and below they keep their
// standard size.
#include "platform/ui/display_style.h"
#include "support/display_scale.h"

#include <QComboBox>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Columns of the picture with a dark pixel in them, within the rectangle.
int Dark_Columns(const QImage& picture, const QRect& within) {
    int columns = 0;
    for (int x = within.left(); x <= within.right(); ++x)
        for (int y = within.top(); y <= within.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) < 160) {
                ++columns;
                break;
            }
    return columns;
}

TEST(DisplayStyle, QtsOwnMarksFollowTheDisplayFactor) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // The arrow of a list box as the plain style draws it at factor 1, for comparison.
    int plainArrow = 0;
    for (const double factor : {1.0, 720 / 1080.0, 1440 / 1080.0, 2.0}) {
        SCOPED_TRACE(factor);
        ScopedDisplayScale scale(factor);
        platform::ui::Display_Style style;
        for (const QStyle::PixelMetric m :
             {QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_IndicatorHeight, QStyle::PM_ScrollBarExtent})
            EXPECT_EQ(style.pixelMetric(m), int(std::lround(plain->pixelMetric(m) * std::max(1.0, factor))))
                << m;

        QComboBox box;
        box.setStyle(&style);
        box.addItem(QStringLiteral("501"));
        box.setGeometry(0, 0, int(std::lround(200 * factor)), int(std::lround(40 * factor)));
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.subControls = QStyle::SC_All;
        const QRect button =
            style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
        const QRect plainButton =
            plain->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
        EXPECT_NEAR(button.width(), plainButton.width() * std::max(1.0, factor), 2);

        // The arrow inside the button, away from its frame and the line beside it (measured on the
        // larger displays, where a pixel more or less does not decide).
        if (factor < 1) continue;
        const QImage picture = box.grab().toImage();
        const int inset = int(std::lround(4 * factor));
        const int arrow =
            Dark_Columns(picture, button.adjusted(inset, inset, -inset, -inset) & picture.rect());
        if (factor == 1.0) plainArrow = arrow;
        ASSERT_GT(plainArrow, 0);
        EXPECT_NEAR(arrow, plainArrow * factor, 2) << "the arrow drawn at the factor";
    }
}

} // namespace
