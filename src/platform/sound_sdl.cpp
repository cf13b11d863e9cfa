// Sound output through SDL2_mixer. The audio device is opened on the first play; when no device
// opens, SDL's silent "dummy" driver is used instead so plays still run their course and finished
// callbacks still arrive. SDL_mixer reports finished plays on its audio thread; they are handed to
// the UI thread through a queued call and checked against the play they belong to there.
//
// The libraries themselves are loaded on the first play too, not with the program: SDL_mixer brings
// some forty codec and audio libraries, which took about 20 ms to load before the first window
// could show. When they cannot be loaded, nothing plays (as without any audio driver).
#include "platform/sound.h"

#include "platform/program_folder.h"
#include "platform/sound_size.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QThread>

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The SDL and SDL_mixer functions this backend calls, from the libraries loaded on first use.
struct Sdl_Api {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
    decltype(&SDL_RWFromFP) RWFromFP = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HookMusicFinished) HookMusicFinished = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    // Only in newer libraries; without it a sound's length is told from WAV files' headers alone.
    decltype(&Mix_MusicDuration) MusicDuration = nullptr;
};

// The functions from the libraries, loaded now (SDL comes along with SDL_mixer); nothing when they or
// one of the functions cannot be found. The libraries stay loaded: the audio thread may run until the
// program ends.
std::optional<Sdl_Api> Load_Sdl() {
    void* mixer = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer) return std::nullopt;
    Sdl_Api a;
    bool found = true;
    const auto bind = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(mixer, name));
        found = found && fn;
    };
    bind(a.InitSubSystem, "SDL_InitSubSystem");
    bind(a.QuitSubSystem, "SDL_QuitSubSystem");
    bind(a.SetHintWithPriority, "SDL_SetHintWithPriority");
    bind(a.RWFromFP, "SDL_RWFromFP");
    bind(a.Init, "Mix_Init");
    bind(a.Quit, "Mix_Quit");
    bind(a.OpenAudio, "Mix_OpenAudio");
    bind(a.CloseAudio, "Mix_CloseAudio");
    bind(a.AllocateChannels, "Mix_AllocateChannels");
    bind(a.HookMusicFinished, "Mix_HookMusicFinished");
    bind(a.ChannelFinished, "Mix_ChannelFinished");
    bind(a.LoadMUSType_RW, "Mix_LoadMUSType_RW");
    bind(a.FreeMusic, "Mix_FreeMusic");
    bind(a.PlayMusic, "Mix_PlayMusic");
    bind(a.HaltMusic, "Mix_HaltMusic");
    bind(a.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(a.FreeChunk, "Mix_FreeChunk");
    bind(a.PlayChannel, "Mix_PlayChannel");
    bind(a.HaltChannel, "Mix_HaltChannel");
    bind(a.QuerySpec, "Mix_QuerySpec");
    if (!found) return std::nullopt;
    a.MusicDuration = reinterpret_cast<decltype(a.MusicDuration)>(::dlsym(mixer, "Mix_MusicDuration"));
    return a;
}

// Loaded on the first call. Only function pointers: nothing is destroyed at exit, so a backend
// that outlives this (the program's own, a static) can still close the device.
const Sdl_Api* sdl() {
    static const std::optional<Sdl_Api> api = Load_Sdl();
    return api ? &*api : nullptr;
}

// A sound file opened through the one guard of every file the program reads (openDataFile): only a
// regular file of a sound's size, never by an open that waits (a FIFO) or a device that never ends
// (/dev/zero). The stream goes to the mixer, which closes it. Nothing when it cannot be read.
SDL_RWops* openSound(const QString& file) {
    const int fd = openDataFile(file, kMaxSoundFileBytes);
    if (fd < 0) return nullptr;
    FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = sdl()->RWFromFP(stream, SDL_TRUE);
    if (!rw) std::fclose(stream);
    return rw;
}

