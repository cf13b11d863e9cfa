/*
 * Builds and runs one settings window with three tabs, sounds, background pictures and default
 * options, for a category chosen in a list. The constructor creates a frame per slot for each tab;
 * cboCategory_Click shows the frames of the chosen slot, while Show_Tab shows one tab's controls.
 * Both work on G_Setup and tab_, and they set the Save caption, which lblSave_Click later reads to
 * decide which data to write. Option, check and list controls find their handlers by name at click
 * time, and text boxes report through eventFilter. Closing normally hides the window, so the same
 * object, reached through g_window, serves later openings.
 */
#include "settings/ui/frm_setup_sound.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/modal.h"
#include "platform/ui/steps.h"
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
#include "shell/ui/window_parts.h"
#include "store/backgrounds_file.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/settings_file.h"
#include "store/settings_keys.h"
#include "store/sounds_file.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_setup.h"
#include "store/state_sounds.h"
#include "store/themes_file.h"
#include "store/validation.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace platform::ui;
using namespace setup_sound;
using Settings_Rules::Category_Texts;

// A static hook that starts empty. When it is set, Choose_File calls it in place of the file
// dialog, with the same title, filter and folder.
std::function<QString(QWidget*, const QString&, const QString&, const QString&)> frmSetupSound::File_Chooser;
std::function<int(QWidget*, int)> frmSetupSound::Color_Chooser;

namespace {
// Points to the window made by the factory in Install_Settings_Screen. It does not own the window;
// the destructor resets it so that Settings_Window cannot hand out a deleted one.
frmSetupSound* g_window = nullptr;
} // namespace

// ==== Construction ===============================================================================

frmSetupSound::frmSetupSound(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmSetupSound"));
    setWindowTitle(QStringLiteral("Settings"));
    setWidth(kWidth);
    setHeight(kHeight);
    setFont(face(10));
    setStyleSheet(platform::ui::sheet(
        QStringLiteral(
            "QGroupBox { color: white; border: 1px solid #6f7fb8; border-radius: 6px; margin-top: 12px;"
            " padding-top: 6px; font-weight: bold; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
            "QComboBox { background: white; color: black; border: 1px solid #44507a; border-radius: 3px;"
            " padding: 1px 6px; }"
            "QComboBox:disabled { background: #b8bccb; color: #555; }"
            "QComboBox QAbstractItemView { background: white; color: black; selection-background-color: "
            "#1f3a93;"
            " selection-color: white; }"
            "QPushButton { background: #f5f5f5; color: black; border: 1px solid #222; border-radius: 4px;"
            " padding: 3px 10px; }"
            "QPushButton:hover { background: #c0ffc0; }"
            "QPushButton:disabled { background: #9aa0b5; color: #555c70; }"
            "QToolTip { color: black; background: #ffffe1; }") +
        indicatorSheet()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgr(kFormBackColor));
    pal.setColor(QPalette::WindowText, bgr(kFormForeColor));
    pal.setColor(QPalette::ButtonText, bgr(kFormForeColor));
    // Option and check marks: dark on a white field.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(16, 32, 106));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(136, 144, 176));
    setPalette(pal);
    setAutoFillBackground(true);

    // A focusable widget placed outside the visible area. Moving the focus here takes it away from
    // an entry box without visibly selecting another control, and the FocusOut that follows runs
    // that box's leave check.
    picDecoy = new QWidget(this);
    picDecoy->setObjectName(QStringLiteral("picDecoy"));
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    picDecoy->setGeometry(-100, -100, 10, 10);

    // Both tick pictures must exist before Build_Sounds, which puts imgCheckOff on the rows it
    // creates.
    imgCheckOn = drawTick(true);
    imgCheckOff = drawTick(false);

    // The order matters for stacking: Qt places later siblings above earlier ones. The title part
    // comes first because its header, footer and mask labels are backgrounds for the tabs, frames
    // and footer buttons made afterwards.
    Build_Title();
    Build_Tabs();
    Build_Sounds();
    Build_Backgrounds();
    Build_Defaults();

    // Form_Load: the first category, the window's pointer.
    cboCategory->setCurrentIndex(0);
    // Called by hand because the list is connected to activated, which Qt emits for a user's
    // choice and not for setCurrentIndex.
    cboCategory_Click();
    Show_Tab(Tab::Sounds);
    Save.setCaption(QStringLiteral("Save Settings"));
    setCursor(programCursor());
    Paint_Title();
    loading_ = false;
}

frmSetupSound::~frmSetupSound() {
    // Only the window on record clears the two shared pointers. Another instance being destroyed
    // must not cut off the one still in use.
    if (g_window == this) {
        g_window = nullptr;
        File_IO::Set_Settings_Screen(nullptr);
    }
}

// Gives the widget its object name and files it under the same key, so that Control can find it by
// name and index. Control returns null for a key that was not registered.
void frmSetupSound::Name(QWidget* w, const QString& name, int index) {
    w->setObjectName(key(name, index));
    controls_.insert(key(name, index), w);
}

QWidget* frmSetupSound::Control(const QString& name, int index) const {
    return controls_.value(key(name, index));
}

QLabel* frmSetupSound::Caption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                               double points, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setFont(face(points, bold));
    Menus::Set_Text_Color(l, Qt::white);
    placeTwips(l, left, top, width, height);
    return l;
}

