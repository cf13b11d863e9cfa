// Sounds per event (rows, ticks, preview, Change, the two switches, Save Sounds) and the background
// pictures (Change, Save Images).
#include "../support/shared_state_reset.h"
#include "settings_ui/settings_fixture.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_setup.h"
#include "store/state_snapshot.h"
#include "store/state_sounds.h"
#include "support/shared_state_reset.h"

#include "shell/ui/game_screen.h"
#include "games/baseball/baseball_settings.h"
#include "platform/program_folder.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::SoundRecorder;

// No category is chosen here: loadAll in SetUp has already filled the rows, so they can be read by
// category and row straight away. Both numbers count from zero; 0 is '01 and 1 is ATC, as the
// tests below show by choosing those names.
TEST_F(SettingsScreenTest, RowsShowTheSoundsFile) {
    EXPECT_EQ(screen->soundRowCount(1), 3);
    EXPECT_EQ(screen->soundRowCount(7), 1);
    EXPECT_EQ(screen->lblEvent(0, 5)->text(), QStringLiteral("Bust"));
    EXPECT_EQ(screen->lblSound(0, 5)->text(), QStringLiteral("Bust.wav"));
    EXPECT_TRUE(screen->soundRowOn(0, 5));
    EXPECT_EQ(screen->lblEvent(10, 4)->text(), QStringLiteral("Friendly Fire"));
}

// Two states are compared throughout: the row on the screen (soundRowOn) and the entry the games
// use (Sound_Files). An entry ending in X is switched on; without the X it is off.
TEST_F(SettingsScreenTest, SelectingARowOpensThePreviewOnlyWhenItIsOn) {
    Choose_Category(*screen, QStringLiteral("'01"));
    screen->Row_Click(0, 5);
    EXPECT_EQ(screen->lblSelectBox[0]->property("Tag").toString(), QStringLiteral("5"));
    EXPECT_TRUE(screen->mmcSound->isOpen());
    screen->mmcSound->cmdPlay->click();
    // The entry carries its X mark behind the file name, so the last character is cut off before
    // the path is resolved: "Bust.wavX" gives "Bust.wav".
    const QString bust = platform::resolvePath(G_Sounds.Sound_Files[0][5].chopped(1));
    EXPECT_EQ((*recorder)->played(), QStringList{bust});
    // At its end the preview loads the same file again, ready to play.
    ASSERT_TRUE((*recorder)->finish());
    EXPECT_TRUE(screen->mmcSound->isOpen());
    EXPECT_FALSE(screen->mmcSound->isPlaying());

    // The tick switches the row off: the preview closes; the games keep the entry until saved.
    screen->Tick_Click(0, 5);
    // The row and the entry disagree from here until lblSave_Click, which takes the X out of the
    // entry in memory and out of the line in the file.
    EXPECT_FALSE(screen->soundRowOn(0, 5));
    EXPECT_FALSE(screen->mmcSound->isOpen());
    EXPECT_TRUE(G_Sounds.Sound_Files[0][5].endsWith(QLatin1Char('X')));
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    EXPECT_FALSE(G_Sounds.Sound_Files[0][5].endsWith(QLatin1Char('X')));
    // section() leaves out the header and the empty lines, so position 5 in the list is row 5 of
    // the category.
    EXPECT_FALSE(
        section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("['01]")).at(5).endsWith(QLatin1Char('X')));

    // The category remembers its row.
    Choose_Category(*screen, QStringLiteral("Golf"));
    // No row is clicked after coming back, so the 5 can come only from what the screen kept for
    // this category.
    Choose_Category(*screen, QStringLiteral("'01"));
    EXPECT_EQ(screen->Sound_Event_Index, 5);
}

