// The player setup screen and the avatar creator, driven through their handlers in a temporary
// program folder: what the user sees and what lands in the files.
#include "board/players_darts.h"
#include "platform/program_folder.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "players/ui/file_chooser.h"
#include "players/ui/frm_avatar.h"
#include "players/ui/frm_setup_player.h"
#include "players/ui/song_preview.h"
#include "shell/endgame_services.h"
#include "shell/ui/frm_menu_setup.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/screens.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/state_colours.h"
#include "store/state_locks.h"
#include "support/message_answers_ui.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using platform::ui::ModalScript;
using Players::Dart_Tab;

namespace {

using Popups = Message_Answers;

// These tests run each screen handler directly and then compare widgets, recorded awards and files
// on disk. Popup answers are queued before the handler that asks for them, because the handler
// returns after the message is answered. The fixture opens one setup screen at a time and installs
// hooks that catch achievements and unexpected windows. A creator passes its result to the setup
// screen as a temporary bitmap plus a path in the avatar box, and saving the player turns that
// into the named avatar. Hooks and registries are global, so they are put back after each test.
class SetupPlayerTest : public ProgramFolderTest {
  protected:
    // The base runs first because writeFile and path work inside the folder it prepares.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        // Each award is noted as "player:id", for example "Bob:29", so one list comparison checks
        // the player, the id and the order. The hook captures this fixture and must be removed
        // before the fixture goes away.
        store::Players_Award_Hook() = [this](const QString& player, int id) {
            awards << player + QLatin1Char(':') + QString::number(id);
        };
        // The names are out of order on purpose, and Computer and Player 3 are reserved ones.
        // Tests can so tell the sorted list on the screen from the order kept in the file.
        writeFile("Players/Players.lst", {"Computer", "zed", "Player 3", "Annie"});
        G_Colours.Color_Background = 0x404040;
        G_Colours.Color_Text = 0xFFFFFF;
    }
    // The screen goes first, while the hooks it may call are still installed. The base is torn
    // down last, the reverse of SetUp.
    void TearDown() override {
        // The pointer is null if the screen has already deleted itself, and deleting null does
        // nothing.
        delete screen.data();
        // No event loop runs between tests, so objects waiting on deleteLater are destroyed here
        // by delivering their pending delete events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Players_UI::Set_File_Chooser(nullptr);
        store::Reset_Players_Hooks();
        Menus::Clear_Screen_Registry();
        platform::ui::setModalFailureHook(nullptr);
        ProgramFolderTest::TearDown();
    }
    // The screen has no parent, so the fixture owns it through the tracked pointer. A second call
    // overwrites that pointer, so a test that opens another screen must delete the former one
    // first.
    frmSetupPlayer& open() {
        screen = new frmSetupPlayer();
        screen->show();
        screen->ensureActivated();
        return *screen;
    }
    // Replaces the file dialog with a fixed answer that stays in force until the next call. The
    // lambda holds copies of its values, because it runs long after this function has returned. It
    // must be installed before the handler that browses.
    void chooseFile(const QString& file, bool cancelled = false) {
        Players_UI::Set_File_Chooser(
            [file, cancelled](QWidget*, const QString&, const QString&, const QString&) {
                return Players_UI::File_Choice{cancelled, file};
            });
    }
    // Writes an image of one plain colour, so a later pixel check tells at once which picture it
    // came from. The file format follows from the suffix of the name, and the folder is made first
    // because saving does not create it.
    QString picture(const QString& relative, QColor colour, QSize size = QSize(600, 400)) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        EXPECT_TRUE(img.save(path(relative)));
        return path(relative);
    }
    // Turns null by itself when the screen is destroyed, which keeps TearDown from deleting it
    // twice.
    QPointer<frmSetupPlayer> screen;
    QStringList awards;
};

} // namespace

