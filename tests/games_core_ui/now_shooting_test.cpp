// The thrower's name in the now-shooting panel takes the largest size at which it fits.
#include "board/ui/screen_text.h"
#include "games/core/ui/now_shooting.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Measures the label's current text in its current font and converts pixels to twips, the unit of
// the 2800 limit below.
int Width_Twips(const QLabel& label) {
    return platform::ui::twips(QFontMetrics(label.font()).horizontalAdvance(label.text()));
}

TEST(NowShootingTest, NameShrinksToFitAndIsCutOnlyWhereAsked) {
    QLabel label;
    label.setFont(screen_text::Sans(32, true));
    now_shooting::Show_Name(label, QStringLiteral("Ann"), 6.0, true);
    EXPECT_EQ(label.text(), "Ann");
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 24.0) << "a short name keeps the full size";

    const QString mid = QStringLiteral("Maximiliana Bartholomew");
    now_shooting::Show_Name(label, mid, 6.0, true);
    EXPECT_EQ(label.text(), mid);
    EXPECT_LT(label.font().pointSizeF(), 24.0);
    EXPECT_LE(Width_Twips(label), 2800) << "the shrunk name fits the panel";

    const QString very_long = QString(60, QChar('W'));
    now_shooting::Show_Name(label, very_long, 6.0, false);
    EXPECT_EQ(label.text(), very_long) << "without eliding the whole name stays";
    // The size reached with a floor of 6 predicts the result with a floor of 10: had shrinking
    // stopped at 6 the next call must give 10, had it stopped at 12 it must stay 12.
    const double smallest = label.font().pointSizeF();
    EXPECT_GE(smallest, 6.0);
    now_shooting::Show_Name(label, very_long, 10.0, false);
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), std::max(10.0, smallest))
        << "never below the screen's least size";

    // Same name and floor as the first long call, but now with cutting allowed: the text must end
    // in an ellipsis and fit the panel.
    now_shooting::Show_Name(label, very_long, 6.0, true);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_LT(Width_Twips(label), 2800);
}

} // namespace
