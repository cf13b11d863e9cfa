// The program folder after a session, byte for byte. Each row starts the program as Vantorel's main
// does (the shipped folder with Ann and Bob added, merged and read by the loading sequence, every
// screen registered), under a fixed clock and fixed random numbers, with sounds recorded and every
// window answered as a user would. A game row opens its game from the Games menu, plays a short game
// to its end (end-of-game window, records, awards), starts a second one, saves it from the Games
// menu and leaves it with Exit; the settings row changes a default on every panel and saves it,
// switches a sound and saves the sounds, chooses a background and saves the images. Then every file
// below Data, Players and Saves must equal the row's golden in tests/fixtures/played (see
// support/golden_folder.h), and the windows shown and the sounds played must equal its events.txt.
//
// The goldens are what the program wrote before the games were described in one list; they change
// only with a deliberate change of what the program writes. To write them anew (the start row first,
// the others are kept as their differences from it):
//   VANTOREL_PLAYED_OUT=/tmp/played build/tests/test_game_screens_ui --gtest_filter='Played*'
//   diff -r tests/fixtures/played /tmp/played      # look at every difference
//   rm -r tests/fixtures/played && cp -r /tmp/played tests/fixtures/played
// A game added to the list writes only its own row, the others' left as they are: into an empty
// folder (without a start row there, the row is kept as its differences from the kept start row),
// filtered to its row's name in game_rows::All (games.h); the row's folder is that name in lower case:
//   rm -rf /tmp/played-new && VANTOREL_PLAYED_OUT=/tmp/played-new \
//     build/tests/test_game_screens_ui --gtest_filter='PlayedGame/<Row>.*'
//   cp -r /tmp/played-new/<row> tests/fixtures/played/
#include "competitions/ui/frm_ladder.h"
#include "competitions/ui/frm_practice.h"
#include "competitions/ui/frm_tournament.h"
#include "competitions/ui/frm_winner.h"
#include "computer/ui/computer_screens.h"
#include "game_list/ui/game_screens.h"
#include "game_screens_ui/games.h"
#include "game_screens_ui/short_games.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/clock_source.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "players/ui/frm_load_game.h"
#include "players/ui/frm_setup_player.h"
#include "players/ui/frm_stats.h"
#include "settings/ui/admin_screens.h"
#include "settings/ui/frm_image_setup.h"
#include "settings/ui/frm_setup_sound.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/frm_menu_setup.h"
#include "shell/ui/frm_unlocked.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/store_hooks.h"
#include "store/error_report.h"
#include "store/settings_screen_model.h"
#include "store/state_achievements.h"
#include "store/state_game.h"
#include "support/golden_files.h"
#include "support/golden_folder.h"
#include "support/started_program_ui.h"
#include "support/tournament_drag_ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <memory>
#include <string>

namespace {

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// What the sound player window is asked to play (waited sounds, songs): the file below the
// program folder, and whether the program waits for it.
class Listing_Sound_Player : public File_IO::Sound_Player {
  public:
    QStringList played;
    void play_sound_bank(const QString& path, bool wait) override {
        played << QStringLiteral("player %1%2")
                      .arg(QDir(platform::appPath()).relativeFilePath(path),
                           wait ? QStringLiteral(" (waited)") : QString());
    }
};

// Every window of the session answered as a user would, and logged: messages (Yes to a question),
// the description of a saved game (as suggested), the end-of-game windows (closed), the champion's
// screen and the award popup (Esc, which records the award).
class Session_Answerer : public Modal_Answerer {
  protected:
    bool answerOwn(QWidget& w) override {
        if (auto* input = qobject_cast<frmInput*>(&w)) {
            log << QStringLiteral("Input|%1|%2")
                       .arg(input->lblTitleText->text(), input->txtDescription->text());
            input->lblSave_Click();
            return true;
        }
        if (auto* c = qobject_cast<frmGameOverCricket*>(&w)) {
            log << QStringLiteral("GameOverCricket");
            c->lblClose_Click();
            return true;
        }
        if (qobject_cast<frmWinner*>(&w)) {
            log << QStringLiteral("Winner");
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
            return true;
        }
        if (qobject_cast<frmUnlocked*>(&w)) {
            log << QStringLiteral("Unlocked|%1|%2")
                       .arg(G_Awards.Achievement_Player)
                       .arg(G_Awards.Achievement_Id);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
            return true;
        }
        return false;
    }
};

class PlayedFolder : public StartedProgramTest {
  protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        // What Vantorel's main installs, but sounds are recorded and the start-up update check and
        // the welcome screen stay the started program's stand-ins.
        File_IO::Set_Sound_Player(&player);
        Install_Unlocked_Popup();
        previousReporter = File_IO::Set_Error_Reporter({});
        Install_Store_Hooks();
        game_list::Register_Screens();
        Register_Load_Game();
        CPU_Player::Install_Computer_Screens();
        Install_Player_Screens();
        Install_View_Screens();
        Install_Ladder_Screen();
        Install_Image_Set_Screen();
        Menus::Install_Admin_Screens();
        File_IO::Set_Settings_Screen(nullptr); // a stand-in left by another test's loading
        Settings_Screen_UI::Install_Settings_Screen();
        addPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    }
    void TearDown() override {
        answers.reset();
        File_IO::Unlocked_Popup_Hook() = nullptr;
        game_screen_fixture::removeStoreHooks();
        store::Reset_Players_Hooks();
        StartedProgramTest::TearDown();
        File_IO::Set_Sound_Player(nullptr);
        File_IO::Set_Settings_Screen(nullptr);
        File_IO::Set_Settings_Screen_Factory({});
        File_IO::Set_Error_Reporter(previousReporter);
        frmSetupSound::File_Chooser = nullptr;
    }

