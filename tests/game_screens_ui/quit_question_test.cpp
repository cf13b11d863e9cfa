// What every game screen shares, checked over all the games at once: Esc while a game runs asks the
// game's own quit question; No keeps the screen and the game, Yes ends both.
#include "game_screens_ui/games.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"

using platform::ui::ModalScript;

namespace {

template <class Game> class QuitQuestionTest : public GameRowTest<Game> {
  protected:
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

TYPED_TEST_SUITE(QuitQuestionTest, game_rows::All, game_rows::Name);

TYPED_TEST(QuitQuestionTest, EscAsksBeforeQuittingARunningGame) {
    auto& s = this->startGame();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    const QPointer<typename TypeParam::Screen> alive(&s);

    EXPECT_EQ(this->escAnswered(false), QString::fromLatin1(TypeParam::quitTitle) + QLatin1Char('|') +
                                            QString::fromLatin1(TypeParam::quitBody));
    ASSERT_TRUE(alive);
    EXPECT_FALSE(s.isUnloaded()) << "No keeps the screen";
    EXPECT_TRUE(G_Game.Game_In_Progress) << "and the game";

    this->escAnswered(true);
    EXPECT_TRUE(!alive || alive->isUnloaded()) << "Yes closes the screen";
    EXPECT_FALSE(G_Game.Game_In_Progress) << "and ends the game";
}

} // namespace