TEST_F(SettingsScreenTest, ChangeStoresTheChosenSoundAndSaveWritesIt) {
    Choose_Category(*screen, QStringLiteral("ATC"));
    screen->Row_Click(1, 2);
    QString asked;
    // The chooser is a static hook and this lambda refers to locals of the test. TearDown clears
    // the hook before it deletes the windows, so nothing can call it once those locals are gone.
    frmSetupSound::File_Chooser = [&](QWidget*, const QString& title, const QString& filter,
                                      const QString& folder) {
        // The arguments are joined so that one comparison checks them all. The filter has a bar of
        // its own: the title is the part before the first bar, the folder the part after the last,
        // and the filter the two parts between.
        asked = title + QLatin1Char('|') + filter + QLatin1Char('|') + folder;
        return QString();
    };
    screen->lblChange_Click();
    EXPECT_EQ(asked, QStringLiteral("Select sound effect|Sound Files (*.mp3,*.wav)|*.mp3;*.wav|") +
                         platform::programPath(QStringLiteral("Sounds")));
    const QString before = G_Sounds.Sound_Files[1][2];
    EXPECT_EQ(G_Sounds.Sound_Files[1][2], before);

    // A sound outside the program folder is kept by its absolute path.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/Horn.wav");
    QFile::copy(path(QStringLiteral("Sounds/Fanfare.wav")), outside);
    frmSetupSound::File_Chooser = [&](QWidget*, const QString&, const QString&, const QString&) {
        return outside;
    };
    screen->lblChange_Click();
    // Unlike a tick, a chosen file reaches Sound_Files at once, before Save Sounds, and with the X
    // that marks it as switched on. The row shows just the file name, while the entry keeps the
    // whole path.
    EXPECT_EQ(G_Sounds.Sound_Files[1][2], outside + QLatin1Char('X'));
    EXPECT_EQ(screen->lblSound(1, 2)->text(), QStringLiteral("Horn.wav"));
    EXPECT_TRUE(screen->mmcSound->isOpen());
    EXPECT_EQ(screen->mmcSound->openFile(), outside);

    screen->lblSave_Click();
    const QStringList atc = section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[ATC]"));
    // Stops the test here if the section is short, since at(2) below needs three lines.
    ASSERT_EQ(atc.size(), 3);
    // A line is the row's number counted from one, the event's name, a colon and the entry with
    // its mark: row 2 is written as "3 Numbers: ".
    EXPECT_EQ(atc.at(2), QStringLiteral("3 Numbers: ") + outside + QLatin1Char('X'));
}

