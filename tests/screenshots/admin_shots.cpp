// Pictures of the admin log-in box with a password typed and of the administration screen with a
// player, a game, a record and the achievements chosen.
#include "admin_ui/admin_fixture.h"
#include "screenshots/shots.h"

#include <QApplication>
#include <QLineEdit>

TEST_F(AdminTest, LogInAndTheAdministrationScreen) {
    makeAccount("alice@example.com", "pw");
    frmPassword& b = openBox();
    b.show();
    b.txtPassword->setText("secret");
    QApplication::processEvents();
    shots::Save(b, QStringLiteral("admin_login.png"));
    delete box.data();

    frmAdmin& a = openAdmin();
    a.show();
    a.ensureActivated();
    a.cboPlayer[1]->setCurrentIndex(indexOf(a.cboPlayer[1], "Annie"));
    a.cboGame->setCurrentIndex(indexOf(a.cboGame, "'01"));
    a.cboRec->setCurrentIndex(0);
    a.cboPlayer[2]->setCurrentIndex(indexOf(a.cboPlayer[2], "Annie"));
    a.cboAchievements->setCurrentIndex(0);
    a.txtCurrent->setText("abc");
    QApplication::processEvents();
    shots::Save(a, QStringLiteral("admin_screen.png"));
}
