// The stored form of a chosen file's path: below the program folder it is kept from there.
#include "platform/program_folder.h"
#include "store/program_paths.h"
#include "support/program_folder_fixture.h"

using ProgramPathsTest = ProgramFolderTest;

TEST_F(ProgramPathsTest, PathsBelowTheProgramFolderAreStoredFromThere) {
    const QString folder = platform::appPath();
    struct Case {
        const char* label;
        QString path;
        QString stored;
    };
    // The folder's name counts as a prefix just where a separator follows it: "Old/Darts/1.gif"
    // joined straight to that name lies in a neighbour folder and stays as given. Steps back are
    // resolved before the comparison, so "/Darts/../Sounds/Win.mp3" is stored from Sounds, while
    // "/../Win.mp3" leaves the folder and keeps its text, dots included.
    const Case cases[] = {
        {"dart picture", folder + "/Darts/Barrels/Assorted/6.gif", "\\Darts\\Barrels\\Assorted\\6.gif"},
        {"event sound", folder + "/Sounds/Bust.wav", "\\Sounds\\Bust.wav"},
        {"with a step back", folder + "/Darts/../Sounds/Win.mp3", "\\Sounds\\Win.mp3"},
        {"with a doubled separator", folder + "/Images//Bg01.jpg", "\\Images\\Bg01.jpg"},
        {"elsewhere on the disk", "/music/Win.mp3", "/music/Win.mp3"},
        {"a folder whose name begins like it", folder + "Old/Darts/1.gif", folder + "Old/Darts/1.gif"},
        {"stepping out of it", folder + "/../Win.mp3", folder + "/../Win.mp3"},
        {"the folder itself", folder, folder},
        {"already stored", "\\Darts\\Shafts\\Solid\\1.gif", "\\Darts\\Shafts\\Solid\\1.gif"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::Stored_Path_Text(c.path), c.stored) << c.label;

    // A program folder at the root of the file system holds every absolute path.
    platform::setAppPath(QStringLiteral("/"));
    // The root already ends in the separator that other folders lack; the stored text must still
    // begin with one backslash.
    EXPECT_EQ(store::Stored_Path_Text(QStringLiteral("/Sounds/Bust.wav")),
              QStringLiteral("\\Sounds\\Bust.wav"));
}

TEST_F(ProgramPathsTest, StoredPathsAreCompletedUnderTheProgramFolder) {
    struct Case {
        const char* label;
        QString value;
        QString full;
    };
    // Capitals that differ from the disk are settled by the file found there, so the fixture must
    // hold Sounds/Bust.wav.
    const Case cases[] = {
        {"stored form", "\\Sounds\\Bust.wav", path("Sounds/Bust.wav")},
        {"other capitals", "\\sounds\\BUST.WAV", path("Sounds/Bust.wav")},
        {"absolute", "/music/Win.mp3", "/music/Win.mp3"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::Complete_Program_Path(c.value), c.full) << c.label;
    // The trip starts from the full path, as the value's own capitals are not restored:
    // \sounds\BUST.WAV comes back spelled Sounds/Bust.wav.
    for (const Case& c : cases)
        EXPECT_EQ(store::Complete_Program_Path(store::Stored_Path_Text(c.full)), c.full)
            << "round trip " << c.label;
}
