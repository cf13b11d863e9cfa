/*
 * Builds a popup with its three buttons and the progress box in place but hidden, so one window
 * serves each message kind. The caller sets the text and may enlarge the window through the width
 * and height rules; the first activation then reads G_Popup to choose the buttons, places the body
 * and plays the sound. Both rules must run before that, since the body's place depends on them. A
 * button or key stores its answer in G_Popup and unloads the window.
 */
#include "shell/ui/frm_message.h"

#include "platform/ui/twips.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/state_popup.h"
#include "store/state_update.h"

#include <QKeyEvent>
#include <QPainter>

using namespace platform::ui;

namespace {
// Shared by all popups and empty until set; while it is empty a download popup just shows its
// progress box.
frmMessage::DownloadStarter g_downloadStarter;

using Menus::Arial;

} // namespace

// Hands back the previous starter, so a caller can restore it later.
frmMessage::DownloadStarter frmMessage::setDownloadStarter(DownloadStarter starter) {
    DownloadStarter old = std::move(g_downloadStarter);
    g_downloadStarter = std::move(starter);
    return old;
}

frmMessage::frmMessage(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmMessage"));
    // Qt no longer clears the background with this set, so paintEvent has to fill the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    FirstTime = true;
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    lblMessageHeaderBackground = new Shape(this);
    placeTwips(lblMessageHeaderBackground, -10, -10, 7155, 615);

    lblMessageTitle = new QLabel(this);
    lblMessageTitle->setTextFormat(Qt::PlainText);
    lblMessageTitle->setFont(Arial(18, true));
    lblMessageTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblMessageTitle, 0, 75, 7155, 435);
    Menus::Set_Label_Colour(lblMessageTitle, Qt::white);
    makeDragHandle(lblMessageTitle);

    lblMessageBody = new QLabel(this);
    lblMessageBody->setTextFormat(Qt::PlainText);
    lblMessageBody->setAlignment(Qt::AlignCenter);
    lblMessageBody->setFont(Arial(14, true));
    Menus::Set_Label_Colour(lblMessageBody, Qt::black);

    // OK spans 2760 to 4335 and overlaps both Yes (1680 to 3255) and No (3840 to 5415), so it must
    // not be shown together with them.
    Yes = makeShapeButton(this, 1680, 2640, 1575, 735, QStringLiteral("Yes"));
    OK = makeShapeButton(this, 2760, 2640, 1575, 735, QStringLiteral("OK"));
    No = makeShapeButton(this, 3840, 2640, 1575, 735, QStringLiteral("No"));
    for (const ShapeButton& b : {Yes, OK, No})
        b.setVisible(false);

    picProgress = new QFrame(this);
    picProgress->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTwips(picProgress, 1077, 1680, 5000, 495);
    picProgress->setAutoFillBackground(true);
    QPalette pp = picProgress->palette();
    pp.setColor(QPalette::Window, Qt::white);
    picProgress->setPalette(pp);
    lblProgress = new QLabel(picProgress);
    lblProgress->setAutoFillBackground(true);
    QPalette bp = lblProgress->palette();
    bp.setColor(QPalette::Window, fromBgr(0x00FF00));
    lblProgress->setPalette(bp);
    placeTwips(lblProgress, 0, 0, 0, 495);
    lblPercentage = new QLabel(QStringLiteral("Making connection..."), picProgress);
    lblPercentage->setFont(Arial(15.75, false));
    lblPercentage->setAlignment(Qt::AlignCenter);
    lblPercentage->adjustSize();
    lblPercentage->move(px(2500) - lblPercentage->width() / 2,
                        (picProgress->height() - lblPercentage->height()) / 2);
    lblPercentage->raise();
    picProgress->hide();

    ucAsyncDLHost = new QObject(this);
    ucAsyncDLHost->setObjectName(QStringLiteral("ucAsyncDLHost"));
    tmrDownloadDone = new QTimer(this);
    tmrDownloadDone->setInterval(100);

    connect(Yes.click, &ClickLabel::clicked, this, &frmMessage::lblYes_Click);
    connect(No.click, &ClickLabel::clicked, this, &frmMessage::lblNo_Click);
    connect(OK.click, &ClickLabel::clicked, this, &frmMessage::lblOK_Click);
    onMouseMove(this, [this] { restButtons(); });
    // Yes and No each reset the other, because a fast pointer can jump between them without a move
    // over the window.
    onMouseMove(Yes.click, [this] {
        Yes.shape->setFillColor(buttonHoverColor());
        No.shape->setFillColor(buttonColor());
    });
    onMouseMove(No.click, [this] {
        No.shape->setFillColor(buttonHoverColor());
        Yes.shape->setFillColor(buttonColor());
    });
    onMouseMove(OK.click, [this] { OK.shape->setFillColor(buttonHoverColor()); });
}

void frmMessage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xFFFFFF));
    p.setPen(QColor(100, 100, 100));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmMessage::restButtons() {
    for (const ShapeButton& b : {Yes, OK, No})
        b.shape->setFillColor(buttonColor());
}

