// The settings screen: the Defaults tab, one frame of controls per game.
#include "settings/ui/frm_setup_sound.h"

#include "board/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "settings/settings_screen_rules.h"
#include "settings/ui/setup_sound_look.h"
#include "settings/ui/sound_preview.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/backgrounds_file.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/globals.h"
#include "store/settings_file.h"
#include "store/settings_keys.h"
#include "store/sounds_file.h"
#include "store/themes_file.h"
#include "store/validation.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace platform::ui;
using namespace setup_sound;
using Settings_Rules::Category_Texts;

void frmSetupSound::Build_01(QFrame* f) {
    Caption(f, QStringLiteral("Default Starting Value:"), 480, 980, 3000, 330, 11, true);
    QComboBox* start =
        List(f, QStringLiteral("cbo01"), Settings_Rules::Start_Values(), 3600, 940, 1500, true);
    start->setCurrentIndex(4);
    auto* in = group(f, QStringLiteral("fraDartIn"), QStringLiteral("Dart In"), 480, 1620, 3000, 1560);
    controls_.insert(QStringLiteral("fraDartIn"), in);
    Option(in, QStringLiteral("optSIn"), -1, QStringLiteral("Single"), 300, 480, 2400)->setChecked(true);
    Option(in, QStringLiteral("optDIn"), -1, QStringLiteral("Double"), 300, 960, 2400);
    auto* out = group(f, QStringLiteral("fraDartOut"), QStringLiteral("Dart Out"), 3720, 1620, 3000, 1560);
    controls_.insert(QStringLiteral("fraDartOut"), out);
    Option(out, QStringLiteral("optSOut"), -1, QStringLiteral("Single"), 300, 480, 2400);
    Option(out, QStringLiteral("optDOut"), -1, QStringLiteral("Double"), 300, 960, 2400)->setChecked(true);
    auto* type = group(f, QStringLiteral("frmGameType"), QStringLiteral("Game Type"), 6960, 1620, 3780, 1920);
    controls_.insert(QStringLiteral("frmGameType"), type);
    const char* types[3] = {"One Game Only", "Legs Only", "Legs and Sets"};
    for (int i = 1; i <= 3; ++i)
        Option(type, QStringLiteral("optGameType"), i, QString::fromLatin1(types[i - 1]), 300, 120 + i * 420,
               3300);
    Caption(f, QStringLiteral("Legs: Best of"), 480, 3900, 2000, 330, 11, true);
    List(f, QStringLiteral("cboLegs"), Settings_Rules::Legs_Values(), 2520, 3860, 1200, true);
    Caption(f, QStringLiteral("Sets: Best of"), 480, 4500, 2000, 330, 11, true);
    List(f, QStringLiteral("cboSets"), Settings_Rules::Sets_Values(), 2520, 4460, 1200, true);

    // The start value, legs and sets store only a choice from their lists, never typed text.
    const auto storeListNumber = [this](const QString& name, int* target) {
        QComboBox* c = Control_As<QComboBox>(name);
        const int idx = c->findText(c->currentText(), Qt::MatchExactly);
        if (idx < 0) return;
        *target = c->itemText(idx).toInt();
        Update_Save_Button(QStringLiteral("Defaults"));
    };
    listClick_.insert(QStringLiteral("cbo01"), [=] {
        storeListNumber(QStringLiteral("cbo01"), &store::Setting_Number("'01", "Default '01"));
    });
    listClick_.insert(QStringLiteral("cboLegs"), [=] {
        storeListNumber(QStringLiteral("cboLegs"), &store::Setting_Number("'01", "Legs"));
    });
    listClick_.insert(QStringLiteral("cboSets"), [=] {
        storeListNumber(QStringLiteral("cboSets"), &store::Setting_Number("'01", "Sets"));
    });
    const auto dart = [this](QString* target, const QString& value) {
        *target = value;
        Update_Save_Button(QStringLiteral("Defaults"));
    };
    optionClick_.insert(QStringLiteral("optSIn"),
                        [=](int) { dart(&store::Setting_Words("'01", "Dart In"), QStringLiteral("S")); });
    optionClick_.insert(QStringLiteral("optDIn"),
                        [=](int) { dart(&store::Setting_Words("'01", "Dart In"), QStringLiteral("D")); });
    optionClick_.insert(QStringLiteral("optSOut"),
                        [=](int) { dart(&store::Setting_Words("'01", "Dart Out"), QStringLiteral("S")); });
    optionClick_.insert(QStringLiteral("optDOut"),
                        [=](int) { dart(&store::Setting_Words("'01", "Dart Out"), QStringLiteral("D")); });
    optionClick_.insert(QStringLiteral("optGameType"), [this](int i) {
        store::Setting_Number("'01", "Game Type") = i;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}

void frmSetupSound::Build_Baseball(QFrame* f) {
    auto* title = Caption(f, QStringLiteral("Scoreboard Title Text"), 480, 900, 4000, 330, 11, true);
    title->setObjectName(QStringLiteral("lblScoreboaredTitle"));
    QLineEdit* text = TextBox(f, QStringLiteral("txtScoreboaredTitle"), 20, 480, 1260, 4200);
    text->setText(QStringLiteral("Copperell Park"));
    Keyboard_Label(f, 0, 4800, 1220);
    connect(text, &QLineEdit::textChanged, this, [this](const QString& t) {
        store::Setting_Words("Baseball", "Scoreboard Title") = t;
        Save.setCaption(QStringLiteral("Save Defaults"));
    });
    auto* pic = Caption(f, QStringLiteral("Scoreboard Image (816 x 250)"), 480, 1920, 5000, 330, 11, true);
    pic->setObjectName(QStringLiteral("lblScoreboard"));
    auto* frame = new QLabel(f);
    frame->setStyleSheet(
        platform::ui::sheet(QStringLiteral("background: #0a0f2c; border: 2px solid #8fa2e8;")));
    placeTwips(frame, 450, 2250, 8220, 2580);
    imgCenter = new QLabel(f);
    Name(imgCenter, QStringLiteral("imgCenter"));
    imgCenter->setAlignment(Qt::AlignCenter);
    placeTwips(imgCenter, 480, 2280, 8160, 2520);
    auto* change = new QPushButton(QStringLiteral("Change Image"), f);
    Name(change, QStringLiteral("cmdChangeCenter"));
    change->setFont(face(10, true));
    placeTwips(change, 8880, 2280, 1980, 480);
    connect(change, &QPushButton::clicked, this, &frmSetupSound::cmdChangeCenter_Click);
    Check(f, QStringLiteral("chk7thInning"), QStringLiteral("7th Inning Stretch Rule"), 480, 5160, 5000);
    checkClick_.insert(QStringLiteral("chk7thInning"), [this] {
        store::Setting_Number("Baseball", "7th Inning") =
            Control_As<QCheckBox>(QStringLiteral("chk7thInning"))->isChecked() ? 1 : 0;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}

void frmSetupSound::Build_Cricket(QFrame* f) {
    auto* l = Caption(f, QStringLiteral("End Game Graph Type"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblGraphType"));
    QWidget* h = holder(f, 480, 1320, 4000, 900);
    Option(h, QStringLiteral("optTypeGraph"), 0, QStringLiteral("Line"), 120, 0, 2400);
    Option(h, QStringLiteral("optTypeGraph"), 1, QStringLiteral("Bar"), 120, 450, 2400);
    optionClick_.insert(QStringLiteral("optTypeGraph"), [this](int) {
        store::Setting_Words("Cricket", "Cricket Graph") =
            Control_As<QRadioButton>(QStringLiteral("optTypeGraph"), 0)->isChecked() ? QStringLiteral("Line")
                                                                                     : QStringLiteral("Bar");
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}

void frmSetupSound::Build_Golf(QFrame* f) {
    auto* l = Caption(f, QStringLiteral("Holes to Play"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblHoles"));
    QWidget* h = holder(f, 480, 1320, 4000, 1400);
    const char* holes[3] = {"All 18", "Front 9", "Back 9"};
    for (int i = 1; i <= 3; ++i)
        Option(h, QStringLiteral("optHoles"), i, QString::fromLatin1(holes[i - 1]), 120, (i - 1) * 450, 3000);
    optionClick_.insert(QStringLiteral("optHoles"), [this](int i) {
        store::Setting_Number("Golf", "Golf Holes") = i;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    Check(f, QStringLiteral("chkColor"), QStringLiteral("Color Coded"), 480, 3000, 4000);
    Check(f, QStringLiteral("chkShowAvatar"), QStringLiteral("Show Avatar"), 480, 3480, 4000);
    const auto flag = [this](const QString& name, int* target) {
        checkClick_.insert(name, [this, name, target] {
            *target = Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            Update_Save_Button(QStringLiteral("Defaults"));
        });
    };
    flag(QStringLiteral("chkColor"), &store::Setting_Number("Golf", "Golf Color"));
    flag(QStringLiteral("chkShowAvatar"), &store::Setting_Number("Golf", "Golf Avatar"));
}

void frmSetupSound::Build_Killer(QFrame* f) {
    auto* lives = group(f, QStringLiteral("fraLives"), QStringLiteral("Lives"), 480, 900, 4800, 960);
    for (int i = 0; i < 4; ++i)
        Option(lives, QStringLiteral("optLives"), i, QString::number(i + 2), 300 + i * 1100, 460, 1000);
    auto* target =
        group(f, QStringLiteral("fraTargetType"), QStringLiteral("Target Type"), 5520, 900, 4800, 960);
    Option(target, QStringLiteral("optKillerTarget"), 0, QStringLiteral("Double"), 300, 460, 2000);
    Option(target, QStringLiteral("optKillerTarget"), 1, QStringLiteral("Triple"), 2400, 460, 2000);
    Check(f, QStringLiteral("chkBecomeKiller"), QStringLiteral("Total marks to become a Killer"), 480, 2280,
          4400);
    QComboBox* hits = List(f, QStringLiteral("cboBecomeKiller"), {}, 4920, 2250, 1000);
    hits->setEnabled(false);
    Check(f, QStringLiteral("chkFriendlyFire"), QStringLiteral("Friendly Fire"), 480, 2880, 6000)
        ->setToolTip(QStringLiteral("Lose a life if you hit your own number."));
    Check(f, QStringLiteral("chkRandomizeStart"),
          QStringLiteral("Randomize players starting postion at start."), 480, 3360, 8000);
    Check(f, QStringLiteral("chkHoneymoonLife"), QStringLiteral("Honeymoon Life"), 480, 3840, 6000);

    optionClick_.insert(QStringLiteral("optLives"), [this](int i) {
        store::Setting_Number("Killer", "Lives") =
            Control_As<QRadioButton>(QStringLiteral("optLives"), i)->text().toInt();
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    optionClick_.insert(QStringLiteral("optKillerTarget"), [this](int i) {
        store::Setting_Number("Killer", "Target") = i;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    listClick_.insert(QStringLiteral("cboBecomeKiller"), [this] {
        QComboBox* c = Control_As<QComboBox>(QStringLiteral("cboBecomeKiller"));
        if (c->currentIndex() < 0) return;
        store::Setting_Number("Killer", "Hits") = c->currentText().toInt();
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    checkClick_.insert(QStringLiteral("chkBecomeKiller"), [this] {
        const bool on = Control_As<QCheckBox>(QStringLiteral("chkBecomeKiller"))->isChecked();
        store::Setting_Number("Killer", "Marks") = on ? 1 : 0;
        Control(QStringLiteral("cboBecomeKiller"))->setEnabled(on);
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    const auto flag = [this](const QString& name, int* target) {
        checkClick_.insert(name, [this, name, target] {
            *target = Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            Update_Save_Button(QStringLiteral("Defaults"));
        });
    };
    flag(QStringLiteral("chkFriendlyFire"), &store::Setting_Number("Killer", "Friendly Fire"));
    flag(QStringLiteral("chkRandomizeStart"), &store::Setting_Number("Killer", "Random"));
    flag(QStringLiteral("chkHoneymoonLife"), &store::Setting_Number("Killer", "Honeymoon"));
}

void frmSetupSound::Build_Pint(QFrame* f) {
    auto* minus =
        group(f, QStringLiteral("fraMinus"), QStringLiteral("Miss is minus..."), 480, 900, 4800, 960);
    controls_.insert(QStringLiteral("fraMinus"), minus);
    for (int i = 0; i < 4; ++i)
        Option(minus, QStringLiteral("optMiss"), i, QString::number(i), 300 + i * 1100, 460, 1000);
    auto* marks = group(f, QStringLiteral("fraMarks"), QStringLiteral("Marks till glass is full..."), 480,
                        2160, 7200, 960);
    controls_.insert(QStringLiteral("fraMarks"), marks);
    const char* counts[3] = {"21", "30", "45"};
    for (int i = 1; i <= 3; ++i)
        Option(marks, QStringLiteral("optCount"), i, QString::fromLatin1(counts[i - 1]), 300 + (i - 1) * 1100,
               460, 1000);
    Option(marks, QStringLiteral("optCount"), 4, QString(), 3600, 460, 420);
    QLineEdit* custom = TextBox(marks, QStringLiteral("txtMarks"), 3, 4080, 420, 900);
    Keyboard_Label(marks, 1, 5160, 360);
    Caption(f, QStringLiteral("A custom number of marks must be between 9 and 999."), 480, 3300, 8000, 330, 9)
        ->setStyleSheet(QStringLiteral("color: #aab9eb;"));

    optionClick_.insert(QStringLiteral("optMiss"), [this](int i) {
        store::Setting_Number("Pint Battle", "Pint Miss") = i;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    optionClick_.insert(QStringLiteral("optCount"), [this](int i) {
        store::Setting_Number("Pint Battle", "Pint Marks") = i;
        if (i != 4) {
            Update_Save_Button(QStringLiteral("Defaults"));
        } else if (isVisible() && !loading_) {
            QLineEdit* box = Control_As<QLineEdit>(QStringLiteral("txtMarks"));
            box->setFocus();
        }
    });
    connect(custom, &QLineEdit::textChanged, this, [custom] {
        // Only digits stay: a typed letter is taken back at once.
        while (!custom->text().isEmpty() && !isDigits(custom->text())) {
            custom->setText(custom->text().chopped(1));
            custom->setCursorPosition(int(custom->text().size()));
        }
    });
}

void frmSetupSound::Build_Shanghai(QFrame* f) {
    auto* a = Caption(f, QStringLiteral("Numbers"), 480, 960, 1300, 330, 11, true);
    a->setObjectName(QStringLiteral("lblStartRound"));
    List(f, QStringLiteral("cboStartRounds"), Settings_Rules::Numbers(1, 19), 1800, 920, 1000);
    auto* b = Caption(f, QStringLiteral("through"), 3000, 960, 1100, 330, 11, true);
    b->setObjectName(QStringLiteral("lblStopRound"));
    List(f, QStringLiteral("cboStopRounds"), Settings_Rules::Numbers(2, 20), 4140, 920, 1000);
    Check(f, QStringLiteral("chkRandom"), QStringLiteral("Randomize players starting postion on start."), 480,
          1680, 8000);
    Check(f, QStringLiteral("chkMultiplier"), QStringLiteral("Doubles and Triples count."), 480, 2160, 8000);
    Check(f, QStringLiteral("chkTripleRound"), QStringLiteral("Mandatory Triple Round"), 480, 2640, 3600);
    List(f, QStringLiteral("cboTriple"), Settings_Rules::Numbers(1, 20), 4140, 2610, 1000);
    auto* m = Caption(f, QStringLiteral("Miss = "), 480, 3240, 1000, 330, 11, true);
    m->setObjectName(QStringLiteral("lblMiss"));
    QWidget* h = holder(f, 1500, 3240, 3000, 360);
    Option(h, QStringLiteral("optTripleMiss"), 0, QStringLiteral("0"), 0, 0, 900);
    Option(h, QStringLiteral("optTripleMiss"), 1, QStringLiteral("½"), 1000, 0, 900);

    listClick_.insert(QStringLiteral("cboStartRounds"), [this] { cboStartRounds_Click(); });
    listClick_.insert(QStringLiteral("cboStopRounds"), [this] {
        QComboBox* c = Control_As<QComboBox>(QStringLiteral("cboStopRounds"));
        if (c->currentIndex() < 0) return;
        store::Setting_Words("Shanghai", "Stop") = c->currentText();
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    listClick_.insert(QStringLiteral("cboTriple"), [this] {
        QComboBox* c = Control_As<QComboBox>(QStringLiteral("cboTriple"));
        if (c->currentIndex() < 0) return;
        store::Setting_Number("Shanghai", "TRound") = c->currentText().toInt();
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    const auto flag = [this](const QString& name, int* target) {
        checkClick_.insert(name, [this, name, target] {
            *target = Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            Update_Save_Button(QStringLiteral("Defaults"));
        });
    };
    flag(QStringLiteral("chkRandom"), &store::Setting_Number("Shanghai", "Random"));
    flag(QStringLiteral("chkMultiplier"), &store::Setting_Number("Shanghai", "Multiplier"));
    flag(QStringLiteral("chkTripleRound"), &store::Setting_Number("Shanghai", "Triple"));
    optionClick_.insert(QStringLiteral("optTripleMiss"), [this](int i) {
        store::Setting_Number("Shanghai", "Miss") = i;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}

void frmSetupSound::cboStartRounds_Click() {
    QComboBox* start = Control_As<QComboBox>(QStringLiteral("cboStartRounds"));
    QComboBox* stop = Control_As<QComboBox>(QStringLiteral("cboStopRounds"));
    if (start->currentIndex() < 0) return;
    int keep = stop->currentText().toInt();
    if (keep == 0) keep = store::Setting_Words("Shanghai", "Stop").toInt();
    const int first = start->currentText().toInt();
    const auto choice = Settings_Rules::Shanghai_Stop_List(first, keep);
    stop->clear();
    stop->addItems(choice.entries);
    if (first < keep && keep <= 20) {
        stop->setCurrentIndex(stop->findText(choice.stop));
    } else {
        stop->setCurrentIndex(choice.entries.isEmpty() ? -1 : 0);
        Run_List(QStringLiteral("cboStopRounds"));
    }
    store::Setting_Words("Shanghai", "Start") = start->currentText();
    Update_Save_Button(QStringLiteral("Defaults"));
}

void frmSetupSound::Build_Practice(QFrame* f) {
    auto* type = group(f, QStringLiteral("fraGameType"), QStringLiteral("Target Type"), 480, 900, 4200, 3720);
    const char* types[7] = {"Singles Only",    "Doubles Only",    "Triples Only",   "Random Numbers",
                            "Cricket Numbers", "Sequence (1-20)", "Specific Target"};
    for (int i = 1; i <= 7; ++i)
        Option(type, QStringLiteral("optTargetType"), i, QString::fromLatin1(types[i - 1]), 300, 60 + i * 450,
               3600);
    QComboBox* targetList =
        List(f, QStringLiteral("cboSpecific"), Settings_Rules::Practice_Targets(), 4920, 3760, 1300);
    targetList->hide();
    lblDesc =
        Caption(f, Settings_Rules::Practice_Description(1, QString()), 4920, 1500, 5800, 1200, 12, true);
    Name(lblDesc, QStringLiteral("lblDesc"));
    lblDesc->setWordWrap(true);
    lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Menus::Set_Text_Color(lblDesc, QColor(255, 235, 150));

    optionClick_.insert(QStringLiteral("optTargetType"), [this, targetList](int i) {
        targetList->hide();
        lblDesc->show();
        if (i == 7) targetList->show();
        lblDesc->setText(Settings_Rules::Practice_Description(i, targetList->currentText()));
        store::Setting_Words("Practice", "Practice TType") = QString::number(i);
        Update_Save_Button(QStringLiteral("Defaults"));
    });
    listClick_.insert(QStringLiteral("cboSpecific"), [this, targetList] {
        if (targetList->currentIndex() < 0) return;
        store::Setting_Words("Practice", "Practice Spec") = targetList->currentText();
        if (Control_As<QRadioButton>(QStringLiteral("optTargetType"), 7)->isChecked())
            lblDesc->setText(Settings_Rules::Practice_Description(7, targetList->currentText()));
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}

void frmSetupSound::Build_Tournament(QFrame* f) {
    auto* l = Caption(f, QStringLiteral("Tournament Name:"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblTourName"));
    QLineEdit* name = TextBox(f, QStringLiteral("txtTournName"), 60, 480, 1260, 6600);
    name->setText(QStringLiteral("- 1st Annual Cricket Invitational -"));
    Keyboard_Label(f, 2, 7200, 1220);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A name pasted over two lines never comes into force: every save of the settings file
        // writes it as one line. "Save Defaults" then says why.
        if (store::Field_Text_Fault(t, false) == store::Field_Fault::None)
            store::Setting_Words("Tournament", "Tournament Name") = t;
        Save.setCaption(QStringLiteral("Save Defaults"));
    });
    Check(f, QStringLiteral("cktRandomTournament"),
          QStringLiteral("Randomize players starting bracket postion on start"), 480, 1980, 9000);
    checkClick_.insert(QStringLiteral("cktRandomTournament"), [this] {
        store::Setting_Number("Tournament", "Random") =
            Control_As<QCheckBox>(QStringLiteral("cktRandomTournament"))->isChecked() ? 1 : 0;
        Update_Save_Button(QStringLiteral("Defaults"));
    });
}