TEST_F(SetupPlayerTest, OpensWithTheSortedListFlightTabDefaultsAndAddDisabled) {
    frmSetupPlayer& s = open();
    QStringList items;
    for (int i = 0; i < s.cboPlayer1->count(); ++i)
        items << s.cboPlayer1->itemText(i);
    EXPECT_EQ(items, (QStringList{"Annie", "Computer", "Player 3", "zed"}))
        << "reserved names are listed too";
    EXPECT_EQ(s.cboPlayer1->currentText(), "");
    // Tabs count from 0: barrel, shaft, flight. The screen therefore opens on the last one.
    EXPECT_EQ(s.shownTab(), 2);
    EXPECT_EQ(s.lblBanks->text(), "Flight Styles");
    EXPECT_TRUE(s.fraSlots[2]->isVisibleTo(&s));
    EXPECT_FALSE(s.fraSlots[0]->isVisibleTo(&s));
    // The style list and the picked dart are independent: the list stands on Pattern while the
    // default flight comes from the Solid folder.
    EXPECT_EQ(s.cboStyles[2]->currentText(), "Pattern");
    EXPECT_EQ(s.PickBarrel->Tag, path("Darts/Barrels/Assorted/6.gif"));
    EXPECT_EQ(s.PickShaft->Tag, path("Darts/Shafts/Solid/1.gif"));
    EXPECT_EQ(s.PickFlight->Tag, path("Darts/Flights/Solid/13.gif"));
    EXPECT_TRUE(s.chkAvatar->isChecked());
    EXPECT_FALSE(s.addEnabled());
    s.txtPName->setText(QStringLiteral("   "));
    EXPECT_FALSE(s.addEnabled()) << "a name of blanks alone cannot be saved";
    s.txtPName->setText(QStringLiteral("Bo"));
    EXPECT_TRUE(s.addEnabled());
    // Fourteen letters are cut to eleven even though they are set from code, so the limit does not
    // depend on typing.
    s.txtPName->setText(QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(s.txtPName->text(), "ABCDEFGHIJK") << "at most 11 characters";
}

TEST_F(SetupPlayerTest, CreatesAProfileWithDartsAndSongThenUpdatesItOnlyAfterYes) {
    frmSetupPlayer& s = open();
    s.txtPName->setText(QStringLiteral("Bob"));
    s.txtFName->setText(QStringLiteral("Robert"));
    // The letter is dropped as soon as the text is set, so the saved profile later holds "Zip:
    // 12".
    s.txtZip->setText(QStringLiteral("12a"));
    EXPECT_EQ(s.txtZip->text(), "12");

    // Darts: a torpedo barrel, a striped shaft; the flight stays at its default.
    s.optDart_Click(0);
    EXPECT_EQ(s.lblBanks->text(), "Barrel Styles");
    s.cboStyles[0]->setCurrentIndex(1); // Torpedo
    // isVisibleTo asks whether the slot would show when the screen does, so the check does not
    // depend on the window really being drawn. Which slots show goes with the style just chosen.
    EXPECT_TRUE(s.Slots[0][4]->isVisibleTo(&s));
    EXPECT_FALSE(s.Slots[0][5]->isVisibleTo(&s));
    // The slot number is also the file number: slot 2 under Torpedo picks Torpedo/2.gif, and slot
    // 3 under Striped picks Striped/3.gif.
    s.Slot_Click(Dart_Tab::Barrel, 2);
    s.optDart_Click(1);
    s.cboStyles[1]->setCurrentIndex(1); // Striped
    s.Slot_Click(Dart_Tab::Shaft, 3);
    s.optDart_Click(0);
    EXPECT_EQ(s.cboStyles[0]->currentText(), "Assorted") << "the list is back on its first style";
    EXPECT_EQ(s.PickBarrel->Tag, path("Darts/Barrels/Torpedo/2.gif")) << "the pick stays";

    // Song, with the preview opened on it.
    platform::ScopedSoundRecorder sound;
    const QString song = path("Sounds/Fanfare.wav");
    chooseFile(song);
    s.lblBrowse_Click();
    // The box shows the bare file name while SongHold keeps the full path, which is what the
    // preview opens and the save works from.
    EXPECT_EQ(s.txtSong->text(), "Fanfare.wav");
    EXPECT_EQ(s.SongHold, song);
    EXPECT_TRUE(s.Song_Changed);
    EXPECT_EQ(s.MMControl1->FileName(), song);
    s.MMControl1->Play();
    EXPECT_EQ(sound->played(), QStringList{song});

    {
        // The number is the button the next message gets, here 1 for OK. The block ends the
        // script, so a later message cannot use up a leftover answer.
        Popups popups{1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), QStringList{"Save Player Info"});
    }
    const QStringList info = readFile("Players/Bob.info");
    // The profile has a fixed layout of 18 lines, so the checks below can address a field by its
    // index. ASSERT stops the test here, since a shorter list would make those reads run out of
    // range.
    ASSERT_EQ(info.size(), 18);
    EXPECT_EQ(info[0], "F_Name: Robert");
    EXPECT_EQ(info[2], "P_Name: Bob");
    EXPECT_EQ(info[6], "Zip: 12");
    // Pictures and songs of the program folder are stored from there, so a moved folder keeps them.
    EXPECT_EQ(info[12], "Dart Barrel: \\Darts\\Barrels\\Torpedo\\2.gif");
    // The program folder is cut off the front and the slashes are turned:
    // <folder>/Darts/Shafts/Striped/3.gif becomes \Darts\Shafts\Striped\3.gif.
    EXPECT_EQ(info[13], "Dart Shaft: \\Darts\\Shafts\\Striped\\3.gif");
    EXPECT_EQ(info[14], "Dart Flight: \\Darts\\Flights\\Solid\\13.gif");
    EXPECT_EQ(info[15], "Avatar: ");
    // The box was ticked when the screen opened, but no avatar was made. The save therefore writes
    // 0 and unticks the box as well.
    EXPECT_EQ(info[16], "Use Avatar: 0");
    EXPECT_EQ(info[17], "Song: \\Sounds\\Fanfare.wav");
    EXPECT_FALSE(s.chkAvatar->isChecked());
    EXPECT_TRUE(readFile("Players/Players.lst").contains("Bob"));
    EXPECT_TRUE(QFile::exists(path("Players/Bob.stats")));
    EXPECT_TRUE(QFile::exists(path("Players/Bob.Achievements")));
    // Saving a player gives 1, and a song browsed since the last save adds 29. Saving clears
    // Song_Changed, so the update further down gives 1 alone.
    EXPECT_EQ(awards, (QStringList{"Bob:1", "Bob:29"}));
    EXPECT_FALSE(s.Song_Changed);
    QStringList items;
    for (int i = 0; i < s.cboPlayer1->count(); ++i)
        items << s.cboPlayer1->itemText(i);
    EXPECT_TRUE(items.contains("Bob")) << "the list is filled again";

    // Loading it back; an update asks first and No leaves the file alone.
    s.lblClear_Click();
    s.cboPlayer_Click(QStringLiteral("Bob"));
    EXPECT_EQ(s.txtFName->text(), "Robert");
    EXPECT_EQ(s.PickShaft->Tag, path("Darts/Shafts/Striped/3.gif"));
    EXPECT_EQ(s.txtSong->text(), "Fanfare.wav");
    EXPECT_TRUE(s.addEnabled());
    s.txtFName->setText(QStringLiteral("Rob"));
    awards.clear();
    {
        // 7 answers No. The handler stops there, so no "Save Player Info" message follows and one
        // answer is enough.
        Popups popups{7};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), QStringList{"File Name Exists"});
    }
    EXPECT_EQ(readFile("Players/Bob.info"), info);
    EXPECT_TRUE(awards.isEmpty());
    {
        // 6 answers Yes to the overwrite question, and 1 then closes the message that the save is
        // done.
        Popups popups{6, 1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), (QStringList{"File Name Exists", "Save Player Info"}));
    }
    EXPECT_EQ(readFile("Players/Bob.info").value(0), "F_Name: Rob");
    EXPECT_EQ(awards, QStringList{"Bob:1"}) << "29 only when a song was browsed in this edit";
    // An update must not append the name to the player list a second time.
    EXPECT_EQ(readFile("Players/Players.lst").count("Bob"), 1);
}

