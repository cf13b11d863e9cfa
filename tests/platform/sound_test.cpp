#include "platform/sound.h"
#include "platform/sound_recorder.h"
#include "platform/sound_size.h"
#include "support/fifo_watch.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

QByteArray sineSamples(int rate, double seconds, QDataStream::ByteOrder order) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(order);
    const int n = int(rate * seconds);
    for (int i = 0; i < n; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    return data;
}

// A mono 16-bit PCM WAV file of the given length.
void writeWav(const QString& path, double seconds) {
    const int rate = 22050;
    const QByteArray pcm = sineSamples(rate, seconds, QDataStream::LittleEndian);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A mono 16-bit AIFF file (a format other than WAV) at 22050 Hz: a tone, or silence, which is
// quicker to make for a long one.
void writeAiff(const QString& path, double seconds, bool silent = false) {
    const int rate = 22050;
    const QByteArray pcm = silent ? QByteArray(2 * int(rate * seconds), '\0')
                                  : sineSamples(rate, seconds, QDataStream::BigEndian);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.writeRawData("FORM", 4);
    out << quint32(4 + 26 + 16 + pcm.size());
    out.writeRawData("AIFF", 4);
    out.writeRawData("COMM", 4);
    out << quint32(18) << quint16(1) << quint32(pcm.size() / 2) << quint16(16);
    // 22050 as an 80-bit extended float: exponent 16383 + 14, mantissa 22050 << (63 - 14).
    out << quint16(16383 + 14) << quint64(quint64(rate) << (63 - 14));
    out.writeRawData("SSND", 4);
    out << quint32(8 + pcm.size()) << quint32(0) << quint32(0);
    out.writeRawData(pcm.constData(), pcm.size());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A PCM WAV file's bytes: its format, its data (silence, dataBytes long) and the data chunk's size
// as its header states it; a chunk of other data may stand before the format.
QByteArray pcmWav(int rate, int channels, int bits, qint64 dataBytes, quint32 statedDataBytes,
                  bool chunkBeforeFormat = false) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    if (chunkBeforeFormat) {
        out.writeRawData("LIST", 4);
        out << quint32(3); // an odd size is padded to an even one
        out.writeRawData("abc\0", 4);
    }
    const int block = channels * bits / 8;
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate) << quint32(rate * block)
        << quint16(block) << quint16(bits);
    out.writeRawData("data", 4);
    out << statedDataBytes;
    bytes.append(QByteArray(dataBytes, char(bits == 8 ? 0x80 : 0)));
    return bytes;
}