QRadioButton* frmSetupSound::Option(QWidget* parent, const QString& name, int index, const QString& caption,
                                    int left, int top, int width) {
    auto* o = new QRadioButton(caption, parent);
    Name(o, name, index);
    o->setFont(face(10));
    placeTwips(o, left, top, width, 330);
    // Uses clicked and not toggled, so a setChecked from code does not count as a choice. The
    // handler is looked up when the click comes, so it may be registered after the button is
    // built; a name with no handler does nothing.
    connect(o, &QRadioButton::clicked, this, [this, name, index] { Run_Option(name, index); });
    return o;
}

QCheckBox* frmSetupSound::Check(QWidget* parent, const QString& name, const QString& caption, int left,
                                int top, int width) {
    auto* c = new QCheckBox(caption, parent);
    Name(c, name);
    c->setFont(face(10));
    placeTwips(c, left, top, width, 330);
    connect(c, &QCheckBox::clicked, this, [this, name] { Run_Check(name); });
    return c;
}

QComboBox* frmSetupSound::List(QWidget* parent, const QString& name, const QStringList& entries, int left,
                               int top, int width, bool editable) {
    auto* c = new QComboBox(parent);
    Name(c, name);
    c->setFont(face(10));
    c->setEditable(editable);
    // Without this, Qt would add text typed into an editable list as a new entry when Enter is
    // pressed.
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(12);
    c->addItems(entries);
    // Qt selects the first entry when an empty list is filled. Resetting to -1 leaves the list
    // blank until a value is chosen or loaded.
    c->setCurrentIndex(-1);
    placeTwips(c, left, top, width, 375);
    connect(c, &QComboBox::activated, this, [this, name](int) { Run_List(name); });
    return c;
}

QLineEdit* frmSetupSound::TextBox(QWidget* parent, const QString& name, int maxLength, int left, int top,
                                  int width) {
    auto* t = new QLineEdit(parent);
    Name(t, name);
    t->setFont(face(10));
    t->setMaxLength(maxLength);
    t->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #44507a;"
                       " border-radius: 3px; padding: 1px 4px; }")));
    placeTwips(t, left, top, width, 375);
    // The filter is what connects the box to the window: eventFilter selects its text when the
    // focus arrives and runs the leave check when it goes. A text box made without it would get
    // neither.
    t->installEventFilter(this);
    return t;
}

ClickLabel* frmSetupSound::Keyboard_Label(QWidget* parent, int index, int left, int top) {
    auto* k = new ClickLabel(QStringLiteral("⌨"), parent);
    Name(k, QStringLiteral("lblKB"), index);
    k->setFont(face(20));
    k->setToolTip(QStringLiteral("On-screen keyboard"));
    Menus::Set_Text_Color(k, Qt::white);
    placeTwips(k, left, top, 540, 450);
    // The index serves to keep the registered names apart; lblKB_Click ignores it and opens the
    // keyboard for the whole window.
    connect(k, &ClickLabel::clicked, this, [this, index] { lblKB_Click(index); });
    return k;
}

void frmSetupSound::Run_Option(const QString& name, int index) {
    auto it = optionClick_.constFind(name);
    if (it != optionClick_.constEnd()) (*it)(index);
}

void frmSetupSound::Run_Check(const QString& name) {
    auto it = checkClick_.constFind(name);
    if (it != checkClick_.constEnd()) (*it)();
}

void frmSetupSound::Run_List(const QString& name) {
    auto it = listClick_.constFind(name);
    if (it != listClick_.constEnd()) (*it)();
}

void frmSetupSound::Build_Title() {
    const Menus::Window_Title title = Menus::Build_Window_Title(this, QStringLiteral("Settings"), kWidth,
                                                                kTitleHeight, face(16, true), face(14, true));
    lblTileBack = title.back;
    lblTitleText = title.text;
    lblCircle = title.circle;
    lblHelp = title.help;
    lblClose = title.close;
    connect(lblHelp, &ClickLabel::clicked, this, &frmSetupSound::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmSetupSound::lblClose_Click);

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(platform::ui::sheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c2f7a, stop:1 #0b1650);"
                       "border-bottom: 1px solid #5b6fc0;")));
    placeTwips(lblHeader, 0, kHeaderTop, kWidth, kHeaderHeight);
    onMouseMove(lblHeader, [this] { lblClose->setHot(false); });

    lblFooter = new QLabel(this);
    lblFooter->setObjectName(QStringLiteral("lblFooter"));
    lblFooter->setStyleSheet(platform::ui::sheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b1650, stop:1 #1c2f7a);"
                       "border-top: 1px solid #5b6fc0;")));
    placeTwips(lblFooter, 0, kFooterTop, kWidth, kHeight - kFooterTop);
    // The hover colours are set by mouse moves over the buttons, so the surfaces around them have
    // to set the resting colours again. The footer does this for both Save and Change.
    onMouseMove(lblFooter, [this] { Rest_Buttons(true); });

    lblMask = new QLabel(this);
    lblMask->setObjectName(QStringLiteral("lblMask"));
    Menus::Set_Back_Color(lblMask, bgr(kFormBackColor));
    // The height is what remains between the bottom of the header and kFrameTop, so the mask fills
    // that gap exactly.
    placeTwips(lblMask, 0, kHeaderTop + kHeaderHeight, kWidth, kFrameTop - kHeaderTop - kHeaderHeight);
}

