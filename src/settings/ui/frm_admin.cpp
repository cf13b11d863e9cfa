// The administration screen as a whole (layout, title bar, keys, button look) and its account,
// lockout and player-delete parts. The statistics, records and achievements frames are in
// frm_admin_editing.cpp.
#include "settings/ui/frm_admin.h"

#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "settings/admin_rules.h"
#include "settings/ui/admin_combo_box.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/admin_account.h"
#include "store/file_io_basics.h"
#include "store/lockouts_file.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/state_admin.h"
#include "store/state_colours.h"
#include "store/state_locks.h"
#include "store/state_popup.h"
#include "store/validation.h"

#include <QKeyEvent>
#include <QPainter>

using namespace platform::ui;

namespace {
// Sizes in twips, the unit of placeTwips. The three columns fill the width with gaps of 120: 120 +
// 4500, 4740 + 4800, and 9660 + 4620 = 14280, which leaves 120 at the right edge. The frames end
// at 9240, again 120 short of the height.
constexpr int kFormWidth = 14400;
constexpr int kFormHeight = 9360;
constexpr int kTitleHeight = 600;

using Menus::Arial;

void setTextColour(QWidget* w, const QColor& c) {
    // Both palette roles are set so that the same helper serves widgets that draw with either one;
    // the rest of the palette is kept.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QGroupBox* frame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* f = new QGroupBox(caption, parent);
    f->setFont(Arial(10, true));
    // The top margin leaves room for the caption above the border. Children are still placed from
    // the frame's outer top left corner, so their rows have to start below that strip.
    f->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QGroupBox { background: #E8EEF8; border: 1px solid #6078A0; border-radius: 4px; margin-top: 17px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; top: 0px;"
        " padding: 0 3px; color: white; }")));
    placeTwips(f, left, top, width, height);
    return f;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Arial(9, true));
    placeTwips(l, left, top, width, 300);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int left, int top, int width, bool masked) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setFont(Arial(10));
    if (masked) t->setEchoMode(QLineEdit::Password);
    placeTwips(t, left, top, width, 330);
    return t;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(Arial(9.75));
    placeTwips(c, left, top, 2100, 330);
    return c;
}

// For plain notices with only an OK button; the popup's answer is dropped.
void tell(const QString& body, const QString& title, int fontSize = 14) {
    Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Blue"), fontSize);
}
} // namespace

void frmAdmin::Button::setBlack(bool black) const {
    // Changes the look only and leaves the enabled flag alone. isBlack reads the state back from
    // the start of this style text, so the two strings must be changed together.
    parts.caption->setStyleSheet(black ? QStringLiteral("color: black; background: transparent;")
                                       : QStringLiteral("color: #808080; background: transparent;"));
}

bool frmAdmin::Button::isBlack() const {
    return parts.caption->styleSheet().startsWith(QLatin1String("color: black;"));
}

frmAdmin::Button frmAdmin::makeButton(QWidget* frm, int left, int top, int width, const QString& text,
                                      bool danger, void (frmAdmin::*handler)()) {
    Button b;
    b.parts = makeShapeButton(frm, left, top, width, 390, text, 9.75);
    b.parts.caption->setFont(Arial(9.75, true));
    b.parts.shape->setFillColor(buttonColor());
    b.danger = danger;
    // The connection does not look at the enabled flag, so a handler has to test it itself. It
    // captures the form and the handler but not the local Button, which is why returning the
    // button by value does no harm.
    connect(b.parts.click, &ClickLabel::clicked, this, [this, handler] { (this->*handler)(); });
    return b;
}

QList<frmAdmin::Button*> frmAdmin::buttons() {
    // The hover wiring and restButtons both run over this list; a new button left out of it would
    // neither light up nor go back to its resting colour.
    return {&SavePass, &SaveEmail, &SaveLockouts, &Delete, &SaveStats, &ResetFields, &ResetStats,
            &SaveRecs, &Reset,     &ResetRecs, &Change,       &Update, &ResetA};
}

void frmAdmin::restButtons(const Button* except) {
    for (Button* b : buttons())
        if (b != except) b->parts.shape->setFillColor(buttonColor());
}

