/*
 * Shows one player's profile in an edit window, fills it from the player's file and saves it back.
 * Picking a name clears the fields and then loads the file over them; the save checks the fields,
 * gathers them into a Player_Profile and hands that to the store. The widgets are the working
 * copy: the Tag of the three pick boxes and of the avatar box holds the path to be saved, and
 * SongHold the song's path, while the song box shows just a file name. The dart tabs swap three
 * style lists and three slot grids that lie at the same place, and a click on a slot copies its
 * picture and path into the tab's pick box. The constructor builds both frames before it fills
 * them, because the filling steps work on their child widgets.
 */
#include "players/ui/frm_setup_player.h"

#include "board/players_darts.h"
#include "shell/ui/board_controls.h"
#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "players/player_profile.h"
#include "players/ui/file_chooser.h"
#include "players/ui/frm_avatar.h"
#include "players/ui/song_preview.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "shell/ui/transparent.h"
#include "shell/ui/window_parts.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/validation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

using namespace platform::ui;
using Players::Dart_Tab;

namespace {

// Passed to Error_Trap beside the procedure's name, so that a trapped error can be traced to this
// screen and step.
const QString kComponent = QStringLiteral("frmSetupPlayer");

// Layout in twips. The two frames stand side by side: the left one ends at 240 + 7200 = 7440,
// which leaves a gap of 180 before the right one at 7620. The caption and box positions count from
// the frame's own corner.
constexpr int kTitleHeight = 600;
constexpr int kFrameTop = 780;
constexpr int kFrameHeight = 10455;
constexpr int kInfoLeft = 240, kInfoWidth = 7200;
constexpr int kDartsLeft = 7620, kDartsWidth = 8130;
constexpr int kCaptionLeft = 240, kCaptionWidth = 2100;
constexpr int kBoxLeft = 2400;
constexpr int kRowHeight = 420;

const QColor kGround(0, 0, 0x80);           // &H800000
const QColor kPaleYellow(0xFF, 0xFF, 0xC0); // &HC0FFFF
const QColor kTabChosen(0, 0xFF, 0);        // &H00FF00
const QColor kTabRest(0xF0, 0xF0, 0xF0);    // the window colour
const QColor kConnector(0xE0, 0xE0, 0xE0);  // &HE0E0E0
const QColor kGrey(0x80, 0x80, 0x80);

using Menus::Arial;

// Labels draw their text with the WindowText role and entry widgets with Text, so both are set and
// one helper serves both kinds. A colour given in a style sheet overrides this palette.
void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Light controls on the dark ground: white boxes with black text, drawn by the platform's style.
void lightControl(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Button, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, QColor(0x2B, 0x5F, 0xB4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(p);
}

// Makes a white label as high as an entry box, so that a caption and a box with the same top line
// up. Captions let the mouse through to the frame beneath; the frame's move handler, which puts
// the button colours back, therefore works over them too.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width = kCaptionWidth,
                double points = 12, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setFont(Arial(points));
    l->setAlignment(align);
    setTextColour(l, Qt::white);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(l, left, top, width, kRowHeight);
    return l;
}

// Build_Info_Frame makes the yellow name box by replacing the words "background: white" in this
// text, so a change to that wording has to be made there as well. The disabled rule uses a colour
// code and is not touched by the replacement.
const char* kBoxStyle =
    "QLineEdit { background: white; color: black; border: 1px solid #7f8aa8; border-radius: 3px;"
    " padding: 0 4px; }"
    "QLineEdit:disabled { background: #d8dce6; color: #505868; }";

QLineEdit* textBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setFont(Arial(12));
    t->setStyleSheet(platform::ui::sheet(QString::fromLatin1(kBoxStyle)));
    placeTwips(t, left, top, width, kRowHeight);
    return t;
}

// Makes a titled frame at the common top and height. The style rule is tied to the object name
// because QLabel is itself a QFrame: a plain QFrame rule would give the labels inside the border
// and gradient too. The name must therefore be usable in a style sheet selector.
QFrame* groupFrame(QWidget* parent, const QString& name, const QString& title, int left, int width) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QFrame#%1 { border: 1px solid #5b6fa8; border-radius: 10px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #10208c,"
                       " stop:1 #000060); }")
            .arg(name)));
    placeTwips(f, left, kFrameTop, width, kFrameHeight);
    auto* t = new QLabel(title, f);
    t->setFont(Arial(14, true));
    setTextColour(t, Qt::white);
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(t, 240, 120, width - 480, 480);
    auto* rule = new QFrame(f);
    rule->setStyleSheet(QStringLiteral("background: #5b6fa8;"));
    placeTwips(rule, 240, 600, width - 480, 15);
    return f;
}

// The picture at a path; nothing when there is no such picture file (missing, or no regular file of
// a picture's size), which the caller tells as a missing picture. A file that is there but holds no
// picture throws.
std::optional<QImage> loadPicture(const QString& path, const QString& source) {
    // Starts as "no such file" for the case where the read is skipped: the image stays null and
    // the next test reports a missing picture. When the read runs, it puts its own error here.
    int error = ENOENT;
    QImage img;
    if (File_IO::File_Exists(path)) img = platform::readPicture(platform::resolvePath(path), false, &error);
    if (img.isNull() && platform::isNoPictureFile(error)) return std::nullopt;
    // What is left is a file that was read but gave no picture. The exception leaves the caller's
    // try block, so the caller's later steps do not run and its Error_Trap reports this text.
    if (img.isNull())
        throw AppError(481, source, QStringLiteral("Invalid picture (%1)").arg(File_IO::File_Name_Of(path)));
    return img;
}

QString Crlf() {
    return QStringLiteral("\r\n");
}

Popup_Answer Popup(const QString& body, const QString& title, Message_Kind kind, const QString& colour) {
    return Menus::Message_Popup(body, title, kind, colour, 14);
}

// Flight leaves the switch and is answered by the last line, so the function returns a path on
// every route. With no default label the compiler can warn when a new tab is added; genericPicture
// and pick are built the same way and need the same addition.
QString defaultPath(Dart_Tab tab) {
    switch (tab) {
    case Dart_Tab::Barrel:
        return File_IO::Default_Barrel_Path();
    case Dart_Tab::Shaft:
        return File_IO::Default_Shaft_Path();
    case Dart_Tab::Flight:
        break;
    }
    return File_IO::Default_Flight_Path();
}

// The built-in picture that Set_Default_Picks falls back on when the default file cannot be read.
QImage genericPicture(Dart_Tab tab) {
    switch (tab) {
    case Dart_Tab::Barrel:
        return Board_Pictures::Players_Darts_Store::Generic_Barrel();
    case Dart_Tab::Shaft:
        return Board_Pictures::Players_Darts_Store::Generic_Shaft();
    case Dart_Tab::Flight:
        break;
    }
    return Board_Pictures::Players_Darts_Store::Generic_Flight();
}

