// The ladder: reading and writing Data/TagValues.txt (round trip, damaged lines, failed writes), the
// challenge lists, the board's add, delete and drag moves, and the challenge result with its three
// position rules.
#include "competitions/ladder.h"
#include "platform/text_file.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

// The path is relative: the tests pass it through path() for Qt's file calls and hand it as it
// stands to readFile and writeFile.
const QString kFile = QStringLiteral("Data/TagValues.txt");
// A fixed day keeps the stored text predictable: 17 December 2026 must come back from the file as
// 12-17-2026, month first.
const QDate kToday(2026, 12, 17);

// Gives the ladder tests a program folder without a ladder file and collects reported errors in a
// list, so a test can check both what the file holds and what was reported.
class LadderTest : public ProgramFolderTest {
  protected:
    // The base set-up runs first because path() is used right after it. The reporter is swapped
    // last, and its lambda holds this, so it must not outlive the fixture object.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        QFile::remove(path(kFile));
        previous =
            File_IO::Set_Error_Reporter([this](const QString& procedure, long, const QString& description) {
                errors << procedure + QStringLiteral(": ") + description;
            });
    }
    // Puts the old reporter back before the fixture goes away; otherwise a later report would call
    // a lambda whose this is gone.
    void TearDown() override {
        File_IO::Set_Error_Reporter(previous);
        ProgramFolderTest::TearDown();
    }
    // A full board: A0..A17 in slots 0..17, with the given slots left empty.
    void fullBoard(std::vector<int> empty = {}) {
        QStringList lines;
        // QString::arg fills both %1 marks with the same number, so slot 10 becomes
        // A10|0/0/00|0|0|10| and a tag's name tells where it started. A slot in empty loses its
        // tag as well: fullBoard({8}) writes 17 lines and there is no A8.
        for (int s = 0; s < 18; ++s)
            if (std::find(empty.begin(), empty.end(), s) == empty.end())
                lines << QStringLiteral("A%1|0/0/00|0|0|%1|").arg(s);
        writeFile(kFile, lines);
    }
    // The list has 18 entries whatever hangs on the board. An empty slot stays in it as an empty
    // string, so a tag that moved one slot shows up as a difference.
    QStringList boardNames(const Ladder& l) const {
        QStringList out;
        for (int s = 0; s < 18; ++s)
            out << l.Slot_Name(s);
        return out;
    }
    // Slot of each tag as the file stores it, by name.
    QString storedPosition(const QString& name) const {
        // Reads the file rather than a Ladder, so it proves that a move was saved. Fields count
        // from 0: field 4 of A3|0/0/00|0|0|10| is 10. The text returned for an unknown name cannot
        // be mistaken for an empty field.
        for (const QString& line : readFile(kFile))
            if (line.section('|', 0, 0) == name) return line.section('|', 4, 4);
        return QStringLiteral("(none)");
    }
    // One entry a report, as "procedure: description"; an empty list means that nothing was
    // reported.
    QStringList errors;
    File_IO::Error_Reporter previous;
};

} // namespace