TEST_F(SetupPlayerTest, SongDialogCancelKeepsTheSongAndClearingDropsItsAchievement) {
    frmSetupPlayer& s = open();
    platform::ScopedSoundRecorder sound;
    s.txtPName->setText(QStringLiteral("Cleo"));
    chooseFile(path("Sounds/Good.wav"));
    s.lblBrowse_Click();
    // A cancelled dialog gives an empty file name, which must not replace the song already chosen.
    chooseFile(QString(), true);
    s.lblBrowse_Click();
    EXPECT_EQ(s.txtSong->text(), "Good.wav");
    EXPECT_EQ(s.MMControl1->FileName(), path("Sounds/Good.wav")) << "the former song's preview opens again";
    // A song whose path holds a line break would add a line to the profile: refused, the song stays.
    const QString twoLines = path("Sounds/Two\nLines.wav");
    // The copy makes the file really exist, so the refusal can come from its name and not from a
    // missing file.
    ASSERT_TRUE(QFile::copy(path("Sounds/Good.wav"), twoLines));
    chooseFile(twoLines);
    {
        Popups popups{1};
        s.lblBrowse_Click();
        EXPECT_EQ(popups.titles(), QStringList{"Invalid File"});
    }
    EXPECT_EQ(s.txtSong->text(), "Good.wav");
    EXPECT_EQ(s.SongHold, path("Sounds/Good.wav"));
    s.lblClearSong_Click();
    EXPECT_EQ(s.txtSong->text(), "");
    EXPECT_FALSE(s.MMControl1->IsOpen());
    {
        Popups popups{1};
        s.lblAdd_Click();
    }
    EXPECT_EQ(readFile("Players/Cleo.info").value(17), "Song: ");
    // A song was browsed in this edit, yet 29 is not given, because clearing the song withdraws it
    // before the save.
    EXPECT_EQ(awards, QStringList{"Cleo:1"});
}

