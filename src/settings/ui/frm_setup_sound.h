#pragma once
// The settings screen: the sound of every game event, the background picture of every game screen,
// each game's default options and the colour theme, on three tabs (Sounds, Background, Defaults)
// for the game chosen in the category box. One save button saves what its caption names.
//
// The screen is also the program's settings model: it is created hidden when it is first needed (to
// be shown, or asked for through Settings_Window), is then shown what the store's readers have shown
// the in-memory model since start-up, and lives until the program ends; closing it only hides it.
// The store's readers put the stored values into its controls (through SettingsScreenModel) and its
// writers read a few of them back. Game defaults and sound and background choices are in force the
// moment the user changes them; the files change only by the saves.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "settings/color_themes.h"
#include "store/games.h"
#include "store/settings_screen_model.h"

#include <QHash>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Sound_Preview;
namespace Menus {
class Defaults_Panel;
}

class frmSetupSound : public platform::ui::Form, public SettingsScreenModel {
    Q_OBJECT
  public:
    explicit frmSetupSound(QWidget* owner = nullptr);
    ~frmSetupSound() override;

    static constexpr int kWidth = 11700;
    static constexpr int kHeight = 11160;
    enum class Tab { Sounds, Background, Defaults };

    // The open-file dialog (title, filter in the "Text|*.a;*.b" form, start folder): the chosen full
    // path, or empty when cancelled. The colour chooser: the colour number chosen, or -1. Tests
    // replace both; empty functions use the platform's dialogs.
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> File_Chooser;
    static std::function<int(QWidget*, int initialColour)> Color_Chooser;

    // ---- Frame of the screen --------------------------------------------------------------------
    void Update_Save_Button(const QString& what);
    static int Category_Index(const QString& text);
    void cboCategory_Click();
    void lblSounds_Click();
    void lblBackground_Click();
    void lblDefaults_Click();
    void lblSave_Click();
    void lblClose_Click();
    void lblHelp_Click();
    void lblKB_Click(int index);
    QString Save_Caption() const;
    // Selects a category by its text, as a user's choice does.

    // ---- Sounds and backgrounds -----------------------------------------------------------------
    void Selected_Sound(const QString& soundFile, int index, int play);
    void Row_Click(int slot, int row);  // an event or file label of a row
    void Tick_Click(int slot, int row); // the on/off picture of a row
    void lblChange_Click();
    void mmcSound_Done();
    void chkMute_Click();
    void chkPlaySong_Click();
    int Sound_Event_Index = 0;
    QLabel* lblEvent(int slot, int row) const { return rows_[slot][row].event; }
    QLabel* lblSound(int slot, int row) const { return rows_[slot][row].file; }
    QLabel* imgPlay(int slot, int row) const { return rows_[slot][row].tick; }
    int Selected_Row(int slot) const;

    // ---- Defaults -------------------------------------------------------------------------------

    // ---- Colour panel ---------------------------------------------------------------------------
    void cmdPreview_Click();
    bool Theme_Matches_Colors(const QString& name) const;
    void Remember_Theme();
    int ShowColorDialog(QWidget* hParent, bool bFullOpen, int initColor);
    void Pick_Color(int slot);
    void Show_Swatch(int slot);
    void Color_LostFocus(int slot);
    void cboColorThemes_Click();
    void cmdSaveTheme_Click();
    void cmdDeleteTheme_Click();
    bool Color_Invalid(int slot) const { return colorInvalid_[std::size_t(slot)]; }
    Color_Themes::Theme_Values Color_Texts() const;

    // ---- SettingsScreenModel --------------------------------------------------------------------
    void selectOption(const QString& name, int index) override;
    void setCheckValue(const QString& name, int value) override;
    void setText(const QString& name, const QString& text) override;
    void selectListEntry(const QString& name, int index) override;
    void setEnabled(const QString& name, bool enabled) override;
    bool loadPicture(const QString& name, const QString& path) override;
    void setBackColor(const QString& name, int index, int colour) override;
    void setForeColor(const QString& name, int index, int colour) override;
    int soundRowCount(int slot) const override;
    QString soundEventCaption(int slot, int row) const override;
    void setSoundEventCaption(int slot, int row, const QString& caption) override;
    void setSoundFileCaption(int slot, int row, const QString& caption) override;
    bool soundRowOn(int slot, int row) const override;
    void setSoundRowOn(int slot, int row) override;
    void setBackgroundName(int slot, const QString& fileName) override;
    bool showBackground(int slot, const QString& path) override;
    void clearThemes() override;
    void addTheme(const QString& name) override;
    int themeCount() const override;
    QString themeText() const override;
    void enableDeleteTheme() override;

    // A control by its name ("cbo01", array elements "optGameType(2)"); nullptr when there is none.
    QWidget* Control(const QString& name, int index = -1) const;
    template <class W> W* Control_As(const QString& name, int index = -1) const {
        return qobject_cast<W*>(Control(name, index));
    }