// Without a chooser of the test's own, the program's open-file dialog asks: a window over the
// settings screen, answered as a user answers it.
TEST_F(SettingsScreenTest, TheProgramsOwnFileDialogAsksForTheSound) {
    screen->show();
    screen->ensureActivated();
    Choose_Category(*screen, QStringLiteral("ATC"));
    screen->Row_Click(1, 2);
    const QString chosen = path(QStringLiteral("Sounds/Fanfare.wav"));
    QString title;
    QWidget* owner = nullptr;
    platform::ui::ModalScript script;
    // The answer is queued before the click because lblChange_Click does not return until the
    // dialog is closed. Title and owner are copied out here, while the dialog surely exists, and
    // checked afterwards.
    script.then([&](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        owner = dialog->parentWidget();
        dialog->selectFile(chosen);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own accept still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    screen->lblChange_Click();
    // Nothing left in the script proves that the dialog really came up; without this check, a
    // dialog that was not shown would be noticed only through the empty title.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(title, QStringLiteral("Select sound effect"));
    EXPECT_EQ(owner, screen);
    EXPECT_EQ(screen->lblSound(1, 2)->text(), QStringLiteral("Fanfare.wav"));
}

// One choice is saved on each of the three pages, the folder is copied, and everything is read
// again from the copy. Paths below the program folder are stored from that folder on, as in
// "\Sounds\Fanfare.wav", and get the current folder in front when they are read.
TEST_F(SettingsScreenTest, ChosenFilesBelowTheProgramFolderAreFoundAfterItMoves) {
    const QString sound = path(QStringLiteral("Sounds/Fanfare.wav"));
    const QString picture = path(QStringLiteral("Images/BgGolf.jpg"));
    // One chooser serves all three pages and tells them apart by the dialog's title: the sound
    // title gets the sound, any other title the picture.
    frmSetupSound::File_Chooser = [&](QWidget*, const QString& title, const QString&, const QString&) {
        return title == QLatin1String("Select sound effect") ? sound : picture;
    };
    Choose_Category(*screen, QStringLiteral("ATC"));
    screen->Row_Click(1, 2);
    screen->lblChange_Click();
    screen->lblSave_Click();
    screen->lblBackground_Click();
    Choose_Category(*screen, QStringLiteral("Killer"));
    screen->lblChange_Click();
    screen->lblSave_Click();
    screen->lblDefaults_Click();
    screen->Control_As<QPushButton>(QStringLiteral("cmdChangeCenter"))->click();
    screen->lblSave_Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(',')).toStdString();

    // The value is a function, not a string, because the table is built before the move: each call
    // reads the global state as it is at that moment.
    struct Case {
        const char* label;
        QString file;
        QString line;         // as stored
        QString (*value)();   // in memory after the move
        QString moved;        // what it must name then
    };
    QTemporaryDir other;
    const QString folder = other.path() + QStringLiteral("/Vantorel");
    const Case cases[] = {
        {"event sound", "Data/Sounds.txt", "3 Numbers: \\Sounds\\Fanfare.wavX",
         [] { return G_Sounds.Sound_Files[1][2]; }, folder + "/Sounds/Fanfare.wavX"},
        {"background", "Data/Backgrounds.txt", "   Killer : \\Images\\BgGolf.jpg",
         [] { return G_Pictures.Background_Files[10]; }, folder + "/Images/BgGolf.jpg"},
        {"scoreboard picture", "Data/Settings.txt", "Scoreboard Center: \\Images\\BgGolf.jpg",
         [] { return Baseball_Defaults().Scoreboard_Center; }, folder + "/Images/BgGolf.jpg"},
    };
    // Checked before the copy, so that a wrongly stored path shows up here and not as a file that
    // can't be found later.
    for (const Case& c : cases)
        EXPECT_TRUE(readFile(c.file).contains(c.line)) << c.label;

    // The program folder is copied elsewhere and started from there: every choice is still found.
    ASSERT_TRUE(copyTree(dir.path(), folder));
    // The order matters: the new folder must be set before anything is read, and the reset clears
    // the values in memory, so that what is compared below comes from the copied files.
    platform::setAppPath(folder);
    Reset_Shared_State();
    loadAll();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(',')).toStdString();
    for (const Case& c : cases) {
        // Existence alone would prove little: the old folder is still there, so a path into it
        // would be found too. The name must therefore lie in the new folder.
        EXPECT_EQ(c.value(), c.moved) << c.label;
        // Takes the mark off the end, where there is one: "Fanfare.wavX" becomes "Fanfare.wav",
        // while "BgGolf.jpg" stays as it is.
        EXPECT_TRUE(QFile::exists(c.value().remove(QRegularExpression(QStringLiteral("X$")))))
            << c.label;
    }
    EXPECT_EQ(screen->lblSound(1, 2)->text(), QStringLiteral("Fanfare.wav"));
    EXPECT_EQ(screen->lbBackgroundName[10]->text(), QStringLiteral("BgGolf.jpg"));
    screen->lblSounds_Click();
    Choose_Category(*screen, QStringLiteral("ATC"));
    screen->Row_Click(1, 2);
    EXPECT_EQ(screen->mmcSound->openFile(), folder + QStringLiteral("/Sounds/Fanfare.wav"));
}

TEST_F(SettingsScreenTest, AChosenPathWithALineBreakIsRefused) {
    QTemporaryDir elsewhere;
    const QString bad = elsewhere.path() + QStringLiteral("/two\nlines.wav");
    // The copy needs a file system that allows a line break in a name, as those of Linux do;
    // Windows does not, and the test would stop here.
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("Sounds/Fanfare.wav")), bad));
    frmSetupSound::File_Chooser = [&](QWidget*, const QString&, const QString&, const QString&) {
        return bad;
    };
    // A copy of the whole state, so that the comparisons at the end also catch a change to a row
    // or picture other than the one being chosen.
    const Shared_State before = Shared_State::Now();
    struct Case {
        const char* label;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"event sound",
         [&] {
             screen->lblSounds_Click();
             Choose_Category(*screen, QStringLiteral("ATC"));
             screen->Row_Click(1, 2);
             screen->lblChange_Click();
         }},
        {"background",
         [&] {
             screen->lblBackground_Click();
             Choose_Category(*screen, QStringLiteral("Killer"));
             screen->lblChange_Click();
         }},
        {"scoreboard picture",
         [&] { screen->Control_As<QPushButton>(QStringLiteral("cmdChangeCenter"))->click(); }},
    };
    for (const Case& c : cases) {
        platform::ui::ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("Invalid File")) << c.label;
            EXPECT_TRUE(m.lblMessageBody->text().contains(QStringLiteral("contains a line break")))
                << c.label;
            m.lblOK_Click();
        });
        // Runs only after the script is in place, since the message opens inside this call and
        // lblOK_Click has to close it before the call can return.
        c.choose();
        EXPECT_EQ(script.remaining(), 0) << c.label;
    }
    EXPECT_EQ(G_Sounds.Sound_Files, before.Sounds.Sound_Files);
    EXPECT_EQ(G_Pictures.Background_Files, before.Pictures.Background_Files);
    EXPECT_EQ(Baseball_Defaults().Scoreboard_Center, Baseball_Defaults(before.Defaults).Scoreboard_Center);
    EXPECT_EQ(screen->lblSound(1, 2)->text(), QStringLiteral("Great.wav"));
}