void frmAdmin::hover(Button& b) {
    // The fixed flag is the starting point. ResetStats and ResetA are created without it, so their
    // colour is worked out afresh at each hover from the player chosen at that moment.
    bool danger = b.danger;
    // These two warn in red only while their player list names someone they would act on.
    if (&b == &ResetStats) danger = !cboPlayer[1]->currentText().isEmpty();
    if (&b == &ResetA) danger = !cboPlayer[2]->currentText().isEmpty();
    b.parts.shape->setFillColor(danger ? dangerHoverColor() : buttonHoverColor());
    // The pointer can pass straight from one button to another without a move over the frame
    // between them, so the other buttons are put back here as well.
    restButtons(&b);
}

frmAdmin::frmAdmin(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmAdmin"));
    // Tells Qt not to clear the background before painting, so paintEvent has to cover the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWidth(kFormWidth);
    setHeight(kFormHeight);

    // ---- Title bar ----
    lblTileBack = new Shape(this);
    // Starts 15 twips outside the window and ends at -15 + 14430 = 14415, so the left, top and
    // right edges of the shape lie out of view; its lower edge lands on kTitleHeight.
    placeTwips(lblTileBack, -15, -15, kFormWidth + 30, kTitleHeight + 15);
    lblTitleText = new QLabel(QStringLiteral("Administration"), this);
    lblTitleText->setFont(Arial(16, true));
    lblTitleText->setAlignment(Qt::AlignCenter);
    // Leaves 1500 twips free on both sides: the keyboard sign ends at 720, and the title ends at
    // 12900, before the help circle at 13200. A wider title would lie under those controls.
    placeTwips(lblTitleText, 1500, 60, kFormWidth - 3000, 480);
    makeDragHandle(lblTitleText);
    // U+2328 is the Unicode keyboard sign, so the font set below has to be one that contains it.
    lblKB = new ClickLabel(QString(QChar(0x2328)), this);
    QFont kbFont(QStringLiteral("DejaVu Sans"));
    kbFont.setPointSizeF(platform::ui::pt(18));
    lblKB->setFont(kbFont);
    lblKB->setAlignment(Qt::AlignCenter);
    placeTwips(lblKB, 120, 30, 600, 540);
    lblCircle = new Help_Circle(this);
    placeTwips(lblCircle, kFormWidth - 1200, 30, 540, 540);
    lblHelp = new ClickLabel(QStringLiteral("?"), this);
    lblHelp->setFont(Arial(13, true));
    lblHelp->setAlignment(Qt::AlignCenter);
    // Same place as the circle. The label is created later and therefore lies on top, which makes
    // it the widget that gets the clicks.
    placeTwips(lblHelp, kFormWidth - 1200, 30, 540, 540);
    lblClose = new CloseCross(this);
    placeTwips(lblClose, kFormWidth - 570, 90, 435, 435);
    // Takes the keyboard focus when no input box should have it. It sits outside the visible area
    // but is not hidden, because a hidden widget could not take the focus.
    picDecoy = new QWidget(this);
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picDecoy, -300, -300, 60, 60);

    connect(lblClose, &CloseCross::clicked, this, &frmAdmin::lblClose_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmAdmin::lblHelp_Click);
    connect(lblKB, &ClickLabel::clicked, this, &frmAdmin::lblKB_Click);

    // ---- Left column: account, lockouts, welcome ----
    const int colA = 120, colW = 4500;
    // Index 1 is the password frame and index 0 the email frame, although the password frame
    // stands above the other.
    fraEmail[1] = frame(this, QStringLiteral("Change Password"), colA, 720, colW, 2160);
    caption(fraEmail[1], QStringLiteral("Current"), 150, 360, 1000);
    caption(fraEmail[1], QStringLiteral("New"), 150, 780, 1000);
    caption(fraEmail[1], QStringLiteral("Confirm"), 150, 1200, 1000);
    txtCurrent = textBox(fraEmail[1], QStringLiteral("txtCurrent"), 1200, 330, 3100, true);
    txtNew = textBox(fraEmail[1], QStringLiteral("txtNew"), 1200, 750, 3100, true);
    txtConfirm = textBox(fraEmail[1], QStringLiteral("txtConfirm"), 1200, 1170, 3100, true);
    SavePass = makeButton(fraEmail[1], 1200, 1630, 2100, QStringLiteral("Save Password"), false,
                          &frmAdmin::lblSavePass_Click);

    fraEmail[0] = frame(this, QStringLiteral("Change Email Address"), colA, 3000, colW, 2160);
    caption(fraEmail[0], QStringLiteral("Current"), 150, 360, 1000);
    caption(fraEmail[0], QStringLiteral("New"), 150, 780, 1000);
    caption(fraEmail[0], QStringLiteral("Confirm"), 150, 1200, 1000);
    txtCurrentEmail = textBox(fraEmail[0], QStringLiteral("txtCurrentEmail"), 1200, 330, 3100, false);
    txtNewEmail = textBox(fraEmail[0], QStringLiteral("txtNewEmail"), 1200, 750, 3100, false);
    txtConfirmEmail = textBox(fraEmail[0], QStringLiteral("txtConfirmEmail"), 1200, 1170, 3100, false);
    SaveEmail = makeButton(fraEmail[0], 1200, 1630, 2100, QStringLiteral("Save Email Address"), false,
                           &frmAdmin::lblSaveEmail_Click);

    fraAdmin[3] = frame(this, QStringLiteral("Lock Out Features"), colA, 5280, colW, 2280);
    chkPlayerSetup = checkBox(fraAdmin[3], QStringLiteral("chkPlayerSetup"), QStringLiteral("Player Setup"), 200, 330);
    chkComputerSetup =
        checkBox(fraAdmin[3], QStringLiteral("chkComputerSetup"), QStringLiteral("Computer Setup"), 200, 750);
    chkSettingsSetup =
        checkBox(fraAdmin[3], QStringLiteral("chkSettingsSetup"), QStringLiteral("Settings Setup"), 200, 1170);
    chkImageSetup = checkBox(fraAdmin[3], QStringLiteral("chkImageSetup"), QStringLiteral("Image Setup"), 2400, 330);
    chkLadder = checkBox(fraAdmin[3], QStringLiteral("chkLadder"), QStringLiteral("Ladder"), 2400, 750);
    chkLoadSave = checkBox(fraAdmin[3], QStringLiteral("chkLoadSave"), QStringLiteral("Load/Save Game"), 2400, 1170);
    SaveLockouts = makeButton(fraAdmin[3], 1200, 1690, 2100, QStringLiteral("Save Lockouts"), false,
                              &frmAdmin::lblSaveLockouts_Click);
    // Uses clicked and not toggled: setChecked in Form_Load does not emit clicked, so only a
    // user's click moves the focus away.
    for (QCheckBox* c : {chkPlayerSetup, chkComputerSetup, chkSettingsSetup, chkImageSetup, chkLadder, chkLoadSave})
        connect(c, &QCheckBox::clicked, this, [this] { decoy(); });

    fraAdmin[4] = frame(this, QStringLiteral("Welcome Screen"), colA, 7680, colW, 1560);
    chkWelcome = checkBox(fraAdmin[4], QStringLiteral("chkWelcome"), QStringLiteral("Show at Start"), 200, 420);
    // Unlike clicked, toggled also fires when the program sets the tick, so chkWelcome_Click has
    // to tell loading apart from a user's change.
    connect(chkWelcome, &QCheckBox::toggled, this, [this] { chkWelcome_Click(); });

    // ---- Middle column: statistics and player delete ----
    const int colB = 4740;
    fraAdmin[0] = frame(this, QStringLiteral("Edit Player Stats or Delete Player"), colB, 720, 4800, 8520);
    caption(fraAdmin[0], QStringLiteral("Player"), 150, 330, 1000);
    caption(fraAdmin[0], QStringLiteral("Game"), 150, 780, 1000);
    cboPlayer[1] = new QComboBox(fraAdmin[0]);
    cboPlayer[1]->setObjectName(QStringLiteral("cboPlayer1"));
    placeTwips(cboPlayer[1], 1100, 300, 3500, 360);
    cboGame = new QComboBox(fraAdmin[0]);
    cboGame->setObjectName(QStringLiteral("cboGame"));
    cboGame->addItems(Admin::Game_Box_Entries());
    // Adding entries to an empty combo box selects the first one; -1 takes that choice back so
    // that the box starts with no game.
    cboGame->setCurrentIndex(-1);
    placeTwips(cboGame, 1100, 750, 3500, 360);
    caption(fraAdmin[0], QStringLiteral("Stat"), 150, 1260, 2000);
    caption(fraAdmin[0], QStringLiteral("Value"), 3000, 1260, 1400);
    for (int i = 0; i < 10; ++i) {
        // Ten rows, 390 apart: the last starts at 1560 + 9 * 390 = 5070 and its label ends at
        // 5430, above the buttons at 5580. Another row would run into them.
        const int top = 1560 + i * 390;
        lblStatEdit[i] = new QLabel(QStringLiteral(" -"), fraAdmin[0]);
        lblStatEdit[i]->setFont(Arial(9.75));
        placeTwips(lblStatEdit[i], 150, top, 2800, 360);
        txtStatEdit[i] = new QLineEdit(fraAdmin[0]);
        txtStatEdit[i]->setObjectName(QStringLiteral("txtStatEdit%1").arg(i));
        txtStatEdit[i]->setFont(Arial(9.75));
        txtStatEdit[i]->setEnabled(false);
        txtStatEdit[i]->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
        // Sends the box's events through this form's eventFilter before the box handles them.
        txtStatEdit[i]->installEventFilter(this);
        placeTwips(txtStatEdit[i], 3000, top, 1600, 345);
        QLineEdit* box = txtStatEdit[i];
        // The box pointer is captured by value, so the shared handler learns which of the ten
        // boxes changed.
        connect(box, &QLineEdit::textChanged, this, [this, box] { valueBoxChanged(box); });
    }
    SaveStats = makeButton(fraAdmin[0], 150, 5580, 2150, QStringLiteral("Save Stats"), false,
                           &frmAdmin::lblSaveStats_Click);
    ResetFields = makeButton(fraAdmin[0], 2450, 5580, 2150, QStringLiteral("Reset Values"), false,
                             &frmAdmin::lblResetFields_Click);
    ResetStats = makeButton(fraAdmin[0], 150, 6090, 2150, QStringLiteral("Reset All Stats"), false,
                            &frmAdmin::lblResetStats_Click);
    Delete = makeButton(fraAdmin[0], 2450, 6090, 2150, QStringLiteral(" Delete Player"), true,
                        &frmAdmin::lblDelete_Click);
    auto* statNote = new QLabel(QStringLiteral("Note: Save any changes before going to a new stat or player."),
                                fraAdmin[0]);
    statNote->setWordWrap(true);
    statNote->setFont(Arial(9));
    placeTwips(statNote, 150, 6660, 4450, 600);

    // ---- Right column: records and achievements ----
    const int colC = 9660, colCW = 4620;
    fraAdmin[1] = frame(this, QStringLiteral("Edit Records"), colC, 720, colCW, 4080);
    caption(fraAdmin[1], QStringLiteral("Record Name"), 150, 330, 1400);
    cboRec = new QComboBox(fraAdmin[1]);
    cboRec->setObjectName(QStringLiteral("cboRec"));
    placeTwips(cboRec, 1500, 300, 2950, 360);
    caption(fraAdmin[1], QStringLiteral("Record"), 150, 780, 1400);
    txtRecord = textBox(fraAdmin[1], QStringLiteral("txtRecord"), 1500, 750, 2950, false);
    caption(fraAdmin[1], QStringLiteral("Player"), 150, 1200, 1400);
    txtPlayer = textBox(fraAdmin[1], QStringLiteral("txtPlayer"), 1500, 1170, 2950, false);
    txtPlayer->setMaxLength(11);
    caption(fraAdmin[1], QStringLiteral("Date"), 150, 1620, 1400);
    txtDate = textBox(fraAdmin[1], QStringLiteral("txtDate"), 1500, 1590, 2950, false);
    txtDate->setMaxLength(10);
    txtDate->installEventFilter(this);
    // Goes to the same handler as the ten statistic boxes, so a change to valueBoxChanged affects
    // this box too.
    connect(txtRecord, &QLineEdit::textChanged, this, [this] { valueBoxChanged(txtRecord); });
    SaveRecs = makeButton(fraAdmin[1], 150, 2130, 2050, QStringLiteral("Save Record"), false,
                          &frmAdmin::lblSaveRecs_Click);
    Reset = makeButton(fraAdmin[1], 2400, 2130, 2050, QStringLiteral("Reset Record"), false, &frmAdmin::lblReset_Click);
    ResetRecs = makeButton(fraAdmin[1], 1275, 2640, 2050, QStringLiteral("Reset All Records"), true,
                           &frmAdmin::lblResetRecs_Click);
    auto* recNote = new QLabel(QStringLiteral("Note: Save any changes before going to a new record."), fraAdmin[1]);
    recNote->setWordWrap(true);
    recNote->setFont(Arial(9));
    placeTwips(recNote, 150, 3180, 4300, 600);

    fraAdmin[5] = frame(this, QStringLiteral("Edit Achievements"), colC, 4920, colCW, 4320);
    caption(fraAdmin[5], QStringLiteral("Player"), 150, 330, 1400);
    cboPlayer[2] = new QComboBox(fraAdmin[5]);
    cboPlayer[2]->setObjectName(QStringLiteral("cboPlayer2"));
    placeTwips(cboPlayer[2], 1500, 300, 2950, 360);
    caption(fraAdmin[5], QStringLiteral("Achievement"), 150, 780, 1400);
    cboAchievements = new QComboBox(fraAdmin[5]);
    cboAchievements->setObjectName(QStringLiteral("cboAchievements"));
    // Starts disabled; no player is chosen when the screen opens.
    cboAchievements->setEnabled(false);
    placeTwips(cboAchievements, 1500, 750, 2950, 360);
    lblText = new QLabel(fraAdmin[5]);
    lblText->setWordWrap(true);
    lblText->setFont(Arial(9.75));
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(lblText, 150, 1230, 4300, 1000);
    auto* status = caption(fraAdmin[5], QStringLiteral("Status:"), 150, 2310, 900); // lblStatus(2)
    status->setObjectName(QStringLiteral("lblStatus2"));
    lblStatusText = new QLabel(fraAdmin[5]);
    lblStatusText->setFont(Arial(10, true));
    placeTwips(lblStatusText, 1100, 2290, 1800, 330);
    Change = makeButton(fraAdmin[5], 2900, 2270, 1550, QStringLiteral("< Change"), false, &frmAdmin::lblChange_Click);
    Update = makeButton(fraAdmin[5], 150, 2880, 2050, QStringLiteral("Update"), false, &frmAdmin::lblUpdate_Click);
    ResetA = makeButton(fraAdmin[5], 2400, 2880, 2050, QStringLiteral("Reset All"), false, &frmAdmin::lblResetA_Click);

    // ---- Button look ----
    for (Button* b : buttons()) {
        Button* target = b;
        onMouseMove(b->parts.click, [this, target] { hover(*target); });
    }
    // Moving onto the bare form ends every highlight, that of the closing cross included.
    onMouseMove(this, [this] {
        restButtons();
        lblClose->setHot(false);
    });
    for (QGroupBox* f : fraAdmin)
        if (f) onMouseMove(f, [this] { restButtons(); });
    for (QGroupBox* f : fraEmail)
        onMouseMove(f, [this] { restButtons(); });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    // ---- Lists: a choice by the user or by the program runs the handler ----
    connect(cboPlayer[1], &QComboBox::currentIndexChanged, this, [this] {
        // The signal also fires when code fills, clears or resets the list. While loading_ is set
        // those changes must not run the handler, which would act on a half-filled list.
        if (!loading_) cboPlayer_Click(1);
    });
    connect(cboPlayer[2], &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) cboPlayer_Click(2);
    });
    connect(cboGame, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) cboGame_Click();
    });
    connect(cboRec, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) cboRec_Click();
    });
    connect(cboAchievements, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) cboAchievements_Click();
    });

    setCursor(programCursor());
    // Comes last because it fills and enables widgets created above; the list signals are already
    // connected by now, so it relies on loading_ to keep their handlers quiet.
    Form_Load();
}

