#pragma once
// The hidden sound player window. Every sound that is not a WAV played without waiting, every popup
// sound, the victory songs and the achievement sound play here:
//  - the main player (MMControl1, the main channel of platform::sound()) carries sounds, popup
//    sounds and songs; a new play ends whatever it played before;
//  - the second player (mmcUnlocked) plays the achievement sound alongside a song.
// A waited sound keeps Sound_Playing set until it has ended or 15 seconds have passed, while the
// window events go on being processed, so the board and the game screens refuse input meanwhile.
// The window is loaded on first use and stays loaded, hidden, until shut-down.
#include "platform/ui/form.h"
#include "store/sound_requests.h"

#include <QPointer>
#include <QString>

class frmMusic : public platform::ui::Form, public File_IO::Sound_Player {
    Q_OBJECT
public:
    // The one sound player window; loads it (hidden) on first use.
    static frmMusic& Get();
    // The loaded window, or nullptr when it is not loaded (or has been unloaded).
    static frmMusic* Loaded();

    ~frmMusic() override;

    // Plays a file on the main player. Only with wait does the call return after the sound has ended
    // (at most 15 seconds), with Sound_Playing set meanwhile. Mute_Sounds and a missing file play
    // nothing; Sound_Playing is clear on return in every case.
    void play_sound_bank(const QString& path, bool wait) override;
    // Plays the victory song named by the "Song" line of the player's profile (the last one wins),
    // without waiting. No profile, no song line or a missing song file play nothing, silently.
    void play_winning_song(const QString& playerName);
    // Plays the achievement sound on the second player, alongside anything on the main one.
    void play_unlocked(const QString& path);

    // The done handler of the main player: a play has ended.
    void MMControl1_Done();
    // The "Close" command of the main player: stops what plays there (its done handler does not run).
    void MMControl1_Close();
    // The "Close" command of the achievement player.
    void mmcUnlocked_Close();

    // Stops the main player whether or not the window is loaded (for the Space key, START, Exit,
    // shut-down and the closing end-of-game screens).
    static void Close_Main_Player();

    // Longest wait for a sound, in seconds.
    static constexpr double kWaitLimitSeconds = 15.0;

private:
    frmMusic();
    // Close, Open, Play on the main player; the done handler runs when the play ends.
    bool startMain(const QString& file);
};

// Installs the sound player window as the player of File_IO::Play_Sound (the popup sounds use it too).
// The program calls it once at start-up; the window itself loads on first use.
void Install_Sound_Player();
