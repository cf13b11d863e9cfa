/*
 * Prepares a program folder for the tests and opens the two forms on it, so that their handlers
 * work on real files. SetUp lays down the player list, the player files and the records before it
 * loads the records into memory; the helpers then save an account or open a form and remember it
 * in a guarded pointer. TearDown deletes the forms before the base class takes its turn.
 */
#pragma once
// The admin log-in box and the administration screen in a temporary program folder with two
// players, the shipped records and the theme's title colours.
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "settings/ui/frm_admin.h"
#include "settings/ui/frm_password.h"
#include "store/admin_account.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/state_admin.h"
#include "store/state_colours.h"
#include "support/program_folder_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>

class AdminTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        G_Colours.Color_Background = 0x800000;
        G_Colours.Color_Text = 0xFFFFFF;
        writeFile("Players/Players.lst", {"Computer", "Zed", "Player 3", "Annie"});
        QFile::copy(path("Data/Records.bak"), path("Data/Records.txt"));
        for (const char* name : {"Annie", "Zed"}) {
            const QString n = QString::fromLatin1(name);
            writeFile("Players/" + n + ".info", {"P_Name: " + n});
            QFile::copy(path("Players/PlayerStats.bak"), path("Players/" + n + ".stats"));
            QFile::copy(path("Players/BlankAchievements.txt"), path("Players/" + n + ".Achievements"));
        }
        File_IO::Load_Records();
    }
    void TearDown() override {
        // A form that has already been deleted has set its QPointer to null, so deleting it here
        // does nothing.
        delete admin.data();
        delete box.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        store::Reset_Players_Hooks();
        ProgramFolderTest::TearDown();
    }
    void makeAccount(const QString& email, const QString& password) {
        G_Admin.Admin_Email = email;
        File_IO::Set_Admin_Password(password);
        ASSERT_TRUE(File_IO::Save_Email_Pass());
        // Clearing the copy in memory makes the log-in depend on what was saved to the file.
        G_Admin.Admin_Email.clear();
        G_Admin.Admin_Password.clear();
    }
    frmPassword& openBox() {
        // The pointer is overwritten without deleting an earlier box, so a test that opens several
        // deletes each one first.
        box = new frmPassword();
        return *box;
    }
    frmAdmin& openAdmin() {
        admin = new frmAdmin();
        return *admin;
    }
    static int indexOf(QComboBox* c, const QString& text) { return c->findText(text); }

    platform::ScopedSoundRecorder sound;
    QPointer<frmPassword> box;
    QPointer<frmAdmin> admin;
};
