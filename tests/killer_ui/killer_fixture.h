#pragma once
// A program folder laid out from assets/ for the Killer screen: players with profiles, statistics and
// achievements files, the shipped sounds loaded and recorded instead of played (a waited sound ends as
// soon as events run), the clock fixed, achievement awards recorded, and a Killer screen loaded and
// ready for START. Darts are thrown through the board's own mouse path.
#include "games/killer/ui/frm_killer.h"
#include "platform/clock_source.h"
#include "support/game_screen_fixture.h"

#include <QStringList>

class KillerScreenTest : public GameScreenTest<frmKiller> {
protected:
    void SetUp() override;

    // A new, loaded screen with the names typed into the player boxes and the numbers beside them
    // (an empty text leaves a box empty).
    frmKiller& openScreen(const QStringList& names, const QStringList& numbers = {});

    // Value of a statistics line "Killer|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const {
        return statOf(QStringLiteral("Killer"), player, key);
    }

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};
