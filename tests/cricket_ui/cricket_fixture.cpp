#include "cricket_ui/cricket_fixture.h"

#include "games/cricket/cricket_settings.h"
#include "store/globals.h"

#include <QComboBox>

void CricketScreenTest::SetUp() {
    GameScreenTest::SetUp();
    G.Color_Background = 0x442A1F;
    G.Color_Text = 0xFFFFFF;
    Cricket_Defaults().Graph = QStringLiteral("Line");
}

frmCricket& CricketScreenTest::openScreen(const QString& p1, const QString& p2) {
    loadScreen();
    screen->cboPlayer[1]->setEditText(p1);
    screen->cboPlayer[2]->setEditText(p2);
    return *screen;
}
