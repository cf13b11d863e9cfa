/*
 * Runs saving, listing and deleting of games in the fixture's program folder, with the description
 * prompt and the popups answered by script. Save_Game_File asks for a description, writes the file
 * and adds it to a remembered list, which Delete_Remembered_Saves later works through. That list
 * and the form it belongs to are shared state in File_IO::Remembered(), so the form current at
 * saving and at deletion decides which files go.
 */
#include "popup_recorder.h"
#include "store/saves.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class SavesTest : public PlayersTest {
  protected:
    // The base SetUp resets the players hooks, so the input hook has to be set after it.
    void SetUp() override {
        PlayersTest::SetUp();
        QDir().mkpath(path("Saves"));
        // The hook reads the member at each call, so a test switches screens just by assigning
        // form.
        File_IO::Current_Form_Name_Hook() = [this] { return form; };
        store::Players_Input_Hook() = [this](const QString& title,
                                             const QString& def) -> std::optional<QString> {
            // Title and default text are recorded as one string, so a test can check what the
            // prompt offered. An empty description plays the part of Cancel.
            inputs << title + "|" + def;
            return description;
        };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must not outlive it.
        File_IO::Current_Form_Name_Hook() = nullptr;
        PlayersTest::TearDown();
    }
    QString form = "frmCricket";
    std::optional<QString> description = QString("Ann vs Bob");
    QStringList inputs;
};

QDateTime at(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

} // namespace

// Hours run from 12 to 11: 0:07 becomes 12-07 AM, 12:00 becomes 12-00 PM and 22:42 becomes 10-42
// PM. The year keeps two digits, so 2000 gives 00. A word that isn't known, or is written in other
// capitals, gives an empty name.
TEST_F(SavesTest, FileNamesUseTheFixedDateAndTwelveHourTime) {
    struct Case {
        const char* word;
        QDateTime when;
        const char* name;
    };
    const Case cases[] = {
        {"Cricket", at(2021, 3, 15, 22, 42), "Cricket 03-15-21 10-42 PM.save"},
        {"01", at(2021, 3, 15, 9, 5), "01 03-15-21 09-05 AM.save"},
        {"PintBattle", at(2030, 12, 1, 0, 7), "PintBattle 12-01-30 12-07 AM.save"},
        {"Golf", at(2000, 1, 31, 12, 0), "Golf 01-31-00 12-00 PM.save"},
        {"Practice", at(2021, 3, 15, 22, 42), ""},
        {"cricket", at(2021, 3, 15, 22, 42), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(File_IO::Save_File_Name(c.word, c.when), c.name) << c.word;
}

TEST_F(SavesTest, SaveWritesTheDescriptionFirstAndRemembersTheFile) {
    // Both line break characters are dropped without a blank in their place, giving "Ann vsBob".
    // The description thus stays on one line and the game's own lines start at the second.
    description = QString("Ann vs\r\nBob");
    ASSERT_TRUE(File_IO::Save_Game_File("Cricket", "Ann vs Bob", {"Round: 3"},
                                        "Save_Game_Cricket in frmCricket", at(2021, 3, 15, 22, 42)));
    const QString file = "Saves/Cricket 03-15-21 10-42 PM.save";
    EXPECT_EQ(readFile(file), (QStringList{"Description: Ann vsBob", "Round: 3"}));
    EXPECT_EQ(File_IO::Read_Save_Description(path(file)), "Ann vsBob");
    EXPECT_EQ(inputs, QStringList{"Game Save Description|Ann vs Bob"});
    // Each remembered path ends with "|", so counting that character counts the files.
    EXPECT_EQ(File_IO::Remembered().Save_File_List, path(file) + "|");
    EXPECT_EQ(File_IO::Remembered().Save_File_Form, "frmCricket");
    EXPECT_TRUE(QDir(path("Saves")).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

// Names carry no seconds, so two saves within one minute meet in the same file.
TEST_F(SavesTest, SameMinuteAsksBeforeOverwritingAndRemembersOnce) {
    const QDateTime when = at(2021, 3, 15, 22, 42);
    ASSERT_TRUE(File_IO::Save_Game_File("Golf", "", {"Hole: 1"}, "Save_Game_Golf in frmGolf", when));
    answers = {Popup_Answer::No};
    EXPECT_FALSE(File_IO::Save_Game_File("Golf", "", {"Hole: 2"}, "Save_Game_Golf in frmGolf", when));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "File Already Exists");
    EXPECT_EQ(popups[0].body, "Do you want to overwrite this save?");
    // Index 0 holds the description, so the game's first line is at index 1.
    EXPECT_EQ(readFile("Saves/Golf 03-15-21 10-42 PM.save").at(1), "Hole: 1");
    answers = {Popup_Answer::Yes};
    EXPECT_TRUE(File_IO::Save_Game_File("Golf", "", {"Hole: 3"}, "Save_Game_Golf in frmGolf", when));
    EXPECT_EQ(readFile("Saves/Golf 03-15-21 10-42 PM.save").at(1), "Hole: 3");
    // Two of the three attempts wrote the file, yet it is listed once.
    EXPECT_EQ(File_IO::Remembered().Save_File_List.count('|'), 1);

    // The time moves on a minute so that the name is new: a file found there could only come from
    // the cancelled call.
    description.reset(); // Cancel at the description
    EXPECT_FALSE(
        File_IO::Save_Game_File("Golf", "", {}, "Save_Game_Golf in frmGolf", at(2021, 3, 15, 22, 43)));
    EXPECT_FALSE(exists("Saves/Golf 03-15-21 10-43 PM.save"));
}

// The error carries the caller's procedure text, and a failed save must not enter the list.
TEST_F(SavesTest, MissingSavesFolderIsReportedNotPassedOffAsSaved) {
    QDir(path("Saves")).removeRecursively();
    EXPECT_FALSE(File_IO::Save_Game_File("ATC", "", {}, "Save_Game_ATC in frmATC", at(2021, 1, 1, 1, 1)));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].procedure, "Save_Game_ATC in frmATC");
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.isEmpty());
}

