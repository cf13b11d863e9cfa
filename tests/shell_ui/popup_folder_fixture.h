#pragma once
// A small program folder for the popup tests: just the popup sounds (empty files), made the program
// folder for the test's lifetime, with the shared state reset and sounds recorded.
#include "../support/shared_state_reset.h"
#include "platform/program_folder.h"
#include "platform/sound_recorder.h"
#include "support/shared_state_reset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PopupFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Sounds"));
        for (const char* f : {"Sounds/Msg_Critical.mp3", "Sounds/Msg_Red.mp3", "Sounds/Msg_Yellow.wav",
                              "Sounds/Msg_Blue.wav"}) {
            QFile file(path(QString::fromLatin1(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        platform::setAppPath(dir.path());
        Reset_Shared_State();
    }
    void TearDown() override {
        platform::setAppPath(QString());
        Reset_Shared_State();
    }
    QString path(const QString& relative) const { return dir.path() + '/' + relative; }

    QTemporaryDir dir;
    platform::ScopedSoundRecorder sound;
};
