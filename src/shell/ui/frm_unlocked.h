#pragma once
// The achievement popup: a white badge with the achievement's picture from which a green banner
// slides out with "Achievement Unlocked", the points and the name, then the description; after about
// five and a half seconds (or at once on Esc) the unlock is recorded in the player's achievements
// file and the popup closes. It reads Achievement_Id and Achievement_Player, set by the awarding code.
#include "platform/ui/form.h"

#include <QLabel>
#include <QTimer>

class frmUnlocked : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmUnlocked(QWidget* owner = nullptr);

    // Shows the popup modally for Achievement_Id and Achievement_Player; returns when it has closed
    // and the unlock is recorded.
    static void Show_Unlocked(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 10545;
    static constexpr int kDesignHeight = 2655;

    // Texts of the achievement (name and description as the list gives them) and the picture.
    void Read_Achievement(int number);
    void Show_Achievement_Picture(int number);
    // Records the unlock: the player's line for the number becomes "NN: True". Errors are shown and
    // leave the file as it was.
    void Update_Achievements(const QString& player, int number);

    // The animation steps, one timer handing over to the next.
    void tmrSlide_Timer();
    void tmrDesc_Timer();
    void tmrDescSlideUp_Timer();
    void tmrWait_Timer();
    void tmrClose_Timer();
    void tmrDelay_Timer();

    // Places of the moving parts (twips, within their containers).
    int Banner_Left() const { return picTextLeft_; }
    int Circle_Left() const { return shpRightLeft_; }
    int Strip_Width() const { return lblGreenWidth_; }
    int Description_Top() const { return lblATextTop_; }

    QString A_Name;
    QString A_Text;

    QWidget* picLeft;
    QLabel* imgTrophy;
    QWidget* lblTest; // the disc the picture is centred on
    QWidget* lblGreen;
    QWidget* picText;
    QLabel* lblUnlocked;
    QLabel* imgP;
    QLabel* lblAName;
    QLabel* lblAText;
    QWidget* shpRight;
    QTimer* tmrSlide;
    QTimer* tmrDesc;
    QTimer* tmrDescSlideUp;
    QTimer* tmrWait;
    QTimer* tmrClose;
    QTimer* tmrDelay;

  protected:
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;

  private:
    void placeMoving();
    void recordAndClose();
    void renewShape();

    int picTextLeft_ = -6285;
    int shpRightLeft_ = 240;
    int lblGreenWidth_ = 15;
    int lblATextTop_ = 1600;
    bool done_ = false;
};

// Makes frmUnlocked the achievement popup of the award steps (File_IO::Unlocked_Popup_Hook). The
// application calls it once at start-up.
void Install_Unlocked_Popup();