TEST_F(SavesTest, RememberedSavesAreDeletedWhenTheirGameEnds) {
    writeFile("Saves/a.save", {"Description: "});
    writeFile("Saves/b.save", {"Description: "});
    File_IO::Remember_Save_File(path("Saves/a.save"));
    File_IO::Remember_Save_File(path("SAVES/A.SAVE")); // same file, other capitals: listed once
    File_IO::Remember_Save_File(path("Saves/b.save"));
    File_IO::Remember_Save_File(path("Saves/gone.save")); // deleted by hand meanwhile: no message
    EXPECT_EQ(File_IO::Remembered().Save_File_List.count('|'), 3);
    File_IO::Delete_Remembered_Saves();
    EXPECT_FALSE(exists("Saves/a.save"));
    EXPECT_FALSE(exists("Saves/b.save"));
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.isEmpty());
    EXPECT_TRUE(File_IO::Remembered().Save_File_Form.isEmpty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(SavesTest, SavesOfAnotherScreenStayOnDisk) {
    writeFile("Saves/a.save", {"Description: "});
    writeFile("Saves/b.save", {"Description: "});
    File_IO::Remember_Save_File(path("Saves/a.save"));
    // Remembering a file under a different form starts the list afresh instead of adding to it, so
    // a.save drops out and later deletion can't reach it.
    form = "frm01"; // the user switched games and saved there
    File_IO::Remember_Save_File(path("Saves/b.save"));
    EXPECT_EQ(File_IO::Remembered().Save_File_List, path("Saves/b.save") + "|");
    form = "frmGolf";
    File_IO::Delete_Remembered_Saves(); // list belongs to frm01: only emptied
    EXPECT_TRUE(exists("Saves/a.save"));
    EXPECT_TRUE(exists("Saves/b.save"));
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.isEmpty());

    File_IO::Remember_Save_File(path("Saves/a.save"));
    // The form is the same at remembering and deleting here, so only the emptied list keeps a.save
    // on disk.
    File_IO::Forget_Save_Files(); // a fresh START
    File_IO::Delete_Remembered_Saves();
    EXPECT_TRUE(exists("Saves/a.save"));
}

TEST_F(SavesTest, OnlyOrdinarySaveFilesOfTheSavesFolderAreDeleted) {
    writeFile("Data/Keep.txt", {"x"});
    writeFile("Saves/notes.txt", {"x"});
    // The form has to match, or deletion would skip the whole list and the test would prove
    // nothing about the single entries: a file of another folder, one with another extension, and
    // the folder itself.
    File_IO::Remembered().Save_File_Form = form;
    File_IO::Remembered().Save_File_List =
        path("Data/Keep.txt") + "|" + path("Saves/notes.txt") + "|" + path("Saves") + "|";
    File_IO::Delete_Remembered_Saves();
    EXPECT_TRUE(exists("Data/Keep.txt"));
    EXPECT_TRUE(exists("Saves/notes.txt"));
    EXPECT_TRUE(QDir(path("Saves")).exists());
}

// Rows are ordered as text, month first, so Golf of 01/05/22 comes before Golf of 12/31/21. Files
// without a date and time in the name, hidden ones and those with another extension give no row.
TEST_F(SavesTest, ListingTurnsFileNamesIntoSortedRows) {
    for (const char* f : {"Golf 01-05-22 01-15 PM.save", "Cricket 03-15-21 10-42 PM.save",
                          "01 03-15-21 09-05 AM.save", "Golf 12-31-21 10-42 AM.save", "Notes.save",
                          "GOLF.SAVE", "Golf 01-01-21 01-01 AM.txt", ".hidden.save"})
        writeFile(QString("Saves/") + f, {"Description: "});
    const File_IO::Save_Listing l = File_IO::List_Saves();
    EXPECT_TRUE(l.any_counted);
    const std::vector<File_IO::Save_Row> expected{{" 01", "03/15/21", "09:05 AM"},
                                                  {" Cricket", "03/15/21", "10:42 PM"},
                                                  {" Golf", "01/05/22", "01:15 PM"},
                                                  {" Golf", "12/31/21", "10:42 AM"}};
    EXPECT_EQ(l.rows, expected);
    // The way back drops the leading blank, turns "/" and ":" into "-" and adds the extension, so
    // a chosen row finds its file again.
    EXPECT_EQ(File_IO::Save_Row_File_Name(l.rows[1]), "Cricket 03-15-21 10-42 PM.save");
}

TEST_F(SavesTest, ListingOfEmptyOrWordlessOrMissingFolders) {
    EXPECT_FALSE(File_IO::List_Saves().any_counted);
    writeFile("Saves/Notes.save", {"Description: "});
    auto l = File_IO::List_Saves();
    // Notes.save is counted though it yields no row, which keeps "nothing there" apart from
    // "nothing that can be shown".
    EXPECT_TRUE(l.any_counted);
    EXPECT_TRUE(l.rows.empty());
    QDir(path("Saves")).removeRecursively();
    l = File_IO::List_Saves();
    EXPECT_FALSE(l.any_counted);
    EXPECT_TRUE(l.rows.empty());
}
