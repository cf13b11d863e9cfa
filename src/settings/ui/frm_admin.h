#pragma once
// The administration screen, opened after a successful admin log-in: change the admin password and
// e-mail address, lock setup features, switch the welcome screen, delete a player, and correct a
// player's statistics, the records of the hall of fame and a player's achievements.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <memory>

class Admin_Combo_Box;

class frmAdmin : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmAdmin(QWidget* owner = nullptr);
    ~frmAdmin() override;

    // Creates the screen and shows it modally.
    static void Show(QWidget* owner);

    // A button: shape, caption and click label, with its enabled state (a disabled one ignores
    // clicks) and the caption colour (black or grey), which the screen sets apart.
    struct Button {
        platform::ui::ShapeButton parts;
        bool enabled = true;
        bool danger = false;
        void setEnabled(bool on) {
            enabled = on;
            setBlack(on);
        }
        void setBlack(bool black) const;
        bool isBlack() const;
    };

    // ---- Account and lockouts ----
    void lblSavePass_Click();
    void lblSaveEmail_Click();
    void lblSaveLockouts_Click();
    void chkWelcome_Click();
    void lblDelete_Click();
    void Save_Settings(const QString& SaveWhat);
    void lblClose_Click();
    void lblHelp_Click();
    void lblKB_Click();

    // ---- Statistics, records, achievements ----
    void cboPlayer_Click(int Index);
    void cboGame_Click();
    void Load_Stats_Old(const QString& player, const QString& entry);
    void lblSaveStats_Click();
    void lblResetFields_Click();
    void lblResetStats_Click();
    void Populate_Records_Listbox();
    void cboRec_Click();
    void Load_Records_Admin(const QString& name);
    static QString Validate_Date(const QString& text);
    void lblSaveRecs_Click();
    void lblReset_Click();
    void lblResetRecs_Click();
    void Load_Achievement_Combo();
    void cboAchievements_Click();
    void lblChange_Click();
    void lblUpdate_Click();
    void lblResetA_Click();

    // Title bar
    platform::ui::Shape* lblTileBack;
    QLabel* lblTitleText;
    platform::ui::CloseCross* lblClose;
    QLabel* lblCircle;
    platform::ui::ClickLabel* lblHelp;
    platform::ui::ClickLabel* lblKB;
    QWidget* picDecoy;

    // Frames: fraEmail(0) e-mail, fraEmail(1) password; fraAdmin(0) statistics, (1) records,
    // (3) lockouts, (4) welcome, (5) achievements.
    std::array<QGroupBox*, 2> fraEmail{};
    std::array<QGroupBox*, 6> fraAdmin{};

    QLineEdit *txtCurrent, *txtNew, *txtConfirm;
    QLineEdit *txtCurrentEmail, *txtNewEmail, *txtConfirmEmail;
    QCheckBox *chkPlayerSetup, *chkComputerSetup, *chkSettingsSetup, *chkImageSetup, *chkLadder, *chkLoadSave;
    QCheckBox* chkWelcome;

    std::array<QComboBox*, 3> cboPlayer{}; // 1 statistics, 2 achievements
    QComboBox* cboGame;
    std::array<QLabel*, 10> lblStatEdit{};
    std::array<QLineEdit*, 10> txtStatEdit{};
    QComboBox* cboRec;
    QLineEdit *txtRecord, *txtPlayer, *txtDate;
    QComboBox* cboAchievements;
    QLabel* lblText;
    QLabel* lblStatusText;

    Button SavePass, SaveEmail, SaveLockouts, Delete, SaveStats, ResetFields, ResetStats, SaveRecs, Reset,
        ResetRecs, Change, Update, ResetA;

  protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Form_Load();
    void fillPlayerLists();
    void clearStatRows();
    void setStatus(const QString& status);
    void showAchievement();
    void valueBoxChanged(QLineEdit* box);
    void restButtons(const Button* except = nullptr);
    void hover(Button& b);
    void decoy();
    Button makeButton(QWidget* frame, int left, int top, int width, const QString& caption, bool danger,
                      void (frmAdmin::*handler)());
    QList<Button*> buttons();

    std::unique_ptr<Admin_Combo_Box> box1_, box2_;
    bool loading_ = true;
    bool updateOn_ = false;
};
