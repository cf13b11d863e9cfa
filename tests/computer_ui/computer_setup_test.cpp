// The computer setup screen: levels and their zone sizes, custom sizes, opening repairs, saving to
// the settings file and closing without saving.
#include "../support/shared_state_reset.h"
#include "computer_ui/computer_fixture.h"
#include "store/state_computer.h"
#include "support/shared_state_reset.h"

#include "computer/ui/frm_cpu.h"
#include "platform/text_file.h"
#include "platform/ui/twips.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

// The gestures that change the level. act turns each into a direct call of the screen's handler,
// so no real mouse events or widget geometry are involved.
enum class Action { Plus, Minus, BarRightOfThumb, BarLeftOfThumb, BarOnThumbEdge };

// Bar clicks are worked out from where the thumb stands at the moment of the call, so the same
// action fits any starting level.
void act(frmCPU& w, Action a) {
    // 14535 is the thumb's left edge at level 1 (1 * 660 + 13875). At level 3 the thumb is at
    // 15855, so it stands 1320 twips along the bar.
    const int thumbOnBar = w.Thumb_Left() - 14535;  // the thumb's left edge, from the bar's left edge
    switch (a) {
    case Action::Plus: w.imgPlus_MouseDown(); break;
    case Action::Minus: w.imgRemove_MouseDown(); break;
    // 900 twips is more than one level's width of 660, yet the tests expect a single step, so the
    // handler must look at the side clicked and not at the distance.
    case Action::BarRightOfThumb: w.imgGradient_MouseDown(thumbOnBar + 900); break;
    // A click cannot lie before the bar's start, so the place is held at 0. At level 3 it is 1320
    // - 900 = 420; at level 1 it is 0, which is also the thumb's own edge.
    case Action::BarLeftOfThumb: w.imgGradient_MouseDown(thumbOnBar - 900 < 0 ? 0 : thumbOnBar - 900); break;
    // The boundary between up and down: a click exactly on the thumb's left edge counts as down,
    // so level 3 becomes 2.
    case Action::BarOnThumbEdge: w.imgGradient_MouseDown(thumbOnBar); break;
    }
}

// Everything the screen shows for a level in level mode.
void expectLevelShown(const frmCPU& w, int level, const char* name) {
    // A higher level means smaller zones: level 1 gives 5000, level 5 gives 3000 and level 10
    // gives 500.
    const int size = (11 - level) * 500;
    EXPECT_FALSE(w.Custom_Mode()) << name;
    EXPECT_EQ(w.lblCPU->text(), QStringLiteral("Level %1").arg(level)) << name;
    EXPECT_EQ(w.Thumb_Tag(), QStringLiteral("Level %1").arg(level)) << name;
    EXPECT_EQ(w.Thumb_Left(), level * 660 + 13875) << name;
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(sliderValues(w), (std::array<int, 4>{size, size, size, size})) << name;
    for (QLabel* l : {w.lblDouble, w.lblSingle, w.lblTriple, w.lblBull})
        EXPECT_EQ(l->text(), QString::number(size)) << name;
    for (const Zone_Circle* c : {w.shpD, w.shpS, w.shpT, w.shpB}) {
        EXPECT_EQ(c->Size(), size) << name;
        // A circle grows and shrinks about a fixed centre, so its corner moves by half the size:
        // at 3000 it lies 1500 left of and above the centre.
        EXPECT_EQ(c->Left(), c->Centre_X() - size / 2) << name;
        EXPECT_EQ(c->Top(), c->Centre_Y() - size / 2) << name;
    }
}

} // namespace

// Each action is tried from the middle of the range and at its ends, where levels 1 and 10 must
// hold instead of wrapping or running on.
TEST_F(ComputerScreenTest, LevelButtonsAndBarSetAllFourZones) {
    struct Case {
        const char* name;
        int start;
        Action action;
        int expected;
    };
    const Case cases[] = {
        {"plus from 5", 5, Action::Plus, 6},
        {"minus from 5", 5, Action::Minus, 4},
        {"plus at 10 stays", 10, Action::Plus, 10},
        {"minus at 1 stays", 1, Action::Minus, 1},
        {"bar right of thumb is up", 3, Action::BarRightOfThumb, 4},
        {"bar left of thumb is down", 3, Action::BarLeftOfThumb, 2},
        {"bar on the thumb's left edge is down", 3, Action::BarOnThumbEdge, 2},
        {"bar right of thumb at 10 stays", 10, Action::BarRightOfThumb, 10},
        {"bar left of thumb at 1 stays", 1, Action::BarLeftOfThumb, 1},
    };
    for (const Case& c : cases) {
        const int size = (11 - c.start) * 500;
        // The zones match the starting level and the custom sizes are not below 500, so opening
        // the screen has nothing to repair and any change comes from the action.
        setComputer(c.start, size, size, size, size, c.start, 3000, 3000, 3000, 3000);
        frmCPU w;
        // Checking the start as well shows that a "stays" case began at the right level and was
        // not merely left there by the action.
        expectLevelShown(w, c.start, c.name);
        act(w, c.action);
        expectLevelShown(w, c.expected, c.name);
        // Nothing is stored before Save and Exit.
        EXPECT_EQ(G_Cpu.CPU_Level, c.start) << c.name;
        // The zone in force keeps its size too, so a level change lives in the screen alone until
        // it is saved.
        EXPECT_EQ(G_Cpu.S_Zone, size) << c.name;
    }
}