    void startProgram() {
        answers = std::make_unique<Session_Answerer>();
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    frmHeader& header() { return *Menus::Header(); }
    frmMenuGames& gamesMenu() {
        return static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games));
    }
    // A Games menu item chosen as the user does: the menu opened from the header, the item clicked.
    void chooseGame(const QString& caption) {
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        const int item = gamesMenu().Game_Item(caption);
        ASSERT_GE(item, 0) << caption.toStdString();
        gamesMenu().lblGameSelect_Click(item);
        settle();
    }
    static void settle() { game_screen_fixture::settle(); }

    // Compares the folder with the row's golden, or writes the golden when asked to.
    void compareWithGolden(const QString& row) {
        ASSERT_TRUE(answers);
        QStringList events{QStringLiteral("windows:")};
        for (const QString& e : answers->log)
            events << QStringLiteral("  ") + oneLine(e);
        events << QStringLiteral("sounds:");
        for (const auto& r : sound->requests)
            if (r.kind == platform::SoundRecorder::Kind::PlayWav ||
                r.kind == platform::SoundRecorder::Kind::Play)
                events << QStringLiteral("  %1 %2").arg(r.kind == platform::SoundRecorder::Kind::PlayWav
                                                            ? QStringLiteral("wav")
                                                            : QStringLiteral("play"),
                                                        QDir(dir.path()).relativeFilePath(r.path));
        for (const QString& p : player.played)
            events << QStringLiteral("  ") + p;
        QByteArray eventBytes;
        for (const QString& e : events)
            eventBytes += e.toUtf8() + '\n';

        const QString set = golden::Fixture_Path(QStringLiteral("played"));
        if (const QString out = qEnvironmentVariable("VANTOREL_PLAYED_OUT"); !out.isEmpty()) {
            const QString base = QFileInfo::exists(out + QStringLiteral("/start/files.txt")) ? out : set;
            const QStringList problems = golden::Write_Golden(dir.path(), out, row, base);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
            QFile f(out + QLatin1Char('/') + row + QStringLiteral("/events.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(eventBytes);
            GTEST_SKIP() << "golden written to " << (out + QLatin1Char('/') + row).toStdString();
        }
        // How to write this row's golden alone, for a failing message.
        const std::string writeIt =
            "to write this row alone: rm -rf /tmp/played-new && VANTOREL_PLAYED_OUT=/tmp/played-new "
            "build/tests/test_game_screens_ui --gtest_filter='" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "', look at /tmp/played-new/" +
            row.toStdString() + " and copy it: cp -r /tmp/played-new/" + row.toStdString() +
            " tests/fixtures/played/";
        if (!QFileInfo::exists(set + QLatin1Char('/') + row + QStringLiteral("/events.txt"))) {
            ADD_FAILURE() << "row " << row.toStdString() << " has no golden (tests/fixtures/played/"
                          << row.toStdString() << "/ with its events.txt); " << writeIt;
            return;
        }
        const QStringList problems = golden::Compare_With_Golden(dir.path(), set, row);
        EXPECT_TRUE(problems.isEmpty())
            << "row " << row.toStdString() << ":\n"
            << problems.join(QLatin1Char('\n')).toStdString() << "\nif the change is meant, " << writeIt;
        EXPECT_EQ(
            golden::First_Difference(
                golden::Bytes_Of(set + QLatin1Char('/') + row + QStringLiteral("/events.txt")), eventBytes),
            "")
            << "row " << row.toStdString()
            << ": the windows and sounds differ from events.txt; if the change "
            << "is meant, " << writeIt;
    }

    platform::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(20, 0))};
    platform::ScopedRandomSequence random{{0.15f, 0.62f, 0.38f, 0.91f, 0.07f, 0.44f, 0.73f, 0.29f}};
    Listing_Sound_Player player;
    std::unique_ptr<Session_Answerer> answers;
    File_IO::Error_Reporter previousReporter;
};

} // namespace

