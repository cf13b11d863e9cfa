// The Updater's file work on a temporary folder with fake program files.
#include "online/updater_swap.h"
#include "support/fifo_watch.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the update's file steps on a temporary folder and compares what is left there with what
// each outcome should leave. The fixture refills the folder for each case and hands the Swap a
// simulated clock and lock test; a test can add a fault hook that breaks one copy stage. Most
// tests go through run(), which checks the download, makes the backup, starts the wait and ticks
// until the install and the removal of the download are over. Others call those steps one by one
// to change a file or the clock in between. One test uses a real child process with the real lock
// test and clock.
extern char** environ;

using namespace updater;

namespace {

// Neither an ELF header nor a large size: the installed program is backed up as it is, and the
// check that kNew has to pass applies to the download.
const std::string kOld = "old program, version 1\n";
// A program file as the Updater accepts it: the ELF header and at least 1,000,000 bytes.
const std::string kNew = std::string("\x7F" "ELF", 4) + "new program, version 2\n" + std::string(1000000, 'n');

// A file that cannot be opened reads as an empty string, so an empty result does not tell a
// missing file from an empty one; tests that care ask fs::exists too.
std::string read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void write(const fs::path& p, const std::string& bytes, mode_t mode = 0644) {
    // The stream is a temporary that is flushed and closed at the end of this statement, before
    // the mode is set. The chmod makes the mode exact whatever the umask is, and lets a
    // write-protected file be filled first.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(p.c_str(), mode);
}

mode_t modeOf(const fs::path& p) {
    // Zeroed, so a missing file comes out as mode 0 and matches none of the expected modes. stat
    // follows links, so for a link this is the mode of its target.
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Drops the file type bits and keeps the permissions, for example 0100755 becomes 0755.
    return st.st_mode & 07777;
}

std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // A directory iterator gives names in no set order, so they are sorted to compare with a fixed
    // list. Names with a leading dot are included, which is how a forgotten temporary copy would
    // show.
    std::sort(names.begin(), names.end());
    return names;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Tests with a table of cases call SetUp again for each case, so it has to bring back the full
// starting state and not rely on a new fixture object.
class UpdaterSwapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = fs::path(dir.path().toStdString());
        // The temporary folder lives as long as the test, so on a repeated SetUp it still holds
        // the files of the case before. Links are removed as links, without touching their
        // targets.
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        paths = Swap_Paths::In(folder);
        // Also drops a Fault hook left by the case before, which refers to local variables of a
        // loop round that is over.
        hooks = {};
        // The clock and the tick count are not reset here. Busy times are therefore set relative
        // to the clock, and a test that counts ticks over several cases sets the count to zero
        // itself.
        programBusyUntil = newBusyUntil = 0;
        write(paths.Program_File, kOld, 0755);
        // Not executable on purpose: the 0755 expected after an install cannot have come from the
        // download.
        write(paths.New_File, kNew, 0644);
        hooks.Time_Of_Day = [this] { return clock; };
        hooks.Is_File_Locked = [this](const fs::path& p) {
            // The end of the busy time is already free, and 0 means free from the start, since the
            // clock begins far above it.
            if (p == paths.Program_File) return clock < programBusyUntil;
            if (p == paths.New_File) return clock < newBusyUntil;
            return false;
        };
    }

    // Runs every step as the Updater window does, the clock moving 20 ms a tick. Returns the
    // message of the step that failed, or nothing after a finished update.
    std::optional<Swap_Message> run(Swap& swap) {
        // Stops at the first step that fails, so a refused download never reaches the backup and a
        // failed backup never reaches the wait.
        if (auto m = swap.Check_New_File()) return m;
        if (auto m = swap.Make_Backup()) return m;
        // Has to come before the first tick, as the thirty seconds are counted from here.
        swap.Start_Program_Wait();
        Wait_Result r;
        // The clock moves only after a tick that answered Waiting, so a program that is free at
        // once leaves the tick count at 0.
        while ((r = swap.Program_Wait_Tick()) == Wait_Result::Waiting)
            tick();
        if (r == Wait_Result::Failed) return swap.Failure();
        while ((r = swap.New_File_Wait_Tick()) == Wait_Result::Waiting)
            tick();
        // The second wait has no failure of its own: a download that stays in use is left behind
        // and the update still counts as finished.
        EXPECT_EQ(r, Wait_Result::Finished);
        return std::nullopt;
    }
    // For tests that need only the message. Those that ask the Swap something afterwards, such as
    // New_File_Deleted, make their own and pass it in.
    std::optional<Swap_Message> run() {
        Swap swap(paths, hooks);
        return run(swap);
    }
    void tick() {
        clock += 0.02;
        // The clock gives seconds since midnight, so it starts again at 0 after 86400.
        if (clock >= 86400) clock -= 86400;
        ++ticks;
    }

    QTemporaryDir dir;
    fs::path folder;
    Swap_Paths paths;
    Swap_Hooks hooks;
    // Ten in the morning (10 * 3600), far enough from midnight that the waits do not cross it
    // unless a test moves the clock.
    double clock = 36000;
    double programBusyUntil = 0;
    double newBusyUntil = 0;
    int ticks = 0;
};

