#pragma once
// A program folder laid out from assets/ with the shell ready to start in it: the program's end is
// recorded instead of leaving the event loop, sounds are recorded, and every window the test leaves
// open is closed and deleted afterwards.
#include "board/ui/game_screen.h"
#include "board/ui/game_shell.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screens.h"
#include "shell/update_check.h"
#include "support/program_folder_fixture.h"

#include "store/globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>
#include <memory>

// A start-up update check that records its calls and finishes at a chosen poll.
struct Recording_Check : Update::Startup_Check {
    int starts = 0;
    int polls = 0;
    int finishAtPoll = 1;              // 0: never finishes
    std::function<void()> onStart;
    void start() override {
        ++starts;
        if (onStart) onStart();
    }
    bool poll() override {
        ++polls;
        return finishAtPoll > 0 && polls >= finishAtPoll;
    }
};

// A '01-like game screen carrying the panel controls the shell reaches by name.
class Named_Test_Screen : public GameScreen {
public:
    static Game_Screen_Info Info(const QString& form, const QString& title, int slot, bool defaults) {
        Game_Screen_Info info;
        info.Form_Name = form;
        info.Game_Title = title;
        info.Background_Slot = slot;
        info.Sound_Section = title;
        info.Start_Event = title + QStringLiteral(" Start");
        info.Player_Boxes = 2;
        info.Loads_Defaults = defaults;
        // The panel controls each kind builds below wear the theme.
        if (form == QLatin1String("frm01"))
            info.Theme = {{{"lblPlayersName"}, {"lblKB", 1, 2}, {"lblNum", 1, 4}, {"lblStartVal"}, {"lblLegs"}, {"lblSets"}},
                          {},
                          {{"fraDartIn"}, {"optSIn"}, {"optDIn"}, {"fraDartOut"}, {"optSOut"}, {"optDOut"},
                           {"frmGameType"}, {"optGameType", 1, 3}}};
        if (form == QLatin1String("frmTournament"))
            info.Theme = {{{"lblPlayersTourn", 0, 1}, {"lblKB"}, {"lblNum", 1, 8}, {"lblTourName"}}, {}, {{"chkRandom"}}};
        if (form == QLatin1String("frmCricket"))
            info.Theme = {{{"lblPlayersName"}, {"lblNum", 1, 2}, {"lblKB", 1, 2}}, {}, {}};
        return info;
    }
    explicit Named_Test_Screen(const QString& form = QStringLiteral("frm01"), const QString& title = QStringLiteral("'01"),
                               int slot = 0, bool defaults = true)
        : GameScreen(Info(form, title, slot, defaults)) {
        if (form == QLatin1String("frm01")) Build_01_Panel();
        if (form == QLatin1String("frmTournament")) {
            add<QLineEdit>(QStringLiteral("txtTournName"));
            add<QCheckBox>(QStringLiteral("chkRandom"));
            for (const char* n : {"lblPlayersTourn(0)", "lblPlayersTourn(1)", "lblKB", "lblTourName"})
                add<QLabel>(QString::fromLatin1(n));
            for (int i = 1; i <= 8; ++i) add<QLabel>(QStringLiteral("lblNum(%1)").arg(i));
        }
        if (form == QLatin1String("frmCricket"))
            for (const char* n : {"lblPlayersName", "lblNum(1)", "lblNum(2)", "lblKB(1)", "lblKB(2)"})
                add<QLabel>(QString::fromLatin1(n));
    }
    int starts = 0;
    int saves = 0;
    // START through a game screen's shared steps: the player boxes checked, the settings panel and
    // the header's START gone, the game running.
    void lblStart_Click() override {
        ++starts;
        if (!Open_Start(2, true, [] { return G.Game_In_Progress; })) return;
        G.Game_In_Progress = true;
        Start_Play(false);
    }
    void Save_Game() override { ++saves; }

