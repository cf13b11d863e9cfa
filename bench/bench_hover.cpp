// Cost of the hover path: the segment look-up alone, and a whole pointer move over the board of a
// 1920 x 1080 game screen (look-up, hover box redrawn when its text changes, moved, and the screen
// repainted at once where the box was and is). A frame at 60 Hz lasts 16.7 ms.
//
// For comparison, a repaint of the whole screen: BM_WholeScreenRepaint/<game> for each game screen
// of the Games menu as it opens (settings panel shown, in a program folder as start-up leaves it),
// beside BM_PictureRepaint, a window of the same size that paints one picture over its whole area.
// With DISPLAY set (e.g. DISPLAY=:N under Xvfb with a window manager) the rows run on that display
// (the xcb platform, unless QT_QPA_PLATFORM names another): each window is shown and mapped before
// it is timed, and a repaint includes handing the pixels to the display. Without DISPLAY, or with
// QT_QPA_PLATFORM=offscreen, they run on the offscreen platform. The platform and display used are
// printed first.
#include "board/dartboard.h"
#include "shell/ui/dartboard_input.h"
#include "shell/ui/game_screen.h"
#include "game_list/game_list.h"
#include "game_list/ui/game_screens.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/display_fit.h"
#include "platform/ui/display_style.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/screens.h"
#include "store/backgrounds_file.h"
#include "store/games.h"
#include "store/merge.h"
#include "store/records_file.h"
#include "store/settings_file.h"
#include "store/sounds_file.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/game_screen_fixture.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::vector<std::pair<float, float>> Points(int n) {
    QRandomGenerator rng(42);
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < n; ++i)
        pts.emplace_back(float(rng.bounded(14400 / 15) * 15), float(rng.bounded(14400 / 15) * 15));
    return pts;
}

void BM_SegmentLookup(benchmark::State& state) {
    const auto pts = Points(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [x, y] = pts[i++ & 4095];
        int number = 0;
        const QString ring = Dartboard::Get_Segment(x, y, Dartboard::Pointer_Geometry, number);
        benchmark::DoNotOptimize(Dartboard::Mark_Text(ring, number, QStringLiteral("S")));
    }
}
BENCHMARK(BM_SegmentLookup);

struct Screen {
    std::unique_ptr<GameScreen> screen;
    Screen() {
        Game_Screen_Info info;
        info.Form_Name = QStringLiteral("frmBench");
        info.Game_Title = QStringLiteral("Bench");
        info.Player_Boxes = 2;
        screen = std::make_unique<GameScreen>(info);
        screen->show();
        screen->fraSettings->hide();
        G_Game.Game_In_Progress = true;
        Dartboard::Reset_Mark(*screen);
        QApplication::processEvents();
    }
    ~Screen() { G_Game.Game_In_Progress = false; }
};

// The pointer sweeps round the board two pixels a move, crossing sectors and rings: the box text
// changes every few moves, as under a real pointer.
void BM_HoverAlongPath(benchmark::State& state) {
    Screen s;
    std::vector<std::pair<float, float>> path;
    for (double r = 300; r < 6000; r += 30)
        path.emplace_back(float(std::lround((7200 + r * std::sin(r / 300.0)) / 15) * 15),
                          float(std::lround((7200 - r * std::cos(r / 300.0)) / 15) * 15));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [x, y] = path[i++ % path.size()];
        Dartboard::Mouse_Move(*s.screen, x, y, QStringLiteral("S"));
    }
}
BENCHMARK(BM_HoverAlongPath)->Unit(benchmark::kMicrosecond);

// Worst case: every move jumps to a random point, so the box text changes on most moves.
void BM_HoverRandomJumps(benchmark::State& state) {
    Screen s;
    const auto pts = Points(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [x, y] = pts[i++ & 4095];
        Dartboard::Mouse_Move(*s.screen, x, y, QStringLiteral("S"));
    }
}
BENCHMARK(BM_HoverRandomJumps)->Unit(benchmark::kMicrosecond);

// The pointer moves a pixel at a time inside one segment: the box only moves.
void BM_HoverWithinSegment(benchmark::State& state) {
    Screen s;
    int step = 0;
    for (auto _ : state) {
        const float x = 7200.0f + float((step++ & 15) * 15);
        Dartboard::Mouse_Move(*s.screen, x, 4200.0f, QStringLiteral("S"));
    }
}
BENCHMARK(BM_HoverWithinSegment)->Unit(benchmark::kMicrosecond);