TEST_F(SettingsScreenTest, TickOfARowWithoutSoundIsIgnored) {
    // Category 7 has a single row; the caption "None" makes it one without a sound. Its state is
    // compared with what it was before, so the test holds whichever way the row is shipped.
    screen->setSoundFileCaption(7, 0, QStringLiteral("None"));
    const bool before = screen->soundRowOn(7, 0);
    screen->Tick_Click(7, 0);
    EXPECT_EQ(screen->soundRowOn(7, 0), before);
}

TEST_F(SettingsScreenTest, MuteActsAtOnceAndIsSavedWithTheSounds) {
    // The click changes the value in memory at once, but the file follows only with lblSave_Click.
    // The first file check expects the shipped setting, which is off.
    G_Sounds.Mute_Sounds = false;
    screen->chkMute->click();
    EXPECT_TRUE(G_Sounds.Mute_Sounds);
    EXPECT_TRUE(section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[Sound]"))
                    .contains(QStringLiteral("Mute Sounds: False")));
    screen->lblSave_Click();
    EXPECT_TRUE(section(QStringLiteral("Data/Sounds.txt"), QStringLiteral("[Sound]"))
                    .contains(QStringLiteral("Mute Sounds: True")));
}

TEST_F(SettingsScreenTest, BackgroundPictureIsChosenAndSaved) {
    screen->lblBackground_Click();
    Choose_Category(*screen, QStringLiteral("Killer"));
    EXPECT_EQ(G_Setup.Background_Category, 10);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Images"));
    const QString picture = path(QStringLiteral("Images/BgGolf.jpg"));
    frmSetupSound::File_Chooser = [&](QWidget*, const QString& title, const QString&, const QString&) {
        EXPECT_EQ(title, QStringLiteral("Select Background File"));
        return picture;
    };
    screen->lblChange_Click();
    // Memory holds the full path while the file gets the part below the program folder, with
    // backslashes. Slot 10 is Killer in the category, the file list and the name labels alike.
    EXPECT_EQ(G_Pictures.Background_Files[10], picture);
    EXPECT_EQ(screen->lbBackgroundName[10]->text(), QStringLiteral("BgGolf.jpg"));
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    EXPECT_TRUE(readFile(QStringLiteral("Data/Backgrounds.txt"))
                    .contains(QStringLiteral("   Killer : \\Images\\BgGolf.jpg")));
}

TEST_F(SettingsScreenTest, SaveImagesReloadsTheCurrentGameScreensBackground) {
    Game_Screen_Info info;
    info.Form_Name = QStringLiteral("frmKiller");
    // The same slot as Killer below, so the picture being saved is the one this screen shows.
    info.Background_Slot = 10;
    info.Has_Board = false;
    auto* game = new GameScreen(info);
    G_Game.Current_Form = game;
    screen->lblBackground_Click();
    Choose_Category(*screen, QStringLiteral("Killer"));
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
    // The message is the visible sign that saving made the game screen load its picture again. The
    // save itself still counts as done: the caption becomes "Saved" although the picture is
    // missing.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));

    // With a screen that is not a game screen current, no picture is touched.
    QWidget start;
    // Killer still names the missing picture, so another reload would have something to report; no
    // script is set up because no message is expected.
    G_Game.Current_Form = &start;
    screen->lblBackground_Click();
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    // The widget lives on the stack and ends with this test, so the shared pointer must let go of
    // it first.
    G_Game.Current_Form = nullptr;
}
