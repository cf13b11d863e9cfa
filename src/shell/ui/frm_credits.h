#pragma once
// The credits window: who made the sounds, pictures and fonts of the program, on a parchment that
// stands free on the screen (the window's black pixels are see-through). Esc and the close cross
// close it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QImage>
#include <QLabel>
#include <QList>

class frmCredits : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmCredits(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 23520;
    static constexpr int kDesignHeight = 14475;
    // The background picture is kept centred on this point of the window (twips).
    static constexpr int kCentreX = 11775;
    static constexpr int kCentreY = 7250;
    // The near-black of the heading and the cross: one step from the see-through black.
    static constexpr long kInkColour = 0x000001;

    // Shows the window modally over the main screen.
    static void Show();

    void lblClose_Click();

    // The background picture (Images/CreditsBackground.png, drawn when missing).
    static QImage Draw_Background(const QSize& size);

    // One credit: a title line in the column's colour and its source line.
    struct Credit {
        QLabel* title;
        QLabel* source;
    };

    QLabel* imgBackGround;
    QLabel* lblHeading;
    platform::ui::CloseCross* lblClose;
    QLabel* lblColumn[3];  // "Sounds", "Images", "Fonts"
    QList<Credit> credits;

protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;
};