// ---- Start-up alone (the base of the other rows: its suite runs first) ------------------------------

TEST_F(PlayedFolder, StartUpLeavesTheFolderAsBefore) {
    startProgram();
    compareWithGolden(golden::kBaseRow);
}

namespace {

// ---- The games -----------------------------------------------------------------------------------

// The start of a second game, left unfinished: the first player's turn and part of the second's.
template <class Game> struct Unfinished {
    template <class T> static void Play(T& t, typename Game::Screen&) {
        t.throwDarts({"S20", "T5", "S1"});
        t.endTurn();
        t.throwDarts({"S19"});
    }
};
// '01 against the computer: its darts land after Ann's End Turn, its turn ends with the next End
// Turn, and Ann throws again.
template <> struct Unfinished<game_rows::X01> {
    template <class T> static void Play(T& t, frm01&) {
        t.throwDarts({"S20", "T5", "S1"});
        t.endTurn();
        t.endTurn();
        t.throwDarts({"S19"});
    }
};
template <> struct Unfinished<game_rows::Golf> {
    template <class T> static void Play(T& t, frmGolf&) {
        game_rows::keys(t, 4);
        game_rows::keys(t, 3);
        game_rows::keys(t, 5);
    }
};
template <> struct Unfinished<game_rows::Baseball> {
    template <class T> static void Play(T& t, frmBaseBall&) {
        game_rows::keys(t, 2);
        game_rows::keys(t, 1);
        game_rows::keys(t, 3);
    }
};
template <> struct Unfinished<game_rows::Killer> {
    template <class T> static void Play(T& t, frmKiller&) {
        t.throwDarts({"D1", "S7", "D1"});
        t.endTurn();
        t.throwDarts({"S2"});
    }
};

template <class Game> class PlayedGame : public PlayedFolder {
  public:
    using Screen = typename Game::Screen;
    Screen& screen() {
        auto* s = qobject_cast<Screen*>(G_Game.Current_Form);
        EXPECT_NE(s, nullptr) << "the game's screen is the main screen";
        return *s;
    }
    // What the short games need of a test.
    QWidget* decoy() { return screen().picDecoy; }
    void throwDart(const QString& mark) {
        const auto [x, y] = game_screen_fixture::boardPoint(mark);
        screen().imgDartBoard_MouseMove(0, 0, x, y);
        screen().imgDartBoard_MouseDown(1, 0, x, y);
        screen().imgDartBoard_Click();
    }
    void throwDarts(const QStringList& marks) {
        for (const QString& m : marks)
            throwDart(m);
    }
    void endTurn() { screen().cmdNext->click(); }
    void key(int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(decoy(), &e);
    }
    // The chalk-board numbers every Pint Battle turn draws, in order (the list repeats).
    void chalk(const std::vector<int>& numbers) {
        std::vector<float> values;
        for (int n : numbers)
            values.push_back(float(n - 1) / 20.0f + 0.025f);
        chalkDraws = std::make_unique<platform::ScopedRandomSequence>(values);
    }
    // The names into the first two player boxes and what else the game's START needs.
    void fillBoxes(const QString& second) {
        screen().cboPlayer[1]->setEditText(QStringLiteral("Ann"));
        screen().cboPlayer[2]->setEditText(second);
        Game::Fill(screen());
    }
    std::unique_ptr<platform::ScopedRandomSequence> chalkDraws;
};

TYPED_TEST_SUITE(PlayedGame, game_rows::All, game_rows::Name);

TYPED_TEST(PlayedGame, AGameToItsEndAndASavedOneLeaveTheFolderAsBefore) {
    this->startProgram();
    this->chooseGame(QString::fromLatin1(TypeParam::caption));
    ASSERT_EQ(G_Game.Current_Game.toStdString(), std::string("  ") + TypeParam::caption);

    // A short game that Ann wins against Bob.
    this->fillBoxes(QStringLiteral("Bob"));
    game_rows::Win<TypeParam>::Prepare(*this, this->screen());
    this->header().lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    game_rows::Win<TypeParam>::Play(*this, this->screen());
    if (G_Game.Game_In_Progress) this->endTurn();
    this->settle();
    ASSERT_FALSE(G_Game.Game_In_Progress) << "the short game is over";

    // A second game, against the computer in '01, saved from the Games menu and left.
    const bool computer = std::is_same_v<TypeParam, game_rows::X01>;
    this->fillBoxes(computer ? QStringLiteral("Computer") : QStringLiteral("Bob"));
    this->header().lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    Unfinished<TypeParam>::Play(*this, this->screen());
    this->settle();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    this->chooseGame(QStringLiteral("Save Game"));
    this->header().lblMenu_Exit_Click();
    this->settle();
    EXPECT_TRUE(Menus::Is_Start_Screen(G_Game.Current_Form)) << "Exit leaves the game for the start screen";

    QString row = QString::fromLatin1(TypeParam::name).toLower();
    this->compareWithGolden(row);
}

} // namespace

