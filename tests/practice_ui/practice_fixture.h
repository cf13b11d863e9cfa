#pragma once
// A program folder laid out from assets/ with the Practice screen loaded over the program's
// stage: the shell's part runs for real (the settings panel takes "Practice TType" and "Practice
// Spec", the header loads over the screen), the help page is recorded, sounds are recorded instead of played and the draws take numbers
// from a list the test gives. Darts are thrown through the board's own mouse path.
#include "competitions/ui/frm_practice.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"
#include "support/recording_shell_ui.h"
#include "support/test_stage_ui.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

using PracticeShell = Recording_Shell;

class PracticeScreenTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new, loaded and shown screen (the settings panel open, as after loading).
    frmPractice& openScreen();
    // START as the header's START label does it: the panel closes, then the screen's START.
    void start();
    // The draws that follow take these numbers in order (each draw takes two or three).
    void rolls(std::vector<float> values);
    // Numbers that make the Random type draw these targets ("20", "D7", "T19", "B", "DB").
    static std::vector<float> rollsFor(const QStringList& targets);
    // The next round's targets: Random type numbers for them, then Next Numbers.
    void nextRound(const QStringList& targets);

    // Board point (twips on the board picture) of a mark text: "20", "D16", "T19", "B", "DB", "Miss".
    static std::pair<float, float> boardPoint(const QString& mark);
    // One dart by the board's mouse path: the pointer moves there, the left button goes down and the
    // click follows.
    void throwDart(const QString& mark);
    void throwDarts(const QStringList& marks);
    // A right-button press and click on the board.
    void rightClickBoard();
    void key(int k);

    QStringList targets() const;       // the three target texts shown
    QStringList dartValues() const;    // the three dart marks shown
    QStringList figureColours() const; // colours of the target figures: "grey", "white", "green", "red"
    QStringList shownMarkers() const;  // numbers of the visible markers, e.g. {"1", "3"}

    PracticeShell shell;
    Test_Stage stage;
    platform::ScopedSoundRecorder sound;
    QPointer<frmPractice> screen;
    std::shared_ptr<std::vector<float>> draws = std::make_shared<std::vector<float>>();
};
