// A dart scores the point where the pointer was pressed, on every dartboard screen, however the
// pointer got there: a tap with no move over the board before it, a jump onto the hover box, a press
// on the hover box while it still shows.
#include "board/dartboard.h"
#include "competitions/ui/frm_practice.h"
#include "competitions/ui/practice_figures.h"
#include "games/around_the_clock/ui/frm_atc.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/killer/ui/frm_killer.h"
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "games/shanghai/ui/frm_shanghai.h"
#include "games/x01/ui/frm_01.h"
#include "platform/ui/twips.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/game_screen_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A screen that keeps the mark of every dart the board hands it.
template <class Screen> class Spy : public Screen {
  public:
    explicit Spy(QStringList* marks) : marks_(marks) {}
    void Dart_Landed(int& dart, QString& mark) override {
        *marks_ << mark;
        Screen::Dart_Landed(dart, mark);
    }

  private:
    QStringList* marks_;
};

// A computer opponent's screen that also keeps every dart value the computer's dart sets.
template <class Screen> class Computer_Spy : public Spy<Screen> {
  public:
    using Spy<Screen>::Spy;
    QStringList values;
    void Set_Dart_Value(int dart, const QString& mark) override {
        values << QStringLiteral("%1 %2").arg(dart).arg(mark);
        Screen::Set_Dart_Value(dart, mark);
    }
};

struct Screen_Row {
    const char* name;
    std::function<GameScreen*(QStringList*)> make;
    std::function<void(GameScreen&)> beforeStart; // what the screen needs before START
};
template <class Screen> Screen_Row Row(const char* name, std::function<void(GameScreen&)> beforeStart = {}) {
    return {name, [](QStringList* marks) -> GameScreen* { return new Spy<Screen>(marks); },
            std::move(beforeStart)};
}
template <class Screen>
Screen_Row Computer_Row(const char* name, std::function<void(GameScreen&)> beforeStart = {}) {
    return {name, [](QStringList* marks) -> GameScreen* { return new Computer_Spy<Screen>(marks); },
            std::move(beforeStart)};
}
// Killer's players need their numbers.
void Killer_Numbers(GameScreen& s) {
    auto& killer = static_cast<frmKiller&>(s);
    killer.txtKillNumber[1]->setText(QStringLiteral("1"));
    killer.txtKillNumber[2]->setText(QStringLiteral("2"));
}

// The seven screens that show the dartboard.
std::vector<Screen_Row> Dartboard_Screens() {
    return {
        Row<frm01>("'01"),
        Row<frmATC>("Around The Clock"),
        Row<frmCricket>("Cricket"),
        Row<frmKiller>("Killer", Killer_Numbers),
        Row<frmPintBattle>("Pint Battle"),
        Row<frmPractice>("Practice"),
        Row<frmShanghai>("Shanghai"),
    };
}

// Board points (twips on the board picture).
const QPointF kT20{7200, 4220};
const QPointF kS18{9900, 5300};
// Beneath the hover box while it shows the hover over T20 (500 right of and 400 below it): an S1.
const QPointF kUnderTheBox{8000, 5000};
const QPointF kS3{7200, 9600};