TEST_F(UpdaterSwapTest, SuccessInstallsTheNewFileKeepsTheBackupAndRemovesTheDownload) {
    // With a backup already in place the run has to replace it; its text differs from kOld, so an
    // old backup left standing would be noticed.
    write(paths.Backup_File, "an older backup from the update before\n", 0755);
    const auto failure = run();
    ASSERT_FALSE(failure) << failure->Body;
    EXPECT_EQ(read(paths.Program_File), kNew);
    EXPECT_EQ(modeOf(paths.Program_File), 0755u) << "the installed program stays executable";
    EXPECT_EQ(read(paths.Backup_File), kOld) << "the backup holds the version just replaced";
    EXPECT_EQ(modeOf(paths.Backup_File), 0755u);
    EXPECT_FALSE(fs::exists(paths.New_File));
    EXPECT_EQ(listing(folder), (std::vector<std::string>{"Vantorel", "VantorelOld"}))
        << "no temporary file left";
    EXPECT_EQ(ticks, 0) << "a free program file is installed at the first tick";
}

TEST_F(UpdaterSwapTest, MissingFilesStopBeforeAnythingChanges) {
    struct Case {
        const char* name;
        bool removeNew;
        bool removeProgram;
        std::string title;
        // Compared with the whole body below, so extra text at the end fails the case too.
        std::string bodyStart;
        int fontSize;
    };
    const Case cases[] = {
        {"new file missing", true, false, "File Not Found",
         "The latest version could not be found.\r\n\r\nPlease try to download again\r\nusing the Vantorel "
         "app.",
         14},
        {"program missing", false, true, "Vantorel Not Found",
         "Vantorel was not found.\r\n\r\nUpdater must be in the same\r\nfolder as Vantorel.\r\n\r\nNothing "
         "was changed.",
         14},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.removeNew) fs::remove(paths.New_File);
        if (c.removeProgram) fs::remove(paths.Program_File);
        // Taken after the file is removed, so the comparison shows that the run added nothing, not
        // even a backup.
        const auto before = listing(folder);
        const auto failure = run();
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->Title, c.title) << c.name;
        EXPECT_EQ(failure->Body, c.bodyStart) << c.name;
        EXPECT_EQ(failure->Font_Size, c.fontSize) << c.name;
        EXPECT_EQ(listing(folder), before) << c.name;
        // Only files that were not removed are read, because a missing one would read as empty and
        // fail the comparison.
        if (!c.removeNew) {
            EXPECT_EQ(read(paths.New_File), kNew) << c.name;
        }
        if (!c.removeProgram) {
            EXPECT_EQ(read(paths.Program_File), kOld) << c.name;
        }
    }
}

