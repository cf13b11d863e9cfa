#pragma once
// A program folder laid out from assets/ for the Around The Clock screen: players with profiles,
// statistics and achievements files, the shipped sounds loaded and recorded instead of played (a
// waited sound ends as soon as events run), the clock fixed, achievement awards recorded, and a
// Around The Clock screen loaded and ready for START. Darts are thrown through the board's own mouse path.
#include "games/atc_golf_shanghai/ui/frm_atc.h"
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <utility>
#include <vector>

class AtcScreenTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player with a profile, statistics and achievements file, listed in Players.lst.
    void givePlayer(const QString& name);
    // A new, loaded screen with the names typed into player boxes 1, 2, ...
    frmATC& openScreen(const QStringList& names);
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

    // Sets the thrower's number through the number editor (right button on his number label).
    void correct(const QString& value);
    // Value of a statistics line "ATC|Key|Title|value|" of a player.
    QString stat(const QString& player, const QString& key) const;
    bool unlocked(const QString& player, int number) const;

    platform::ScopedSoundRecorder sound;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    QTimer finisher;
    QPointer<frmATC> screen;
    // Achievements awarded (the popup's place): "name:number".
    QStringList awards;
};