class PressScoringTest : public GameScreenTest<GameScreen> {
  protected:
    // The screen's window receives the pointer as the desktop hands it over: it picks the control
    // under the point itself.
    std::unique_ptr<QMouseEvent> windowEvent(QEvent::Type type, const QPointF& boardPoint,
                                             Qt::MouseButtons buttons) const {
        QWidget& window = *screen;
        const QPointF at = screen->imgDartBoard->mapTo(&window, boardPoint / platform::ui::kTwipsPerPixel);
        return std::make_unique<QMouseEvent>(type, at, at, window.mapToGlobal(at),
                                             type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                             buttons, Qt::NoModifier);
    }
    void toWindow(QEvent::Type type, const QPointF& boardPoint, Qt::MouseButtons buttons) {
        QCoreApplication::sendEvent(screen->windowHandle(), windowEvent(type, boardPoint, buttons).get());
    }
    // The same event left in the queue: it runs when events next run, after what is queued before it.
    void queue(QEvent::Type type, const QPointF& boardPoint, Qt::MouseButtons buttons) {
        QCoreApplication::postEvent(screen->windowHandle(), windowEvent(type, boardPoint, buttons).release());
    }
    void hover(const QPointF& p) { toWindow(QEvent::MouseMove, p, Qt::NoButton); }
    void press(const QPointF& p) {
        toWindow(QEvent::MouseButtonPress, p, Qt::LeftButton);
        toWindow(QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
    QString markAt(const QPointF& p) const {
        int number = 0;
        const QString ring =
            Dartboard::Get_Segment(float(p.x()), float(p.y()), Dartboard::Pointer_Geometry, number);
        return Dartboard::Mark_Text(ring, number, screen->info().Prefix);
    }

    // Loads the screen, shows it and starts a game as the header's START does (the settings panel
    // goes first).
    void start(const Screen_Row& row) {
        screen = row.make(&marks);
        G_Game.Current_Form = screen;
        screen->Load();
        screen->show();
        if (row.beforeStart) row.beforeStart(*screen);
        screen->fraSettings->hide();
        screen->lblStart_Click();
        settle();
    }
    void finish() {
        G_Game.Game_In_Progress = false;
        screen->Unload();
        settle();
        delete screen.data();
    }

    QStringList marks;
};

// The first visible picture of a kind lying on the screen.
template <class Marker> QWidget* First_Shown(GameScreen& s) {
    for (Marker* m : s.findChildren<Marker*>())
        if (m->isVisible()) return m;
    return nullptr;
}

} // namespace

TEST_F(PressScoringTest, EveryDartboardScreenScoresThePressedPoint) {
    struct Press {
        const char* name;
        QPointF at;
        bool moveFirst;     // the pointer's one move arrives before the press (on the hover box here)
        bool boxUnderneath; // the hover box lies under the pressed point
    };
    const Press presses[] = {
        {"a tap with no move before it", kS18, false, false},
        {"a jump onto the hover box", kUnderTheBox, true, true},
        {"a press on the hover box while it shows", kUnderTheBox, false, true},
    };
    for (const Screen_Row& row : Dartboard_Screens()) {
        start(row);
        ASSERT_TRUE(G_Game.Game_In_Progress) << row.name;
        ASSERT_FALSE(screen->fraSettings->isVisible()) << row.name;
        for (const Press& p : presses) {
            G_Game.Dart_Number = 1;
            G_Sounds.Sound_Playing = false;
            marks.clear();
            hover(kT20);
            ASSERT_TRUE(screen->picMark->isVisible()) << row.name << ", " << p.name;
            const QPoint inScreen =
                screen->imgDartBoard->mapTo(screen.data(), (p.at / platform::ui::kTwipsPerPixel).toPoint());
            ASSERT_EQ(screen->picMark->geometry().contains(inScreen), p.boxUnderneath)
                << row.name << ", " << p.name;
            if (p.moveFirst) hover(p.at);
            press(p.at);
            const std::string scored = markAt(p.at).toStdString();
            EXPECT_EQ(marks.join(QLatin1Char(',')).toStdString(), scored) << row.name << ", " << p.name;
            EXPECT_EQ(screen->lblMark->text().trimmed().toStdString(), scored)
                << row.name << ", " << p.name << ": the hover box shows what was scored";
        }
        finish();
    }
}

// Target markers, Killer's dots, Shanghai's arrow and Practice's target dots stand on the board: a tap
// on one scores the board point beneath it, not the segment the hover box named last.
TEST_F(PressScoringTest, ATapOnAMarkerScoresThePointBeneathIt) {
    struct Marker_Row {
        Screen_Row screen;
        std::function<QWidget*(GameScreen&)> marker;
    };
    const Marker_Row rows[] = {
        {Row<frmATC>("Around The Clock"), First_Shown<Atc_Target_Marker>},
        {Row<frmKiller>("Killer", Killer_Numbers), First_Shown<Killer_Board_Marker>},
        {Row<frmPintBattle>("Pint Battle"),
         [](GameScreen& s) -> QWidget* {
             for (QWidget* m : static_cast<frmPintBattle&>(s).lblTarget)
                 if (m && m->isVisible()) return m;
             return nullptr;
         }},
        {Row<frmShanghai>("Shanghai"), [](GameScreen& s) -> QWidget* { return static_cast<frmShanghai&>(s).lblShooting; }},
        {Row<frmPractice>("Practice"),
         [](GameScreen& s) -> QWidget* { return static_cast<frmPractice&>(s).lblTargetDot[1]; }},
    };
    for (const Marker_Row& row : rows) {
        start(row.screen);
        ASSERT_TRUE(G_Game.Game_In_Progress) << row.screen.name;
        QWidget* marker = row.marker(*screen);
        ASSERT_TRUE(marker && marker->isVisible()) << row.screen.name;
        QWidget& window = *screen;
        const QPoint centre = marker->mapTo(&window, marker->rect().center());
        const QPointF boardPoint =
            QPointF(screen->imgDartBoard->mapFrom(&window, centre)) * platform::ui::kTwipsPerPixel;
        ASSERT_EQ(window.childAt(centre), marker) << row.screen.name << ": the marker takes the press";
        G_Game.Dart_Number = 1;
        G_Sounds.Sound_Playing = false;
        marks.clear();
        hover(kT20);
        ASSERT_EQ(screen->lblMark->text().trimmed().toStdString(), markAt(kT20).toStdString())
            << row.screen.name;
        press(boardPoint);
        const std::string scored = markAt(boardPoint).toStdString();
        EXPECT_NE(scored, markAt(kT20).toStdString()) << row.screen.name;
        EXPECT_EQ(marks.join(QLatin1Char(',')).toStdString(), scored) << row.screen.name;
        finish();
    }
}

// On the screens that follow the pointer off the board (ATC, Killer, Pint Battle), a move over the
// screen's own background takes the hover box away.
TEST_F(PressScoringTest, TheHoverBoxGoesWhenThePointerLeavesTheBoard) {
    const Screen_Row rows[] = {Row<frmATC>("Around The Clock"), Row<frmKiller>("Killer", Killer_Numbers),
                               Row<frmPintBattle>("Pint Battle")};
    for (const Screen_Row& row : rows) {
        start(row);
        ASSERT_TRUE(G_Game.Game_In_Progress) << row.name;
        hover(kT20);
        ASSERT_TRUE(screen->picMark->isVisible()) << row.name;
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), screen->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen.data(), &move);
        EXPECT_FALSE(screen->picMark->isVisible()) << row.name;
        finish();
    }
}