// Everything in the folder: name, kind and bytes (a link by its target).
std::vector<std::string> snapshot(const fs::path& folder) {
    // Reads every entry that is neither a link nor a folder to its end, so it must not be used on
    // a folder that holds a FIFO: opening one would wait for a writer.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // Links are asked for first because is_directory follows them: a link to a folder would be
        // noted as a folder, and a dangling link as an empty file.
        if (e.is_symlink()) out.push_back(name + " -> " + fs::read_symlink(e.path()).string());
        else if (e.is_directory()) out.push_back(name + "/");
        else out.push_back(name + " = " + read(e.path()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(UpdaterSwapTest, ANewFileThatIsNoProgramFileIsRefusedWithNothingChanged) {
    const std::string refused = "Vantorel.New is not a Vantorel program file,\r\nso the update was not installed."
                                "\r\n\r\nPlease try to download again\r\nusing the Vantorel app.\r\n\r\n"
                                "Nothing was changed.";
    // Beside the temporary folder and not in it, so it does not show in the snapshots. The
    // temporary folder's own clean-up does not reach it, hence the remove at the end of each
    // round.
    const fs::path elsewhere = fs::path(dir.path().toStdString() + "-elsewhere");
    struct Case {
        const char* name;
        std::function<void()> plant; // puts something at Vantorel.New
    };
    // Each case breaks one condition. The script is executable and long enough but has no ELF
    // header; the cut file has the header but 999,999 bytes, one below the minimum.
    const Case cases[] = {
        {"empty file", [&] { write(paths.New_File, ""); }},
        {"script", [&] { write(paths.New_File, "#!/bin/sh\nrm -rf \"$HOME\"\n" + std::string(1000000, '#'), 0755); }},
        {"too small", [&] { write(paths.New_File, kNew.substr(0, 999999)); }},
        {"link to a program file", [&] {
             // The target would pass as a program file by itself, so the refusal can only come
             // from the link.
             write(elsewhere, kNew);
             fs::create_symlink(elsewhere, paths.New_File);
         }},
        {"dangling link", [&] { fs::create_symlink(folder / "gone", paths.New_File); }},
        {"folder", [&] { fs::create_directory(paths.New_File); }},
    };
    for (const Case& c : cases) {
        SetUp();
        // The name must be free, since a link cannot be created over an existing file and creating
        // a folder there would fail.
        fs::remove(paths.New_File);
        c.plant();
        // Taken after the planting, so it includes the bad file: that has to stay where it is as
        // well.
        const auto before = snapshot(folder);
        const auto failure = run();
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->Title, "Update Failed") << c.name;
        EXPECT_EQ(failure->Body, refused) << c.name;
        EXPECT_EQ(snapshot(folder), before) << c.name;
        fs::remove(elsewhere);
    }
}

TEST_F(UpdaterSwapTest, ANewFileChangedDuringTheWaitIsCheckedAgainBeforeTheInstall) {
    Swap swap(paths, hooks);
    ASSERT_FALSE(swap.Check_New_File());
    ASSERT_FALSE(swap.Make_Backup());
    swap.Start_Program_Wait();
    // The download passed its check earlier and the program is free, so the next tick would
    // install at once. Only a second check on that tick can stop the short script.
    write(paths.New_File, "#!/bin/sh\n");
    EXPECT_EQ(swap.Program_Wait_Tick(), Wait_Result::Failed);
    EXPECT_EQ(swap.Failure().Title, "Update Failed");
    EXPECT_EQ(read(paths.Program_File), kOld);
}

TEST_F(UpdaterSwapTest, OnlyItsOwnLeftoverCopiesAreRemoved) {
    // The target of the link planted below. It lies outside the folder, so a removal that followed
    // the link would be noticed here.
    const fs::path outside = fs::path(dir.path().toStdString() + "-outside");
    write(outside, "not ours");
    // The two names to be removed: a dot, the program or backup name, a dot and exactly six
    // letters or digits.
    for (const char* left : {".Vantorel.a1B2c3", ".VantorelOld.ZZZ999"}) write(folder / left, kOld);
    // Each name misses the pattern in one way: five or seven characters at the end, a sign that is
    // neither letter nor digit, no leading dot, a small v, an extra part, a dash for the dot,
    // another program's name.
    const char* const kept[] = {".Vantorel.a1B2c",   ".Vantorel.a1B2c34", ".Vantorel.a1B2c$", "Vantorel.a1B2c3",
                                ".vantorel.a1B2c3",  ".Vantorel.New.a1B2c3", ".Vantorel-a1B2c3", ".Other.a1B2c3"};
    for (const char* name : kept) write(folder / name, "keep");
    // Folder and LiNk12 both have six characters, so these two names fit the pattern. They stay
    // because one is a folder and the other a link, not a regular file.
    fs::create_directory(folder / ".Vantorel.Folder");
    fs::create_symlink(outside, folder / ".Vantorel.LiNk12");
    std::vector<std::string> expected = snapshot(folder);
    // What should be left is worked out from the state before the call.
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const std::string& e) {
                                      // The blank after the name belongs to the snapshot's " = "
                                      // and ends the match, so .Vantorel.a1B2c34 is not taken for
                                      // .Vantorel.a1B2c3.
                                      return e.rfind(".Vantorel.a1B2c3 ", 0) == 0 || e.rfind(".VantorelOld.ZZZ999 ", 0) == 0;
                                  }),
                   expected.end());
    Swap swap(paths, hooks);
    swap.Remove_Leftovers();
    EXPECT_EQ(snapshot(folder), expected);
    EXPECT_EQ(read(outside), "not ours");
    fs::remove(outside);
}

