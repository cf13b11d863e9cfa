#pragma once
// A program folder laid out from assets/ with the shipped sounds and achievement list loaded, every
// sound recorded instead of played, and the clock fixed. Waited sounds are finished by the "sound
// card" (finishWaitedSounds) so no wait runs to its limit.
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
#include "shell/endgame_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

class EndgameTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the game-over table: one row a name, wins and losses, averages, all "on".
    void fillTable(const QStringList& names, int winner, const QString& caption = QStringLiteral("PPD"));
    // Gives a player a profile whose "Song" names an existing file; answers the song's path.
    QString giveSong(const QString& player);
    // Makes a player's achievements file from the shipped blank one.
    void giveAchievementsFile(const QString& player);

    // While switched on, a waited sound on the main player ends as soon as events run.
    void finishWaitedSounds(bool on);

    static void key(QWidget* w, int k);
    // Lets deferred deletions and queued events run.
    static void settle();

    platform::ScopedSoundRecorder sound;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    QTimer finisher;
    QStringList pictureShows; // one entry a picture show
};
