// The tournament screen: seeding at START, names moved through the bracket by the pointer and by
// F4, the keys, the champion and the quit question.
#include "store/state_achievements.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"
#include "tournament_ui/tournament_fixture.h"

#include "competitions/tournament_settings.h"
#include "competitions/ui/frm_winner.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

using platform::ui::ModalScript;

TEST_F(TournamentScreenTest, LoadTakesTheSavedDefaults) {
    Tournament_Defaults().Random = 1;
    G_Game.Number_Of_Players = 6;
    G_Sounds.Mute_Sounds = false;
    Test_Stage::Give_Sound("Tournament", "Tourny Start", path("Sounds/Tourny Start.wav"));
    openScreen();
    EXPECT_EQ(sound->playedWavs(), QStringList{path("Sounds/Tourny Start.wav")});
    EXPECT_EQ(screen->txtTournName->text(), "Friday Open");
    EXPECT_TRUE(screen->chkRandom->isChecked());
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_TRUE(Test_Stage::headerOver(screen));
    EXPECT_FALSE(G_Game.Tournament_In_Progress);
    for (int b = 0; b < 30; ++b) EXPECT_TRUE(box(b).isEmpty()) << b;
}

TEST_F(TournamentScreenTest, StartSeedsRoundOneOneAgainstFiveAndSoOn) {
    struct Case {
        const char* name;
        QStringList players; // player boxes 1..8
        QStringList round;   // boxes 0..7
        int number;
    };
    const Case cases[] = {
        // With no name the number of players stays what it was (2 after the load).
        {"no names after the load", {}, {"Player 1", "", "Player 2", "", "", "", "", ""}, 2},
        {"seven names", {"A", "B", "C", "D", "E", "F", "G"}, {"A", "E", "B", "F", "C", "G", "D", ""}, 7},
        {"boxes 1, 2 and 5", {"Ann", "Bob", "", "", "Eve"}, {"Ann", "Eve", "Bob", "", "Player 3", "", "Player 4", ""}, 5},
        {"eight names", {"A", "B", "C", "D", "E", "F", "G", "H"}, {"A", "E", "B", "F", "C", "G", "D", "H"}, 8},
        {"name kept as typed", {" Ann", "Bob"}, {" Ann", "", "Bob", "", "", "", "", ""}, 2},
        {"no names keep the last number", {}, {"Player 1", "", "Player 2", "", "", "", "", ""}, 2},
    };
    openScreen();
    for (const Case& c : cases) {
        start(c.players);
        EXPECT_EQ(firstRound(), c.round) << c.name;
        EXPECT_EQ(G_Game.Number_Of_Players, c.number) << c.name;
        EXPECT_TRUE(G_Game.Tournament_In_Progress) << c.name;
    }
}

TEST_F(TournamentScreenTest, RandomOrderDrawsSeedsUntilEachIsTaken) {
    openScreen();
    screen->chkRandom->setChecked(true);
    // Int(4 r) + 1: 4, 4 (again), 1, 3, 2.
    *draws = {0.8f, 0.9f, 0.1f, 0.6f, 0.3f};
    start({"A", "B", "C", "D"});
    EXPECT_EQ(firstRound(), QStringList({"D", "", "A", "", "C", "", "B", ""}));
    EXPECT_TRUE(draws->empty());
}

TEST_F(TournamentScreenTest, DuplicatePlayerStopsStart) {
    openScreen();
    start({"Ann", "Bob"});
    ModalScript script;
    script.then([](QWidget& w) {
        auto* m = qobject_cast<frmMessage*>(&w);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->lblMessageTitle->text(), "Same Player Twice");
        m->lblOK_Click();
    });
    start({"Cid", "Dan", "cid"});
    EXPECT_EQ(firstRound(), QStringList({"Ann", "", "Bob", "", "", "", "", ""})) << "the bracket stays as it was";
}

