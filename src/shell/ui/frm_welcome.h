#pragma once
// The welcome window: three first steps (set up your player, pick your game, customise the
// program), shown at start-up until it is closed with "Don't show this again." ticked. It takes no
// keys; OK and the close cross close it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QLabel>

class frmWelcome : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 17775;
    static constexpr int kDesignHeight = 12135;

    // Shows the window modally over the main screen.
    static void Show();

    // OK and the close cross: with the tick set the welcome screen is switched off for later
    // starts (the lockout file is written); then the window closes.
    void lblOK_Click();
    void lblClose_Click();

    QLabel* lblTitle;
    platform::ui::CloseCross* lblClose;
    QLabel* lblStep[3];
    QLabel* lblHeading[3];
    QLabel* lblText[3];
    QLabel* lblSeeHelp;
    QCheckBox* chkHide;
    platform::ui::ShapeButton OK;  // shpOK, lblOKText, lblOK
    QWidget* picdecoy;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void closeWindow();
};
