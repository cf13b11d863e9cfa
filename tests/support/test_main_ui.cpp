#include "game_list/game_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/painting_threads.h"
#include "support/memory_temp_folder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

int main(int argc, char** argv) {
    game_list::Install();
    Use_Memory_Temp_Folder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // ctest lists the cases of every program again after a build, one program after another while
    // no test runs yet: a list needs no application.
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--gtest_list_tests") == 0; })) {
        ::testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    // Qt paints with the helpers the program keeps (two), not a pool of one thread per core in each
    // of the suite's processes at once.
    platform::ui::keepPaintingThreads();
    // A modal window that no test script answers fails the running test instead of blocking.
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
