#pragma once
// A program folder laid out from assets/ for the Pint Battle screen: players with profiles,
// statistics and achievements files, the shipped sounds loaded and recorded instead of played (a
// waited sound ends as soon as events run), the clock and the chalk-board numbers fixed,
// achievement awards recorded, and a Pint Battle screen loaded and ready for START. Darts are
// thrown through the board's own mouse path.
#include "games/baseball_killer_pint/ui/frm_pint_battle.h"
#include "platform/clock_source.h"
#include "platform/random_source.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class PintScreenTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player with a profile, statistics and achievements file, listed in Players.lst.
    void givePlayer(const QString& name);
    // A new, loaded screen with the two names typed into the player boxes.
    frmPintBattle& openScreen(const QString& p1, const QString& p2);
    // The chalk-board numbers every turn draws from now on, in order (the list repeats).
    void chalkNumbers(const std::vector<int>& numbers);
    void start();

    // Board point (twips on the board picture) of a mark text: "T20", "D16", "S19", "SB", "DB",
    // "Miss".
    static std::pair<float, float> boardPoint(const QString& mark);
    void throwDart(const QString& mark);
    void throwDarts(const QStringList& marks);
    void rightClickBoard();
    void endTurn();
    void key(int k, QWidget* target = nullptr);
    // Opens the fill-level adjuster of the thrower, sets the marks with the slider and presses OK.
    void setMarks(int marks);
    static void settle();

    // Value of a statistics line "PintBattle|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const;
    // Twips height the empty part of player i's glass should have for its marks.
    int expectedGlass(double marks) const;

    platform::ScopedSoundRecorder sound;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(21, 41))};
    std::unique_ptr<platform::ScopedRandomSequence> random;
    QTimer finisher;
    QPointer<frmPintBattle> screen;
    // Achievements awarded (the popup's place): "name:number".
    QStringList awards;
};
