/*
 * Builds a window around one picture, which is fetched and fitted in the constructor, before
 * anything is shown. If G_Pictures.Close_Delay is not 0, the cross starts hidden and disabled, and
 * tmrDelay counts the seconds in the label that stands in its place; the last tick swaps the two
 * back. Close_Works reads the state of the cross itself, so no separate flag has to be kept in
 * step with the countdown. Theme colours are set on activation, not in the constructor.
 */
#include "shell/ui/frm_picture_show.h"

#include "shell/ui/game_screen.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "platform/units.h"
#include "store/image_sets.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_pictures.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

using namespace platform::ui;

namespace {

QFont arial(double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(platform::ui::pt(points));
    return f;
}

QColor themeColor(int bgr) { return platform::colorFromNumber(bgr); }

} // namespace

frmImageDisplay::frmImageDisplay(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmImageDisplay"));
    KeyPreview = false;  // the show takes no keys
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    lblTitleBack = new QLabel(this);
    lblTitleBack->setObjectName(QStringLiteral("lblTitleBack"));
    lblTitleBack->setAutoFillBackground(true);
    placeTwips(lblTitleBack, 0, 0, kDesignWidth, 735);
    makeDragHandle(lblTitleBack);

    lblTitleText = new QLabel(this);
    lblTitleText->setObjectName(QStringLiteral("lblTitleText"));
    lblTitleText->setFont(arial(26.25));
    lblTitleText->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitleText, 900, 0, kDesignWidth - 1800, 735);
    makeDragHandle(lblTitleText);

    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    placeTwips(lblClose, kDesignWidth - 660, 90, 555, 555);

    lblCountdown = new QLabel(this);
    lblCountdown->setObjectName(QStringLiteral("lblCountdown"));
    lblCountdown->setFont(arial(20.25));
    lblCountdown->setAlignment(Qt::AlignCenter);
    // The label lies over the place of the cross, so it lets the mouse through and takes no clicks
    // itself.
    lblCountdown->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(lblCountdown, kDesignWidth - 780, 90, 700, 555);
    lblCountdown->hide();

    shpBorder = new QWidget(this);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    placeTwips(shpBorder, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    shpBorder->hide();  // invisible: only its place counts

    imgPreview = new QLabel(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setScaledContents(true);
    // This thin box is what remains on screen when no picture can be had; showNextImage removes it
    // once there is one.
    imgPreview->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgPreview->setLineWidth(1);
    placeTwips(imgPreview, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);

    tmrDelay = new QTimer(this);
    // One tick a second, so counter_ is the number of seconds gone by.
    tmrDelay->setInterval(1000);

    picDecoy = new QWidget(this);
    picDecoy->setObjectName(QStringLiteral("picDecoy"));
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    // Lies outside the window's visible area but can still hold the focus, which Form_Activate
    // gives it, so no control on show has it.
    picDecoy->setGeometry(-200, -200, 10, 10);

    connect(lblClose, &CloseCross::clicked, this, &frmImageDisplay::lblClose_Click);
    connect(tmrDelay, &QTimer::timeout, this, &frmImageDisplay::tmrDelay_Timer);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblTitleText),
                       static_cast<QWidget*>(imgPreview)})
        onMouseMove(w, [this] { lblClose->setHot(false); });

    // Load step: the board's hover box would stand over the show.
    if (auto* game = qobject_cast<GameScreen*>(G_Game.Current_Form); game && game->info().Has_Board)
        if (QWidget* mark = game->picMark; mark && mark->isVisible()) mark->hide();
    lblTitleText->setText(G_Pictures.Images_Title);
    showNextImage();
    counter_ = 0;
    // With a delay of 3 the label starts at " 3". The cross is disabled as well as hidden, and
    // Close_Works asks for both to be undone.
    if (G_Pictures.Close_Delay != 0) {
        tmrDelay->start();
        lblClose->hide();
        lblClose->setEnabled(false);
        lblCountdown->setText(QLatin1Char(' ') + QString::number(G_Pictures.Close_Delay));
        lblCountdown->show();
    }
    setCursor(programCursor());
    centerOnScreen();
}

void frmImageDisplay::Show() {
    // The QPointer turns null if the window is destroyed while the modal call is running, so no
    // dangling pointer is left behind.
    QPointer<frmImageDisplay> w = new frmImageDisplay(G_Game.Current_Form);
    Show_Modal(w);
}

void frmImageDisplay::showNextImage() {
    const auto picture = File_IO::Get_Next_Image();
    if (!picture) return;  // an empty set shows the empty frame; a bad picture keeps what was shown
    // The fit is worked out in twips, the unit of the frame, so the picture's pixel size is
    // converted first and the result is converted back for the label.
    const auto fit = File_IO::Fit_Picture(twips(picture->width()), twips(picture->height()), kFrameLeft, kFrameTop,
                                          kFrameWidth, kFrameHeight);
    // The picture takes up the whole label. A frame would shrink the contents area, and the pixmap
    // would be scaled a second time to fit it.
    imgPreview->setFrameStyle(QFrame::NoFrame);
    // A very long, thin picture can come out at 0 pixels on one side; at least 1 keeps the label
    // and the scaled image from being empty.
    imgPreview->setGeometry(px(fit.left), px(fit.top), qMax(1, px(fit.width)), qMax(1, px(fit.height)));
    // The label already has the fitted size, so the image is scaled to exactly that, with smooth
    // filtering, and the label has nothing left to stretch.
    imgPreview->setPixmap(QPixmap::fromImage(
        picture->scaled(imgPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void frmImageDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xD4D4D4));
    p.setPen(QColor(110, 110, 110));
    // A one-pixel outline is drawn at x + width and y + height, so the rectangle is made one
    // smaller to keep its right and bottom edges inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Reads the theme colours afresh on every activation. The countdown shares the title's palette, as
// it stands on the same title bar.
void frmImageDisplay::Form_Activate() {
    QPalette back = lblTitleBack->palette();
    back.setColor(QPalette::Window, themeColor(G_Colours.Color_Background));
    lblTitleBack->setPalette(back);
    const QColor text = themeColor(G_Colours.Color_Text);
    QPalette tp = lblTitleText->palette();
    tp.setColor(QPalette::WindowText, text);
    lblTitleText->setPalette(tp);
    lblCountdown->setPalette(tp);
    lblClose->setTextColor(text);
    picDecoy->setFocus();
}

// With a delay of 3 the ticks show " 2" and " 1"; the third sets " 0" and in the same call hides
// the label, stops the timer and brings the cross back.
void frmImageDisplay::tmrDelay_Timer() {
    ++counter_;
    lblCountdown->setText(QLatin1Char(' ') + QString::number(G_Pictures.Close_Delay - counter_));
    if (counter_ >= G_Pictures.Close_Delay) {
        counter_ = 0;
        tmrDelay->stop();
        lblCountdown->hide();
        lblClose->setEnabled(true);
        lblClose->show();
    }
}

// isHidden looks at the cross alone, so the answer is already right before the window itself is
// shown.
bool frmImageDisplay::Close_Works() const { return lblClose->isEnabled() && !lblClose->isHidden(); }

// The label keeps its last text after the countdown, so being hidden, not being empty, is what
// marks the end.
QString frmImageDisplay::Countdown_Caption() const { return lblCountdown->isHidden() ? QString() : lblCountdown->text(); }

void frmImageDisplay::lblClose_Click() {
    // The method is public and can be called without a click on the cross, so the countdown is
    // checked here too.
    if (!Close_Works()) return;
    Unload();
}

#include "moc_frm_picture_show.cpp"
