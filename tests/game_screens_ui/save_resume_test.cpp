// What every dartboard game's save and resume shares, checked over the games at once: the save asks
// for a description that suggests the players, writes the game's file under the game's word and the
// time, and START with that file chosen resumes the game on a fresh screen with its players and the
// thrower on turn, whatever that screen's boxes hold (a box beyond the saved players is emptied).
// Each game's own test checks what its file holds and what comes back.
#include "game_screens_ui/games.h"
#include "platform/clock_source.h"
#include "platform/ui/modal.h"
#include "store/saves.h"
#include "store/state_game.h"
#include "store/state_saves.h"

#include <QDir>
#include <QFile>

namespace {

template <class Game> class SaveResumeTest : public GameRowTest<Game> {
  protected:
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};

TYPED_TEST_SUITE(SaveResumeTest, game_rows::Dartboard, game_rows::Name);

TYPED_TEST(SaveResumeTest, SavedOnTheSecondPlayersTurnAndResumedOnAFreshScreen) {
    QDir().mkpath(this->path(QStringLiteral("Saves")));
    this->startGame();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    this->throwDarts({"S20", "S1"});
    this->endTurn();
    ASSERT_EQ(G_Game.Current_Player, 2);

    EXPECT_EQ(this->saveGame(), "Game Save Description: Anna vs Bob");
    const QString file = File_IO::Save_File_Name(QString::fromLatin1(TypeParam::word), this->clock->now());
    ASSERT_TRUE(QFile::exists(this->path(QStringLiteral("Saves/")) + file)) << file.toStdString();

    this->closeGame();
    auto& r = this->loadScreen();
    // The fresh screen's boxes hold one player twice: a saved game is not checked for that.
    r.cboPlayer[1]->setEditText(QStringLiteral("Bob"));
    r.cboPlayer[2]->setEditText(QStringLiteral("bob"));
    const bool thirdBox = r.info().Player_Boxes >= 3;
    if (thirdBox) r.cboPlayer[3]->setEditText(QStringLiteral("Cleo"));
    {
        platform::ui::ModalScript noPopup;
        this->resumeSaved(file);
    }
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(r.cboPlayer[1]->currentText(), "Anna");
    EXPECT_EQ(r.cboPlayer[2]->currentText(), "Bob");
    if (thirdBox) {
        EXPECT_EQ(r.cboPlayer[3]->currentText(), "");
    }
}

} // namespace
