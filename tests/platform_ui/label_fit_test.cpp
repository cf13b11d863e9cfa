// One line of text fitted into a label of fixed size: kept, shrunk, or at the floor size elided with
// the whole text in the tooltip; a later text that fits takes the tooltip away again.
#include "platform/ui/app_look.h"
#include "platform/ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

QFont face(double points) {
    QFont f(sansFamily());
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

TEST(LabelFitTest, TextIsKeptShrunkOrElidedToItsLabel) {
    struct Case {
        const char* name;
        int width;        // of the label, pixels
        const char* text;
        bool whole;       // the whole text shown
        bool smaller;     // in a smaller font than the one asked for
    };
    const Case cases[] = {
        {"a short name keeps its font", 400, "Anna", true, false},
        {"a long caption shrinks", 300, "WWWWWWWWWWW  -  Hole 18: throw at 18", true, true},
        {"too long even at the floor: elided", 60, "WWWWWWWWWWW  -  Hole 18: throw at 18", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel label;
        label.resize(c.width, 60);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(fitLabelLine(&label, text, face(20), 8), c.whole);
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.contentsRect().width());
        EXPECT_EQ(label.font().pointSizeF() < 20, c.smaller);
        EXPECT_GE(label.font().pointSizeF(), 8);
        EXPECT_EQ(label.text() == text, c.whole);
        EXPECT_EQ(label.toolTip(), c.whole ? QString() : text);
    }
}

TEST(LabelFitTest, AShorterTextLaterTakesItsFontBackAndLosesTheTooltip) {
    QLabel label;
    label.resize(60, 60);
    fitLabelLine(&label, QStringLiteral("WWWWWWWWWWW"), face(20), 8);
    ASSERT_FALSE(label.toolTip().isEmpty());
    EXPECT_TRUE(fitLabelLine(&label, QStringLiteral("Al"), face(20), 8));
    EXPECT_EQ(label.text(), QStringLiteral("Al"));
    EXPECT_EQ(label.font().pointSizeF(), 20);
    EXPECT_TRUE(label.toolTip().isEmpty());
}