TEST_F(ComputerScreenTest, ModeSwitchesWhatCanBeUsed) {
    // Four different custom sizes, so that a slider wired to the wrong zone shows up as a wrong
    // value.
    setComputer(4, 3500, 3500, 3500, 3500, 4, 1000, 2000, 3000, 4000);
    frmCPU w;
    // isVisible is true only for a child whose window is shown, so without this the button checks
    // below would fail.
    w.show();
    EXPECT_TRUE(w.imgPlus->isVisible());
    EXPECT_TRUE(w.imgRemove->isVisible());
    for (QSlider* s : {w.sDouble, w.sSingle, w.sTriple, w.sBull}) EXPECT_FALSE(s->isEnabled());

    // The same click turns custom mode on and off. Turning it on loads the four remembered custom
    // sizes into the sliders.
    w.lblCheck_Click();
    EXPECT_TRUE(w.Custom_Mode());
    EXPECT_EQ(w.lblCPU->text(), QStringLiteral("Custom"));
    EXPECT_FALSE(w.imgPlus->isVisible());
    EXPECT_FALSE(w.imgRemove->isVisible());
    for (QSlider* s : {w.sDouble, w.sSingle, w.sTriple, w.sBull}) EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(sliderValues(w), (std::array<int, 4>{1000, 2000, 3000, 4000}));

    // The level controls do nothing in custom mode.
    for (Action a : {Action::Plus, Action::Minus, Action::BarRightOfThumb, Action::BarLeftOfThumb}) {
        act(w, a);
        // The thumb keeps its level while custom mode is on. That is what the screen returns to
        // when the mode is switched off.
        EXPECT_EQ(w.Thumb_Tag(), QStringLiteral("Level 4"));
        EXPECT_EQ(w.lblCPU->text(), QStringLiteral("Custom"));
        EXPECT_EQ(sliderValues(w), (std::array<int, 4>{1000, 2000, 3000, 4000}));
    }

    // A slider moved by hand redraws its value label and circle.
    w.sTriple->setValue(1750);
    // Setting the value from code raises the same change signal as dragging, so label and circle
    // follow. The circle's left edge is then 1750 / 2 = 875 from its centre.
    EXPECT_EQ(w.lblTriple->text(), QStringLiteral("1750"));
    EXPECT_EQ(w.shpT->Size(), 1750);
    EXPECT_EQ(w.shpT->Left(), w.shpT->Centre_X() - 875);

    // Back to level mode: the thumb's level and its size again.
    w.lblCheck_Click();
    // Level 4 puts 3500 back into all four sliders, including the treble that was just set to
    // 1750.
    expectLevelShown(w, 4, "back to level mode");
}

// Custom sizes must outlive a return to level mode within the screen, and also a save made in
// level mode.
TEST_F(ComputerScreenTest, CustomSizesAreRememberedAcrossTheSwitch) {
    setComputer(5, 3000, 3000, 3000, 3000, 5, 3000, 3000, 3000, 3000);
    frmCPU w;
    w.lblCheck_Click();             // custom on
    w.sSingle->setValue(1200);
    w.lblCheck_Click();             // custom off
    // Leaving custom mode shows the level's 3000 again; the 1200 is kept aside and not lost.
    expectLevelShown(w, 5, "custom off");
    w.lblCheck_Click();             // custom on again
    EXPECT_EQ(w.sSingle->value(), 1200);
    w.lblCheck_Click();             // off, and save in level mode
    // From 5 to 6, so the zones saved are (11 - 6) * 500 = 2500 while the custom single stays
    // 1200.
    w.imgPlus_MouseDown();
    w.lblSave_Click();

    EXPECT_TRUE(w.isUnloaded());
    EXPECT_EQ(G_Cpu.CPU_Level, 6);
    EXPECT_EQ(G_Cpu.Last_Level, 6);
    // A save in level mode stores the remembered custom sizes beside the zones in force, so the
    // two sets differ here.
    EXPECT_EQ(G_Cpu.Custom_S, 1200);
    EXPECT_EQ(G_Cpu.Custom_D, 3000);
    EXPECT_EQ(G_Cpu.S_Zone, 2500);
    EXPECT_EQ(G_Cpu.D_Zone, 2500);
    EXPECT_TRUE(computerSection().contains(QStringLiteral("Custom S: 1200")));
    EXPECT_TRUE(computerSection().contains(QStringLiteral("S Zone: 2500")));
}

