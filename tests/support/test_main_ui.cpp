#include "game_list/game_list.h"
#include "platform/ui/modal.h"
#include "support/memory_temp_folder.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    game_list::Install();
    Use_Memory_Temp_Folder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // A modal window that no test script answers fails the running test instead of blocking.
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
