/*
 * Shows the tournament champion's name on a banner whose blue background pulses until the window
 * is closed. The constructor does the whole setup: it lays out the picture, banner, name and close
 * cross, reads the champion from the tournament screen and starts the timer. Each timer tick then
 * moves one shared level and phase and repaints the banner from them. The close cross and Escape
 * end in the same handler, which stops the timer and the music before unloading.
 */
#include "competitions/ui/frm_winner.h"

#include "competitions/ui/frm_tournament.h"
#include "competitions/ui/tournament_pictures.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_sounds.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

using platform::ui::CloseCross;
using platform::ui::placeTwips;
using platform::ui::px;

namespace {

// &H0096F4FF: light yellow.
const QColor kNameColour(0xFF, 0xF4, 0x96);

// The owner is tried first, then the loaded window of that name, so a null or different owner
// still finds the champion. With neither, the result is an empty string and the banner stays
// blank.
QString Champion_Name(QWidget* owner) {
    auto* t = qobject_cast<frmTournament*>(owner);
    if (!t) t = qobject_cast<frmTournament*>(Menus::Loaded_Window(QStringLiteral("frmTournament")));
    return t ? t->txtStart[TournamentBracket::Champion_Box]->text() : QString();
}

} // namespace

frmWinner::frmWinner(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmWinner"));
    setWindowTitle(QStringLiteral("Champion"));
    Move(0, 0, kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    imgWinner = new QLabel(this);
    imgWinner->setObjectName(QStringLiteral("imgWinner"));
    placeTwips(imgWinner, 0, 0, kWidth, kHeight);
    imgWinner->setPixmap(Tournament_Pictures::Winner_Picture(imgWinner->size()));

    lblChange = new QLabel(this);
    lblChange->setObjectName(QStringLiteral("lblChange"));
    lblChange->setAutoFillBackground(true);
    placeTwips(lblChange, 120, 120, 9180, 975);
    makeDragHandle(lblChange);

    lblName = new QLabel(QStringLiteral("Congratulations"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(platform::ui::dp(48)); // 36 points
    f.setBold(true);
    lblName->setFont(f);
    lblName->setAlignment(Qt::AlignCenter);
    QPalette np = lblName->palette();
    np.setColor(QPalette::WindowText, kNameColour);
    lblName->setPalette(np);
    makeDragHandle(lblName);

    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setTextColor(kNameColour);
    placeTwips(lblClose, 8760, 240, 480, 480);
    connect(lblClose, &CloseCross::clicked, this, [this] { lblClose_Click(); });

    tmrColor = new QTimer(this);
    tmrColor->setInterval(100);
    connect(tmrColor, &QTimer::timeout, this, [this] { tmrColor_Timer(); });

    // The load step.
    Pulse_Level = 255;
    Pulse_Phase = 0;
    QPalette bp = lblChange->palette();
    bp.setColor(QPalette::Window, QColor(0, 0, Pulse_Level));
    lblChange->setPalette(bp);
    tmrColor->start();
    KeyPreview = true;
    setCursor(platform::ui::programCursor());
    // The name is read once here, so later edits to the champion box do not reach an open window.
    lblName->setText(Champion_Name(owner));
    // Sized to its name and centred on the banner; a long name shrinks to fit.
    lblName->adjustSize();
    const int room = px(9180) - 2 * px(540);
    // The font drops in steps of 2 from 48 and stops at about 16, so an extremely long name can
    // still be wider than the room.
    while (lblName->width() > room && f.pixelSize() > platform::ui::dp(16)) {
        f.setPixelSize(f.pixelSize() - platform::ui::dp(2));
        lblName->setFont(f);
        lblName->adjustSize();
    }
    // The name is a sibling of the banner, not its child, so the banner's own offset of 120 twips
    // is added on both axes.
    lblName->move(px(120) + (px(9180) - lblName->width()) / 2, px(120) + (px(975) - lblName->height()) / 2);
    lblName->raise();
    // Raised last so that a wide name cannot cover the cross or take its clicks.
    lblClose->raise();
    FirstTime = true;
}

void frmWinner::Show_Winner(QWidget* owner) {
    auto* w = new frmWinner(owner);
    w->centerOnOwner();
    platform::ui::Show_Modal(w);
}

void frmWinner::Form_FirstActivate() {
    if (!G_Sounds.Mute_Sounds && Menus::Screen_Stage())
        Menus::Play_Startup_Sound(QStringLiteral("Tournament"), QStringLiteral("Winner"), false);
}

bool frmWinner::Form_KeyDown(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        lblClose_Click();
        return true;
    }
    return false;
}

void frmWinner::lblClose_Click() {
    tmrColor->stop();
    Menus::Close_Music();
    G_Sounds.Sound_Playing = false;
    Unload();
}

// Phase 0 brightens, 5 darkens and 6 holds for one tick. From the starting 255 the first tick
// clamps 265 back to 255 and turns to phase 5; 26 ticks later -5 becomes 1. The clamps keep the
// level valid for QColor. A full cycle is 26 down, 1 held and 26 up: 53 ticks, about 5.3 seconds.
void frmWinner::tmrColor_Timer() {
    if (Pulse_Phase == 0) {
        Pulse_Level += 10;
        if (Pulse_Level >= 255) {
            Pulse_Level = 255;
            Pulse_Phase = 5;
        }
    } else if (Pulse_Phase == 5) {
        Pulse_Level -= 10;
        if (Pulse_Level <= 2) {
            Pulse_Level = 1;
            Pulse_Phase = 6;
        }
    } else {
        Pulse_Phase = 0;
    }
    QPalette bp = lblChange->palette();
    bp.setColor(QPalette::Window, QColor(0, 0, Pulse_Level));
    lblChange->setPalette(bp);
    lblChange->update();
}

#include "moc_frm_winner.cpp"
