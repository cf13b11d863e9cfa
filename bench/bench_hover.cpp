// Cost of the hover path: the segment look-up alone, and a whole pointer move over the board of a
// 1920 x 1080 game screen (look-up, hover box redrawn when its text changes, moved, and the screen
// repainted at once where the box was and is). A frame at 60 Hz lasts 16.7 ms.
#include "board/dartboard.h"
#include "board/ui/dartboard_input.h"
#include "board/ui/game_screen.h"
#include "game_list/game_list.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "store/globals.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <cmath>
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
        G.Game_In_Progress = true;
        Dartboard::Reset_Mark(*screen);
        QApplication::processEvents();
    }
    ~Screen() { G.Game_In_Progress = false; }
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

// For comparison: repainting the whole screen on every move.
void BM_WholeScreenRepaint(benchmark::State& state) {
    Screen s;
    for (auto _ : state)
        s.screen->repaint();
}
BENCHMARK(BM_WholeScreenRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    game_list::Install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::applyApplicationFont();
    platform::setAppPath(QStringLiteral(VANTOREL_ASSETS_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
