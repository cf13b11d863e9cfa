// Pictures of the Practice screen for looking at by eye: the screen as it opens (settings panel
// up) and in the middle of practice.
#include "practice_ui/practice_fixture.h"
#include "screenshots/shots.h"
#include "store/state_colours.h"

#include "competitions/practice_settings.h"
#include "competitions/ui/practice_hit_chart.h"
#include "shell/ui/themes.h"

#include <QPixmap>
#include <QRadioButton>

namespace {

class PracticeShots : public PracticeScreenTest {
  protected:
    void SetUp() override {
        PracticeScreenTest::SetUp();
    }
};

} // namespace

TEST_F(PracticeShots, OpenAndMidPractice) {
    Practice_Defaults().Target_Type = QStringLiteral("7");
    Practice_Defaults().Specific = QStringLiteral("D16");
    frmPractice& s = openScreen();
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgPractice.jpg"))));
    shots::Save(s, QStringLiteral("practice_settings.png"));
    // As the shell paints it with the standard theme.
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0xFFFFFF;
    Menus::Set_Form_Colors();
    shots::Save(s, QStringLiteral("practice_settings_theme.png"));

    s.optTargetType[4]->click();
    rolls(rollsFor({"20", "D20", "T19"}));
    start();
    const QStringList rounds[] = {
        {"20", "1", "T19"}, {"D16", "16", "B"}, {"19", "19", "Miss"}, {"T20", "20", "5"}, {"DB", "B", "17"},
    };
    const QStringList next[] = {
        {"D16", "16", "B"}, {"19", "T19", "3"}, {"T20", "20", "5"}, {"DB", "B", "17"}, {"20", "T20", "18"},
    };
    for (int r = 0; r < 5; ++r) {
        throwDarts(rounds[r]);
        nextRound(next[r]);
    }
    throwDarts({"20", "5"});
    shots::Save(s, QStringLiteral("practice_midgame.png"));
}