    // ---- Controls -------------------------------------------------------------------------------
    template <class T> static std::vector<T> By_Slot() { return std::vector<T>(std::size_t(store::Slot_Count())); }
    QLabel* lblTileBack;
    QLabel* lblTitleText;
    platform::ui::CloseCross* lblClose;
    platform::ui::ClickLabel* lblHelp;
    QLabel* lblCircle;
    QWidget* picDecoy;
    QLabel* lblHeader;
    QLabel* lblFooter;
    QLabel* lblMask;
    platform::ui::ShapeButton Sounds_Tab, Background_Tab, Defaults_Tab;
    QLabel* lblFor;
    QComboBox* cboCategory;
    QFrame* fraSounds;
    QFrame* fraBackgrounds;
    QFrame* fraDefaults;
    QLabel* lblEventHeader;
    QLabel* lblSoundHeader;
    QLabel* lblPlayHeader;
    // Controls by slot (store/games.h), slots 0..store::Slot_Count() - 1.
    std::vector<QFrame*> fraGame = By_Slot<QFrame*>();
    std::vector<QLabel*> lblSelectBox = By_Slot<QLabel*>();
    std::vector<QLabel*> lblHighlightBox = By_Slot<QLabel*>();
    QPixmap imgCheckOn, imgCheckOff;
    Sound_Preview* mmcSound;
    QCheckBox* chkMute;
    QCheckBox* chkPlaySong;
    platform::ui::ShapeButton Change; // shpChange, lblChangeText, lblChange
    platform::ui::ShapeButton Save;   // shpSave, lblSaveText, lblSave
    std::vector<QFrame*> fraBackground = By_Slot<QFrame*>();
    std::vector<QLabel*> imgBackGround = By_Slot<QLabel*>();
    std::vector<QLabel*> lbBackgroundName = By_Slot<QLabel*>();
    std::vector<QFrame*> fraDefault = By_Slot<QFrame*>();
    // Colour panel.
    std::array<QLineEdit*, 7> txtColor{}; // txtBackColorHeader ... txtDisabledColor, slot order
    std::array<platform::ui::ClickLabel*, 7> lblColorSwatch{}; // lblBackColorHeader ...
    QComboBox* cboColorThemes;
    QPushButton* cmdSaveTheme;
    QPushButton* cmdDeleteTheme;
    QPushButton* cmdPreview;

  protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

  private:
    struct Row {
        platform::ui::ClickLabel* event = nullptr;
        platform::ui::ClickLabel* file = nullptr;
        platform::ui::ClickLabel* tick = nullptr;
        bool on = false;
    };
    void Build_Title();
    void Build_Tabs();
    void Build_Sounds();
    void Build_Backgrounds();
    void Build_Defaults();
    void Build_Colors(QFrame* f);
    bool Build_Registered_Panel(int slot);
    void Paint_Title();
    void Show_Tab(Tab tab);
    void Set_Row_On(int slot, int row, bool on);
    void Mark_Color(int slot, bool invalid);
    void Paint_Preview(int slot, int colour);
    // The file chosen through File_Chooser; empty when cancelled, or when its path could not be
    // stored (a line break in it; the user is told).
    QString Choose_File(const QString& title, const QString& filter, const QString& folder);
    void Rest_Buttons(bool change);

    // Named controls, their Click handlers and the way a control of the reader is shown.
    void Name(QWidget* w, const QString& name, int index = -1);
    QRadioButton* Option(QWidget* parent, const QString& name, int index, const QString& caption, int left,
                         int top, int width);
    QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width);
    QComboBox* List(QWidget* parent, const QString& name, const QStringList& entries, int left, int top,
                    int width, bool editable = false);
    QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width, int height = 300,
                    double points = 10, bool bold = false);
    QLineEdit* TextBox(QWidget* parent, const QString& name, int maxLength, int left, int top, int width);
    platform::ui::ClickLabel* Keyboard_Label(QWidget* parent, int index, int left, int top);
    void Run_Option(const QString& name, int index);
    void Run_Check(const QString& name);
    void Run_List(const QString& name);

    friend class Slot_Panel; // a game's Defaults panel on its slot's frame (frm_setup_sound_defaults.cpp)
    QHash<QString, QWidget*> controls_;
    QHash<QString, std::function<void(int)>> optionClick_;
    QHash<QString, std::function<void()>> checkClick_;
    QHash<QString, std::function<void()>> listClick_;
    std::vector<std::unique_ptr<Menus::Defaults_Panel>> panels_; // live as long as the screen
    std::vector<std::function<bool()>> beforeSave_;              // the panels' checks before "Save Defaults"
    std::vector<std::function<void()>> onClose_;                 // what the panels do when the screen closes
    QHash<QObject*, std::function<void()>> focusOut_;            // a panel's text box left
    QHash<QObject*, std::function<void()>> press_;               // the mouse pressed on a panel's text box
    std::vector<std::array<Row, 8>> rows_ = By_Slot<std::array<Row, 8>>();
    std::array<bool, 7> colorInvalid_{};
    Tab tab_ = Tab::Sounds;
    bool loading_ = true;
};

namespace Settings_Screen_UI {
// Makes the settings screen the data store's settings model (created hidden when first needed) and
// registers the Setup menu's "Settings" item, which shows it modally unless it is locked.
void Install_Settings_Screen();
// The settings screen, built now if it has not been yet; nullptr when it is not installed.
frmSetupSound* Settings_Window();
} // namespace Settings_Screen_UI
