#pragma once
// A temporary program folder with the Golf screen open on it: players with profiles, statistics and
// achievements files, the shipped records, every Golf sound switched on and recorded instead of
// played, the clock fixed, achievement awards recorded, and an answerer for every modal window that
// logs what it saw. Strokes go in through the screen's keys and its stroke picker.
#include "games/golf/ui/frm_golf.h"
#include "platform/clock_source.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "store/sound_requests.h"
#include "support/game_folder_fixture_ui.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The shared modal answerer and sound log, under this folder's names.
using Golf_Modal_Answerer = Modal_Answerer;
using Golf_Sound_Log = Recording_Sound_Player;

class GolfScreenTest : public GameFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void Adjust_Data_Files() override;

    // A fresh, loaded Golf screen (a previous one is closed without a question).
    frmGolf& openScreen();
    // Names into the boxes 1..4 (missing ones empty), the holes option (1 All 18, 2 Front 9,
    // 3 Back 9), then START.
    void start(const QStringList& names, int holes = 1, bool colour = false);
    // A key press as the keyboard delivers it to the screen.
    void key(int k, const QString& text = QString());
    // A stroke typed and the hole finished with Enter (0: Enter alone).
    void stroke(int strokes);
    // Every player plays the rest of the current hole with the same stroke.
    void holeAll(int strokes);
    // Value of a statistics line "Golf|key|title|value|" of a player.
    QString stat(const QString& player, const QString& key) const;

    QPointer<frmGolf> screen;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(19, 5))};
};