// The border text is put in straight after "border:", so it may carry further declarations: "1px
// solid #c8d0e4; border-radius: 6px" gives the slots their round corners. The call replaces the
// label's earlier style sheet, so additions must come after it.
void tileStyle(QLabel* l, const QColor& back, const QString& border) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QLabel { background: %1; border: %2; }").arg(back.name(), border)));
}

} // namespace

// ---- Picture_Box ----------------------------------------------------------------------------------

Picture_Box::Picture_Box(QWidget* parent) : ClickLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

// Keeps the image as given in Picture, besides the fitted one on display. Slot_Click passes that
// image from a slot to a pick box of another size, which then fits it afresh instead of scaling a
// scaled copy.
void Picture_Box::setPicture(const QImage& image) {
    Picture = image;
    if (image.isNull()) {
        clearPicture();
        return;
    }
    Transparent::Fit_Picture(this, image);
}

// Drops the picture and shows EmptyText if there is one. Tag is left as it is, so a caller that
// also wants to forget the path must clear it separately.
void Picture_Box::clearPicture() {
    Picture = QImage();
    clear();
    if (!EmptyText.isEmpty()) setText(EmptyText);
}

// ---- The screen -----------------------------------------------------------------------------------

frmSetupPlayer::frmSetupPlayer(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmSetupPlayer"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());
    KeyPreview = true;

    // Title strip.
    lblTileBack = new QLabel(this);
    lblTileBack->setAutoFillBackground(true);
    placeTwips(lblTileBack, 0, 0, kDesignWidth, kTitleHeight);
    lblTitleText = new QLabel(QStringLiteral("Setup Player"), this);
    lblTitleText->setObjectName(QStringLiteral("lblTitleText"));
    lblTitleText->setFont(Arial(18, true));
    lblTitleText->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitleText, 0, 0, kDesignWidth, kTitleHeight);
    makeDragHandle(lblTitleText);
    lblHelp = new ClickLabel(QStringLiteral("?"), this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setFont(Arial(13, true));
    lblHelp->setToolTip(QStringLiteral("Help"));
    placeTwips(lblHelp, 120, 75, 450, 450);
    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    placeTwips(lblClose, kDesignWidth - 600, 60, 480, 480);

    // A place to park the keyboard focus. It has to exist before optDart_Click runs below, since
    // that ends by moving the focus here.
    picDecoy = new Focus_Sink(this);
    picDecoy->setObjectName(QStringLiteral("picDecoy"));

    Build_Info_Frame();
    Build_Darts_Frame();

    connect(lblClose, &CloseCross::clicked, this, &frmSetupPlayer::lblClose_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmSetupPlayer::lblHelp_Click);
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });
    onMouseMove(this, [this] { lblClose->setHot(false); });
    // Moving off a button onto the frame restores its resting colour. The buttons' own handlers
    // start with the same call, so that going straight from one to another leaves a single one
    // lit.
    onMouseMove(fraInfo, [this] { Rest_Shapes(); });

    // Load: the player list, the Flight tab, the default dart picks; empty fields, "Use Avatar"
    // ticked, "Add / Update Player" disabled.
    Fill_Player_List();
    // Index 2 is Flight in the tables of Build_Darts_Frame. The call also fills the style list
    // and, through the list's signal, loads the slots of the first style.
    optDart_Click(2);
    Set_Default_Picks(true);
    chkAvatar->setChecked(true);
    Set_Add_Enabled(false);
    Rest_Shapes();
}

frmSetupPlayer::~frmSetupPlayer() = default;