TEST_F(SetupPlayerTest, BadAndReservedNamesAreRefused) {
    frmSetupPlayer& s = open();
    struct Case {
        const char* name;
        const char* title;
    } const cases[] = {
        {"Bob.", "Invalid File Name"},
        {"a/b", "Invalid File Name"},
        {"x|y", "Invalid File Name"},
        {"Computer", "Player Name Warning"},
    };
    // The reserved name needs a profile on disk for the warning to appear. Player 7 below has none
    // and is accepted.
    writeFile("Players/Computer.info", {"P_Name: Computer"});
    for (const Case& c : cases) {
        s.txtPName->setText(QString::fromLatin1(c.name));
        Popups popups{1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), QStringList{QString::fromLatin1(c.title)}) << c.name;
    }
    // The file keeps its own order; sorting happens for the list on the screen alone. A new name
    // goes to the end, as the test with Dora shows.
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Computer", "zed", "Player 3", "Annie"}));
    EXPECT_EQ(readFile("Players/Computer.info"), QStringList{"P_Name: Computer"});
    // A refused save must leave no temporary file behind. The size is read as a truth value, so 0
    // passes.
    EXPECT_FALSE(QDir(path("Players")).entryList({"*.tmp"}).size());
    EXPECT_TRUE(awards.isEmpty());

    // A reserved name without a profile is saved as a new player; no achievement for it.
    s.txtPName->setText(QStringLiteral("Player 7"));
    {
        Popups popups{1};
        s.lblAdd_Click();
    }
    EXPECT_TRUE(QFile::exists(path("Players/Player 7.info")));
    EXPECT_TRUE(awards.isEmpty());
}

TEST_F(SetupPlayerTest, ADetailWithALineBreakIsRefusedBeforeAnythingIsWritten) {
    frmSetupPlayer& s = open();
    s.txtPName->setText(QStringLiteral("Dora"));
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {s.txtFName, "The first name"}, {s.txtAddress, "The address"}, {s.txtEMail, "The e-mail address"}};
    for (const auto& [box, what] : boxes) {
        // Written out as it stands, the second line would read back as a P_Name field of its own
        // and give the profile another player's name.
        box->setText(QStringLiteral("pasted\nP_Name: Other"));
        Popups popups{1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), QStringList{"Invalid Entry"}) << what;
        EXPECT_TRUE(popups.texts.value(0).contains(QString::fromLatin1(what) + " can't contain a line break"))
            << popups.texts.value(0).toStdString();
        EXPECT_FALSE(QFile::exists(path("Players/Dora.info"))) << what;
        // The box also has to hold a valid text again before the next round, or its message would
        // come up in place of the one for the next box.
        box->setText(QStringLiteral("one line | with a bar")); // a "|" is plain text in a profile
    }
    {
        Popups popups{1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), QStringList{"Save Player Info"});
    }
    EXPECT_EQ(readFile("Players/Dora.info").value(3), "Address: one line | with a bar");
    EXPECT_EQ(readFile("Players/Players.lst"), (QStringList{"Computer", "zed", "Player 3", "Annie", "Dora"}));
}

TEST_F(SetupPlayerTest, ReservedPlayerChosenFromTheListKeepsItsFieldsLockedButCanBeSaved) {
    frmSetupPlayer& s = open();
    {
        Popups popups{1}; // Player 3 has no profile yet: it is created
        s.cboPlayer_Click(QStringLiteral("Player 3"));
        EXPECT_EQ(popups.titles(), QStringList{"File Not Found"});
    }
    ASSERT_TRUE(QFile::exists(path("Players/Player 3.info")));
    EXPECT_EQ(s.txtPName->text(), "Player 3");
    EXPECT_TRUE(s.Selected_Player_Reserved());

    // The second choice finds the profile made by the first, so no message comes up and none is
    // scripted. The personal fields are locked while the dart tabs still work.
    s.cboPlayer_Click(QStringLiteral("Player 3"));
    EXPECT_FALSE(s.txtFName->isEnabled());
    EXPECT_FALSE(s.txtPName->isEnabled());
    EXPECT_TRUE(s.optDart[0]->isEnabled());
    s.optDart_Click(2);
    s.Slot_Click(Dart_Tab::Flight, 5);
    {
        Popups popups{6, 1};
        s.lblAdd_Click();
        EXPECT_EQ(popups.titles(), (QStringList{"File Name Exists", "Save Player Info"}));
    }
    EXPECT_EQ(readFile("Players/Player 3.info").value(14), "Dart Flight: \\Darts\\Flights\\Pattern\\5.gif");
    // A reserved player can be saved with new darts but earns no achievement.
    EXPECT_TRUE(awards.isEmpty());
    s.lblClear_Click();
    // Clearing unlocks the fields but leaves the reserved mark set, so the two must not be taken
    // for one state.
    EXPECT_TRUE(s.txtFName->isEnabled());
    EXPECT_TRUE(s.Selected_Player_Reserved()) << "only a list choice changes it";
}

