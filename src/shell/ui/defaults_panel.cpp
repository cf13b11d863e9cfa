/*
 * Keeps the panel builders by game and turns declared options into working controls on the
 * Defaults tab. The short Option_Controls settles label, frame, holder and place, then calls the
 * longer one, which builds the control. Where it also connects the control, a click writes the
 * value to G_Defaults and calls Changed. These handlers run after the build has returned, so they
 * hold their own copy of the option but only a reference to the panel, which has to outlive them.
 */
#include "shell/ui/defaults_panel.h"

#include "store/game_options.h"
#include "store/state_defaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <map>

namespace Menus {
namespace {

// The map is made at the first call, so a registration during static initialisation finds it
// ready. The key is the descriptor's address: a copy of a descriptor would not be found.
std::map<const store::Game_Descriptor*, Defaults_Panel_Builder>& Builders() {
    static std::map<const store::Game_Descriptor*, Defaults_Panel_Builder> builders;
    return builders;
}

} // namespace

// An empty builder removes the entry, so a pointer from Defaults_Panel_Of leads to a callable
// builder.
void Register_Defaults_Panel(const store::Game_Descriptor& game, Defaults_Panel_Builder builder) {
    if (builder)
        Builders()[&game] = std::move(builder);
    else
        Builders().erase(&game);
}

// The pointer goes into the map: registering other games leaves it valid, removing this game's
// entry does not.
const Defaults_Panel_Builder* Defaults_Panel_Of(const store::Game_Descriptor& game) {
    const auto it = Builders().find(&game);
    return it == Builders().end() ? nullptr : &it->second;
}

QWidget* Option_Controls(Defaults_Panel& p, QWidget* parent, const store::Game_Option& option,
                         Option_Place at) {
    using Control = store::Game_Option::Control;
    const QString name = QString::fromLatin1(option.name);
    QWidget* first = nullptr;
    switch (option.control) {
    case Control::Options:
    {
        // Stores the choice in one of three forms: a number written as text (20 becomes "20"), the
        // option's own text, or a plain number. number_text is asked first and also writes through
        // text_place.
        const auto chosen = [&p, option](int index) {
            if (option.number_text)
                option.text_place(G_Defaults) = QString::number(option.Value_At(index));
            else if (option.text_place)
                option.text_place(G_Defaults) = option.Text_At(index);
            else
                option.place(G_Defaults) = option.Value_At(index);
            p.Changed();
        };
        // Elements step from the first place: left 200 and step_left 900 give 200, 1100 and 2000
        // for three captions. With first_index 1 their indexes are 1 to 3.
        for (int k = 0; k < option.captions.size(); ++k) {
            const int index = option.first_index + k;
            const int left = at.left + k * at.step_left, top = at.top + k * at.step_top;
            const bool last = k == option.captions.size() - 1;
            const int width = last && at.last_width > 0 ? at.last_width : at.width;
            const QString caption = last && at.last_bare ? QString() : option.captions[k];
            QWidget* element =
                option.element_names.isEmpty()
                    ? p.Option(parent, name, index, caption, left, top, width)
                    : p.Option(parent, option.Element_Name(index), -1, caption, left, top, width);
            if (!first) first = element;
            // An element with its own name gets its own handler, which carries its index and
            // ignores the number passed in.
            if (!option.element_names.isEmpty())
                p.On_Option(option.Element_Name(index), [chosen, index](int) { chosen(index); });
        }
        // Elements sharing one name need a single handler, which is told the index clicked.
        if (option.element_names.isEmpty()) p.On_Option(name, chosen);
        break;
    }
    case Control::Check:
        first = p.Check(parent, name, option.captions.value(0), at.left, at.top, at.width);
        p.On_Check(name, [&p, option, name] {
            const bool on = p.Control_As<QCheckBox>(name)->isChecked();
            option.place(G_Defaults) = on ? 1 : 0;
            // The dependent control is looked up at the click, so it may be built after this box
            // but has to exist by then. Its state before the first click is not set here.
            if (option.enables) p.Control(QString::fromLatin1(option.enables))->setEnabled(on);
            p.Changed();
        });
        break;
    case Control::List:
        first = p.List(parent, name, option.captions, at.left, at.top, at.width);
        p.On_List(name, [&p, option, name] {
            QComboBox* c = p.Control_As<QComboBox>(name);
            // Without a selection the index is -1 and the stored default stays.
            if (c->currentIndex() < 0) return;
            option.place(G_Defaults) = option.Value_At(c->currentIndex());
            p.Changed();
        });
        break;
    case Control::Number:
        // With captions the number is picked from a list. Without them the text box is as long as
        // the largest value: 501 allows three characters.
        if (!option.captions.isEmpty()) {
            first = p.List(parent, name, option.captions, at.left, at.top, at.width, option.editable);
            // Only a choice from the list is stored, never typed text.
            p.On_List(name, [&p, option, name] {
                QComboBox* c = p.Control_As<QComboBox>(name);
                // The text is looked up among the entries because an editable list may hold typed
                // text: with entries 10 and 20, a typed 25 gives -1 and stores nothing.
                const int idx = c->findText(c->currentText(), Qt::MatchExactly);
                if (idx < 0) return;
                option.place(G_Defaults) = c->itemText(idx).toInt();
                p.Changed();
            });
            break;
        }
        // What typing in the box does differs from game to game: the game connects it.
        first = p.Text_Box(parent, name, int(QString::number(option.Last_Value()).size()), at.left, at.top,
                           at.width);
        break;
    // For a text box last_value serves as the greatest length, and 32767 applies when it is not
    // positive.
    case Control::Text:
        // A list of texts (or a text box): what a choice does is the game's.
        if (option.captions.isEmpty())
            first = p.Text_Box(parent, name, option.last_value > 0 ? option.last_value : 32767, at.left,
                               at.top, at.width);
        else
            first = p.List(parent, name, option.captions, at.left, at.top, at.width, option.editable);
        break;
    case Control::Own:
        break;
    }
    return first;
}

QWidget* Option_Controls(Defaults_Panel& p, QWidget* parent, const store::Game_Option& option) {
    if (option.label_name && option.defaults_label_place.width > 0) {
        const Option_Place& l = option.defaults_label_place;
        p.Caption(parent, QString::fromUtf8(option.label_text), l.left, l.top, l.width, 330, 11, true)
            ->setObjectName(QString::fromLatin1(option.label_name));
    }
    // Its titled frame, made as the first option in it asks for it.
    if (const store::Option_Frame& frame = option.defaults_frame; frame.name) {
        const QString name = QString::fromLatin1(frame.name);
        QWidget* group = p.Control(name);
        // Later options naming the same frame find it through Add_Control and share it; without
        // that call each would make another group.
        if (!group) {
            const Option_Place& f = frame.place;
            group = p.Group(parent, name, QString::fromUtf8(frame.title), f.left, f.top, f.width, f.height);
            p.Add_Control(name, group);
        }
        parent = group;
    }
    Option_Place at = option.defaults_place;
    // Radio buttons under one parent exclude each other in Qt, so a holder of its own keeps an
    // array from clearing another array's choice. The option's place then positions the holder,
    // and the inner place positions the controls inside it.
    if (at.holder_width > 0) {
        parent = p.Holder(parent, at.left, at.top, at.holder_width, at.holder_height);
        at.left = at.inner_left;
        at.top = at.inner_top;
    }
    return Option_Controls(p, parent, option, at);
}

} // namespace Menus