// Lays out the left frame from top to bottom. The widgets are children of the frame, or of the
// window for the fee boxes, and Qt deletes them with it; the members are plain pointers to them.
void frmSetupPlayer::Build_Info_Frame() {
    fraInfo = groupFrame(this, QStringLiteral("fraInfo"), QStringLiteral("Player Information"), kInfoLeft,
                         kInfoWidth);
    QWidget* f = fraInfo;

    caption(f, QStringLiteral("Select Player"), kCaptionLeft, 840);
    cboPlayer1 = new QComboBox(f);
    cboPlayer1->setObjectName(QStringLiteral("cboPlayer(1)"));
    cboPlayer1->setFont(Arial(12));
    cboPlayer1->setMaxVisibleItems(16);
    lightControl(cboPlayer1);
    placeTwips(cboPlayer1, kBoxLeft, 840, 3840, kRowHeight);
    // Wraps the combo box in the form that Get_Player_Names fills. Fill_Player_List needs it, so
    // it is made here, before the constructor loads the names.
    playerBox_ = std::make_unique<Combo_Player_Box>(cboPlayer1);
    // The activated signal comes from a choice by the user and not from setCurrentIndex. Clearing
    // the selection in code therefore loads nothing, and picking the same name again loads its
    // file again.
    connect(cboPlayer1, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) cboPlayer_Click(cboPlayer1->itemText(index));
    });

    lblKB = new ClickLabel(QString(QChar(0x2328)), f); // keyboard glyph
    lblKB->setObjectName(QStringLiteral("lblKB"));
    lblKB->setFont(Arial(20));
    lblKB->setAlignment(Qt::AlignCenter);
    lblKB->setToolTip(QStringLiteral("On-screen keyboard"));
    lblKB->setCursor(Qt::PointingHandCursor);
    setTextColour(lblKB, Qt::white);
    placeTwips(lblKB, 6360, 780, 600, 540);
    connect(lblKB, &ClickLabel::clicked, this, &frmSetupPlayer::lblKB_Click);

    // Player name: the required field.
    auto* nameCaption = new QLabel(f);
    nameCaption->setTextFormat(Qt::RichText);
    nameCaption->setText(QStringLiteral("Player Name <span style=\"color:#ffff00\">*</span>"));
    nameCaption->setFont(Arial(12, true));
    setTextColour(nameCaption, Qt::white);
    placeTwips(nameCaption, kCaptionLeft, 1500, kCaptionWidth, kRowHeight);
    txtPName = textBox(f, QStringLiteral("txtPName"), kBoxLeft, 1500, 2520);
    // QLineEdit applies the limit to text set by code as well as to typing. The caption beside the
    // box repeats the limit as fixed text, so the two have to be changed together.
    txtPName->setMaxLength(Validation::kMaxPlayerNameLength);
    txtPName->setStyleSheet(platform::ui::sheet(QString::fromLatin1(kBoxStyle).replace(
        QStringLiteral("background: white"), QStringLiteral("background: ") + kPaleYellow.name())));
    caption(f, QStringLiteral("(Max 11)"), 5040, 1500, 1500, 10);
    // textChanged also comes from setText, so a name filled in by a load or by Show updates the
    // save button just as typing does.
    connect(txtPName, &QLineEdit::textChanged, this, &frmSetupPlayer::txtPName_Change);

    auto* rule = new QFrame(f);
    rule->setStyleSheet(QStringLiteral("background: #34448a;"));
    placeTwips(rule, 240, 2100, kInfoWidth - 480, 15);

    // Describes one caption with its entry box. The box field is the address of the member
    // pointer, so the loop can store the new widget in it. The tops are 540 apart with a gap at
    // 3900 + 540 = 4440, the line that State and Zip share.
    struct Row {
        const char* caption;
        const char* name;
        QLineEdit** box;
        int top;
    };
    const Row rows[] = {
        {"First Name", "txtFName", &txtFName, 2280},  {"Last Name", "txtLName", &txtLName, 2820},
        {"Address", "txtAddress", &txtAddress, 3360}, {"City", "txtCity", &txtCity, 3900},
        {"E-mail", "txtEMail", &txtEMail, 4980},      {"Phone", "txtPhone", &txtPhone, 5520},
    };
    for (const Row& r : rows) {
        caption(f, QString::fromLatin1(r.caption), kCaptionLeft, r.top);
        *r.box = textBox(f, QString::fromLatin1(r.name), kBoxLeft, r.top, 4560);
    }
    caption(f, QStringLiteral("State"), kCaptionLeft, 4440);
    txtState = textBox(f, QStringLiteral("txtState"), kBoxLeft, 4440, 1800);
    caption(f, QStringLiteral("Zip"), 4440, 4440, 600, 12, Qt::AlignRight | Qt::AlignVCenter);
    txtZip = textBox(f, QStringLiteral("txtZip"), 5160, 4440, 1800);
    txtZip->setMaxLength(5);
    connect(txtZip, &QLineEdit::textChanged, this, &frmSetupPlayer::txtZip_Change);

    // The fee boxes are never shown; they carry the stored values through an edit.
    txtFees = textBox(this, QStringLiteral("txtFees"), -3000, 0, 1000);
    txtFeesPaid = textBox(this, QStringLiteral("txtFeesPaid"), -3000, 500, 1000);
    txtFeesOwed = textBox(this, QStringLiteral("txtFeesOwed"), -3000, 1000, 1000);
    for (QLineEdit* t : {txtFees, txtFeesPaid, txtFeesOwed})
        t->hide();

    auto* rule2 = new QFrame(f);
    rule2->setStyleSheet(QStringLiteral("background: #34448a;"));
    placeTwips(rule2, 240, 6180, kInfoWidth - 480, 15);

    // Winning song.
    caption(f, QStringLiteral("Winning Song"), kCaptionLeft, 6420);
    txtSong = textBox(f, QStringLiteral("txtSong"), kBoxLeft, 6420, 3960);
    // The user cannot type here: the text is a bare file name, and its path is kept in
    // txtSong_Tag. Text set by code still sends textChanged, which is what opens and closes the
    // preview.
    txtSong->setEnabled(false);
    connect(txtSong, &QLineEdit::textChanged, this, &frmSetupPlayer::txtSong_Change);
    auto* clearBack = new QLabel(f);
    clearBack->setObjectName(QStringLiteral("lblClearSongBack"));
    clearBack->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QLabel { background: #f5f5f5; border: 1px solid #30384c; border-radius: 3px; }")));
    // The drawn box behind the clear glyph. It has the same rectangle as the ClickLabel and is
    // created first, so the label lies on top and gets the click.
    placeTwips(clearBack, 6480, 6420, 480, kRowHeight);
    lblClearSong = new ClickLabel(QStringLiteral("\u2715"), f);
    lblClearSong->setObjectName(QStringLiteral("lblClearSong"));
    lblClearSong->setFont(Arial(12, true));
    lblClearSong->setAlignment(Qt::AlignCenter);
    lblClearSong->setToolTip(QStringLiteral("No winning song"));
    setTextColour(lblClearSong, QColor(0xB0, 0x10, 0x10));
    placeTwips(lblClearSong, 6480, 6420, 480, kRowHeight);
    connect(lblClearSong, &ClickLabel::clicked, this, &frmSetupPlayer::lblClearSong_Click);

    Browse = makeShapeButton(f, kBoxLeft, 7020, 2760, 615, QStringLiteral("Browse for Song"), 12);
    connect(Browse.click, &ClickLabel::clicked, this, &frmSetupPlayer::lblBrowse_Click);
    MMControl1 = new Song_Preview(f);
    placeTwips(MMControl1, 5280, 7020, 1680, 615);
    MMControl1->onDone = [this] { MMControl1_Done(); };
    // The preview hands the focus on as soon as it gets it, so the keyboard does not stay in its
    // controls.
    MMControl1->onGotFocus = [this] { Decoy(); };
    auto* hint =
        caption(f, QStringLiteral("Played for the winner at the end of a game"), kBoxLeft, 7740, 4560, 9);
    setTextColour(hint, QColor(0xB8, 0xC4, 0xE8));

    auto* rule3 = new QFrame(f);
    rule3->setStyleSheet(QStringLiteral("background: #34448a;"));
    placeTwips(rule3, 240, 9120, kInfoWidth - 480, 15);

    Clear = makeShapeButton(f, 240, 9420, 3120, 735, QStringLiteral("Clear All Fields"), 14);
    Add = makeShapeButton(f, 3600, 9420, 3360, 735, QStringLiteral("Add / Update Player"), 14);
    connect(Clear.click, &ClickLabel::clicked, this, &frmSetupPlayer::lblClear_Click);
    connect(Add.click, &ClickLabel::clicked, this, &frmSetupPlayer::lblAdd_Click);

    onMouseMove(Add.click, [this] {
        Rest_Shapes();
        // The same test as in txtPName_Change: with a blank name the button stays in its resting
        // colour under the mouse.
        if (!txtPName->text().trimmed().isEmpty()) Add.shape->setFillColor(buttonHoverColor());
    });
    onMouseMove(Clear.click, [this] {
        Rest_Shapes();
        Clear.shape->setFillColor(buttonHoverColor());
    });
    onMouseMove(Browse.click, [this] {
        Rest_Shapes();
        Browse.shape->setFillColor(buttonHoverColor());
    });
}

