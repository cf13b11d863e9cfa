#pragma once
// A temporary program folder with the Shanghai screen open on it: players with profiles, the shipped
// sounds and records, waited sounds and achievement awards recorded, the clock fixed, and an
// answerer for every modal window (message popups, the end-of-game screen, the new-record popup)
// that logs what it saw. Darts are thrown through the board's own mouse path.
#include "games/atc_golf_shanghai/ui/frm_shanghai.h"
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "store/sound_requests.h"
#include "support/program_folder_fixture.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Answers every modal window as a user would and logs it: "Message|title|body", "GameOver",
// "NewRecord", or the class name of any other window (which is closed).
class Shanghai_Answerer {
  public:
    Shanghai_Answerer();
    ~Shanghai_Answerer();
    QStringList log;
    int yesNoAnswer = 6;
    std::function<void(frmGameOver&)> onGameOver; // runs before the window is closed
    QStringList entries(const QString& prefix) const;

  private:
    void push();
    void answer(QWidget& w);
    bool stopping_ = false;
    platform::ui::ModalScript script_;
};

// Waited sounds through the sound player: their event file names in order.
class Shanghai_Sound_Player : public File_IO::Sound_Player {
  public:
    QStringList played;
    void play_sound_bank(const QString& path, bool wait) override;
};

class ShanghaiScreenTest : public ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    void addPlayers(const QStringList& names);
    frmShanghai& openScreen();
    // Names into the boxes (the rest emptied), the options, START.
    void start(const QStringList& names, int startNumber = 1, int stopNumber = 20, bool multiplier = false);
    void throwDart(const QString& mark);
    void turn(const QStringList& marks);
    QString dartValues() const;
    QString stat(const QString& player, const QString& key) const;

    QPointer<frmShanghai> screen;
    Shanghai_Sound_Player sounds;
    platform::ScopedSoundRecorder wavs;
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(19, 45))};
    std::vector<std::pair<QString, int>> awarded; // achievement popups: player, number
};

// A board point (twips on the board picture) inside the segment of a mark.
QPointF Shanghai_Board_Point(const QString& mark);