// The members go before the QWidget base deletes the child widgets, so the two list adapters are
// gone before the combo boxes they point to.
frmAdmin::~frmAdmin() = default;

void frmAdmin::Show(QWidget* owner) {
    auto* screen = new frmAdmin(owner);
    // Positioned before it is shown, so that it does not appear elsewhere first.
    screen->centerOnOwner();
    Show_Modal(screen);
}

void frmAdmin::fillPlayerLists() {
    // The old value is put back at the end instead of false: Form_Load calls this while it is
    // still loading, whereas lblDelete_Click calls it with the handlers active.
    const bool wasLoading = loading_;
    loading_ = true;
    int count = 2;
    File_IO::Get_Player_Names(QStringLiteral("frmAdmin"), {box1_.get(), box2_.get()}, count, true);
    // Sorted as the other player lists are: letter case does not count.
    for (int i : {1, 2}) {
        // The names are copied out, sorted and put back, because the store fills the boxes in its
        // own order through the adapters.
        QStringList names;
        for (int k = 0; k < cboPlayer[i]->count(); ++k)
            names << cboPlayer[i]->itemText(k);
        names.sort(Qt::CaseInsensitive);
        cboPlayer[i]->clear();
        cboPlayer[i]->addItems(names);
        // addItems has just selected the first name; without this a player would seem chosen that
        // nobody picked.
        cboPlayer[i]->setCurrentIndex(-1);
    }
    loading_ = wasLoading;
}