// The format the open mixer plays.
Mixer_Format mixerFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!sdl()->QuerySpec(&rate, &format, &channels)) return {};
    return {rate, channels, int(SDL_AUDIO_BITSIZE(format) / 8)};
}

Mix_MusicType musicTypeOf(const QString& file);

// The size of the file's sound once decoded for the mixer, as far as it can be told without
// decoding it: from a WAV file's header, or from the length the mixer's streaming reader finds
// (which reads only what it needs to tell, not the whole sound).
std::optional<qint64> decodedBytesOf(const QString& file, QByteArrayView head, qint64 fileBytes) {
    const Mixer_Format mixer = mixerFormat();
    if (const std::optional<qint64> bytes = wavDecodedBytes(head, fileBytes, mixer)) return bytes;
    if (!sdl()->MusicDuration) return std::nullopt;
    SDL_RWops* stream = openSound(file);
    if (!stream) return std::nullopt;
    Mix_Music* music = sdl()->LoadMUSType_RW(stream, musicTypeOf(file), 1);
    if (!music) return std::nullopt;
    const double seconds = sdl()->MusicDuration(music);
    sdl()->FreeMusic(music);
    if (!(seconds > 0) || seconds > 1e7) return std::nullopt;
    return qint64(seconds * mixer.rate + 1) * mixer.channels * mixer.sampleBytes;
}

// Whether the file may be decoded whole: its sound, once decoded, stays within
// kMaxDecodedSoundBytes (see sound_size.h). False too for a file that cannot be read.
bool mayDecodeWhole(const QString& file) {
    const int fd = openDataFile(file, kMaxSoundFileBytes);
    if (fd < 0) return false;
    struct stat st {};
    QByteArray head(64 << 10, Qt::Uninitialized);
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0) got = ::pread(fd, head.data(), std::size_t(head.size()), 0);
    ::close(fd);
    if (got < 0) return false;
    head.truncate(qsizetype(got));
    return fitsDecoded(decodedBytesOf(file, head, qint64(st.st_size)), qint64(st.st_size));
}

// The kind of music a file holds, as its extension names it; the mixer looks at the data itself when
// the extension names none of these.
Mix_MusicType musicTypeOf(const QString& file) {
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("wav")) return MUS_WAV;
    if (ext == QLatin1String("mid") || ext == QLatin1String("midi") || ext == QLatin1String("kar"))
        return MUS_MID;
    if (ext == QLatin1String("ogg")) return MUS_OGG;
    if (ext == QLatin1String("opus")) return MUS_OPUS;
    if (ext == QLatin1String("flac")) return MUS_FLAC;
    if (ext == QLatin1String("mp3") || ext == QLatin1String("mpg") || ext == QLatin1String("mpeg") ||
        ext == QLatin1String("mad"))
        return MUS_MP3;
    return MUS_NONE;
}

// Mixer channels used for chunks; music (the Main channel) has its own stream.
constexpr int kWavChannel = 0;
constexpr int kSecondChannel = 1;

class SdlSound;
std::atomic<SdlSound*> g_instance{nullptr};

class SdlSound final : public Sound {
  public:
    SdlSound() {
        context_ = new QObject;
        if (auto* app = QCoreApplication::instance()) context_->moveToThread(app->thread());
    }

    ~SdlSound() override {
        if (open_) {
            if (g_instance.load() == this) {
                sdl()->HookMusicFinished(nullptr);
                sdl()->ChannelFinished(nullptr);
                g_instance.store(nullptr);
            }
            sdl()->HaltMusic();
            sdl()->HaltChannel(-1);
            freeMusic();
            for (Mix_Chunk*& c : chunks_)
                c = nullptr;
            for (Decoded& d : decoded_)
                sdl()->FreeChunk(d.chunk);
            decoded_.clear();
            sdl()->CloseAudio();
            sdl()->Quit();
            sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        }
        // Only now that the audio thread can no longer report: drop reports still queued for us.
        alive_.reset();
        // The context may be deleted only on its own thread; deleting it drops its queued calls.
        if (!QCoreApplication::instance() || context_->thread() == QThread::currentThread())
            delete context_;
        else
            context_->deleteLater();
    }

