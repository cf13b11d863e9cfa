// The screenshot tool's main: the tests' main, with the folder for the pictures required.
#include "screenshots/shots.h"

#include "game_list/game_list.h"
#include "game_list/ui/game_screens.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

namespace shots {

QString Folder() {
    return qEnvironmentVariable("VANTOREL_SHOTS_DIR");
}

void Save(QWidget& window, const QString& fileName) {
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(Folder()).filePath(fileName))) << fileName.toStdString();
}

} // namespace shots

int main(int argc, char** argv) {
    game_list::Install();
    // The screens as the program registers them (the settings screen's panels with them).
    game_list::Register_Screens();
    if (shots::Folder().isEmpty()) {
        std::fprintf(stderr, "Set VANTOREL_SHOTS_DIR to the folder the pictures go to "
                             "(scripts/screenshots does).\n");
        return 2;
    }
    if (!QDir().mkpath(shots::Folder())) {
        std::fprintf(stderr, "Cannot make the folder %s\n", qUtf8Printable(shots::Folder()));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // A modal window that no scene answers fails the scene instead of blocking.
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
