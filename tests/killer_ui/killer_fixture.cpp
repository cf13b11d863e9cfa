/*
 * Fixes two theme colours for the Killer tests, then loads a screen and writes rows 1 to 12, with
 * empty text past the end of a list, so no default name or number remains.
 */
#include "killer_ui/killer_fixture.h"

#include "store/state_colours.h"

#include <QComboBox>
#include <QLineEdit>

void KillerScreenTest::SetUp() {
    GameScreenTest::SetUp();
    G_Colours.Color_Background = 0x442A1F;
    G_Colours.Color_Text = 0xFFFFFF;
}

frmKiller& KillerScreenTest::openScreen(const QStringList& names, const QStringList& numbers) {
    loadScreen();
    for (int i = 1; i <= 12; ++i) {
        screen->cboPlayer[size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
        screen->txtKillNumber[size_t(i)]->setText(i <= numbers.size() ? numbers[i - 1] : QString());
    }
    return *screen;
}