void frmSetupSound::Build_Tabs() {
    // The entries must stay in the order of the Tab values, because Show_Tab compares int(tab)
    // with the position in the same row of buttons. The left edges follow from a width of 1800 and
    // a gap of 120: 240, then 2160, then 4080.
    const struct {
        const char* label;
        const char* shape;
        const char* caption;
        int left;
    } tabs[3] = {{"lblSounds", "shpSounds", "Sounds", 240},
                 {"lblBackground", "shpBackground", "Background", 2160},
                 {"lblDefaults", "shpDefaults", "Defaults", 4080}};
    ShapeButton* buttons[3] = {&Sounds_Tab, &Background_Tab, &Defaults_Tab};
    for (int i = 0; i < 3; ++i) {
        *buttons[i] =
            makeShapeButton(this, tabs[i].left, 720, 1800, 540, QString::fromLatin1(tabs[i].caption), 12);
        buttons[i]->click->setObjectName(QString::fromLatin1(tabs[i].label));
        buttons[i]->shape->setObjectName(QString::fromLatin1(tabs[i].shape));
        buttons[i]->caption->setFont(face(12, true));
    }
    connect(Sounds_Tab.click, &ClickLabel::clicked, this, &frmSetupSound::lblSounds_Click);
    connect(Background_Tab.click, &ClickLabel::clicked, this, &frmSetupSound::lblBackground_Click);
    connect(Defaults_Tab.click, &ClickLabel::clicked, this, &frmSetupSound::lblDefaults_Click);
    onMouseMove(Defaults_Tab.click, [this] {
        lblClose->setHot(false);
        lblClose->setTextColor(Menus::Theme_Color(G_Colours.Color_Text));
    });

    lblFor = Caption(this, QStringLiteral("Settings for"), 6420, 800, 1620, 420, 12, true);
    lblFor->setObjectName(QStringLiteral("lblFor"));
    lblFor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setFont(face(12, true));
    cboCategory->addItems(Category_Texts());
    // As many visible lines as entries, so the open list shows the categories without scrolling.
    cboCategory->setMaxVisibleItems(cboCategory->count());
    placeTwips(cboCategory, 8160, 770, 3300, 440);
    connect(cboCategory, &QComboBox::activated, this, [this](int) { cboCategory_Click(); });
}