TEST_F(LadderTest, FileRoundTripKeepsEveryTagAndItsOrder) {
    // The positions run 2, 18, 0, 17, so a save that sorted by slot would change the order of the
    // lines and fail. Position 18 lies one past the last slot.
    const QStringList lines = {"Bob|5-1-2024|3|1|2|", "Carl|0/0/00|0|0|18|", "Ann|12-24-2025|10|4|0|",
                               "Eve|1-2-2026|0|7|17|"};
    writeFile(kFile, lines);
    Ladder l;
    ASSERT_TRUE(l.Load_Values());
    // Carl counts as a tag although he hangs in no slot.
    EXPECT_EQ(l.TotalTags(), 4);
    EXPECT_EQ(l.Slot_Name(2), "Bob");
    EXPECT_EQ(l.Slot_Name(0), "Ann");
    EXPECT_EQ(l.Slot_Name(17), "Eve");
    EXPECT_EQ(l.Slot_Of("Carl"), -1); // kept in the file, shown nowhere
    // The expected date goes through Date_To_Local_Order too, so this line does not itself fix a
    // date order.
    EXPECT_EQ(l.Slot_Info(2), QStringLiteral("Last Game ") + File_IO::Date_To_Local_Order("5-1-2024") +
                                  QStringLiteral(" | Rec 3 - 1"));
    EXPECT_EQ(l.Slot_Info(5), "");
    ASSERT_TRUE(l.Save_Values());
    EXPECT_EQ(readFile(kFile), lines);
    // A save must leave no temporary file behind in the data folder.
    EXPECT_TRUE(QDir(path("Data")).entryList({"*.tmp"}, QDir::Files).isEmpty());
    // The file is opened without the Text flag, so Qt leaves the line ends alone and the carriage
    // returns can be checked; comparing lines would not show them.
    QFile f(path(kFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Bob|5-1-2024|3|1|2|\r\nCarl|"));
}

TEST_F(LadderTest, DamagedLinesAreReadAsFarAsTheyGo) {
    struct Case {
        const char* name;
        QStringList lines;
        // What TotalTags() answers. It can exceed the tags on the board: the empty name and the
        // negative position are counted but shown in no slot.
        int tags;
        QStringList onBoard;   // "slot:name"
        QStringList listNames; // challenge lists, sorted
        QStringList afterSave; // the file after the next save
        // Checked twice: as the return value of Load_Values and as the absence of reported errors.
        bool loadOk;
    };
    // The board and the challenge list treat a damaged line differently. Dora's line has no fifth
    // bar, so she is no tag and the next save drops her, yet the challenge list still offers her
    // name. An odd position keeps its text through a save: 2.6 shows in slot 3 and "top" in slot
    // 0, and both are written back as they were read. An empty name is counted on loading but is
    // gone after the save.
    const Case cases[] = {
        {"no closing bar",
         {"Dora|0/0/00|0|0|4", "Bob|0/0/00|0|0|1|"},
         1,
         {"1:Bob"},
         {"Bob", "Dora"},
         {"Bob|0/0/00|0|0|1|"},
         true},
        {"empty line", {"", "Bob|0/0/00|0|0|1|"}, 1, {"1:Bob"}, {"", "Bob"}, {"Bob|0/0/00|0|0|1|"}, true},
        {"text after the fifth bar",
         {"Bob|0/0/00|2|0|3|extra|x"},
         1,
         {"3:Bob"},
         {"Bob"},
         {"Bob|0/0/00|2|0|3|"},
         true},
        {"empty name",
         {"|0/0/00|0|0|3|", "Bob|0/0/00|0|0|1|"},
         2,
         {"1:Bob"},
         {"", "Bob"},
         {"Bob|0/0/00|0|0|1|"},
         true},
        {"fractional position",
         {"Bob|0/0/00|0|0|2.6|"},
         1,
         {"3:Bob"},
         {"Bob"},
         {"Bob|0/0/00|0|0|2.6|"},
         true},
        {"position not a number",
         {"Bob|0/0/00|0|0|top|"},
         1,
         {"0:Bob"},
         {"Bob"},
         {"Bob|0/0/00|0|0|top|"},
         true},
        // A position below 0 is reported, but the tag stays in the list so that no save loses it.
        {"negative position",
         {"Neg|0/0/00|0|0|-1|", "Bob|0/0/00|0|0|1|"},
         2,
         {"1:Bob"},
         {"Bob", "Neg"},
         {"Neg|0/0/00|0|0|-1|", "Bob|0/0/00|0|0|1|"},
         false},
        {"lower-case names sort in",
         {"bob|0/0/00|0|0|1|", "Ann|0/0/00|0|0|2|", "Cy|0/0/00|0|0|3|"},
         3,
         {"1:bob", "2:Ann", "3:Cy"},
         {"Ann", "bob", "Cy"},
         {"bob|0/0/00|0|0|1|", "Ann|0/0/00|0|0|2|", "Cy|0/0/00|0|0|3|"},
         true},
    };
    for (const Case& c : cases) {
        // The cases share one fixture object, so the report from the negative position would
        // otherwise fail the case after it.
        errors.clear();
        writeFile(kFile, c.lines);
        Ladder l;
        EXPECT_EQ(l.Load_Values(), c.loadOk) << c.name;
        EXPECT_EQ(errors.isEmpty(), c.loadOk) << c.name;
        EXPECT_EQ(l.TotalTags(), c.tags) << c.name;
        QStringList shown;
        for (int s = 0; s < 18; ++s)
            if (!l.Slot_Name(s).isEmpty()) shown << QStringLiteral("%1:%2").arg(s).arg(l.Slot_Name(s));
        EXPECT_EQ(shown, c.onBoard) << c.name;
        // This must come before the save: it expects Dora and the empty names, whose lines the
        // save removes from the file.
        EXPECT_EQ(Ladder::Populate_Player_List_Box(), c.listNames) << c.name;
        // The save must succeed even after a load that returned false for a negative position.
        // That differs from a file that could not be read at all, where saving is refused.
        EXPECT_TRUE(l.Save_Values()) << c.name;
        EXPECT_EQ(readFile(kFile), c.afterSave) << c.name;
    }
}

TEST_F(LadderTest, MissingFileIsAnEmptyLadderAndTheFirstTagCreatesIt) {
    Ladder l;
    // A missing file counts as a successful load, unlike an unreadable one.
    EXPECT_TRUE(l.Load_Values());
    EXPECT_EQ(l.TotalTags(), 0);
    EXPECT_TRUE(Ladder::Populate_Player_List_Box().isEmpty());
    // The blanks around the typed name are cut off, and the tag reaches the file without a call to
    // Save_Values.
    EXPECT_EQ(l.Add_Tag("  Ann  ", 7), Ladder::AddOutcome::Added);
    EXPECT_EQ(readFile(kFile), QStringList{"Ann|0/0/00|0|0|7|"});
    EXPECT_EQ(l.Slot_Name(7), "Ann");
    EXPECT_EQ(l.Slot_Info(7), "Last Game 0/0/00 | Rec 0 - 0");
    EXPECT_EQ(l.TotalTags(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LadderTest, AddingANameChecksItFirst) {
    writeFile(kFile, {"Ann|0/0/00|0|0|1|", "Dora|0/0/00|0|0|4"});
    struct Case {
        const char* typed;
        int slot;
        Ladder::AddOutcome outcome;
    };
    // "Ann" for slot 1 breaks two rules at once, as the name exists and the slot is in use.
    // SlotTaken is expected, so the slot is checked before the name.
    const Case cases[] = {
        {"   ", 5, Ladder::AddOutcome::Empty},     {"Ann", 5, Ladder::AddOutcome::Duplicate},
        {"Ann", 1, Ladder::AddOutcome::SlotTaken}, {"A|nn", 5, Ladder::AddOutcome::Refused},
        {"../x", 5, Ladder::AddOutcome::Refused},  {"a\\b", 5, Ladder::AddOutcome::Refused},
        {"ANN", 5, Ladder::AddOutcome::Added},  // letter case makes another name
        {"Dora", 6, Ladder::AddOutcome::Added}, // the line without its closing bar is no tag
    };
    for (const Case& c : cases) {
        // Each case loads the file afresh but the file is not rewritten between cases, so the tags
        // added by the last two cases pile up for the check below.
        Ladder l;
        l.Load_Values();
        EXPECT_EQ(l.Add_Tag(c.typed, c.slot), c.outcome) << c.typed;
    }
    // Adding leaves the existing lines as they are, so Dora's damaged line stays beside her new
    // one. Deleting a tag or saving the ladder would drop it.
    EXPECT_EQ(readFile(kFile), QStringList({"Ann|0/0/00|0|0|1|", "Dora|0/0/00|0|0|4", "ANN|0/0/00|0|0|5|",
                                            "Dora|0/0/00|0|0|6|"}));
    EXPECT_FALSE(Ladder::Add_Message(Ladder::AddOutcome::Duplicate).isEmpty());
    EXPECT_FALSE(Ladder::Add_Message(Ladder::AddOutcome::Refused).isEmpty());
}

TEST_F(LadderTest, AddingToAFileWithoutAFinalLineEndKeepsBothLines) {
    QFile f(path(kFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written raw so that the file ends right after the bar. Appending without ending this line
    // first would run Ann and Bob together into one line.
    f.write("Ann|0/0/00|0|0|1|");
    f.close();
    Ladder l;
    l.Load_Values();
    ASSERT_EQ(l.Add_Tag("Bob", 2), Ladder::AddOutcome::Added);
    EXPECT_EQ(readFile(kFile), QStringList({"Ann|0/0/00|0|0|1|", "Bob|0/0/00|0|0|2|"}));
    EXPECT_EQ(l.TotalTags(), 2);
}

TEST_F(LadderTest, DeletingATagKeepsTheOthersInOrder) {
    writeFile(kFile, {"A|0/0/00|0|0|3|", "B|0/0/00|0|0|12|", "C|0/0/00|0|0|5|", "Dora|0/0/00|0|0|4"});
    Ladder l;
    l.Load_Values();
    ASSERT_TRUE(l.Delete_Ladder_Player("B"));
    // Deleting writes the loaded tags back, so Dora's damaged line goes together with B. A and C
    // keep positions 3 and 5: the tags do not close up.
    EXPECT_EQ(readFile(kFile), QStringList({"A|0/0/00|0|0|3|", "C|0/0/00|0|0|5|"}));
    EXPECT_EQ(l.Slot_Name(12), "");
    EXPECT_EQ(l.TotalTags(), 2);
    EXPECT_EQ(Ladder::Populate_Player_List_Box(), QStringList({"A", "C"}));
}

TEST_F(LadderTest, DraggingMovesOrSwapsTags) {
    struct Case {
        const char* name;
        int from, to;
        QString slot3, slot0, slot10;
        QString pos3, pos0; // stored positions of the tags first in slots 3 and 0
    };
    // A drop onto a tag exchanges the two and shifts nobody else: from 3 to 0, A3 goes to slot 0
    // and A0 to slot 3. A drop onto its own slot changes nothing but still answers true.
    const Case cases[] = {
        {"onto an empty slot", 3, 10, "", "A0", "A3", "10", "0"},
        {"onto a tag", 3, 0, "A0", "A3", "", "0", "3"},
        {"onto its own slot", 3, 3, "A3", "A0", "", "3", "0"},
    };
    for (const Case& c : cases) {
        // A move is saved at once, so the board is written anew for each case. Slot 10 is left
        // free as the place to drop onto.
        fullBoard({10});
        Ladder l;
        l.Load_Values();
        EXPECT_TRUE(l.Move_Tag(c.from, c.to)) << c.name;
        EXPECT_EQ(l.Slot_Name(3), c.slot3) << c.name;
        EXPECT_EQ(l.Slot_Name(0), c.slot0) << c.name;
        EXPECT_EQ(l.Slot_Name(10), c.slot10) << c.name;
        EXPECT_EQ(storedPosition("A3"), c.pos3) << c.name;
        EXPECT_EQ(storedPosition("A0"), c.pos0) << c.name;
    }
    // The last case moved nothing, so the file still has slot 10 empty here.
    Ladder l;
    l.Load_Values();
    EXPECT_FALSE(l.Move_Tag(10, 3)); // nothing to drag from an empty slot
}

TEST_F(LadderTest, AFailedWriteKeepsThePreviousFileAndIsReported) {
    writeFile(kFile, {"Ann|0/0/00|0|0|1|"});
    Ladder l;
    l.Load_Values();
    // The temporary file cannot be written.
    const auto previous = platform::setWriteFault([](const QString&) { return EIO; });
    // A move that cannot be saved must answer false.
    EXPECT_FALSE(l.Move_Tag(1, 5));
    EXPECT_EQ(readFile(kFile), QStringList{"Ann|0/0/00|0|0|1|"});
    // ASSERT stops the test when nothing was reported, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1);
    // The report names Save_Values although the test called Move_Tag: the move saves through it.
    EXPECT_TRUE(errors[0].startsWith("Save_Values in frmLadder")) << errors[0].toStdString();
    EXPECT_EQ(l.Add_Tag("Bob", 2), Ladder::AddOutcome::Failed);
    // This previous is the write fault kept above. It hides the fixture's member of the same name,
    // which holds the error reporter.
    platform::setWriteFault(previous);
    EXPECT_EQ(readFile(kFile), QStringList{"Ann|0/0/00|0|0|1|"});
}

TEST_F(LadderTest, AnUnreadableFileIsNeverOverwritten) {
    writeFile(kFile, {"Ann|0/0/00|0|0|1|"});
    // An empty permission set takes away the owner's right to read as well.
    QFile::setPermissions(path(kFile), QFileDevice::Permissions());
    QFile probe(path(kFile));
    // An account with full rights can open the file regardless, and then the test would prove
    // nothing. The rights are put back before skipping.
    if (probe.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(path(kFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "running with rights that read any file";
    }
    Ladder l;
    EXPECT_FALSE(l.Load_Values());
    // After the failed load the ladder does not hold Ann, so a save would replace her line with a
    // file that lacks her.
    EXPECT_FALSE(l.Save_Values());
    // readFile needs the rights back before it can check the content.
    QFile::setPermissions(path(kFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(kFile), QStringList{"Ann|0/0/00|0|0|1|"});
}

TEST_F(LadderTest, UpdatePositionsNeedsAChallengerBelowTheChallenged) {
    fullBoard({8});
    // Position 18 gives a tag that is in the file but on no slot, and slot 8 is empty from the
    // line above.
    writeFile(kFile, readFile(kFile) << "Off|0/0/00|0|0|18|");
    Ladder l;
    l.Load_Values();
    struct Case {
        const char* challenger;
        const char* challenged;
        bool enabled;
    };
    // Slot 0 is the top, so "below" means a higher slot number: A10 may challenge A4 but not the
    // reverse. Nobody challenges himself, and a tag off the board can take neither side.
    const Case cases[] = {
        {"A10", "A4", true},   {"A4", "A10", false}, {"A4", "A4", false}, {"Off", "A4", false},
        {"A10", "Off", false}, {"", "A4", false},    {"A10", "", false},  {"A17", "A0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(l.Can_Update(c.challenger, c.challenged), c.enabled)
            << c.challenger << " v " << c.challenged;
    // Record_Challenge keeps the same rule by itself, so a result with the challenger above is
    // refused even when the caller did not ask Can_Update.
    const auto r = l.Record_Challenge("A4", "A10", true, LadderRule::SwapAndDrop, kToday);
    EXPECT_FALSE(r.recorded);
}

// The challenge result on a board of A0..A17 (some slots empty): who hangs where afterwards, and the
// positions the file stores.
TEST_F(LadderTest, ChallengeResultsMoveTheTagsByTheRule) {
    struct Case {
        const char* name;
        std::vector<int> empty;
        const char* challenger;
        const char* challenged;
        bool won;
        LadderRule rule;
        std::vector<const char*> board; // slots 0..17, "" for empty
    };
    // With swap and drop, A10 takes slot 4 and A4 to A9 each go down one, while A11 and the tags
    // under it stay. Over a gap the drop ends at the empty slot: A12 takes slot 4, A4 to A7 move
    // to 5 to 8, A9 to A11 stay, and slot 12 is left empty. Swap places exchanges just the two
    // tags. Manual moves nothing but still records the result.
    const Case cases[] = {
        {"swap and drop",
         {},
         "A10",
         "A4",
         true,
         LadderRule::SwapAndDrop,
         {"A0", "A1", "A2", "A3", "A10", "A4", "A5", "A6", "A7", "A8", "A9", "A11", "A12", "A13", "A14",
          "A15", "A16", "A17"}},
        {"swap places",
         {},
         "A10",
         "A4",
         true,
         LadderRule::SwapPlaces,
         {"A0", "A1", "A2", "A3", "A10", "A5", "A6", "A7", "A8", "A9", "A4", "A11", "A12", "A13", "A14",
          "A15", "A16", "A17"}},
        {"swap and drop over a gap",
         {8},
         "A12",
         "A4",
         true,
         LadderRule::SwapAndDrop,
         {"A0", "A1", "A2", "A3", "A12", "A4", "A5", "A6", "A7", "A9", "A10", "A11", "", "A13", "A14", "A15",
          "A16", "A17"}},
        {"the bottom tag takes the top",
         {},
         "A17",
         "A0",
         true,
         LadderRule::SwapAndDrop,
         {"A17", "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13",
          "A14", "A15", "A16"}},
        {"the next tag up",
         {},
         "A5",
         "A4",
         true,
         LadderRule::SwapAndDrop,
         {"A0", "A1", "A2", "A3", "A5", "A4", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14",
          "A15", "A16", "A17"}},
        {"manual",
         {},
         "A10",
         "A4",
         true,
         LadderRule::Manual,
         {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14",
          "A15", "A16", "A17"}},
        {"challenger lost",
         {},
         "A10",
         "A4",
         false,
         LadderRule::SwapAndDrop,
         {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13", "A14",
          "A15", "A16", "A17"}},
    };
    for (const Case& c : cases) {
        fullBoard(c.empty);
        Ladder l;
        l.Load_Values();
        const auto r = l.Record_Challenge(c.challenger, c.challenged, c.won, c.rule, kToday);
        // recorded tells whether the challenge was accepted and saved whether the file was
        // written; a manual or lost challenge must have both.
        ASSERT_TRUE(r.recorded) << c.name;
        EXPECT_TRUE(r.saved) << c.name;
        QStringList expected;
        for (const char* n : c.board)
            expected << n;
        EXPECT_EQ(boardNames(l), expected) << c.name;
        // The file agrees with the board: every tag is stored at the slot that shows it.
        Ladder reread;
        reread.Load_Values();
        EXPECT_EQ(boardNames(reread), expected) << c.name;
        EXPECT_EQ(reread.Slot_Name(18), "") << c.name;
        // The roles follow won: in the lost case A4, the challenged, is the winner and A10 the
        // loser.
        const LadderTag* winner = reread.Tag_Named(c.won ? c.challenger : c.challenged);
        const LadderTag* loser = reread.Tag_Named(c.won ? c.challenged : c.challenger);
        ASSERT_TRUE(winner && loser) << c.name;
        // The counts are stored as text and start at 0, so one challenge makes the winner's wins
        // 1.
        EXPECT_EQ(winner->wins, "1") << c.name;
        EXPECT_EQ(winner->losses, "0") << c.name;
        EXPECT_EQ(loser->losses, "1") << c.name;
        EXPECT_EQ(winner->date, "12-17-2026") << c.name;
        EXPECT_EQ(loser->date, "12-17-2026") << c.name;
        // A0 stands for the tags that did not play and must keep 0/0/00, except in the case where
        // A0 is the one challenged. The std::string makes == compare the text and not two
        // pointers.
        EXPECT_EQ(reread.Tag_Named("A0")->date, c.challenged == std::string("A0") ? "12-17-2026" : "0/0/00")
            << c.name;
        // An effect comes with a challenger's win under any of the three rules, manual included; a
        // successful defence gives none.
        if (c.won) {
            ASSERT_EQ(r.effects.size(), 1u) << c.name;
            EXPECT_EQ(r.effects[0].achievement, Ladder::Achievement_Challenger_Won) << c.name;
            EXPECT_EQ(r.effects[0].player, c.challenger) << c.name;
        } else {
            EXPECT_TRUE(r.effects.empty()) << c.name;
        }
    }
}

TEST(LadderBoard, SlotPlacesAndTheDefaultRule) {
    struct Case {
        int slot, left, top;
    };
    // Slots fill three columns of six from the top. Slot 14 is column 2, row 2: left 2160 + 2 *
    // 5715 = 13560 and top 3960 + 2 * 1680 = 7320.
    const Case cases[] = {
        {0, 2160, 3960}, {5, 2160, 12360}, {6, 7875, 3960}, {14, 13560, 7320}, {17, 13560, 12360}};
    for (const Case& c : cases) {
        EXPECT_EQ(Ladder::Slot_Left(c.slot), c.left) << c.slot;
        EXPECT_EQ(Ladder::Slot_Top(c.slot), c.top) << c.slot;
    }
    EXPECT_EQ(Ladder_Rule_From_Setting(0), LadderRule::SwapPlaces);
    EXPECT_EQ(Ladder_Rule_From_Setting(1), LadderRule::SwapAndDrop);
    EXPECT_EQ(Ladder_Rule_From_Setting(2), LadderRule::Manual);
    // A number that stands for no rule falls back to the same rule as 0.
    EXPECT_EQ(Ladder_Rule_From_Setting(7), LadderRule::SwapPlaces);
}
