// The settings screen: the Defaults tab, one frame of controls per game.
#include "settings/ui/frm_setup_sound.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "settings/settings_screen_rules.h"
#include "settings/ui/setup_sound_look.h"
#include "settings/ui/sound_preview.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/backgrounds_file.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/settings_file.h"
#include "store/settings_keys.h"
#include "store/sounds_file.h"
#include "store/themes_file.h"
#include "store/validation.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace platform::ui;
using namespace setup_sound;
using Settings_Rules::Category_Texts;

// The settings screen's side of a game's Defaults panel: the controls go onto the slot's frame and
// are named, found and clicked as the screen's own.
class Slot_Panel final : public Menus::Defaults_Panel {
  public:
    // Building a panel object creates no controls; the builder run in Build_Registered_Panel does
    // that through the calls below. They reach private members of the screen, which works because
    // frmSetupSound names this class as a friend.
    Slot_Panel(frmSetupSound& screen, QFrame* frame) : screen_(screen), frame_(frame) {}
    QFrame* Frame() const override { return frame_; }
    QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                    double points, bool bold) override {
        return screen_.Caption(parent, text, left, top, width, height, points, bold);
    }
    QGroupBox* Group(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                     int height) override {
        // Group and Holder go to free helper functions instead of the screen, and nothing here
        // enters the result in controls_. A panel that wants such a box found by name can register
        // it with Add_Control.
        return group(parent, name, title, left, top, width, height);
    }
    QWidget* Holder(QWidget* parent, int left, int top, int width, int height) override {
        return holder(parent, left, top, width, height);
    }
    QRadioButton* Option(QWidget* parent, const QString& name, int index, const QString& caption, int left,
                         int top, int width) override {
        return screen_.Option(parent, name, index, caption, left, top, width);
    }
    QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width) override {
        return screen_.Check(parent, name, caption, left, top, width);
    }
    QComboBox* List(QWidget* parent, const QString& name, const QStringList& entries, int left, int top,
                    int width, bool editable) override {
        return screen_.List(parent, name, entries, left, top, width, editable);
    }
    QLineEdit* Text_Box(QWidget* parent, const QString& name, int maxLength, int left, int top,
                        int width) override {
        return screen_.TextBox(parent, name, maxLength, left, top, width);
    }
    QLabel* Keyboard_Label(QWidget* parent, int index, int left, int top) override {
        return screen_.Keyboard_Label(parent, index, left, top);
    }
    QFont Font(double points, bool bold) const override { return face(points, bold); }
    void Add_Control(const QString& name, QWidget* control) override {
        // One table serves the panels of all slots, and QHash::insert replaces the value of an
        // existing key. Names must therefore differ between games, or the later panel takes over
        // the earlier one's entry.
        screen_.controls_.insert(name, control);
    }
    QWidget* Control(const QString& name, int index) const override { return screen_.Control(name, index); }
    void On_Option(const QString& name, std::function<void(int)> click) override {
        // There is one handler per name, not per button: it receives the index, so a whole option
        // array shares it. Registering the same name again replaces the earlier handler.
        screen_.optionClick_.insert(name, std::move(click));
    }
    void On_Check(const QString& name, std::function<void()> click) override {
        screen_.checkClick_.insert(name, std::move(click));
    }
    void On_List(const QString& name, std::function<void()> click) override {
        screen_.listClick_.insert(name, std::move(click));
    }
    void Run_List(const QString& name) override { screen_.Run_List(name); }
    void Run_Option(const QString& name, int index) override { screen_.Run_Option(name, index); }
    void Changed() override { screen_.Update_Save_Button(QStringLiteral("Defaults")); }
    // Writes the text straight to the button without going through Update_Save_Button, unlike
    // Changed, which passes it the word "Defaults".
    void Set_Save_Caption(const QString& caption) override { screen_.Save.setCaption(caption); }
    // Read afresh at each call. The flag starts out true, so a handler has to ask when it runs and
    // not keep the answer from the time its panel was built.
    bool Loading() const override { return screen_.loading_; }
    // This is the visibility of the whole screen, not of this panel's frame: it is also true while
    // another tab or another game is in front.
    bool Visible() const override { return screen_.isVisible(); }
    QString Choose_File(const QString& title, const QString& filter, const QString& folder) override {
        return screen_.Choose_File(title, filter, folder);
    }
    void Before_Save(std::function<bool()> refuses) override {
        // Checks are appended, so those of several panels stand side by side. The list records no
        // slot, so a check that concerns only its own game has to find that out itself.
        screen_.beforeSave_.push_back(std::move(refuses));
    }
    // Closing only hides the screen, so a callback must bear being run more than once.
    void On_Close(std::function<void()> closing) override { screen_.onClose_.push_back(std::move(closing)); }
    void On_Focus_Out(QLineEdit* box, std::function<void()> left) override {
        // Keyed by the box's address, with one handler per box. Nothing here removes the entry, so
        // the box should live as long as the screen.
        screen_.focusOut_.insert(box, std::move(left));
    }
    void On_Press(QLineEdit* box, std::function<void()> pressed) override {
        screen_.press_.insert(box, std::move(pressed));
    }

  private:
    frmSetupSound& screen_;
    // Not owned: the panel only hands this pointer out and never deletes it.
    QFrame* frame_;
};

// Runs the registered builder of the panel of the slot's entry; false when it has none.
bool frmSetupSound::Build_Registered_Panel(int slot) {
    const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
    // A slot without a game ends here, before the descriptor is dereferenced for the builder
    // lookup.
    if (!game) return false;
    const Menus::Defaults_Panel_Builder* builder = Menus::Defaults_Panel_Of(*game);
    if (!builder) return false;
    // The panel is stored before its builder runs, so handlers may keep a reference to it: the
    // unique_ptr holds its address steady when panels_ grows. The slot's frame must already exist,
    // as fraDefault starts out filled with null pointers. Positions in panels_ are not slots: if
    // slots 0 and 3 are the first two with builders, slot 3's panel is panels_[1].
    panels_.push_back(std::make_unique<Slot_Panel>(*this, fraDefault[std::size_t(slot)]));
    (*builder)(*panels_.back());
    // True means only that a builder was run; it reports nothing about what the builder made.
    return true;
}
