#pragma once
// A program folder with the shipped settings, sounds and backgrounds in place, the settings screen
// installed as the store's settings model and everything read into it as at start-up. Sounds go to
// a recorder; the store's error reports are recorded instead of shown.
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "settings/settings_screen_rules.h"
#include "settings/ui/frm_setup_sound.h"
#include "settings/ui/sound_preview.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/help.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/backgrounds_file.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/settings_file.h"
#include "store/settings_screen_model.h"
#include "store/sounds_file.h"
#include "store/state_colours.h"
#include "store/state_setup.h"
#include "store/themes_file.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

// Picks a category in the category list as the user does: the list's entry, then its activation.
inline void Choose_Category(frmSetupSound& screen, const QString& text) {
    const int i = screen.cboCategory->findText(text, Qt::MatchExactly);
    if (i < 0) {
        ADD_FAILURE() << "no category " << text.toStdString();
        return;
    }
    screen.cboCategory->setCurrentIndex(i);
    emit screen.cboCategory->activated(i);
}

class SettingsScreenTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        for (const char* name : {"Settings", "Sounds", "Backgrounds"}) {
            const QString n = QString::fromLatin1(name);
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("Data/%1.bak").arg(n)),
                                    path(QStringLiteral("Data/%1.txt").arg(n))));
        }
        previousReporter = File_IO::Set_Error_Reporter(
            [this](const QString& procedure, long, const QString&) { errors << procedure; });
        recorder = std::make_unique<platform::ScopedSoundRecorder>();
        File_IO::Set_Settings_Screen(nullptr); // a stand-in left by the loading in another fixture
        Settings_Screen_UI::Install_Settings_Screen();
        loadAll();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(',')).toStdString();
        screen = Settings_Screen_UI::Settings_Window();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        frmSetupSound::File_Chooser = nullptr;
        frmSetupSound::Color_Chooser = nullptr;
        // Windows owned by another (list pop-ups, popups over the screen) go with their owner.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        File_IO::Set_Settings_Screen(nullptr);
        File_IO::Set_Settings_Screen_Factory({});
        Menus::Clear_Screen_Registry();
        recorder.reset();
        File_IO::Set_Error_Reporter(previousReporter);
        ProgramFolderTest::TearDown();
    }

    // What start-up reads into the settings screen, in the same order.
    static void loadAll() {
        File_IO::Load_Settings();
        File_IO::Load_Backgrounds();
        File_IO::Load_Sounds();
        File_IO::Get_Color_Themes();
        File_IO::Settings_Screen().setText(QStringLiteral("cboColorThemes"), G_Colours.Color_Theme_Name);
    }

    template <class W> W* control(const QString& name, int index = -1) const {
        W* w = screen->Control_As<W>(name, index);
        EXPECT_NE(w, nullptr) << name.toStdString() << " " << index;
        return w;
    }
    // A user's choice of a list entry.
    void pick(const QString& list, const QString& entry) const {
        auto* c = control<QComboBox>(list);
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Lines of one section of a settings-like file (without the header and the empty line).
    QStringList section(const QString& file, const QString& header) const {
        QStringList out;
        bool inside = false;
        for (const QString& line : readFile(file)) {
            if (line.startsWith(QLatin1Char('['))) {
                inside = line == header;
                continue;
            }
            if (inside && !line.isEmpty()) out << line;
        }
        return out;
    }

    // Shows every page of the screen in turn - the sounds of three categories with a row chosen, the
    // backgrounds of two, the defaults of each - and calls `at` with a name for each.
    void Each_Page(const std::function<void(const QString& name)>& at) {
        screen->show();
        screen->ensureActivated();
        const auto bare = [](QString c) { return c.remove(QLatin1Char('\'')).remove(QLatin1Char(' ')); };
        screen->lblSounds_Click();
        for (const char* c : {"'01", "Killer", "Other"}) {
            Choose_Category(*screen, QString::fromLatin1(c));
            screen->Row_Click(G_Setup.Sound_Category, 1);
            at(QStringLiteral("sounds_") + bare(QString::fromLatin1(c)));
        }
        screen->lblBackground_Click();
        for (const char* c : {"'01", "Other"}) {
            Choose_Category(*screen, QString::fromLatin1(c));
            at(QStringLiteral("background_") + bare(QString::fromLatin1(c)));
        }
        screen->lblDefaults_Click();
        for (const QString& c : Settings_Rules::Category_Texts()) {
            Choose_Category(*screen, c);
            at(QStringLiteral("defaults_") + bare(c));
        }
    }

    frmSetupSound* screen = nullptr;
    QStringList errors;
    File_IO::Error_Reporter previousReporter;
    std::unique_ptr<platform::ScopedSoundRecorder> recorder;
};
