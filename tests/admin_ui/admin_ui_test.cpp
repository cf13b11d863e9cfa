// The admin log-in box and the administration screen, driven through their handlers in a temporary
// program folder: what the user sees, and what lands in the account, lockout, records, statistics,
// achievements and player files.
#include "admin_ui/admin_fixture.h"
#include "platform/ui/modal.h"
#include "settings/ui/admin_screens.h"
#include "settings/ui/frm_admin.h"
#include "settings/ui/frm_password.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/help.h"
#include "shell/ui/screens.h"
#include "store/admin_account.h"
#include "store/games.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/state_admin.h"
#include "store/state_locks.h"
#include "store/state_records.h"
#include "support/message_answers_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

using platform::ui::ModalScript;

namespace {

using Script = Message_Answers;

// ---- Log-in box ---------------------------------------------------------------------------------

TEST_F(AdminTest, FirstLogInCreatesTheAccountWithAHashedPassword) {
    // With no account file the box opens for creation. In this first step the password box serves
    // to confirm the e-mail, which is why its text is readable.
    frmPassword& b = openBox();
    EXPECT_EQ(b.lblHeader->text(), "Create Account");
    EXPECT_EQ(b.LogIn.caption->text(), "Continue");
    EXPECT_EQ(b.lblPassword->text(), "Confirm Email");
    EXPECT_TRUE(b.lblForgotPassword->isHidden());
    EXPECT_FALSE(b.txtEmail->isReadOnly());
    EXPECT_EQ(b.txtPassword->echoMode(), QLineEdit::Normal);

    b.txtEmail->setText("Admin@Example.com");
    b.txtPassword->setText("Admin@Example.com");
    b.lblLogIn_Click();
    // The second step reuses the same two boxes for the password and its confirmation, so both
    // must now hide their text and the e-mail must be gone from the first.
    EXPECT_EQ(b.LogIn.caption->text(), "Create");
    EXPECT_EQ(b.lblEmail->text(), "Password");
    EXPECT_EQ(b.txtEmail->echoMode(), QLineEdit::Password);
    EXPECT_EQ(b.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(b.txtEmail->text().isEmpty());

    {
        Script s{1};
        b.txtEmail->setText("s3cret");
        // Only the case of the last letter differs, which shows that the two passwords are
        // compared exactly.
        b.txtPassword->setText("s3creT");
        b.lblLogIn_Click();
        EXPECT_EQ(s.last(), "Password|Passwords do not match. Try again.");
    }
    // The account file must not exist before the whole creation succeeds; the accepted e-mail
    // alone writes nothing.
    EXPECT_FALSE(QFile::exists(path("Data/User.Data")));
    {
        // The script answers in order: the first entry goes to the success message, the second to
        // the administration screen that opens after it.
        Script s{1, 0};
        b.txtEmail->setText("s3cret");
        b.txtPassword->setText("s3cret");
        b.lblLogIn_Click();
        EXPECT_EQ(s.texts, QStringList{"Admin Account|Admin account was successfuly created."});
        EXPECT_EQ(s.closed, QStringList{QStringLiteral("frmAdmin")});
    }
    EXPECT_TRUE(b.isUnloaded());
    const QStringList file = readFile("Data/User.Data");
    ASSERT_EQ(file.size(), 2);
    // The e-mail is stored with the capitals that were typed.
    EXPECT_EQ(file[0], "E=Admin@Example.com");
    // The prefix shows that a derived hash is stored; the next two checks prove that the plain
    // password is not in the file and that it still passes the comparison.
    EXPECT_TRUE(file[1].startsWith("P=pbkdf2-sha256$")) << file[1].toStdString();
    EXPECT_FALSE(file.join("\n").contains("s3cret"));
    EXPECT_TRUE(File_IO::Check_Admin_Password("s3cret"));
}

TEST_F(AdminTest, CreationStepOneRefusals) {
    struct Case {
        const char* email;
        const char* confirm;
        const char* message;
    };
    // The order of the checks shows in the rows: the second has two equal texts but is refused for
    // its form. The comparison is exact in this step, so other letter case or one trailing space
    // counts as a mismatch.
    const Case cases[] = {
        {"", "", "Email Address|You must enter an Email Address."},
        {"not-an-address", "not-an-address", "Email Address|You must enter a valid Email Address."},
        {"a@b.com", "A@B.COM", "Email Address|Emails do not match. Try again."},
        {"a@b.com", "a@b.com ", "Email Address|Emails do not match. Try again."},
    };
    for (const Case& c : cases) {
        frmPassword& b = openBox();
        Script s{1};
        b.txtEmail->setText(QString::fromUtf8(c.email));
        b.txtPassword->setText(QString::fromUtf8(c.confirm));
        // Enter in a box acts like the main button.
        b.txtPassword->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the message has been shown and answered
        // by the time it is checked.
        QApplication::sendEvent(b.txtPassword, &enter);
        EXPECT_EQ(s.last(), QString::fromUtf8(c.message)) << c.email;
        EXPECT_EQ(b.LogIn.caption->text(), "Continue") << c.email;
        // Deleting the box lets the next row start with a new one at the first step and leaves no
        // earlier box behind when the pointer is replaced.
        delete box.data();
    }
}

TEST_F(AdminTest, BlankPasswordNeedsTheNoPasswordQuestion) {
    frmPassword& b = openBox();
    b.txtEmail->setText("a@b.com");
    b.txtPassword->setText("a@b.com");
    b.lblLogIn_Click();
    {
        // Answer 7 declines the question, and no account may be written then.
        Script s{7};
        b.txtEmail->setText("  ");
        b.txtPassword->setText("  ");
        b.lblLogIn_Click();
        EXPECT_TRUE(s.last().startsWith("No Password|Create the Admin account with no password?"));
    }
    EXPECT_FALSE(QFile::exists(path("Data/User.Data")));
    {
        // The boxes are not filled again, so the two spaces typed before the refusal are still
        // there. Answer 6 accepts the question, 1 closes the success message and 0 the
        // administration screen.
        Script s{6, 1, 0};
        b.lblLogIn_Click();
        EXPECT_EQ(s.closed, QStringList{QStringLiteral("frmAdmin")});
    }
    // The spaces are kept as they were typed: two spaces match the stored password and empty text
    // does not.
    EXPECT_TRUE(File_IO::Check_Admin_Password("  "));
    EXPECT_FALSE(File_IO::Check_Admin_Password(""));
}

TEST_F(AdminTest, WrongPasswordIsRefusedAndTheRightOneOpensTheScreen) {
    // The existing account turns the same box into a log-in: the e-mail is shown masked and cannot
    // be edited, and only the password is asked for.
    makeAccount("alice@example.com", "Darts180");
    frmPassword& b = openBox();
    EXPECT_EQ(b.lblHeader->text(), "Admin Log In");
    EXPECT_EQ(b.txtEmail->text(), "a****@example.com");
    EXPECT_TRUE(b.txtEmail->isReadOnly());
    EXPECT_EQ(b.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(b.lblForgotPassword->isHidden());

    // The wrong entries differ from the password by letter case, by one missing character and by
    // being empty. After each refusal the box is emptied but stays open for another try.
    for (const char* wrong : {"darts180", "Darts18", ""}) {
        Script s{1};
        b.txtPassword->setText(QString::fromUtf8(wrong));
        b.lblLogIn_Click();
        EXPECT_EQ(s.last(), "Login Failed|Incorrect password.") << wrong;
        EXPECT_TRUE(b.txtPassword->text().isEmpty());
        EXPECT_FALSE(b.isUnloaded());
    }
    Script s{0};
    b.txtPassword->setText("Darts180");
    b.lblLogIn_Click();
    EXPECT_EQ(s.closed, QStringList{QStringLiteral("frmAdmin")});
    EXPECT_TRUE(box.isNull() || box->isUnloaded()); // pending events may already have deleted it
}

// Esc is pressed in the second step, when the e-mail has already been accepted, so the test also
// shows that a half-finished creation leaves no trace on disk.
TEST_F(AdminTest, EscCancelsWithoutWriting) {
    frmPassword& b = openBox();
    b.txtEmail->setText("a@b.com");
    b.txtPassword->setText("a@b.com");
    b.lblLogIn_Click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(b.txtEmail, &esc);
    EXPECT_TRUE(b.isUnloaded());
    EXPECT_FALSE(QFile::exists(path("Data/User.Data")));
    // The next opening starts again at step 1.
    delete box.data();
    EXPECT_EQ(openBox().lblHeader->text(), "Create Account");
}

TEST_F(AdminTest, SetupMenuItemOpensTheLogIn) {
    // The registry of screens is shared by the whole test program, so it is emptied before the
    // admin screens are installed and again at the end.
    Menus::Clear_Screen_Registry();
    Menus::Install_Admin_Screens();
    ModalScript s;
    // The step runs while the opener waits for the modal box. It has to close the box, because the
    // opener returns only after that.
    s.then([](QWidget& w) {
        EXPECT_TRUE(qobject_cast<frmPassword*>(&w));
        w.close();
    });
    EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, "Admin"));
    // A step left over would mean that the opener returned without showing a box, and the type
    // check inside the step would never have run.
    EXPECT_EQ(s.remaining(), 0);
    Menus::Clear_Screen_Registry();
}

// ---- Account and lockouts -----------------------------------------------------------------------

TEST_F(AdminTest, ChangingPasswordAndEmail) {
    makeAccount("alice@example.com", "old");
    // The screen is opened here without the log-in box, and makeAccount has emptied the account in
    // memory, so it must be read from the file first.
    File_IO::Get_Email_Pass();
    frmAdmin& a = openAdmin();
    {
        // One answer is needed for each of the three saves: a wrong current password, two new ones
        // that differ, and the success.
        Script s{1, 1, 1};
        a.txtCurrent->setText("OLD");
        a.lblSavePass_Click();
        a.txtCurrent->setText("old");
        a.txtNew->setText("new1");
        a.txtConfirm->setText("new2");
        a.lblSavePass_Click();
        // Only the confirmation is typed again, so the other two boxes must have kept their text
        // after the refusal.
        a.txtConfirm->setText("new1");
        a.lblSavePass_Click();
        EXPECT_EQ(s.texts, (QStringList{"Password Error|Incorrect Current Password",
                                        "Password Error|New and Confirm must match", "Password|New Password Saved"}));
    }
    // Emptying the password and reading the file again proves that the new one was saved and not
    // merely held in memory.
    G_Admin.Admin_Password.clear();
    File_IO::Get_Email_Pass();
    EXPECT_TRUE(File_IO::Check_Admin_Password("new1"));
    EXPECT_FALSE(readFile("Data/User.Data").join("\n").contains("new1"));

    struct Case {
        const char* current;
        const char* fresh;
        const char* confirm;
        const char* message;
    };
    // The rows run in order on one screen. Letter case is ignored here, both for the current
    // e-mail and for the confirmation, unlike when the account is created. The form of the new
    // address is checked even when both entries agree, so "c@d" is refused.
    const Case cases[] = {
        {"bob@example.com", "c@d.com", "c@d.com", "Email Error|Incorrect Current Email"},
        {"ALICE@example.com", "c@d", "c@d", "Email Address|You must enter a valid Email Address."},
        {"ALICE@example.com", "c@d.com", "x@d.com", "Email Error|New and Confirm must match"},
        {"ALICE@example.com", "Carol@D.com", "carol@d.COM", "Email|New Email Saved"},
    };
    for (const Case& c : cases) {
        Script s{1};
        a.txtCurrentEmail->setText(QString::fromUtf8(c.current));
        a.txtNewEmail->setText(QString::fromUtf8(c.fresh));
        a.txtConfirmEmail->setText(QString::fromUtf8(c.confirm));
        a.lblSaveEmail_Click();
        EXPECT_EQ(s.last(), QString::fromUtf8(c.message)) << c.fresh;
    }
    // The spelling of the new e-mail box is stored, not that of the confirmation.
    EXPECT_EQ(readFile("Data/User.Data").value(0), "E=Carol@D.com");
    // Saving the e-mail rewrites the account file, and the password line has to survive that.
    EXPECT_TRUE(File_IO::Check_Admin_Password("new1"));
}

TEST_F(AdminTest, LockoutsAreWrittenAndReadBack) {
    // The lockouts are set before the screen opens because it takes its ticks from them while
    // loading.
    G_Locks.Show_Welcome = true;
    G_Locks.Lock_Image_Setup = true;
    frmAdmin& a = openAdmin();
    EXPECT_TRUE(a.chkImageSetup->isChecked());
    EXPECT_TRUE(a.chkWelcome->isChecked());
    // Ticking the welcome box normally saves at once, so filling it in during loading must not
    // count as a click.
    EXPECT_FALSE(QFile::exists(path("Data/LockOut.txt"))) << "loading saved the welcome box";

    a.chkLadder->setChecked(true);
    a.chkImageSetup->setChecked(false);
    {
        Script s{1};
        a.lblSaveLockouts_Click();
        EXPECT_EQ(s.last(), "Lock Out Features|Lock Out Features were saved successfully.");
    }
    // The file has a line for every lockout, not just the changed ones, and the welcome setting
    // goes along unchanged.
    EXPECT_EQ(readFile("Data/LockOut.txt"),
              (QStringList{"Player Setup: False", "Computer Setup: False", "Settings Setup: False",
                           "Image Setup: False", "Ladder: True", "Save Load: False", "Welcome: True"}));
    // The save also puts the new lockouts in force, without reading the file again.
    EXPECT_TRUE(G_Locks.Lock_Ladder);
    EXPECT_FALSE(G_Locks.Lock_Image_Setup);

    // The welcome box saves at once, with the lockouts in force, not the unsaved ticks.
    a.show();
    // This tick stays unsaved on purpose, to see whether the welcome box takes it along.
    a.chkPlayerSetup->setChecked(true);
    {
        Script s{1};
        // A click sends the clicked signal as a user's press does; setChecked would not send it.
        a.chkWelcome->click();
        EXPECT_EQ(s.last(), "Welcome Screen|Welcome Screen setting saved.");
    }
    // Player Setup is still False in the file although its box is ticked; only the welcome line
    // has changed.
    EXPECT_EQ(readFile("Data/LockOut.txt"),
              (QStringList{"Player Setup: False", "Computer Setup: False", "Settings Setup: False",
                           "Image Setup: False", "Ladder: True", "Save Load: False", "Welcome: False"}));
    EXPECT_FALSE(G_Locks.Show_Welcome);
    EXPECT_TRUE(a.chkPlayerSetup->isChecked());
}

TEST_F(AdminTest, F1OpensTheHelpPageAndEscCloses) {
    QStringList opened;
    // The replacement opener records the page instead of opening it. It refers to a local list, so
    // the previous opener must be put back before the test ends.
    auto previous = Menus::setHelpOpener([&opened](const QUrl& page) { opened << page.fileName(); });
    frmAdmin& a = openAdmin();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(a.txtNew, &f1);
    EXPECT_EQ(opened, QStringList{"Help_Admin.htm"});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(a.txtNew, &esc);
    EXPECT_TRUE(a.isUnloaded());
    Menus::setHelpOpener(previous);
}

// The fixture's player list also holds "Computer" and "Player 3"; both are reserved and must not
// be offered for deletion or editing.
TEST_F(AdminTest, PlayerListsLeaveOutReservedNamesAndAreSorted) {
    frmAdmin& a = openAdmin();
    for (int i : {1, 2}) {
        QStringList names;
        for (int k = 0; k < a.cboPlayer[i]->count(); ++k)
            names << a.cboPlayer[i]->itemText(k);
        EXPECT_EQ(names, (QStringList{"Annie", "Zed"})) << i;
    }
    EXPECT_FALSE(a.Delete.enabled);
    // Design states: "Reset All Stats" is enabled but grey until a player is chosen.
    EXPECT_TRUE(a.ResetStats.enabled);
    EXPECT_FALSE(a.ResetStats.isBlack());
    EXPECT_FALSE(a.Update.isBlack());
    EXPECT_TRUE(a.ResetRecs.isBlack());
    a.cboPlayer[1]->setCurrentIndex(0);
    EXPECT_TRUE(a.ResetStats.isBlack());
    EXPECT_TRUE(a.Delete.isBlack());
}

TEST_F(AdminTest, PlayerListsSortIgnoringLetterCase) {
    // A plain comparison of characters would put the capitals first and end with "annie, player".
    // "player" without a number is not a reserved name, so it stays in the list.
    writeFile("Players/Players.lst", {"Zed", "player", "Bob", "annie", "Computer", "Carl"});
    frmAdmin& a = openAdmin();
    for (int i : {1, 2}) {
        QStringList names;
        for (int k = 0; k < a.cboPlayer[i]->count(); ++k)
            names << a.cboPlayer[i]->itemText(k);
        EXPECT_EQ(names.join(", ").toStdString(), "annie, Bob, Carl, player, Zed") << i;
        // Filling and sorting the list must not choose a player by itself.
        EXPECT_EQ(a.cboPlayer[i]->currentIndex(), -1) << i;
    }
}

TEST_F(AdminTest, DeletingAPlayer) {
    frmAdmin& a = openAdmin();
    a.cboPlayer[1]->setCurrentIndex(indexOf(a.cboPlayer[1], "Annie"));
    // A game is chosen as well so that the statistics rows are filled; otherwise the later check
    // that they are emptied would prove nothing.
    a.cboGame->setCurrentIndex(indexOf(a.cboGame, "Golf"));
    EXPECT_TRUE(a.Delete.enabled);
    {
        // Answer 7 declines, and the player's files and the rows on the screen must stay. Answer 6
        // below confirms.
        Script s{7};
        a.lblDelete_Click();
    }
    EXPECT_TRUE(QFile::exists(path("Players/Annie.info")));
    EXPECT_NE(a.lblStatEdit[0]->text(), " -");
    {
        Script s{6};
        a.lblDelete_Click();
        EXPECT_TRUE(s.last().startsWith("Delete Player - Annie|"));
    }
    for (const char* f : {"Players/Annie.info", "Players/Annie.stats", "Players/Annie.Achievements"})
        EXPECT_FALSE(QFile::exists(path(f))) << f;
    EXPECT_FALSE(readFile("Players/Players.lst").contains("Annie"));
    // The name must leave both lists, since the achievements part of the screen has a list of its
    // own.
    EXPECT_EQ(a.cboPlayer[1]->findText("Annie"), -1);
    EXPECT_EQ(a.cboPlayer[2]->findText("Annie"), -1);
    EXPECT_EQ(a.cboGame->currentIndex(), -1);
    EXPECT_EQ(a.lblStatEdit[0]->text(), " -");
    EXPECT_TRUE(QFile::exists(path("Players/Zed.info")));
}

// ---- Statistics, records, achievements -----------------------------------------------------------

TEST_F(AdminTest, EditingAStatisticsValue) {
    // The lines of two other categories surround the edited ones to show that saving leaves them
    // alone. The game is listed as "Pint Battle" but stored as "PintBattle".
    writeFile("Players/Annie.stats", {"'01|Games|Legs Played|4|", "PintBattle|Games|Games Played|3|",
                                      "PintBattle|Best|Best Round|2.5|", "Overall|CPU|CPU Level|5|"});
    frmAdmin& a = openAdmin();
    a.cboGame->setCurrentIndex(indexOf(a.cboGame, "Pint Battle"));
    a.cboPlayer[1]->setCurrentIndex(indexOf(a.cboPlayer[1], "Annie"));
    EXPECT_EQ(a.lblStatEdit[0]->text(), " Games Played");
    EXPECT_EQ(a.lblStatEdit[1]->text(), " Best Round");
    EXPECT_EQ(a.txtStatEdit[1]->text(), "2.5");
    // The game has two statistics, so the third row has no line behind it: it shows a dash and its
    // box cannot be edited.
    EXPECT_EQ(a.lblStatEdit[2]->text(), " -");
    EXPECT_FALSE(a.txtStatEdit[2]->isEnabled());
    EXPECT_TRUE(a.SaveStats.enabled);

    a.txtStatEdit[0]->setText("12x"); // the filter drops what is not a number
    EXPECT_EQ(a.txtStatEdit[0]->text(), "12");
    // An emptied box is saved as 0, so the line in the file keeps a number.
    a.txtStatEdit[1]->clear();
    {
        Script s{1};
        a.lblSaveStats_Click();
        EXPECT_EQ(s.last(), "Edit Stats|Stats Were Updated Successfully");
    }
    EXPECT_EQ(readFile("Players/Annie.stats"),
              (QStringList{"'01|Games|Legs Played|4|", "PintBattle|Games|Games Played|12|",
                           "PintBattle|Best|Best Round|0|", "Overall|CPU|CPU Level|5|"}));

    // The boxes get the starting value that belongs to their label: 0 for Games Played, 999 for
    // Best Round, and nothing for the row without a statistic.
    a.lblResetFields_Click();
    EXPECT_EQ(a.txtStatEdit[0]->text(), "0");
    EXPECT_EQ(a.txtStatEdit[1]->text(), "999");
    EXPECT_EQ(a.txtStatEdit[2]->text(), "");
}

TEST_F(AdminTest, EditingARecord) {
    frmAdmin& a = openAdmin();
    ASSERT_EQ(a.cboRec->count(), store::Record_Slot_Count());
    // The name is taken from the list, so the test does not depend on the wording of the shipped
    // records.
    const QString name = a.cboRec->itemText(1);
    a.cboRec->setCurrentIndex(1);
    EXPECT_TRUE(a.SaveRecs.enabled);
    EXPECT_TRUE(a.txtRecord->text().isEmpty());

    {
        Script s{1};
        // A holder without a value is refused; the record needs both.
        a.txtPlayer->setText("Annie");
        a.lblSaveRecs_Click();
        EXPECT_EQ(s.last().section('|', 0, 0), "Edit Records");
        EXPECT_TRUE(s.last().contains("Enter the record"));
    }
    {
        Script s{1};
        a.txtRecord->setText("121");
        // So distant a year keeps this case in the future whenever the test is run.
        a.txtDate->setText("1/2/2999");
        a.lblSaveRecs_Click();
        EXPECT_TRUE(s.last().contains("It can't be in the future."));
    }
    {
        Script s{1};
        // The points are accepted as separators, and the date is stored with dashes and without
        // the leading zeros.
        a.txtDate->setText("01.02.2020");
        a.lblSaveRecs_Click();
        EXPECT_EQ(s.last(), "Edit Records|Records Were Updated Successfully");
    }
    const QStringList file = readFile("Data/Records.txt");
    EXPECT_EQ(file.value(1), name + "|121|Annie|1-2-2020|");
    // The neighbouring line must still equal the one in the shipped file.
    EXPECT_EQ(file.value(0), readFile("Data/Records.bak").value(0));
    // The arrays in memory count from 1, so the list's item 1, on the file's second line, is entry
    // 2 here.
    EXPECT_EQ(G_Records.Record_Holders[2], "Annie");
    EXPECT_DOUBLE_EQ(G_Records.Record_Values[2], 121);

    // A value without a holder leaves the record not set.
    {
        Script s{1};
        // The value and the date are still in their boxes from the last save, yet the line loses
        // them together with the holder.
        a.txtPlayer->clear();
        a.lblSaveRecs_Click();
    }
    EXPECT_EQ(readFile("Data/Records.txt").value(1), name + "||||");

    // Declining "Reset All Records" still reloads the list and empties the boxes.
    a.txtRecord->setText("5");
    {
        Script s{7};
        a.lblResetRecs_Click();
    }
    EXPECT_TRUE(a.txtRecord->text().isEmpty());
    EXPECT_EQ(a.cboRec->count(), store::Record_Slot_Count());
}

TEST_F(AdminTest, TypedTextCannotAddAFieldOrALineToTheRecordsOrStatistics) {
    frmAdmin& a = openAdmin();
    a.cboRec->setCurrentIndex(1);
    // A bar ends a field and a line break ends a line in this file, so a holder containing either
    // would shift what is read back. The contents are kept to prove that each refusal writes
    // nothing.
    const QStringList before = readFile("Data/Records.txt");
    struct Case {
        const char* holder;
        const char* says;
    };
    const Case refused[] = {
        {"A|B", "\"|\""}, {"A\nB", "line break"}, {"A\r\nB", "line break"}, {"|", "\"|\""}};
    for (const Case& c : refused) {
        Script s{1};
        a.txtRecord->setText("12");
        a.txtPlayer->setText(QString::fromLatin1(c.holder));
        a.txtDate->setText("1/2/2020");
        a.lblSaveRecs_Click();
        EXPECT_EQ(s.last().section('|', 0, 0), "Edit Records") << c.holder;
        EXPECT_TRUE(s.last().contains("The player name can't contain")) << c.holder;
        EXPECT_TRUE(s.last().contains(QString::fromLatin1(c.says))) << c.holder;
        EXPECT_EQ(readFile("Data/Records.txt"), before) << c.holder << ": nothing is written";
    }

    // The value boxes keep only a number, whatever is pasted into them.
    a.txtRecord->setText("12|3");
    EXPECT_EQ(a.txtRecord->text(), "12");
    // One line for the game leaves exactly one statistics row that can be edited, the first.
    writeFile("Players/Annie.stats", {"'01|Games|Legs Played|4|"});
    a.cboGame->setCurrentIndex(indexOf(a.cboGame, "'01"));
    a.cboPlayer[1]->setCurrentIndex(indexOf(a.cboPlayer[1], "Annie"));
    // The box keeps the number up to the first character that does not belong to it, so "7|7" does
    // not become 77.
    for (const char* pasted : {"7|7", "7\n7", "7\r"}) {
        a.txtStatEdit[0]->setText(QString::fromLatin1(pasted));
        EXPECT_EQ(a.txtStatEdit[0]->text(), "7") << pasted;
    }
}

TEST_F(AdminTest, ChangingAndResettingAchievements) {
    frmAdmin& a = openAdmin();
    EXPECT_FALSE(a.cboAchievements->isEnabled());
    a.cboPlayer[2]->setCurrentIndex(indexOf(a.cboPlayer[2], "Annie"));
    EXPECT_TRUE(a.cboAchievements->isEnabled());
    // The item is found by the achievement number stored with it, not by its place in the list.
    const int seven = a.cboAchievements->findData(7);
    ASSERT_GE(seven, 0);
    a.cboAchievements->setCurrentIndex(seven);
    EXPECT_EQ(a.lblStatusText->text(), "Locked");

    // The second change returns to the saved state, so there is nothing to update. The third
    // differs from it again and enables the button.
    a.lblChange_Click();
    a.lblChange_Click();
    EXPECT_FALSE(a.Update.enabled);
    EXPECT_EQ(a.lblStatusText->text(), "Locked");
    a.lblChange_Click();
    EXPECT_TRUE(a.Update.enabled);
    {
        Script s{1};
        a.lblUpdate_Click();
        EXPECT_EQ(s.last(), "Achievement Updated|Achievement changed to Unlocked");
    }
    EXPECT_TRUE(readFile("Players/Annie.Achievements").contains("07: True"));
    // After the update the shown state is the saved one, so the button is disabled until the next
    // change.
    EXPECT_FALSE(a.Update.enabled);

    {
        Script s{6};
        a.lblResetA_Click();
        EXPECT_TRUE(s.last().startsWith("Reset Achievements|This will RESET all achievements"));
    }
    // A reset gives the player the same lines as the blank file, whatever was unlocked before.
    EXPECT_EQ(readFile("Players/Annie.Achievements"), readFile("Players/BlankAchievements.txt"));
    EXPECT_EQ(a.lblStatusText->text(), "Locked");
}

TEST_F(AdminTest, ResetAllWithoutAPlayerDoesNothing) {
    frmAdmin& a = openAdmin();
    // The button is enabled by hand so that its state cannot be the reason why nothing happens.
    // The script is empty because no question may appear.
    a.ResetA.enabled = true;
    Script s{};
    a.lblResetA_Click();
    EXPECT_TRUE(s.texts.isEmpty());
}

} // namespace
