/*
 * Prepares the game list and environment, then runs the tests under a QCoreApplication, without
 * widgets.
 */
#include "game_list/game_list.h"
#include "support/memory_temp_folder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    game_list::Install();
    Use_Memory_Temp_Folder();
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