TEST_F(SetupPlayerTest, MissingPicturesAreReportedWhenAProfileLoads) {
    writeFile("Players/Dee.info", {"P_Name: Dee", "Dart Barrel: /nowhere/1.gif", "Avatar: /nowhere/Dee.bmp",
                                   "Use Avatar: ", "Fees: 12"});
    frmSetupPlayer& s = open();
    // Two answers for two messages, barrel first and avatar second. The shaft and flight have no
    // line in this profile and are not reported.
    Popups popups{1, 1};
    s.cboPlayer_Click(QStringLiteral("Dee"));
    EXPECT_EQ(popups.titles(), (QStringList{"File Not Found", "File Not Found"}));
    EXPECT_TRUE(popups.texts.value(0).contains("Missing Dart Barrel Image"));
    EXPECT_TRUE(popups.texts.value(1).contains("Missing Avatar Image"));
    EXPECT_EQ(s.PickBarrel->Tag, "/nowhere/1.gif") << "the path read from the file stays";
    EXPECT_EQ(s.PickShaft->Tag, path("Darts/Shafts/Solid/1.gif")) << "a missing key keeps the default";
    EXPECT_FALSE(s.chkAvatar->isChecked()) << "an empty Use Avatar value unticks the box";
    EXPECT_EQ(s.txtFees->text(), "12");
    EXPECT_TRUE(s.Crp_Pic->Picture.isNull());
}