// Builds the right frame in two loops over the three dart parts. The index k means the same part
// in the local tables, in the member arrays and as Dart_Tab(k), so the order Barrel, Shaft, Flight
// has to be kept in all of them.
void frmSetupPlayer::Build_Darts_Frame() {
    fraDarts = groupFrame(this, QStringLiteral("fraDarts"), QStringLiteral("Dart Style & Avatar"), kDartsLeft,
                          kDartsWidth);
    QWidget* f = fraDarts;

    // Tabs, with the chosen picture of each above it and a connector line between the two.
    const char* tabCaptions[3] = {"Barrel", "Shaft", "Flight"};
    const int tabLeft[3] = {240, 1920, 3600};
    constexpr int tabTop = 3000, tabWidth = 1500, tabHeight = 615, pickBottom = 2640;
    const int pickSize[3] = {825, 615, 1320};
    Picture_Box** picks[3] = {&PickBarrel, &PickShaft, &PickFlight};
    const char* pickNames[3] = {"PickBarrel", "PickShaft", "PickFlight"};
    for (int k = 0; k < 3; ++k) {
        // The picture and its connector are centred on the tab. For Barrel the centre is 240 + 750
        // = 990; the box is 825 + 60 = 885 wide and starts at 990 - 442 = 548, and the 30 wide
        // line starts at 975. The boxes differ in size but share the bottom edge at 2640, where
        // the line down to the tab begins.
        const int centre = tabLeft[k] + tabWidth / 2;
        auto* line = new QFrame(f);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(kConnector.name()));
        placeTwips(line, centre - 15, pickBottom, 30, tabTop - pickBottom);

        auto* pick = new Picture_Box(f);
        pick->setObjectName(QString::fromLatin1(pickNames[k]));
        tileStyle(pick, QColor(0xFA, 0xFA, 0xFA), QStringLiteral("1px solid #e0e0e0"));
        pick->setCursor(Qt::PointingHandCursor);
        pick->setToolTip(QStringLiteral("Chosen ") + QString::fromLatin1(tabCaptions[k]).toLower());
        const int size = pickSize[k] + 60;
        placeTwips(pick, centre - size / 2, pickBottom - size, size, size);
        *picks[k] = pick;
        // k is captured by value because the loop variable is gone by the time of a click.
        connect(pick, &ClickLabel::clicked, this, [this, k] { Pick_Click(Dart_Tab(k)); });

        auto* tab = new QPushButton(QString::fromLatin1(tabCaptions[k]), f);
        tab->setObjectName(QStringLiteral("optDart(%1)").arg(k));
        tab->setFont(Arial(12, true));
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setCursor(Qt::PointingHandCursor);
        placeTwips(tab, tabLeft[k], tabTop, tabWidth, tabHeight);
        optDart[k] = tab;
        connect(tab, &QPushButton::clicked, this, [this, k] { optDart_Click(k); });
    }

    // The avatar.
    caption(f, QStringLiteral("Avatar"), 6075, 480, 1815, 12, Qt::AlignCenter);
    Crp_Pic = new Picture_Box(f);
    Crp_Pic->setObjectName(QStringLiteral("Crp_Pic"));
    tileStyle(Crp_Pic, QColor(0xFF, 0xFF, 0xFF), QStringLiteral("1px solid #9aa6c8"));
    Crp_Pic->setCursor(Qt::PointingHandCursor);
    Crp_Pic->setToolTip(QStringLiteral("Make an avatar"));
    Crp_Pic->setWordWrap(true);
    Crp_Pic->setFont(Arial(10));
    // Adds the colour of the placeholder text to the sheet that tileStyle has set, so it must come
    // after that call.
    Crp_Pic->setStyleSheet(Crp_Pic->styleSheet() + QStringLiteral(" QLabel { color: #8a93a8; }"));
    // Has to be set before clearPicture, which is what writes it on the label.
    Crp_Pic->EmptyText = QStringLiteral("No avatar\n\nClick to make one");
    Crp_Pic->clearPicture();
    placeTwips(Crp_Pic, 6075, 900, 1815, 2140);
    connect(Crp_Pic, &ClickLabel::clicked, this, [this] {
        auto* creator = new frmAvatar(this);
        creator->centerOnOwner();
        Show_Modal(creator);
    });
    cmdEditAvatar = new QPushButton(QStringLiteral("Change"), f);
    cmdEditAvatar->setObjectName(QStringLiteral("cmdEditAvatar"));
    cmdEditAvatar->setFont(Arial(11, true));
    cmdEditAvatar->setCursor(Qt::PointingHandCursor);
    cmdEditAvatar->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QPushButton { background: #f5f5f5; color: black; border: 1px solid #30384c; border-radius: 3px; }"
        "QPushButton:hover { background: #c0ffc0; }")));
    placeTwips(cmdEditAvatar, 6075, 3120, 1815, 450);
    connect(cmdEditAvatar, &QPushButton::clicked, this, &frmSetupPlayer::cmdEditAvatar_Click);
    chkAvatar = new QCheckBox(QStringLiteral("Use Avatar"), f);
    chkAvatar->setObjectName(QStringLiteral("chkAvatar"));
    chkAvatar->setFont(Arial(11));
    lightControl(chkAvatar);
    {
        // lightControl has just made the caption black for a light ground, so the white for the
        // dark frame must be set after it.
        QPalette pal = chkAvatar->palette();
        pal.setColor(QPalette::WindowText, Qt::white); // the caption; the tick keeps its dark colour
        chkAvatar->setPalette(pal);
    }
    placeTwips(chkAvatar, 6135, 3660, 1755, 360);
    connect(chkAvatar, &QCheckBox::clicked, this, [this] { Decoy(); });

    // The style list and the slots of each tab, all at the same place.
    lblBanks =
        caption(f, QStringLiteral("Flight Styles"), 240, 4140, 1800, 12, Qt::AlignLeft | Qt::AlignVCenter);
    lblBanks->setFont(Arial(12, true));
    const char* listNames[3] = {"cboBarrels", "cboShafts", "cboFlights"};
    const char* frameNames[3] = {"fraBarrels", "fraShafts", "fraFlights"};
    const char* slotNames[3] = {"Barrel", "Shaft", "Flight"};
    for (int k = 0; k < 3; ++k) {
        auto* list = new QComboBox(f);
        list->setObjectName(QString::fromLatin1(listNames[k]));
        list->setFont(Arial(12));
        lightControl(list);
        placeTwips(list, 2100, 4140, 3000, kRowHeight);
        cboStyles[k] = list;
        // Unlike the player list, this one listens to currentIndexChanged, which code triggers
        // too: Fill_Styles relies on it to load the first style. An index of -1 means no style and
        // is ignored.
        connect(list, &QComboBox::currentIndexChanged, this, [this, k](int index) {
            if (index >= 0) Style_Click(Dart_Tab(k));
        });

        auto* frame = new QWidget(f);
        frame->setObjectName(QString::fromLatin1(frameNames[k]));
        placeTwips(frame, 465, 4620, 7200, 5760);
        fraSlots[k] = frame;
        // Five flight columns of 1440 fill the 7200 of the frame. Five of 1320 take 6600, so
        // barrels and shafts are moved in by 600 / 2 = 300 to stay centred.
        const int column = k == 2 ? 1440 : 1320;
        const int inset = k == 2 ? 0 : (7200 - 5 * 1320) / 2;
        // Slots count from 1, the number that also goes into Slot_Picture_Path; element 0 of the
        // array is not filled here.
        for (int i = 1; i <= Players::kDartSlots; ++i) {
            auto* slot = new Picture_Box(frame);
            slot->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(slotNames[k])).arg(i));
            tileStyle(slot, QColor(0xF4, 0xF6, 0xFB),
                      QStringLiteral("1px solid #c8d0e4; border-radius: 6px"));
            slot->setCursor(Qt::PointingHandCursor);
            // Five slots to a row: slot 7 gives row 1, column 1. For flights its left edge is 1440
            // + (1440 - 1260) / 2 = 1530, for barrels 300 + 1320 + 30 = 1650, and its top is 1440
            // in both.
            const int row = (i - 1) / 5, col = (i - 1) % 5;
            placeTwips(slot, inset + col * column + (column - 1260) / 2, row * 1440, 1260, 1320);
            slot->hide();
            Slots[k][i] = slot;
            connect(slot, &ClickLabel::clicked, this, [this, k, i] { Slot_Click(Dart_Tab(k), i); });
        }
    }
}