// Runs the event loop until the condition holds or the time is up.
template <class F> bool waitFor(F done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

class SdlSoundTest : public ::testing::Test {
  protected:
    // A driver that cannot open stands for a machine without sound: the backend must fall back to
    // the silent driver by itself (and the tests never make a noise).
    static void SetUpTestSuite() { qputenv("SDL_AUDIODRIVER", "no-such-driver"); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeWav(file("short.wav"), 0.15);
        writeAiff(file("short.aiff"), 0.15);
        writeWav(file("long.wav"), 3.0);
        sound = makeSdlSound();
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    std::unique_ptr<Sound> sound;
};

} // namespace

TEST_F(SdlSoundTest, FinishedCallbackArrivesOnTheUiThreadForEveryFormatAndChannel) {
    struct Case {
        const char* file;
        SoundChannel channel;
    };
    const Case cases[] = {
        {"short.aiff", SoundChannel::Main},
        {"short.wav", SoundChannel::Main},
        {"short.aiff", SoundChannel::Second},
    };
    for (const Case& c : cases) {
        bool finished = false;
        QThread* thread = nullptr;
        ASSERT_TRUE(sound->play(
            file(c.file),
            [&] {
                finished = true;
                thread = QThread::currentThread();
            },
            c.channel))
            << c.file;
        EXPECT_TRUE(sound->isPlaying(c.channel)) << c.file;
        EXPECT_FALSE(finished) << "the callback must never run inside play()";
        EXPECT_TRUE(waitFor([&] { return finished; }, 5000)) << c.file;
        EXPECT_EQ(thread, QCoreApplication::instance()->thread()) << c.file;
        EXPECT_FALSE(sound->isPlaying(c.channel)) << c.file;
    }
}

TEST_F(SdlSoundTest, WavPlaysFireAndForgetAlongsideTheMainChannel) {
    bool finished = false;
    EXPECT_TRUE(sound->playWav(file("short.wav")));
    EXPECT_TRUE(sound->play(file("short.aiff"), [&] { finished = true; }));
    EXPECT_TRUE(waitFor([&] { return finished; }, 5000));
    sound->stopWav();
    EXPECT_FALSE(sound->playWav(file("missing.wav")));
}

TEST_F(SdlSoundTest, StoppedOrReplacedPlaysNeverReportFinished) {
    int first = 0, second = 0, stopped = 0;
    ASSERT_TRUE(sound->play(file("long.wav"), [&] { ++first; }));
    ASSERT_TRUE(sound->play(file("short.wav"), [&] { ++second; }));
    ASSERT_TRUE(sound->play(
        file("long.wav"), [&] { ++stopped; }, SoundChannel::Second));
    sound->stop(SoundChannel::Second);
    EXPECT_FALSE(sound->isPlaying(SoundChannel::Second));
    EXPECT_TRUE(waitFor([&] { return second == 1; }, 5000));
    waitFor([] { return false; }, 300); // let any stray report arrive
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(stopped, 0);
}

TEST_F(SdlSoundTest, ASoundPlayedAgainIsTheFileAsItIsNow) {
    // Played once (and kept decoded), then rewritten three seconds long: the next play is the new
    // sound, still playing long after the old one would have ended.
    const QString sound_file = file("again.wav");
    writeWav(sound_file, 0.15);
    for (SoundChannel channel : {SoundChannel::Second, SoundChannel::Main}) {
        writeWav(sound_file, 0.15);
        bool finished = false;
        QElapsedTimer played;
        played.start();
        ASSERT_TRUE(sound->play(sound_file, [&] { finished = true; }, channel));
        ASSERT_TRUE(waitFor([&] { return finished; }, 5000));
        // The old sound, played again, would be over in about as long as it took now: waited
        // twice that, the new one has a good two seconds left.
        const int oldSoundOver = int(std::min<qint64>(2 * played.elapsed() + 100, 1000));
        writeWav(sound_file, 3.0);
        finished = false;
        ASSERT_TRUE(sound->play(sound_file, [&] { finished = true; }, channel));
        waitFor([] { return false; }, oldSoundOver);
        EXPECT_TRUE(sound->isPlaying(channel) && !finished) << "the sound as it was before was played";
        sound->stop(channel);
    }
    // A sound played before and then replaced by a FIFO is silence, and the FIFO is never opened.
    EXPECT_TRUE(sound->playWav(sound_file));
    sound->stopWav();
    ASSERT_TRUE(QFile::remove(sound_file));
    FifoWatch fifo(sound_file);
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(sound->playWav(sound_file));
    EXPECT_FALSE(sound->play(sound_file, {}, SoundChannel::Second));
    EXPECT_FALSE(fifo.opened());
}

TEST_F(SdlSoundTest, UnplayableFilesFailWithoutCallback) {
    QFile junk(file("junk.mp3"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a sound at all");
    junk.close();
    bool called = false;
    for (const char* name : {"missing.ogg", "junk.mp3"}) {
        EXPECT_FALSE(sound->play(file(name), [&] { called = true; })) << name;
        EXPECT_FALSE(sound->isPlaying()) << name;
    }
    waitFor([] { return false; }, 100);
    EXPECT_FALSE(called);
}

TEST_F(SdlSoundTest, ASoundThatIsNoRegularFileIsSilenceAndNothingWaitsOrReadsWithoutEnd) {
    // A FIFO would wait for a writer for ever, a link to /dev/zero would be read until memory runs
    // out, and a sound larger than any real one is no sound either: each is silence on every
    // channel, as a missing file is.
    QDir().mkpath(file("folder.wav"));
    writeWav(file("huge.wav"), 0.15);
    {
        QFile huge(file("huge.wav"));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(kMaxSoundFileBytes + 1));
    }
    ASSERT_TRUE(QFile::link("/dev/zero", file("zero.wav")));
    FifoWatch fifo(file("fifo.wav"));
    ASSERT_TRUE(fifo.made());
    bool called = false;
    for (const char* name : {"fifo.wav", "zero.wav", "huge.wav", "folder.wav"}) {
        EXPECT_FALSE(sound->playWav(file(name))) << name;
        EXPECT_FALSE(sound->play(file(name), [&] { called = true; })) << name;
        EXPECT_FALSE(sound->play(
            file(name), [&] { called = true; }, SoundChannel::Second))
            << name;
        EXPECT_FALSE(sound->isPlaying(SoundChannel::Main) || sound->isPlaying(SoundChannel::Second)) << name;
    }
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened";
    // The shipped sounds (WAV and MP3) still play, on either channel.
    for (const char* shipped : {"Sounds/Dart.wav", "Sounds/Msg_Red.mp3"}) {
        const QString path = QStringLiteral(VANTOREL_ASSETS_DIR "/") + QLatin1String(shipped);
        EXPECT_TRUE(sound->playWav(path)) << shipped;
        EXPECT_TRUE(sound->play(path)) << shipped;
        EXPECT_TRUE(sound->play(path, {}, SoundChannel::Second)) << shipped;
        sound->stop();
        sound->stop(SoundChannel::Second);
        sound->stopWav();
    }
    waitFor([] { return false; }, 100);
    EXPECT_FALSE(called);
}

TEST(SoundSize, AWavFilesDecodedSizeIsToldFromItsHeader) {
    const Mixer_Format mixer; // 44.1 kHz, stereo, 16 bits: 4 bytes a frame
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<qint64> decoded;
    };
    const Case cases[] = {
        {"the mixer's own format", pcmWav(44100, 2, 16, 4000, 4000), 4000},
        {"8 bits, mono, 22.05 kHz: eight times the data", pcmWav(22050, 1, 8, 1000, 1000), 8000},
        {"8 kHz: resampled, rounded up", pcmWav(8000, 1, 8, 3, 3), (3 * 44100 + 7999) / 8000 * 4},
        {"a chunk of odd size before the format", pcmWav(22050, 1, 8, 1000, 1000, true), 8000},
        {"a data chunk stated longer than the file", pcmWav(44100, 2, 16, 4000, 0xFFFFFFFF), 4000},
        {"no WAV file", QByteArray("ID3\3\0\0\0\0\0\0").repeated(8), std::nullopt},
        {"a header cut short before its data chunk", pcmWav(44100, 2, 16, 0, 0).first(30), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wavDecodedBytes(c.file, c.file.size(), mixer), c.decoded) << c.name;
}

TEST_F(SdlSoundTest, ASoundIsDecodedWholeOnlyWhileItsDecodedSizeIsBounded) {
    // Small files that decode to more than the bound (8 kHz, 8 bits, mono grows 22 times) are not
    // decoded whole: the quick sounds and the second channel refuse them, the main channel still
    // plays them as it reads them. One just within the bound plays everywhere.
    const qint64 framesAtBound = kMaxDecodedSoundBytes / 4 * 8000 / 44100;
    struct Case {
        const char* name;
        QByteArray file;
        bool decoded;
    };
    const Case cases[] = {
        {"a second past the bound", pcmWav(8000, 1, 8, framesAtBound + 8000, quint32(framesAtBound + 8000)), false},
        {"a second within the bound", pcmWav(8000, 1, 8, framesAtBound - 8000, quint32(framesAtBound - 8000)), true},
        {"within the bound, its data chunk stated as endless",
         pcmWav(8000, 1, 8, framesAtBound - 8000, 0xFFFFFFFF), true},
    };
    for (const Case& c : cases) {
        const QString path = file(QStringLiteral("sized.wav"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c.file) == c.file.size());
        }
        EXPECT_EQ(sound->playWav(path), c.decoded) << c.name;
        sound->stopWav();
        EXPECT_EQ(sound->play(path, {}, SoundChannel::Second), c.decoded) << c.name;
        sound->stop(SoundChannel::Second);
        EXPECT_TRUE(sound->play(path)) << c.name;
        sound->stop();
    }
    // A format other than WAV is measured by the mixer's reader: an AIFF file past the bound.
    writeAiff(file("long.aiff"), double(kMaxDecodedSoundBytes) / (44100 * 4) + 5, true);
    EXPECT_FALSE(sound->playWav(file("long.aiff")));
    EXPECT_TRUE(sound->play(file("long.aiff")));
    sound->stop();
}

TEST(SoundRecorder, RecordsRequestsAndFinishesByHand) {
    ScopedSoundRecorder rec;
    EXPECT_EQ(&sound(), &*rec);
    rec->failingPaths.insert("bad.mp3");
    int done = 0;
    sound().playWav("a.wav");
    EXPECT_TRUE(rec->isWavPlaying());
    sound().stopWav();
    EXPECT_TRUE(sound().play("song.mp3", [&] { ++done; }));
    EXPECT_TRUE(sound().play(
        "unlock.wav", [&] { done += 10; }, SoundChannel::Second));
    EXPECT_FALSE(sound().play("bad.mp3", [&] { done += 100; }));
    EXPECT_FALSE(sound().isPlaying()); // the failed play ended the song
    EXPECT_FALSE(rec->finish());       // nothing left to finish on Main
    EXPECT_TRUE(rec->finish(SoundChannel::Second));
    EXPECT_EQ(done, 10);
    sound().play("x.ogg", [&] { ++done; });
    sound().stop();
    EXPECT_FALSE(rec->finish());
    EXPECT_EQ(done, 10);

    using K = SoundRecorder::Kind;
    const QList<SoundRecorder::Request> expected = {
        {K::PlayWav, "a.wav", SoundChannel::Main}, {K::StopWav, "", SoundChannel::Main},
        {K::Play, "song.mp3", SoundChannel::Main}, {K::Play, "unlock.wav", SoundChannel::Second},
        {K::Play, "bad.mp3", SoundChannel::Main},  {K::Play, "x.ogg", SoundChannel::Main},
        {K::Stop, "", SoundChannel::Main},
    };
    EXPECT_EQ(rec->requests, expected);
    EXPECT_EQ(rec->played(), (QStringList{"song.mp3", "bad.mp3", "x.ogg"}));
    EXPECT_EQ(rec->playedWavs(), QStringList{"a.wav"});
}

TEST(SoundRecorder, ScopeRestoresThePreviousOutput) {
    ScopedSoundRecorder outer;
    {
        ScopedSoundRecorder inner;
        EXPECT_EQ(&sound(), &*inner);
    }
    EXPECT_EQ(&sound(), &*outer);
}