void frmSetupSound::Build_Sounds() {
    fraSounds = new QFrame(this);
    fraSounds->setObjectName(QStringLiteral("fraSounds"));
    placeTwips(fraSounds, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);

    // The headings are children of the window and not of fraSounds. That is why kFrameLeft is
    // added to each position and why Show_Tab has to hide them separately. Play is centred at 9780
    // + 960 / 2 = 10260, the same middle as the ticks below at 9960 + 600 / 2.
    const struct {
        QLabel** label;
        const char* name;
        const char* caption;
        int left;
        int width;
    } headers[3] = {{&lblEventHeader, "lblEventHeader", "Event", kFrameLeft + 480, 3600},
                    {&lblSoundHeader, "lblSoundHeader", "Sound", kFrameLeft + 4680, 4000},
                    {&lblPlayHeader, "lblPlayHeader", "Play", kFrameLeft + 9780, 960}};
    for (const auto& h : headers) {
        *h.label = Caption(this, QString::fromLatin1(h.caption), h.left, kColumnTop, h.width, 360, 11, true);
        (*h.label)->setObjectName(QString::fromLatin1(h.name));
        Menus::Set_Text_Color(*h.label, QColor(190, 205, 255));
    }
    lblPlayHeader->setAlignment(Qt::AlignCenter);
    onMouseMove(lblPlayHeader, [this] { lblClose->setHot(false); });

    // The frames of the slots lie on top of each other at the same place; cboCategory_Click hides
    // them all and then shows one. Each keeps its number of rows in the Tag property.
    for (int k = 0; k < store::Slot_Count(); ++k) {
        QFrame* f = new QFrame(fraSounds);
        fraGame[std::size_t(k)] = f;
        Name(f, QStringLiteral("fraGame"), k);
        f->setProperty("Tag", QString::number(File_IO::Sound_Row_Count(k)));
        Menus::Set_Back_Color(f, bgr(kFormBackColor));
        placeTwips(f, 0, 0, kFrameWidth, kFrameHeight);
        onMouseMove(f, [this] {
            // The pointer is between rows, so the highlight is moved out of sight. It is 855 high,
            // so at -1000 its lower edge is at -145, above the frame. Sound_Category is shared
            // state and is checked before it is used as an index.
            if (G_Setup.Sound_Category >= 0 && G_Setup.Sound_Category < store::Slot_Count())
                lblHighlightBox[std::size_t(G_Setup.Sound_Category)]->move(0, px(-1000));
            Rest_Buttons(true);
        });

        // Both boxes are created before the rows so that they lie behind the row texts. The
        // highlight follows the mouse, while the selection box marks the chosen row and carries
        // its number in Tag, starting at 0, for Selected_Row to read.
        auto* hl = new QLabel(f);
        lblHighlightBox[std::size_t(k)] = hl;
        Name(hl, QStringLiteral("lblHighlightBox"), k);
        hl->setStyleSheet(platform::ui::sheet(QStringLiteral("background: #808080; border-radius: 6px;")));
        placeTwips(hl, 240, -1000, kFrameWidth - 480, 855);
        auto* sel = new QLabel(f);
        lblSelectBox[std::size_t(k)] = sel;
        Name(sel, QStringLiteral("lblSelectBox"), k);
        sel->setProperty("Tag", QStringLiteral("0"));
        sel->setStyleSheet(platform::ui::sheet(QStringLiteral("background: white; border-radius: 6px;")));
        placeTwips(sel, 240, kRowTop - 120, kFrameWidth - 480, 855);

        const QStringList events = File_IO::Sound_Section_Of_Slot(k).events;
        // The length test keeps a slot past the end of kSoundSuffix from reading outside the
        // table; such a slot gets no suffix.
        const QString suffix = k < int(std::size(kSoundSuffix)) ? QString::fromLatin1(kSoundSuffix[k]) : QString();
        for (int i = 0; i < File_IO::Sound_Row_Count(k); ++i) {
            // rows_ must have room for Sound_Row_Count rows in the slot. The list of event names
            // may be shorter than that, and a row without a name then shows the plain word Event.
            Row& r = rows_[std::size_t(k)][std::size_t(i)];
            const int top = kRowTop + i * kRowStep;
            r.event = new ClickLabel(i < events.size() ? events.at(i) : QStringLiteral("Event"), f);
            Name(r.event, QStringLiteral("lblEvent") + suffix, i);
            r.event->setFont(face(14, true));
            placeTwips(r.event, 480, top, 4080, kRowHeight);
            r.file = new ClickLabel(QStringLiteral("None"), f);
            Name(r.file, QStringLiteral("lblSound") + suffix, i);
            r.file->setFont(face(13));
            placeTwips(r.file, 4680, top, 5100, kRowHeight);
            r.tick = new ClickLabel(f);
            Name(r.tick, QStringLiteral("imgPlay") + suffix, i);
            r.tick->setPixmap(imgCheckOff);
            r.tick->setToolTip(QStringLiteral("Play this sound in the games"));
            placeTwips(r.tick, 9960, top, 600, 600);
            for (ClickLabel* l : {r.event, r.file}) {
                Menus::Set_Text_Color(l, Qt::white);
                // Slot and row are captured by value, as the loop variables are gone by the time
                // of the click. The event and file texts both choose the row, while the tick has a
                // handler of its own.
                connect(l, &ClickLabel::clicked, this, [this, k, i] { Row_Click(k, i); });
            }
            connect(r.tick, &ClickLabel::clicked, this, [this, k, i] { Tick_Click(k, i); });
            for (ClickLabel* l : {r.event, r.file, r.tick})
                onMouseMove(l, [this, k, l] {
                    // The three labels of a row share the same top, so each gives the same
                    // position. The 120 above it is the offset that the selection box has from its
                    // row, which makes the two boxes line up.
                    lblHighlightBox[std::size_t(k)]->move(0 + px(240), l->y() - px(120));
                });
        }
    }

    // Footer: preview, the two switches, Change and Save.
    mmcSound = new Sound_Preview(this);
    placeTwips(mmcSound, 240, kFooterTop + 150, 4500, 540);
    connect(mmcSound, &Sound_Preview::done, this, &frmSetupSound::mmcSound_Done);
    chkMute = new QCheckBox(QStringLiteral("Mute All Sounds"), this);
    chkMute->setObjectName(QStringLiteral("chkMute"));
    chkMute->setFont(face(10, true));
    placeTwips(chkMute, 300, kFooterTop + 840, 2280, 360);
    connect(chkMute, &QCheckBox::clicked, this, &frmSetupSound::chkMute_Click);
    chkPlaySong = new QCheckBox(QStringLiteral("Play Victory Song"), this);
    chkPlaySong->setObjectName(QStringLiteral("chkPlaySong"));
    chkPlaySong->setFont(face(10, true));
    placeTwips(chkPlaySong, 2640, kFooterTop + 840, 2400, 360);
    connect(chkPlaySong, &QCheckBox::clicked, this, &frmSetupSound::chkPlaySong_Click);
    for (QCheckBox* c : {chkMute, chkPlaySong})
        onMouseMove(c, [this] { Rest_Buttons(true); });

    Change = makeShapeButton(this, 5520, kFooterTop + 300, 2400, 780, QStringLiteral("Change"), 14);
    Change.shape->setObjectName(QStringLiteral("shpChange"));
    Change.caption->setObjectName(QStringLiteral("lblChangeText"));
    Change.click->setObjectName(QStringLiteral("lblChange"));
    connect(Change.click, &ClickLabel::clicked, this, &frmSetupSound::lblChange_Click);
    onMouseMove(Change.click, [this] {
        // The hover colour would suggest that a click does something, so it is withheld on the
        // Defaults tab, where Show_Tab also hides the button.
        Change.shape->setFillColor(tab_ == Tab::Defaults ? buttonColor() : buttonHoverColor());
    });

    Save = makeShapeButton(this, 8220, kFooterTop + 300, 3240, 780, QStringLiteral("Save Settings"), 14);
    Save.shape->setObjectName(QStringLiteral("shpSave"));
    Save.caption->setObjectName(QStringLiteral("lblSaveText"));
    Save.click->setObjectName(QStringLiteral("lblSave"));
    connect(Save.click, &ClickLabel::clicked, this, &frmSetupSound::lblSave_Click);
    onMouseMove(Save.click, [this] { Save.shape->setFillColor(buttonHoverColor()); });
}

