#pragma once
// The test game screen shown over the program's stage in a temporary program folder, with the
// shell's windows and the sound recorded: START with names, a user's throw at a board point, keys on the focus sink.
#include "board/dartboard.h"
#include "board_ui/test_game_screen.h"
#include "platform/sound_recorder.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/program_folder_fixture.h"
#include "support/test_stage_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

// In a namespace of its own file: the games' fixtures have a GameScreenTest template of their own.
namespace {

class GameScreenTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Dartboard::Memory() = Dartboard::Board_Memory{};
        G_Sounds.Sound_Files[9][1] = path("Sounds/Dart.wav") + "X";
        // What the screen's opening over the stage shows and plays, and a player count that the
        // saved defaults put back to two.
        Test_Stage::Give_Background(3, path("Images/Stage.png"), stagePicture);
        Test_Stage::Give_Sound("Cricket", "Cricket Start", path("Sounds/Cricket Start.wav"));
        G_Game.Number_Of_Players = 5;
        screen = new TestGameScreen;
        G_Game.Current_Form = screen;
        screen->show();
        openingSounds = sound->playedWavs();
        sound->clear();
    }
    void TearDown() override {
        G_Game.Game_In_Progress = false;
        delete screen.data();
        ProgramFolderTest::TearDown();
    }

    void start(const QStringList& names = {"Ann", "Bob"}) {
        for (int i = 1; i <= 4; ++i)
            screen->cboPlayer[std::size_t(i)]->setEditText(names.value(i - 1));
        screen->lblStart_Click();
        ASSERT_TRUE(G_Game.Game_In_Progress);
    }
    // A user's throw at a board point (twips): move there, press, release.
    void throwAt(float x, float y, Qt::MouseButton button = Qt::LeftButton) {
        userClick(screen->imgDartBoard, boardPixel(x, y), button);
    }
    void key(int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(screen->picDecoy, &e);
    }
    QStringList dartSounds() const { return sound->playedWavs(); }

    platform::ScopedSoundRecorder sound;
    RecordingShell shell;
    Test_Stage stage;
    const QColor stagePicture{20, 160, 90};
    QStringList openingSounds; // the sounds the screen played as it opened
    QPointer<TestGameScreen> screen;
};

} // namespace
