/*
 * Prepares the Around The Clock screen for its tests with fixed colours, names typed into the
 * player boxes and scores corrected through the real editor.
 */
#include "around_the_clock_ui/atc_fixture.h"

#include "store/state_colours.h"
#include "store/state_game.h"


#include <QComboBox>
#include <QLineEdit>

void AtcScreenTest::SetUp() {
    GameScreenTest::SetUp();
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0xFFFFFF;
}

frmATC& AtcScreenTest::openScreen(const QStringList& names) {
    loadScreen();
    // Boxes count from 1, so names[0] goes to box 1; names beyond twelve are ignored.
    for (int i = 0; i < names.size() && i < 12; ++i) screen->cboPlayer[size_t(i + 1)]->setEditText(names[i]);
    return *screen;
}

void AtcScreenTest::correct(const QString& value) {
    screen->lblPlayerScore_MouseDown(G_Game.Current_Player, 2);
    screen->txtNewScore->setText(value);
    key(Qt::Key_Return, screen->txtNewScore);
}