    template <class W> W* add(const QString& name) {
        auto* w = new W(fraSettings);
        w->setObjectName(name);
        return w;
    }

private:
    void Build_01_Panel() {
        auto* cbo = add<QComboBox>(QStringLiteral("cbo01"));
        for (int v = 101; v <= 901; v += 100) cbo->addItem(QString::number(v));
        auto* in = new QButtonGroup(this);
        in->addButton(add<QRadioButton>(QStringLiteral("optSIn")));
        in->addButton(add<QRadioButton>(QStringLiteral("optDIn")));
        auto* out = new QButtonGroup(this);
        out->addButton(add<QRadioButton>(QStringLiteral("optSOut")));
        out->addButton(add<QRadioButton>(QStringLiteral("optDOut")));
        auto* type = new QButtonGroup(this);
        for (int i = 1; i <= 3; ++i) type->addButton(add<QRadioButton>(QStringLiteral("optGameType(%1)").arg(i)));
        for (const char* n : {"cboLegs", "cboSets"}) add<QComboBox>(QString::fromLatin1(n))->setEditable(true);
        for (const char* n : {"lblPlayersName", "lblKB(1)", "lblKB(2)", "lblNum(1)", "lblNum(2)", "lblNum(3)",
                              "lblNum(4)", "lblStartVal", "lblLegs", "lblSets"})
            add<QLabel>(QString::fromLatin1(n));
        for (const char* n : {"fraDartIn", "fraDartOut", "frmGameType"}) add<QFrame>(QString::fromLatin1(n));
    }
};

class ShellTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Menus::Reset_Program_Ended();
        Menus::Set_Program_End([this] { ++programEnds; });
        Menus::Clear_Screen_Registry();
        Menus::Windows().Show_Welcome = [this] { ++welcomes; };
        Menus::Install_Game_Shell();
        Menus::Track_Loaded_Windows();
        auto owned = std::make_unique<Recording_Check>();
        check = owned.get();
        Update::Set_Startup_Check(std::move(owned));
    }

    void TearDown() override {
        Menus::Reset_Program_Ended();
        Menus::Set_Program_End([] {});
        G.Game_In_Progress = false;
        G.Tournament_In_Progress = false;
        Menus::Shutdown();  // closes whatever the test left open, last loaded first
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
        for (auto& w : left) delete w.data();
        Menus::Set_Start_Screen(nullptr);
        Menus::Set_Program_End(nullptr);
        Menus::Clear_Screen_Registry();
        Update::Set_Startup_Check(nullptr);
        setGameShell(nullptr);
        ProgramFolderTest::TearDown();
    }

    // Runs the loading sequence and the first activation; the start screen is Current_Form then.
    frmStart* Start_Program() {
        start = new frmStart();
        Menus::Set_Start_Screen(start);
        if (!start->Form_Load()) return nullptr;
        start->show();
        start->ensureActivated();
        return start;
    }

    // Registers a game screen factory under a Games menu caption; the screens made are kept.
    void Register(const QString& caption, const QString& form, const QString& title, int slot = 0) {
        Menus::Register_Game_Screen(caption, [=, this]() -> GameScreen* {
            const bool defaults = form == QLatin1String("frm01") || form == QLatin1String("frmTournament");
            auto* s = new Named_Test_Screen(form, title, slot, defaults);
            made.push_back(s);
            return s;
        });
    }

    // A scripted answer for the message popup: checks its title, then presses a button.
    static platform::ui::ModalHandler Answer(const QString& title, int button, QString* body = nullptr) {
        return [title, button, body](QWidget& w) {
            auto* m = qobject_cast<frmMessage*>(&w);
            ASSERT_NE(m, nullptr) << "expected the message popup";
            EXPECT_EQ(m->lblMessageTitle->text(), title);
            if (body) *body = m->lblMessageBody->text();
            if (button == 6) m->lblYes_Click();
            else if (button == 7) m->lblNo_Click();
            else m->lblOK_Click();
        };
    }

    int programEnds = 0;
    int welcomes = 0;
    Recording_Check* check = nullptr;
    QPointer<frmStart> start;
    std::vector<QPointer<Named_Test_Screen>> made;
    platform::ScopedSoundRecorder sound;
};