    bool playWav(const QString& path) override {
        stopWav();
        return startChunk(kWavChannel, path, {});
    }

    void stopWav() override { stopChunk(kWavChannel); }

    bool play(const QString& path, Finished onFinished, SoundChannel channel) override {
        if (channel == SoundChannel::Second) {
            stopChunk(kSecondChannel);
            return startChunk(kSecondChannel, path, std::move(onFinished));
        }
        stop(SoundChannel::Main);
        const QString file = resolvePath(path);
        if (!ensureOpen()) return false;
        SDL_RWops* stream = openSound(file);
        if (!stream) return false;
        music_ = sdl()->LoadMUSType_RW(stream, musicTypeOf(file), 1);
        if (!music_) return false;
        mainGen_.fetch_add(1);
        if (sdl()->PlayMusic(music_, 0) != 0) {
            freeMusic();
            return false;
        }
        mainPlaying_ = true;
        mainFinished_ = std::move(onFinished);
        return true;
    }

    void stop(SoundChannel channel) override {
        if (channel == SoundChannel::Second) {
            stopChunk(kSecondChannel);
            return;
        }
        mainGen_.fetch_add(1); // a finished report still on its way belongs to the old play
        mainPlaying_ = false;
        mainFinished_ = nullptr;
        if (open_) sdl()->HaltMusic();
        freeMusic();
    }

    bool isPlaying(SoundChannel channel) const override {
        return channel == SoundChannel::Main ? mainPlaying_ : chunkPlaying_[kSecondChannel];
    }

    // Audio thread: the music stream has ended.
    static void onMusicFinished() {
        SdlSound* self = g_instance.load();
        // Not a window's step: the audio thread may report after the player is gone.
        if (!self) return;
        const unsigned gen = self->mainGen_.load();
        self->post([self, gen] { self->deliverMusicFinished(gen); });
    }

    // Audio thread: a chunk channel has ended (also called when it is halted).
    static void onChannelFinished(int channel) {
        SdlSound* self = g_instance.load();
        if (!self || channel < 0 || channel >= int(self->chunkGen_.size())) return;
        const unsigned gen = self->chunkGen_[channel].load();
        self->post([self, channel, gen] { self->deliverChunkFinished(channel, gen); });
    }

  private:
    // Audio thread: queues fn for the UI thread; it runs only while this object still exists.
    void post(std::function<void()> fn) {
        if (!QCoreApplication::instance()) return;
        std::weak_ptr<char> alive = alive_;
        QMetaObject::invokeMethod(
            context_,
            [alive, fn = std::move(fn)] {
                if (alive.lock()) fn();
            },
            Qt::QueuedConnection);
    }

    void deliverMusicFinished(unsigned gen) {
        if (gen != mainGen_.load() || !mainPlaying_) return;
        mainPlaying_ = false;
        Finished done = std::move(mainFinished_);
        mainFinished_ = nullptr;
        freeMusic();
        if (done) done();
    }

    void deliverChunkFinished(int channel, unsigned gen) {
        if (gen != chunkGen_[channel].load() || !chunkPlaying_[channel]) return;
        chunkPlaying_[channel] = false;
        Finished done = std::move(chunkFinished_[channel]);
        chunkFinished_[channel] = nullptr;
        chunks_[channel] = nullptr;
        if (done) done();
    }

    bool startChunk(int channel, const QString& path, Finished onFinished) {
        if (!ensureOpen()) return false;
        chunks_[channel] = decodedChunk(resolvePath(path));
        if (!chunks_[channel]) return false;
        chunkGen_[channel].fetch_add(1);
        if (sdl()->PlayChannel(channel, chunks_[channel], 0) < 0) {
            chunks_[channel] = nullptr;
            return false;
        }
        chunkPlaying_[channel] = true;
        chunkFinished_[channel] = std::move(onFinished);
        return true;
    }