void frmSetupSound::Build_Backgrounds() {
    fraBackgrounds = new QFrame(this);
    fraBackgrounds->setObjectName(QStringLiteral("fraBackgrounds"));
    // Starts 360 higher than the sound frame, as this tab has no column headings, and is 360
    // taller so that the lower edge stays where it was.
    placeTwips(fraBackgrounds, kFrameLeft, kFrameTop - 360, kFrameWidth, kFrameHeight + 360);
    for (int k = 0; k < store::Slot_Count(); ++k) {
        QFrame* f = new QFrame(fraBackgrounds);
        fraBackground[std::size_t(k)] = f;
        Name(f, QStringLiteral("fraBackground"), k);
        Menus::Set_Back_Color(f, bgr(kFormBackColor));
        placeTwips(f, 0, 0, kFrameWidth, kFrameHeight + 360);
        auto* border = new QLabel(f);
        border->setStyleSheet(platform::ui::sheet(
            QStringLiteral("background: #0a0f2c; border: 2px solid #8fa2e8; border-radius: 4px;")));
        placeTwips(border, 750, 420, 9720, 5520);
        auto* img = new QLabel(f);
        imgBackGround[std::size_t(k)] = img;
        Name(img, QStringLiteral("imgBackGround"), k);
        img->setAlignment(Qt::AlignCenter);
        // The label must not stretch the picture to its own size, which would distort one of
        // another shape. The picture area of 9600 by 5400 is 16 to 9, and the border behind it
        // leaves 60 on each side.
        img->setScaledContents(false);
        placeTwips(img, 810, 480, 9600, 5400);
        onMouseMove(img, [this] { Rest_Buttons(true); });
        auto* name = Caption(f, Settings_Rules::Background_Design_Name(k), 810, 6060, 9600, 480, 14, true);
        lbBackgroundName[std::size_t(k)] = name;
        Name(name, QStringLiteral("lbBackgroundName"), k);
        name->setAlignment(Qt::AlignCenter);
        // The program-wide slot also gets a frame, although it has no background, so that the
        // arrays can be indexed by slot number without exceptions.
        auto* hint = Caption(
            f,
            k == store::kOtherSlot ? QStringLiteral("The program-wide sounds have no game screen, so no background.")
                   : QStringLiteral("Click Change to choose the background picture of this game's screen."),
            810, 6600, 9600, 360, 10);
        hint->setAlignment(Qt::AlignCenter);
        Menus::Set_Text_Color(hint, QColor(170, 185, 235));
    }
}

void frmSetupSound::Build_Defaults() {
    fraDefaults = new QFrame(this);
    fraDefaults->setObjectName(QStringLiteral("fraDefaults"));
    placeTwips(fraDefaults, kFrameLeft, kFrameTop - 360, kFrameWidth, kFrameHeight + 360);
    for (int k = 0; k < store::Slot_Count(); ++k) {
        QFrame* f = new QFrame(fraDefaults);
        fraDefault[std::size_t(k)] = f;
        Name(f, QStringLiteral("fraDefault"), k);
        // The style rule below selects by this exact name, so it must be set after Name, which may
        // have given another. The rule needs the name because QLabel derives from QFrame: a plain
        // QFrame rule would draw the border and background around the captions inside as well.
        f->setObjectName(QStringLiteral("fraDefault%1").arg(k));
        f->setStyleSheet(platform::ui::sheet(
            QStringLiteral("QFrame#fraDefault%1 { background: #000080; border: 1px solid #5b6fc0;"
                           " border-radius: 8px; }")
                .arg(k)));
        placeTwips(f, 0, 0, kFrameWidth, kFrameHeight + 360);
        onMouseMove(f, [this] { Save.shape->setFillColor(buttonColor()); });
        // A slot without a game gives null here, and the title then stays empty unless it is the
        // program-wide slot.
        const store::Game_Descriptor* game = store::Game_Of_Slot(k);
        const QString title = k == store::kOtherSlot ? QStringLiteral("Header Colors")
                              : game                 ? store::Defaults_Title(*game)
                                                     : QString();
        auto* t = Caption(f, title, 360, 180, 8000, 480, 15, true);
        Menus::Set_Text_Color(t, QColor(255, 215, 90));
    }
    // The contents are added in a second pass, when all frames exist. The program-wide slot gets
    // the colour boxes, the others their registered panel; the text about missing options appears
    // only when there is no panel and the game has no settings entry.
    for (int k = 0; k < store::Slot_Count(); ++k) {
        if (k == store::kOtherSlot) {
            Build_Colors(fraDefault[std::size_t(k)]);
        } else if (!Build_Registered_Panel(k)) {
            // An entry without options says so.
            const store::Game_Descriptor* game = store::Game_Of_Slot(k);
            if (game && !game->settings)
                Caption(fraDefault[std::size_t(k)],
                        QString::fromUtf8(game->full_name) + QStringLiteral(" has no default options."), 360,
                        1200, 9000, 420, 12);
        }
    }
}

