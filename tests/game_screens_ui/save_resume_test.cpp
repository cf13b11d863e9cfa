// What every dartboard game's save and resume shares, checked over the games at once: the save asks
// for a description that suggests the players, writes the game's file under the game's word and the
// time, and START with that file chosen resumes the game on a fresh screen with its players and the
// thrower on turn, whatever that screen's boxes hold. Each game's own test checks what its file holds
// and what comes back.
#include "games/around_the_clock/ui/frm_atc.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/killer/ui/frm_killer.h"
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "games/shanghai/ui/frm_shanghai.h"
#include "games/x01/ui/frm_01.h"
#include "platform/clock_source.h"
#include "platform/ui/modal.h"
#include "store/globals.h"
#include "store/saves.h"
#include "support/game_screen_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// A game: its screen, the word its save files are named by, and what START needs beyond two names in
// the first two boxes.
struct X01 {
    static constexpr const char* name = "X01";
    using Screen = frm01;
    static constexpr const char* word = "01";
    static void Fill(Screen&) {}
};
struct Cricket {
    static constexpr const char* name = "Cricket";
    using Screen = frmCricket;
    static constexpr const char* word = "Cricket";
    static void Fill(Screen&) {}
};
struct Around_The_Clock {
    static constexpr const char* name = "Around_The_Clock";
    using Screen = frmATC;
    static constexpr const char* word = "ATC";
    static void Fill(Screen&) {}
};
struct Shanghai {
    static constexpr const char* name = "Shanghai";
    using Screen = frmShanghai;
    static constexpr const char* word = "Shanghai";
    static void Fill(Screen&) {}
};
struct Killer {
    static constexpr const char* name = "Killer";
    using Screen = frmKiller;
    static constexpr const char* word = "Killer";
    static void Fill(Screen& s) {
        s.txtKillNumber[1]->setText(QStringLiteral("1"));
        s.txtKillNumber[2]->setText(QStringLiteral("2"));
    }
};
struct Pint_Battle {
    static constexpr const char* name = "Pint_Battle";
    using Screen = frmPintBattle;
    static constexpr const char* word = "PintBattle";
    static void Fill(Screen&) {}
};

template <class Game> class SaveResumeTest : public GameScreenTest<typename Game::Screen> {
  protected:
    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
};

using Games = ::testing::Types<X01, Cricket, Around_The_Clock, Shanghai, Killer, Pint_Battle>;
// A failing row names its game.
struct Game_Name {
    template <class Game> static std::string GetName(int) { return Game::name; }
};
TYPED_TEST_SUITE(SaveResumeTest, Games, Game_Name);

TYPED_TEST(SaveResumeTest, SavedOnTheSecondPlayersTurnAndResumedOnAFreshScreen) {
    QDir().mkpath(this->path(QStringLiteral("Saves")));
    auto& s = this->loadScreen();
    s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
    s.cboPlayer[2]->setEditText(QStringLiteral("Bob"));
    TypeParam::Fill(s);
    this->start();
    ASSERT_TRUE(G.Game_In_Progress);
    this->throwDarts({"S20", "S1"});
    this->endTurn();
    ASSERT_EQ(G.Current_Player, 2);

    EXPECT_EQ(this->saveGame(), "Game Save Description: Anna vs Bob");
    const QString file = File_IO::Save_File_Name(QString::fromLatin1(TypeParam::word), this->clock->now());
    ASSERT_TRUE(QFile::exists(this->path(QStringLiteral("Saves/")) + file)) << file.toStdString();

    this->closeGame();
    auto& r = this->loadScreen();
    // The fresh screen's boxes hold one player twice: a saved game is not checked for that.
    r.cboPlayer[1]->setEditText(QStringLiteral("Bob"));
    r.cboPlayer[2]->setEditText(QStringLiteral("bob"));
    {
        platform::ui::ModalScript noPopup;
        this->resumeSaved(file);
    }
    ASSERT_TRUE(G.Game_In_Progress);
    EXPECT_FALSE(G.Loading_Save);
    EXPECT_EQ(G.Number_Of_Players, 2);
    EXPECT_EQ(G.Current_Player, 2);
    EXPECT_EQ(r.cboPlayer[1]->currentText(), "Anna");
    EXPECT_EQ(r.cboPlayer[2]->currentText(), "Bob");
}

} // namespace
