/*
 * Builds a modal greeting with three numbered steps, laid out in twips and closed by OK or by the
 * cross. The constructor places the labels, tick box and button, while paintEvent draws the white
 * panels behind them from the same constants, so a change of layout has to suit both. Both ways of
 * closing end in closeWindow, which stores the tick before the window unloads. Presses on the tick
 * box are handled in eventFilter, so that the keyboard focus stays on a widget outside the visible
 * area.
 */
#include "shell/ui/frm_welcome.h"
#include "shell/ui/window_parts.h"

#include "platform/ui/desktop_windows.h"
#include "store/state_game.h"
#include "store/state_locks.h"

#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "store/lockouts_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using namespace platform::ui;

namespace {

// Twips, shared by label placement and painting. The tops are 3240 apart, so panels 2775 high
// leave gaps of 465, and 480 + 16815 leaves the same 480 margin on the right of the 17775 wide
// window.
constexpr int kPanelLeft = 480;
constexpr int kPanelWidth = 16815;
constexpr int kPanelHeight = 2775;
constexpr int kPanelTops[3] = {1200, 4440, 7680};

struct Step {
    const char* heading;
    const char* text;
};
constexpr Step kSteps[3] = {
    {"Setup your Player",
     "Select Player under the Setup Menu. Enter your name. Setup your Dart. Don't forget to pick your "
     "victory song!"},
    {"Pick your Game",
     "Select your Game under the Games Menu. Start a tournament or load a saved game. Play against the "
     "Computer!"},
    {"Customize the App",
     "Select Settings under the Setup Menu. You can change background images, sound effects and game "
     "defaults."},
};

using Menus::Arial;

// Works on a copy of the widget's own palette, so the other colour roles keep their values.
void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// A large step number in a blue ring.
QPixmap circledNumber(int n, int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // fromBgr takes blue in the high byte, so 0xFF0000 is blue here and 0x000080 further down is a
    // dark red.
    const QColor blue = fromBgr(0xFF0000);
    // Half the stroke falls outside the ellipse's path, so an inset of one full stroke keeps the
    // ring within the pixmap. With a side of 140 the stroke is 9.8 and the ring's outer edge lies
    // 4.9 from the border.
    const qreal pen = side * 0.07;
    p.setPen(QPen(blue, pen));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(pen, pen, side - 2 * pen, side - 2 * pen));
    QFont f(sansFamily());
    f.setBold(true);
    f.setPixelSize(int(side * 0.58));
    p.setFont(f);
    p.setPen(blue);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::number(n));
    return pm;
}

} // namespace