    void stopChunk(int channel) {
        chunkGen_[channel].fetch_add(1);
        chunkPlaying_[channel] = false;
        chunkFinished_[channel] = nullptr;
        if (open_) sdl()->HaltChannel(channel);
        chunks_[channel] = nullptr;
    }

    // The file decoded for the mixer. The sounds played are few and short and the same ones come
    // again and again (each screen's opening sound, a dart's, a score's): each is kept as decoded
    // and played again from there, unless the file has changed since (its time or size). The
    // least recently played go once the kept ones hold more than kKeptBytes.
    Mix_Chunk* decodedChunk(const QString& file) {
        const QFileInfo info(file);
        const QDateTime modified = info.lastModified();
        const qint64 bytes = info.size();
        for (auto it = decoded_.begin(); it != decoded_.end(); ++it) {
            if (it->file != file) continue;
            if (info.isFile() && it->modified == modified && it->bytes == bytes) {
                decoded_.splice(decoded_.begin(), decoded_, it);
                return it->chunk;
            }
            if (!inUse(it->chunk)) {
                sdl()->FreeChunk(it->chunk);
                decoded_.erase(it);
            }
            break;
        }
        // Decoded whole only when that stays within bounds: the file's size alone bounds nothing.
        if (!mayDecodeWhole(file)) return nullptr;
        SDL_RWops* stream = openSound(file);
        if (!stream) return nullptr;
        Mix_Chunk* chunk = sdl()->LoadWAV_RW(stream, 1);
        if (!chunk) return nullptr;
        decoded_.push_front({file, modified, bytes, chunk});
        std::size_t kept = 0;
        for (auto it = decoded_.begin(); it != decoded_.end();) {
            kept += it->chunk->alen;
            if (kept > kKeptBytes && it != decoded_.begin() && !inUse(it->chunk)) {
                kept -= it->chunk->alen;
                sdl()->FreeChunk(it->chunk);
                it = decoded_.erase(it);
            } else {
                ++it;
            }
        }
        return chunk;
    }

    bool inUse(const Mix_Chunk* chunk) const {
        return chunk && (chunk == chunks_[kWavChannel] || chunk == chunks_[kSecondChannel]);
    }
    void freeMusic() {
        if (music_) sdl()->FreeMusic(music_);
        music_ = nullptr;
    }

    static bool openMixer() {
        if (sdl()->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (sdl()->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    // Opens the audio device once; falls back to the silent driver. False only when even that fails.
    bool ensureOpen() {
        if (open_) return true;
        if (tried_) return false;
        tried_ = true;
        if (!sdl()) return false;
        sdl()->SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_NORMAL);
        bool ok = openMixer();
        if (!ok) {
            sdl()->SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            ok = openMixer();
        }
        if (!ok) return false;
        sdl()->Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MID);
        sdl()->AllocateChannels(2);
        open_ = true;
        g_instance.store(this);
        sdl()->HookMusicFinished(&SdlSound::onMusicFinished);
        sdl()->ChannelFinished(&SdlSound::onChannelFinished);
        return true;
    }

    QObject* context_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    bool open_ = false;
    bool tried_ = false;

    Mix_Music* music_ = nullptr;
    std::atomic<unsigned> mainGen_{0};
    bool mainPlaying_ = false;
    Finished mainFinished_;

    // The chunk each channel plays (one of decoded_).
    std::array<Mix_Chunk*, 2> chunks_{};
    struct Decoded {
        QString file;
        QDateTime modified;
        qint64 bytes = 0;
        Mix_Chunk* chunk = nullptr;
    };
    static constexpr std::size_t kKeptBytes = std::size_t(32) << 20;
    std::list<Decoded> decoded_; // the most recently played first
    std::array<std::atomic<unsigned>, 2> chunkGen_{};
    std::array<bool, 2> chunkPlaying_{};
    std::array<Finished, 2> chunkFinished_;
};

} // namespace

std::unique_ptr<Sound> makeSdlSound() {
    return std::make_unique<SdlSound>();
}

} // namespace platform
