#pragma once
// What a game screen asks of the shell's windows, recorded in place of them: the help page ("help")
// and the computer-level popup ("cpu popup <left>,<top>", twips) are appended to the given list while
// the recorder lives, and the shell's own entries are put back after it. The stop of a victory song
// is the shell's stop of the sound player's main channel: Song_Stops counts them.
#include "platform/sound_recorder.h"
#include "shell/ui/screens.h"

#include <QStringList>

#include <algorithm>
#include <utility>

class Shell_Windows_Recorder {
  public:
    explicit Shell_Windows_Recorder(QStringList& calls)
        : help_(Menus::Windows().Show_Help), cpuPopup_(Menus::Windows().Show_CPU_Popup) {
        Menus::Windows().Show_Help = [&calls](QWidget*) { calls << QStringLiteral("help"); };
        Menus::Windows().Show_CPU_Popup = [&calls](GameScreen&, int left, int top) {
            calls << QStringLiteral("cpu popup %1,%2").arg(left).arg(top);
        };
    }
    ~Shell_Windows_Recorder() {
        Menus::Windows().Show_Help = std::move(help_);
        Menus::Windows().Show_CPU_Popup = std::move(cpuPopup_);
    }
    Shell_Windows_Recorder(const Shell_Windows_Recorder&) = delete;
    Shell_Windows_Recorder& operator=(const Shell_Windows_Recorder&) = delete;

  private:
    decltype(Menus::Shell_Windows::Show_Help) help_;
    decltype(Menus::Shell_Windows::Show_CPU_Popup) cpuPopup_;
};

inline int Song_Stops(const platform::SoundRecorder& sound) {
    return int(std::count_if(sound.requests.begin(), sound.requests.end(), [](const auto& r) {
        return r.kind == platform::SoundRecorder::Kind::Stop && r.channel == platform::SoundChannel::Main;
    }));
}
