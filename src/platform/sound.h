#pragma once
// Sound output of the program, behind one small interface so tests can record what would play.
//
// Three kinds of playback:
//  - a WAV file fire-and-forget (the quick event sounds): a new WAV replaces one still playing;
//  - any other file (WAV, MP3, OGG, FLAC, MIDI) on a channel, with an optional finished callback.
//    The Main channel carries sounds, popup sounds and victory songs (a new play ends the previous
//    one); the Second channel plays alongside it (the achievement sound).
//  - stopping either of them.
//
// Finished callbacks always run on the thread that owns the QCoreApplication (the UI thread),
// queued through the event loop, never from inside play(). A play that is stopped or replaced by a
// newer play on the same channel never calls its callback. A play that cannot start (missing or
// unreadable file) returns false and never calls its callback.
//
// Paths may use "\" and match existing names case-insensitively, as File_IO::File_Exists does.
// There is one SDL backend at a time (the mixer's finished reports go to the last one opened).
//
// Having no audio device is never an error: the real backend then plays into a silent device so
// finished callbacks still arrive.
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// The largest sound file that is played: far above any real one (an hour of CD sound as WAV is
// some 600 MB); a larger "file" is no sound.
inline constexpr qint64 kMaxSoundFileBytes = qint64(1) << 30;

enum class SoundChannel { Main, Second };

class Sound {
  public:
    using Finished = std::function<void()>;

    virtual ~Sound() = default;

    // Plays a WAV file without waiting; replaces a WAV still playing. False when it could not start.
    virtual bool playWav(const QString& path) = 0;
    // Stops the WAV started by playWav, if any.
    virtual void stopWav() = 0;

    // Plays a file on a channel, ending what that channel played before. onFinished runs on the UI
    // thread when the file has played to its end. False when it could not start.
    virtual bool play(const QString& path, Finished onFinished = {},
                      SoundChannel channel = SoundChannel::Main) = 0;
    // Stops the channel; its pending finished callback is dropped.
    virtual void stop(SoundChannel channel = SoundChannel::Main) = 0;
    // True from a successful play() until its end or stop().
    virtual bool isPlaying(SoundChannel channel = SoundChannel::Main) const = 0;
};

// The program's current sound output. Until one is installed, the SDL2_mixer backend is created on
// first use (it opens the audio device only when something plays).
Sound& sound();
// Installs a sound output (tests install a recorder) and returns the previous one.
// Passing nullptr goes back to the default backend on next use.
std::unique_ptr<Sound> setSound(std::unique_ptr<Sound> s);

// The SDL2_mixer backend (defined in sound_sdl.cpp).
std::unique_ptr<Sound> makeSdlSound();

} // namespace platform
