#pragma once
// A program folder laid out from assets/ for the Around The Clock screen: players with profiles,
// statistics and achievements files, the shipped sounds loaded and recorded instead of played (a
// waited sound ends as soon as events run), the clock fixed, achievement awards recorded, and a
// Around The Clock screen loaded and ready for START. Darts are thrown through the board's own mouse path.
#include "games/around_the_clock/ui/frm_atc.h"
#include "platform/clock_source.h"
#include "support/game_screen_fixture.h"

#include <QStringList>

class AtcScreenTest : public GameScreenTest<frmATC> {
protected:
    void SetUp() override;

    // A new, loaded screen with the names typed into player boxes 1, 2, ...
    frmATC& openScreen(const QStringList& names);

    // Sets the thrower's number through the number editor (right button on his number label).
    void correct(const QString& value);
    // Value of a statistics line "ATC|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const {
        return statOf(QStringLiteral("ATC"), player, key);
    }

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};
