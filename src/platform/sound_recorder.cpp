/*
 * Logs a request before settling its outcome, so failed plays are listed too. Each channel holds
 * one playing flag and one callback, which play, stop and finish replace as a whole. Only finish
 * runs a callback, directly in its caller.
 */
#include "platform/sound_recorder.h"

namespace platform {

bool SoundRecorder::playWav(const QString& path) {
    requests.append({Kind::PlayWav, path, SoundChannel::Main});
    wavPlaying_ = !failingPaths.contains(path);
    return wavPlaying_;
}

void SoundRecorder::stopWav() {
    requests.append({Kind::StopWav, QString(), SoundChannel::Main});
    wavPlaying_ = false;
}

bool SoundRecorder::play(const QString& path, Finished onFinished, SoundChannel channel) {
    requests.append({Kind::Play, path, channel});
    ChannelState& s = state(channel);
    // The earlier play ends here even if the new path then fails, and its callback is dropped
    // without running.
    s = ChannelState{};
    if (failingPaths.contains(path)) return false;
    s.playing = true;
    s.onFinished = std::move(onFinished);
    return true;
}

void SoundRecorder::stop(SoundChannel channel) {
    requests.append({Kind::Stop, QString(), channel});
    state(channel) = ChannelState{};
}

bool SoundRecorder::isPlaying(SoundChannel channel) const {
    return state(channel).playing;
}

bool SoundRecorder::finish(SoundChannel channel) {
    ChannelState& s = state(channel);
    if (!s.playing) return false;
    // The callback is moved out and the channel cleared before it runs, so a callback that starts
    // the next play on this channel keeps that play.
    Finished done = std::move(s.onFinished);
    s = ChannelState{};
    if (done) done();
    return true;
}

QStringList SoundRecorder::played(SoundChannel channel) const {
    QStringList out;
    for (const Request& r : requests)
        if (r.kind == Kind::Play && r.channel == channel) out << r.path;
    return out;
}

QStringList SoundRecorder::playedWavs() const {
    QStringList out;
    for (const Request& r : requests)
        if (r.kind == Kind::PlayWav) out << r.path;
    return out;
}

ScopedSoundRecorder::ScopedSoundRecorder() {
    auto rec = std::make_unique<SoundRecorder>();
    recorder_ = rec.get();
    previous_ = setSound(std::move(rec));
}

ScopedSoundRecorder::~ScopedSoundRecorder() {
    // A null previous_ means no output existed before; the default backend is then made on next
    // use.
    setSound(std::move(previous_));
}

} // namespace platform