// ==== Frame: activation, tabs, categories, saving, closing, keys ===================================

void frmSetupSound::paintEvent(QPaintEvent* e) {
    Form::paintEvent(e);
}

// The help mark uses the two theme colours the other way round: a disc in the text colour with the
// sign in the background colour. This runs again on activation and after a save, since both
// colours may have changed by then.
void frmSetupSound::Paint_Title() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    Menus::Set_Text_Color(lblHelp, back);
    lblCircle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(text.name()).arg(px(450) / 2));
    Menus::Set_Back_Color(lblTileBack, back);
    Menus::Set_Text_Color(lblTitleText, text);
    lblClose->setTextColor(text);
}

void frmSetupSound::Form_Activate() {
    // setChecked does not emit clicked, so bringing the boxes into line with the stored switches
    // does not run their handlers.
    if (G_Sounds.Mute_Sounds && !chkMute->isChecked()) chkMute->setChecked(true);
    if (G_Sounds.Play_Victory_Song && !chkPlaySong->isChecked()) chkPlaySong->setChecked(true);
    if (G_Setup.Sound_Category == 0) {
        cboCategory->setCurrentIndex(0);
        cboCategory_Click();
    }
    Paint_Title();
}

QString frmSetupSound::Save_Caption() const {
    return Save.caption->text();
}

// The word given here becomes part of the key that lblSave_Click compares: Images gives Save
// Images, which writes the backgrounds. A word that the handler does not know would not select a
// file to save.
void frmSetupSound::Update_Save_Button(const QString& what) {
    Save.setCaption(QStringLiteral("Save ") + what);
    Menus::Set_Focus(picDecoy);
}

int frmSetupSound::Category_Index(const QString& text) {
    return Settings_Rules::Category_Index(text);
}

// Switches all three tabs to the chosen category together, so changing the tab afterwards needs no
// reload. Everything is hidden first; a text that is not a category gives a negative index, and
// then no frame is shown and the shared category numbers stay as they were.
void frmSetupSound::cboCategory_Click() {
    const int k = Category_Index(cboCategory->currentText());
    for (int i = 0; i < store::Slot_Count(); ++i) {
        fraGame[std::size_t(i)]->hide();
        fraBackground[std::size_t(i)]->hide();
        fraDefault[std::size_t(i)]->hide();
    }
    if (k < 0) return;
    G_Setup.Sound_Category = k;
    const int r = Selected_Row(k);
    const QString file = G_Sounds.Sound_Files[std::size_t(k)][std::size_t(r)];
    const bool on = soundRowOn(k, r);
    fraGame[std::size_t(k)]->show();
    fraBackground[std::size_t(k)]->show();
    fraDefault[std::size_t(k)]->show();
    // Lets the newly shown frames be drawn before the sound is selected. During construction the
    // window is not visible yet, so no events are run on a half-built screen.
    if (isVisible()) platform::doEvents();
    G_Setup.Background_Category = k;
    // The on state is passed as a number, -1 for on and 0 for off.
    Selected_Sound(file, r, on ? -1 : 0);
    if (tab_ == Tab::Background) Update_Save_Button(QStringLiteral("Images"));
    if (tab_ == Tab::Defaults) Update_Save_Button(QStringLiteral("Defaults"));
}

// Reads the row number stored with the selection box. The result is used directly as an index, so
// a number outside the slot's rows falls back to 0: with 5 rows, a Tag of 7 gives 0, and so does
// text that is not a number.
int frmSetupSound::Selected_Row(int slot) const {
    const int r = lblSelectBox[std::size_t(slot)]->property("Tag").toString().toInt();
    return r >= 0 && r < File_IO::Sound_Row_Count(slot) ? r : 0;
}

void frmSetupSound::Show_Tab(Tab tab) {
    tab_ = tab;
    const ShapeButton* buttons[3] = {&Sounds_Tab, &Background_Tab, &Defaults_Tab};
    for (int i = 0; i < 3; ++i) {
        const bool chosen = int(tab) == i;
        buttons[i]->shape->setFillColor(chosen ? QColor(255, 255, 255) : QColor(0xB8, 0xC2, 0xE0));
        buttons[i]->shape->setBorderColor(chosen ? QColor(255, 215, 90) : QColor(20, 30, 70));
        // In blue-green-red order 0xFF0000 is bright blue for the chosen tab, and 0x800000 is dark
        // blue for the other two.
        Menus::Set_Text_Color(buttons[i]->caption, chosen ? bgr(0xFF0000) : bgr(0x800000));
    }
    const bool sounds = tab == Tab::Sounds;
    fraSounds->setVisible(sounds);
    fraBackgrounds->setVisible(tab == Tab::Background);
    fraDefaults->setVisible(tab == Tab::Defaults);
    mmcSound->setVisible(sounds);
    chkMute->setVisible(sounds);
    chkPlaySong->setVisible(sounds);
    for (QLabel* h : {lblEventHeader, lblSoundHeader, lblPlayHeader})
        h->setVisible(sounds);
    Change.setVisible(tab != Tab::Defaults);
    // Opening the Defaults tab always starts with the preview button disabled.
    if (tab == Tab::Defaults) cmdPreview->setEnabled(false);
    // More than a label: these texts are compared in lblSave_Click and decide which data the next
    // click writes. They must be changed in both places together.
    Save.setCaption(sounds                   ? QStringLiteral("Save Sounds")
                    : tab == Tab::Background ? QStringLiteral("Save Images")
                                             : QStringLiteral("Save Defaults"));
    Save.shape->setFillColor(buttonColor());
}

