/*
 * Opens the Practice screen for a test, feeds it chosen random numbers, throws darts at it and
 * reads back what it shows. A test calls openScreen first, then usually rolls and start; nextRound
 * afterwards loads new numbers and ends the round. The number list is shared between the fixture
 * and the screen's Random function, so it can be refilled while the screen is open. Throws call
 * the board's handlers directly with points worked out from the mark's text.
 */
#include "practice_ui/practice_fixture.h"

#include "competitions/practice_settings.h"
#include "competitions/ui/practice_figures.h"
#include "platform/ui/modal.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/game_screen_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <cmath>

void PracticeScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    Test_Stage::Load_Shipped_Backgrounds(); // the pictures the screens open with over the stage
    G_Sounds.Mute_Sounds = true;
    // These defaults must be in place before openScreen, because the screen takes its target type
    // from them; type 4 is Random.
    Practice_Defaults().Target_Type = QStringLiteral("4");
    Practice_Defaults().Specific = QStringLiteral("T20");
}

void PracticeScreenTest::TearDown() {
    // The pointer turns null once the screen is deleted, so a test may have closed it already. The
    // screen goes before the program folder under it is torn down.
    if (screen) screen->Unload();
    game_screen_fixture::settle();
    delete screen.data();
    ProgramFolderTest::TearDown();
}

frmPractice& PracticeScreenTest::openScreen() {
    screen = new frmPractice();
    G_Game.Current_Form = screen;
    screen->Load();
    screen->show();
    // The function holds its own share of the list and not the fixture. rolls replaces the
    // contents, never the list itself, so later numbers reach a function installed earlier.
    auto list = draws;
    screen->Random = [list] {
        // With the list used up every roll is 0, which the Random type reads as a single 1.
        if (list->empty()) return 0.0f;
        const float v = list->front();
        list->erase(list->begin());
        return v;
    };
    return *screen;
}

void PracticeScreenTest::start() {
    // While the panel is open, Next Numbers, Undo and the board do nothing, so it has to be hidden
    // before a round can be played.
    screen->fraSettings->hide();
    screen->lblStart_Click();
}

void PracticeScreenTest::rolls(std::vector<float> values) {
    *draws = std::move(values);
}

std::vector<float> PracticeScreenTest::rollsFor(const QStringList& targets) {
    // Ring roll a = Int(10 r) + 1 (5 double, 6 treble), number roll p = Int(21 r) + 1 (21 the bull),
    // and for a treble a third roll t = Int(20 r) + 1.
    std::vector<float> v;
    for (const QString& t : targets) {
        const bool bull = t.endsWith(QLatin1Char('B'));
        const int n = bull ? 21 : t.mid(t.at(0).isDigit() ? 0 : 1).toInt();
        // Half a step below n is the middle of its band, so float rounding cannot tip it into a
        // neighbour: 20 gives 19.5 / 21, and Int(19.5) + 1 is 20.
        const float number = (float(n) - 0.5f) / 21.0f;
        if (t.startsWith(QLatin1Char('T'))) {
            // 0.55 rolls ring 6. The second number is used up without choosing the target; T19
            // comes from the third, 18.5 / 20.
            v.insert(v.end(), {0.55f, 0.0f, (float(n) - 0.5f) / 20.0f});
        } else if (t.startsWith(QLatin1Char('D'))) {
            v.insert(v.end(), {0.45f, number});
        } else {
            v.insert(v.end(), {0.0f, number});
        }
    }
    return v;
}

void PracticeScreenTest::nextRound(const QStringList& t) {
    rolls(rollsFor(t));
    screen->cmdNext->click();
}

std::pair<float, float> PracticeScreenTest::boardPoint(const QString& mark) {
    const double c = 7200;
    if (mark == QLatin1String("DB")) return {float(c), float(c)};
    if (mark == QLatin1String("B")) return {float(c), float(c - 600)};
    if (mark == QLatin1String("Miss")) return {float(c), float(c - 6500)};
    const QChar ring = mark.at(0);
    const int number = ring.isDigit() ? mark.toInt() : mark.mid(1).toInt();
    // Places run clockwise in steps of 18 degrees, and place 20 is 360 degrees, straight up. Place
    // 5 is 90 degrees, so a single there lies at (9000, 7200). Y grows downwards, hence the minus
    // before the cosine.
    int place = 20;
    for (int k = 0; k < 20; ++k)
        if (game_screen_fixture::kBoardOrder[k] == number) place = k + 1;
    const double angle = place * 18.0 * M_PI / 180.0;
    const double r = ring == QLatin1Char('T') ? 2980 : ring == QLatin1Char('D') ? 5040 : 1800;
    return {float(c + r * std::sin(angle)), float(c - r * std::cos(angle))};
}

void PracticeScreenTest::throwDart(const QString& mark) {
    const auto [x, y] = boardPoint(mark);
    // The move comes first, as on a real board, so the mark under the pointer is known before the
    // press.
    screen->imgDartBoard_MouseMove(0, 0, x, y);
    screen->imgDartBoard_MouseDown(1, 0, x, y);
    screen->imgDartBoard_Click();
}

void PracticeScreenTest::throwDarts(const QStringList& marks) {
    for (const QString& m : marks)
        throwDart(m);
}

void PracticeScreenTest::rightClickBoard() {
    screen->imgDartBoard_MouseDown(2, 0, 100, 100);
    screen->imgDartBoard_Click();
}

void PracticeScreenTest::key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(screen->picDecoy, &e);
}

QStringList PracticeScreenTest::targets() const {
    QStringList t;
    for (std::size_t k = 1; k <= 3; ++k)
        t << screen->lblMarkNum[k]->text();
    return t;
}

QStringList PracticeScreenTest::dartValues() const {
    QStringList t;
    for (std::size_t k = 1; k <= 3; ++k)
        t << screen->lblDartValue[k]->text();
    return t;
}

QStringList PracticeScreenTest::figureColours() const {
    QStringList t;
    for (std::size_t k = 1; k <= 3; ++k) {
        const QColor c = screen->lblTNum[k]->colour();
        // An unexpected colour comes back as its hex name, so a failed check shows what was there.
        t << (c == QColor(128, 128, 128)   ? QStringLiteral("grey")
              : c == QColor(255, 255, 255) ? QStringLiteral("white")
              : c == QColor(0, 255, 0)     ? QStringLiteral("green")
              : c == QColor(255, 0, 0)     ? QStringLiteral("red")
                                           : c.name());
    }
    return t;
}

QStringList PracticeScreenTest::shownMarkers() const {
    QStringList t;
    for (std::size_t k = 1; k <= 3; ++k)
        if (screen->lblTargetDot[k]->isVisible()) t << QString::number(k);
    return t;
}
