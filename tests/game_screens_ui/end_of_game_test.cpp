// The end of a game as every game screen brings it, checked over all the games at once: Anna wins a
// short game against Bob, and the end-of-game window lists both with the win and the loss, under the
// game's own heading for the average; the game is over. Each game's own test checks its averages,
// statistics and records.
#include "game_screens_ui/games.h"
#include "game_screens_ui/short_games.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/random_source.h"
#include "shell/ui/frm_game_over.h"
#include "store/state_game.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <memory>

namespace {

// What the end-of-game window showed: its heading and "name|wins|losses" of rows 1 and 2; with
// checkFit, each row's name is also checked to fit its cell without reaching the wins beside it.
struct Shown {
    QString heading;
    QStringList rows;
    int windows = 0;
    bool checkFit = false;
};

// Answers every window, and reads the end-of-game window (the shared one or Cricket's own) before
// closing it.
class End_Answerer : public Modal_Answerer {
  public:
    explicit End_Answerer(Shown& shown) : shown_(shown) {
        onGameOver = [this](frmGameOver& w) {
            read(w);
            shown_.heading = w.lblAve->text();
        };
    }

  protected:
    bool answerOwn(QWidget& w) override {
        auto* c = qobject_cast<frmGameOverCricket*>(&w);
        if (!c) return false;
        read(*c);
        c->lblClose_Click();
        return true;
    }

  private:
    template <class Window> void read(Window& w) {
        ++shown_.windows;
        for (int r = 1; r <= 2; ++r) {
            shown_.rows << w.lblGraphPlayer[size_t(r)]->text() + QLatin1Char('|') +
                               w.lblPlayerWins[size_t(r)]->text() + QLatin1Char('|') +
                               w.lblPlayerLoses[size_t(r)]->text();
            if (shown_.checkFit) checkFit(*w.lblGraphPlayer[size_t(r)], *w.lblPlayerWins[size_t(r)]);
        }
    }
    static void checkFit(const QLabel& name, const QLabel& wins) {
        const QFontMetrics fm(name.font());
        const int width = fm.horizontalAdvance(name.text());
        EXPECT_LE(width, name.contentsRect().width()) << name.text().toStdString() << " is cut";
        const QRect laid = QStyle::alignedRect(name.layoutDirection(), name.alignment(),
                                               QSize(width, fm.height()), name.contentsRect());
        const int nameRight = name.mapToGlobal(laid.topRight()).x();
        EXPECT_LT(nameRight, wins.mapToGlobal(QPoint(0, 0)).x())
            << name.text().toStdString() << " reaches the wins beside it";
    }
    Shown& shown_;
};

template <class Game> class EndOfGameTest : public GameRowTest<Game> {
  public:
    using GameRowTest<Game>::throwDarts;
    using GameRowTest<Game>::endTurn;
    using GameRowTest<Game>::key;
    QWidget* decoy() { return this->screen->picDecoy; }
    // The chalk-board numbers every Pint Battle turn draws, in order (the list repeats).
    void chalk(const std::vector<int>& numbers) {
        std::vector<float> values;
        for (int n : numbers)
            values.push_back(float(n - 1) / 20.0f + 0.025f);
        random = std::make_unique<platform::ScopedRandomSequence>(values);
    }
    std::unique_ptr<platform::ScopedRandomSequence> random;
};

TYPED_TEST_SUITE(EndOfGameTest, game_rows::All, game_rows::Name);

TYPED_TEST(EndOfGameTest, TheWindowListsTheWinAndTheLoss) {
    auto& s = this->loadWithAnnaAndBob();
    game_rows::Win<TypeParam>::Prepare(*this, s);
    this->start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    Shown shown;
    {
        End_Answerer answers(shown);
        game_rows::Win<TypeParam>::Play(*this, s);
        if (G_Game.Game_In_Progress) this->endTurn(); // the game's last darts end with the turn
        this->settle();
    }
    EXPECT_EQ(shown.windows, 1);
    EXPECT_EQ(shown.rows, (QStringList{QStringLiteral("Anna|1|0"), QStringLiteral("Bob|0|1")}));
    if (const char* heading = game_rows::Win<TypeParam>::heading) {
        EXPECT_EQ(shown.heading, QString::fromLatin1(heading));
    }
    EXPECT_FALSE(G_Game.Game_In_Progress);
}

TYPED_TEST(EndOfGameTest, TheLongestNamesFitTheWindow) {
    auto& s = this->loadScreen();
    const QString names[] = {QStringLiteral("WMWMWMWMWMW"), QStringLiteral("MWMWMWMWMWM")};
    s.cboPlayer[1]->setEditText(names[0]);
    s.cboPlayer[2]->setEditText(names[1]);
    TypeParam::Fill(s);
    game_rows::Win<TypeParam>::Prepare(*this, s);
    this->start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    Shown shown;
    shown.checkFit = true;
    {
        End_Answerer answers(shown);
        game_rows::Win<TypeParam>::Play(*this, s);
        if (G_Game.Game_In_Progress) this->endTurn();
        this->settle();
    }
    EXPECT_EQ(shown.windows, 1);
    EXPECT_EQ(shown.rows, (QStringList{names[0] + QStringLiteral("|1|0"), names[1] + QStringLiteral("|0|1")}));
}

} // namespace