void frmSetupSound::lblSounds_Click() {
    Show_Tab(Tab::Sounds);
}
void frmSetupSound::lblBackground_Click() {
    Show_Tab(Tab::Background);
}
void frmSetupSound::lblDefaults_Click() {
    Show_Tab(Tab::Defaults);
}

// Gives Save its resting colour, and Change too when asked. Callers pass false to leave the colour
// of Change alone.
void frmSetupSound::Rest_Buttons(bool change) {
    Save.shape->setFillColor(buttonColor());
    if (change) Change.shape->setFillColor(buttonColor());
}

void frmSetupSound::lblSave_Click() {
    // Kept before the button changes to Saving..., so that the comparisons below and the restored
    // caption after a failed write use the original text.
    const QString caption = Save_Caption();
    // A save that did not happen is never shown as saved: the caption then keeps naming it.
    bool saved = true;
    if (caption == QLatin1String("Save Sounds")) {
        Save.setCaption(QStringLiteral("Saving..."));
        // The file is read back only when it was written: a failed write keeps the choices in force.
        saved = File_IO::Save_Sounds();
        if (saved) File_IO::Load_Sounds();
    } else if (caption == QLatin1String("Save Images")) {
        Save.setCaption(QStringLiteral("Saving..."));
        saved = File_IO::Save_Backgrounds();
        if (saved) File_IO::Load_Backgrounds();
        // The cast gives null when no form is open or the open one is not a game screen. The
        // game's picture is refreshed even after a failed write, because the choice in memory is
        // still the one in force. An empty file name clears the picture instead of loading one.
        if (GameScreen* screen = qobject_cast<GameScreen*>(G_Game.Current_Form)) {
            const int slot = Settings_Rules::Background_Slot_Of_Form(screen->Name());
            if (slot >= 0) {
                if (G_Pictures.Background_Files[std::size_t(slot)].isEmpty())
                    screen->setPicture(QPixmap());
                else
                    Menus::Get_Background_Image(*screen, slot);
                Menus::Redraw_Form(*screen);
            }
        }
    } else if (caption == QLatin1String("Save Defaults")) {
        // The registered checks run before anything changes. The first one that returns true ends
        // the save, with the caption and stored values untouched.
        for (const auto& refuses : beforeSave_)
            if (refuses()) return;
        Save.setCaption(QStringLiteral("Saving..."));
        // The work is split into steps so that the leave checks and their events finish before the
        // colours are read. The steps share the local variable saved by reference, and its value
        // is used after Run_Steps. When that returns false, the handler leaves at once, so the
        // failing step has to restore the caption itself.
        if (!platform::ui::Run_Steps(*this, {[&] {
                                                 Menus::Set_Focus(picDecoy);
                                                 // A box still being edited runs its leave check first.
                                                 if (QWidget* focused = QApplication::focusWidget();
                                                     focused && focused != picDecoy && isAncestorOf(focused))
                                                     focused->clearFocus();
                                                 platform::doEvents();
                                             },
                                             [&] {
                                                 cmdPreview_Click();
                                                 if (G_Setup.Color_Error) {
                                                     Save.setCaption(QStringLiteral("Save Defaults"));
                                                     return false;
                                                 }
                                                 // The positions are fixed: 0 is the background, 1
                                                 // the text, 2 and 3 the start button and its text, 4
                                                 // the game time, 5 the legs and sets, 6 the disabled
                                                 // colour. Color_Texts must deliver them in this
                                                 // order.
                                                 const Color_Themes::Theme_Values texts = Color_Texts();
                                                 G_Colours.Color_Background = File_IO::Color_From_RGB_Hex(texts[0]);
                                                 G_Colours.Color_Text = File_IO::Color_From_RGB_Hex(texts[1]);
                                                 G_Colours.Color_StartButton = File_IO::Color_From_RGB_Hex(texts[2]);
                                                 G_Colours.Color_StartText = File_IO::Color_From_RGB_Hex(texts[3]);
                                                 G_Colours.Color_GameTime = File_IO::Color_From_RGB_Hex(texts[4]);
                                                 G_Colours.Color_LegsSets = File_IO::Color_From_RGB_Hex(texts[5]);
                                                 G_Colours.Color_Disabled = File_IO::Color_From_RGB_Hex(texts[6]);
                                                 // A theme stays selected only while the colours
                                                 // still equal its own. After a single colour has
                                                 // been edited the list goes blank, so it does not
                                                 // name a theme that is no longer shown.
                                                 if (cboColorThemes->currentIndex() >= 0 &&
                                                     !Theme_Matches_Colors(cboColorThemes->currentText()))
                                                     cboColorThemes->setCurrentIndex(-1);
                                                 // The new colours are already in G_Colours, since
                                                 // they are set before the file is written. They are
                                                 // applied to the forms below whether or not the
                                                 // write succeeds.
                                                 saved = File_IO::Save_Settings();
                                                 if (saved) File_IO::Load_Settings();
                                                 Menus::Set_Form_Colors();
                                                 Menus::Set_Header_Colors();
                                                 return true;
                                             },
                                             [&] {
                                                 if (G_Game.Current_Form) Menus::Redraw_Form(*G_Game.Current_Form);
                                             }}))
            return;
    }
    if (!saved) {
        Save.setCaption(caption);
        Save.shape->setFillColor(buttonColor());
        Paint_Title();
        return;
    }
    Save.shape->setFillColor(QColor(0, 255, 0));
    Save.setCaption(QStringLiteral("Saved"));
    Paint_Title();
}