TEST_F(SetupPlayerTest, AvatarMadeInTheCreatorIsSavedUnderThePlayersName) {
    frmSetupPlayer& s = open();
    s.txtPName->setText(QStringLiteral("Eve"));

    // The creator: nothing loaded yet, so Use Image only tells.
    {
        // The creator is not deleted by the test: closing it schedules its own deletion, which the
        // guard pointer confirms at the end of the block.
        auto* creator = new frmAvatar(&s);
        QPointer<frmAvatar> guard(creator);
        creator->show();
        creator->ensureActivated();
        {
            Popups popups{1};
            creator->lblSave_Click();
            EXPECT_EQ(popups.titles(), QStringList{"No Image"});
        }
        EXPECT_FALSE(creator->sldResize->isEnabled());
        EXPECT_FALSE(creator->Crp_Lbl->isVisibleTo(creator));

        chooseFile(picture("Avatars/photo.png", Qt::darkCyan, QSize(900, 700)));
        creator->cmdLoad_Click();
        EXPECT_TRUE(creator->Crp_Lbl->isVisibleTo(creator));
        EXPECT_TRUE(creator->sldResize->isEnabled());
        // The preview has the avatar's fixed size of 170 by 202, whatever the size of the loaded
        // picture.
        EXPECT_EQ(creator->Preview.size(), QSize(170, 202));

        // The frame dragged past the left and top edges rests at 0 on release.
        creator->Crp_Lbl_MouseDown(1, 300, 300);
        creator->Crp_Lbl_MouseMove(1, -5000, -4000);
        // During the drag the frame may leave the picture; the correction to 0 waits for the
        // button's release.
        EXPECT_LT(creator->Frame_Pos().x(), 0);
        creator->Crp_Lbl_MouseUp(1, -5000, -4000);
        EXPECT_EQ(creator->Frame_Pos(), QPoint(0, 0));
        // Past the right or bottom it stays where it was dropped.
        creator->Crp_Lbl_MouseDown(1, 0, 0);
        creator->Crp_Lbl_MouseMove(1, 9000, 8000);
        creator->Crp_Lbl_MouseUp(1, 9000, 8000);
        EXPECT_EQ(creator->Frame_Pos(), QPoint(9000, 8000));
        // The frame goes back to the corner so that the preview pixels checked after the pan can
        // be counted from the picture's origin.
        creator->Move_Frame(0, 0);

        // A pan moves the picture and the preview follows at the release.
        creator->MyPic_MouseMove(0, 3000, 3000);
        creator->MyPic_MouseDown(1, 3000, 3000);
        creator->MyPic_MouseMove(1, 3300, 3150);
        EXPECT_FALSE(creator->Canvas.Has_Background());
        creator->MyPic_MouseUp(1, 3300, 3150);
        EXPECT_EQ(creator->Committed, QPoint(300, 150));
        // Mouse positions count 15 units to a pixel: a pan of 300 by 150 units moves the picture
        // by 20 by 10 pixels.
        EXPECT_EQ(creator->Canvas.Hold(), QPoint(20, 10));
        // The picture now starts at pixel 20, 10, so pixel 2, 2 lies in the bared strip and is
        // white, while 60, 60 lies on the picture.
        EXPECT_EQ(creator->Preview.pixelColor(2, 2), QColor(Qt::white));
        EXPECT_EQ(creator->Preview.pixelColor(60, 60), QColor(Qt::darkCyan));

        // Zoom 50 keeps the place; a second load resets the pan but keeps the frame.
        creator->sldResize->setValue(50);
        creator->sldResize_MouseUp();
        EXPECT_EQ(creator->lblResize->text(), "50");
        // Half of 900 by 700. The offset of 20 by 10 pixels is not scaled along with it.
        EXPECT_EQ(creator->Canvas.Working().size(), QSize(450, 350));
        EXPECT_EQ(creator->Canvas.Hold(), QPoint(20, 10));
        creator->Move_Frame(1500, 1500);
        creator->Load_Picture(picture("Avatars/second.png", Qt::magenta));
        EXPECT_EQ(creator->Committed, QPoint(0, 0));
        EXPECT_EQ(creator->Canvas.Hold(), QPoint(0, 0));
        // 1500 units are 100 pixels, so a cut of 170 by 202 ends at 270 by 302, well inside the
        // 600 by 400 picture.
        EXPECT_EQ(creator->Frame_Pos(), QPoint(1500, 1500));
        EXPECT_EQ(creator->sldResize->value(), 100);

        // An unreadable file hides the frame and disables the slider.
        writeFile("Avatars/bad.jpg", {"no picture"});
        {
            Popups popups{1};
            creator->Load_Picture(path("Avatars/bad.jpg"));
            EXPECT_EQ(popups.titles(), QStringList{"Error"});
            EXPECT_TRUE(popups.texts.value(0).contains("cmdLoad_Click in frmAvatar"));
        }
        EXPECT_FALSE(creator->sldResize->isEnabled());
        creator->Load_Picture(path("Avatars/second.png"));

        creator->lblSave_Click();
        // Closing marks the form unloaded at once, but the object lives on until the pending
        // delete event is delivered on the next line.
        EXPECT_TRUE(creator->isUnloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(guard);
    }
    // This path is the whole handover: the creator writes the temporary bitmap and puts its name
    // into the avatar box of the setup screen.
    EXPECT_EQ(s.Crp_Pic->Tag, path("Avatars/~NewAvatar.bmp"));
    EXPECT_FALSE(s.Crp_Pic->Picture.isNull());
    const QImage made(path("Avatars/~NewAvatar.bmp"));
    EXPECT_EQ(made.size(), QSize(170, 202));
    EXPECT_EQ(made.pixelColor(10, 10), QColor(Qt::magenta));

    {
        Popups popups{1};
        s.lblAdd_Click();
    }
    // Saving the player turns the temporary bitmap into Eve.bmp and points the box at the new
    // name. Achievement 28 goes with that step, so a second save without a new avatar does not
    // give it.
    EXPECT_FALSE(QFile::exists(path("Avatars/~NewAvatar.bmp")));
    EXPECT_EQ(QImage(path("Avatars/Eve.bmp")).size(), QSize(170, 202));
    EXPECT_EQ(readFile("Players/Eve.info").value(15), "Avatar: \\Avatars\\Eve.bmp");
    EXPECT_EQ(readFile("Players/Eve.info").value(16), "Use Avatar: 1");
    EXPECT_EQ(s.Crp_Pic->Tag, path("Avatars/Eve.bmp"));
    EXPECT_EQ(awards, (QStringList{"Eve:1", "Eve:28"}));

    // The next save of the same player tests 28 no more.
    awards.clear();
    {
        Popups popups{6, 1};
        s.lblAdd_Click();
    }
    EXPECT_EQ(awards, QStringList{"Eve:1"});

    // Deleting the player (the admin's delete) takes every file, the avatar included.
    store::Players_Ask_Hook() = [](const store::Popup_Request&) { return Popup_Answer::Yes; };
    File_IO::Del_Player(QStringLiteral("Eve"));
    for (const char* f :
         {"Players/Eve.info", "Players/Eve.stats", "Players/Eve.Achievements", "Avatars/Eve.bmp"})
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(f)))) << f;
    EXPECT_FALSE(readFile("Players/Players.lst").contains("Eve"));
}