TEST_F(TournamentScreenTest, OnlyAPickFromAPlayerListHandsTheFocusToTheSink) {
    openScreen();
    screen->activateWindow();
    flushEvents();
    QComboBox* first = screen->cboPlayer[1];
    QComboBox* second = screen->cboPlayer[2];
    for (QComboBox* b : {first, second}) {
        b->clear();
        b->addItems({QStringLiteral("Bob"), QStringLiteral("Cat")});
        b->setCurrentIndex(-1);
    }
    const auto type = [](const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    };
    // A listed name typed into box 1, then a click into box 2: box 2 keeps the focus and takes what
    // is typed next.
    first->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    type(QStringLiteral("Bob"));
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), second);
    type(QStringLiteral("Cat"));
    EXPECT_EQ(first->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(second->currentText(), QStringLiteral("Cat"));
    flushEvents();

    // A name picked from box 1's list sends the focus to the sink.
    first->showPopup();
    ASSERT_TRUE(first->view()->isVisible());
    first->view()->setCurrentIndex(first->model()->index(1, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first->view(), &enter);
    EXPECT_EQ(first->currentText(), QStringLiteral("Cat"));
    EXPECT_EQ(QApplication::focusWidget(), screen->picDecoy);
}

TEST_F(TournamentScreenTest, DragHighlightsOnlyTheNextBoxAndMovesTheLoser) {
    openScreen();
    start({"A", "B", "C", "D", "E", "F", "G", "H"});
    // Pressing box 4 and passing over invalid boxes changes none of them.
    drag(4, 14, {12, 13, 15, 20, 14});
    EXPECT_EQ(box(14), "C");
    EXPECT_EQ(box(8), "G") << "the partner of box 4 (box 5) goes to the losers' box 8";
    EXPECT_EQ(colour(14), frmTournament::Own_Colour(14)) << "the drop box returns to its own colour";
    EXPECT_EQ(colour(12), frmTournament::Own_Colour(12));

    // The highlight while the pointer is over a valid box, gone when it leaves.
    screen->txtStart_MouseDown(6);
    screen->txtStart_DragOver(15, true);
    EXPECT_EQ(colour(15), frmTournament::Highlight_Colour());
    screen->txtStart_DragOver(13, true);
    EXPECT_EQ(colour(13), frmTournament::Own_Colour(13));
    screen->txtStart_DragOver(15, false);
    EXPECT_EQ(colour(15), frmTournament::Own_Colour(15));
    EXPECT_EQ(screen->Drag_State, "Exit Drag");
    // Released elsewhere: nothing moves.
    screen->txtStart_DragDrop(15);
    EXPECT_TRUE(box(15).isEmpty());

    // A pointer move over the screen with no button held ends a stray drag: no highlight until the
    // next drag begins.
    screen->txtStart_MouseDown(6);
    screen->txtStart_DragOver(15, true);
    screen->Form_MouseMove();
    EXPECT_EQ(colour(15), frmTournament::Own_Colour(15));
    EXPECT_EQ(screen->Drag_State, "Cancel Drag");
    screen->txtStart_DragOver(15, true);
    EXPECT_EQ(colour(15), frmTournament::Own_Colour(15));
    screen->txtStart_DragDrop(15);
    EXPECT_TRUE(box(15).isEmpty());

    // A drop on a box that is not the next one, or on the background, is ignored.
    drag(0, 13);
    drag(0, -1);
    EXPECT_TRUE(box(13).isEmpty());
    EXPECT_TRUE(box(12).isEmpty());
    EXPECT_TRUE(box(10).isEmpty());
}

TEST_F(TournamentScreenTest, LosersSideOnlyFilledByTheRules) {
    openScreen();
    start({"A", "B", "C", "D", "E", "F", "G", "H"});
    drag(0, 12);
    drag(2, 13);
    drag(12, 20);
    EXPECT_EQ(box(16), "B") << "loser of 12/13";
    // Box 16 can be dragged, but nothing can be dropped into it.
    drag(20, 16);
    drag(8, 16);
    EXPECT_EQ(box(16), "B");
}

TEST_F(TournamentScreenTest, F4AdvancesTheWinnerAndFocusFollows) {
    openScreen();
    start({"Ann", "Cid", "Bob", "Dan"});
    // Box 2 and 3 are typed over (first-round boxes take typed names).
    screen->txtStart[2]->setText("Ann");
    screen->txtStart[3]->setText("Bob");
    // Typed names reach the bracket through the box's edit signal.
    emit screen->txtStart[2]->textEdited("Ann");
    emit screen->txtStart[3]->textEdited("Bob");
    focus(2);
    key(Qt::Key_F4);
    EXPECT_EQ(box(13), "Ann");
    EXPECT_EQ(box(11), "Bob");
    EXPECT_EQ(screen->CurTextBox, 13);
    EXPECT_TRUE(screen->WinData.isEmpty());
    EXPECT_EQ(colour(13), frmTournament::Flash_Colour());
    screen->tmrBoxSelected_Timer();
    EXPECT_EQ(colour(13), frmTournament::Own_Colour(13));

    focus(29);
    key(Qt::Key_F4);
    EXPECT_EQ(screen->CurTextBox, 29) << "box 29 has no next box";
    EXPECT_TRUE(box(29).isEmpty());
}

TEST_F(TournamentScreenTest, ArrowKeysFollowTheBracket) {
    struct Case {
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {8, Qt::Key_Up, 7},     {7, Qt::Key_Down, 8},   {0, Qt::Key_Up, 0},     {22, Qt::Key_Left, 17},
        {25, Qt::Key_Left, 20}, {29, Qt::Key_Left, 27}, {4, Qt::Key_Right, 14}, {28, Qt::Key_Right, 28},
    };
    openScreen();
    start({"A", "B"});
    for (const Case& c : cases) {
        focus(c.from);
        key(c.key);
        EXPECT_EQ(screen->CurTextBox, c.to) << "from " << c.from << " key " << c.key;
    }
}

namespace {
// One drag of a whole bracket played by the pointer.
struct Path {
    int from, to;
};
// Winners' round 1: Ann, Bob, Cid, Dan win; Eve, Fay, Gus, Hal go to the losers' side; Ann wins the
// winners' final and Eve reaches the losers' final.
const Path toTheLosersFinal[] = {{0, 12}, {2, 13}, {4, 14}, {6, 15}, {12, 20}, {14, 21}, {20, 24},
                                 // losers: 8 Gus / 9 Hal / 10 Eve / 11 Fay
                                 {10, 19}, {8, 17}, {16, 22}, {19, 23}, {23, 27}};
} // namespace

TEST_F(TournamentScreenTest, WholeTournamentToTheChampion) {
    struct Case {
        const char* name;
        bool grandFinalFromLosers;
        const char* champion;
        int achievement;
    };
    const Case cases[] = {
        {"winners' side champion", false, "Ann", 24},
        {"losers' side champion", true, "Eve", 25},
    };
    for (const Case& c : cases) {
        openScreen();
        G_Awards.Achievement_Id = 0;
        start({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal"});
        for (const Path& p : toTheLosersFinal) drag(p.from, p.to);
        EXPECT_EQ(box(24), "Ann") << c.name;
        EXPECT_EQ(box(26), "Cid") << c.name << ": loser of the winners' final";
        EXPECT_EQ(box(27), "Eve") << c.name;
        drag(27, 29);
        EXPECT_EQ(box(29), "Eve") << c.name;
        EXPECT_EQ(box(25), "Eve") << c.name << ": the losers' champion stands in the grand final";

        QString shown;
        int pulse = 0;
        {
            ModalScript script;
            script.then([&](QWidget& w) {
                auto* winner = qobject_cast<frmWinner*>(&w);
                ASSERT_TRUE(winner) << w.metaObject()->className();
                shown = winner->lblName->text();
                pulse = winner->Pulse_Level;
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(winner, &esc);
            });
            drag(c.grandFinalFromLosers ? 25 : 24, 28);
        }
        EXPECT_EQ(shown, c.champion) << c.name;
        EXPECT_EQ(pulse, 255) << c.name;
        EXPECT_EQ(box(28), c.champion) << c.name;
        EXPECT_EQ(G_Awards.Achievement_Id, c.achievement) << c.name;
        EXPECT_EQ(G_Awards.Achievement_Player, c.champion) << c.name;
        EXPECT_TRUE(screen->imgWinner->isVisibleTo(screen)) << c.name;
        EXPECT_EQ(colour(25), frmTournament::Own_Colour(25)) << c.name << ": box 25 keeps its yellow";

        // Locked: nothing moves any more, by pointer or keys.
        for (int b = 0; b < 30; ++b) EXPECT_FALSE(screen->txtStart[std::size_t(b)]->isEnabled()) << b;
        const int current = screen->CurTextBox;
        screen->txtStart_MouseDown(24);
        screen->txtStart_DragOver(28, true);
        screen->txtStart_DragDrop(28);
        key(Qt::Key_F4);
        key(Qt::Key_Left);
        EXPECT_EQ(box(28), c.champion) << c.name;
        EXPECT_EQ(screen->CurTextBox, current) << c.name;
        EXPECT_TRUE(G_Game.Tournament_In_Progress) << c.name << ": the flag stays until the screen closes";

        G_Game.Tournament_In_Progress = false;
        screen->Unload();
        flushEvents();
    }
}

// The bracket closed while the champion's window waits is gone when the window returns, and
// nothing of the champion's steps runs after it: no award, no winner's picture, no song.
TEST_F(TournamentScreenTest, ClosedDuringTheChampionsWindowTheRestStops) {
    G_Sounds.Play_Victory_Song = true;
    openScreen();
    G_Awards.Achievement_Id = 0;
    start({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal"});
    for (const Path& p : toTheLosersFinal) drag(p.from, p.to);
    drag(27, 29);
    songs.clear();
    {
        ModalScript script;
        script.then([&](QWidget& w) {
            const QPointer<QWidget> winner(&w);
            ASSERT_TRUE(qobject_cast<frmWinner*>(&w)) << w.metaObject()->className();
            G_Game.Tournament_In_Progress = false;
            screen->Unload();
            flushEvents();
            EXPECT_FALSE(screen) << "the bracket goes during the wait";
            if (winner) winner->close();
        });
        drag(24, 28);
    }
    EXPECT_FALSE(screen);
    EXPECT_EQ(G_Awards.Achievement_Id, 0) << "no award after the bracket closed";
    EXPECT_TRUE(songs.isEmpty()) << songs.join(QLatin1Char(',')).toStdString();
}

TEST_F(TournamentScreenTest, VictorySongsFollowTheWinners) {
    G_Sounds.Play_Victory_Song = true;
    openScreen();
    start({"Ann", "Bob"});
    drag(0, 12);
    focus(2);
    key(Qt::Key_F4);
    EXPECT_EQ(songs, QStringList({"Ann", "Bob"}));
}

TEST_F(TournamentScreenTest, EscAsksOnlyWhileATournamentRuns) {
    // Not running: closes at once (an unexpected popup would fail the test).
    openScreen();
    key(Qt::Key_Escape);
    flushEvents();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(stage.returned());

    struct Case {
        const char* name;
        bool yes;
    };
    for (const Case& c : {Case{"No keeps the bracket", false}, Case{"Yes closes", true}}) {
        shell.calls.clear();
        openScreen();
        start({"Ann", "Bob"});
        drag(0, 12);
        QString title, body;
        {
            ModalScript script;
            script.then([&](QWidget& w) {
                auto* m = qobject_cast<frmMessage*>(&w);
                ASSERT_TRUE(m);
                title = m->lblMessageTitle->text();
                body = G_Popup.Message_Text;
                if (c.yes) m->lblYes_Click();
                else m->lblNo_Click();
            });
            key(Qt::Key_Escape);
        }
        flushEvents();
        EXPECT_EQ(title, "Exit Tournament") << c.name;
        EXPECT_EQ(body, "Are you sure you wish to exit?\r\nAll data will be lost.") << c.name;
        if (c.yes) {
            EXPECT_FALSE(screen) << c.name;
            EXPECT_FALSE(G_Game.Tournament_In_Progress) << c.name;
            EXPECT_TRUE(stage.returned()) << c.name;
        } else {
            ASSERT_TRUE(screen) << c.name;
            EXPECT_EQ(box(12), "Ann") << c.name;
            EXPECT_TRUE(G_Game.Tournament_In_Progress) << c.name;
            G_Game.Tournament_In_Progress = false;
            screen->Unload();
            flushEvents();
        }
    }
}

TEST_F(TournamentScreenTest, RegisteredUnderTheGamesMenuCaption) {
    Menus::Clear_Screen_Registry();
    Register_Tournament_Screen();
    GameScreen* s = Menus::Create_Game_Screen(QStringLiteral("Tournament"));
    ASSERT_TRUE(qobject_cast<frmTournament*>(s));
    EXPECT_EQ(s->objectName(), "frmTournament");
    delete s;
    Menus::Clear_Screen_Registry();
}

// The keyboard symbol beside the tournament's name takes the theme's text colour, as the other
// labels of the settings panel do, on a dark theme and on a light one.
TEST_F(TournamentScreenTest, KeyboardSymbolTakesTheThemeTextColour) {
    struct Theme {
        const char* name;
        int background, text; // blue-green-red
    };
    frmTournament& s = openScreen();
    for (const Theme& t : {Theme{"Midnight", 0x442A1F, 0xFFFFFF}, Theme{"Daylight", 0xF4EEE8, 0x1A1A1A}}) {
        SCOPED_TRACE(t.name);
        G_Colours.Color_Background = t.background;
        G_Colours.Color_Text = t.text;
        Menus::Set_Form_Colors();
        ASSERT_EQ(s.lblKB->parentWidget(), s.fraSettings);
        const QImage panel = s.fraSettings->grab().toImage();
        const QColor want = Menus::Theme_Color(t.text);
        int inks = 0;
        const QRect glyph = s.lblKB->geometry() & panel.rect();
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QColor c = panel.pixelColor(x, y);
                if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                        std::abs(c.blue() - want.blue()) <= 60)
                    ++inks;
            }
        EXPECT_GE(inks, 20) << "the symbol drawn in the theme's text colour";
    }
}
