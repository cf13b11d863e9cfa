/*
 * Prepares the Pint Battle screen for a test by choosing the current game, fixing the random draws
 * and driving the screen's own boxes, slider and handlers.
 */
#include "pint_battle_ui/pint_fixture.h"

#include "store/state_game.h"


#include <QComboBox>
#include <QSlider>

#include <cmath>

void PintScreenTest::SetUp() {
    GameScreenTest::SetUp();
    G_Game.Current_Game = QStringLiteral("  Pint Battle");
    chalkNumbers({20, 1, 18});
}

void PintScreenTest::TearDown() {
    GameScreenTest::TearDown();
    random.reset();
}

frmPintBattle& PintScreenTest::openScreen(const QString& p1, const QString& p2) {
    loadScreen();
    screen->cboPlayer[1]->setEditText(p1);
    screen->cboPlayer[2]->setEditText(p2);
    return *screen;
}

void PintScreenTest::chalkNumbers(const std::vector<int>& numbers) {
    std::vector<float> values;
    for (int n : numbers) values.push_back(float(n - 1) / 20.0f + 0.025f);
    // The old sequence is released first. Assigning directly would build the new one before the
    // old one's destructor ran, so the two would overlap.
    random.reset();
    random = std::make_unique<platform::ScopedRandomSequence>(values);
}

void PintScreenTest::setMarks(int marks) {
    screen->imgPintGlass_MouseDown(2);
    // The slider counts down from full: 15 marks in a glass of 21 is value 6.
    screen->Slider1->setValue(screen->Slider1->maximum() - marks);
    screen->lblOK_Click();
}

int PintScreenTest::expectedGlass(double marks) const {
    return int(std::lround(10400.0 - marks * (6980.0 / screen->game().state().MarkCount)));
}
