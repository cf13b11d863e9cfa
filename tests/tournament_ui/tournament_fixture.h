#pragma once
// A program folder laid out from assets/ with the tournament screen loaded over the program's
// stage: the shell's part runs for real (start sound, defaults, header, the return to the start
// screen), the help page is recorded, modal windows (the quit
// question, the champion screen, the achievement popup) are answered by a script, the seed draw
// takes numbers from a list and the victory songs are recorded.
#include "competitions/ui/frm_tournament.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"
#include "support/recording_shell_ui.h"
#include "support/test_stage_ui.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

using TournamentShell = Recording_Shell;

class TournamentScreenTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    frmTournament& openScreen();
    // Names into player boxes 1..8 (empty entries leave the box empty), then START as the header's.
    void start(const QStringList& names);
    // The eight first-round boxes 0..7.
    QStringList firstRound() const;
    QString box(int b) const { return screen->txtStart[std::size_t(b)]->text(); }
    QColor colour(int b) const { return screen->txtStart[std::size_t(b)]->colour(); }
    // A drag by the pointer: press on box `from`, move over each box of `over` in turn, release on
    // `to` (-1: release over the background).
    void drag(int from, int to, const std::vector<int>& over = {});
    // Focus on a box, then a key as the user types it.
    void key(int k);
    void focus(int b) { screen->Focus_Box(b); }
    void flushEvents();

    TournamentShell shell;
    Test_Stage stage;
    platform::ScopedSoundRecorder sound;
    QPointer<frmTournament> screen;
    std::shared_ptr<std::vector<float>> draws = std::make_shared<std::vector<float>>();
    QStringList songs;
};
