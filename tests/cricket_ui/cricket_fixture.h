#pragma once
// A program folder laid out from assets/ for the Cricket screen: two players with profiles,
// statistics and achievements files, the shipped sounds loaded and recorded instead of played (a
// waited sound ends as soon as events run), the clock fixed, achievement awards recorded, and a
// Cricket screen loaded and ready for START. Darts are thrown through the board's own mouse path.
#include "games/cricket/ui/frm_cricket.h"
#include "platform/clock_source.h"
#include "support/game_screen_fixture.h"

#include <QStringList>

class CricketScreenTest : public GameScreenTest<frmCricket> {
protected:
    void SetUp() override;

    // A new, loaded screen with the two names typed into the player boxes.
    frmCricket& openScreen(const QString& p1, const QString& p2);

    // Value of a statistics line "Cricket|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const {
        return statOf(QStringLiteral("Cricket"), player, key);
    }

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};