// Presses that pile up in the queue (a busy program reads them all at once) score each its own
// point, and each dart's pictures stand at its own point: no press sees what a later one marked. The
// second tap lies beneath the hover box over the first (and, the second time round, on a dart).
TEST_F(PressScoringTest, QueuedPressesScoreEachItsOwnPoint) {
    struct Round {
        const char* name;
        bool moves; // the pointer's move onto each point is queued before its press
    };
    const Round rounds[] = {
        {"presses alone, on the bare board", false},
        {"each after a move there, onto the darts of the round before", true},
    };
    const QPointF taps[] = {kT20, kUnderTheBox, kS3};
    for (const Screen_Row& row : Dartboard_Screens()) {
        start(row);
        ASSERT_TRUE(G_Game.Game_In_Progress) << row.name;
        for (const Round& r : rounds) {
            G_Game.Dart_Number = 1;
            G_Sounds.Sound_Playing = false;
            marks.clear();
            hover(kT20);
            ASSERT_TRUE(screen->picMark->isVisible()) << row.name << ", " << r.name;
            QStringList expected;
            for (const QPointF& p : taps) {
                if (r.moves) queue(QEvent::MouseMove, p, Qt::NoButton);
                queue(QEvent::MouseButtonPress, p, Qt::LeftButton);
                queue(QEvent::MouseButtonRelease, p, Qt::NoButton);
                expected << markAt(p);
            }
            ASSERT_TRUE(marks.isEmpty()) << row.name << ", " << r.name << ": nothing ran before the queue";
            settle();
            EXPECT_EQ(marks.join(QLatin1Char(',')).toStdString(),
                      expected.join(QLatin1Char(',')).toStdString())
                << row.name << ", " << r.name;
            // A dart's barrel has its corner at the dart's point (within a pixel).
            const int pixel = platform::ui::twips(1);
            for (std::size_t k = 1; k <= 3; ++k) {
                const QPointF& p = taps[k - 1];
                const Dart_Picture& barrel = *screen->imgBarrel[k];
                EXPECT_TRUE(barrel.isVisible()) << row.name << ", " << r.name << ", dart " << k;
                EXPECT_NEAR(barrel.Left(), screen->imgDartBoard->Left() + p.x(), pixel)
                    << row.name << ", " << r.name << ", dart " << k;
                EXPECT_NEAR(barrel.Top(), screen->imgDartBoard->Top() + p.y(), pixel)
                    << row.name << ", " << r.name << ", dart " << k;
            }
        }
        finish();
    }
}