// ---- Whole-screen repaints ------------------------------------------------------------------------

// True once the window is on the display: a window that is not yet mapped there paints nothing.
bool Wait_Until_Shown(QWidget& w) {
    QElapsedTimer waited;
    waited.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed())) {
        if (waited.elapsed() > 5000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
    return true;
}

// The floor: a frameless window of a game screen's size that paints one picture of its size.
class Picture_Window : public QWidget {
  public:
    Picture_Window() : QWidget(nullptr, Qt::FramelessWindowHint) {
        resize(platform::ui::px(platform::ui::kMainWidth), platform::ui::px(platform::ui::kMainHeight));
        QImage image(size(), QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(18, 52, 58));
        g.setColorAt(1, QColor(120, 90, 40));
        p.fillRect(image.rect(), g);
        p.end();
        picture_ = QPixmap::fromImage(image);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

  private:
    QPixmap picture_;
};

void BM_PictureRepaint(benchmark::State& state) {
    Picture_Window w;
    w.show();
    if (!Wait_Until_Shown(w)) state.SkipWithError("the window was not shown");
    for (auto _ : state)
        w.repaint();
}
BENCHMARK(BM_PictureRepaint)->Unit(benchmark::kMicrosecond);

// A game screen opened as the Games menu opens it (made, made the current form and shown), with its
// header; closed and deleted afterwards.
void Whole_Screen_Repaint(benchmark::State& state, const QString& caption) {
    QPointer<GameScreen> screen(Menus::Create_Game_Screen(caption));
    if (!screen) {
        state.SkipWithError("no such game screen");
        return;
    }
    G_Game.Current_Form = screen;
    G_Game.Game_In_Progress = false;
    screen->show();
    // The shell's part of the opening, which a screen runs itself over the program's stage (there is
    // none here: the screen is a window of its own).
    Menus::Get_Background_Image(*screen, screen->info().Background_Slot);
    if (screen->info().Loads_Defaults) Menus::Get_Defaults(*screen);
    Menus::Load_Header(*screen);
    if (!Wait_Until_Shown(*screen)) state.SkipWithError("the screen was not shown");
    for (auto _ : state)
        screen->repaint();
    if (screen) screen->Unload();
    game_screen_fixture::settle();
    delete screen.data();
    G_Game.Current_Form = nullptr;
}

// A program folder as start-up leaves it: the shipped data files merged and read, the current screen
// named the main screen and the game screens registered.
void Set_Up_Program_Folder(const QString& folder) {
    copyTree(QStringLiteral(VANTOREL_ASSETS_DIR), folder);
    platform::setAppPath(folder);
    platform::ui::setModalMode(platform::ui::ModalMode::Test); // a popup here aborts the run
    game_screen_fixture::installStoreHooks(Popup_Answer::Yes);
    File_IO::Merge_All_Defaults();
    File_IO::Load_Settings();
    File_IO::Load_Backgrounds();
    File_IO::Load_Records();
    File_IO::Load_Sounds();
    G_Sounds.Mute_Sounds = true;
    Menus::Install_Main_Screen();
    game_list::Register_Screens();
}

void Register_Whole_Screen_Rows() {
    for (const store::Game_Descriptor* game : store::Games()) {
        if (game->group != store::Menu_Group::Game) continue;
        const QString caption = QString::fromUtf8(game->caption);
        QString name = caption;
        name.remove(QLatin1Char(' '));
        benchmark::RegisterBenchmark(
            ("BM_WholeScreenRepaint/" + name).toStdString().c_str(),
            [caption](benchmark::State& state) { Whole_Screen_Repaint(state, caption); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

// The offscreen platform says at every raise() of a window that it cannot; that is no news here.
QtMessageHandler g_standardMessages = nullptr;
void Quiet_Platform_Notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_standardMessages)
        g_standardMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv) {
    game_list::Install();
    g_standardMessages = qInstallMessageHandler(Quiet_Platform_Notes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    QString where = QStringLiteral("the ") + QGuiApplication::platformName() + QStringLiteral(" platform");
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        where += QStringLiteral(", DISPLAY=") + qEnvironmentVariable("DISPLAY");
    std::fprintf(stderr, "bench_hover: on %s\n", qPrintable(where));
    platform::ui::fitToDisplay();
    platform::ui::applyDisplayStyle();
    platform::ui::applyApplicationFont();
    QTemporaryDir folder;
    Set_Up_Program_Folder(folder.path());
    Register_Whole_Screen_Rows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
