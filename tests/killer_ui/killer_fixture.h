#pragma once
// A program folder laid out from assets/ for the Killer screen: players with profiles, statistics
// and achievements files, the shipped sounds loaded and recorded instead of played (a waited sound
// ends as soon as events run), the clock fixed, achievement awards recorded, and a Killer screen
// loaded and ready for START. Darts are thrown through the board's own mouse path.
#include "games/baseball_killer_pint/ui/frm_killer.h"
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <utility>
#include <vector>

class KillerScreenTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player with a profile, statistics and achievements file, listed in Players.lst.
    void givePlayer(const QString& name);
    // A new, loaded screen with the names typed into the player boxes and the numbers beside them
    // (an empty text leaves a box empty).
    frmKiller& openScreen(const QStringList& names, const QStringList& numbers = {});
    // START as the header's START label does it.
    void start();

    // Board point (twips on the board picture) of a mark text: "T20", "D16", "S19", "SB", "DB",
    // "S1", "Miss".
    static std::pair<float, float> boardPoint(const QString& mark);
    // One dart by the board's mouse path: the pointer moves there, the left button goes down and the
    // click follows.
    void throwDart(const QString& mark);
    void throwDarts(const QStringList& marks);
    // A right-button press and click on the board (takes back a dart).
    void rightClickBoard();
    void endTurn();
    void key(int k, QWidget* target = nullptr);
    static void settle();

    // Value of a statistics line "Killer|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const;
    bool unlocked(const QString& player, int number) const;

    platform::ScopedSoundRecorder sound;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    QTimer finisher;
    QPointer<frmKiller> screen;
    // Achievements awarded (the popup's place): "name:number".
    QStringList awards;
};