void frmAdmin::Form_Load() {
    try {
        KeyPreview = true;
        // Set before anything is filled and cleared only after the catch block, so that the
        // changes made here count as loading and not as choices by the user.
        loading_ = true;
        // The adapters have to exist before fillPlayerLists, which hands them to the store.
        box1_ = std::make_unique<Admin_Combo_Box>(cboPlayer[1]);
        box2_ = std::make_unique<Admin_Combo_Box>(cboPlayer[2]);
        fillPlayerLists();
        loading_ = true;
        Populate_Records_Listbox();
        Load_Achievement_Combo();
        chkPlayerSetup->setChecked(G_Locks.Lock_Player_Setup);
        chkComputerSetup->setChecked(G_Locks.Lock_Computer_Setup);
        chkSettingsSetup->setChecked(G_Locks.Lock_Settings_Setup);
        chkImageSetup->setChecked(G_Locks.Lock_Image_Setup);
        chkLadder->setChecked(G_Locks.Lock_Ladder);
        chkLoadSave->setChecked(G_Locks.Lock_Save_Load);
        chkWelcome->setChecked(G_Locks.Show_Welcome); // saves nothing while loading

        SavePass.setEnabled(true);
        SaveEmail.setEnabled(true);
        SaveLockouts.setEnabled(true);
        Delete.setEnabled(false);
        SaveStats.setEnabled(false);
        ResetFields.setEnabled(false);
        // Flag and caption are set separately here: the button counts as enabled while its text is
        // grey. The caption colour alone therefore does not tell whether a click is accepted.
        ResetStats.enabled = true;
        ResetStats.setBlack(false);
        SaveRecs.setEnabled(false);
        Reset.setEnabled(false);
        ResetRecs.setEnabled(true);
        Change.setEnabled(false);
        Update.setEnabled(false);
        ResetA.setEnabled(false);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_Load"), QStringLiteral("frmAdmin"), e);
    }
    // Outside the try block, so it also runs after an error; otherwise the lists would stay
    // without effect for as long as the screen is open.
    loading_ = false;
}

