#pragma once
// A program folder laid out from assets/ for the Baseball screen: players with profiles, statistics
// and achievements files, every Baseball sound switched on and recorded by event (no sound plays),
// the clock fixed, achievement awards recorded, and a Baseball screen loaded and ready for START.
#include "games/baseball/ui/frm_baseball.h"
#include "platform/clock_source.h"
#include "store/sound_requests.h"
#include "support/game_screen_fixture.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <initializer_list>

// Answers every modal window: message popups (OK, or the Yes/No answer set), the end-of-game window
// (closed), the new-record window, and the tie-break window (picks `winnerPick`). Each window shown
// is logged: "Message|title|body", "GameOver", "NewRecord", "Winner|enabled names".
class Baseball_Answerer : public Modal_Answerer {
  public:
    int winnerPick = 0;

  protected:
    bool answerOwn(QWidget& w) override;
};

class BaseballScreenTest : public GameScreenTest<frmBaseBall> {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Every Baseball event gets a sound file of its own, named after the event.
    void Adjust_Data_Files() override;

    // A new, loaded screen with the names typed into player boxes 1..4.
    frmBaseBall& openScreen(const QStringList& names);
    // A key as the keyboard sends it to the screen (through its focus sink).
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier);
    // The current player's inning: a digit key, then Enter.
    void inning(int runs);
    // One inning for every player still in, in turn.
    void innings(std::initializer_list<int> runs);

    QString stat(const QString& player, const QString& key) const {
        return statOf(QStringLiteral("Baseball"), player, key);
    }
    // The lit digit of a cell ("" when hidden).
    QString cell(int row, int column) const;
    QString total(int row) const;

    // The sound events requested, by their file's base name (the event with blanks removed).
    struct Recorder : File_IO::Sound_Player {
        QStringList events;
        void play_sound_bank(const QString& path, bool wait) override;
    } sounds;

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};
