/*
 * Lays out the thrower's panel: the name in a fitted font, three pictures forming one dart, and
 * the rounded frame around them. The panel is found as the parent of lblPlayerNow. Dress_Panel has
 * to run before Frame_Like_Panel, which copies the style sheet the panel carries at that moment.
 */
#include "games/core/ui/now_shooting.h"

#include "shell/ui/game_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "store/validation.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace now_shooting {

void Show_Name(QLabel& label, const QString& name, double minSize, bool elide) {
    using platform::ui::px;
    using platform::ui::twips;
    // Set before the fitting, because the measuring function below reads the text back from the
    // label.
    label.setText(name);
    const Validation::Fit_Result fit = Validation::Fit_Player_Now(
        [&label](double size) {
            QFont f = label.font();
            f.setPointSizeF(platform::ui::pt(size));
            return double(twips(QFontMetrics(f).horizontalAdvance(label.text())));
        },
        24, 2800, 1400);
    QFont f = label.font();
    // minSize can raise the fitted size: a fit of 10 with a minSize of 14 gives 14.
    f.setPointSizeF(platform::ui::pt(std::max(minSize, fit.font_size)));
    label.setFont(f);
    if (elide && fit.elide)
        label.setText(QFontMetrics(f).elidedText(label.text(), Qt::ElideRight, px(int(fit.elide_width))));
}

void Place_Thrower_Darts(GameScreen& screen, int left, int top) {
    using platform::ui::placeTwips;
    placeTwips(screen.imgBarrelPlayer, left, top, 825, 825);
    // Each picture overlaps the one before by 155 twips: the barrel ends at 825 and the shaft
    // starts at 670, the shaft ends at 1165 and the flight starts at 1010.
    placeTwips(screen.imgShaftPlayer, left + 670, top + 670, 495, 495);
    placeTwips(screen.imgFlightPlayer, left + 1010, top + 1010, 1320, 1320);
}

QWidget* Dress_Panel(GameScreen& screen, const QString& background, const QString& border, int left, int top,
                     int width, int height) {
    QWidget* panel = screen.lblPlayerNow->parentWidget();
    panel->setObjectName(QStringLiteral("fraNowShooting"));
    panel->setStyleSheet(platform::ui::sheet(
        QStringLiteral("#fraNowShooting { background: %1; border: 2px solid %2; border-radius: 12px; }")
            .arg(background, border)));
    platform::ui::placeTwips(panel, left, top, width, height);
    return panel;
}

QFrame* Frame_Like_Panel(GameScreen& screen, const QString& name) {
    auto* frame = new QFrame(&screen);
    frame->setObjectName(name);
    // The sheet selects by object name, so the name in the copy is replaced too; otherwise the
    // rule would not match the new frame.
    frame->setStyleSheet(
        screen.lblPlayerNow->parentWidget()->styleSheet().replace(QStringLiteral("fraNowShooting"), name));
    return frame;
}

} // namespace now_shooting