void frmAdmin::Form_Activate() {
    // The colours are read at each activation and not once in the constructor, so a change to the
    // program's colours shows when the window becomes active again.
    lblTileBack->setFillColor(fromBgr(G_Colours.Color_Background));
    lblTileBack->setBorderColor(fromBgr(G_Colours.Color_Background));
    const QColor text = fromBgr(G_Colours.Color_Text);
    setTextColour(lblTitleText, text);
    setTextColour(lblKB, text);
    setTextColour(lblCircle, text);
    // The question mark takes the background colour because it lies on the circle, which gets the
    // text colour; with the same colour for both it would vanish.
    setTextColour(lblHelp, fromBgr(G_Colours.Color_Background));
    lblClose->setTextColor(text);
    decoy();
}

void frmAdmin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2A, 0x3C, 0x6E));
    g.setColorAt(1, QColor(0x10, 0x18, 0x38));
    p.fillRect(rect(), g);
    p.setPen(QColor(100, 100, 100));
    // A one-pixel outline is drawn one pixel wider and higher than its rectangle. For a window 100
    // pixels wide the reduced width of 99 covers columns 0 to 99; without it the right and bottom
    // lines would fall outside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmAdmin::decoy() {
    // Does nothing before the form is shown, so it can be called at any stage.
    if (picDecoy->isVisible() && picDecoy->isEnabled()) picDecoy->setFocus();
}

