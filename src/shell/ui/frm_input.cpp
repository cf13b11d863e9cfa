/*
 * Builds the input popup and turns each way out of it into an answer in G_Popup. The two buttons,
 * the close cross and the key handler end in lblSave_Click or lblCancel_Click, which store the
 * answer before they call Unload; Form_Unload supplies Cancel when neither has run. Hover colours
 * come from mouse-move handlers that light one control and put others back to rest, while the
 * title band takes its colours at each activation.
 */
#include "shell/ui/frm_input.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/state_colours.h"
#include "store/state_popup.h"

#include <QKeyEvent>
#include <QPainter>

using namespace platform::ui;

namespace {
// Changes a copy of the widget's own palette, so its other colour roles stay as they are.
void setTextColor(QWidget* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}
} // namespace

frmInput::frmInput(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmInput"));
    // Qt does not clear the background before painting with this attribute, so paintEvent has to
    // fill the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    FirstTime = true;
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    lblTitleBack = new Shape(this);
    placeTwips(lblTitleBack, -10, -10, 7170, 615);

    lblTitleText = new QLabel(this);
    // With QLabel's automatic format a title that looks like markup would be drawn as rich text.
    lblTitleText->setTextFormat(Qt::PlainText);
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(pt(18));
    title.setBold(true);
    lblTitleText->setFont(title);
    lblTitleText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblTitleText, 0, 75, 7155, 435);
    makeDragHandle(lblTitleText);

    // Keyboard symbol: drawn from a Unicode glyph in place of the symbol font.
    lblKB = new ClickLabel(QString(QChar(0x2328)), this);
    QFont kb(QStringLiteral("DejaVu Sans"));
    kb.setPointSizeF(pt(20));
    lblKB->setFont(kb);
    // Sized before the move, because the centring in the title band reads the label's height.
    lblKB->adjustSize();
    lblKB->move(px(120), (px(615) - 10 - lblKB->height()) / 2);
    lblKB->setCursor(programCursor());

    lblClose = new CloseCross(this);
    placeTwips(lblClose, 6600, 80, 435, 435);

    txtDescription = new QLineEdit(this);
    placeTwips(txtDescription, 510, 960, 6135, 600);
    QFont tf(QStringLiteral("Arial"));
    tf.setPointSizeF(pt(20.25));
    txtDescription->setFont(tf);
    txtDescription->setStyleSheet(
        platform::ui::sheet(QStringLiteral("QLineEdit { background: #F5F5F5; color: black; "
                                           "border: 1px solid #7A7A7A; padding: 0 4px; }")));
    // Without tracking, Qt reports moves over the field only while a mouse button is held, and the
    // hover handler below relies on them.
    txtDescription->setMouseTracking(true);

    Save = makeShapeButton(this, 1680, 1800, 1575, 735, QStringLiteral("OK"));
    Save.shape->move(px(1710), px(1800));
    Cancel = makeShapeButton(this, 3960, 1800, 1575, 735, QStringLiteral("Cancel"));

    connect(Save.click, &ClickLabel::clicked, this, &frmInput::lblSave_Click);
    connect(Cancel.click, &ClickLabel::clicked, this, &frmInput::lblCancel_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmInput::lblClose_Click);
    connect(lblKB, &ClickLabel::clicked, this, &frmInput::lblKB_Click);

    onMouseMove(this, [this] {
        Save.shape->setFillColor(buttonColor());
        Cancel.shape->setFillColor(buttonColor());
        lblClose->setHot(false);
    });
    // A quick pointer can jump between the buttons with no move over the window in between, so
    // each handler also rests the other button.
    onMouseMove(Save.click, [this] {
        Save.shape->setFillColor(buttonHoverColor());
        Cancel.shape->setFillColor(buttonColor());
    });
    onMouseMove(Cancel.click, [this] {
        Cancel.shape->setFillColor(buttonHoverColor());
        Save.shape->setFillColor(buttonColor());
    });
    onMouseMove(txtDescription, [this] {
        Save.shape->setFillColor(buttonHoverColor());
        Cancel.shape->setFillColor(buttonColor());
        lblClose->setHot(false);
    });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });
    Save.shape->setFillColor(buttonColor());
    Cancel.shape->setFillColor(buttonColor());
}

void frmInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xFFFFFF));
    p.setPen(QColor(100, 100, 100));
    // A one-pixel outline of the full rectangle would fall outside on the right and bottom: in a
    // window 100 pixels wide the last column is 99.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmInput::Form_Activate() {
    // Every activation takes the current theme colours.
    lblTitleBack->setFillColor(fromBgr(G_Colours.Color_Background));
    const QColor text = fromBgr(G_Colours.Color_Text);
    setTextColor(lblTitleText, text);
    setTextColor(lblKB, text);
    lblClose->setTextColor(text);
}

void frmInput::Form_FirstActivate() {
    Menus::Play_Popup_Sound(G_Popup.Popup_Sound_File);
    caretToEnd();
}

// Puts the caret behind any text already there, so typing adds to it: with "abc" it stands at 3.
// Setting the position also drops a selection.
void frmInput::caretToEnd() {
    txtDescription->setFocus();
    txtDescription->setCursorPosition(int(txtDescription->text().size()));
}

bool frmInput::Form_KeyDown(QKeyEvent& key) {
    return Menus::Cancel_Or_Save_Key(
        key, [this] { lblCancel_Click(); }, [this] { lblSave_Click(); });
}

void frmInput::lblSave_Click() {
    // Has to be set before Unload, or Form_Unload would replace the OK with Cancel.
    answered_ = true;
    G_Popup.Message_Result = int(Popup_Answer::OK);
    G_Popup.Input_Text = txtDescription->text();
    Unload();
}

// Input_Text is not touched here, so it counts as an answer only when Message_Result says OK.
void frmInput::lblCancel_Click() {
    answered_ = true;
    G_Popup.Message_Result = int(Popup_Answer::Cancel);
    Unload();
}

void frmInput::lblClose_Click() {
    lblCancel_Click();
}

void frmInput::lblKB_Click() {
    Menus::Show_Keyboard(this);
    caretToEnd();
}

// The cancel flag is left alone: this form does not refuse to close.
void frmInput::Form_Unload(bool&) {
    // Closed by the window manager (or at shut-down) without a button: that is a Cancel.
    if (!answered_) G_Popup.Message_Result = int(Popup_Answer::Cancel);
}

#include "moc_frm_input.cpp"
