#pragma once
// A temporary program folder with the '01 screen open on it: players with profiles, the shipped
// sounds and records, recorded sounds and achievement awards, and an answerer for every modal
// window (message popups, the end-of-game screen, the new-record popup) that logs what it saw.
#include "board/dartboard.h"
#include "shell/ui/game_screen.h"
#include "games/x01/ui/frm_01.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/sound_requests.h"
#include "support/game_folder_fixture_ui.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class X01ScreenTest : public GameFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a fresh '01 screen (the previous one is closed without a question).
    void openScreen();
    // Chooses the options and names on the settings panel and presses START.
    void start(const QStringList& names, int value = 501, bool doubleIn = false, bool doubleOut = true,
               int gameType = 1, int legs = 3);
    // A dart thrown by clicking the board where the mark lies ("T20", "D16", "S5", "SB", "DB", "Miss").
    void throwDart(const QString& mark);
    // The darts of one turn, then End Turn.
    void turn(const QStringList& marks);
    // Score, text of the current row, of a player.
    int score(int player) const;
    QString dartValues() const;  // the three dart value labels joined by ","
    QString hint() const;        // the three checkout hint labels joined by ","
    // The '01 lines of a player's statistics file, as "key=value".
    QStringList stats01(const QString& name) const;

    QPointer<frm01> screen;
};
