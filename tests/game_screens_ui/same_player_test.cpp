// START on every game screen refuses a new game with one player in two boxes (letter case and
// blanks aside): the warning names the player, no game starts and the settings panel stays for the
// boxes to be mended. (A saved game is never checked: the save and resume test resumes one over
// such boxes.)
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
#include "store/state_game.h"
#include "support/game_screen_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using platform::ui::ModalScript;

namespace {

// A game: its screen and what START needs beyond the names in the first two boxes.
struct X01 {
    static constexpr const char* name = "X01";
    using Screen = frm01;
    static void Fill(Screen&) {}
};
struct Cricket {
    static constexpr const char* name = "Cricket";
    using Screen = frmCricket;
    static void Fill(Screen&) {}
};
struct Around_The_Clock {
    static constexpr const char* name = "Around_The_Clock";
    using Screen = frmATC;
    static void Fill(Screen&) {}
};
struct Golf {
    static constexpr const char* name = "Golf";
    using Screen = frmGolf;
    static void Fill(Screen&) {}
};
struct Shanghai {
    static constexpr const char* name = "Shanghai";
    using Screen = frmShanghai;
    static void Fill(Screen&) {}
};
struct Baseball {
    static constexpr const char* name = "Baseball";
    using Screen = frmBaseBall;
    static void Fill(Screen&) {}
};
struct Killer {
    static constexpr const char* name = "Killer";
    using Screen = frmKiller;
    static void Fill(Screen& s) {
        s.txtKillNumber[1]->setText(QStringLiteral("1"));
        s.txtKillNumber[2]->setText(QStringLiteral("2"));
    }
};
struct Pint_Battle {
    static constexpr const char* name = "Pint_Battle";
    using Screen = frmPintBattle;
    static void Fill(Screen&) {}
};

template <class Game> class SamePlayerTest : public GameScreenTest<typename Game::Screen> {};

using Games = ::testing::Types<X01, Cricket, Around_The_Clock, Golf, Shanghai, Baseball, Killer, Pint_Battle>;
// A failing row names its game.
struct Game_Name {
    template <class Game> static std::string GetName(int) { return Game::name; }
};
TYPED_TEST_SUITE(SamePlayerTest, Games, Game_Name);

TYPED_TEST(SamePlayerTest, StartRefusesTheSamePlayerTwice) {
    auto& s = this->loadScreen();
    s.cboPlayer[1]->setEditText(QStringLiteral("Bob"));
    s.cboPlayer[2]->setEditText(QStringLiteral(" bob"));
    TypeParam::Fill(s);
    QString title, body;
    {
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            title = m.lblMessageTitle->text().trimmed();
            body = m.lblMessageBody->text();
            m.lblOK_Click();
        });
        this->start();
        EXPECT_EQ(script.remaining(), 0) << "the warning was shown";
    }
    EXPECT_EQ(title, "Same Player Twice");
    EXPECT_TRUE(body.startsWith("Bob is in more than one player box.")) << body.toStdString();
    EXPECT_TRUE(body.contains("(The Computer can play more than once.)")) << body.toStdString();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(s.fraSettings->isVisible()) << "the settings panel stays";
}

} // namespace
