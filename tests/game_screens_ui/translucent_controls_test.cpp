// What every game screen shows is drawn where it stands, under any window system. On an X desktop
// the controls directly on a game screen are windows of their own, and a control marked translucent
// there shows what the screen before left on the display (another game's board, a help text)
// instead of the cells and pictures beneath it: no control of a game screen is marked so, neither
// with the settings panel open nor in a running game. (The desktop check compares the screens'
// pixels; this catches the mark without a desktop.)
#include "game_screens_ui/games.h"
#include "store/state_game.h"

#include <QStringList>

#include <string>

namespace {

template <class Game> class TranslucentControlsTest : public GameRowTest<Game> {
  protected:
    // The controls marked translucent, by class and name.
    std::string translucent() {
        QStringList out;
        for (QWidget* w : this->screen->template findChildren<QWidget*>())
            if (!w->isWindow() && w->testAttribute(Qt::WA_TranslucentBackground))
                out << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        return out.join(QStringLiteral(", ")).toStdString();
    }
};

TYPED_TEST_SUITE(TranslucentControlsTest, game_rows::All, game_rows::Name);

TYPED_TEST(TranslucentControlsTest, NoControlOfTheScreenIsMarkedTranslucent) {
    this->loadWithAnnaAndBob();
    EXPECT_EQ(this->translucent(), "") << "settings panel";
    this->start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(this->translucent(), "") << "game running";
}

} // namespace
