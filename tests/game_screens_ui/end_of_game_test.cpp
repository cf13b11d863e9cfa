// The end of a game as every game screen brings it, checked over all the games at once: Anna wins a
// short game against Bob, and the end-of-game window lists both with the win and the loss, under the
// game's own heading for the average; the game is over. Each game's own test checks its averages,
// statistics and records.
#include "game_screens_ui/games.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/random_source.h"
#include "shell/ui/frm_game_over.h"
#include "store/globals.h"

#include <QComboBox>
#include <QRadioButton>

#include <memory>

namespace {

template <class Test> void keys(Test& t, int digit) {
    QKeyEvent d(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(t.decoy(), &d);
    t.key(Qt::Key_Return);
}

// How Anna wins each game quickly, and the window's heading over the averages (none in Cricket's).
template <class Game> struct Win;
template <> struct Win<game_rows::X01> {
    static constexpr const char* heading = "PPD";
    template <class T> static void Prepare(T&, frm01& s) {
        s.cbo01->setCurrentIndex(s.cbo01->findText(QStringLiteral("101")));
        s.optGameType[1]->click(); // one game only, double out
    }
    template <class T> static void Play(T& t, frm01&) { t.throwDarts({"T20", "S1", "D20"}); }
};
template <> struct Win<game_rows::Cricket> {
    static constexpr const char* heading = nullptr;
    template <class T> static void Prepare(T&, frmCricket&) {}
    template <class T> static void Play(T& t, frmCricket&) {
        for (const QStringList& anna : {QStringList{"T20", "T19", "T18"}, QStringList{"T17", "T16", "T15"}}) {
            t.throwDarts(anna);
            t.endTurn();
            t.throwDarts({"Miss", "Miss", "Miss"});
            t.endTurn();
        }
        t.throwDarts({"DB", "SB"}); // the bull closed, every target is Anna's
    }
};
template <> struct Win<game_rows::Around_The_Clock> {
    static constexpr const char* heading = "MPR";
    template <class T> static void Prepare(T&, frmATC&) {}
    template <class T> static void Play(T& t, frmATC&) {
        for (int n = 1; n <= 21 && G.Game_In_Progress; n += 3) {
            QStringList anna;
            for (int k = n; k < n + 3 && k <= 21; ++k)
                anna << (k == 21 ? QStringLiteral("SB") : QStringLiteral("S%1").arg(k));
            t.throwDarts(anna);
            if (!G.Game_In_Progress) break;
            t.endTurn();
            t.throwDarts({"Miss", "Miss", "Miss"});
            t.endTurn();
        }
    }
};
template <> struct Win<game_rows::Golf> {
    static constexpr const char* heading = "SPH";
    template <class T> static void Prepare(T&, frmGolf& s) { s.optHoles[2]->setChecked(true); } // front nine
    template <class T> static void Play(T& t, frmGolf&) {
        for (int hole = 1; hole <= 9; ++hole) {
            keys(t, 3);
            keys(t, 5);
        }
    }
};
template <> struct Win<game_rows::Shanghai> {
    static constexpr const char* heading = "MPR";
    template <class T> static void Prepare(T&, frmShanghai&) {}
    template <class T> static void Play(T& t, frmShanghai& s) {
        const QString n = QString::number(s.game().state().Round_Number);
        t.throwDarts({"S" + n, "D" + n, "T" + n}); // a Shanghai wins at once
    }
};
template <> struct Win<game_rows::Baseball> {
    static constexpr const char* heading = "RPI";
    template <class T> static void Prepare(T&, frmBaseBall&) {}
    template <class T> static void Play(T& t, frmBaseBall&) {
        for (int inning = 1; inning <= 9; ++inning) {
            keys(t, 1);
            keys(t, 0);
        }
    }
};
template <> struct Win<game_rows::Killer> {
    static constexpr const char* heading = "Taken";
    template <class T> static void Prepare(T&, frmKiller& s) { s.optLives[0]->setChecked(true); } // 2 lives
    template <class T> static void Play(T& t, frmKiller&) {
        t.throwDarts({"D1", "D2", "D2"});
    } // a Killer, then Bob out
};
template <> struct Win<game_rows::Pint_Battle> {
    static constexpr const char* heading = "MPD";
    template <class T> static void Prepare(T& t, frmPintBattle&) { t.chalk({20, 1, 18}); }
    template <class T> static void Play(T& t, frmPintBattle&) {
        for (int turn = 1; turn <= 2; ++turn) {
            t.throwDarts({"T20", "T1", "T18"});
            t.endTurn();
            t.throwDarts({"Miss", "Miss", "Miss"});
            t.endTurn();
        }
        t.throwDarts({"T20"}); // a full glass while Bob is out of reach
    }
};

// What the end-of-game window showed: its heading and "name|wins|losses" of rows 1 and 2.
struct Shown {
    QString heading;
    QStringList rows;
    int windows = 0;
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
        for (int r = 1; r <= 2; ++r)
            shown_.rows << w.lblGraphPlayer[size_t(r)]->text() + QLatin1Char('|') +
                               w.lblPlayerWins[size_t(r)]->text() + QLatin1Char('|') +
                               w.lblPlayerLoses[size_t(r)]->text();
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
    Win<TypeParam>::Prepare(*this, s);
    this->start();
    ASSERT_TRUE(G.Game_In_Progress);
    Shown shown;
    {
        End_Answerer answers(shown);
        Win<TypeParam>::Play(*this, s);
        if (G.Game_In_Progress) this->endTurn(); // the game's last darts end with the turn
        this->settle();
    }
    EXPECT_EQ(shown.windows, 1);
    EXPECT_EQ(shown.rows, (QStringList{QStringLiteral("Anna|1|0"), QStringLiteral("Bob|0|1")}));
    if (const char* heading = Win<TypeParam>::heading) {
        EXPECT_EQ(shown.heading, QString::fromLatin1(heading));
    }
    EXPECT_FALSE(G.Game_In_Progress);
}

} // namespace
