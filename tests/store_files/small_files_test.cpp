// Lockouts, backgrounds and the theme list.
#include "../support/shared_state_reset.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store_files_fixture.h"
#include "support/shared_state_reset.h"

#include "platform/text_file.h"
#include "store/backgrounds_file.h"
#include "store/games.h"
#include "store/lockouts_file.h"
#include "store/merge.h"
#include "store/themes_file.h"
#include "support/fifo_watch.h"

#include <QDir>
#include <QFile>

#include <cerrno>

using LockoutsTest = StoreFilesTest;
using BackgroundsTest = StoreFilesTest;
using ThemesTest = StoreFilesTest;

TEST_F(LockoutsTest, ReadsKeysAnywhereAndLeavesMissingOnesAlone) {
    // The order of the lines does not matter, and 1 counts as true just as True does.
    writeFile("Data/LockOut.txt",
              {"Ladder: True", "Player Setup:True", "Save Load: 1", "Computer Setup: False"});
    // Both start as true, so the file's False is seen to clear one and the missing line to leave
    // the other.
    G_Locks.Show_Welcome = true;
    G_Locks.Lock_Computer_Setup = true;
    File_IO::Check_Lockouts();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(G_Locks.Lock_Ladder);
    EXPECT_FALSE(G_Locks.Lock_Player_Setup); // no blank after the colon: no match
    EXPECT_TRUE(G_Locks.Lock_Save_Load);
    EXPECT_FALSE(G_Locks.Lock_Computer_Setup);
    EXPECT_TRUE(G_Locks.Show_Welcome); // no "Welcome" line
}

TEST_F(LockoutsTest, BadValueEndsTheReadingKeepingEarlierFlags) {
    // Flags are set line by line: Ladder comes before the value that cannot be read and stays set,
    // Welcome comes after it and is not reached.
    writeFile("Data/LockOut.txt", {"Ladder: True", "Image Setup: sometimes", "Welcome: True"});
    File_IO::Check_Lockouts();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].procedure, "Check_Lockouts in File_IO");
    EXPECT_TRUE(G_Locks.Lock_Ladder);
    EXPECT_FALSE(G_Locks.Show_Welcome);
}

TEST_F(LockoutsTest, SaveWritesSevenLinesAndReadsBack) {
    File_IO::Merge_All_Defaults();
    File_IO::Check_Lockouts();
    EXPECT_TRUE(G_Locks.Show_Welcome);
    G_Locks.Lock_Image_Setup = true;
    G_Locks.Show_Welcome = false;
    ASSERT_TRUE(File_IO::Save_Lockouts());
    EXPECT_EQ(readFile("Data/LockOut.txt"),
              (QStringList{"Player Setup: False", "Computer Setup: False", "Settings Setup: False",
                           "Image Setup: True", "Ladder: False", "Save Load: False", "Welcome: False"}));
    Reset_Shared_State();
    // Set against the saved False, so the check below cannot pass on the reset value alone.
    G_Locks.Show_Welcome = true;
    File_IO::Check_Lockouts();
    EXPECT_TRUE(G_Locks.Lock_Image_Setup);
    EXPECT_FALSE(G_Locks.Show_Welcome);
}

TEST_F(LockoutsTest, FailedSaveKeepsTheFile) {
    writeFile("Data/LockOut.txt", {"Ladder: True"});
    const auto previous = platform::setWriteFault([](const QString&) { return EIO; });
    EXPECT_FALSE(File_IO::Save_Lockouts());
    platform::setWriteFault(previous);
    EXPECT_EQ(readFile("Data/LockOut.txt"), QStringList{"Ladder: True"});
    EXPECT_EQ(procedures(), QStringList{"Save_Lockouts in File_IO"});
}

TEST_F(BackgroundsTest, ShippedTemplateLoadsEveryGame) {
    File_IO::Merge_All_Defaults();
    File_IO::Load_Backgrounds();
    ASSERT_TRUE(errors.isEmpty());
    for (const QString& game : File_IO::Background_Games()) {
        // A game's slot is not its place in the list: Killer has slot 10 but is the sixth line of
        // a saved file. A slot of -1 must end the test before it is used as an index.
        const int slot = File_IO::Background_Index(game);
        ASSERT_GE(slot, 0) << game.toStdString();
        EXPECT_TRUE(QFile::exists(G_Pictures.Background_Files[slot])) << game.toStdString();
        EXPECT_EQ(screen.backgroundPictures[slot], G_Pictures.Background_Files[slot]) << game.toStdString();
        EXPECT_TRUE(screen.backgroundNames[slot].endsWith(".jpg")) << game.toStdString();
    }
    // No game of the list has slot 9, so loading the whole template leaves it empty.
    EXPECT_EQ(G_Pictures.Background_Files[9], "");
}