void frmMessage::Set_Title_Colors(const QColor& band, const QColor& text) {
    lblMessageHeaderBackground->setFillColor(band);
    Menus::Set_Label_Colour(lblMessageTitle, text);
}

// Example with a body of 8000 and Width() giving 8300: the body starts at 150, OK at 3363, Yes at
// 2283 and No at 4443. The body's top is left alone, as Form_FirstActivate sets it.
void frmMessage::Apply_Width_Rule(int bodyWidthTwips) {
    if (bodyWidthTwips <= 7155) return;
    setWidth(bodyWidthTwips + 300);
    const int w = Width();
    const auto centred = [w](int ownWidth) { return w / 2 - ownWidth / 2; };
    lblMessageBody->move(px(centred(bodyWidthTwips)), lblMessageBody->y());
    OK.moveTo(centred(1575), 2640);
    // The Yes and No pair stays centred as well (its design places span 1680 to 5415).
    Yes.moveTo(centred(5415 - 1680), 2640);
    No.moveTo(centred(5415 - 1680) + 3840 - 1680, 2640);
    placeTwips(lblMessageHeaderBackground, -10, -10, w, 615);
    placeTwips(lblMessageTitle, 0, 75, w, 435);
}

namespace {
constexpr int kBandBottom = 605;  // twips: the band spans -10 to 605
constexpr int kButtonsTop = 2640; // twips: top of the Yes, OK and No faces
} // namespace

void frmMessage::Apply_Height_Rule(int bodyHeightTwips) {
    // 2035 twips lie between band and buttons, so with its two margins a body up to 1495 fits; one
    // of 1600 gives 105 extra.
    const int extra = bodyHeightTwips + 2 * kBodyMargin - (kButtonsTop - kBandBottom);
    if (extra <= 0) return;
    extraHeight_ = extra;
    setHeight(kDesignHeight + extra);
    // The buttons move from where they stand, so this runs once and after Apply_Width_Rule, which
    // can put them back at 2640.
    for (const ShapeButton& b : {Yes, OK, No})
        b.moveTo(twips(b.click->x()), twips(b.click->y()) + extra);
}

void frmMessage::Form_FirstActivate() {
    restButtons();
    if (G_Popup.Popup_Kind == Message_Kind::OK) {
        OK.setVisible(true);
    } else {
        Yes.setVisible(true);
        No.setVisible(true);
    }
    // A download popup has just been given Yes and No by the branch above; here it swaps them for
    // OK captioned Cancel.
    if (G_Popup.Popup_Kind == Message_Kind::Download) {
        Yes.setVisible(false);
        No.setVisible(false);
        OK.setCaption(QStringLiteral("Cancel"));
        OK.setVisible(true);
        G_Update.Download_Expected_Size = G_Update.Update_Size;
        lblPercentage->adjustSize();
        lblPercentage->move(px(2500) - lblPercentage->width() / 2, lblPercentage->y());
        lblProgress->resize(0, lblProgress->height());
        if (g_downloadStarter)
            g_downloadStarter(*this, G_Update.Download_Url, G_Update.Download_File);
        else
            picProgress->show();
    }
    // The body's middle lies 1635 twips below the top, between the band and the buttons; a body
    // that made the window taller starts one margin below the band.
    const int bodyHeight = twips(lblMessageBody->height());
    // A body 600 high gets top 1335. In a download popup it would end at 1935, past the limit of
    // 1590, so it moves up to 990; the floor of 645 keeps a tall one below the band.
    int bodyTop = extraHeight_ > 0 ? kBandBottom + kBodyMargin : 1020 + 615 - bodyHeight / 2;
    // The download box sits below the middle: keep the body clear of it.
    if (G_Popup.Popup_Kind == Message_Kind::Download && bodyTop + bodyHeight > 1680 - 90)
        bodyTop = qMax(615 + 30, 1680 - 90 - bodyHeight);
    lblMessageBody->move(lblMessageBody->x(), px(bodyTop));
    Menus::Play_Popup_Sound(G_Popup.Popup_Sound_File);
}

// Escape takes the declining button and Enter the accepting one; where only OK shows, both lead to
// lblOK_Click.
bool frmMessage::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        if (OK.isVisible())
            lblOK_Click();
        else
            lblNo_Click();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (Yes.isVisible())
            lblYes_Click();
        else
            lblOK_Click();
        return true;
    }
    return false;
}

void frmMessage::lblYes_Click() {
    G_Popup.Message_Result = int(Popup_Answer::Yes);
    Unload();
}

void frmMessage::lblNo_Click() {
    G_Popup.Message_Result = int(Popup_Answer::No);
    Unload();
}

void frmMessage::lblOK_Click() {
    // The caption marks a download popup, so it must match the text set in Form_FirstActivate. The
    // result is OK whether the user cancelled or the download ended.
    if (OK.caption->text() == QLatin1String("Cancel")) {
        picProgress->hide();
        OK.setCaption(QStringLiteral("OK"));
    }
    G_Popup.Message_Result = int(Popup_Answer::OK);
    Unload();
}

#include "moc_frm_message.cpp"