bool frmAdmin::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        // Returning true marks the key as handled; keys not listed here return false and are left
        // to others.
        lblClose_Click();
        return true;
    }
    if (key.key() == Qt::Key_F1) {
        lblHelp_Click();
        return true;
    }
    // Both the main and the keypad Enter key count, but only in the password confirmation box, so
    // Enter in an email box does not save a password. The called handler still tests the enabled
    // flag.
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && txtConfirm->hasFocus()) {
        lblSavePass_Click();
        return true;
    }
    return false;
}

void frmAdmin::lblClose_Click() {
    Unload();
}

void frmAdmin::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmAdmin::lblKB_Click() {
    Menus::Show_Keyboard(this);
}

// ---- Account ----------------------------------------------------------------------------------

void frmAdmin::lblSavePass_Click() {
    SavePass.parts.shape->setFillColor(buttonColor());
    if (!SavePass.enabled) return;
    try {
        if (!File_IO::Check_Admin_Password(txtCurrent->text())) {
            tell(QStringLiteral("Incorrect Current Password"), QStringLiteral("Password Error"));
            return;
        }
        // Letter case counts here, unlike in the email comparison further down.
        if (txtNew->text() != txtConfirm->text()) {
            tell(QStringLiteral("New and Confirm must match"), QStringLiteral("Password Error"));
            return;
        }
        // Saved before the change because Save_Email_Pass takes no arguments: the new password has
        // to be in the shared state first, and a failed write has to be undone from this copy.
        const QString previous = G_Admin.Admin_Password;
        File_IO::Set_Admin_Password(txtNew->text());
        if (!File_IO::Save_Email_Pass()) {
            G_Admin.Admin_Password = previous; // reported by the store; the file keeps the old password
            return;
        }
        tell(QStringLiteral("New Password Saved"), QStringLiteral("Password"));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("validate_new_password"), QStringLiteral("frmAdmin"), e);
    }
}