// The repairs are made by the constructor and written to the shared state at once, so these checks
// run without any save.
TEST_F(ComputerScreenTest, OpeningRepairsLastLevelAndCustomSizes) {
    // thumbLevel serves twice: as the level the thumb shows and as the last level expected in the
    // shared state after opening.
    struct Case {
        const char* name;
        int level, d, s, t, b, last, cd, cs, ct, cb;
        bool custom;
        int thumbLevel;
        std::array<int, 4> sliders;
        std::array<int, 4> customAfter;
    };
    // Level 0 stands for custom. A last level of 0 or 12 lies outside 1 to 10 and becomes 1. The
    // last row tests the lower limit of the custom sizes: 0, 499 and -3 are replaced by the zone's
    // 2500, while 500 itself is kept.
    const Case cases[] = {
        {"saved custom opens in custom mode at the zones in force, thumb at the last level", 0, 900, 1800, 2700, 600, 7,
         900, 1800, 2700, 600, true, 7, {900, 1800, 2700, 600}, {900, 1800, 2700, 600}},
        {"custom with last level 0 puts the thumb at 1", 0, 900, 1800, 2700, 600, 0, 900, 1800, 2700, 600, true, 1,
         {900, 1800, 2700, 600}, {900, 1800, 2700, 600}},
        {"custom with last level 12 puts the thumb at 1", 0, 900, 1800, 2700, 600, 12, 900, 1800, 2700, 600, true, 1,
         {900, 1800, 2700, 600}, {900, 1800, 2700, 600}},
        {"a level in force becomes the last level", 8, 1500, 1500, 1500, 1500, 3, 1000, 1000, 1000, 1000, false, 8,
         {1500, 1500, 1500, 1500}, {1000, 1000, 1000, 1000}},
        {"custom sizes below 500 take the zones in force", 6, 2500, 2500, 2500, 2500, 6, 0, 499, 500, -3, false, 6,
         {2500, 2500, 2500, 2500}, {2500, 2500, 500, 2500}},
    };
    for (const Case& c : cases) {
        setComputer(c.level, c.d, c.s, c.t, c.b, c.last, c.cd, c.cs, c.ct, c.cb);
        frmCPU w;
        EXPECT_EQ(w.Custom_Mode(), c.custom) << c.name;
        EXPECT_EQ(w.lblCPU->text(), c.custom ? QStringLiteral("Custom") : QStringLiteral("Level %1").arg(c.level))
            << c.name;
        EXPECT_EQ(w.Thumb_Tag(), QStringLiteral("Level %1").arg(c.thumbLevel)) << c.name;
        EXPECT_EQ(w.Thumb_Left(), c.thumbLevel * 660 + 13875) << c.name;
        EXPECT_EQ(sliderValues(w), c.sliders) << c.name;
        EXPECT_EQ(G_Cpu.Last_Level, c.thumbLevel) << c.name;
        EXPECT_EQ((std::array<int, 4>{G_Cpu.Custom_D, G_Cpu.Custom_S, G_Cpu.Custom_T, G_Cpu.Custom_B}), c.customAfter) << c.name;
        // Copied into an array in the order double, single, treble, bull, so that it compares with
        // the same expectation as the shared state.
        const auto remembered = w.Remembered_Custom();
        EXPECT_EQ((std::array<int, 4>{remembered[0], remembered[1], remembered[2], remembered[3]}), c.customAfter)
            << c.name;
    }
}

