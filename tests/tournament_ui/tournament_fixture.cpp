#include "tournament_ui/tournament_fixture.h"

#include "platform/ui/modal.h"
#include "shell/ui/menus_navigation.h"
#include "store/globals.h"
#include "support/game_screen_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

void TournamentScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    G.Mute_Sounds = true;
    G.Tournament_Name = QStringLiteral("Friday Open");
    G.Tournament_Random = 0;
    previousShell = setGameShell(&shell);
}

void TournamentScreenTest::TearDown() {
    G.Tournament_In_Progress = false; // no question while the test's screen goes
    if (screen) screen->Unload();
    flushEvents();
    delete screen.data();
    setGameShell(previousShell);
    ProgramFolderTest::TearDown();
}

void TournamentScreenTest::flushEvents() { game_screen_fixture::settle(); }

frmTournament& TournamentScreenTest::openScreen() {
    screen = new frmTournament();
    G.Current_Form = screen;
    screen->Load();
    screen->show();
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
    QWidget* src = screen->txtStart[std::size_t(from)];
    auto at = [&](int b) {
        if (b < 0) return src->mapFrom(screen, QPoint(5, screen->height() - 5));
        QWidget* w = screen->txtStart[std::size_t(b)];
        return src->mapFrom(screen, w->geometry().center());
    };
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(local), QPointF(src->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(src, &e);
    };
    send(QEvent::MouseButtonPress, src->rect().center(), Qt::LeftButton);
    for (int b : over) send(QEvent::MouseMove, at(b), Qt::LeftButton);
    send(QEvent::MouseMove, at(to), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(to), Qt::NoButton);
}

void TournamentScreenTest::key(int k) {
    QWidget* target = screen->focusWidget() ? screen->focusWidget() : screen.data();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}
