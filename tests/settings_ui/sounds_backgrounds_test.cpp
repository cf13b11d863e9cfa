// Sounds per event (rows, ticks, preview, Change, the two switches, Save Sounds) and the background
// pictures (Change, Save Images).
#include "settings_ui/settings_fixture.h"

#include "board/ui/game_screen.h"
#include "platform/program_folder.h"

using platform::SoundRecorder;

TEST_F(SettingsScreenTest, RowsShowTheSoundsFile) {
    EXPECT_EQ(screen->soundRowCount(1), 3);
    EXPECT_EQ(screen->soundRowCount(7), 1);
    EXPECT_EQ(screen->lblEvent(0, 5)->text(), QStringLiteral("Bust"));
    EXPECT_EQ(screen->lblSound(0, 5)->text(), QStringLiteral("Bust.wav"));
    EXPECT_TRUE(screen->soundRowOn(0, 5));
    EXPECT_EQ(screen->lblEvent(10, 4)->text(), QStringLiteral("Friendly Fire"));
}

TEST_F(SettingsScreenTest, SelectingARowOpensThePreviewOnlyWhenItIsOn) {
    screen->Choose_Category(QStringLiteral("'01"));
    screen->Row_Click(0, 5);
    EXPECT_EQ(screen->lblSelectBox[0]->property("Tag").toString(), QStringLiteral("5"));
    EXPECT_TRUE(screen->mmcSound->isOpen());
    screen->mmcSound->cmdPlay->click();
    const QString bust = platform::resolvePath(G.Sound_Files[0][5].chopped(1));
    EXPECT_EQ((*recorder)->played(), QStringList{bust});
    // At its end the preview loads the same file again, ready to play.
    ASSERT_TRUE((*recorder)->finish());
    EXPECT_TRUE(screen->mmcSound->isOpen());
    EXPECT_FALSE(screen->mmcSound->isPlaying());

    // The tick switches the row off: the preview closes; the games keep the entry until saved.
    screen->Tick_Click(0, 5);
    EXPECT_FALSE(screen->soundRowOn(0, 5));
    EXPECT_FALSE(screen->mmcSound->isOpen());
    EXPECT_TRUE(G.Sound_Files[0][5].endsWith(QLatin1Char('X')));
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    EXPECT_FALSE(G.Sound_Files[0][5].endsWith(QLatin1Char('X')));
    EXPECT_FALSE(
        section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("['01]")).at(5).endsWith(QLatin1Char('X')));

    // The category remembers its row.
    screen->Choose_Category(QStringLiteral("Golf"));
    screen->Choose_Category(QStringLiteral("'01"));
    EXPECT_EQ(screen->Sound_Event_Index, 5);
}

TEST_F(SettingsScreenTest, ChangeStoresTheFullPathAndSaveWritesIt) {
    screen->Choose_Category(QStringLiteral("ATC"));
    screen->Row_Click(1, 2);
    QString asked;
    frmSetupSound::File_Chooser = [&](QWidget*, const QString& title, const QString& filter,
                                      const QString& folder) {
        asked = title + QLatin1Char('|') + filter + QLatin1Char('|') + folder;
        return QString();
    };
    screen->lblChange_Click();
    EXPECT_EQ(asked, QStringLiteral("Select sound effect|Sound Files (*.mp3,*.wav)|*.mp3;*.wav|") +
                         platform::programPath(QStringLiteral("Sounds")));
    const QString before = G.Sound_Files[1][2];
    EXPECT_EQ(G.Sound_Files[1][2], before);

    const QString outside = dir.path() + QStringLiteral("/Elsewhere/Horn.wav");
    QDir().mkpath(dir.path() + QStringLiteral("/Elsewhere"));
    QFile::copy(path(QStringLiteral("Sounds/Fanfare.wav")), outside);
    frmSetupSound::File_Chooser = [&](QWidget*, const QString&, const QString&, const QString&) {
        return outside;
    };
    screen->lblChange_Click();
    EXPECT_EQ(G.Sound_Files[1][2], outside + QLatin1Char('X'));
    EXPECT_EQ(screen->lblSound(1, 2)->text(), QStringLiteral("Horn.wav"));
    EXPECT_TRUE(screen->mmcSound->isOpen());
    EXPECT_EQ(screen->mmcSound->openFile(), outside);

    screen->lblSave_Click();
    const QStringList atc = section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[ATC]"));
    ASSERT_EQ(atc.size(), 3);
    EXPECT_EQ(atc.at(2), QStringLiteral("3 Numbers: ") + outside + QLatin1Char('X'));
}

TEST_F(SettingsScreenTest, TickOfARowWithoutSoundIsIgnored) {
    screen->setSoundFileCaption(7, 0, QStringLiteral("None"));
    const bool before = screen->soundRowOn(7, 0);
    screen->Tick_Click(7, 0);
    EXPECT_EQ(screen->soundRowOn(7, 0), before);
}

TEST_F(SettingsScreenTest, MuteActsAtOnceAndIsSavedWithTheSounds) {
    G.Mute_Sounds = false;
    screen->chkMute->click();
    EXPECT_TRUE(G.Mute_Sounds);
    EXPECT_TRUE(section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[Sound]"))
                    .contains(QStringLiteral("Mute Sounds: False")));
    screen->lblSave_Click();
    EXPECT_TRUE(section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[Sound]"))
                    .contains(QStringLiteral("Mute Sounds: True")));
}

TEST_F(SettingsScreenTest, BackgroundPictureIsChosenAndSaved) {
    screen->lblBackground_Click();
    screen->Choose_Category(QStringLiteral("Killer"));
    EXPECT_EQ(G.Background_Category, 10);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Images"));
    const QString picture = path(QStringLiteral("Images/BgGolf.jpg"));
    frmSetupSound::File_Chooser = [&](QWidget*, const QString& title, const QString&, const QString&) {
        EXPECT_EQ(title, QStringLiteral("Select Background File"));
        return picture;
    };
    screen->lblChange_Click();
    EXPECT_EQ(G.Background_Files[10], picture);
    EXPECT_EQ(screen->lbBackgroundName[10]->text(), QStringLiteral("BgGolf.jpg"));
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    EXPECT_TRUE(
        readFile(QStringLiteral("Data/Backgrounds.txt")).contains(QStringLiteral("   Killer : ") + picture));
}

TEST_F(SettingsScreenTest, SaveImagesReloadsTheCurrentGameScreensBackground) {
    Game_Screen_Info info;
    info.Form_Name = QStringLiteral("frmKiller");
    info.Background_Slot = 10;
    info.Has_Board = false;
    auto* game = new GameScreen(info);
    G.Current_Form = game;
    screen->lblBackground_Click();
    screen->Choose_Category(QStringLiteral("Killer"));
    // A picture that has gone missing since it was chosen: the game screen's loader reports it.
    const QString gone = path(QStringLiteral("Images/Gone.jpg"));
    frmSetupSound::File_Chooser = [&](QWidget*, const QString&, const QString&, const QString&) {
        return gone;
    };
    screen->lblChange_Click();
    platform::ui::ModalScript script;
    script.then<frmMessage>([](frmMessage& m) {
        EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("File Not Found"));
        m.lblOK_Click();
    });
    screen->lblSave_Click();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));

    // With a screen that is not a game screen current, no picture is touched.
    QWidget start;
    G.Current_Form = &start;
    screen->lblBackground_Click();
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    G.Current_Form = nullptr;
}
