#pragma once
// The tournament champion screen: the champion's name on a banner whose blue pulses, over a picture
// of the cup, with the tournament's "Winner" sound. Shown modally by the bracket when a name is
// dropped into the champion box; it changes nothing of the bracket.
#include "platform/ui/form.h"

#include <QLabel>
#include <QTimer>

class frmTournament;

class frmWinner : public platform::ui::Form {
    Q_OBJECT
  public:
    // The champion's name is read from the tournament screen's champion box (the owner, or the
    // loaded tournament screen).
    explicit frmWinner(QWidget* owner = nullptr);

    // Shows the champion screen modally over the owner; returns when it has closed.
    static void Show_Winner(QWidget* owner);

    static constexpr int kWidth = 9420;
    static constexpr int kHeight = 6210;

    // One step of the banner's pulse (every 100 ms).
    void tmrColor_Timer();
    // The close label (also Esc): stops any sound or song and closes the window.
    void lblClose_Click();

    int Pulse_Level = 255; // blue of the banner, 1..255
    int Pulse_Phase = 0;   // 0 rising, 5 falling, 6 one tick at the bottom

    QLabel* imgWinner;
    QLabel* lblChange;
    QLabel* lblName;
    platform::ui::CloseCross* lblClose;
    QTimer* tmrColor;

  protected:
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
};
