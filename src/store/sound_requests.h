#pragma once
// Sound requests: every screen asks for a sound by section (the game) and event name. A WAV file
// that is not waited for plays fire-and-forget; every other file, and every waited one, plays
// through the sound player, which can wait until the sound has ended (at most 15 seconds) with
// Sound_Playing set. The "Dart" event never waits.
#include <QString>

namespace File_IO {

// Plays the sound configured for the event of the section (blanks around the section ignored, so
// Current_Game can be passed as it is). With wait, returns only when the sound has finished (at
// most 15 seconds), keeping the event loop alive meanwhile. Mute_Sounds silences everything.
void Play_Sound(const QString& section, const QString& event, bool wait = false);

// What the sound requests need of the sound player window: play a file on its main player, and with
// wait keep Sound_Playing set until the play ends or 15 seconds have passed, processing events.
// A missing file and Mute_Sounds play nothing and return at once with Sound_Playing clear.
class Sound_Player {
  public:
    virtual ~Sound_Player() = default;
    virtual void play_sound_bank(const QString& path, bool wait) = 0;
};

// The sound player used by Play_Sound: the installed one (the sound player window installs itself
// when it loads), else the built-in one below.
Sound_Player& Current_Sound_Player();
// Installs a sound player (not owned); nullptr goes back to the built-in one.
void Set_Sound_Player(Sound_Player* player);

// The built-in sound player: plays on the main channel of platform::sound() and waits with a local
// event loop that tests Sound_Playing every 10 ms.
class Default_Sound_Player : public Sound_Player {
  public:
    void play_sound_bank(const QString& path, bool wait) override;
    // Longest wait in milliseconds (15 seconds; tests shorten it).
    int waitLimitMs = 15000;
};

} // namespace File_IO
