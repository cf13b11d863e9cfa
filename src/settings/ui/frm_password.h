#pragma once
// The admin log-in box: asks for the admin password when an account exists, otherwise leads through
// creating one (the e-mail address twice, then the password twice). A successful log-in or creation
// closes the box and opens the administration screen. Typed passwords only ever go to the account's
// check and store routines; both entry boxes are masked whenever they hold a password.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QLineEdit>

class frmPassword : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmPassword(QWidget* owner = nullptr);

    // Opens the box modally above the current main screen.
    static void Show();

    // The stored address as the box shows it.
    static QString Mask_Email(const QString& text);

    void lblLogIn_Click();
    void lblCancel_Click();
    void lblForgotPassword_Click();
    void lblKB_Click();

    QLabel* lblHeader;
    QLabel* lblEmail;
    QLineEdit* txtEmail;
    QLabel* lblPassword;
    QLineEdit* txtPassword;
    platform::ui::ShapeButton LogIn;  // shpLogIn, lblLoginText, lblLogIn
    platform::ui::ShapeButton Cancel; // shpCancel, lblCancelText, lblCancel
    platform::ui::ClickLabel* lblForgotPassword;
    platform::ui::ClickLabel* lblKB;

  protected:
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Form_Load();
    void continueCreate();
    void createAccount();
    void logIn();
    static void setMasked(QLineEdit* box, bool masked);
};
