// The button colours the program hands to the window layer, and the buttons painted with them.
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

class ButtonColorsTest : public ::testing::Test {
  protected:
    // The colours outlast the test that set them; three empty texts bring the standard ones back
    // for the next test.
    void TearDown() override { setButtonColors({}, {}, {}); }
};

} // namespace

TEST_F(ButtonColorsTest, HandedInTextsGiveTheColoursAndBadTextsTheStandardOnes) {
    struct Case {
        const char* name;
        QString rest, hover, danger;
        QColor expectRest, expectHover, expectDanger;
    };
    // The digits run blue, green, red, so &HFF0000 is pure blue, QColor(0, 0, 255). A text that
    // can't be read gives the standard colour of its own role, the same as an empty one does.
    const Case cases[] = {
        {"nothing handed in yet", {}, {}, {}, fromBgr(0xF5F5F5), fromBgr(0xC0FFC0), fromBgr(0x7878FF)},
        {"the start-up colours", "&HF5F5F5", "&HC0FFC0", "&H7878FF", fromBgr(0xF5F5F5), fromBgr(0xC0FFC0),
         fromBgr(0x7878FF)},
        {"other colours (blue-green-red digits)", "&HFF0000", "&H00FF00", "&H0000FF", QColor(0, 0, 255),
         QColor(0, 255, 0), QColor(255, 0, 0)},
        {"texts that are not hexadecimal", "grey", "&H", "-1", fromBgr(0xF5F5F5), fromBgr(0xC0FFC0),
         fromBgr(0x7878FF)},
    };
    for (const Case& c : cases) {
        setButtonColors(c.rest, c.hover, c.danger);
        EXPECT_EQ(buttonColor(), c.expectRest) << c.name;
        EXPECT_EQ(buttonHoverColor(), c.expectHover) << c.name;
        EXPECT_EQ(dangerHoverColor(), c.expectDanger) << c.name;
    }
}

TEST_F(ButtonColorsTest, AChangeReachesTheButtonsMadeAfterIt) {
    QWidget window;
    setButtonColors("&HF5F5F5", "&HC0FFC0", "&H7878FF");
    EXPECT_EQ(makeShapeButton(&window, 0, 0, 1500, 500, "OK").shape->fillColor(), fromBgr(0xF5F5F5));
    // Blue 00, green FF and red FF make yellow, QColor(255, 255, 0). Only the button made after
    // this call is checked; nothing here says that the first one changes its colour.
    setButtonColors("&H00FFFF", "&HC0FFC0", "&H7878FF");
    EXPECT_EQ(makeShapeButton(&window, 0, 600, 1500, 500, "OK").shape->fillColor(), QColor(255, 255, 0));
}
