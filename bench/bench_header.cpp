// The header bar's share of a screen switch: the bar loaded afresh over the new main screen (what
// Menus::Load_Header does in every game screen's load), with the four drop-down menus made, until
// the event loop has drawn the result; beside it, one whole repaint of a game screen of the same
// size for scale. Two game screens of 1920 x 1080 take turns as the main screen.
//
// Offscreen by default; under a real display (QT_QPA_PLATFORM=xcb with a window manager, or
// wayland) it also counts what the desktop does with the windows.
#include "shell/ui/game_screen.h"
#include "game_list/game_list.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "store/state_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

std::unique_ptr<GameScreen> Bench_Screen(const QString& name) {
    Game_Screen_Info info;
    info.Form_Name = name;
    info.Game_Title = QStringLiteral("Bench");
    info.Player_Boxes = 2;
    auto screen = std::make_unique<GameScreen>(info);
    screen->setObjectName(name);
    screen->show();
    return screen;
}

// Lets the event loop run until the windows have settled (shown, drawn, deleted what was closed).
void Settle() {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (t.elapsed() < 5);
}

struct Two_Screens {
    std::array<std::unique_ptr<GameScreen>, 2> screens{Bench_Screen(QStringLiteral("frmBenchA")),
                                                       Bench_Screen(QStringLiteral("frmBenchB"))};
    Two_Screens() {
        G_Game.Current_Game = QStringLiteral("  '01");
        G_Game.Current_Form = screens[0].get();
        Menus::Load_Header(*screens[0]);
        for (auto kind : {Menus::Menu_Kind::Games, Menus::Menu_Kind::Setup, Menus::Menu_Kind::View,
                          Menus::Menu_Kind::Help}) {
            frmMenu& menu = Menus::Menu_Window(kind);
            menu.show();
            menu.hide();
        }
        for (int i = 0; i < 20; ++i)
            Settle();
    }
    ~Two_Screens() {
        G_Game.Current_Form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(w)) delete w;
    }
};

void BM_HeaderOverNewScreen(benchmark::State& state) {
    Two_Screens s;
    std::size_t next = 1;
    for (auto _ : state) {
        GameScreen& screen = *s.screens[next];
        G_Game.Current_Form = &screen;
        Menus::Load_Header(screen);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        next ^= 1;
    }
}
BENCHMARK(BM_HeaderOverNewScreen)->Unit(benchmark::kMillisecond);

// For scale: one whole repaint of a game screen with its header.
void BM_ScreenRepaint(benchmark::State& state) {
    Two_Screens s;
    for (auto _ : state)
        s.screens[0]->repaint();
}
BENCHMARK(BM_ScreenRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    game_list::Install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::applyApplicationFont();
    platform::setAppPath(QStringLiteral(VANTOREL_ASSETS_DIR));
    // The main screen is the program's current screen, as the shell names it.
    platform::ui::setMainScreenSource([] { return G_Game.Current_Form; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
