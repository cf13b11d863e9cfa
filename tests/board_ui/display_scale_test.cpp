// On a display of any size the board is drawn at the display's factor, and a tap scores the segment
// that the picture shows under the pointer; the dart's pictures stand where it was tapped, and the
// computer's darts where they land.
#include "board/board_pictures.h"
#include "board/dartboard.h"
#include "board/players_darts.h"
#include "board_ui/test_game_screen.h"
#include "platform/sound_recorder.h"
#include "platform/ui/twips.h"
#include "store/state_game.h"
#include "support/display_scale.h"
#include "support/program_folder_fixture.h"

#include <QPointer>

#include <cmath>

namespace {

using Landed = TestGameScreen::Landed;

// Each control sits at its nearest whole pixel: two of them may be a pixel apart, and a middle half a
// pixel more.
bool samePlace(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) <= 1.5 && std::abs(a.y() - b.y()) <= 1.5;
}

bool near(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class DisplayScaleTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Dartboard::Memory() = Dartboard::Board_Memory{};
    }
    void TearDown() override {
        G_Game.Game_In_Progress = false;
        delete screen.data();
        ProgramFolderTest::TearDown();
    }
    // A game screen built at the factor, shown, with a game of two players running.
    void open(double factor) {
        scale = std::make_unique<ScopedDisplayScale>(factor);
        screen = new TestGameScreen;
        G_Game.Current_Form = screen;
        screen->show();
        for (int i = 1; i <= 2; ++i)
            screen->cboPlayer[std::size_t(i)]->setEditText(i == 1 ? QStringLiteral("Ann")
                                                                  : QStringLiteral("Bob"));
        screen->lblStart_Click();
        ASSERT_TRUE(G_Game.Game_In_Progress);
    }
    // The whole pixel of the board picture on the display that shows a board point (twips).
    static QPoint pixelOf(double x, double y) {
        return {int(std::lround(x * platform::displayScale() / 15)),
                int(std::lround(y * platform::displayScale() / 15))};
    }

    platform::ScopedSoundRecorder sound;
    RecordingShell shell;
    std::unique_ptr<ScopedDisplayScale> scale;
    QPointer<TestGameScreen> screen;
};

struct Factor {
    const char* display;
    double factor;
};
// The factors of 1280x720, 1366x768, 1920x1080, 2560x1440 and 3840x2160 displays.
const Factor kFactors[] = {{"1280x720", 720 / 1080.0},
                           {"1366x768", 768 / 1080.0},
                           {"1920x1080", 1.0},
                           {"2560x1440", 1440 / 1080.0},
                           {"3840x2160", 2.0}};

struct Target {
    const char* mark;
    double x, y; // board twips
    const char* ring;
    int number;
};
const Target kTargets[] = {{"T20", 7200, 4220, "T", 20},  {"S18", 9551, 3964, "SO", 18},
                           {"D16", 3123, 10162, "D", 16}, {"DB", 7200, 7200, "DB", 0},
                           {"S3", 7200, 8700, "SI", 3},   {"SB", 7800, 7200, "SB", 25}};

} // namespace

TEST_F(DisplayScaleTest, ATapScoresTheSegmentThePictureShowsThereAtEveryFactor) {
    const Board_Pictures::Board_Colors colours =
        Board_Pictures::Colors_Of(Board_Pictures::Board_Look::Person);
    for (const Factor& f : kFactors) {
        SCOPED_TRACE(f.display);
        open(f.factor);
        Board_Image* board = screen->imgDartBoard;
        EXPECT_EQ(board->size(), QSize(platform::ui::px(14400), platform::ui::px(14400)));
        const QImage picture = board->picture().toImage();
        for (const Target& t : kTargets) {
            SCOPED_TRACE(t.mark);
            G_Game.Dart_Number = 1;
            screen->landed.clear();
            const QPoint tap = pixelOf(t.x, t.y);
            userClick(board, tap);
            ASSERT_EQ(screen->landed.size(), 1u);
            EXPECT_EQ(screen->landed[0], (Landed{1, t.mark}));
            EXPECT_EQ(screen->lblMark->text(), QStringLiteral(" %1 ").arg(t.mark));
            // The picture shows that segment's colour under the pointer.
            const QString area = Board_Pictures::Area_Of(t.ring, t.number);
            EXPECT_TRUE(near(picture.pixelColor(tap), Board_Pictures::Area_Color(colours, area)))
                << picture.pixelColor(tap).name().toStdString() << " under the pointer, "
                << area.toStdString() << " expected";
            // The dart stands where it was tapped: its point (the Dot's middle) and the barrel's corner.
            const QPoint onScreen = board->pos() + tap;
            EXPECT_TRUE(samePlace(QRectF(screen->Dot[1]->geometry()).center(), onScreen));
            EXPECT_TRUE(samePlace(screen->imgBarrel[1]->pos(), onScreen));
        }
        G_Game.Game_In_Progress = false;
        delete screen.data();
        scale.reset();
    }
}

TEST_F(DisplayScaleTest, TheComputersDartsStandWhereTheyLandAtEveryFactor) {
    for (const Factor& f : kFactors) {
        SCOPED_TRACE(f.display);
        open(f.factor);
        screen->computerThrows = {{7170, 4230}};
        G_Game.Dart_Number = 1;
        screen->Computers_Turn();
        ASSERT_EQ(screen->landed.size(), 1u);
        EXPECT_EQ(screen->landed[0], (Landed{1, QStringLiteral("T20")}));
        const QPoint landing = screen->imgDartBoard->pos() + pixelOf(7170, 4230);
        EXPECT_TRUE(samePlace(QRectF(screen->Dot[1]->geometry()).center(), landing));
        G_Game.Game_In_Progress = false;
        delete screen.data();
        scale.reset();
    }
}
