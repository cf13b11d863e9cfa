#pragma once
// The start screen: the program's first window and its home screen. Its load runs the loading
// sequence behind the loading window; its first activation puts the header over it, reads the
// lockouts, offers the welcome screen, plays the start-up sound and starts the logo animation,
// whose timer also polls the start-up update check. It stays loaded, beneath every game screen,
// until the program ends.
#include "platform/ui/display_fit.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <future>

#include "shell/ui/frm_loading.h"

// The logo box: keeps its drawing; each print clears it and writes the text at its top-left corner
// in the current fore colour.
class Logo_Box : public QWidget {
    Q_OBJECT
public:
    explicit Logo_Box(QWidget* parent);
    QColor ForeColor{Qt::black};
    void Cls_And_Print(const QString& text);
    // The colour the last print used.
    QColor Printed_Color() const { return printed_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap canvas_;
    QColor printed_{Qt::black};
};

class frmStart : public platform::ui::Form {
    Q_OBJECT
public:
    frmStart();
    ~frmStart() override;

    static constexpr int kWidth = platform::ui::kMainWidth;
    static constexpr int kHeight = platform::ui::kMainHeight;
    static constexpr int kMakerColor = 0x00FFFF00;  // design colour of lblCRL (cyan)

    // The loading sequence. False when the program has ended meanwhile (no Data folder).
    bool Form_Load();
    // Restarts the logo animation and the update polling.
    void Color_Change();
    // One tick of the animation timer.
    void tmrSlide_Timer();
    // The colour (&H00BBGGRR) with red, green and blue each scaled by the factor and rounded.
    static int Fade_Color(int colour, float factor);

    // The start screen's picture: Images/StartBackground.png, or drawn when it is missing.
    static QImage Draw_Background();
    // Starts reading the start screen's picture on a helper thread; the start screen takes it from
    // there. The program calls it as soon as the application exists, so that the picture is ready by
    // the screen's first paint; a later call while a picture is waiting does nothing.
    static void Begin_Background_Decode();
    // The program icon (Images/Icon.png): a small board on a dark tile.
    static QImage Draw_Icon(int size);

    QTimer* tmrSlide;
    Logo_Box* picLogo;
    QLabel* lblCRL;

    // Animation state.
    int Step_Count = 0;
    int Poll_Ticks = 0;
    bool Update_Finished = false;
    int CRL_Design_Color = kMakerColor;

    // The step captions the loading window has shown, in order.
    QStringList Steps_Shown;
    // The captions of the players' merge ("Player Files 120 of 2000"), in order.
    QStringList Merge_Progress_Shown;

    // The loading window while it is open.
    frmLoading* Loading() const { return loading_ && !loading_->isUnloaded() ? loading_.data() : nullptr; }

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    // Only the shut-down closes the start screen; a close from outside (the window manager) ends the
    // program the same way.
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

private:
    void First_Activation();
    void Loading_Step(const QString& caption);
    void Show_Merge_Progress(int done, int total);
    // Takes the end of the players' merge begun by the loading (File_IO::Begin_Player_Merge),
    // letting events run while it goes on.
    void Take_Player_Merge();
    QPointer<frmLoading> loading_;
    // The picture is decoded, in the form the screen is painted in, on another thread while the
    // program loads; the first paint takes it over.
    std::future<QImage> decoding_;
    QImage background_;
    bool activating_ = false;
};