TEST_F(SetupPlayerTest, AProfileKeepsItsPicturesAvatarAndSongWhenTheProgramFolderMoves) {
    frmSetupPlayer& s = open();
    platform::ScopedSoundRecorder sound;
    s.txtPName->setText(QStringLiteral("Bob"));
    s.optDart_Click(0);
    s.cboStyles[0]->setCurrentIndex(1); // Torpedo
    s.Slot_Click(Dart_Tab::Barrel, 2);
    chooseFile(path("Sounds/Fanfare.wav"));
    s.lblBrowse_Click();
    // The bitmap and the path in the box are just what the creator leaves behind, so this test can
    // do without opening it.
    picture("Avatars/~NewAvatar.bmp", Qt::darkGreen, QSize(170, 202));
    s.Crp_Pic->Tag = path("Avatars/~NewAvatar.bmp");
    {
        Popups popups{1};
        s.lblAdd_Click();
    }
    delete screen.data();

    // The whole program folder is copied elsewhere and the old pictures and sounds are gone.
    QTemporaryDir moved;
    ASSERT_TRUE(copyTree(dir.path(), moved.path()));
    for (const char* folder : {"Darts", "Sounds", "Avatars"})
        ASSERT_TRUE(QDir(path(QString::fromLatin1(folder))).removeRecursively());
    // The new folder must be set before the next screen opens, because its paths are built from
    // it.
    platform::setAppPath(moved.path());
    const QString there = platform::appPath();

    // The setup screen finds every picture and the song without a "Missing" message.
    frmSetupPlayer& again = open();
    {
        // With no answers queued, the profile has to load without a single message.
        Popups none{};
        again.cboPlayer_Click(QStringLiteral("Bob"));
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(again.PickBarrel->Tag, there + "/Darts/Barrels/Torpedo/2.gif");
    EXPECT_EQ(again.PickFlight->Tag, there + "/Darts/Flights/Solid/13.gif");
    EXPECT_EQ(again.Crp_Pic->Tag, there + "/Avatars/Bob.bmp");
    EXPECT_FALSE(again.Crp_Pic->Picture.isNull());
    EXPECT_EQ(again.SongHold, there + "/Sounds/Fanfare.wav");

    // The games load the darts without a warning, and the winner's song is found.
    QStringList told;
    store::Players_Ask_Hook() = [&told](const store::Popup_Request& r) {
        told << r.title + QLatin1Char('|') + r.body;
        return Popup_Answer::OK;
    };
    File_IO::Get_Dart_Style(1, QStringLiteral("Bob"));
    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char(' ')).toStdString();
    // Images compare by their content, so this proves that the file was read from the new folder
    // and not merely named there.
    EXPECT_EQ(Board_Pictures::frmPlayersDarts().seat(1).Barrel,
              QImage(there + "/Darts/Barrels/Torpedo/2.gif"));
    EXPECT_EQ(Endgame::Profile_Song(QStringLiteral("Bob")), there + "/Sounds/Fanfare.wav");

    // A profile of an earlier release, with absolute paths, still reads as before.
    {
        // The block closes the file when it ends, so its text is on disk before Get_Dart_Style
        // reads it.
        QFile old(there + "/Players/Old.info");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(("Dart Barrel: " + there + "/Darts/Barrels/Torpedo/3.gif\r\n").toUtf8());
    }
    File_IO::Get_Dart_Style(2, QStringLiteral("Old"));
    EXPECT_EQ(Board_Pictures::frmPlayersDarts().seat(2).Barrel,
              QImage(there + "/Darts/Barrels/Torpedo/3.gif"));
}

TEST_F(SetupPlayerTest, CancelAndEscLeaveTheAvatarBoxAlone) {
    frmSetupPlayer& s = open();
    // The marker is no real path; it just has to come through the cancelled creator unchanged,
    // even though a picture was loaded there.
    s.Crp_Pic->Tag = QStringLiteral("kept");
    auto* creator = new frmAvatar(&s);
    creator->show();
    creator->ensureActivated();
    chooseFile(picture("Avatars/photo.png", Qt::darkCyan));
    creator->cmdLoad_Click();
    creator->lblCancel_Click();
    EXPECT_TRUE(creator->isUnloaded());
    EXPECT_EQ(s.Crp_Pic->Tag, "kept");
    EXPECT_FALSE(QFile::exists(path("Avatars/~NewAvatar.bmp")));
}

