/*
 * Puts a game's saved option values from G_Defaults onto the controls of its settings panel,
 * finding each control by name. Get_Defaults resets the player state and calls the screen's
 * Show_Saved_Defaults inside a try block; the helpers here throw AppError for a missing control or
 * a refused value, which that block turns into a popup. Preset_Options belongs before
 * Show_Options, because Show_Options leaves some controls as they are and relies on what they
 * already show.
 */
#include "shell/ui/screen_defaults.h"

#include "shell/ui/game_screen.h"
#include "platform/vb_runtime.h"
#include "shell/ui/popups.h"
#include "store/game_options.h"
#include "store/state_defaults.h"
#include "store/state_game.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace Menus {

namespace Defaults {

void Choose(QWidget& screen, const QString& name, int index) {
    Typed<QAbstractButton>(screen, name, index)->setChecked(true);
}

// The control is looked up before the value is tested, so a missing box gives error 438 even when
// the value is bad too.
void Check(QWidget& screen, const QString& name, int value) {
    auto* box = Typed<QCheckBox>(screen, name);
    if (value < 0 || value > 2) throw AppError(380, QStringLiteral("Get_Defaults"), QStringLiteral("Invalid property value"));
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void Set_Text(QWidget& screen, const QString& name, const QString& text) {
    QWidget* w = Named_Control(screen, name);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable list takes any text; a fixed one needs an entry that matches exactly, case
        // included.
        if (combo->isEditable()) combo->setEditText(text);
        else if (int i = combo->findText(text); i >= 0) combo->setCurrentIndex(i);
        else throw AppError(383, QStringLiteral("Get_Defaults"), QStringLiteral("'Text' property is read-only"));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else {
        // Also reached when no control has the name, since every cast of a null pointer gives
        // null.
        throw AppError(438, QStringLiteral("Get_Defaults"),
                       QStringLiteral("Object doesn't support this property or method (%1)").arg(name));
    }
}

void Select_Entry(QWidget& screen, const QString& name, int position) {
    auto* combo = Typed<QComboBox>(screen, name);
    // An empty list accepts only -1.
    if (position < -1 || position >= combo->count())
        throw AppError(380, QStringLiteral("Get_Defaults"), QStringLiteral("Invalid property value"));
    combo->setCurrentIndex(position);
}

int Number_Text_Value(const store::Game_Option& option, const QString& text) {
    // The fraction is cut before the test for 0: "3.9" gives 3, but "0.7" gives 0 and so the
    // default.
    const int value = int(vb::Val(text));
    return value == 0 ? option.default_value : value;
}

// The order of the tests decides how an option is read: own keys first, then numbers kept as text,
// then texts, and last the plain numbers from place. The first error ends the loop, so later
// options keep what their controls showed.
void Show_Options(QWidget& screen, const std::vector<store::Game_Option>& options,
                  const std::function<void(const store::Game_Option&)>& own) {
    using Control = store::Game_Option::Control;
    for (const store::Game_Option& o : options) {
        const QString name = o.Game_Name();
        if (o.control == Control::Own || o.own_key.read) {
            if (own) own(o);
            continue;
        }
        // Must come before the test for Options with a text_place, which would look up the raw
        // text instead of its number.
        if (o.number_text) {
            Choose(screen, name, o.Index_Of(Number_Text_Value(o, o.text_place(G_Defaults))));
            continue;
        }
        if (o.control == Control::Options && o.text_place) {
            const int index = o.Index_Of_Text(o.text_place(G_Defaults));
            Choose(screen, o.element_names.isEmpty() ? name : o.Element_Name(index), o.Element_Index(index));
            continue;
        }
        if (o.control == Control::Text) {
            Set_Text(screen, name, o.text_place(G_Defaults));
            continue;
        }
        const int value = o.place(G_Defaults);
        // A game that sets wrong values right as it reads them leaves the control as it is for one
        // it did not read; the others' controls refuse it.
        const bool corrected = o.out_of_range == store::Game_Option::Out_Of_Range::Default;
        // Check and Number go on regardless: Check tests its own range, and a text can show any
        // number.
        if (corrected && o.control != Control::Check && o.control != Control::Number && !o.In_Range(value))
            continue;
        switch (o.control) {
        case Control::Options:
            Choose(screen, name, o.Index_Of(value));
            break;
        case Control::Check:
            Check(screen, name, value);
            // Only 1 enables the other control; grey (2) disables it, as 0 does.
            if (o.enables) Typed<QWidget>(screen, QString::fromLatin1(o.enables))->setEnabled(value == 1);
            break;
        case Control::List:
            Select_Entry(screen, name, o.Index_Of(value));
            break;
        case Control::Number:
            Set_Text(screen, name, QString::number(value));
            break;
        case Control::Text:
        case Control::Own:
            break;
        }
    }
}

void Preset_Options(QWidget& screen, const std::vector<store::Game_Option>& options) {
    using Control = store::Game_Option::Control;
    for (const store::Game_Option& o : options) {
        // Only options with a numeric place are preset.
        if (o.text_place || !o.place) continue;
        const int value = o.place(G_Defaults);
        const int shown = o.In_Range(value) ? value : o.default_value;
        switch (o.control) {
        case Control::Options:
            Choose(screen, o.Game_Name(), o.Index_Of(shown));
            break;
        case Control::List:
            Select_Entry(screen, o.Game_Name(), o.Index_Of(shown));
            break;
        case Control::Check:
            // Uses the saved value, not the default put in for one out of range: 2 or 5 clears the
            // box.
            Check(screen, o.Game_Name(), value == 1 ? 1 : 0);
            break;
        default:
            break;
        }
    }
}

} // namespace Defaults

void Get_Defaults(GameScreen& s) {
    try {
        // Entry 0 is left alone, and the size test keeps a shorter list from being overrun.
        for (std::size_t i = 1; i <= 15 && i < G_Game.Game_Player_Names.size(); ++i) G_Game.Game_Player_Names[i].clear();
        G_Game.Number_Of_Players = 2;
        // Runs after the reset, so it finds two players and blank names. If it throws, the reset
        // and the controls already set stay as they are.
        s.Show_Saved_Defaults();
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Get_Defaults"), QStringLiteral("Menus"), e);
    }
}

} // namespace Menus