Picture_Box* frmSetupPlayer::pick(Dart_Tab tab) const {
    switch (tab) {
    case Dart_Tab::Barrel:
        return PickBarrel;
    case Dart_Tab::Shaft:
        return PickShaft;
    case Dart_Tab::Flight:
        break;
    }
    return PickFlight;
}

// Opens the screen modally over the current form. A given name is put into the name box and not
// loaded: the other fields stay empty, and the text change enables the save button so that a new
// player can be entered at once.
void frmSetupPlayer::Show(const QString& name) {
    auto* screen = new frmSetupPlayer(G_Game.Current_Form);
    if (!name.isEmpty()) screen->txtPName->setText(name);
    screen->centerOnOwner();
    Show_Modal(screen);
}

void frmSetupPlayer::paintEvent(QPaintEvent*) {
    Menus::Paint_Setup_Ground(this, kGround);
}

// Takes the theme colours at activation and not in the constructor, so a theme changed in the
// meantime shows when the window becomes active again. The help mark swaps text and background,
// and its corner radius is half its side, which makes it a circle: a side of 30 pixels gives 15.
void frmSetupPlayer::Form_Activate() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    Menus::Set_Back_Color(lblTileBack, back);
    setTextColour(lblTitleText, text);
    lblHelp->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; }")
                               .arg(text.name(), back.name())
                               .arg(px(450) / 2));
    lblClose->setTextColor(text);
}

void frmSetupPlayer::Form_FirstActivate() {
    txtFName->setFocus(Qt::OtherFocusReason);
}

bool frmSetupPlayer::Form_KeyDown(QKeyEvent& key) {
    return Menus::Close_Or_Help_Key(this, key, [this] { lblHelp_Click(); });
}

void frmSetupPlayer::Form_Unload(bool& cancel) {
    // The song is closed before the base class handles the unload, so it does not play on while
    // the window goes. If the unload is refused, the window stays open with its preview closed.
    if (MMControl1) MMControl1->Close();
    Form::Form_Unload(cancel);
}

// Takes the focus away from the entry boxes and buttons once an action is done.
void frmSetupPlayer::Decoy() {
    Menus::Set_Focus(picDecoy);
}

void frmSetupPlayer::Rest_Shapes() {
    for (const ShapeButton* b : {&Add, &Clear, &Browse})
        if (b->shape) b->shape->setFillColor(buttonColor());
}

// Switches the save button as a whole: the click label is what blocks the mouse, while the grey
// caption is just its look. Turning it off also restores the resting colour, because no mouse move
// need follow to do it.
void frmSetupPlayer::Set_Add_Enabled(bool on) {
    addEnabled_ = on;
    Add.click->setEnabled(on);
    Add.caption->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                   .arg(on ? QStringLiteral("black") : kGrey.name()));
    if (!on) Add.shape->setFillColor(buttonColor());
}

// Lets the store put the names into the combo box, then reads them back, sorts them without regard
// to case and fills the box again. Signals are blocked during the refill, and it ends with no name
// selected; this holds after a save too, when the list is built anew.
void frmSetupPlayer::Fill_Player_List() {
    int count = 1;
    File_IO::Get_Player_Names(objectName(), {playerBox_.get()}, count, false);
    // The list keeps itself sorted.
    QStringList items;
    for (int i = 0; i < cboPlayer1->count(); ++i)
        items << cboPlayer1->itemText(i);
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    const QSignalBlocker block(cboPlayer1);
    cboPlayer1->clear();
    cboPlayer1->addItems(items);
    cboPlayer1->setCurrentIndex(-1);
}

// Sets the path and the picture of the three pick boxes to the defaults. With loadPictures false
// just the paths change. When a default file cannot be read the built-in picture is shown, but Tag
// still names the default path, and that is what a save would write.
void frmSetupPlayer::Set_Default_Picks(bool loadPictures) {
    for (int k = 0; k < 3; ++k) {
        Picture_Box* box = pick(Dart_Tab(k));
        box->Tag = defaultPath(Dart_Tab(k));
        if (!loadPictures) continue;
        const QImage img = platform::readPicture(platform::resolvePath(box->Tag));
        box->setPicture(img.isNull() ? genericPicture(Dart_Tab(k)) : img);
    }
}

// ---- Player list and profile ----------------------------------------------------------------------

void frmSetupPlayer::cboPlayer_Click(const QString& name) {
    const QString fileName = name + QStringLiteral(".info");
    // Remembered for lblAdd_Click, which lets a reserved name through to the overwrite question
    // when this flag is set.
    selectedReserved_ = Validation::Is_Reserved_Name(name, true);
    // The order matters. Clearing first means that a line absent from the file leaves a blank or
    // default value and not the previous player's. Clearing also disables the save button, so
    // enabling it comes after.
    lblClear_Click();
    Set_Add_Enabled(true);
    Load_Player_Info(fileName);
}