// Stops the preview first, so that no sound goes on behind a hidden window, then runs the
// registered closing actions while the controls are still on screen. The window is hidden and not
// destroyed, so its state is there at the next opening.
void frmSetupSound::lblClose_Click() {
    mmcSound->Close();
    lblClose->setHot(false);
    for (const auto& closing : onClose_)
        closing();
    hide();
}

void frmSetupSound::Form_Unload(bool& cancel) {
    // Closing only hides the screen; it goes with the program.
    if (Menus::Program_Ended()) return;
    // Setting cancel refuses the real unload; lblClose_Click does the closing instead. Once the
    // program has ended the unload goes through.
    cancel = true;
    lblClose_Click();
}

void frmSetupSound::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmSetupSound::lblKB_Click(int) {
    Menus::Show_Keyboard(this);
}

bool frmSetupSound::Form_KeyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        lblClose_Click();
        return true;
    case Qt::Key_F1:
        lblHelp_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter works as the preview button only on the header colours. Elsewhere false is
        // returned, which leaves the key unhandled here.
        if (tab_ == Tab::Defaults && Category_Index(cboCategory->currentText()) == store::kOtherSlot) {
            // The box being edited runs its leave check first, as a click on the button would.
            if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
                // Pressing Enter does not move the focus, so no FocusOut arrives and the check has
                // to be called directly for the colour box being edited.
                for (int i = 0; i < 7; ++i)
                    if (focused == txtColor[std::size_t(i)]) Color_LostFocus(i);
            }
            cmdPreview_Click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Watches the controls that installed this filter. Leaving a colour box runs its check, and
// further actions for leaving or pressing a control come from focusOut_ and press_. The event is
// then passed on to Form, so these actions observe it without swallowing it.
bool frmSetupSound::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        for (int i = 0; i < 7; ++i)
            if (obj == txtColor[std::size_t(i)]) Color_LostFocus(i);
        if (const auto it = focusOut_.constFind(obj); it != focusOut_.constEnd()) (*it)();
    } else if (e->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(obj))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (e->type() == QEvent::MouseButtonPress) {
        if (const auto it = press_.constFind(obj); it != press_.constEnd()) (*it)();
    }
    return Form::eventFilter(obj, e);
}

QString frmSetupSound::Choose_File(const QString& title, const QString& filter, const QString& folder) {
    // The hook receives the filter as given, while the Qt dialog needs it converted by qtFilter.
    // Both results go through the same check below.
    const QString path = File_Chooser ? File_Chooser(this, title, filter, folder)
                                      : platform::ui::Choose_Open_File(this, title, folder, qtFilter(filter));
    // Every chosen path ends up as a line of a data file.
    if (const QString refused = store::Chosen_File_Fault_Message(path); !refused.isEmpty()) {
        Menus::Message_Popup(refused, QStringLiteral("Invalid File"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        // A refused path is reported here and comes back as an empty string, so the caller does
        // not get to store it and need not show a message of its own.
        return QString();
    }
    return path;
}

// ==== Installation ================================================================================

namespace Settings_Screen_UI {

frmSetupSound* Settings_Window() {
    // Builds the window at the first request, through the store and the factory below, which is
    // what fills g_window. If that factory was not the one used, the result stays null.
    if (!g_window) File_IO::Build_Settings_Screen();
    return g_window;
}

void Install_Settings_Screen() {
    // Nothing is built at installation; the store calls this when the screen is first needed.
    // g_window is set once the constructor has returned, so it does not point to a half-built
    // window.
    File_IO::Set_Settings_Screen_Factory([]() -> SettingsScreenModel* {
        auto* screen = new frmSetupSound();
        g_window = screen;
        return screen;
    });
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Settings"), [] {
        // Tested before the screen is requested, so a locked settings menu does not even build it.
        if (G_Locks.Lock_Settings_Setup) return;
        // The store knows the screen only as a SettingsScreenModel, so the window has to be
        // recovered by a cast. It gives null if the model is of another class, and then nothing
        // opens.
        auto* screen = dynamic_cast<frmSetupSound*>(&File_IO::Build_Settings_Screen());
        if (!screen) return;
        // The window is reused, so it is centred at the first opening only and later stays where
        // the user has moved it. The mark is kept as a dynamic property, which reads as false
        // until it is set.
        if (!screen->property("placed").toBool()) {
            screen->setProperty("placed", true);
            screen->centerOnScreen();
        }
        Show_Modal(screen);
    });
}

} // namespace Settings_Screen_UI

#include "moc_frm_setup_sound.cpp"