TEST_F(ComputerScreenTest, SaveWritesTheComputerSectionOfTheSettingsFile) {
    // Level mode: two levels up from 5.
    setComputer(5, 3000, 3000, 3000, 3000, 5, 1100, 2200, 3300, 4400);
    {
        // The block destroys this screen before the next one opens, so the second starts from the
        // saved shared state and not from leftovers of the first.
        frmCPU w;
        w.imgPlus_MouseDown();
        w.imgPlus_MouseDown();
        w.lblSave_Click();
        EXPECT_TRUE(w.isUnloaded());
    }
    // The whole section is compared, so the order of the lines counts as well. Level 7 gives zones
    // of (11 - 7) * 500 = 2000, and the custom sizes pass through unchanged.
    EXPECT_EQ(computerSection(),
              (QStringList{"CPU Setting: 7", "D Zone: 2000", "S Zone: 2000", "T Zone: 2000", "B Zone: 2000",
                           "Last Level: 7", "Custom D: 1100", "Custom S: 2200", "Custom T: 3300", "Custom B: 4400"}));

    // Custom mode: the sliders become both the zones and the custom sizes; the thumb stays at 7.
    {
        // Opens at level 7 as just saved. Switching to custom brings in 1100, 2200, 3300 and 4400;
        // the treble is not moved, so 3300 is what gets saved for it.
        frmCPU w;
        w.lblCheck_Click();
        w.sDouble->setValue(600);
        w.sSingle->setValue(4800);
        w.sBull->setValue(500);
        w.lblSave_Click();
    }
    EXPECT_EQ(computerSection(),
              (QStringList{"CPU Setting: 0", "D Zone: 600", "S Zone: 4800", "T Zone: 3300", "B Zone: 500",
                           "Last Level: 7", "Custom D: 600", "Custom S: 4800", "Custom T: 3300", "Custom B: 500"}));

    // What was written reads back as the same choice.
    Reset_Shared_State();
    // The shared state was reset first, so the values checked below can come only from the file.
    File_IO::Load_Settings();
    EXPECT_EQ(G_Cpu.CPU_Level, 0);
    EXPECT_EQ(G_Cpu.S_Zone, 4800);
    EXPECT_EQ(G_Cpu.Last_Level, 7);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(';')).toStdString();
}

TEST_F(ComputerScreenTest, ClosingWithoutSavingKeepsEverything) {
    struct Case {
        const char* name;
        bool byEscape;
    };
    const Case cases[] = {{"close cross", false}, {"Esc", true}};
    for (const Case& c : cases) {
        // Set again for each case, since both run in one test and each must start from the same
        // state.
        setComputer(3, 4000, 4000, 4000, 4000, 3, 1000, 1000, 1000, 1000);
        const QStringList fileBefore = readFile(QStringLiteral("Data/Settings.txt"));
        frmCPU w;
        w.show();
        // Level, mode and a custom size are all changed before closing, so that a partial store of
        // any of them would be noticed.
        w.imgPlus_MouseDown();
        w.lblCheck_Click();
        w.sSingle->setValue(700);
        if (c.byEscape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes to a slider, where the focus might be, and not to the window. The
            // slider has no use for Esc, so the press must travel on to the screen for it to
            // close.
            QApplication::sendEvent(w.sSingle, &esc);
        } else {
            w.lblClose_Click();
        }
        EXPECT_TRUE(w.isUnloaded()) << c.name;
        EXPECT_EQ(G_Cpu.CPU_Level, 3) << c.name;
        EXPECT_EQ((std::array<int, 4>{G_Cpu.D_Zone, G_Cpu.S_Zone, G_Cpu.T_Zone, G_Cpu.B_Zone}), (std::array<int, 4>{4000, 4000, 4000, 4000}))
            << c.name;
        EXPECT_EQ(G_Cpu.Custom_S, 1000) << c.name;
        EXPECT_EQ(G_Cpu.Last_Level, 3) << c.name;
        EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), fileBefore) << c.name;
    }
}

TEST_F(ComputerScreenTest, FailedSaveIsReportedAndTheScreenStaysOpen) {
    setComputer(5, 3000, 3000, 3000, 3000, 5, 3000, 3000, 3000, 3000);
    const QStringList fileBefore = readFile(QStringLiteral("Data/Settings.txt"));
    // The writer cannot write the temporary file.
    auto previous = platform::setWriteFault([](const QString&) { return EACCES; });
    frmCPU w;
    w.show();
    // Takes the level from 5 to 4, the choice that must survive the failed save.
    w.imgRemove_MouseDown();
    w.lblSave_Click();
    // These are EXPECT checks on purpose of the cleanup below: an ASSERT returning early would
    // skip putting the previous write fault back and leave later tests unable to write.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Save_Settings in File_IO")});
    EXPECT_FALSE(w.isUnloaded());
    EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), fileBefore);

    // Once the writer can write again, a second Save and Exit stores the choice and closes.
    platform::setWriteFault(std::move(previous));
    // Nothing is chosen again: the level 4 still held by the open screen is what gets written.
    w.lblSave_Click();
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_TRUE(computerSection().contains(QStringLiteral("CPU Setting: 4")));
}

