// The hit chart and the target markers of the Practice screen.
#include "practice_ui/practice_fixture.h"

#include "shell/ui/board_controls.h"
#include "competitions/ui/practice_figures.h"
#include "competitions/ui/practice_hit_chart.h"
#include "platform/ui/twips.h"
#include "support/board_numbers_ui.h"
#include "support/display_scale.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

namespace {
// The cases below bear out these bands: red under 20 percent, orange from 20, yellow from 40, cyan
// from 60 and green from 80.
const QColor kRed(255, 0, 0), kOrange(255, 123, 26), kYellow(255, 255, 0), kCyan(0, 255, 255),
    kGreen(0, 255, 0);

// A user's press, move or release on a widget (positions in its pixels).
void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
    // In Qt the held buttons are the state after the event, so the button counts as held on its
    // press and no longer on its release. A move here is a plain hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    // No button causes a move, so the default argument is dropped for moves.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    // sendEvent delivers at once, so a test can check the outcome on its next line and the event
    // can live on the stack.
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST_F(PracticeScreenTest, ChartRowsRunFromTwentyDownToTheBull) {
    frmPractice& s = openScreen();
    EXPECT_EQ(s.picChart->rowCaption(0), QStringLiteral("20"));
    EXPECT_EQ(s.picChart->rowCaption(19), QStringLiteral("1"));
    EXPECT_EQ(s.picChart->rowCaption(20), QStringLiteral("Bull"));
    // The second argument counts columns up to 3 here, while cellText and cellColour number the
    // rings 0 single, 1 double and 2 treble. The tops 2760 and 14760 lie 12000 apart over 20 rows,
    // about 600 a row.
    EXPECT_EQ(Practice_Hit_Chart::cellPlace(0, 1), QRect(3210, 2760, 2055, 615));
    EXPECT_EQ(Practice_Hit_Chart::cellPlace(20, 3), QRect(7560, 14760, 2055, 615));
    // A cell without tries is empty, which keeps it apart from "0", the text for tries without a
    // hit.
    for (int row = 0; row < 21; ++row)
        EXPECT_EQ(s.picChart->cellText(row, 0), QString()) << row;
}

TEST_F(PracticeScreenTest, ChartShowsTheShareOfHitsInItsBandColour) {
    struct Case {
        const char* target;
        int hits, tries;
        int row, ring;
        const char* text;
        QColor colour;
    };
    // A number's row is 20 minus the number and the bull has row 20, so T19 is row 1, ring 2.
    // Shares keep one decimal: 2 of 3 gives 66.7. A decimal that rounds to zero leaves its point,
    // so 4 of 21 (19.05) reads "19.", while an exact 20 has none.
    const Case cases[] = {
        {"T19", 0, 5, 1, 2, "0", kRed},       {"T19", 1, 5, 1, 2, "20", kOrange},
        {"T19", 2, 5, 1, 2, "40", kYellow},   {"T19", 3, 5, 1, 2, "60", kCyan},
        {"T19", 4, 5, 1, 2, "80", kGreen},    {"T19", 5, 5, 1, 2, "100", kGreen},
        {"D16", 1, 3, 4, 1, "33.3", kOrange}, {"D16", 2, 3, 4, 1, "66.7", kCyan},
        {"1", 4, 21, 19, 0, "19.", kRed},     {"B", 1, 2, 20, 0, "50", kYellow},
        {"DB", 3, 4, 20, 1, "75", kCyan},
    };
    for (const Case& c : cases) {
        const QString target = QString::fromLatin1(c.target);
        frmPractice& s = openScreen();
        // Type 7 gives all three markers the target picked in cboSpecific, so every dart of a
        // round is a try at the same cell and no rolls are needed.
        s.optTargetType[7]->click();
        s.cboSpecific->setCurrentIndex(s.cboSpecific->findText(target));
        start();
        int hits = c.hits;
        // The inner loop advances the count, at most three darts a round, because a fourth dart in
        // a round is not taken. Five tries make rounds of 3 and 2, and Next Numbers counts only
        // the darts thrown. The hits come first: 2 of 5 throws two hits, then three misses.
        for (int thrown = 0; thrown < c.tries;) {
            for (int k = 0; k < 3 && thrown < c.tries; ++k, ++thrown)
                throwDart(hits-- > 0 ? target : QStringLiteral("Miss"));
            s.cmdNext->click();
        }
        EXPECT_EQ(s.picChart->cellText(c.row, c.ring), QString::fromLatin1(c.text))
            << c.target << " " << c.hits;
        EXPECT_EQ(s.picChart->cellColour(c.row, c.ring), c.colour) << c.target << " " << c.hits;
        // Nothing else of the chart has tries.
        int filled = 0;
        // Looking through all 63 cells catches a try booked a second time under a wrong row or
        // ring.
        for (int row = 0; row < 21; ++row)
            for (int ring = 0; ring < 3; ++ring)
                filled += s.picChart->cellText(row, ring).isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, 1) << c.target;
        // The fixture keeps a pointer to the latest screen only, so each screen is closed here
        // before the next case opens its own. Pending deleteLater calls are run by hand, as no
        // event loop runs between the cases.
        s.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PracticeScreenTest, MarkersStandBesideTheirTargets) {
    struct Case {
        const char* target;
        int number;    // beside this board number
        int left, top; // number 0: the bull's own place
    };
    const Case cases[] = {
        {"20", 20, 0, 0}, {"T20", 20, 0, 0},      {"D6", 6, 0, 0},       {"3", 3, 0, 0},
        {"11", 11, 0, 0}, {"DB", 0, 20895, 8130}, {"B", 0, 20900, 7510},
    };
    frmPractice& s = openScreen();
    s.optTargetType[7]->click();
    start();
    const std::array<QRect, 21> numbers = board_numbers::Number_Boxes(*s.imgDartBoard, s);
    for (const Case& c : cases) {
        // The new choice takes effect with the draw that cmdNext makes. No dart has been thrown,
        // so nothing is counted on the way.
        s.cboSpecific->setCurrentIndex(s.cboSpecific->findText(QString::fromLatin1(c.target)));
        s.cmdNext->click();
        for (std::size_t k = 1; k <= 3; ++k) {
            // The bull has no number on the board's rim to stand beside, so its two places are
            // checked exactly, in twips.
            if (c.number == 0) {
                EXPECT_EQ(s.lblTargetDot[k]->Left(), c.left) << c.target << " marker " << k;
                EXPECT_EQ(s.lblTargetDot[k]->Top(), c.top) << c.target << " marker " << k;
            } else {
                // Only the nearest number matters here, so the marker may stand anywhere beside
                // it; 20 and T20 both expect 20.
                EXPECT_EQ(
                    board_numbers::Nearest_Number(numbers, QRectF(s.lblTargetDot[k]->geometry()).center()),
                    c.number)
                    << c.target << " marker " << k;
            }
        }
    }
}

// A target's marker covers no part of its board number (nor the pixels right round it), at every
// display size.
TEST_F(PracticeScreenTest, NoTargetMarkerCoversABoardNumber) {
    for (double scale : {1280.0 / 1920, 1366.0 / 1920, 1.0, 2.0}) {
        // The scale must be set before the screen is built and must last until it is unloaded at
        // the end of the pass.
        ScopedDisplayScale display(scale);
        frmPractice& s = openScreen();
        s.optTargetType[7]->click();
        start();
        const std::array<QRect, 21> numbers = board_numbers::Number_Boxes(*s.imgDartBoard, s);
        // The margin stays at least one pixel, even where two scaled units would round down to
        // none.
        const int margin = std::max(1, platform::ui::dp(2));
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(n).arg(scale).toStdString());
            // An empty box could not be covered, so the check below would prove nothing; the test
            // stops here instead.
            ASSERT_FALSE(numbers[size_t(n)].isEmpty()) << "the board shows the number";
            s.cboSpecific->setCurrentIndex(s.cboSpecific->findText(QString::number(n)));
            s.cmdNext->click();
            EXPECT_FALSE(board_numbers::Covers(
                s, *s.lblTargetDot[1], numbers[size_t(n)].adjusted(-margin, -margin, margin, margin)));
        }
        s.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PracticeScreenTest, MarkersSharingAPlaceTakeTurns) {
    struct Case {
        QStringList targets;
        const char* type;
        QStringList first;        // markers shown right after the draw
        QList<QStringList> ticks; // markers shown after each tick of the timer
    };
    // The type names the pair that shares a place: Left is markers 1 and 2, Right 2 and 3, Outer 1
    // and 3, and All is the three together. The first tick repeats the opening picture and the
    // turn passes on from the second: with 20, T20, 5, marker 2 replaces 1 while 3 stays.
    const Case cases[] = {
        {{"20", "T20", "5"}, "Left", {"1", "3"}, {{"1", "3"}, {"2", "3"}, {"1", "3"}}},
        {{"D7", "19", "7"}, "Outer", {"1", "2"}, {{"1", "2"}, {"2", "3"}, {"1", "2"}}},
        {{"B", "DB", "B"}, "Outer", {"1", "2"}, {{"1", "2"}, {"2", "3"}}},
        {{"4", "9", "T9"}, "Right", {"1", "2"}, {{"1", "2"}, {"1", "3"}, {"1", "2"}}},
        {{"T18", "18", "D18"}, "All", {"1"}, {{"1"}, {"2"}, {"3"}, {"1"}}},
    };
    frmPractice& s = openScreen();
    rolls(rollsFor({"1", "2", "3"}));
    start();
    // Three different numbers share no place, so the timer must rest before the first case; each
    // case then proves that its own draw started it.
    ASSERT_FALSE(s.tmrNumbers->isActive());
    for (const Case& c : cases) {
        const std::string name = c.targets.join(QLatin1Char(',')).toStdString();
        nextRound(c.targets);
        ASSERT_EQ(targets(), c.targets) << name;
        EXPECT_EQ(s.DuplicateType, QString::fromLatin1(c.type)) << name;
        EXPECT_TRUE(s.tmrNumbers->isActive()) << name;
        EXPECT_EQ(shownMarkers(), c.first) << name;
        for (int t = 0; t < c.ticks.size(); ++t) {
            // Calling the handler directly makes the number of ticks exact and needs no waiting.
            s.tmrNumbers_Timer();
            EXPECT_EQ(shownMarkers(), c.ticks[t]) << name << " tick " << t + 1;
        }
    }
    // The bull's eye keeps its own place beside the outer bull.
    nextRound({"B", "DB", "B"});
    EXPECT_EQ(s.lblTargetDot[2]->Left(), 20895);
    EXPECT_EQ(s.lblTargetDot[1]->Top(), 7510);

    // A round without shared places stops the turns and shows every marker.
    nextRound({"1", "2", "3"});
    EXPECT_FALSE(s.tmrNumbers->isActive());
    EXPECT_EQ(shownMarkers(), (QStringList{"1", "2", "3"}));
}

