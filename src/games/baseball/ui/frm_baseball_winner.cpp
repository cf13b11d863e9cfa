/*
 * Settles a tie by letting the user name the winner in a modal window. Choose_Winner clears the
 * shared Baseball_Winner, fills in the names and shows the window; a click on a player enables OK,
 * and OK stores the checked player's number in Baseball_Winner before it unloads the window.
 * Form_Unload refuses other attempts to close while the program runs. The pick travels only
 * through that shared field, so it has to be zero before the window opens.
 */
#include "games/baseball/ui/frm_baseball_winner.h"

#include "shell/ui/board_controls.h"
#include "games/baseball/baseball_shared_state.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_game.h"

#include <QPainter>
#include <QPointer>
#include <QRadioButton>

using platform::ui::placeTwips;
using platform::ui::px;

namespace {

QFont Arial(double points, bool bold = false) {
    QFont f(platform::ui::sansFamily());
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

} // namespace

frmBaseballWinner::frmBaseballWinner(QWidget* owner) : Form(owner) {
    setObjectName(QStringLiteral("frmBaseballWinner"));
    setWindowTitle(QStringLiteral("Tie Break"));
    Move(0, 0, 8805, 5025);
    setCursor(platform::ui::programCursor());

    auto* band = new QLabel(this);
    band->setStyleSheet(QStringLiteral("background: #0000ff;"));
    placeTwips(band, 165, 120, 8430, 1200);

    lblWinner[0] =
        new QLabel(QStringLiteral("The players below will shoot 1 dart at the center with the closet "
                                  "one being declared the winner."),
                   this);
    lblWinner[0]->setFont(Arial(16));
    lblWinner[0]->setWordWrap(true);
    lblWinner[0]->setAlignment(Qt::AlignCenter);
    lblWinner[0]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    placeTwips(lblWinner[0], 300, 180, 8160, 1080);

    // Slot 0 is unused, so the index is the player number: 1 and 2 stand in the left column, 3 and
    // 4 in the right, with player 3 at 5040, 1680.
    const int left[5] = {0, 960, 960, 5040, 5040};
    const int top[5] = {0, 1680, 2400, 1680, 2400};
    for (int k = 1; k <= 4; ++k) {
        auto* opt = new QRadioButton(this);
        opt->setFont(Arial(20));
        opt->setStyleSheet(QStringLiteral("QRadioButton { color: black; background: #e0e0e0; }"
                                          "QRadioButton:disabled { color: #8a8a8a; }"));
        placeTwips(opt, left[k], top[k], 3500, 600);
        connect(opt, &QRadioButton::clicked, this, [this, k] { optPlayer_Click(k); });
        optPlayer[size_t(k)] = opt;
    }

    lblWinner[1] = new QLabel(QStringLiteral("Select the winner and click OK"), this);
    lblWinner[1]->setFont(Arial(20));
    lblWinner[1]->setAlignment(Qt::AlignCenter);
    lblWinner[1]->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    placeTwips(lblWinner[1], 555, 3120, 7740, 615);

    // Three controls share one rectangle, and Qt stacks later siblings on top: the shape gives the
    // colour, the label the text, and the click label, created last, takes the mouse.
    shpOK = new platform::ui::Shape(this);
    // The OK button reads as disabled until a player is picked.
    shpOK->setFillColor(QColor(0xD8, 0xD8, 0xD8));
    placeTwips(shpOK, 1440, 3840, 5940, 855);
    lblOKText = new QLabel(QStringLiteral("OK"), this);
    lblOKText->setFont(Arial(20, true));
    lblOKText->setAlignment(Qt::AlignCenter);
    lblOKText->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    placeTwips(lblOKText, 1440, 3840, 5940, 855);
    lblOK = new platform::ui::ClickLabel(this);
    placeTwips(lblOK, 1440, 3840, 5940, 855);
    lblOK->setEnabled(false);
    connect(lblOK, &platform::ui::ClickLabel::clicked, this, [this] { lblOK_Click(); });

    picDecoy = new Focus_Sink(this);
    makeDragHandle(lblWinner[0]);
    makeDragHandle(lblWinner[1]);
}

void frmBaseballWinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
    p.setPen(QPen(QColor(0, 0, 0xFF), 3));
    // The inset keeps the whole 3-wide line visible: in a window 100 wide the side strokes are
    // centred on 1 and 98 and cover 0 to 2 and 97 to 99.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void frmBaseballWinner::Form_Activate() {
    for (int k = 1; k <= 4; ++k) {
        // Exclusive buttons cannot be cleared while exclusive.
        optPlayer[size_t(k)]->setAutoExclusive(false);
        optPlayer[size_t(k)]->setChecked(false);
        optPlayer[size_t(k)]->setAutoExclusive(true);
    }
    Menus::Set_Focus(picDecoy);
}

void frmBaseballWinner::optPlayer_Click(int index) {
    if (index < 1 || index > 4 || !optPlayer[size_t(index)]->isEnabled()) return;
    optPlayer[size_t(index)]->setChecked(true);
    lblOK->setEnabled(true);
    shpOK->setFillColor(QColor(0xC0, 0xFF, 0xC0));
    Menus::Set_Focus(picDecoy);
}

void frmBaseballWinner::lblOK_Click() {
    if (!lblOK->isEnabled()) return;
    for (int k = 1; k <= 4; ++k)
        if (optPlayer[size_t(k)]->isChecked() && optPlayer[size_t(k)]->isEnabled())
            G_Baseball.Baseball_Winner = k;
    // Still zero when no button is checked, as after Form_Activate has cleared them; the window
    // then stays open.
    if (G_Baseball.Baseball_Winner == 0) return;
    // Must be set before Unload, or Form_Unload would cancel the close.
    closingByOk_ = true;
    Unload();
}

void frmBaseballWinner::Form_Unload(bool& cancel) {
    // Only OK with a player picked closes the window; the program's shut-down still may.
    if (!closingByOk_ && !Menus::Program_Ended()) cancel = true;
}

int frmBaseballWinner::Choose_Winner(QWidget* owner, const std::array<QString, 5>& names,
                                     const std::array<bool, 5>& selectable) {
    G_Baseball.Baseball_Winner = 0;
    // If the owner is destroyed while the modal window runs, the QPointer turns null and a further
    // round opens without a parent.
    QPointer<QWidget> guard(owner);
    // A pick ends the loop. The limit of 100 rounds keeps a window that returns without a pick
    // from reopening forever; the answer is then 0, as it is when the program ends before a pick.
    for (int round = 0; round < 100 && G_Baseball.Baseball_Winner < 1; ++round) {
        auto* w = new frmBaseballWinner(guard ? guard.data() : nullptr);
        for (int k = 1; k <= 4; ++k) {
            w->optPlayer[size_t(k)]->setText(names[size_t(k)]);
            w->optPlayer[size_t(k)]->setEnabled(selectable[size_t(k)]);
        }
        w->centerOnOwner();
        platform::ui::Show_Modal(w);
        if (Menus::Program_Ended()) break;
    }
    return G_Baseball.Baseball_Winner;
}

#include "moc_frm_baseball_winner.cpp"