void frmAdmin::lblSaveEmail_Click() {
    SaveEmail.parts.shape->setFillColor(buttonColor());
    if (!SaveEmail.enabled) return;
    try {
        if (txtCurrentEmail->text().toUpper() != G_Admin.Admin_Email.toUpper()) {
            tell(QStringLiteral("Incorrect Current Email"), QStringLiteral("Email Error"));
            return;
        }
        if (!Validation::Is_Valid_Email(txtNewEmail->text())) {
            tell(QStringLiteral("You must enter a valid Email Address."), QStringLiteral("Email Address"), 16);
            return;
        }
        if (txtNewEmail->text().toUpper() != txtConfirmEmail->text().toUpper()) {
            tell(QStringLiteral("New and Confirm must match"), QStringLiteral("Email Error"));
            return;
        }
        const QString previous = G_Admin.Admin_Email;
        // Stored as typed in the New box; where Confirm differs in letter case, its spelling is
        // not used.
        G_Admin.Admin_Email = txtNewEmail->text();
        if (!File_IO::Save_Email_Pass()) {
            G_Admin.Admin_Email = previous; // the file still holds the old address
            return;
        }
        tell(QStringLiteral("New Email Saved"), QStringLiteral("Email"));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("validate_new_email"), QStringLiteral("frmAdmin"), e);
    }
}

