// The settings screen is built when it is first needed: until then start-up's readers show their
// values on an in-memory stand-in, and the screen, once built, shows what they showed.
#include "competitions/tournament_settings.h"
#include "games/cricket/cricket_settings.h"
#include "games/shanghai/shanghai_settings.h"
#include "settings_ui/settings_fixture.h"
#include "store/state_sounds.h"

#include <QLabel>

class DeferredSettingsScreenTest : public SettingsScreenTest {
  protected:
    // Back to the state right after start-up: the values read, no settings screen built yet.
    void restartWithoutScreen() {
        delete screen; // it stops being the store's model
        screen = nullptr;
        loadAll();
    }
    static bool screenExists() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmSetupSound")) return true;
        return false;
    }
};

TEST_F(DeferredSettingsScreenTest, BuiltLaterItShowsWhatStartUpReadAndKeepsLaterChoices) {
    restartWithoutScreen();
    EXPECT_FALSE(screenExists());
    EXPECT_EQ(File_IO::Settings_Screen().themeText(),
              QStringLiteral("Midnight")); // the settings writer reads it

    // Meanwhile the program changes a default the screen shows (the Cricket end screen's chart).
    ASSERT_EQ(Cricket_Defaults().Graph, QStringLiteral("Line"));
    Cricket_Defaults().Graph = QStringLiteral("Bar");

    screen = Settings_Screen_UI::Settings_Window();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(&File_IO::Settings_Screen(), static_cast<SettingsScreenModel*>(screen));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optTypeGraph"), 0)->isChecked()); // as read
    EXPECT_EQ(Cricket_Defaults().Graph, QStringLiteral("Bar"));                         // still in force
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtTournName"))->text(), Tournament_Defaults().Name);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboStopRounds"))->currentText(), Shanghai_Defaults().Stop);
    EXPECT_EQ(screen->themeText(), QStringLiteral("Midnight"));
    EXPECT_EQ(screen->lblEvent(0, 0)->text(), G_Sounds.Sound_Events[0][0]);
    EXPECT_FALSE(screen->imgBackGround[0]->pixmap().isNull());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeferredSettingsScreenTest, AScoreboardPictureThatCannotBeShownIsStillReportedAtStartUp) {
    // A picture file that looks like a JPEG but holds no picture.
    QFile broken(path(QStringLiteral("Images/Broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'x'));
    broken.close();
    QStringList lines = readFile(QStringLiteral("Data/Settings.txt"));
    for (QString& line : lines)
        if (line.startsWith(QLatin1String("Scoreboard Center:")))
            line = QStringLiteral("Scoreboard Center: \\Images\\Broken.jpg");
    writeFile(QStringLiteral("Data/Settings.txt"), lines);

    restartWithoutScreen();
    EXPECT_FALSE(screenExists());
    EXPECT_EQ(errors, (QStringList{"Load_Settings in File_IO"}));
}