TEST_F(ComputerScreenTest, CirclesSitOnTheirTargetsOfTheBoard) {
    setComputer(5, 3000, 3000, 3000, 3000, 5, 3000, 3000, 3000, 3000);
    frmCPU w;
    // Widget places are in pixels and circle centres in twips, at 15 twips to the pixel.
    const int boardLeft = w.imgDartBoard->x() * 15, boardTop = w.imgDartBoard->y() * 15;
    struct Case {
        const char* name;
        const Zone_Circle* circle;
        int dx, dy;  // expected direction from the board centre: sign of x and y
    };
    const Case cases[] = {
        {"double on the 9 (upper left)", w.shpD, -1, -1},
        {"single on the 20 (straight up)", w.shpS, 0, -1},
        {"treble on the 4 (upper right)", w.shpT, 1, -1},
        {"bull (centre)", w.shpB, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.circle->Tag.size(), 8) << c.name;
        // (7170, 7200) is the board's centre measured from its top left corner, so x and y are the
        // circle's offset from that centre. A negative y is upwards.
        const int x = c.circle->Centre_X() - boardLeft - 7170, y = c.circle->Centre_Y() - boardTop - 7200;
        // Up to 60 twips (4 pixels) either way counts as on the axis, so 60 gives 0 and 61 gives
        // 1.
        auto sign = [](int v) { return v > 60 ? 1 : v < -60 ? -1 : 0; };
        EXPECT_EQ(sign(x), c.dx) << c.name;
        EXPECT_EQ(sign(y), c.dy) << c.name;
    }
}

// Where the desktop centres the screen itself, a see-through band above it: the whole screen stands
// that much lower in its window, and only the band lets what is beneath show.
TEST_F(ComputerScreenTest, ABandAboveTheScreenMovesEveryControlWithIt) {
    setComputer(5, 3000, 3000, 3000, 3000, 5, 3000, 3000, 3000, 3000);
    frmCPU plain;
    constexpr int kBand = 600;
    frmCPU banded(nullptr, kBand);
    // The constructor takes the band in twips, while widget sizes are in pixels; at 15 twips to
    // the pixel 600 becomes 40.
    const int band = platform::ui::px(kBand);
    ASSERT_EQ(plain.Top_Band(), 0);
    EXPECT_EQ(banded.height(), plain.height() + band);
    // The band adds height only; the screen is neither widened nor moved sideways.
    EXPECT_EQ(banded.width(), plain.width());
    // The program asks for the screen's own area where it stands without a band.
    EXPECT_EQ(banded.Top() + kBand, plain.Top());

    // Direct children only: a deeper widget is placed relative to its parent and so would not show
    // the shift itself.
    const QList<QWidget*> before = plain.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> after = banded.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Must stop the test on a mismatch, because the loop reads both lists with one index. Pairing
    // by index relies on both screens creating their children in the same order.
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QRect was = before[i]->geometry().translated(0, band), now = after[i]->geometry();
        const QString name = before[i]->objectName().isEmpty() ? QString::fromLatin1(before[i]->metaObject()->className()) : before[i]->objectName();
        // One pixel of slack in height, for the rounding from twips to pixels; x and size have to
        // match exactly.
        EXPECT_LE(std::abs(now.y() - was.y()), 1) << name.toStdString();
        EXPECT_EQ(now.x(), was.x()) << name.toStdString();
        EXPECT_EQ(now.size(), was.size()) << name.toStdString();
    }
    // The circles keep their centres in twips, so here the shift is checked without any rounding
    // allowance.
    for (const auto& [p, b] : {std::pair{plain.shpD, banded.shpD}, {plain.shpB, banded.shpB}})
        EXPECT_EQ(b->Centre_Y(), p->Centre_Y() + kBand) << p->objectName().toStdString();

    // The window's own painting leaves the band clear and fills the rest.
    QImage picture(banded.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; otherwise the alpha read in the
    // band would mean nothing.
    picture.fill(Qt::transparent);
    // Draws the window's background without its children, so that a control lying over a sampled
    // point cannot hide what the window paints.
    banded.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = banded.width() / 2;
    EXPECT_EQ(qAlpha(picture.pixel(x, band / 2)), 0);
    // Sampled two pixels below the band and, next, just above the bottom edge, to show that the
    // fill covers the screen's full height.
    EXPECT_EQ(qAlpha(picture.pixel(x, band + 2)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(x, banded.height() - 3)), 255);
}
