/*
 * Runs a modal box whose main button drives three steps, told apart by the button's own caption.
 * Form_Load reads the stored account and picks the starting step: logging in, or entering a new
 * address twice. lblLogIn_Click then hands over to logIn, continueCreate or createAccount.
 * continueCreate puts the address in G_Admin and turns the same two entry boxes into password
 * boxes, so what txtEmail and txtPassword hold depends on the step. When logIn or createAccount
 * succeeds, it unloads the box and opens frmAdmin on the box's former owner.
 */
#include "settings/ui/frm_password.h"

#include "platform/do_events.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "settings/admin_rules.h"
#include "settings/ui/frm_admin.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_music.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/admin_account.h"
#include "store/state_admin.h"
#include "store/state_game.h"
#include "store/validation.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

using namespace platform::ui;

namespace {
// The blue byte comes first: 0x800000 is blue 0x80 with no green or red, and 0x0000C0 below is red
// 0xC0 alone.
constexpr long kBlue = 0x800000;         // header bar, border and main button (blue-green-red)
constexpr long kCancelRed = 0x0000C0;

// These three captions are also the state of the box: lblLogIn_Click compares the button's text
// with them, so a caption set from anything else would run logIn.
const QString kLogIn = QStringLiteral("Log In");
const QString kContinue = QStringLiteral("Continue");
const QString kCreate = QStringLiteral("Create");

using Menus::Arial;
using Menus::Set_Label_Colour;

void tell(const QString& body, const QString& title, int fontSize = 16) {
    Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Blue"), fontSize);
}
} // namespace

frmPassword::frmPassword(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmPassword"));
    // Qt does not clear the background for a widget with this attribute, so paintEvent must cover
    // the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWidth(6000);
    setHeight(4200);

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setTextFormat(Qt::PlainText);
    lblHeader->setFont(Arial(16, true));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setAutoFillBackground(true);
    {
        QPalette p = lblHeader->palette();
        p.setColor(QPalette::Window, fromBgr(kBlue));
        p.setColor(QPalette::WindowText, Qt::white);
        lblHeader->setPalette(p);
    }
    placeTwips(lblHeader, 0, 0, 6000, 540);
    makeDragHandle(lblHeader);

    // Created after lblHeader, so it lies above the header and gets its own clicks instead of
    // starting a drag. The character 0x2328 is the Unicode keyboard sign, shown in a font that
    // contains it.
    lblKB = new ClickLabel(QString(QChar(0x2328)), this);
    lblKB->setObjectName(QStringLiteral("lblKB"));
    QFont kbFont(QStringLiteral("DejaVu Sans"));
    kbFont.setPointSizeF(platform::ui::pt(18));
    lblKB->setFont(kbFont);
    lblKB->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblKB, Qt::white);
    placeTwips(lblKB, 60, 30, 540, 480);

    lblEmail = new QLabel(this);
    lblEmail->setFont(Arial(12, true));
    placeTwips(lblEmail, 360, 780, 5280, 300);
    txtEmail = new QLineEdit(this);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setFont(Arial(14));
    placeTwips(txtEmail, 360, 1080, 5280, 450);

    lblPassword = new QLabel(this);
    lblPassword->setFont(Arial(12, true));
    placeTwips(lblPassword, 360, 1680, 5280, 300);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setFont(Arial(14));
    placeTwips(txtPassword, 360, 1980, 5280, 450);

    lblForgotPassword = new ClickLabel(QStringLiteral("Forgot Password?"), this);
    lblForgotPassword->setObjectName(QStringLiteral("lblForgotPassword"));
    QFont link = Arial(10);
    link.setUnderline(true);
    lblForgotPassword->setFont(link);
    Set_Label_Colour(lblForgotPassword, fromBgr(kBlue));
    lblForgotPassword->setCursor(Qt::PointingHandCursor);
    placeTwips(lblForgotPassword, 360, 2520, 2400, 300);

    // The two buttons leave equal margins: 600 on the left, and 6000 - (3240 + 2160) = 600 on the
    // right.
    LogIn = makeShapeButton(this, 600, 3120, 2160, 660, kLogIn, 14);
    LogIn.shape->setFillColor(fromBgr(kBlue));
    LogIn.caption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Cancel = makeShapeButton(this, 3240, 3120, 2160, 660, QStringLiteral("Cancel"), 14);
    Cancel.shape->setFillColor(fromBgr(kCancelRed));
    Cancel.caption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    connect(LogIn.click, &ClickLabel::clicked, this, &frmPassword::lblLogIn_Click);
    connect(Cancel.click, &ClickLabel::clicked, this, &frmPassword::lblCancel_Click);
    connect(lblForgotPassword, &ClickLabel::clicked, this, &frmPassword::lblForgotPassword_Click);
    connect(lblKB, &ClickLabel::clicked, this, &frmPassword::lblKB_Click);

    setCursor(programCursor());
    // Comes last because Form_Load writes to the labels, boxes and buttons made above.
    Form_Load();
}

