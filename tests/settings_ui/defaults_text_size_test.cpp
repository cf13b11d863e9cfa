// The Defaults tab of the settings screen at the display sizes the program meets: its text reads at
// arm's length (no smaller than 11 pixels) and every caption fits its control.
#include "settings_fixture.h"

#include "support/display_scale.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {

class SettingsAtADisplaySize : public SettingsScreenTest, public ::testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        display = std::make_unique<ScopedDisplayScale>(GetParam());
        SettingsScreenTest::SetUp();
    }
    void TearDown() override {
        SettingsScreenTest::TearDown();
        display.reset();
    }
    std::unique_ptr<ScopedDisplayScale> display;
};

TEST_P(SettingsAtADisplaySize, TheDefaultsTabReadsAndEveryCaptionFits) {
    screen->show();
    screen->ensureActivated();
    screen->lblDefaults_Click();
    for (const QString& category : Settings_Rules::Category_Texts()) {
        Choose_Category(*screen, category);
        for (QWidget* w : screen->fraDefaults->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(screen)) continue;
            QString text;
            int room = 0, needed = 0;
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
                text = l->text();
                room = l->contentsRect().width();
                needed = QFontMetrics(l->font()).horizontalAdvance(text);
            } else if (auto* p = qobject_cast<QPushButton*>(w)) {
                // A button's caption, centred on its face, with a pixel or two to spare.
                text = p->text();
                room = p->width() - 4;
                needed = QFontMetrics(p->font()).horizontalAdvance(text);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // An option or check box: its mark and caption.
                text = b->text();
                room = b->width();
                needed = b->sizeHint().width();
            }
            if (text.trimmed().isEmpty() || text == QStringLiteral("⌨")) continue;
            SCOPED_TRACE((category + QStringLiteral(": ") + text).toStdString());
            EXPECT_GE(QFontInfo(w->font()).pixelSize(), 11);
            EXPECT_LE(needed, room);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, SettingsAtADisplaySize,
                         ::testing::Values(1280.0 / 1920, 1366.0 / 1920, 1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return std::to_string(int(i.param * 1920 + 0.5)) + "wide";
                         });

} // namespace