TEST_F(PracticeScreenTest, AMarkerPassesTheMouseOnToTheBoard) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"DB", "19", "5"}));
    start();
    Practice_Figure* marker = s.lblTargetDot[1];
    // The dot positions below are worked out from this place, so the test stops if the marker
    // stands elsewhere.
    ASSERT_EQ(marker->Left(), 20895);
    const QPointF middle(marker->width() / 2.0, marker->height() / 2.0);

    // Pointer over the bull's-eye marker: the hover names the bull, a left click throws there.
    mouse(marker, QEvent::MouseMove, middle);
    EXPECT_EQ(s.lblMark->text().trimmed(), QStringLiteral("DB"));
    mouse(marker, QEvent::MouseButtonPress, middle);
    mouse(marker, QEvent::MouseButtonRelease, middle);
    EXPECT_EQ(dartValues(), (QStringList{"DB", "", ""}));
    EXPECT_EQ(figureColours()[0], QStringLiteral("green"));
    // Mouse positions are pixels and control places are twips, 15 to the pixel. The dot's place is
    // the marker's place plus the pointer's offset in it, less 75: an offset of 10 pixels gives
    // 20895 + 150 - 75 = 20970.
    const int X = int(middle.x() * 15), Y = int(middle.y() * 15);
    EXPECT_EQ(s.Dot[1]->Left(), 20895 + X - 75);
    EXPECT_EQ(s.Dot[1]->Top(), 8130 + Y - 75);

    // The right button takes it back, the middle button draws the next round.
    mouse(marker, QEvent::MouseButtonPress, middle, Qt::RightButton);
    mouse(marker, QEvent::MouseButtonRelease, middle, Qt::RightButton);
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    // The numbers must be in the list before the middle button goes down, since that click draws
    // the round.
    rolls(rollsFor({"1", "2", "3"}));
    mouse(marker, QEvent::MouseButtonPress, middle, Qt::MiddleButton);
    mouse(marker, QEvent::MouseButtonRelease, middle, Qt::MiddleButton);
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
}