TEST_F(UpdaterSwapTest, WriteProtectedProgramAndBackupAreMadeWritableAndTheUpdateGoesOn) {
    // Without the owner's write bit, like the program below, so both files the update replaces
    // start write-protected.
    write(paths.Backup_File, "older backup\n", 0555);
    ::chmod(paths.Program_File.c_str(), 0555);
    const auto failure = run();
    ASSERT_FALSE(failure) << failure->Body;
    EXPECT_EQ(read(paths.Program_File), kNew);
    EXPECT_EQ(read(paths.Backup_File), kOld);
    // 0555 with the owner's write bit 0200 added gives 0755: the program becomes writable and
    // stays executable.
    EXPECT_EQ(modeOf(paths.Program_File), 0755u);
    EXPECT_TRUE(Clear_Read_Only(folder / "absent")) << "a missing file needs no change";
}

TEST_F(UpdaterSwapTest, ALinkInThePlaceOfProgramOrBackupIsReplacedAndWhatItLeadsToIsNeverChanged) {
    const fs::path outside = fs::path(dir.path().toStdString() + "-outside");
    struct Case {
        const char* name;
        fs::path link;       // stands where the Updater writes
        std::string content; // of the write-protected file outside the folder it leads to
        mode_t mode;
    };
    // The program's target holds kOld because the backup is made by reading through the link, and
    // the backup is expected to be kOld in both cases.
    const Case cases[] = {
        {"backup", paths.Backup_File, "a file of somebody else\n", 0444},
        {"program", paths.Program_File, kOld, 0555},
    };
    for (const Case& c : cases) {
        SetUp();
        fs::remove(outside);
        write(outside, c.content, c.mode);
        fs::remove(c.link);
        fs::create_symlink(outside, c.link);
        const auto failure = run();
        ASSERT_FALSE(failure) << c.name << ": " << failure->Body;
        // The target's own mode is checked as well as its bytes: changing the mode through the
        // link to make it writable would alter a file that is not the Updater's.
        EXPECT_EQ(modeOf(outside), c.mode) << c.name;
        EXPECT_EQ(read(outside), c.content) << c.name;
        EXPECT_FALSE(fs::is_symlink(c.link)) << c.name << ": the link itself was replaced";
        EXPECT_EQ(read(paths.Program_File), kNew) << c.name;
        EXPECT_EQ(read(paths.Backup_File), kOld) << c.name;
        ::chmod(outside.c_str(), 0644);
    }
    fs::remove(outside);
}

TEST_F(UpdaterSwapTest, ARunStoppedBeforeItsCleanUpOnlyRemovesTheNewFileAndKeepsTheBackup) {
    // The earlier run installed the new file and was stopped before it deleted Vantorel.New.
    write(paths.Program_File, kNew, 0755);
    write(paths.Backup_File, kOld, 0755);
    // Had the run waited for the program, the wait would have failed after 30 s instead of ending
    // with no tick.
    programBusyUntil = 1e9; // the new version already runs: nothing waits for it
    Swap swap(paths, hooks);
    const auto failure = run(swap);
    // A backup made now would copy kNew over the only copy of the old version. This is checked
    // before the failure, so it is reported even if the run stopped.
    EXPECT_EQ(read(paths.Backup_File), kOld) << "the previous version stays the backup";
    ASSERT_FALSE(failure) << failure->Body;
    EXPECT_TRUE(swap.Already_Installed());
    EXPECT_EQ(read(paths.Program_File), kNew);
    EXPECT_TRUE(swap.New_File_Deleted());
    EXPECT_EQ(listing(folder), (std::vector<std::string>{"Vantorel", "VantorelOld"}));
    EXPECT_EQ(ticks, 0);
}

