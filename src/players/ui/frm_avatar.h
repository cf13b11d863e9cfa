#pragma once
// The avatar creator: the user loads a picture, shrinks it with the zoom slider, moves it about in
// the display, places the fixed-size crop frame over the part to keep and sees that part in the
// preview. "Use Image" saves the preview as Avatars/~NewAvatar.bmp and hands it to the player setup
// screen's avatar box; the setup screen's next save gives it the player's name.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "players/avatar_canvas.h"

#include <QImage>
#include <QPointer>
#include <QSlider>

class QPushButton;
class frmSetupPlayer;
class frmAvatar;

// The display MyPic: paints the canvas and passes the pointer to the creator (twips).
class Avatar_Display : public QWidget {
    Q_OBJECT
  public:
    Avatar_Display(frmAvatar* creator, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    frmAvatar* creator_;
};

// The crop frame Crp_Lbl: transparent inside a one-pixel border.
class Crop_Frame : public QWidget {
    Q_OBJECT
  public:
    Crop_Frame(frmAvatar* creator, QWidget* parent);
    int Left = 0, Top = 0; // twips within the display

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    frmAvatar* creator_;
};

// The zoom slider: only its release zooms.
class Zoom_Slider : public QSlider {
    Q_OBJECT
  public:
    explicit Zoom_Slider(QWidget* parent);
  signals:
    void released();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

class frmAvatar : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmAvatar(frmSetupPlayer* editor);

    static constexpr int kDesignWidth = 11670;
    static constexpr int kDesignHeight = 9525;
    static constexpr int kFrameWidth = 2550; // crop frame, border included (twips)
    static constexpr int kFrameHeight = 3030;

    // ---- Handlers (positions in twips: the display's for MyPic, the frame's for Crp_Lbl) ----------
    void cmdLoad_Click();
    // The load after the dialog has named a file (step shared with cmdLoad_Click).
    void Load_Picture(const QString& file);
    void MyPic_MouseDown(int button, int x, int y);
    void MyPic_MouseMove(int button, int x, int y);
    void MyPic_MouseUp(int button, int x, int y);
    void Crp_Lbl_MouseDown(int button, int x, int y);
    void Crp_Lbl_MouseMove(int button, int x, int y);
    void Crp_Lbl_MouseUp(int button, int x, int y);
    void sldResize_MouseUp();
    void lblSave_Click();
    void lblCancel_Click() { Unload(); }
    void lblClose_Click() { Unload(); }

    // ---- Controls ---------------------------------------------------------------------------------
    QLabel* lblTitleBack = nullptr;
    QLabel* lblTitleText = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    QPushButton* cmdLoad = nullptr;
    Avatar_Display* MyPic = nullptr;
    Crop_Frame* Crp_Lbl = nullptr;
    QWidget* shpGreen = nullptr;
    QLabel* Crp_Pic = nullptr;
    platform::ui::ShapeButton Save;   // shpSave, lblSave: "Use Image"
    platform::ui::ShapeButton Cancel; // shpCancel, lblCancel
    Zoom_Slider* sldResize = nullptr;
    QLabel* lblResize = nullptr;
    QWidget* picDecoy = nullptr;

    // ---- State ------------------------------------------------------------------------------------
    Players::Avatar_Canvas Canvas;
    QString AvatarPicture;
    int AvatarWidth = 0, AvatarHeight = 0; // full-size box (twips)
    QPoint Committed;                      // pan offset after the last release (twips)
    QPoint Press;                          // press point (twips)
    bool ReadyToMove = false;
    QImage Preview; // the preview's picture; null until something was cropped

    // Crop frame place (twips, within the display).
    QPoint Frame_Pos() const { return QPoint(Crp_Lbl->Left, Crp_Lbl->Top); }
    void Move_Frame(int left, int top);

  protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

  private:
    int dragX_ = 0; // pointer position (twips) inside the crop frame at the press
    int dragY_ = 0;
    void Draw_Picture_At(int x, int y); // twips
    void Crop_To_Preview();
    void Set_Loaded(bool on);
    void Decoy();
    QPointer<frmSetupPlayer> editor_;
};
