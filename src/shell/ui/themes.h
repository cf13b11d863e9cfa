#pragma once
// Theme colours on the two places every game shares: the header bar (Set_Header_Colors) and the
// settings panel of the main screen now shown (Set_Form_Colors). The panel controls are found by
// object name on the screen (array elements "name(index)", see Menus::Named_Control).
#include <QColor>
#include <QString>

class GameScreen;
class QWidget;

namespace Menus {

// Paints the header bar (loading it over Current_Form when it is not loaded). Runs no pending
// events: it is part of every switch of screen. Errors: the error popup "Set_Header_Colors in Menus".
void Set_Header_Colors();
// Paints the settings panel controls of Current_Form when it is the screen of a Games menu entry:
// its panel and the controls its screen info names (Game_Screen_Info::Theme); any other window is
// left alone. Errors (a missing control): "Set_Form_Colors in Menus"; the controls painted
// before it keep their new colours.
void Set_Form_Colors();
// The same for a screen made ahead (see Make_Spare_Screens), before it is shown: silent, since the
// screen is painted again as it loads, and any error is reported then.
void Set_Spare_Screen_Colors(GameScreen& screen);
// Paints a screen made ahead once more, once its controls have their style sheets' looks, and keeps
// the outcome: Set_Form_Colors at its load then leaves the controls as they are when neither the
// theme colours nor the controls have changed since.
void Keep_Spare_Screen_Colors(GameScreen& screen);
// The back colour Set_Form_Colors gives the settings panel, set on a Games menu entry's screen while
// it is being made, before the panel holds its controls.
void Set_Settings_Panel_Color(GameScreen& screen, QWidget& panel);

// Theme colours (G_Colours holds blue-green-red numbers).
QColor Theme_Color(int bgr);

// Text and back colour of a control, as the theme painters and the menus set and read them.
void Set_Text_Color(QWidget* w, const QColor& c);
void Set_Back_Color(QWidget* w, const QColor& c);
QColor Text_Color(const QWidget* w);
QColor Back_Color(const QWidget* w);

} // namespace Menus
