#pragma once
// The "Contact Us" window: name, reply address and message, posted to the maker's web server. The
// window stays open with what was typed when the message could not be sent.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

class frmContact : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmContact(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 8580;
    static constexpr int kDesignHeight = 10065;

    // Shows the window modally over the owner.
    static void Show(QWidget* owner);

    void lblSubmit_Click();
    void lblClose_Click();
    void lblKB_Click();

    QLabel* lblHeaderBackground;
    QLabel* lblHeader;
    platform::ui::CloseCross* lblClose;
    QLabel* lblName;
    QLineEdit* txtName;
    QLabel* lblEmail;
    QLineEdit* txtEmail;
    QLabel* lblMessage;
    QPlainTextEdit* txtMessage;
    platform::ui::ClickLabel* lblKB;
    platform::ui::ShapeButton Submit; // Shape1, lblSubmitText, lblSubmit
    QLabel*& lblSubmitText = Submit.caption;
    platform::ui::ClickLabel*& lblSubmit = Submit.click;

  protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;
};
