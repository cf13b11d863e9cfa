/*
 * Puts the tournament screen into a known state and works it through its own widgets and handlers.
 * SetUp fixes the saved defaults, so a test that wants others changes them before openScreen.
 * openScreen comes before start, drag, key and firstRound, which all reach the bracket through the
 * screen pointer. That pointer turns null by itself when the screen is deleted, which TearDown
 * relies on.
 */
#include "tournament_ui/tournament_fixture.h"

#include "competitions/tournament_settings.h"
#include "platform/ui/modal.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/game_screen_fixture.h"
#include "support/tournament_drag_ui.h"


#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

void TournamentScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    Test_Stage::Load_Shipped_Backgrounds(); // the pictures the screens open with over the stage
    G_Sounds.Mute_Sounds = true;
    Tournament_Defaults().Name = QStringLiteral("Friday Open");
    Tournament_Defaults().Random = 0;
}

void TournamentScreenTest::TearDown() {
    G_Game.Tournament_In_Progress = false; // no question while the test's screen goes
    if (screen) screen->Unload();
    flushEvents();
    // Null when the screen has already gone in the flush, and deleting null does nothing.
    delete screen.data();
    ProgramFolderTest::TearDown();
}

void TournamentScreenTest::flushEvents() { game_screen_fixture::settle(); }

frmTournament& TournamentScreenTest::openScreen() {
    screen = new frmTournament();
    G_Game.Current_Form = screen;
    screen->Load();
    screen->show();
    // The lambda shares the list instead of copying it, so a test can fill *draws after opening;
    // an empty list draws 0.
    auto list = draws;
    screen->Random = [list] {
        if (list->empty()) return 0.0f;
        const float v = list->front();
        list->erase(list->begin());
        return v;
    };
    screen->Play_Winning_Song = [this](const QString& name) { songs << name; };
    return *screen;
}

void TournamentScreenTest::start(const QStringList& names) {
    // Player boxes count from 1 and names from 0; boxes past the last name are cleared, so nothing
    // stays from an earlier start.
    for (int i = 1; i <= 8; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->fraSettings->hide();
    screen->lblStart_Click();
}

QStringList TournamentScreenTest::firstRound() const {
    QStringList out;
    for (int b = 0; b < 8; ++b) out << box(b);
    return out;
}

void TournamentScreenTest::drag(int from, int to, const std::vector<int>& over) {
    Drag_Tournament_Box(*screen, from, to, over);
}

void TournamentScreenTest::key(int k) {
    QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen.data();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}