void frmPassword::Show() {
    auto* box = new frmPassword(G_Game.Current_Form);
    box->centerOnOwner();
    Show_Modal(box);
}

QString frmPassword::Mask_Email(const QString& text) {
    return Admin::Mask_Email(text);
}

// The echo mode changes only what is drawn; text() still returns the real characters, so the
// comparisons and the password check work on masked boxes.
void frmPassword::setMasked(QLineEdit* box, bool masked) {
    box->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void frmPassword::Form_Load() {
    KeyPreview = true;
    // Every opening sees the account file as it is now.
    File_IO::Get_Email_Pass();
    const bool account = !G_Admin.Admin_Email.isEmpty();

    txtPassword->clear();
    setMasked(txtPassword, true);
    if (account) {
        // The box shows a shortened address and is read-only. logIn reads txtPassword alone, so
        // the masked text is not taken for a real address.
        txtEmail->setText(Mask_Email(G_Admin.Admin_Email));
        txtEmail->setReadOnly(true);
    } else {
        txtEmail->clear();
        txtEmail->setReadOnly(false);
    }
    setMasked(txtEmail, false);

    LogIn.setCaption(kLogIn);
    Cancel.setCaption(QStringLiteral("Cancel"));
    lblEmail->setText(QStringLiteral("Email"));
    lblPassword->setText(QStringLiteral("Password"));
    lblPassword->setVisible(true);
    txtPassword->setVisible(true);
    lblForgotPassword->setVisible(true);
    lblHeader->setText(account ? QStringLiteral("Admin Log In") : QStringLiteral("Create Account"));

    // Without an account the second box repeats the address, so it is shown in clear and there is
    // no password to have forgotten.
    if (!account) {
        LogIn.setCaption(kContinue);
        lblPassword->setText(QStringLiteral("Confirm Email"));
        setMasked(txtPassword, false);
        lblForgotPassword->setVisible(false);
    }
}

void frmPassword::Form_FirstActivate() {
    // isVisible is true only once the window is on screen, which is why the focus is chosen at the
    // first activation and not in Form_Load.
    if (!G_Admin.Admin_Email.isEmpty() && txtPassword->isVisible())
        txtPassword->setFocus();
    else
        txtEmail->setFocus();
}

void frmPassword::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(fromBgr(kBlue), 3));
    // A pen 3 wide reaches one pixel to each side of its line. With a width of 400 the line runs
    // from 1 to 398, so the border covers 0 to 399 and nothing is cut off.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

bool frmPassword::Form_KeyDown(QKeyEvent& key) {
    // Only the two entry boxes take the focus, so Enter always comes from one of them.
    return Menus::Cancel_Or_Save_Key(
        key, [this] { lblCancel_Click(); }, [this] { lblLogIn_Click(); });
}

