// The popup sounds as the program ships them: every colour word asks for a sound file that exists
// in the shipped Sounds folder, holds a sound of its kind, and differs from the other colours'.
#include "../support/shared_state_reset.h"
#include "platform/program_folder.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/popups.h"
#include "support/shared_state_reset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// A program folder holding a copy of the shipped Sounds folder and nothing else.
class ShippedSoundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QDir shipped(QStringLiteral(VANTOREL_ASSETS_DIR "/Sounds"));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sounds")));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.path() + QStringLiteral("/Sounds/") + name));
        platform::setAppPath(dir.path());
        Reset_Shared_State();
    }
    void TearDown() override {
        platform::setAppPath(QString());
        Reset_Shared_State();
    }

    QTemporaryDir dir;
    platform::ScopedSoundRecorder sound;
};

// True when the bytes begin as a file of the extension's kind does: a RIFF/WAVE header, or an MP3
// (an ID3 tag or an MPEG audio frame sync).
bool looksLikeSound(const QString& path, const QByteArray& bytes) {
    if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return bytes.size() > 44 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    if (path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        return bytes.size() > 4 &&
               (bytes.startsWith("ID3") || (quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0));
    return false;
}

} // namespace

TEST_F(ShippedSoundsTest, EveryPopupColourPlaysAShippedSoundOfItsOwn) {
    struct Case {
        const char* colour;
        const char* title;
    };
    const Case cases[] = {
        {"Red", "Error"}, {"Red", "Delete Player"}, {"Yellow", "Warning"}, {"Blue", "Note"}};
    QSet<QByteArray> heard;
    for (const Case& c : cases) {
        sound->clear();
        ModalScript script{[](QWidget& w) { static_cast<frmMessage&>(w).lblOK_Click(); }};
        Menus::Message_Popup(QStringLiteral("Body"), QString::fromLatin1(c.title), Message_Kind::OK,
                             QString::fromLatin1(c.colour), 14);
        const QStringList played = sound->played() + sound->playedWavs();
        ASSERT_EQ(played.size(), 1) << c.colour << " " << c.title << ": the popup is silent";
        const QFileInfo file(played.first());
        EXPECT_TRUE(file.isFile()) << played.first().toStdString();
        EXPECT_EQ(file.absolutePath(), QDir(dir.path() + QStringLiteral("/Sounds")).absolutePath());
        QFile f(played.first());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << played.first().toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(looksLikeSound(played.first(), bytes))
            << played.first().toStdString() << ": no sound in it";
        heard.insert(bytes);
    }
    EXPECT_EQ(heard.size(), 4) << "each popup colour has a chime of its own";

    // The input popup sounds like a blue message.
    sound->clear();
    ModalScript script{[](QWidget& w) { w.close(); }};
    Menus::Input_Popup(QStringLiteral("Name"), QString());
    const QStringList played = sound->played() + sound->playedWavs();
    ASSERT_EQ(played.size(), 1) << "the input popup is silent";
    EXPECT_GT(QFileInfo(played.first()).size(), 44);
}
