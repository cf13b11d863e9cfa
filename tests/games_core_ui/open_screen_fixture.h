#pragma once
// A game screen of the base's, loaded and shown with its settings panel put away and a game in
// progress, for the tests of the turn's steps and of the flow the base runs; the shell's windows the
// screen opens are recorded, and a modal popup fails the test.
#include "board_ui/test_game_screen.h"
#include "platform/ui/modal.h"
#include "store/state_game.h"

#include <QString>

#include <gtest/gtest.h>

template <class Screen> class Open_Screen_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        screen.Load();
        screen.show();
        screen.fraSettings->hide();
        G_Game.Game_In_Progress = true;
    }
    void TearDown() override { G_Game.Game_In_Progress = false; }
    RecordingShell shell;
    Screen screen;
};
