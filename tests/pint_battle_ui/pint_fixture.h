#pragma once
// A program folder laid out from assets/ for the Pint Battle screen: players with profiles,
// statistics and achievements files, the shipped sounds loaded and recorded instead of played (a
// waited sound ends as soon as events run), the clock and the chalk-board numbers fixed,
// achievement awards recorded, and a Pint Battle screen loaded and ready for START. Darts are
// thrown through the board's own mouse path.
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "platform/clock_source.h"
#include "platform/random_source.h"
#include "support/game_screen_fixture.h"

#include <QStringList>

#include <memory>
#include <vector>

class PintScreenTest : public GameScreenTest<frmPintBattle> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new, loaded screen with the two names typed into the player boxes.
    frmPintBattle& openScreen(const QString& p1, const QString& p2);
    // The chalk-board numbers every turn draws from now on, in order (the list repeats).
    void chalkNumbers(const std::vector<int>& numbers);
    // Opens the fill-level adjuster of the thrower, sets the marks with the slider and presses OK.
    void setMarks(int marks);

    // Value of a statistics line "PintBattle|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const {
        return statOf(QStringLiteral("PintBattle"), player, key);
    }
    // Twips height the empty part of player i's glass should have for its marks.
    int expectedGlass(double marks) const;

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(21, 41))};
    std::unique_ptr<platform::ScopedRandomSequence> random;
};