// Fills the screen from a profile file. The argument must end in ".info", as five characters are
// cut off for the player's name: "BOB.info" gives "BOB", and a shorter text gives an empty name.
// An exception ends the load and is reported; fields already set keep their new values.
void frmSetupPlayer::Load_Player_Info(const QString& tempFileName) {
    Song_Changed = false;
    SongHold.clear();
    const QString name = tempFileName.left(std::max<qsizetype>(0, tempFileName.size() - 5));
    try {
        const auto path = store::Player_File_Path(name, store::Player_File::Info);
        if (!path) {
            // A list line that cannot name a file is never opened.
            Popup(QStringLiteral("Please enter a valid name.") + Crlf() + Crlf() +
                      QStringLiteral("Valid characters are letters, numbers, _ and -"),
                  QStringLiteral("Invalid File Name"), Message_Kind::OK, QStringLiteral("Yellow"));
            return;
        }
        if (!File_IO::File_Exists(*path)) {
            Popup(QStringLiteral("Missing .info file for ") + name.toUpper() + QStringLiteral(".") + Crlf() +
                      Crlf() + QStringLiteral("Creating a new one."),
                  QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"));
            // The boxes were cleared by cboPlayer_Click, so these tags are the default dart paths.
            // The new file needs no reading back: the name is filled in and the rest of the text
            // fields stay blank.
            File_IO::Create_INFO_File(name, PickBarrel->Tag, PickShaft->Tag, PickFlight->Tag);
            txtPName->setText(name);
            return;
        }

        // Emptied before the read, so that a read which throws leaves no avatar path from the
        // player shown before.
        Crp_Pic->Tag.clear();
        const QStringList lines = File_IO::Read_Whole_File(*path, QStringLiteral("Load_Player_Info"));
        // Tells whether some line begins with the key, a colon and a space: "Song" matches "Song:
        // x.mp3" but not "Songs: x". Used where a missing line must leave the control as it is.
        auto has = [&lines](const char* key) {
            const QString k = QString::fromLatin1(key) + QStringLiteral(": ");
            return std::any_of(lines.begin(), lines.end(),
                               [&k](const QString& l) { return l.startsWith(k); });
        };
        // The profile starts with what the boxes hold, so a value that Read_Profile does not set
        // goes back unchanged. Use_Avatar and Song are not filled in beforehand, which is why they
        // are tested with has further down.
        Players::Player_Profile p;
        p.F_Name = txtFName->text();
        p.L_Name = txtLName->text();
        p.P_Name = txtPName->text();
        p.Address = txtAddress->text();
        p.City = txtCity->text();
        p.State = txtState->text();
        p.Zip = txtZip->text();
        p.E_Mail = txtEMail->text();
        p.Phone = txtPhone->text();
        p.Fees = txtFees->text();
        p.Fees_Paid = txtFeesPaid->text();
        p.Fees_Owed = txtFeesOwed->text();
        p.Dart_Barrel = PickBarrel->Tag;
        p.Dart_Shaft = PickShaft->Tag;
        p.Dart_Flight = PickFlight->Tag;
        Players::Read_Profile(lines, p);

        txtFName->setText(p.F_Name);
        txtLName->setText(p.L_Name);
        // When this changes the text it runs txtPName_Change, so the save button follows the name
        // read from the file.
        txtPName->setText(p.P_Name);
        txtAddress->setText(p.Address);
        txtCity->setText(p.City);
        txtState->setText(p.State);
        txtZip->setText(p.Zip);
        txtEMail->setText(p.E_Mail);
        txtPhone->setText(p.Phone);
        txtFees->setText(p.Fees);
        txtFeesPaid->setText(p.Fees_Paid);
        txtFeesOwed->setText(p.Fees_Owed);
        PickBarrel->Tag = p.Dart_Barrel;
        PickShaft->Tag = p.Dart_Shaft;
        PickFlight->Tag = p.Dart_Flight;
        Crp_Pic->Tag = p.Avatar;
        if (has("Use Avatar")) chkAvatar->setChecked(Players::Use_Avatar_On(p.Use_Avatar));
        if (has("Song")) {
            // The path has to be stored before the text is set: setText runs txtSong_Change at
            // once, and that opens the file named by txtSong_Tag. SongHold is the copy that a save
            // writes.
            txtSong_Tag = p.Song;
            SongHold = p.Song;
            txtSong->setText(File_IO::File_Name_Of(p.Song));
        }

        for (int k = 0; k < 3; ++k) {
            const Dart_Tab tab = Dart_Tab(k);
            Picture_Box* box = pick(tab);
            // A missing file leaves the default picture in the box and the stored path in Tag
            // until the user picks another. A file that is no picture throws instead and ends the
            // load.
            if (const auto picture = loadPicture(box->Tag, QStringLiteral("Load_Player_Info")))
                box->setPicture(*picture);
            else
                Popup(QStringLiteral("Missing Dart ") + Players::Tab_Word(tab) + QStringLiteral(" Image") +
                          Crlf() + QStringLiteral("Please pick a new one."),
                      QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"));
        }

        // Three outcomes. No path gives an empty box without a message, a path whose file is
        // missing gives a message and an empty box, and a picture that loads is shown and also
        // stored in the shared imgPlayer.
        const std::optional<QImage> avatar =
            Crp_Pic->Tag.isEmpty() ? std::nullopt
                                   : loadPicture(Crp_Pic->Tag, QStringLiteral("Load_Player_Info"));
        if (avatar) {
            Board_Pictures::frmPlayersDarts().imgPlayer = *avatar;
            Crp_Pic->setPicture(Board_Pictures::frmPlayersDarts().imgPlayer);
        } else if (!Crp_Pic->Tag.isEmpty()) {
            Popup(QStringLiteral("Missing Avatar Image") + Crlf() +
                      QStringLiteral("Please create a new one."),
                  QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"));
            Crp_Pic->clearPicture();
        } else {
            Crp_Pic->clearPicture();
        }

        // Built once, on first use. The names are in upper case with the extension, because the
        // file name is raised to upper case before the lookup: "Player 3.info" is found, "Player
        // 13.info" is not.
        static const QStringList reserved = [] {
            QStringList r{QStringLiteral("COMPUTER.INFO"), QStringLiteral("PRACTICE.INFO")};
            for (int n = 1; n <= 12; ++n)
                r << QStringLiteral("PLAYER %1.INFO").arg(n);
            return r;
        }();
        if (reserved.contains(tempFileName.toUpper())) Reserved_Name();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Player_Info"), kComponent, e);
    }
}

// Locks the text boxes of a reserved player. The dart picks, the avatar and the save button stay
// usable, so those can still be changed and saved. lblClear_Click enables the boxes again, apart
// from the song box, which is disabled from the start.
void frmSetupPlayer::Reserved_Name() {
    cboPlayer1->setCurrentIndex(-1);
    for (QLineEdit* t : {txtFName, txtLName, txtPName, txtAddress, txtCity, txtState, txtZip, txtEMail,
                         txtPhone, txtFees, txtFeesPaid, txtFeesOwed, txtSong})
        t->setEnabled(false);
}

// Spaces alone do not count as a name.
void frmSetupPlayer::txtPName_Change() {
    Set_Add_Enabled(!txtPName->text().trimmed().isEmpty());
}

void frmSetupPlayer::txtZip_Change() {
    // The text is rewritten when the filter has changed it, with signals blocked so that this does
    // not call the handler again. The cursor then goes to the end after each change, also after
    // one made in the middle.
    const QString filtered = Players::Zip_Filter(txtZip->text());
    if (filtered != txtZip->text()) {
        const QSignalBlocker block(txtZip);
        txtZip->setText(filtered);
    }
    txtZip->setCursorPosition(int(txtZip->text().size()));
}

// Empties the text boxes, unlocks those that Reserved_Name may have disabled and restores the
// default darts. Clearing the song text closes the preview through txtSong_Change. The last line
// is needed although clearing the name does the same: a box that was already empty sends no
// textChanged.
void frmSetupPlayer::lblClear_Click() {
    Song_Changed = false;
    SongHold.clear();
    cboPlayer1->setCurrentIndex(-1);
    for (QLineEdit* t : {txtFName, txtLName, txtPName, txtAddress, txtCity, txtState, txtZip, txtEMail,
                         txtPhone, txtFees, txtFeesPaid, txtFeesOwed}) {
        t->clear();
        t->setEnabled(true);
    }
    txtSong->clear();
    txtSong_Tag.clear();
    Set_Default_Picks(true);
    Set_Add_Enabled(false);
}

// Works in stages: check the name, check the details, ask before overwriting, save, take over what
// the save changed, then give the awards. A check that fails returns before anything is written.
void frmSetupPlayer::lblAdd_Click() {
    const QString name = txtPName->text();
    // A name that gives no file name ends the save without a message.
    if (name.isEmpty() || store::Player_File_Name(name).isEmpty()) return;
    if (!Players::Is_Valid_Player_Name(name)) {
        Popup(QStringLiteral("Please enter a valid name.") + Crlf() + Crlf() +
                  QStringLiteral("Valid characters are letters, numbers, _ and -"),
              QStringLiteral("Invalid File Name"), Message_Kind::OK, QStringLiteral("Yellow"));
        return;
    }
    // Each detail is one "Key: value" line of the profile: a pasted line break would start a line
    // of its own.
    const std::pair<QLineEdit*, const char*> details[] = {
        {txtFName, "The first name"},  {txtLName, "The last name"}, {txtAddress, "The address"},
        {txtCity, "The city"},         {txtState, "The state"},     {txtEMail, "The e-mail address"},
        {txtPhone, "The phone number"}};
    // Stops at the first fault, so the user gets one message at a time. The player name was
    // checked above and the zip is filtered while it is typed, so neither is in the list.
    for (const auto& [box, what] : details) {
        const store::Field_Fault fault = store::Field_Text_Fault(box->text(), false);
        if (fault == store::Field_Fault::None) continue;
        Popup(store::Field_Fault_Message(fault, QString::fromLatin1(what)), QStringLiteral("Invalid Entry"),
              Message_Kind::OK, QStringLiteral("Yellow"));
        Decoy();
        return;
    }
    const QString fileName = store::Player_File_Name(name);
    if (Players::Profile_Exists(fileName)) {
        // Picking a reserved player from the list has set the flag, so updating that profile goes
        // on to the question below. Without the flag the name is refused.
        if (!selectedReserved_ && Validation::Is_Reserved_Name(fileName, true)) {
            Popup(QStringLiteral("The name ") + fileName.toUpper() + QStringLiteral(" can't be used.") +
                      Crlf() + QStringLiteral("Please use a different name."),
                  QStringLiteral("Player Name Warning"), Message_Kind::OK, QStringLiteral("Blue"));
            Decoy();
            return;
        }
        // Anything but a Yes leaves the existing file untouched.
        if (Popup(QStringLiteral("Player ") + fileName + QStringLiteral(" already exists.") + Crlf() +
                      QStringLiteral("Do you wish to Overwrite?"),
                  QStringLiteral("File Name Exists"), Message_Kind::Yes_No, QStringLiteral("Yellow")) != Popup_Answer::Yes) {
            Decoy();
            return;
        }
    }

    Players::Player_Profile p;
    p.F_Name = txtFName->text();
    p.L_Name = txtLName->text();
    // The name stored is the one the file is named after, and not the text as typed, so that
    // profile and file agree.
    p.P_Name = fileName;
    p.Address = txtAddress->text();
    p.City = txtCity->text();
    p.State = txtState->text();
    p.Zip = txtZip->text();
    p.E_Mail = txtEMail->text();
    p.Phone = txtPhone->text();
    p.Fees = txtFees->text();
    p.Fees_Paid = txtFeesPaid->text();
    p.Fees_Owed = txtFeesOwed->text();
    p.Dart_Barrel = PickBarrel->Tag;
    p.Dart_Shaft = PickShaft->Tag;
    p.Dart_Flight = PickFlight->Tag;
    p.Avatar = Crp_Pic->Tag;
    p.Use_Avatar = chkAvatar->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // The full path, since the song box holds the file name alone.
    p.Song = SongHold;

    Players::Save_Result result;
    try {
        // The profile is passed so that the save can change it: afterwards its Avatar and
        // Use_Avatar fields tell what was really stored.
        result = Players::Save_Profile_Files(p, name);
    } catch (const std::exception& e) {
        // The avatar may have been renamed before the failure: the box names the file that exists.
        if (!p.Avatar.isEmpty()) Crp_Pic->Tag = p.Avatar;
        Menus::Error_Trap(QStringLiteral("lblAdd_Click"), kComponent, e);
        return;
    }
    // Takes the save's changes back into the screen, so that a second save starts from the avatar
    // file that now exists. The tick can just be taken off here: a "1" leaves it as the user had
    // it.
    Crp_Pic->Tag = p.Avatar;
    if (p.Use_Avatar == QLatin1String("0")) chkAvatar->setChecked(false);
    if (txtPName->text() != fileName) txtPName->setText(fileName);

    Popup(QStringLiteral("Player Added/Updated Successfully"), QStringLiteral("Save Player Info"), Message_Kind::OK,
          QStringLiteral("Blue"));
    // Run after the save so that a new player appears in the list.
    Fill_Player_List();

    // Reserved players get no awards. The second one needs a new avatar and the third a song
    // chosen since the last load, clear or save.
    if (!Validation::Is_Reserved_Name(fileName, true)) {
        store::Players_Award(fileName, 1);
        if (result.new_avatar) store::Players_Award(fileName, 28);
        if (Song_Changed) store::Players_Award(fileName, 29);
    }
    // Reset after the award, so that saving again with the same song does not earn it twice.
    Song_Changed = false;
    Decoy();
}

void frmSetupPlayer::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmSetupPlayer::lblKB_Click() {
    Menus::Show_Keyboard(this);
}

void frmSetupPlayer::cmdEditAvatar_Click() {
    Decoy();
    auto* creator = new frmAvatar(this);
    creator->centerOnOwner();
    Show_Modal(creator);
}

// ---- Dart pictures --------------------------------------------------------------------------------

void frmSetupPlayer::optDart_Click(int k) {
    // k indexes arrays of three, so other values are turned away.
    if (k < 0 || k > 2) return;
    // Resets the three tabs and then marks the chosen one, which spares having to know which was
    // open before.
    for (int i = 0; i < 3; ++i) {
        fraSlots[i]->hide();
        cboStyles[i]->hide();
        optDart[i]->setStyleSheet(platform::ui::sheet(
            QStringLiteral(
                "QPushButton { background: %1; color: black; border: 1px solid #30384c; border-radius: 4px; }"
                "QPushButton:hover { background: #c0ffc0; }")
                .arg(kTabRest.name())));
    }
    shownTab_ = k;
    lblBanks->setText(Players::Tab_Word(Dart_Tab(k)) + QStringLiteral(" Styles"));
    optDart[k]->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QPushButton { background: %1; color: black; border: 2px solid #0a5a0a;"
                       " border-radius: 4px; }")
            .arg(kTabChosen.name())));
    // Filled while the list and grid are still hidden, so they appear with their pictures in
    // place. Clicking the open tab again goes back to its first style.
    Fill_Styles(Dart_Tab(k));
    fraSlots[k]->show();
    cboStyles[k]->show();
    Decoy();
}

void frmSetupPlayer::Fill_Styles(Dart_Tab tab) {
    QComboBox* list = cboStyles[int(tab)];
    {
        // Adding items to an empty combo box selects the first by itself. That happens with
        // signals blocked and is undone with -1, so that the setCurrentIndex(0) below is a real
        // change and runs Style_Click exactly once.
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(Players::Style_Names(tab));
        list->setCurrentIndex(-1);
    }
    if (list->count() > 0) list->setCurrentIndex(0); // runs the list's click
}

// Loads the pictures of the chosen style into the tab's slots. Slots without a picture are hidden
// and keep their old Picture and Tag; this does no harm because Slot_Click ignores a slot that is
// not visible.
void frmSetupPlayer::Style_Click(Dart_Tab tab) {
    const int k = int(tab);
    const QString style = cboStyles[k]->currentText();
    static const char* procedures[3] = {"cboBarrels_Click", "cboShafts_Click", "cboFlights_Click"};
    try {
        // Asked once for the whole style, so that absent slots are skipped without trying their
        // files. The result is indexed by slot number from 1 and so needs kDartSlots + 1 entries.
        const auto present = Players::Slots_Present(tab, style);
        for (int i = 1; i <= Players::kDartSlots; ++i) {
            const QString file = Players::Slot_Picture_Path(tab, style, i);
            const std::optional<QImage> picture =
                present[size_t(i)] ? loadPicture(file, QString::fromLatin1(procedures[k])) : std::nullopt;
            if (picture) {
                Slots[k][i]->setPicture(*picture);
                Slots[k][i]->Tag = file;
                Slots[k][i]->show();
            } else {
                Slots[k][i]->hide();
            }
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QString::fromLatin1(procedures[k]), kComponent, e);
    }
}

// Makes a slot's picture the chosen one for its tab. Picture and path have to change together: the
// first is what the user sees, the second what lblAdd_Click saves.
void frmSetupPlayer::Slot_Click(Dart_Tab tab, int slot) {
    const int k = int(tab);
    if (slot < 1 || slot > Players::kDartSlots || !Slots[k][slot]->isVisible()) return;
    Picture_Box* box = pick(tab);
    box->setPicture(Slots[k][slot]->Picture);
    // Built from the same style and number that Style_Click used, so it names the file the slot
    // was loaded from.
    box->Tag = Players::Slot_Picture_Path(tab, cboStyles[k]->currentText(), slot);
}

// A click on a chosen picture opens the tab where it can be changed.
void frmSetupPlayer::Pick_Click(Dart_Tab tab) {
    optDart_Click(int(tab));
}

// ---- Winning song ---------------------------------------------------------------------------------

void frmSetupPlayer::lblBrowse_Click() {
    // The file chooser takes the mouse, so no move over the frame would restore the colour.
    Browse.shape->setFillColor(buttonColor());
    const QString remembered = txtSong->text();
    // Clearing the text closes the preview, so no song plays while the chooser is open. It also
    // makes the later setText a real change, even for a file of the same name in another folder.
    // After a cancelled choice the remembered text goes back in and reopens the old song, since
    // txtSong_Tag was not touched.
    txtSong->clear();
    const Players_UI::File_Choice choice = Players_UI::Choose_File(
        this, QStringLiteral("Select Song File"), QStringLiteral("Sound Files (*.mp3 *.wav *.MP3 *.WAV)"),
        platform::programPath(QStringLiteral("Sounds")));
    if (const QString refused = store::Chosen_File_Fault_Message(choice.file); !refused.isEmpty()) {
        // The path would be the profile's "Song" line.
        Popup(refused, QStringLiteral("Invalid File"), Message_Kind::OK, QStringLiteral("Yellow"));
        txtSong->setText(remembered);
    } else if (!choice.cancelled && !choice.file.isEmpty() && File_IO::File_Exists(choice.file)) {
        SongHold = choice.file;
        // Stored before the text, because setText opens this path through txtSong_Change.
        txtSong_Tag = choice.file;
        txtSong->setText(File_IO::File_Name_Of(choice.file));
        Song_Changed = true;
    } else {
        txtSong->setText(remembered);
    }
}

// The text decides whether a song is open and txtSong_Tag which one. Code that sets a song must
// therefore write the tag first.
void frmSetupPlayer::txtSong_Change() {
    try {
        if (!txtSong->text().isEmpty())
            MMControl1->Open(txtSong_Tag);
        else
            MMControl1->Close();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("txtSong_Change"), kComponent, e);
    }
}

