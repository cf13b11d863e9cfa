#pragma once
// The player setup screen: creates a player profile or changes one (name, personal details, dart
// pictures, avatar and winning song). Modal, unloaded when closed; opened by the Setup menu's
// "Player" item and by the new-player offer with a name filled in.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "players/dart_styles.h"

#include <QLabel>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class Song_Preview;
class Combo_Player_Box;

// A picture box with a Tag (the full path of the picture it shows) that reports clicks.
class Picture_Box : public platform::ui::ClickLabel {
    Q_OBJECT
  public:
    explicit Picture_Box(QWidget* parent = nullptr);
    QString Tag;
    // The picture shown (null when empty).
    QImage Picture;
    // Shown, in grey, while the box has no picture.
    QString EmptyText;
    void setPicture(const QImage& image); // drawn to fit, centred, never enlarged
    void clearPicture();
};

class frmSetupPlayer : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmSetupPlayer(QWidget* owner = nullptr);
    ~frmSetupPlayer() override;
    // Whether the player last chosen in the list has a reserved name (such a file may be saved over).
    bool Selected_Player_Reserved() const { return selectedReserved_; }

    static constexpr int kDesignWidth = 15990;
    static constexpr int kDesignHeight = 11475;

    // Shows the screen modally over the main screen, with the name in the player name box when one
    // is given, and returns when it has closed.
    static void Show(const QString& name = QString());

    // ---- Public procedures ------------------------------------------------------------------------
    // Loads Players/<tempFileName> ("<name>.info") into the screen.
    void Load_Player_Info(const QString& tempFileName);
    // Locks the text fields of a reserved player.
    void Reserved_Name();

    // ---- Handlers ---------------------------------------------------------------------------------
    // A choice from the player list (the list's entry with that text).
    void cboPlayer_Click(const QString& name);
    void txtPName_Change();
    void txtZip_Change();
    void lblClear_Click();
    void lblAdd_Click();
    void lblClose_Click() { Unload(); }
    void lblHelp_Click();
    void lblKB_Click();
    void cmdEditAvatar_Click();
    void optDart_Click(int k);
    void Style_Click(Players::Dart_Tab tab);
    void Slot_Click(Players::Dart_Tab tab, int slot);
    void Pick_Click(Players::Dart_Tab tab);
    void lblBrowse_Click();
    void txtSong_Change();
    void MMControl1_Done();
    void lblClearSong_Click();

    // ---- Controls ---------------------------------------------------------------------------------
    QLabel* lblTileBack = nullptr;
    QLabel* lblTitleText = nullptr;
    platform::ui::ClickLabel* lblHelp = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    QFrame* fraInfo = nullptr;
    QFrame* fraDarts = nullptr;
    QWidget* picDecoy = nullptr;

    QComboBox* cboPlayer1 = nullptr; // cboPlayer(1)
    platform::ui::ClickLabel* lblKB = nullptr;
    QLineEdit* txtPName = nullptr;
    QLineEdit* txtFName = nullptr;
    QLineEdit* txtLName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtZip = nullptr;
    QLineEdit* txtEMail = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFees = nullptr;
    QLineEdit* txtFeesPaid = nullptr;
    QLineEdit* txtFeesOwed = nullptr;
    QLineEdit* txtSong = nullptr;
    QString txtSong_Tag;
    platform::ui::ClickLabel* lblClearSong = nullptr;
    platform::ui::ShapeButton Browse; // shpBrowse, lblBrowseText, lblBrowse
    Song_Preview* MMControl1 = nullptr;
    platform::ui::ShapeButton Clear; // shpClear, lblClear
    platform::ui::ShapeButton Add;   // shpAdd, lblAddText, lblAdd

    std::array<QPushButton*, 3> optDart{};
    QLabel* lblBanks = nullptr;
    std::array<QComboBox*, 3> cboStyles{}; // cboBarrels, cboShafts, cboFlights
    std::array<QWidget*, 3> fraSlots{};    // fraBarrels, fraShafts, fraFlights
    // Slots of each tab, index 1 to 20 (0 unused).
    std::array<std::array<Picture_Box*, Players::kDartSlots + 1>, 3> Slots{};
    Picture_Box* PickBarrel = nullptr;
    Picture_Box* PickShaft = nullptr;
    Picture_Box* PickFlight = nullptr;
    Picture_Box* Crp_Pic = nullptr;
    QPushButton* cmdEditAvatar = nullptr;
    QCheckBox* chkAvatar = nullptr;

    // ---- Form state -------------------------------------------------------------------------------
    QString SongHold;
    bool Song_Changed = false;

    bool addEnabled() const { return addEnabled_; }
    int shownTab() const { return shownTab_; }
    Picture_Box* pick(Players::Dart_Tab tab) const;

  protected:
    void Form_Activate() override;
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

  private:
    bool selectedReserved_ = false;
    void Build_Info_Frame();
    void Build_Darts_Frame();
    void Fill_Player_List();
    void Set_Default_Picks(bool loadPictures);
    void Set_Add_Enabled(bool on);
    void Rest_Shapes();
    void Decoy();
    void Fill_Styles(Players::Dart_Tab tab);
    std::unique_ptr<Combo_Player_Box> playerBox_;
    bool addEnabled_ = false;
    int shownTab_ = 2;
};

// Registers the Setup menu's "Player" item and the new-player offer's way into the screen. The
// program calls it once at start-up.
void Install_Player_Screens();