// ---- The settings screen ------------------------------------------------------------------------------

namespace {

// Picks a category in the settings screen's box as the user does.
void chooseCategory(frmSetupSound& s, const QString& text) {
    const int i = s.cboCategory->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    s.cboCategory->setCurrentIndex(i);
    emit s.cboCategory->activated(i);
}
void pick(frmSetupSound& s, const QString& list, const QString& entry) {
    auto* c = s.Control_As<QComboBox>(list);
    ASSERT_NE(c, nullptr) << list.toStdString();
    const int i = c->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}
void click(frmSetupSound& s, const QString& name, int index = -1) {
    auto* b = s.Control_As<QAbstractButton>(name, index);
    ASSERT_NE(b, nullptr) << name.toStdString() << " " << index;
    b->click();
}
void type(frmSetupSound& s, const QString& name, const QString& text) {
    auto* e = s.Control_As<QLineEdit>(name);
    ASSERT_NE(e, nullptr) << name.toStdString();
    e->setText(text);
}

} // namespace

TEST_F(PlayedFolder, TheSettingsScreensThreeSavesLeaveTheFolderAsBefore) {
    startProgram();
    header().lblMenu_Click(Menus::Menu_Kind::Setup);
    auto& setup = static_cast<frmMenuSetup&>(Menus::Menu_Window(Menus::Menu_Kind::Setup));
    // The screen is modal: the whole visit runs in its answer.
    bool visited = false;
    platform::ui::ModalScript script;
    script.then<frmSetupSound>([&](frmSetupSound& screen) {
        visited = true;
        // One default on every panel (the colours' panel: another theme), then Save Defaults.
        screen.lblDefaults_Click();
        const struct {
            const char* category;
            std::function<void()> change;
        } panels[] = {
            {"'01", [&] { pick(screen, QStringLiteral("cbo01"), QStringLiteral("701")); }},
            {"Baseball",
             [&] { type(screen, QStringLiteral("txtScoreboaredTitle"), QStringLiteral("Park")); }},
            {"Cricket", [&] { click(screen, QStringLiteral("optTypeGraph"), 1); }},
            {"Golf", [&] { click(screen, QStringLiteral("optHoles"), 3); }},
            {"Killer", [&] { click(screen, QStringLiteral("optLives"), 2); }},
            {"Pint Battle", [&] { click(screen, QStringLiteral("optMiss"), 3); }},
            {"Shanghai", [&] { pick(screen, QStringLiteral("cboStartRounds"), QStringLiteral("5")); }},
            {"Practice", [&] { click(screen, QStringLiteral("optTargetType"), 5); }},
            {"Tournament", [&] { type(screen, QStringLiteral("txtTournName"), QStringLiteral("Cup")); }},
            {"Other",
             [&] {
                 const int theme = screen.cboColorThemes->findText(QStringLiteral("Pub Classic"));
                 ASSERT_GE(theme, 0);
                 screen.cboColorThemes->setCurrentIndex(theme);
                 emit screen.cboColorThemes->activated(theme);
             }},
        };
        for (const auto& p : panels) {
            chooseCategory(screen, QString::fromLatin1(p.category));
            p.change();
        }
        screen.lblSave_Click();
        EXPECT_EQ(screen.Save_Caption(), QStringLiteral("Saved"));

        // A sound switched on, then Save Sounds.
        screen.lblSounds_Click();
        chooseCategory(screen, QStringLiteral("Other"));
        screen.Tick_Click(9, 4);
        chooseCategory(screen, QStringLiteral("Killer"));
        screen.Tick_Click(10, 1);
        screen.lblSave_Click();
        EXPECT_EQ(screen.Save_Caption(), QStringLiteral("Saved"));

        // Another background for Golf, then Save Images.
        screen.lblBackground_Click();
        chooseCategory(screen, QStringLiteral("Golf"));
        const QString picture = platform::programPath(QStringLiteral("Images/BgCricket.jpg"));
        frmSetupSound::File_Chooser = [picture](QWidget*, const QString&, const QString&, const QString&) {
            return picture;
        };
        screen.lblChange_Click();
        screen.lblSave_Click();
        EXPECT_EQ(screen.Save_Caption(), QStringLiteral("Saved"));
        screen.lblClose_Click();
    });
    int item = -1;
    for (int i = 0; i < setup.Item_Count(); ++i)
        if (setup.Item_Caption(i) == QLatin1String("Settings")) item = i;
    ASSERT_GE(item, 0);
    setup.lblSetupSelect_Click(item);
    settle();
    EXPECT_TRUE(visited);
    compareWithGolden(QStringLiteral("settings"));
}

