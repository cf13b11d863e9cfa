#pragma once
// The shell's windows of a competition screen's tests: the help page (and the computer-level popup)
// that a screen opens through the shell's window table are only recorded, in order, in `calls` (the
// stop of a victory song: Song_Stops of the sound recorder). The screens open over a Test_Stage.
#include "support/shell_windows_recorder_ui.h"

#include <QStringList>

class Recording_Shell {
  public:
    QStringList calls;
    Shell_Windows_Recorder windows{calls};
};
