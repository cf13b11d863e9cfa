#pragma once
// A program folder laid out from the shipped files with the shell ready to start in it, as Vantorel's main
// starts it: the program's end is recorded instead of leaving the event loop, the start-up update
// check is a recording stand-in, the welcome screen is only counted, sounds are recorded, and every
// window the test leaves open is closed and deleted afterwards. Start_Program runs the loading
// sequence (the merge and every reader) and the first activation.
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_start.h"
#include "shell/update_check.h"
#include "support/program_folder_fixture.h"

#include <QPointer>
#include <QString>

#include <functional>

// A start-up update check that records its calls and finishes at a chosen poll.
struct Recording_Check : Update::Startup_Check {
    int starts = 0;
    int polls = 0;
    int finishAtPoll = 1; // 0: never finishes
    std::function<void()> onStart;
    void start() override {
        ++starts;
        if (onStart) onStart();
    }
    bool poll() override {
        ++polls;
        return finishAtPoll > 0 && polls >= finishAtPoll;
    }
};

class StartedProgramTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the loading sequence and the first activation; the start screen is Current_Form then.
    frmStart* Start_Program();

    // A scripted answer for the message popup: checks its title, then presses a button (6 Yes,
    // 7 No, else OK); the body is kept when asked for.
    static platform::ui::ModalHandler Answer(const QString& title, int button, QString* body = nullptr);

    int programEnds = 0;
    int welcomes = 0;
    Recording_Check* check = nullptr;
    QPointer<frmStart> start;
    platform::ScopedSoundRecorder sound;
};