TEST_F(UpdaterSwapTest, ProgramBusyForAWhileIsWaitedForThenInstalled) {
    programBusyUntil = clock + 3;
    const auto failure = run();
    ASSERT_FALSE(failure) << failure->Body;
    EXPECT_EQ(read(paths.Program_File), kNew);
    // 3 s at 0.02 s a tick are 150 ticks; adding 0.02 again and again is not exact in binary,
    // hence the margin of 2.
    EXPECT_NEAR(ticks, 150, 2) << "installed once the program let go after 3 s";
}

TEST_F(UpdaterSwapTest, ProgramStillBusyAfterThirtySecondsFailsWithNothingChanged) {
    programBusyUntil = 1e9;
    Swap swap(paths, hooks);
    ASSERT_FALSE(swap.Check_New_File());
    ASSERT_FALSE(swap.Make_Backup());
    swap.Start_Program_Wait();
    // The clock jumps straight to the limit, 36000 to 36030, a difference a double holds exactly,
    // so the edge can be tested without rounding.
    clock += 30;
    EXPECT_EQ(swap.Program_Wait_Tick(), Wait_Result::Waiting) << "30 s exactly still waits";
    clock += 0.02;
    ASSERT_EQ(swap.Program_Wait_Tick(), Wait_Result::Failed);
    EXPECT_EQ(swap.Failure().Title, "Update Failed");
    EXPECT_EQ(swap.Failure().Font_Size, 14);
    EXPECT_EQ(swap.Failure().Body, "Vantorel is still in use,\r\nso it could not be updated.\r\n\r\n"
                                   "Close Vantorel, then start it\r\nagain to retry the update.");
    EXPECT_EQ(read(paths.Program_File), kOld);
    // The backup was made before the wait and stays after the failure.
    EXPECT_EQ(read(paths.Backup_File), kOld);
    EXPECT_EQ(read(paths.New_File), kNew);
}

TEST_F(UpdaterSwapTest, WaitsAcrossMidnightEndAfterTheirTime) {
    // A later time smaller than the start means midnight has passed: 86400 - 86390 + 5 = 15.
    EXPECT_DOUBLE_EQ(Elapsed_Seconds(86390, 5), 15);
    EXPECT_DOUBLE_EQ(Elapsed_Seconds(100, 130.5), 30.5);
    clock = 86390; // 23:59:50
    programBusyUntil = 1e9;
    const auto failure = run();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(contains(failure->Body, "still in use"));
    // 30 s from 86390 is 86420, which is 20 s after midnight, and the first tick beyond that ends
    // the wait.
    EXPECT_GT(clock, 20.0);
    EXPECT_LT(clock, 21.0) << "ends at about 00:00:20, neither at once nor never";
}

TEST_F(UpdaterSwapTest, NewFileStillInUseIsDeletedOnceFreeOrLeftAfterFiveSeconds) {
    struct Case {
        const char* name;
        double busyFor;
        bool deleted;
    };
    // The limit for the download is 5 s: busy for 3 s it is deleted late, busy for 6 s it is left
    // in place, and the update succeeds both times.
    const Case cases[] = {{"free at once", 0, true}, {"busy 3 s", 3, true}, {"busy 6 s", 6, false}};
    for (const Case& c : cases) {
        SetUp();
        ticks = 0;
        newBusyUntil = clock + c.busyFor;
        Swap swap(paths, hooks);
        ASSERT_FALSE(run(swap)) << c.name;
        EXPECT_EQ(read(paths.Program_File), kNew) << c.name;
        EXPECT_EQ(fs::exists(paths.New_File), !c.deleted) << c.name;
        EXPECT_EQ(swap.New_File_Deleted(), c.deleted) << c.name;
        // 5 s at 0.02 s a tick are 250 ticks, and one more takes the clock past the limit. The
        // program is free, so all ticks belong to this wait.
        EXPECT_LE(ticks, 251) << c.name << ": the wait ends after 5 s";
    }
}

