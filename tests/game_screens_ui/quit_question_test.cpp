// What every game screen shares, checked over all the games at once: Esc while a game runs asks the
// game's own quit question; No keeps the screen and the game, Yes ends both.
#include "games/around_the_clock/ui/frm_atc.h"
#include "games/baseball/ui/frm_baseball.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/golf/ui/frm_golf.h"
#include "games/killer/ui/frm_killer.h"
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "games/shanghai/ui/frm_shanghai.h"
#include "games/x01/ui/frm_01.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "store/globals.h"
#include "support/game_screen_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using platform::ui::ModalScript;

namespace {

// A game: its screen, the title and body of its quit question, and what START needs beyond two
// names in the first two boxes.
struct X01 {
    static constexpr const char* name = "X01";
    using Screen = frm01;
    static constexpr const char* title = "Exit '01";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};
struct Cricket {
    static constexpr const char* name = "Cricket";
    using Screen = frmCricket;
    static constexpr const char* title = "Exit Cricket";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};
struct Around_The_Clock {
    static constexpr const char* name = "Around_The_Clock";
    using Screen = frmATC;
    static constexpr const char* title = "Exit ATC";
    static constexpr const char* body = "Do you wish to QUIT this game and exit?";
    static void Fill(Screen&) {}
};
struct Golf {
    static constexpr const char* name = "Golf";
    using Screen = frmGolf;
    static constexpr const char* title = "Exit Golf";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};
struct Shanghai {
    static constexpr const char* name = "Shanghai";
    using Screen = frmShanghai;
    static constexpr const char* title = "Exit Shanghai";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};
struct Baseball {
    static constexpr const char* name = "Baseball";
    using Screen = frmBaseBall;
    static constexpr const char* title = "Exit Baseball";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};
struct Killer {
    static constexpr const char* name = "Killer";
    using Screen = frmKiller;
    static constexpr const char* title = "Exit Killer";
    static constexpr const char* body = "Do you wish to QUIT this game and exit?";
    static void Fill(Screen& s) {
        s.txtKillNumber[1]->setText(QStringLiteral("1"));
        s.txtKillNumber[2]->setText(QStringLiteral("2"));
    }
};
struct Pint_Battle {
    static constexpr const char* name = "Pint_Battle";
    using Screen = frmPintBattle;
    static constexpr const char* title = "Exit Pint Battle";
    static constexpr const char* body = "Do you wish to Quit this game and exit?";
    static void Fill(Screen&) {}
};

template <class Game> class QuitQuestionTest : public GameScreenTest<typename Game::Screen> {
  protected:
    // The screen loaded with Anna and Bob and the game started.
    typename Game::Screen& startGame() {
        auto& s = this->loadScreen();
        s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
        s.cboPlayer[2]->setEditText(QStringLiteral("Bob"));
        Game::Fill(s);
        this->start();
        return s;
    }
    // Esc on the screen with the quit question answered Yes or No; its title and body come back.
    QString escAnswered(bool yes) {
        QString asked;
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            asked = m.lblMessageTitle->text().trimmed() + QLatin1Char('|') + m.lblMessageBody->text();
            if (yes)
                m.lblYes_Click();
            else
                m.lblNo_Click();
        });
        this->key(Qt::Key_Escape);
        EXPECT_EQ(script.remaining(), 0) << "the question was asked";
        return asked;
    }
};

using Games = ::testing::Types<X01, Cricket, Around_The_Clock, Golf, Shanghai, Baseball, Killer, Pint_Battle>;
// A failing row names its game.
struct Game_Name {
    template <class Game> static std::string GetName(int) { return Game::name; }
};
TYPED_TEST_SUITE(QuitQuestionTest, Games, Game_Name);

TYPED_TEST(QuitQuestionTest, EscAsksBeforeQuittingARunningGame) {
    auto& s = this->startGame();
    ASSERT_TRUE(G.Game_In_Progress);
    const QPointer<typename TypeParam::Screen> alive(&s);

    EXPECT_EQ(this->escAnswered(false), QString::fromLatin1(TypeParam::title) + QLatin1Char('|') +
                                            QString::fromLatin1(TypeParam::body));
    ASSERT_TRUE(alive);
    EXPECT_FALSE(s.isUnloaded()) << "No keeps the screen";
    EXPECT_TRUE(G.Game_In_Progress) << "and the game";

    this->escAnswered(true);
    EXPECT_TRUE(!alive || alive->isUnloaded()) << "Yes closes the screen";
    EXPECT_FALSE(G.Game_In_Progress) << "and ends the game";
}

} // namespace
