/*
 * Gives each Cricket screen test the same colours and a line chart to start from, and opens the
 * screen with both names entered in the player boxes.
 */
#include "cricket_ui/cricket_fixture.h"

#include "games/cricket/cricket_settings.h"
#include "store/state_colours.h"

#include <QComboBox>

void CricketScreenTest::SetUp() {
    GameScreenTest::SetUp();
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0xFFFFFF;
    Cricket_Defaults().Graph = QStringLiteral("Line");
}

frmCricket& CricketScreenTest::openScreen(const QString& p1, const QString& p2) {
    loadScreen();
    screen->cboPlayer[1]->setEditText(p1);
    screen->cboPlayer[2]->setEditText(p2);
    return *screen;
}