frmWelcome::frmWelcome(QWidget* owner) : Form(owner, platform::ui::placedModalWindow()) {
    setObjectName(QStringLiteral("frmWelcome"));
    KeyPreview = false; // the window takes no keys
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());

    lblTitle = new QLabel(QStringLiteral("Welcome to Vantorel by Copperell Studio"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(Arial(26.25, false));
    lblTitle->setAlignment(Qt::AlignCenter);
    // A label does not paint its Window colour by itself; without this the white title would stand
    // on the grey of the form.
    lblTitle->setAutoFillBackground(true);
    QPalette tp = lblTitle->palette();
    tp.setColor(QPalette::Window, fromBgr(0xFF0000));
    tp.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(tp);
    placeTwips(lblTitle, 0, 0, kDesignWidth, 735);
    makeDragHandle(lblTitle);

    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setTextColor(Qt::white);
    placeTwips(lblClose, kDesignWidth - 660, 90, 555, 555);

    for (int i = 0; i < 3; ++i) {
        const int top = kPanelTops[i];
        lblStep[i] = new QLabel(this);
        lblStep[i]->setObjectName(QStringLiteral("lblStep(%1)").arg(i + 1));
        placeTwips(lblStep[i], kPanelLeft + 300, top + 337, 2100, 2100);
        // The label has to be placed first, because the number is drawn at the label's pixel
        // width.
        lblStep[i]->setPixmap(circledNumber(i + 1, lblStep[i]->width()));

        lblHeading[i] = new QLabel(QString::fromLatin1(kSteps[i].heading), this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading(%1)").arg(i + 1));
        lblHeading[i]->setFont(Arial(27.75, true));
        setTextColor(lblHeading[i], fromBgr(0x008000));
        // The text starts 2760 twips inside the panel, and the width less 3060 ends it 300 before
        // the panel's right edge.
        placeTwips(lblHeading[i], kPanelLeft + 2760, top + 330, kPanelWidth - 3060, 780);

        lblText[i] = new QLabel(QString::fromLatin1(kSteps[i].text), this);
        lblText[i]->setObjectName(QStringLiteral("lblText(%1)").arg(i + 1));
        lblText[i]->setFont(Arial(21.75, true));
        lblText[i]->setWordWrap(true);
        lblText[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextColor(lblText[i], fromBgr(0x000080));
        placeTwips(lblText[i], kPanelLeft + 2760, top + 1140, kPanelWidth - 3060, 1500);
    }

    lblSeeHelp = new QLabel(QStringLiteral("Please see Help for more detailed directions and explanations."), this);
    lblSeeHelp->setObjectName(QStringLiteral("lblSeeHelp"));
    lblSeeHelp->setFont(Arial(20.25, true));
    setTextColor(lblSeeHelp, fromBgr(0x800000));
    placeTwips(lblSeeHelp, kPanelLeft, 10560, 15000, 560);

    chkHide = new QCheckBox(QStringLiteral("Don't show this again."), this);
    chkHide->setObjectName(QStringLiteral("chkHide"));
    chkHide->setFont(Arial(20.25, true));
    chkHide->setFocusPolicy(Qt::NoFocus);
    setTextColor(chkHide, fromBgr(0x800000));
    chkHide->setStyleSheet(
        platform::ui::sheet(QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; }")));
    placeTwips(chkHide, kPanelLeft, 11220, 9000, 600);
    chkHide->installEventFilter(this);

    // The left edge works out at 17775 - 480 - 1575 = 15720, so the button ends at 17295, in line
    // with the panels' right edge.
    OK = makeShapeButton(this, kDesignWidth - kPanelLeft - 1575, 11100, 1575, 735, QStringLiteral("OK"), 18);
    OK.shape->setObjectName(QStringLiteral("shpOK"));
    OK.caption->setObjectName(QStringLiteral("lblOKText"));
    OK.click->setObjectName(QStringLiteral("lblOK"));

    // The focus sink lies outside the visible area.
    picdecoy = new QWidget(this);
    picdecoy->setObjectName(QStringLiteral("picdecoy"));
    picdecoy->setFocusPolicy(Qt::StrongFocus);
    picdecoy->setGeometry(-200, -200, 10, 10);

    connect(OK.click, &ClickLabel::clicked, this, &frmWelcome::lblOK_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmWelcome::lblClose_Click);
    onMouseMove(OK.click, [this] { OK.shape->setFillColor(buttonHoverColor()); });
    // Moving over the bare window is what ends a hover: it puts back both the button's colour and
    // the cross.
    onMouseMove(this, [this] {
        OK.shape->setFillColor(buttonColor());
        lblClose->setHot(false);
    });
    centerOnOwner();
}

void frmWelcome::Show() {
    // A new window is built for each call, so the tick box starts clear. The QPointer turns null
    // by itself if the window is deleted.
    QPointer<frmWelcome> w = new frmWelcome(G_Game.Current_Form);
    Show_Modal(w);
}

void frmWelcome::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xC0C0C0));
    p.setPen(QColor(120, 120, 120));
    for (int top : kPanelTops) {
        const QRect panel(px(kPanelLeft), px(top), px(kPanelWidth), px(kPanelHeight));
        p.fillRect(panel, Qt::white);
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so the frame
        // is shrunk by one to stay on the panel.
        p.drawRect(panel.adjusted(0, 0, -1, -1));
    }
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmWelcome::Form_Activate() { picdecoy->setFocus(); }

bool frmWelcome::eventFilter(QObject* obj, QEvent* e) {
    if (obj == chkHide) {
        // A press toggles the tick at once and hands the focus back to the sink; the release does not
        // toggle it again.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            // The second of two fast presses arrives as a double click and counts like the first,
            // so two fast clicks leave the tick as it was. Other buttons change nothing, but their
            // presses are swallowed too.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                chkHide->setChecked(!chkHide->isChecked());
                picdecoy->setFocus();
            }
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) return true;
    }
    return Form::eventFilter(obj, e);
}

// Without the tick neither the flag nor the file is touched. The flag is set before the save so
// that the save finds the new value, and Unload comes after the last use of chkHide.
void frmWelcome::closeWindow() {
    if (chkHide->isChecked()) {
        G_Locks.Show_Welcome = false;
        File_IO::Save_Lockouts();  // reports its own failure; the window closes in any case
    }
    Unload();
}

void frmWelcome::lblOK_Click() { closeWindow(); }

void frmWelcome::lblClose_Click() { closeWindow(); }

#include "moc_frm_welcome.cpp"