TEST_F(UpdaterSwapTest, FailedInstallLeavesOrRestoresThePreviousVersion) {
    // Each fault happens while the program file is the target; the call count tells the install
    // (first write of the program file) from the restore (second one).
    struct Case {
        const char* name;
        Copy_Stage installStage; // the install fails here
        int installErrno;        // 0: the file is cut short instead (a torn write)
        bool restoreFails;
        bool restored;
        std::string reason;
    };
    const Case cases[] = {
        {"folder not writable", Copy_Stage::Open_Temp, EACCES, false, true, "Error 13: Permission denied"},
        {"disk full while writing", Copy_Stage::Write, ENOSPC, false, true,
         "Error 28: No space left on device"},
        {"flush fails", Copy_Stage::Sync, EIO, false, true, "Error 5: Input/output error"},
        {"torn write after the rename", Copy_Stage::After_Rename, 0, false, true,
         "The copied file is the wrong size."},
        {"torn write, restore fails too", Copy_Stage::After_Rename, 0, true, false,
         "The copied file is the wrong size."},
    };
    for (const Case& c : cases) {
        SetUp();
        // Counted anew for each case, so that 1 is always this case's install and 2 its restore.
        int programWrites = 0;
        Copy_Stage current{};
        // Asked at each stage of a copy with the file being written. A value other than 0 is taken
        // as the errno with which that stage fails; 0 lets it go on.
        hooks.Fault = [&](Copy_Stage stage, const fs::path& target) {
            // Leaves the backup's own copy alone, so the run gets past it and reaches the install.
            if (target != paths.Program_File) return 0;
            // Opening the temporary file is the first stage of a copy, so counting it counts the
            // copies.
            if (stage == Copy_Stage::Open_Temp) ++programWrites;
            current = stage;
            if (programWrites == 1 && stage == c.installStage) {
                if (c.installErrno) return c.installErrno;
                // Cuts the installed file to 5 bytes and still reports success, so only the check
                // of the finished copy can find the damage.
                fs::resize_file(target, 5);
                return 0;
            }
            // In the last case the restore cannot even open its temporary file, which leaves the
            // cut program in place and leads to the other message.
            if (programWrites == 2 && c.restoreFails && stage == Copy_Stage::Open_Temp) return EACCES;
            return 0;
        };
        const auto failure = run();
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->Title, "Update Failed") << c.name;
        EXPECT_EQ(failure->Font_Size, 12) << c.name;
        if (c.restored) {
            EXPECT_EQ(failure->Body, "The update could not be installed.\r\n\r\n"
                                     "Your previous version was restored.\r\n\r\n" +
                                         c.reason)
                << c.name;
            // Holds whether the install failed before the rename, with the old file never
            // replaced, or after it, when the file has to be copied back from the backup.
            EXPECT_EQ(read(paths.Program_File), kOld) << c.name;
            EXPECT_EQ(modeOf(paths.Program_File), 0755u) << c.name;
        } else {
            EXPECT_EQ(failure->Body,
                      "The update could not be installed and the\r\n"
                      "previous version could not be restored.\r\n\r\n"
                      "To fix this, rename VantorelOld to\r\nVantorel in the Vantorel folder.\r\n\r\n" +
                          c.reason)
                << c.name;
        }
        // The message for a failed restore tells the user to rename this file, so it must be whole
        // in that case above all.
        EXPECT_EQ(read(paths.Backup_File), kOld) << c.name;
        EXPECT_EQ(read(paths.New_File), kNew) << c.name << ": the download stays for a retry";
        EXPECT_EQ(listing(folder), (std::vector<std::string>{"Vantorel", "Vantorel.New", "VantorelOld"}))
            << c.name << ": no temporary file left";
    }
}

TEST_F(UpdaterSwapTest, BackupThatCannotBeMadeStopsTheUpdate) {
    struct Case {
        const char* name;
        bool folderInTheWay;
        std::string reason;
    };
    const Case cases[] = {
        {"a folder stands where the backup goes", true, "Error 21: Is a directory"},
        {"the backup comes out short", false, "The copied file is the wrong size."},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.folderInTheWay) {
            fs::create_directory(paths.Backup_File);
            // Makes the folder non-empty, so a plain remove cannot clear it out of the way.
            write(paths.Backup_File / "keep", "x");
        } else {
            hooks.Fault = [this](Copy_Stage stage, const fs::path& target) {
                // Cuts the backup after its rename, when the copy looks complete, so the size
                // check has to catch it before the install starts.
                if (target == paths.Backup_File && stage == Copy_Stage::After_Rename)
                    fs::resize_file(target, 3);
                return 0;
            };
        }
        const auto failure = run();
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->Title, "Update Failed") << c.name;
        EXPECT_EQ(failure->Body,
                  "A backup of Vantorel could not be made,\r\nso the update was not installed.\r\n\r\n"
                  "Vantorel was not changed.\r\n\r\n" +
                      c.reason)
            << c.name;
        EXPECT_EQ(read(paths.Program_File), kOld) << c.name;
        EXPECT_EQ(read(paths.New_File), kNew) << c.name;
        // VantorelOld is listed in both cases: once as the folder in the way, once as the copy
        // that came out short.
        EXPECT_EQ(listing(folder), (std::vector<std::string>{"Vantorel", "Vantorel.New", "VantorelOld"}))
            << c.name << ": no temporary file left";
    }
}

