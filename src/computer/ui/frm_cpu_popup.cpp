/*
 * Runs a small modeless box that shows the computer's skill level and a "Change" button leading to
 * the setup screen. Show_At keeps a single shared instance: it creates or reuses the box, ties it
 * to the given owner and settings panel, works out a place on the screen that avoids the panel,
 * then shows it. Refresh copies the level, theme colours and lock state from the global stores
 * into the controls, and runs again at each show and activation because those stores can change
 * while the box stays loaded. Positions arrive in twips, while screen and panel rectangles are in
 * pixels, so the placement code converts between the two.
 */
#include "computer/ui/frm_cpu_popup.h"

#include "computer/cpu_skill.h"
#include "computer/ui/cpu_pictures.h"
#include "computer/ui/frm_cpu.h"
#include "platform/ui/app_look.h"
#include "platform/ui/desktop_windows.h"
#include "platform/ui/twips.h"
#include "shell/ui/themes.h"
#include "shell/ui/window_parts.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_locks.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

using namespace platform::ui;

namespace {

// A QPointer doesn't own the form, but turns null by itself if the form is deleted, so callers
// never get a dangling pointer from here.
QPointer<frmCPU_PopUp>& instance() {
    static QPointer<frmCPU_PopUp> p;
    return p;
}

using Menus::Sans;

const QColor kPopupGrey(0xE4, 0xE6, 0xEA);

} // namespace

// Takes a place in twips and an area in pixels. The left and top checks come last, so a popup
// larger than the area keeps its top left corner visible. An empty area leaves the place
// unchanged.
QPoint frmCPU_PopUp::Keep_On_Screen(QPoint at, const QRect& available) {
    if (available.isEmpty()) return at;
    const QRect popup(px(at.x()), px(at.y()), px(kDesignWidth), px(kDesignHeight));
    int x = popup.x(), y = popup.y();
    // QRect::right() is the last column inside, hence the + 1: with right() at 1919 and a popup
    // 200 wide, x becomes 1720 and the popup ends exactly at 1919.
    if (popup.right() > available.right()) x = available.right() - popup.width() + 1;
    if (x < available.left()) x = available.left();
    if (popup.bottom() > available.bottom()) y = available.bottom() - popup.height() + 1;
    if (y < available.top()) y = available.top();
    // An axis that wasn't moved returns its original twips, which avoids rounding through pixels
    // and back.
    return {x == popup.x() ? at.x() : twips(x), y == popup.y() ? at.y() : twips(y)};
}

// Prefers the wanted place, then the one starting just past the panel's right edge. If the screen
// edge pushes that second place back over the panel, the first is used, overlap included.
QPoint frmCPU_PopUp::Place_Clear_Of(QPoint wanted, const QRect& panel, const QRect& available) {
    const QPoint kept = Keep_On_Screen(wanted, available);
    const QSize size(px(kDesignWidth), px(kDesignHeight));
    if (panel.isEmpty() || !QRect(QPoint(px(kept.x()), px(kept.y())), size).intersects(panel)) return kept;
    const QPoint right = Keep_On_Screen(QPoint(twips(panel.right() + 1), wanted.y()), available);
    if (QRect(QPoint(px(right.x()), px(right.y())), size).intersects(panel))
        return kept; // no room either side
    return right;
}

frmCPU_PopUp* frmCPU_PopUp::Show_At(QWidget* owner, int leftTwips, int topTwips, QWidget* settingsPanel) {
    QPointer<frmCPU_PopUp>& p = instance();
    // An unloaded form isn't shown again; dropping the pointer makes the next line build a new
    // one.
    if (p && p->isUnloaded()) p = nullptr;
    if (!p) p = new frmCPU_PopUp();
    // A popup already shown beside another screen comes up anew beside this one.
    if (p->isVisible() && p->shownFor_ != owner) p->hide();
    p->shownFor_ = owner;
    // The event filter follows the panel: it is taken off the old one first, so that hiding a
    // former panel no longer closes the popup.
    if (p->panel_ != settingsPanel) {
        if (p->panel_) p->panel_->removeEventFilter(p);
        p->panel_ = settingsPanel;
        if (settingsPanel) settingsPanel->installEventFilter(p);
    }
    setKeptAbove(p, owner);
    // Beside a window at the screen's edge the place can lie off the screen: the popup stays whole.
    const QPoint wanted(leftTwips, topTwips);
    // The popup's centre decides which screen it belongs to. A centre off every screen falls back
    // to the owner's screen, then to the primary one.
    const QPoint centre(px(leftTwips + kDesignWidth / 2), px(topTwips + kDesignHeight / 2));
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen && owner) screen = owner->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // A missing or hidden panel becomes an empty rectangle, which Place_Clear_Of treats as nothing
    // to avoid.
    const QRect panel = settingsPanel && settingsPanel->isVisible()
                            ? QRect(settingsPanel->mapToGlobal(QPoint(0, 0)), settingsPanel->size())
                            : QRect();
    const QPoint at = screen ? Place_Clear_Of(wanted, panel, screen->availableGeometry()) : wanted;
    p->Move(at.x(), at.y());
    // Needed for a popup that is already visible, since show() then sends no show event to refresh
    // it.
    p->Refresh();
    p->show();
    p->raise();
    return p;
}

// Hides the popup together with the settings panel. The event is only observed and still goes on
// to the base class.
bool frmCPU_PopUp::eventFilter(QObject* obj, QEvent* e) {
    if (obj == panel_ && e->type() == QEvent::Hide) hide();
    return Form::eventFilter(obj, e);
}

void frmCPU_PopUp::Hide_Popup() {
    if (frmCPU_PopUp* p = Instance()) p->hide();
}

