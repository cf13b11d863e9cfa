// The saved-game files on disk of Around The Clock, Golf and Shanghai: saved and restored through
// the shared save steps; missing, unreadable and damaged files are errors.
#include "games/around_the_clock/atc_files.h"
#include "games/around_the_clock/atc_rules.h"
#include "games/around_the_clock/atc_save.h"
#include "games/core/save_files.h"
#include "games/core/save_values.h"
#include "games/golf/golf_files.h"
#include "games/golf/golf_rules.h"
#include "games/golf/golf_save.h"
#include "games/shanghai/shanghai_files.h"
#include "games/shanghai/shanghai_rules.h"
#include "games/shanghai/shanghai_save.h"
#include "platform/app_error.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Players are numbered from index 1, with room for 12 at most.
std::array<std::string, 13> names12(std::initializer_list<const char*> list) {
    std::array<std::string, 13> b{};
    int i = 1;
    for (const char* n : list)
        b[static_cast<size_t>(i++)] = n;
    return b;
}

} // namespace

// Answers the save steps' questions by itself and logs them: the description prompt gets the
// suggested text back, the overwrite question gets the current value of overwrite.
class SaveFilesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        QDir().mkpath(path("Saves"));
        store::Players_Input_Hook() = [this](const QString& title,
                                             const QString& def) -> std::optional<QString> {
            asked << title + "|" + def;
            return def;
        };
        store::Players_Ask_Hook() = [this](const store::Popup_Request& r) {
            asked << r.title;
            // The answer is read at each call, so a test can change it between two saves.
            return overwrite;
        };
    }
    void TearDown() override {
        // Both hooks hold this fixture's address, so they are reset before it goes.
        store::Reset_Players_Hooks();
        ProgramFolderTest::TearDown();
    }
    QStringList asked;
    Popup_Answer overwrite = Popup_Answer::Yes;
    // Fixes the file names: 15 March 2024, 19:45 becomes 03-15-24 07-45 PM, and a second save of
    // the same game aims at the same file.
    const QDateTime when{QDate(2024, 3, 15), QTime(19, 45)};
};

// Each game is saved, then restored into a fresh object, so what is checked there can only have
// come from the file.
TEST_F(SaveFilesTest, SaveAndRestoreEachGame) {
    AtcGame atc;
    atc.Start_New_Game(names12({"Ann", "Bob"}));
    ASSERT_TRUE(ATC_Save_File.Save(atc, when));
    EXPECT_EQ(asked.value(0), "Game Save Description|Ann vs Bob");
    const QStringList file = readFile("Saves/ATC 03-15-24 07-45 PM.save");
    ASSERT_EQ(file.size(), 11);
    EXPECT_EQ(file[0], "Description: Ann vs Bob");
    AtcGame atc2;
    ATC_Save_File.Restore(atc2, "ATC 03-15-24 07-45 PM.save");
    EXPECT_EQ(atc2.state().Game_Player_Names[2], "Bob");

    GolfGame golf;
    golf.Start_New_Game(Golf_Game_Options(), {"", "Ann", "Bob", "Cy", ""});
    ASSERT_TRUE(Golf_Save_File.Save(golf, when));
    GolfGame golf2;
    Golf_Save_File.Restore(golf2, "Golf 03-15-24 07-45 PM.save");
    // Three of the four boxes are filled, and the count comes back as 3.
    EXPECT_EQ(golf2.state().Number_Of_Players, 3);

    ShanghaiGame sh;
    sh.Start_New_Game(Shanghai_Game_Options(), names12({"Ann", "Bob"}));
    ASSERT_TRUE(Shanghai_Save_File.Save(sh, when));
    ShanghaiGame sh2;
    Shanghai_Save_File.Restore(sh2, "Shanghai 03-15-24 07-45 PM.save");
    EXPECT_TRUE(sh2.state().Game_In_Progress);
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.contains("Shanghai 03-15-24 07-45 PM.save"));

    // A second save in the same minute asks first; No keeps the first file.
    overwrite = Popup_Answer::No;
    // The turn passes to Bob before the second save, so a file still naming player 1 proves that
    // the first one was kept.
    atc.Dart_Landed(1, "S1");
    atc.End_Turn();
    EXPECT_FALSE(ATC_Save_File.Save(atc, when));
    EXPECT_TRUE(asked.contains("File Already Exists"));
    EXPECT_TRUE(readFile("Saves/ATC 03-15-24 07-45 PM.save").contains("Current Player: 1"));
}

TEST_F(SaveFilesTest, MissingDamagedAndUnsafeFilesAreErrors) {
    struct Case {
        const char* name;
        QString file;
        QStringList lines; // empty: no file is written
        long number;
    };
    // A path leading out of Saves gets the same number as a missing file; text that is no number
    // and a player count out of range share the other.
    const Case cases[] = {
        {"missing", "ATC 01-01-24 01-00 AM.save", {}, 53},
        {"outside the folder", "../Data/Settings.txt", {}, 53},
        {"not a number", "ATC 01-01-24 02-00 AM.save", {"Description: x", "Round: two"}, 13},
        {"a game no one can have",
         "ATC 01-01-24 03-00 AM.save",
         {"Description: x", "Number Players: 40"},
         13},
    };
    for (const auto& c : cases) {
        if (!c.lines.isEmpty()) writeFile("Saves/" + c.file, c.lines);
        AtcGame g;
        g.Start_New_Game(names12({"Ann", "Bob"}));
        // One dart on 1 moves Ann's target to 2. The checks after the failed restore look for that
        // 2, so a restore that had overwritten her progress would show.
        g.Dart_Landed(1, "S1");
        try {
            ATC_Save_File.Restore(g, c.file);
            // Reached only when Restore returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
            EXPECT_EQ(e.source, "Load_ATC_Game in frmATC") << c.name;
        }
        EXPECT_TRUE(g.state().Game_In_Progress) << c.name; // the game is left as it was
        EXPECT_EQ(g.Shooting_Text(), "2") << c.name;
    }
    // The Golf file stops after its second line, while for Shanghai no file is written at all.
    writeFile("Saves/Golf 01-01-24 01-00 AM.save", {"Description: x", "Golf Holes: 9"});
    GolfGame golf;
    EXPECT_THROW(Golf_Save_File.Restore(golf, "Golf 01-01-24 01-00 AM.save"), AppError);
    ShanghaiGame sh;
    EXPECT_THROW(Shanghai_Save_File.Restore(sh, "Shanghai 01-01-24 01-00 AM.save"), AppError);
}

TEST(SaveDescription, NamesTheTwoFirstPlayersOrTheOneWhoPlaysAlone) {
    EXPECT_EQ(Versus_Description("Anna", "Bob"), QStringLiteral("Anna vs Bob"));
    EXPECT_EQ(Versus_Description("Anna", ""), QStringLiteral("Anna"));
}