void frmPassword::lblLogIn_Click() {
    try {
        // The caption is read once, before a step runs, because continueCreate changes it to
        // kCreate for the next click.
        const QString mode = LogIn.caption->text();
        if (mode == kContinue)
            continueCreate();
        else if (mode == kCreate)
            createAccount();
        else
            logIn();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblLogIn_Click"), QStringLiteral("frmPassword"), e);
    }
}

void frmPassword::continueCreate() {
    const QString email = txtEmail->text();
    if (email.isEmpty()) {
        tell(QStringLiteral("You must enter an Email Address."), QStringLiteral("Email Address"));
        return;
    }
    if (!Validation::Is_Valid_Email(email)) {
        tell(QStringLiteral("You must enter a valid Email Address."), QStringLiteral("Email Address"));
        return;
    }
    // The comparison is exact, capitals and spaces included. The three refusals above and here
    // leave both boxes as typed, so the user can correct them.
    if (email != txtPassword->text()) {
        tell(QStringLiteral("Emails do not match. Try again."), QStringLiteral("Email Address"));
        return;
    }
    G_Admin.Admin_Email = email; // kept in memory until the account is created
    LogIn.setCaption(kCreate);
    lblEmail->setText(QStringLiteral("Password"));
    // The address is cleared before the box is reused; otherwise it would stay behind the mask as
    // the start of the password.
    txtEmail->clear();
    setMasked(txtEmail, true);
    lblPassword->setText(QStringLiteral("Confirm Password"));
    txtPassword->clear();
    setMasked(txtPassword, true);
    txtEmail->setFocus();
}

void frmPassword::createAccount() {
    // Comparing first means the blank test below needs to look at one box only. Two empty boxes
    // match and lead to the question about having no password.
    if (txtEmail->text() != txtPassword->text()) {
        tell(QStringLiteral("Passwords do not match. Try again."), QStringLiteral("Password"));
        return;
    }
    if (txtEmail->text().trimmed().isEmpty()) {
        if (Menus::Message_Popup(QStringLiteral("Create the Admin account with no password?\r\n"
                                                "Anyone will be able to open the Admin settings."),
                                 QStringLiteral("No Password"), Message_Kind::Yes_No, QStringLiteral("Yellow"),
                                 14) != Popup_Answer::Yes) {
            txtEmail->setFocus();
            return;
        }
    }
    File_IO::Set_Admin_Password(txtPassword->text());
    // A failed write has been reported by the store; no account exists then, so stay in the box.
    if (!File_IO::Save_Email_Pass()) return;
    txtEmail->clear();
    txtPassword->clear();
    // Taken before Unload, as the box may not outlive the message that follows. If the owner is
    // destroyed meanwhile, QPointer turns null and frmAdmin::Show receives null instead of a
    // dangling pointer.
    const QPointer<QWidget> owner = parentWidget();
    Unload();
    tell(QStringLiteral("Admin account was successfuly created."), QStringLiteral("Admin Account"));
    frmAdmin::Show(owner.data());
}

void frmPassword::logIn() {
    const bool accepted = File_IO::Check_Admin_Password(txtPassword->text());
    txtPassword->clear(); // the typed password is never kept longer than the check
    if (!accepted) {
        tell(QStringLiteral("Incorrect password."), QStringLiteral("Login Failed"));
        txtPassword->setFocus();
        return;
    }
    // Reached only after an accepted password, so a failed attempt leaves the music player alone.
    frmMusic::Close_Main_Player();
    // The box may be gone once pending events have run: keep only its owner from here on.
    const QPointer<QWidget> owner = parentWidget();
    Unload();
    platform::doEvents();
    frmAdmin::Show(owner.data());
}

void frmPassword::lblCancel_Click() {
    Unload();
}

void frmPassword::lblForgotPassword_Click() {
    tell(QStringLiteral("To reset the Admin password,\r\nemail ") + frmAbout::Support_Address() +
             QLatin1Char('.'),
         QStringLiteral("Forgot Password"));
}

void frmPassword::lblKB_Click() {
    Menus::Show_Keyboard(this);
}

#include "moc_frm_password.cpp"
