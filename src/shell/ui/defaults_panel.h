#pragma once
// A game's panel on the settings screen's Defaults tab: the controls it puts on its frame and what
// they do. Each game builds its own panel (registered with its screen); the settings screen gives
// the builder the frame of the game's slot and the means to place named controls on it, the same
// way for every game.
#include "store/game_options.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace Menus {

class Defaults_Panel {
  public:
    virtual ~Defaults_Panel() = default;

    // The game's frame on the Defaults tab (its title already on it).
    virtual QFrame* Frame() const = 0;

    // Controls at (left, top) twips of parent. Named controls are found again by Control
    // ("optHoles", array elements by index) and their clicks run what On_Option/On_Check/On_List
    // registered under the name.
    virtual QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width,
                            int height = 300, double points = 10, bool bold = false) = 0;
    virtual QGroupBox* Group(QWidget* parent, const QString& name, const QString& title, int left, int top,
                             int width, int height) = 0;
    virtual QWidget* Holder(QWidget* parent, int left, int top, int width, int height) = 0;
    virtual QRadioButton* Option(QWidget* parent, const QString& name, int index, const QString& caption,
                                 int left, int top, int width) = 0;
    virtual QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                             int width) = 0;
    virtual QComboBox* List(QWidget* parent, const QString& name, const QStringList& entries, int left,
                            int top, int width, bool editable = false) = 0;
    virtual QLineEdit* Text_Box(QWidget* parent, const QString& name, int maxLength, int left, int top,
                                int width) = 0;
    // The font of the panel's controls at a size in points.
    virtual QFont Font(double points, bool bold = false) const = 0;
    // The on-screen keyboard button lblKB(index).
    virtual QLabel* Keyboard_Label(QWidget* parent, int index, int left, int top) = 0;
    // Makes an unnamed control findable by name (a group box of options).
    virtual void Add_Control(const QString& name, QWidget* control) = 0;
    virtual QWidget* Control(const QString& name, int index = -1) const = 0;
    template <class W> W* Control_As(const QString& name, int index = -1) const {
        return qobject_cast<W*>(Control(name, index));
    }

    virtual void On_Option(const QString& name, std::function<void(int index)> click) = 0;
    virtual void On_Check(const QString& name, std::function<void()> click) = 0;
    virtual void On_List(const QString& name, std::function<void()> click) = 0;
    // Runs what a list's or an option's click does, as a click would.
    virtual void Run_List(const QString& name) = 0;
    virtual void Run_Option(const QString& name, int index) = 0;

    // A default changed: the save button offers "Save Defaults".
    virtual void Changed() = 0;
    virtual void Set_Save_Caption(const QString& caption) = 0;
    // True while the screen is being built and read into.
    virtual bool Loading() const = 0;
    virtual bool Visible() const = 0;
    // A file chosen by the user; empty when cancelled or refused (the user is told).
    virtual QString Choose_File(const QString& title, const QString& filter, const QString& folder) = 0;

    // Before "Save Defaults" saves: a check that returns true when it refused the save (it has told
    // the user). Checks run in the order of the slots.
    virtual void Before_Save(std::function<bool()> refuses) = 0;
    // When the screen closes.
    virtual void On_Close(std::function<void()> closing) = 0;
    // When a text box of the panel loses the focus, and when the mouse is pressed on it.
    virtual void On_Focus_Out(QLineEdit* box, std::function<void()> left) = 0;
    virtual void On_Press(QLineEdit* box, std::function<void()> pressed) = 0;
};

using Defaults_Panel_Builder = std::function<void(Defaults_Panel&)>;

// Where an option's controls go (store/game_options.h).
using Option_Place = store::Option_Place;
// Builds a declared option's control on parent, named and captioned as declared, and makes a click
// on it set the value in force (a check box also enables the control it enables); a number's text
// box takes as many digits as its largest value and, like a text option's control, is connected by
// its game; a key its game shows itself builds nothing. Returns the control (an option array: its
// first element; nullptr for nothing built).
QWidget* Option_Controls(Defaults_Panel& p, QWidget* parent, const store::Game_Option& option,
                         Option_Place at);
// The same at the option's own place on the Defaults panel (in its titled frame where it names one,
// an option array with a holder size in a holder of its own), after its label where it has one.
QWidget* Option_Controls(Defaults_Panel& p, QWidget* parent, const store::Game_Option& option);

// Registers the builder of a game's panel; a later registration replaces an earlier one.
void Register_Defaults_Panel(const store::Game_Descriptor& game, Defaults_Panel_Builder builder);
// The registered builder of the game's panel; nullptr when it has none.
const Defaults_Panel_Builder* Defaults_Panel_Of(const store::Game_Descriptor& game);

} // namespace Menus
