#pragma once
// A temporary program folder with the Shanghai screen open on it: players with profiles, the shipped
// sounds and records, waited sounds and achievement awards recorded, the clock fixed, and an
// answerer for every modal window (message popups, the end-of-game screen, the new-record popup)
// that logs what it saw. Darts are thrown through the board's own mouse path.
#include "games/shanghai/ui/frm_shanghai.h"
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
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
using Shanghai_Answerer = Modal_Answerer;
using Shanghai_Sound_Player = Recording_Sound_Player;

class ShanghaiScreenTest : public GameFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    frmShanghai& openScreen();
    // Names into the boxes (the rest emptied), the options, START.
    void start(const QStringList& names, int startNumber = 1, int stopNumber = 20, bool multiplier = false);
    void throwDart(const QString& mark);
    void turn(const QStringList& marks);
    QString dartValues() const;
    QString stat(const QString& player, const QString& key) const;

    QPointer<frmShanghai> screen;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(19, 45))};
};
