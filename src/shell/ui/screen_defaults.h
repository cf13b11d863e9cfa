#pragma once
// The saved defaults on a game screen's settings panel, as the screen loads (Get_Defaults), and the
// helpers with which each screen sets its panel's controls by name (GameScreen::Show_Saved_Defaults).
#include "platform/app_error.h"
#include "shell/ui/menus_navigation.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class GameScreen;
namespace store {
struct Game_Option;
}

namespace Menus {

// Get_Defaults: the player names of the last game are cleared and two players set, then the
// screen's settings panel takes the saved defaults (its Show_Saved_Defaults). Errors (a control the
// panel lacks, a value it cannot take): the error popup "Get_Defaults in Menus".
void Get_Defaults(GameScreen& screen);

// Setting a panel's controls by their object name; an element of a control array is named
// "name(index)", e.g. "optGameType(2)". Each throws the AppError the trap of Get_Defaults reports.
namespace Defaults {

// The control as a T; error 438 when the screen lacks it or it is another kind of control.
template <class T> T* Typed(QWidget& screen, const QString& name, int index = -1) {
    QWidget* w = Named_Control(screen, name, index);
    auto* typed = qobject_cast<T*>(w);
    if (!typed)
        throw AppError(438, QStringLiteral("Get_Defaults"),
                       QStringLiteral("Object doesn't support this property or method (%1)")
                           .arg(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index)));
    return typed;
}

// Ticks an option (or check) button.
void Choose(QWidget& screen, const QString& name, int index = -1);
// A check box takes 0 (clear), 1 (ticked) or 2 (grey); else error 380.
void Check(QWidget& screen, const QString& name, int value);
// A list's, text box's or label's text; a fixed list must hold the text (else error 383).
void Set_Text(QWidget& screen, const QString& name, const QString& text);
// A list's entry at position (-1: none); else error 380.
void Select_Entry(QWidget& screen, const QString& name, int position);
// The saved values of the game's declared options on its panel, by the controls' names there (a
// check box also enables the control it enables while ticked; a key its game shows itself goes to
// `own`, in its place); errors as above.
void Show_Options(QWidget& screen, const std::vector<store::Game_Option>& options,
                  const std::function<void(const store::Game_Option&)>& own = {});
// The value an option array's number kept as text stands for on a game screen: the whole part of
// the number the text starts with; a text without a number, or 0, stands for the default.
int Number_Text_Value(const store::Game_Option& option, const QString& text);
// Before the saved values are shown: each declared option array, list and check box on the panel
// shows its saved value where the control can take it, else the default (a check box is ticked for
// 1 only); nothing is refused here, so where Show_Options then refuses a value the control shows the default.
void Preset_Options(QWidget& screen, const std::vector<store::Game_Option>& options);

} // namespace Defaults

} // namespace Menus