TEST_F(UpdaterSwapTest, UnwritableFolderStopsAtTheBackupWithNothingChanged) {
    ::chmod(folder.c_str(), 0555);
    // Root may write whatever the mode says; the backup would then succeed and there would be
    // nothing to test.
    const bool canStillWrite = ::access(folder.c_str(), W_OK) == 0;
    if (canStillWrite) {
        ::chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    // The folder is made writable again before the first assertion, since a failed ASSERT returns
    // at once and would leave a folder that cannot be emptied.
    const auto failure = run();
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(contains(failure->Body, "A backup of Vantorel could not be made")) << failure->Body;
    EXPECT_TRUE(contains(failure->Body, "Error 13: Permission denied")) << failure->Body;
    EXPECT_EQ(read(paths.Program_File), kOld);
}

// What is not a regular file (a FIFO, a device, a link to one) is never waited on or read: in the
// place of the installed program it stops the update at the backup, saying why, with nothing
// changed. The watch ends an open that waits on a FIFO, so that a fault fails here instead of hanging.
TEST_F(UpdaterSwapTest, AProgramFileThatIsNoRegularFileStopsTheBackupWithNothingChanged) {
    // The watched FIFO lies outside the folder; the program's place holds it as a second name (a
    // FIFO of its own) or as a link to it.
    const fs::path fifo = fs::path(dir.path().toStdString() + "-fifo");
    struct Case {
        const char* name;
        fs::path leadsTo; // the link's target; empty: the FIFO itself in the program's place
    };
    const Case cases[] = {
        {"a FIFO", {}},
        {"a link to a FIFO", fifo},
        {"a link to /dev/null", "/dev/null"},
        {"a link to /dev/zero", "/dev/zero"},
    };
    for (const Case& c : cases) {
        SetUp();
        fs::remove(paths.Program_File);
        // The watch needs a free name to make its FIFO, and the one from the case before is still
        // there.
        fs::remove(fifo);
        FifoWatch watch(QString::fromStdString(fifo.string()));
        ASSERT_TRUE(watch.made()) << c.name;
        const bool viaLink = !c.leadsTo.empty();
        // A hard link is a second name for the same FIFO, so an open through the program's path
        // meets the watched one. Unlike a symbolic link it shows as a FIFO itself.
        if (viaLink) fs::create_symlink(c.leadsTo, paths.Program_File);
        else fs::create_hard_link(fifo, paths.Program_File);
        const auto failure = run();
        ASSERT_TRUE(failure) << c.name << ": the update went on";
        EXPECT_EQ(failure->Title, "Update Failed") << c.name;
        EXPECT_EQ(failure->Body,
                  "A backup of Vantorel could not be made,\r\nso the update was not installed.\r\n\r\n"
                  "Vantorel was not changed.\r\n\r\nVantorel is not a regular file.")
            << c.name;
        EXPECT_EQ(listing(folder), (std::vector<std::string>{"Vantorel", "Vantorel.New"}))
            << c.name << ": no backup and no temporary file";
        EXPECT_EQ(read(paths.New_File), kNew) << c.name;
        // Only the kind of entry is checked; reading the program's path here could wait on the
        // FIFO or never reach an end.
        EXPECT_EQ(fs::is_symlink(paths.Program_File), viaLink) << c.name;
    }
    fs::remove(fifo);
}

// The same for each file check on its own, whichever file a FIFO stands for (a download swapped
// for one after it was looked at): refused, never the same as an empty file, never copied.
TEST_F(UpdaterSwapTest, AFifoIsNeitherAProgramFileNorTheSameAsAnEmptyFileNorCopied) {
    const fs::path fifo = folder / "fifo";
    const fs::path empty = folder / "empty";
    write(empty, "");
    FifoWatch watch(QString::fromStdString(fifo.string()));
    ASSERT_TRUE(watch.made());
    EXPECT_FALSE(Is_Program_File(fifo));
    // A FIFO reports size 0 like the empty file, so comparing sizes alone would call them the
    // same. Both orders are tried because either argument may be the FIFO.
    EXPECT_FALSE(Same_Content(fifo, empty));
    EXPECT_FALSE(Same_Content(empty, fifo));
    EXPECT_TRUE(Same_Content(empty, empty)) << "two empty regular files are the same";
    std::string error;
    EXPECT_FALSE(Copy_File_Checked(fifo, paths.Backup_File, error));
    EXPECT_EQ(error, "fifo is not a regular file.");
    EXPECT_FALSE(fs::exists(paths.Backup_File));
}

// A real running copy of a program: the fake Vantorel is a copy of sleep, started from the folder.
// It runs until End (or for the seconds given, far longer than any test).
class RunningProgram {
  public:
    // The program's path serves as argv[0] and the seconds as the only argument. The casts are
    // needed because posix_spawn takes pointers to non-const characters, which it does not change.
    RunningProgram(const fs::path& program, const char* seconds) {
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(seconds), nullptr};
        started = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
        if (started)
            reaper = std::thread([this] {
                ::waitpid(pid, nullptr, 0);
                // Set once the process is reaped, also when it ended by itself, so a loop that
                // waits for it to run can give up.
                ended = true;
            });
    }
    // Ends the process also when a failed ASSERT leaves the test early. A thread still joinable
    // when destroyed would terminate the whole test program.
    ~RunningProgram() { End(); }
    // Ends the program; when this returns, the process is gone (reaped).
    void End() {
        // Not joinable means the start failed or End has already run, so calling End and then the
        // destructor is fine.
        if (!reaper.joinable()) return;
        ::kill(pid, SIGKILL);
        reaper.join();
    }
    bool started = false;
    // Atomic because the reaper thread writes it while the test reads it in a loop.
    std::atomic<bool> ended{false};
    pid_t pid = 0;
    std::thread reaper;
};