// Gives null instead of creating a form, so Hide_Popup does nothing when no popup is loaded.
frmCPU_PopUp* frmCPU_PopUp::Instance() {
    QPointer<frmCPU_PopUp>& p = instance();
    return p && !p->isUnloaded() ? p.data() : nullptr;
}

frmCPU_PopUp::frmCPU_PopUp() : Form(nullptr, Placed_Window) {
    setObjectName(QStringLiteral("frmCPU_PopUp"));
    // A modeless box placed beside the game screen's settings panel, only clicked: the player box
    // keeps the keyboard. It stays loaded for the program's life, over the main screen of the
    // moment (see platform/ui/desktop_windows.h).
    KeyPreview = false;
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());

    lblHeading = new QLabel(QStringLiteral("Computer Skill"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(Sans(11, true));
    lblHeading->setAlignment(Qt::AlignCenter);
    // Without this the label wouldn't paint the Window colour that Refresh sets in its palette.
    lblHeading->setAutoFillBackground(true);
    placeTwips(lblHeading, 15, 15, kDesignWidth - 30, 480);

    imgEmblem = new QLabel(this);
    imgEmblem->setObjectName(QStringLiteral("imgEmblem"));
    imgEmblem->setAlignment(Qt::AlignCenter);
    imgEmblem->setPixmap(platform::ui::scaledPicture(QPixmap::fromImage(CPU_Pictures::Load(
        CPU_Pictures::Picture::Emblem, CPU_Pictures::Size_Of(CPU_Pictures::Picture::Emblem)))));
    // Mouse moves over the emblem go to the popup beneath, whose handler turns the button white
    // again.
    imgEmblem->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(imgEmblem, 0, 600, kDesignWidth, 690);

    lblLevel = new QLabel(this);
    lblLevel->setObjectName(QStringLiteral("lblLevel"));
    lblLevel->setFont(Sans(18, true));
    lblLevel->setAlignment(Qt::AlignCenter);
    // Without tracking, a label gets move events only while a mouse button is held, and the hover
    // reset below relies on them.
    lblLevel->setMouseTracking(true);
    QPalette lp = lblLevel->palette();
    lp.setColor(QPalette::WindowText, QColor(24, 34, 60));
    lblLevel->setPalette(lp);
    placeTwips(lblLevel, 0, 1305, kDesignWidth, 570);

    Change = makeShapeButton(this, 420, 1965, kDesignWidth - 840, 540, QStringLiteral("Change"), 13);
    Change.shape->setObjectName(QStringLiteral("shpChange"));
    Change.click->setObjectName(QStringLiteral("lblChange"));
    shpChange->setFillColor(Qt::white);

    connect(Change.click, &ClickLabel::clicked, this, &frmCPU_PopUp::lblChange_Click);
    // The hover colour is set here and cleared by moves over the popup or the level label. While
    // setup is locked, all three handlers leave the grey from Refresh alone.
    onMouseMove(Change.click, [this] {
        if (!G_Locks.Lock_Computer_Setup) shpChange->setFillColor(buttonHoverColor());
    });
    onMouseMove(this, [this] {
        if (!G_Locks.Lock_Computer_Setup) shpChange->setFillColor(Qt::white);
    });
    onMouseMove(lblLevel, [this] {
        if (!G_Locks.Lock_Computer_Setup) shpChange->setFillColor(Qt::white);
    });
    // Must come last, as it writes to the heading, level label and button created above.
    Refresh();
}

void frmCPU_PopUp::Refresh() {
    lblLevel->setText(CPU_Player::Level_Caption(G_Cpu.CPU_Level));

    QPalette hp = lblHeading->palette();
    hp.setColor(QPalette::Window, Menus::Theme_Color(G_Colours.Color_Background));
    hp.setColor(QPalette::WindowText, Menus::Theme_Color(G_Colours.Color_Text));
    lblHeading->setPalette(hp);

    // A locked computer setup: "Change" in the disabled colour, as the Setup menu shows the item.
    const bool locked = G_Locks.Lock_Computer_Setup;
    const QColor caption = locked ? Menus::Theme_Color(G_Colours.Color_Disabled) : QColor(Qt::black);
    // The transparent background lets the shape's fill colour show behind the caption.
    Change.caption->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(caption.name()));
    shpChange->setFillColor(locked ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
    Change.click->setToolTip(locked ? QStringLiteral("The computer setup is locked by the administrator.")
                                    : QStringLiteral("Change the computer's skill"));
    Change.click->setCursor(locked ? programCursor() : QCursor(Qt::PointingHandCursor));
}

void frmCPU_PopUp::Form_Activate() { Refresh(); }

void frmCPU_PopUp::showEvent(QShowEvent* e) {
    Refresh();
    Form::showEvent(e);
}

void frmCPU_PopUp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kPopupGrey);
    p.setPen(QColor(70, 78, 96));
    // A one-pixel outline is drawn one pixel beyond the rectangle's size, so the rectangle is
    // shrunk by one to keep the right and bottom lines inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The lock is read again at the click because it may have changed since the last Refresh; in that
// case the button is redrawn as disabled and the popup stays open.
void frmCPU_PopUp::lblChange_Click() {
    // The setup screen is locked for the popup as it is for the Setup menu.
    if (G_Locks.Lock_Computer_Setup) {
        Refresh();
        return;
    }
    shpChange->setFillColor(Qt::white);
    // Hidden first because frmCPU::Show is modal and returns only once the setup screen has
    // closed. The popup isn't shown again afterwards.
    hide();
    frmCPU::Show();
}

#include "moc_frm_cpu_popup.cpp"
