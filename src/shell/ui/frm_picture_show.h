#pragma once
// The picture show: one picture of the active image set under the show's title, opened by the
// header's picture timer and after games. With a close delay the close cross counts the seconds
// down first and ignores clicks; the show takes no keys, so only the cross closes it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QTimer>

class frmImageDisplay : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmImageDisplay(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 17730;
    static constexpr int kDesignHeight = 10875;
    // The picture frame shpBorder (twips).
    static constexpr int kFrameLeft = 240;
    static constexpr int kFrameTop = 960;
    static constexpr int kFrameWidth = 17205;
    static constexpr int kFrameHeight = 9675;

    // Shows the window modally (centred on the screen).
    static void Show();

    // True while the close cross works (the countdown is over, or there was none).
    bool Close_Works() const;
    // What the close label shows: the seconds left (" 3") while counting down, else empty.
    QString Countdown_Caption() const;

    void lblClose_Click();
    void tmrDelay_Timer();

    QLabel* lblTitleBack;
    QLabel* lblTitleText;
    platform::ui::CloseCross* lblClose;
    QLabel* lblCountdown;  // the close label while it counts down
    QWidget* shpBorder;
    QLabel* imgPreview;
    QTimer* tmrDelay;
    QWidget* picDecoy;

protected:
    void Form_Activate() override;
    void paintEvent(QPaintEvent*) override;

private:
    void showNextImage();
    int counter_ = 0;
};
