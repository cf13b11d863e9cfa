#pragma once
// Controls every game puts on its settings panel (fraSettings) beside the player boxes.
#include <QFont>
#include <QString>
#include <Qt>

class GameScreen;
class QLabel;
class QWidget;

namespace settings_panel {

// The number label "lblNum(i)" showing i beside player box i, on panel at (left, top) twips,
// width x 600, in font and alignment.
QLabel* Number_Label(QWidget* panel, int i, const QFont& font, Qt::Alignment alignment, int left, int top,
                     int width);
// The screen's keyboard button (lblKB) moves onto the settings panel at (left, top) twips and shows; the
// theme gives it the panel's text colour. name, when given, becomes its object name.
void Place_Keyboard(GameScreen& screen, const QString& name, int left, int top, int width = 800,
                    int height = 700);

} // namespace settings_panel
