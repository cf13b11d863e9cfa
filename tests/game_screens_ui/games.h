#pragma once
// The game screens as the tests over all the games see them: each game's screen, its Games menu
// caption, the title and body of its quit question, the word its save files are named by, and what
// START needs beyond two names in the first two player boxes. A typed test names its rows by the
// game.
#include "games/around_the_clock/ui/frm_atc.h"
#include "games/baseball/ui/frm_baseball.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/golf/ui/frm_golf.h"
#include "games/killer/ui/frm_killer.h"
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "games/shanghai/ui/frm_shanghai.h"
#include "games/x01/ui/frm_01.h"
#include "support/game_screen_fixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace game_rows {

// End Turn before any game is under way: off, on (a click is refused), or not shown at all.
enum class End_Turn { Off, On, Hidden };

struct X01 {
    static constexpr const char* name = "X01";
    static constexpr const char* caption = "'01";
    using Screen = frm01;
    static constexpr const char* quitTitle = "Exit '01";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "01";
    static constexpr End_Turn endTurn = End_Turn::On;
    static void Fill(Screen&) {}
};
struct Cricket {
    static constexpr const char* name = "Cricket";
    static constexpr const char* caption = "Cricket";
    using Screen = frmCricket;
    static constexpr const char* quitTitle = "Exit Cricket";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "Cricket";
    static constexpr End_Turn endTurn = End_Turn::Off;
    static void Fill(Screen&) {}
};
struct Around_The_Clock {
    static constexpr const char* name = "Around_The_Clock";
    static constexpr const char* caption = "ATC";
    using Screen = frmATC;
    static constexpr const char* quitTitle = "Exit ATC";
    static constexpr const char* quitBody = "Do you wish to QUIT this game and exit?";
    static constexpr const char* word = "ATC";
    static constexpr End_Turn endTurn = End_Turn::Off;
    static void Fill(Screen&) {}
};
struct Golf {
    static constexpr const char* name = "Golf";
    static constexpr const char* caption = "Golf";
    using Screen = frmGolf;
    static constexpr const char* quitTitle = "Exit Golf";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "Golf";
    static constexpr End_Turn endTurn = End_Turn::Hidden;
    static void Fill(Screen&) {}
};
struct Shanghai {
    static constexpr const char* name = "Shanghai";
    static constexpr const char* caption = "Shanghai";
    using Screen = frmShanghai;
    static constexpr const char* quitTitle = "Exit Shanghai";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "Shanghai";
    static constexpr End_Turn endTurn = End_Turn::Off;
    static void Fill(Screen&) {}
};
struct Baseball {
    static constexpr const char* name = "Baseball";
    static constexpr const char* caption = "Baseball";
    using Screen = frmBaseBall;
    static constexpr const char* quitTitle = "Exit Baseball";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "Baseball";
    static constexpr End_Turn endTurn = End_Turn::Hidden;
    static void Fill(Screen&) {}
};
struct Killer {
    static constexpr const char* name = "Killer";
    static constexpr const char* caption = "Killer";
    using Screen = frmKiller;
    static constexpr const char* quitTitle = "Exit Killer";
    static constexpr const char* quitBody = "Do you wish to QUIT this game and exit?";
    static constexpr const char* word = "Killer";
    static constexpr End_Turn endTurn = End_Turn::Off;
    static void Fill(Screen& s) {
        s.txtKillNumber[1]->setText(QStringLiteral("1"));
        s.txtKillNumber[2]->setText(QStringLiteral("2"));
    }
};
struct Pint_Battle {
    static constexpr const char* name = "Pint_Battle";
    static constexpr const char* caption = "Pint Battle";
    using Screen = frmPintBattle;
    static constexpr const char* quitTitle = "Exit Pint Battle";
    static constexpr const char* quitBody = "Do you wish to Quit this game and exit?";
    static constexpr const char* word = "PintBattle";
    static constexpr End_Turn endTurn = End_Turn::Off;
    static void Fill(Screen&) {}
};

using All = ::testing::Types<X01, Cricket, Around_The_Clock, Golf, Shanghai, Baseball, Killer, Pint_Battle>;
// The games played on the dartboard (Golf and Baseball take their scores by keys and cells).
using Dartboard = ::testing::Types<X01, Cricket, Around_The_Clock, Shanghai, Killer, Pint_Battle>;

// A failing row names its game.
struct Name {
    template <class Game> static std::string GetName(int) { return Game::name; }
};

} // namespace game_rows

// The game's screen in a program folder (GameScreenTest), loaded with Anna and Bob in the first two
// player boxes and whatever else the game's START needs.
template <class Game> class GameRowTest : public GameScreenTest<typename Game::Screen> {
  protected:
    typename Game::Screen& loadWithAnnaAndBob() {
        auto& s = this->loadScreen();
        s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
        s.cboPlayer[2]->setEditText(QStringLiteral("Bob"));
        Game::Fill(s);
        return s;
    }
    // The same, and START pressed.
    typename Game::Screen& startGame() {
        auto& s = loadWithAnnaAndBob();
        this->start();
        return s;
    }
};
