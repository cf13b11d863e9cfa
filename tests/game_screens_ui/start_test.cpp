// START as every game screen runs it, checked over all the games at once: with two names it starts
// the game with those players and the first on turn; with a saved game chosen that is no longer
// there it tells the user, starts nothing and leaves the settings panel as it was.
#include "game_screens_ui/games.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"
#include "store/state_saves.h"

using platform::ui::ModalScript;

namespace {

template <class Game> class StartTest : public GameRowTest<Game> {};

TYPED_TEST_SUITE(StartTest, game_rows::All, game_rows::Name);

TYPED_TEST(StartTest, TwoNamesStartTheGameWithTheFirstOnTurn) {
    auto& s = this->loadWithAnnaAndBob();
    ASSERT_TRUE(s.fraSettings->isVisible());
    this->start();
    EXPECT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(s.fraSettings->isVisible()) << "the settings panel makes way for the game";
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_EQ(G_Game.Game_Player_Names[1], "Anna");
    EXPECT_EQ(G_Game.Game_Player_Names[2], "Bob");
    EXPECT_EQ(G_Game.Current_Player, 1);
}

TYPED_TEST(StartTest, AChosenSaveThatVanishedStartsNothing) {
    auto& s = this->loadWithAnnaAndBob();
    const QString file = QString::fromLatin1(TypeParam::word) + QStringLiteral(" 01-01-26 10-00 AM.save");
    QStringList told;
    ModalScript script;
    script.then<frmMessage>([&](frmMessage& m) {
        told << m.lblMessageTitle->text().trimmed() + QLatin1Char('|') + m.lblMessageBody->text();
        m.lblOK_Click();
    });
    this->resumeSaved(file);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(
        told[0].startsWith(QStringLiteral("Load Game|The saved game \"") + file + "\" could not be opened."))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("No game was started."))) << told[0].toStdString();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(G_Saves.Loading_Save) << "the saved-game list learns that nothing started";
    EXPECT_TRUE(s.fraSettings->isVisible());
    EXPECT_EQ(s.cboPlayer[1]->currentText(), "Anna") << "the panel is left as it was";
    using game_rows::End_Turn;
    const End_Turn shown = !s.cmdNext->isVisible() ? End_Turn::Hidden
                           : s.cmdNext->Enabled()  ? End_Turn::On
                                                   : End_Turn::Off;
    EXPECT_EQ(shown, TypeParam::endTurn);
    G_Saves.Loading_Save = false;
    s.cmdNext_Click();
    EXPECT_FALSE(G_Game.Game_In_Progress) << "End Turn takes no turn";
    EXPECT_EQ(told.size(), 1);
}

} // namespace