void frmSetupPlayer::MMControl1_Done() {
    MMControl1->Prev();
}

// Removes the song from the profile to be saved. Resetting Song_Changed means that a removal earns
// no song award. The explicit Close covers a box that was already empty, where clear sends no
// textChanged.
void frmSetupPlayer::lblClearSong_Click() {
    txtSong->clear();
    txtSong_Tag.clear();
    SongHold.clear();
    Song_Changed = false;
    MMControl1->Close();
    Decoy();
}

// ---- Installation ---------------------------------------------------------------------------------

void Install_Player_Screens() {
    // The lock is tested when the menu item is used and not at installation, so a change of the
    // lock works at once. A locked menu item does nothing and shows no message.
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Player"), [] {
        if (G_Locks.Lock_Player_Setup) return;
        frmSetupPlayer::Show();
    });
    // Gives the store a way to open this screen for a name without knowing the window class. This
    // route tells the user about the lock, because the request may come from some other screen.
    store::Players_Open_Setup_Hook() = [](const QString& name) {
        // The administrator's lock covers every way into the screen.
        if (G_Locks.Lock_Player_Setup) {
            Menus::Message_Popup(QStringLiteral("Player Setup has been locked by the administrator."),
                                 QStringLiteral("Player Setup Locked"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
            return;
        }
        frmSetupPlayer::Show(name);
    };
}

#include "moc_frm_setup_player.cpp"