// ---- Practice and a tournament ----------------------------------------------------------------------

TEST_F(PlayedFolder, APracticeLeavesTheFolderAsBefore) {
    startProgram();
    chooseGame(QStringLiteral("Practice"));
    auto* s = qobject_cast<frmPractice*>(G_Game.Current_Form);
    ASSERT_NE(s, nullptr);
    header().lblStart_Click();
    for (const QStringList& round : {QStringList{"S20", "T20", "S5"}, QStringList{"D16", "S1", "S18"}}) {
        for (const QString& mark : round) {
            const auto [x, y] = game_screen_fixture::boardPoint(mark);
            s->imgDartBoard_MouseMove(0, 0, x, y);
            s->imgDartBoard_MouseDown(1, 0, x, y);
            s->imgDartBoard_Click();
        }
        s->cmdNext->click(); // Next Numbers
    }
    header().lblMenu_Exit_Click();
    settle();
    EXPECT_TRUE(Menus::Is_Start_Screen(G_Game.Current_Form));
    compareWithGolden(QStringLiteral("practice"));
}

TEST_F(PlayedFolder, ATournamentToItsChampionLeavesTheFolderAsBefore) {
    startProgram();
    chooseGame(QStringLiteral("Tournament"));
    auto* s = qobject_cast<frmTournament*>(G_Game.Current_Form);
    ASSERT_NE(s, nullptr);
    s->chkRandom->setChecked(false); // seeded in box order
    const QStringList names{"Ann",      "Bob",      "Player 3", "Player 4",
                            "Player 5", "Player 6", "Player 7", "Player 8"};
    for (int i = 1; i <= 8; ++i)
        s->cboPlayer[std::size_t(i)]->setEditText(names[i - 1]);
    header().lblStart_Click();
    ASSERT_TRUE(G_Game.Tournament_In_Progress);
    // The winners' side, the losers' side, the losers' final, then Ann (box 0) the champion.
    const std::pair<int, int> path[] = {{0, 12},  {2, 13}, {4, 14},  {6, 15},  {12, 20}, {14, 21}, {20, 24},
                                        {10, 19}, {8, 17}, {16, 22}, {19, 23}, {23, 27}, {27, 29}, {24, 28}};
    for (const auto& [from, to] : path)
        Drag_Tournament_Box(*s, from, to);
    settle();
    EXPECT_EQ(s->txtStart[28]->text(), QStringLiteral("Ann"));
    header().lblMenu_Exit_Click();
    settle();
    EXPECT_TRUE(Menus::Is_Start_Screen(G_Game.Current_Form));
    compareWithGolden(QStringLiteral("tournament"));
}
