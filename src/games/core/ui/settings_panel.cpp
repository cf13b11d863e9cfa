#include "games/core/ui/settings_panel.h"

#include "board/ui/game_screen.h"
#include "board/ui/screen_text.h"
#include "platform/ui/controls.h"

#include <QLabel>

namespace settings_panel {

QLabel* Number_Label(QWidget* panel, int i, const QFont& font, Qt::Alignment alignment, int left, int top,
                     int width) {
    auto* num = new QLabel(QString::number(i), panel);
    num->setObjectName(QStringLiteral("lblNum(%1)").arg(i));
    num->setFont(font);
    num->setAlignment(alignment);
    platform::ui::placeTwips(num, left, top, width, 600);
    return num;
}

void Place_Keyboard(GameScreen& screen, const QString& name, int left, int top, int width, int height) {
    platform::ui::ClickLabel* kb = screen.lblKB;
    kb->setParent(screen.fraSettings);
    if (!name.isEmpty()) kb->setObjectName(name);
    kb->setStyleSheet(QString()); // the theme gives it the panel's text colour
    platform::ui::placeTwips(kb, left, top, width, height);
    screen_text::Fit_Glyph(*kb);
    kb->show();
}

} // namespace settings_panel
