// The '01 settings panel at the sizes of small and large displays: each option button stands whole
// inside its frame, below the frame's title and top line, so that its face never covers the line.
#include "support/display_scale.h"
#include "x01_ui/x01_screen_fixture.h"

#include <QGroupBox>
#include <QRadioButton>

TEST_F(X01ScreenTest, OptionButtonsStandInsideTheirFrames) {
    for (const double factor : {720 / 1080.0, 1.0, 2.0}) {
        SCOPED_TRACE(factor);
        ScopedDisplayScale scale(factor);
        openScreen();
        for (QGroupBox* frame : {screen->fraDartIn, screen->fraDartOut, screen->frmGameType}) {
            const QRect inside = frame->contentsRect();
            ASSERT_GT(inside.top(), 0) << "the frame's title and line lie above its contents";
            for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
                EXPECT_TRUE(inside.contains(option->geometry()))
                    << frame->title().toStdString() << ": " << option->text().toStdString() << " at "
                    << option->geometry().top() << ", frame contents from " << inside.top() << " to "
                    << inside.bottom();
        }
    }
}