TEST_F(UpdaterSwapTest, RealRunningProgramIsWaitedForUntilItEnds) {
    const fs::path sleepProgram = fs::exists("/bin/sleep") ? "/bin/sleep" : "/usr/bin/sleep";
    ASSERT_TRUE(fs::exists(sleepProgram));
    // SetUp has already put a file there. A copy is used, not a link, so that the running program
    // is the file in the folder itself.
    fs::copy_file(sleepProgram, paths.Program_File, fs::copy_options::overwrite_existing);
    ::chmod(paths.Program_File.c_str(), 0755);
    const std::string oldProgram = read(paths.Program_File);

    EXPECT_FALSE(IsFileLocked(paths.Program_File)) << "nobody runs it yet";
    EXPECT_FALSE(IsFileLocked(folder / "absent"));
    // The program runs until the test ends it, however long the steps before the wait take (the
    // backup is flushed to disk, which on a busy disk takes its time).
    RunningProgram running(paths.Program_File, "3600");
    ASSERT_TRUE(running.started);
    // The exe entry appears once the new process has executed the file (or it ended, failing to).
    while (!IsFileLocked(paths.Program_File) && !running.ended)
        std::this_thread::yield();
    // The loop also stops when the process has ended, so this tells a running program from one
    // that failed to start.
    ASSERT_TRUE(IsFileLocked(paths.Program_File));
    EXPECT_FALSE(IsFileLocked(paths.New_File));

    // Without hooks the 30 s limit runs in real time; the three ticks below take far less.
    Swap swap(paths); // the real lock test and the real time of day
    ASSERT_FALSE(swap.Check_New_File());
    ASSERT_FALSE(swap.Make_Backup());
    swap.Start_Program_Wait();
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_EQ(swap.Program_Wait_Tick(), Wait_Result::Waiting)
            << "the install waits while the program runs";
    // Returns only after the process is reaped, so the very next tick finds the file free and
    // installs.
    running.End();
    ASSERT_EQ(swap.Program_Wait_Tick(), Wait_Result::Finished) << swap.Failure().Body;
    while (swap.New_File_Wait_Tick() == Wait_Result::Waiting) {
    }
    EXPECT_EQ(read(paths.Program_File), kNew);
    EXPECT_EQ(read(paths.Backup_File), oldProgram);
    EXPECT_FALSE(fs::exists(paths.New_File));
}

} // namespace
