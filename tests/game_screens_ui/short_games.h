#pragma once
// A short game of each game that the player in the first box wins against the player in the
// second, and the heading of the end-of-game window's averages column (none in Cricket's own
// window). Prepare runs on the loaded screen before START, Play after it; a test type T gives
// throwDarts, endTurn, key and decoy as the game-screen fixtures do, and chalk (Pint Battle's drawn
// numbers). A game whose last darts end with the turn is over after one more End Turn.
#include "game_screens_ui/games.h"
#include "store/state_game.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStringList>

namespace game_rows {

// A digit typed on the screen and Enter, as Golf and Baseball take a score.
template <class Test> void keys(Test& t, int digit) {
    QKeyEvent d(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(t.decoy(), &d);
    t.key(Qt::Key_Return);
}

// A game of game_rows::All without its short game here fails to compile with this message.
template <class Game> struct Win {
    static_assert(
        sizeof(Game) == 0,
        "a game of game_rows::All has no short game: add template <> struct Win<the game's row> with "
        "heading, Prepare and Play in tests/game_screens_ui/short_games.h");
};
template <> struct Win<X01> {
    static constexpr const char* heading = "PPD";
    template <class T> static void Prepare(T&, frm01& s) {
        s.cbo01->setCurrentIndex(s.cbo01->findText(QStringLiteral("101")));
        s.optGameType[1]->click(); // one game only, double out
    }
    template <class T> static void Play(T& t, frm01&) { t.throwDarts({"T20", "S1", "D20"}); }
};
template <> struct Win<Cricket> {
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
template <> struct Win<Around_The_Clock> {
    static constexpr const char* heading = "MPR";
    template <class T> static void Prepare(T&, frmATC&) {}
    template <class T> static void Play(T& t, frmATC&) {
        for (int n = 1; n <= 21 && G_Game.Game_In_Progress; n += 3) {
            QStringList anna;
            for (int k = n; k < n + 3 && k <= 21; ++k)
                anna << (k == 21 ? QStringLiteral("SB") : QStringLiteral("S%1").arg(k));
            t.throwDarts(anna);
            if (!G_Game.Game_In_Progress) break;
            t.endTurn();
            t.throwDarts({"Miss", "Miss", "Miss"});
            t.endTurn();
        }
    }
};
template <> struct Win<Golf> {
    static constexpr const char* heading = "SPH";
    template <class T> static void Prepare(T&, frmGolf& s) { s.optHoles[2]->setChecked(true); } // front nine
    template <class T> static void Play(T& t, frmGolf&) {
        for (int hole = 1; hole <= 9; ++hole) {
            keys(t, 3);
            keys(t, 5);
        }
    }
};
template <> struct Win<Shanghai> {
    static constexpr const char* heading = "MPR";
    template <class T> static void Prepare(T&, frmShanghai&) {}
    template <class T> static void Play(T& t, frmShanghai& s) {
        const QString n = QString::number(s.game().state().Round_Number);
        t.throwDarts({"S" + n, "D" + n, "T" + n}); // a Shanghai wins at once
    }
};
template <> struct Win<Baseball> {
    static constexpr const char* heading = "RPI";
    template <class T> static void Prepare(T&, frmBaseBall&) {}
    template <class T> static void Play(T& t, frmBaseBall&) {
        for (int inning = 1; inning <= 9; ++inning) {
            keys(t, 1);
            keys(t, 0);
        }
    }
};
template <> struct Win<Killer> {
    static constexpr const char* heading = "Taken";
    template <class T> static void Prepare(T&, frmKiller& s) { s.optLives[0]->setChecked(true); } // 2 lives
    template <class T> static void Play(T& t, frmKiller&) {
        t.throwDarts({"D1", "D2", "D2"});
    } // a Killer, then Bob out
};
template <> struct Win<Pint_Battle> {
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

} // namespace game_rows