TEST_F(BackgroundsTest, LinesAreReadByGameName) {
    // An empty name and Darts belong to no game and are passed over without an error; blanks
    // around a name do not count. Golf names a file that exists but holds no picture.
    writeFile("Data/Backgrounds.txt",
              {": \\Images\\Bg01.jpg", "   Darts : \\Images\\Bg01.jpg",
               "     Killer    : \\Images\\BgKiller.jpg", "   Golf : \\Images\\NotAPicture.jpg"});
    writeFile("Images/NotAPicture.jpg", {"not a picture"});
    G_Pictures.Background_Files[0] = "kept";
    screen.backgroundPictures[4] = "old preview";
    File_IO::Load_Backgrounds();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(G_Pictures.Background_Files[0], "kept");
    EXPECT_EQ(G_Pictures.Background_Files[10], path("Images/BgKiller.jpg"));
    EXPECT_EQ(screen.backgroundNames[10], "BgKiller.jpg");
    // A picture that cannot be loaded keeps the old preview but its path is kept and saved.
    EXPECT_EQ(G_Pictures.Background_Files[4], path("Images/NotAPicture.jpg"));
    EXPECT_EQ(screen.backgroundPictures[4], "old preview");
    ASSERT_TRUE(File_IO::Save_Backgrounds());
    const QStringList lines = readFile("Data/Backgrounds.txt");
    ASSERT_EQ(lines.size(), store::Games().size()) << "one line a game of the list";
    // A path outside the program folder is written as it is; those below it lose the folder again,
    // as in the lines for Golf and Killer.
    EXPECT_EQ(lines[0], "   '01 : kept");
    EXPECT_EQ(lines[4], "   Golf : \\Images\\NotAPicture.jpg");
    EXPECT_EQ(lines[5], "   Killer : \\Images\\BgKiller.jpg");
}

TEST_F(BackgroundsTest, ABackgroundThatIsNoRegularFileNeverHoldsUpTheStart) {
    // Loading the backgrounds is a step of the start: a FIFO named as a background would wait for a
    // writer for ever, a link to /dev/zero never ends. Neither is shown; their paths are kept.
    writeFile("Data/Backgrounds.txt", {"   '01 : \\Images\\Fifo.jpg", "   Golf : \\Images\\Zero.jpg"});
    // The watch has to be in place before the load, as it tells whether the reader opened the
    // FIFO. That the FIFO was made is asserted next, since without it the test would show nothing.
    FifoWatch fifo(path("Images/Fifo.jpg"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QFile::link("/dev/zero", path("Images/Zero.jpg")));
    File_IO::Load_Backgrounds();
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened";
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(G_Pictures.Background_Files[0], path("Images/Fifo.jpg"));
    EXPECT_EQ(G_Pictures.Background_Files[4], path("Images/Zero.jpg"));
    EXPECT_EQ(screen.backgroundPictures[0], "");
    EXPECT_EQ(screen.backgroundPictures[4], "");
}

TEST(BackgroundSlots, BackgroundIndex) {
    EXPECT_EQ(File_IO::Background_Index("'01"), 0);
    // Blanks around the name are trimmed but capitals count: killer is not Killer and gives -1, as
    // an unknown or empty name does.
    EXPECT_EQ(File_IO::Background_Index(" Pint Battle "), 5);
    EXPECT_EQ(File_IO::Background_Index("Killer"), 10);
    EXPECT_EQ(File_IO::Background_Index("Other"), -1);
    EXPECT_EQ(File_IO::Background_Index(""), -1);
    EXPECT_EQ(File_IO::Background_Index("killer"), -1);
}

TEST_F(ThemesTest, NamesFromHeaderLines) {
    File_IO::Get_Color_Themes();
    EXPECT_EQ(screen.themes, (QStringList{"Midnight", "Pub Classic", "Tournament Green", "Daylight"}));
    EXPECT_TRUE(screen.deleteThemeEnabled);

    // A header is a line with [ as its first character, and the name is what is left without the
    // first and last: [Open gives Ope. The blank before [NotAHeader] keeps it out.
    writeFile("Data/ColorThemes.txt", {"", "[Mine]", "FFFFFF", "", "[Open", " [NotAHeader]"});
    File_IO::Get_Color_Themes();
    EXPECT_EQ(screen.themes, (QStringList{"Mine", "Ope"}));
}

TEST_F(ThemesTest, MissingFileLeavesTheListAndBareBracketFails) {
    QFile::remove(path("Data/ColorThemes.txt"));
    screen.themes = QStringList{"Kept"};
    File_IO::Get_Color_Themes();
    EXPECT_EQ(screen.themes, QStringList{"Kept"});
    EXPECT_TRUE(screen.deleteThemeEnabled);

    // A lone [ is too short for a name to be cut from it, which ends the reading: A is already in
    // the list, B is not reached. Kept is gone, so the list is emptied once there is a file to
    // read.
    writeFile("Data/ColorThemes.txt", {"[A]", "[", "[B]"});
    File_IO::Get_Color_Themes();
    EXPECT_EQ(procedures(), QStringList{"Get_Color_Themes in File_IO"});
    EXPECT_EQ(screen.themes, QStringList{"A"});
}
