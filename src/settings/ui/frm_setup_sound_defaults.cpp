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
#include "shell/ui/defaults_panel.h"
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

// The settings screen's side of a game's Defaults panel: the controls go onto the slot's frame and
// are named, found and clicked as the screen's own.
class Slot_Panel final : public Menus::Defaults_Panel {
  public:
    Slot_Panel(frmSetupSound& screen, QFrame* frame) : screen_(screen), frame_(frame) {}
    QFrame* Frame() const override { return frame_; }
    QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                    double points, bool bold) override {
        return screen_.Caption(parent, text, left, top, width, height, points, bold);
    }
    QGroupBox* Group(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                     int height) override {
        return group(parent, name, title, left, top, width, height);
    }
    QWidget* Holder(QWidget* parent, int left, int top, int width, int height) override {
        return holder(parent, left, top, width, height);
    }
    QRadioButton* Option(QWidget* parent, const QString& name, int index, const QString& caption, int left,
                         int top, int width) override {
        return screen_.Option(parent, name, index, caption, left, top, width);
    }
    QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width) override {
        return screen_.Check(parent, name, caption, left, top, width);
    }
    QComboBox* List(QWidget* parent, const QString& name, const QStringList& entries, int left, int top,
                    int width, bool editable) override {
        return screen_.List(parent, name, entries, left, top, width, editable);
    }
    QLineEdit* Text_Box(QWidget* parent, const QString& name, int maxLength, int left, int top,
                        int width) override {
        return screen_.TextBox(parent, name, maxLength, left, top, width);
    }
    QLabel* Keyboard_Label(QWidget* parent, int index, int left, int top) override {
        return screen_.Keyboard_Label(parent, index, left, top);
    }
    QFont Font(double points, bool bold) const override { return face(points, bold); }
    void Add_Control(const QString& name, QWidget* control) override {
        screen_.controls_.insert(name, control);
    }
    QWidget* Control(const QString& name, int index) const override { return screen_.Control(name, index); }
    void On_Option(const QString& name, std::function<void(int)> click) override {
        screen_.optionClick_.insert(name, std::move(click));
    }
    void On_Check(const QString& name, std::function<void()> click) override {
        screen_.checkClick_.insert(name, std::move(click));
    }
    void On_List(const QString& name, std::function<void()> click) override {
        screen_.listClick_.insert(name, std::move(click));
    }
    void Run_List(const QString& name) override { screen_.Run_List(name); }
    void Run_Option(const QString& name, int index) override { screen_.Run_Option(name, index); }
    void Changed() override { screen_.Update_Save_Button(QStringLiteral("Defaults")); }
    void Set_Save_Caption(const QString& caption) override { screen_.Save.setCaption(caption); }
    bool Loading() const override { return screen_.loading_; }
    bool Visible() const override { return screen_.isVisible(); }
    QString Choose_File(const QString& title, const QString& filter, const QString& folder) override {
        return screen_.Choose_File(title, filter, folder);
    }
    void Before_Save(std::function<bool()> refuses) override {
        screen_.beforeSave_.push_back(std::move(refuses));
    }
    void On_Close(std::function<void()> closing) override { screen_.onClose_.push_back(std::move(closing)); }
    void On_Focus_Out(QLineEdit* box, std::function<void()> left) override {
        screen_.focusOut_.insert(box, std::move(left));
    }
    void On_Press(QLineEdit* box, std::function<void()> pressed) override {
        screen_.press_.insert(box, std::move(pressed));
    }

  private:
    frmSetupSound& screen_;
    QFrame* frame_;
};

// Runs the registered builder of the panel of the slot's entry; false when it has none.
bool frmSetupSound::Build_Registered_Panel(int slot) {
    const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
    if (!game) return false;
    const Menus::Defaults_Panel_Builder* builder = Menus::Defaults_Panel_Of(*game);
    if (!builder) return false;
    panels_.push_back(std::make_unique<Slot_Panel>(*this, fraDefault[std::size_t(slot)]));
    (*builder)(*panels_.back());
    return true;
}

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