// ---- Lockouts and welcome -----------------------------------------------------------------------

void frmAdmin::lblSaveLockouts_Click() {
    SaveLockouts.parts.shape->setFillColor(buttonColor());
    if (!SaveLockouts.enabled) return;
    // Save_Settings compares only with "Welcome", so this text, like any other, selects the six
    // lockout ticks.
    Save_Settings(QStringLiteral("Lockout"));
}

void frmAdmin::chkWelcome_Click() {
    // Form_Load sets the tick from the stored flag, and writing that back would save and report
    // something the user did not change.
    if (loading_ || !isVisible()) return;
    Save_Settings(QStringLiteral("Welcome"));
    decoy();
}

void frmAdmin::Save_Settings(const QString& SaveWhat) {
    try {
        const bool welcome = SaveWhat == QLatin1String("Welcome");
        // Starts from the flags in force, so the part not being saved keeps its value: changing
        // the welcome tick does not also save lockout ticks that were altered but not yet saved.
        File_IO::Lockout_Flags flags = File_IO::Current_Lockouts();
        if (welcome) {
            flags.welcome = chkWelcome->isChecked();
        } else {
            flags.playerSetup = chkPlayerSetup->isChecked();
            flags.computerSetup = chkComputerSetup->isChecked();
            flags.settingsSetup = chkSettingsSetup->isChecked();
            flags.imageSetup = chkImageSetup->isChecked();
            flags.ladder = chkLadder->isChecked();
            flags.saveLoad = chkLoadSave->isChecked();
        }
        // Written whole through a temporary file, so a failed write keeps the previous file and the
        // flags in memory stay as they were.
        if (!File_IO::Write_Lockouts(flags, QStringLiteral("Save_Settings in frmAdmin"))) return;
        // Reached only after a successful write, so the program does not take up flags that the
        // file does not hold.
        File_IO::Check_Lockouts();
        if (welcome)
            tell(QStringLiteral("Welcome Screen setting saved."), QStringLiteral("Welcome Screen"));
        else
            tell(QStringLiteral("Lock Out Features were saved successfully."), QStringLiteral("Lock Out Features"));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Save_Settings"), QStringLiteral("frmAdmin"), e);
    }
}

// ---- Player delete --------------------------------------------------------------------------------

void frmAdmin::lblDelete_Click() {
    if (!Delete.enabled) return;
    // The deletion asks through the store's question hook; its answer decides whether the lists are
    // refilled, so it is caught on the way past.
    Popup_Answer answer = Popup_Answer::No;
    // A copy of the hook, needed both to pass requests on and to put the old one back afterwards.
    store::Ask_Function previous = store::Players_Ask_Hook();
    store::Players_Ask_Hook() = [&answer, previous](const store::Popup_Request& r) {
        // An empty previous hook means that nobody else answers, so the usual popup is shown
        // instead.
        const Popup_Answer a =
            previous ? previous(r) : Menus::Message_Popup(r.body, r.title, r.kind, r.colour, r.font_size);
        // Only a Yes/No question counts. A notice with just an OK button that follows it would
        // otherwise replace the user's Yes.
        if (r.kind == Message_Kind::Yes_No) answer = a;
        return a;
    };
    File_IO::Del_Player(File_IO::Trim_Blanks(cboPlayer[1]->currentText()));
    // The hook holds a reference to the local answer, so it must not remain installed once this
    // method has returned.
    store::Players_Ask_Hook() = previous;
    // Leaves the answer to the question as the shared popup result, even when another popup came
    // after it.
    G_Popup.Message_Result = int(answer);
    if (answer == Popup_Answer::Yes) {
        clearStatRows();
        fillPlayerLists();
        // fillPlayerLists has already put loading_ back to false, so it is set again here;
        // otherwise clearing the game would run cboGame_Click.
        loading_ = true;
        cboGame->setCurrentIndex(-1);
        loading_ = false;
    }
    decoy();
}

#include "moc_frm_admin.cpp"
