// START on every game screen refuses a new game with one player in two boxes (letter case and
// blanks aside): the warning names the player, no game starts and the settings panel stays for the
// boxes to be mended. (A saved game is never checked: the save and resume test resumes one over
// such boxes.)
#include "game_screens_ui/games.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"

#include <QComboBox>
#include <QLineEdit>

using platform::ui::ModalScript;

namespace {

// Every game's screen (game_rows::All).
template <class Game> class SamePlayerTest : public GameScreenTest<typename Game::Screen> {};

TYPED_TEST_SUITE(SamePlayerTest, game_rows::All, game_rows::Name);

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
