#pragma once
// A Sound that plays nothing and records every request. Tests install it with
// platform::setSound(...) (or ScopedSoundRecorder) and fire "finished" by hand.
#include "platform/sound.h"

#include <QList>
#include <QSet>
#include <QString>

namespace platform {

class SoundRecorder : public Sound {
  public:
    enum class Kind { PlayWav, StopWav, Play, Stop };
    struct Request {
        Kind kind;
        QString path;                              // empty for the stops
        SoundChannel channel = SoundChannel::Main; // Play and Stop only
        bool operator==(const Request&) const = default;
    };

    bool playWav(const QString& path) override;
    void stopWav() override;
    bool play(const QString& path, Finished onFinished = {},
              SoundChannel channel = SoundChannel::Main) override;
    void stop(SoundChannel channel = SoundChannel::Main) override;
    bool isPlaying(SoundChannel channel = SoundChannel::Main) const override;

    // True while a WAV started by playWav has not been stopped or finished.
    bool isWavPlaying() const { return wavPlaying_; }

    // Ends the play of the channel as if the file had played to its end: isPlaying turns false and
    // its finished callback runs at once. False when nothing was playing there.
    bool finish(SoundChannel channel = SoundChannel::Main);

    // Paths for which play/playWav report failure (as for a missing or unreadable file).
    QSet<QString> failingPaths;

    QList<Request> requests;
    // Paths of the successful and failed Play requests of a channel, in order.
    QStringList played(SoundChannel channel = SoundChannel::Main) const;
    // Paths of the playWav requests, in order.
    QStringList playedWavs() const;
    void clear() { requests.clear(); }

  private:
    struct ChannelState {
        bool playing = false;
        Finished onFinished;
    };
    ChannelState& state(SoundChannel c) { return c == SoundChannel::Main ? main_ : second_; }
    const ChannelState& state(SoundChannel c) const { return c == SoundChannel::Main ? main_ : second_; }
    ChannelState main_, second_;
    bool wavPlaying_ = false;
};

// Installs a fresh recorder for a scope and puts the previous sound output back afterwards.
class ScopedSoundRecorder {
  public:
    ScopedSoundRecorder();
    ~ScopedSoundRecorder();
    ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
    ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;
    SoundRecorder& operator*() const { return *recorder_; }
    SoundRecorder* operator->() const { return recorder_; }

  private:
    SoundRecorder* recorder_;
    std::unique_ptr<Sound> previous_;
};

} // namespace platform