TEST_F(SetupPlayerTest, LockoutKeepsTheScreenShut) {
    Install_Player_Screens();
    // The entry is looked up here with leading blanks and run below without them, so the blanks
    // make no difference to the match.
    ASSERT_TRUE(Menus::Has_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("  Player")));
    G_Locks.Lock_Player_Setup = true;
    {
        ModalScript none; // no window may be shown
        // The opener reports true even when locked: the entry was found and handled, though no
        // window came up.
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Player")));
        EXPECT_TRUE(none.shown().isEmpty());
    }
    {
        Popups popups{1};
        store::Players_Open_Setup_Hook()(QStringLiteral("Newbie"));
        EXPECT_EQ(popups.titles(), QStringList{"Player Setup Locked"});
    }

    // Unlocked, the offer opens the screen with the name filled in.
    G_Locks.Lock_Player_Setup = false;
    QString seen;
    {
        ModalScript script;
        // This step runs while the setup screen is open as a modal window. It has to close the
        // screen itself, or the hook call below would not return.
        script.then([&seen](QWidget& w) {
            auto* s = qobject_cast<frmSetupPlayer*>(&w);
            // ASSERT leaves just this lambda, not the test. The empty name then makes the
            // comparison at the end fail too.
            ASSERT_NE(s, nullptr);
            seen = s->txtPName->text();
            EXPECT_TRUE(s->addEnabled());
            s->lblClose_Click();
        });
        store::Players_Open_Setup_Hook()(QStringLiteral("Newbie"));
    }
    EXPECT_EQ(seen, "Newbie");
}

TEST_F(SetupPlayerTest, UnreadablePicturesShowTheErrorPopupOfTheirStep) {
    frmSetupPlayer& s = open();
    // A slot picture that exists but is no picture.
    QDir().mkpath(path("Darts/Barrels/Aaa"));
    // Aaa sorts before Assorted and so becomes the first barrel style, the one the barrel tab
    // shows when it opens. The bad picture is therefore met without choosing a style.
    writeFile("Darts/Barrels/Aaa/1.gif", {"not a picture"});
    {
        Popups popups{1};
        s.optDart_Click(0);
        ASSERT_EQ(popups.titles(), QStringList{"Error"});
        EXPECT_TRUE(popups.texts.value(0).contains("cboBarrels_Click in frmSetupPlayer"));
    }
    EXPECT_EQ(s.shownTab(), 0) << "the screen stays usable";

    // A profile whose avatar cannot be read.
    writeFile("Avatars/Gus.bmp", {"not a picture"});
    writeFile("Players/Gus.info", {"P_Name: Gus", "Avatar: " + path("Avatars/Gus.bmp")});
    {
        Popups popups{1};
        s.cboPlayer_Click(QStringLiteral("Gus"));
        ASSERT_EQ(popups.titles(), QStringList{"Error"});
        EXPECT_TRUE(popups.texts.value(0).contains("Load_Player_Info in frmSetupPlayer"));
    }
}

TEST_F(SetupPlayerTest, KeysHelpKeyboardAndThePreviewsEnd) {
    QList<QUrl> pages;
    // The setters hand back the former opener and launcher. The replacements refer to local lists,
    // so the old ones must be restored before this test returns.
    const auto oldHelp = Menus::setHelpOpener([&pages](const QUrl& u) { pages << u; });
    QStringList started;
    const auto oldKeyboard =
        Menus::setKeyboardLauncher({[](const QString&) { return QStringLiteral("/usr/bin/onboard"); },
                                    [&started](const QString& program, const QStringList&, const QString&) {
                                        started << program;
                                        return true;
                                    }});
    frmSetupPlayer& s = open();

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key goes to a text field and not to the screen, as it would when the user is typing. The
    // screen has to catch it from there, and Esc below works the same way.
    QApplication::sendEvent(s.txtCity, &f1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].toLocalFile().endsWith("Help/Help_SetupPlayer.htm"));
    s.lblKB_Click();
    EXPECT_EQ(started, QStringList{"/usr/bin/onboard"});

    // The song's end puts the preview back at its start, ready to play again.
    platform::ScopedSoundRecorder sound;
    chooseFile(path("Sounds/Great.wav"));
    s.lblBrowse_Click();
    s.MMControl1->Play();
    EXPECT_TRUE(s.MMControl1->IsPlaying());
    // The recorder plays no real sound, so the end of the song is announced by hand.
    sound->finish();
    EXPECT_FALSE(s.MMControl1->IsPlaying());
    EXPECT_TRUE(s.MMControl1->btnPlay->isEnabled());

    // Esc closes the screen, and the song stops with it.
    s.MMControl1->Play();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(s.txtCity, &esc);
    // The screen can still be read after closing because its deletion is deferred.
    EXPECT_TRUE(s.isUnloaded());
    EXPECT_FALSE(sound->isPlaying());

    Menus::setHelpOpener(oldHelp);
    Menus::setKeyboardLauncher(oldKeyboard);
}
