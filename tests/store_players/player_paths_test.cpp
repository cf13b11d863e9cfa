/*
 * Checks how player, image set and saved game names turn into file paths, and which names are
 * turned away first. The path builders return an optional: a refused name gives an empty one, an
 * accepted name a path below the fixture's program folder. Profile paths follow another rule,
 * since their stored text may point inside or outside that folder and is completed or kept
 * accordingly.
 */
#include "platform/program_folder.h"
#include "store/image_sets.h"
#include "store/player_files.h"
#include "store/safe_names.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

class PlayerPathsTest : public ProgramFolderTest {};

// The yes/no check and the path builder must agree on each row, so a name the check refuses can't
// still get a path.
TEST_F(PlayerPathsTest, RefusesNamesThatCouldLeaveTheFolderOrBreakTheList) {
    struct Case {
        const char* label;
        QString name;
        bool accepted;
    };
    // The nul row is joined from pieces because a QString made from a plain C string ends at its
    // first nul, which would leave just "Bob".
    const Case cases[] = {
        {"ordinary", "Bob Smith", true},
        {"blanks around are dropped", "  Bob  ", true},
        {"reserved names have files too", "Player 12", true},
        {"underscore and minus", "a_b-c", true},
        {"longer than a typed name", "A Very Long Player Name", true},
        {"empty", "", false},
        {"only blanks", "   ", false},
        {"slash", "../Data/Settings", false},
        {"backslash", "..\\Data\\Settings", false},
        {"two dots", "..", false},
        {"dot", "Bob.Smith", false},
        {"field separator", "Bob|Smith", false},
        {"line break", "Bob\nSmith", false},
        {"tab", "Bob\tSmith", false},
        {"nul", QString("Bob") + QChar(0) + "x", false},
        {"delete character", QString("Bob") + QChar(127), false},
        {"accented", QString::fromUtf8("Jos\u00e9"), false},
        {"absolute path", "/etc/passwd", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::Is_Safe_Player_Name(c.name), c.accepted) << c.label;
        EXPECT_EQ(store::Player_File_Path(c.name, store::Player_File::Stats).has_value(), c.accepted)
            << c.label;
    }
}

// The blanks around " Bob " must not reach the file name. A refusal shows up as the text "refused"
// in the mismatch instead of reading an empty optional.
TEST_F(PlayerPathsTest, BuildsEveryPlayerFileFromTheTrimmedName) {
    struct Case {
        store::Player_File kind;
        const char* relative;
    };
    const Case cases[] = {
        {store::Player_File::Info, "Players/Bob.info"},
        {store::Player_File::Stats, "Players/Bob.stats"},
        {store::Player_File::Achievements, "Players/Bob.Achievements"},
        {store::Player_File::Temp, "Players/Bob.tmp"},
        {store::Player_File::Avatar, "Avatars/Bob.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::Player_File_Path(" Bob ", c.kind).value_or("refused"), path(c.relative))
            << c.relative;
}

// The result carries the spelling found on disk: asking for "BOB" gives Bob.info, which also opens
// where file names are case-sensitive.
TEST_F(PlayerPathsTest, FindsAnExistingFileWhateverItsCapitals) {
    writeFile("Players/Bob.info", {"P_Name: Bob"});
    EXPECT_EQ(store::Player_File_Path("BOB", store::Player_File::Info).value_or(""),
              path("Players/Bob.info"));
}

TEST_F(PlayerPathsTest, SetAndSaveNamesGoThroughTheSameRefusal) {
    EXPECT_EQ(File_IO::Image_Set_Path("Pub Nights").value_or(""), path("Data/Pub Nights.set"));
    EXPECT_FALSE(File_IO::Image_Set_Path("../Players/Bob").has_value());
    EXPECT_FALSE(File_IO::Image_Set_Path("a|b").has_value());
    EXPECT_FALSE(File_IO::Image_Set_Path("").has_value());
    EXPECT_EQ(File_IO::Saved_Game_Path("Golf 01-02-21 03-04 PM.save").value_or(""),
              path("Saves/Golf 01-02-21 03-04 PM.save"));
    // Saved game names keep their extension, so a dot can't be the reason for refusal as it is for
    // players. "../x.save" ends correctly and is still refused for its folder part.
    EXPECT_FALSE(File_IO::Saved_Game_Path("../Data/Settings.txt").has_value());
    EXPECT_FALSE(File_IO::Saved_Game_Path("../x.save").has_value());
    EXPECT_FALSE(File_IO::Saved_Game_Path("sub/x.save").has_value());
    EXPECT_FALSE(store::Is_Safe_Name_Part("."));
}

TEST_F(PlayerPathsTest, ProfilePathsAreReadBelowTheProgramFolderOrAsTheyStand) {
    // The stored form (store/program_paths.h) is completed under the program folder
    // (case-insensitively, as every program-folder path); any other value is taken as it stands.
    EXPECT_EQ(store::Profile_Path_File("\\Darts\\Barrels\\Assorted\\6.gif"),
              path("Darts/Barrels/Assorted/6.gif"));
    EXPECT_EQ(store::Profile_Path_File("\\darts\\barrels\\assorted\\6.gif"),
              path("Darts/Barrels/Assorted/6.gif"));
    EXPECT_EQ(store::Profile_Path_File("/music/Win.mp3"), "/music/Win.mp3");
    // Where absolute paths begin with a slash, this value now begins with a backslash like the
    // stored form, so the first character alone can't decide how it is read.
    QString backslashed = path("Darts/Barrels/Assorted/6.gif");
    backslashed.replace('/', '\\');
    EXPECT_EQ(store::Profile_Path_File(backslashed), path("Darts/Barrels/Assorted/6.gif"))
        << "an absolute path written with \\ separators by an earlier release";
    // An empty value stays empty and doesn't become the program folder itself.
    EXPECT_EQ(store::Profile_Path_File(""), "");
}
