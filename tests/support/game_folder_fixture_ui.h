#pragma once
// A temporary program folder for a game screen's tests as start-up leaves it: the shipped data files
// merged, sounds and records loaded, the store's questions answered Yes, the sound player's sounds,
// the WAV sounds and the achievement awards recorded. A game's fixture adds its screen, its options
// and its defaults in the shared state.
#include "platform/sound_recorder.h"
#include "store/state_game.h"
#include "support/game_screen_fixture.h"
#include "support/program_folder_fixture.h"

#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

class GameFolderTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs between the merge of the data files and their loading, to change them first.
    virtual void Adjust_Data_Files() {}

    // A dart thrown at the board as the pointer does it: it moves onto the mark's segment ("T20",
    // "D16", "S5", "SB", "DB", "Miss"), the left button goes down and comes up.
    static void throwAt(QWidget* board, const QString& mark);
    // Value of a statistics line "section|key|title|value|" of a player ("?" when missing).
    QString statLine(const QString& section, const QString& player, const QString& key) const;
    // The line of the records file that holds a record ("" when none).
    QString recordLine(const QString& label) const;
    bool unlocked(const QString& player, int number) const;
    // Stops the game and deletes the open screen, without a question.
    template <class Screen> static void closeScreen(QPointer<Screen>& screen) {
        if (!screen) return;
        G_Game.Game_In_Progress = false;
        delete screen.data();
    }

    Recording_Sound_Player sounds;
    platform::ScopedSoundRecorder wavs;
    std::vector<std::pair<QString, int>> awarded; // achievement popups: player, number
};

// A board point (twips on the board picture) inside the segment of a mark.
QPointF Board_Point_Of(const QString& mark);
