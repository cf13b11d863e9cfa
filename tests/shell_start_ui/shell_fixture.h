#pragma once
// The started program of tests/support with the shell's own tests' extras: game screens of a
// stand-in class registered under Games menu captions, and the screens they made.
#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screens.h"
#include "shell/update_check.h"
#include "store/state_game.h"
#include "support/started_program_ui.h"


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
    int defaultsShown = 0;
    bool failDefaults = false; // the defaults step throws a value the panel cannot take
    void Show_Saved_Defaults() override {
        ++defaultsShown;
        if (failDefaults)
            throw AppError(380, QStringLiteral("Get_Defaults"), QStringLiteral("Invalid property value"));
    }
    // START through a game screen's shared steps: the player boxes checked, the settings panel and
    // the header's START gone, the game running.
    void lblStart_Click() override {
        ++starts;
        if (!Open_Start(2, true, [] { return G_Game.Game_In_Progress; })) return;
        G_Game.Game_In_Progress = true;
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

class ShellTest : public StartedProgramTest {
protected:
    // Registers a game screen factory under a Games menu caption; the screens made are kept.
    void Register(const QString& caption, const QString& form, const QString& title, int slot = 0) {
        Menus::Register_Game_Screen(caption, [=, this]() -> GameScreen* {
            const bool defaults = form == QLatin1String("frm01") || form == QLatin1String("frmTournament");
            auto* s = new Named_Test_Screen(form, title, slot, defaults);
            s->failDefaults = failDefaults;
            made.push_back(s);
            return s;
        });
    }

    std::vector<QPointer<Named_Test_Screen>> made;
    bool failDefaults = false; // the screens made from now on fail their defaults step
};
