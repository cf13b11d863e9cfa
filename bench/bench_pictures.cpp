// The pictures a process makes on its way to its first screens:
//  - DrawBoard/0, /1: the person's and the computer's board drawn at 960 pixels (a game screen
//    without its shipped picture, the start screen's picture, the computer's settings).
//  - ReadShippedBoard: Images/Dartboard.png read from the program folder, as a game screen does.
//  - LadderWood: the ladder's wooden plaque at the size it is shown.
#include "board/board_pictures.h"
#include "competitions/ui/ladder_pictures.h"
#include "platform/picture_file.h"
#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_DrawBoard(benchmark::State& state) {
    const auto look = state.range(0) ? Board_Pictures::Board_Look::Computer : Board_Pictures::Board_Look::Person;
    for (auto _ : state)
        benchmark::DoNotOptimize(Board_Pictures::Draw_Board(look));
}
BENCHMARK(BM_DrawBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadShippedBoard(benchmark::State& state) {
    const QString path = QStringLiteral(VANTOREL_ASSETS_DIR "/")
                         + Board_Pictures::Board_File(Board_Pictures::Board_Look::Person);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readPicture(path));
}
BENCHMARK(BM_ReadShippedBoard)->Unit(benchmark::kMillisecond);

void BM_LadderWood(benchmark::State& state) {
    // The plaque's place on the ladder screen: 19305 by 13170 twips.
    const QSize size(platform::ui::px(19305), platform::ui::px(13170));
    for (auto _ : state)
        benchmark::DoNotOptimize(Ladder_Pictures::Wood(size));
}
BENCHMARK(BM_LadderWood)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::applyApplicationFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
