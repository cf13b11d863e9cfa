/*
 * Builds and runs the contact window: three input fields, a submit button, a close cross and a
 * button for the on-screen keyboard. The constructor lays everything out in twips, and Show opens
 * the window modally. A submit checks the input, sends it and reports the outcome in a popup.
 * Events run during these steps and may close the window, so the submit code tests a guarded
 * pointer before it touches the window again.
 */
#include "online/ui/frm_contact.h"

#include "online/web.h"
#include "platform/do_events.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/state_game.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

using namespace platform::ui;

namespace {
QFont face(const QString& family, double points, bool bold = false) {
    QFont f(family);
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->setFont(face(QStringLiteral("Liberation Sans Narrow"), 16));
    placeTwips(l, left, top, 4000, 450);
    return l;
}
} // namespace

frmContact::frmContact(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmContact"));
    KeyPreview = true;
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());

    lblHeaderBackground = new QLabel(this);
    lblHeaderBackground->setObjectName(QStringLiteral("lblHeaderBackground"));
    // A label paints no background of its own by default; without this the palette colour set
    // below would not show.
    lblHeaderBackground->setAutoFillBackground(true);
    QPalette hp = lblHeaderBackground->palette();
    // fromBgr takes blue in the high byte and red in the low one. This green reads the same both
    // ways, but 0xC00000 below is dark blue, not red.
    hp.setColor(QPalette::Window, fromBgr(0xC0FFC0));
    lblHeaderBackground->setPalette(hp);
    placeTwips(lblHeaderBackground, 0, 0, kDesignWidth, 900);

    lblHeader = new QLabel(QStringLiteral("Contact Us"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setFont(face(QStringLiteral("DejaVu Sans"), 26, true));
    lblHeader->setAlignment(Qt::AlignCenter);
    QPalette tp = lblHeader->palette();
    tp.setColor(QPalette::WindowText, fromBgr(0xC00000));
    lblHeader->setPalette(tp);
    placeTwips(lblHeader, 0, 60, kDesignWidth, 780);
    makeDragHandle(lblHeader);

    // Created after the title label, which spans the whole width, so the cross lies on top of it
    // and receives the clicks in that corner.
    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    // The title bar is always light green: the cross keeps the title's dark blue, whatever the
    // colour theme's text colour is, so it stays visible on every theme.
    lblClose->setTextColor(fromBgr(0xC00000));
    // Starting 690 from the right edge with a width of 570 leaves a margin of 120 twips.
    placeTwips(lblClose, kDesignWidth - 690, 150, 570, 570);
    connect(lblClose, &CloseCross::clicked, this, &frmContact::lblClose_Click);

    lblName = caption(this, QStringLiteral("Name"), 360, 1140);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFont(face(QStringLiteral("Liberation Sans Narrow"), 18));
    placeTwips(txtName, 360, 1620, 7860, 585);

    lblEmail = caption(this, QStringLiteral("Email *"), 360, 2400);
    txtEmail = new QLineEdit(this);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setFont(face(QStringLiteral("Liberation Sans Narrow"), 18));
    placeTwips(txtEmail, 360, 2880, 7860, 585);

    lblMessage = caption(this, QStringLiteral("Message *"), 360, 3660);
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setFont(face(QStringLiteral("Liberation Sans"), 15.75));
    placeTwips(txtMessage, 360, 4140, 7860, 4260);

    lblKB = new ClickLabel(this);
    lblKB->setObjectName(QStringLiteral("lblKB(0)"));
    lblKB->setText(QStringLiteral("\u2328"));
    lblKB->setFont(face(QStringLiteral("DejaVu Sans"), 24));
    lblKB->setToolTip(QStringLiteral("On-screen keyboard"));
    placeTwips(lblKB, 360, 8760, 900, 700);
    connect(lblKB, &ClickLabel::clicked, this, &frmContact::lblKB_Click);

    Submit = makeShapeButton(this, 2790, 8700, 3000, 795, QStringLiteral("Submit"), 20.25);
    Submit.shape->setObjectName(QStringLiteral("Shape1"));
    Submit.shape->setFillColor(fromBgr(0xC0FFC0));
    Submit.caption->setObjectName(QStringLiteral("lblSubmitText"));
    Submit.click->setObjectName(QStringLiteral("lblSubmit"));
    connect(Submit.click, &ClickLabel::clicked, this, &frmContact::lblSubmit_Click);
}

// Without an owner the window belongs to the current form, on which it is then centred.
void frmContact::Show(QWidget* owner) {
    QPointer<frmContact> w = new frmContact(owner ? owner : G_Game.Current_Form);
    w->centerOnOwner();
    Show_Modal(w);
}

void frmContact::lblSubmit_Click() {
    // Events run while a message is being sent, so a second click can arrive before the first has
    // finished; the disabled button marks that state and the click is dropped.
    if (!lblSubmit->isEnabled()) return;
    // Becomes null when the window is destroyed, which can happen while a popup is open or events
    // run.
    QPointer<frmContact> self(this);
    auto restore = [&] {
        // Runs from the failure paths too (after a popup's wait or an exception), outside any
        // list of steps, so it looks for the window itself.
        if (!self) return;
        lblSubmitText->setText(QStringLiteral("Submit"));
        lblSubmit->setEnabled(true);
    };
    try {
        // The texts are copied before any events run, so the sending below no longer depends on
        // the fields.
        const QString name = txtName->text();
        const QString email = txtEmail->text();
        const QString message = txtMessage->toPlainText();
        Web::Contact_Outcome outcome;
        // On a refusal check fills outcome with the popup's text and the field to correct. The
        // button has not been changed yet, so this path returns without restore.
        if (!Web::Check_Contact(email, message, outcome)) {
            Menus::Message_Popup(outcome.body, outcome.title, Message_Kind::OK, outcome.colour, outcome.fontSize);
            // Any focus name other than txtEmail leads to the message field.
            if (self) Menus::Set_Focus(outcome.focus == QLatin1String("txtEmail") ? static_cast<QWidget*>(txtEmail)
                                                                                  : txtMessage);
            return;
        }
        lblSubmitText->setText(QStringLiteral("Wait..."));
        lblSubmit->setEnabled(false);
        // Lets the changed caption be painted before the sending starts.
        platform::doEvents();
        outcome = Web::Send_Contact(name, email, message);
        restore();
        // The window goes before the popup appears, and no member is used after this point. When
        // the outcome does not ask for closing, the window stays open with its texts for another
        // try.
        if (outcome.close_window && self) Unload();
        Menus::Message_Popup(outcome.body, outcome.title, Message_Kind::OK, outcome.colour, outcome.fontSize);
    } catch (const std::exception& e) {
        // The button is made usable again before the error is reported, so a failed sending does
        // not leave it stuck on the waiting caption.
        restore();
        Menus::Error_Trap(QStringLiteral("lblSubmit_Click"), QStringLiteral("frmContact"), e);
    }
}

void frmContact::lblClose_Click() { Unload(); }

void frmContact::lblKB_Click() { Menus::Show_Keyboard(this); }

// True marks Escape as handled here; every other key is left to the base form.
bool frmContact::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        Unload();
        return true;
    }
    return Form::Form_KeyDown(key);
}

void frmContact::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xFFC0C0));
    p.setPen(QColor(90, 90, 90));
    // With a one-pixel pen drawRect covers one pixel more than the given width and height. For a
    // window 100 pixels wide, the reduced width of 99 puts the right line on column 99, the last
    // visible one.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_frm_contact.cpp"