// The computer's dart takes the board's road on every dartboard game; '01, Cricket and Shanghai then
// set its dart value themselves.
TEST_F(PressScoringTest, TheComputersDartLandsOnTheBoardAndSomeScreensSetItsValue) {
    struct Row_Case {
        Screen_Row screen;
        bool setsValue;
        std::function<QStringList(GameScreen&)> values;
    };
    auto values = [](auto* spy) { return spy ? spy->values : QStringList{QStringLiteral("not a spy")}; };
    const Row_Case rows[] = {
        {Computer_Row<frm01>("'01"), true,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frm01>*>(&s)); }},
        {Computer_Row<frmATC>("Around The Clock"), false,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frmATC>*>(&s)); }},
        {Computer_Row<frmCricket>("Cricket"), true,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frmCricket>*>(&s)); }},
        {Computer_Row<frmKiller>("Killer", Killer_Numbers), false,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frmKiller>*>(&s)); }},
        {Computer_Row<frmPintBattle>("Pint Battle"), false,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frmPintBattle>*>(&s)); }},
        {Computer_Row<frmShanghai>("Shanghai"), true,
         [&](GameScreen& s) { return values(dynamic_cast<Computer_Spy<frmShanghai>*>(&s)); }},
    };
    for (const Row_Case& row : rows) {
        start(row.screen);
        ASSERT_TRUE(G_Game.Game_In_Progress) << row.screen.name;
        G_Game.Dart_Number = 1;
        G_Sounds.Sound_Playing = false;
        marks.clear();
        CPU_Player::Throw_Result t;
        t.x = 7170;
        t.y = 4139;
        t.ring = QStringLiteral("T");
        t.number = 20;
        t.mark = QStringLiteral("T20");
        auto* computer = dynamic_cast<ComputerGameScreen*>(screen.data());
        ASSERT_TRUE(computer) << row.screen.name;
        computer->Take_Computer_Dart(t, 1);
        EXPECT_EQ(marks, QStringList{QStringLiteral("T20")}) << row.screen.name;
        EXPECT_EQ(row.values(*screen), row.setsValue ? QStringList{QStringLiteral("1 T20")} : QStringList{})
            << row.screen.name;
        finish();
    }
}