TEST_F(PracticeScreenTest, UserClicksOnTheBoardPictureThrowDarts) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"T20", "3", "B"}));
    start();
    for (const QString& m : {QStringLiteral("T20"), QStringLiteral("3"), QStringLiteral("B")}) {
        const auto [x, y] = boardPoint(m);
        // boardPoint answers in twips and the events need pixels: the outer bull at (7200, 6600)
        // becomes (480, 440).
        const QPointF at(x / 15.0, y / 15.0);
        mouse(s.imgDartBoard, QEvent::MouseMove, at);
        mouse(s.imgDartBoard, QEvent::MouseButtonPress, at);
        // No click handler is called here, unlike in throwDart; the picture itself must turn press
        // and release into a throw.
        mouse(s.imgDartBoard, QEvent::MouseButtonRelease, at);
    }
    EXPECT_EQ(dartValues(), (QStringList{"T20", "3", "B"}));
    EXPECT_EQ(figureColours(), (QStringList{"green", "green", "green"}));
    // The chart takes up the round's hits only when Next Numbers counts its tries.
    s.cmdNext->click();
    EXPECT_EQ(s.picChart->cellText(0, 2), QStringLiteral("100"));
    EXPECT_EQ(s.picChart->cellText(17, 0), QStringLiteral("100"));
    EXPECT_EQ(s.picChart->cellText(20, 0), QStringLiteral("100"));
    EXPECT_EQ(s.picChart->cellText(20, 2), QString()); // the bull has no triple
}
