// Whole-file reads, writes and copies through the target's temporary file, shared by every data file.
#include "store_files_fixture.h"

#include "platform/app_error.h"
#include "platform/text_file.h"
#include "store/lockouts_file.h"
#include "store/file_io_basics.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// Adds a listing of temporary files to the store fixture, so that a test can show that a save or
// copy, whether it succeeded or failed, left none behind.
class WholeFileTest : public StoreFilesTest {
  protected:
    // The temporary files in a folder of the program folder.
    QStringList tempFiles(const QString& folder) const {
        // System is needed to list a link whose target is gone, and Hidden to list names starting
        // with a dot. Without them a leftover of that kind would go unnoticed.
        return QDir(path(folder))
            .entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::System | QDir::Hidden);
    }
};

namespace {

// Runs the call and returns the AppError it throws (number -1 when it throws none).
template <class F> AppError thrownBy(F call) {
    // Only AppError is turned into a return value; an exception of another type leaves this
    // function and fails the test. The number -1 makes a comparison with an expected error number
    // fail when nothing was thrown.
    try {
        call();
    } catch (const AppError& e) {
        return e;
    }
    return AppError(-1, QString(), QString());
}

} // namespace

TEST(TempFilePath, SitsBesideTheTargetWithARandomTokenAndTheExtensionTmp) {
    struct Case {
        const char* target;
        const char* stem; // the temporary name is the stem, "." and a token, then ".tmp"
    };
    // Only the last extension of the file name is replaced. In "/p/my.folder/NoExtension" the dot
    // belongs to the folder, so the whole path is the stem, and a path with "\" keeps its
    // separator. A result looks like "/p/Data/Settings.", then thirteen characters, then ".tmp".
    const Case cases[] = {
        {"/p/Data/Settings.txt", "/p/Data/Settings"},
        {"/p/Data/User.Data", "/p/Data/User"},
        {"/p/Saves/Cricket 03-15-21 10-42 PM.save", "/p/Saves/Cricket 03-15-21 10-42 PM"},
        {"/p/Players/Players", "/p/Players/Players"},
        {"/p/my.folder/NoExtension", "/p/my.folder/NoExtension"},
        {"Data\\LockOut.txt", "Data\\LockOut"},
    };
    // The pattern is anchored at both ends, so whatever follows the stem must be exactly a dot,
    // thirteen lower-case letters or digits, and the extension.
    const QRegularExpression token(QStringLiteral("^\\.[0-9a-z]{13}\\.tmp$"));
    for (const Case& c : cases) {
        const QString first = File_IO::Temp_File_Path(QString::fromUtf8(c.target));
        const QString second = File_IO::Temp_File_Path(QString::fromUtf8(c.target));
        const QString stem = QString::fromUtf8(c.stem);
        for (const QString& temp : {first, second}) {
            // Must hold before going on, because cutting off stem.size() characters makes sense
            // only when the name begins with the stem.
            ASSERT_TRUE(temp.startsWith(stem)) << c.target << " -> " << temp.toStdString();
            EXPECT_TRUE(token.match(temp.mid(stem.size())).hasMatch())
                << c.target << " -> " << temp.toStdString();
        }
        EXPECT_NE(first, second) << "each write has a name of its own: " << c.target;
    }
}

TEST_F(WholeFileTest, WriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    writeFile("Data/Records.txt", {"old"});
    File_IO::Write_Whole_File(path("Data/Records.txt"), {"new 1", "new 2"}, "Save_Records");
    EXPECT_EQ(readFile("Data/Records.txt"), (QStringList{"new 1", "new 2"}));
    // The raw bytes are compared as well because reading by lines hides the line ends: each line,
    // the last included, ends in CR LF.
    EXPECT_EQ(bytes("Data/Records.txt"), QByteArray("new 1\r\nnew 2\r\n"));
    EXPECT_EQ(tempFiles("Data"), QStringList());

    // A target written with "\" and other capitals is the existing file.
    File_IO::Write_Whole_File(path("data\\RECORDS.txt"), {"third"}, "Save_Records");
    // Read back under the first spelling. Had the differently written path made a second file, the
    // two earlier lines would still be found here.
    EXPECT_EQ(readFile("Data/Records.txt"), QStringList{"third"});
    EXPECT_EQ(tempFiles("Data"), QStringList());
}

TEST_F(WholeFileTest, FailedWriteKeepsTheTargetAndNamesTheCaller) {
    writeFile("Data/Records.txt", {"old"});
    // The temporary file cannot be written.
    const auto previous = platform::setWriteFault([](const QString&) { return EIO; });
    // The call is handed over as a lambda so that it runs, and throws, inside the try block of
    // thrownBy.
    const AppError e =
        thrownBy([&] { File_IO::Write_Whole_File(path("Data/Records.txt"), {"new"}, "Save_Records"); });
    // The fault applies to the whole process, so it is taken out before the next part, where the
    // temporary file has to be written successfully.
    platform::setWriteFault(previous);
    EXPECT_EQ(e.number, kReplaceFileError);
    EXPECT_EQ(e.source, "Save_Records");
    // The message gives the file name without its folder. The system's own text for the error
    // differs between platforms, so it is fetched at run time rather than spelled out.
    EXPECT_EQ(e.description,
              QStringLiteral("Could not save Records.txt (system error %1: %2). The previous file was "
                             "kept.")
                  .arg(EIO)
                  .arg(QString::fromLocal8Bit(std::strerror(EIO))));
    EXPECT_EQ(readFile("Data/Records.txt"), QStringList{"old"});

    // A target that is a folder: the move fails, the temporary file is gone.
    QDir().mkpath(path("Data/Folder.txt"));
    // The temporary file is complete by the time the move fails, so this covers the clean-up after
    // a successful write, unlike the case above.
    EXPECT_EQ(thrownBy([&] { File_IO::Write_Whole_File(path("Data/Folder.txt"), {"x"}, "S"); }).number,
              kReplaceFileError);
    EXPECT_EQ(tempFiles("Data"), QStringList());
    EXPECT_TRUE(QFileInfo(path("Data/Folder.txt")).isDir());
}

TEST_F(WholeFileTest, CopyIsByteForByteAndWritable) {
    // The length 22 counts 21 characters plus the literal's closing zero byte, so it has to change
    // with the text. The content mixes line ends and holds a byte that is not valid UTF-8 here; a
    // copy that went through text lines would alter it.
    const QByteArray content("no line end\xE9\r\nsecond\n", 22);
    writeBytes("Players/PlayerStats.bak", content);
    // The source is made read-only so that a copy which took over its permissions would be caught
    // by the isWritable check.
    QFile::setPermissions(path("Players/PlayerStats.bak"), QFile::ReadOwner);
    File_IO::Copy_Whole_File(path("Players/PlayerStats.bak"), path("Players/Ann.stats"), "Create_STATS_File");
    EXPECT_EQ(bytes("Players/Ann.stats"), content);
    EXPECT_TRUE(QFileInfo(path("Players/Ann.stats")).isWritable());
    EXPECT_EQ(tempFiles("Players"), QStringList());
    // Gives the template its write permission back before the program folder is torn down.
    QFile::setPermissions(path("Players/PlayerStats.bak"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(WholeFileTest, ReadAndCopyErrorsNameTheFile) {
    // The copy target exists beforehand, so the check after the loop can show that a failed copy
    // left it alone.
    writeFile("Players/Ann.stats", {"kept"});
    struct Case {
        const char* name;
        std::function<void()> call;
        long number;
        const char* description;
    };
    // All three give error 53, and a folder counts as a file not found. A failed copy names its
    // source, None.bak, not the file it was to write. The lambdas capture by reference and run
    // later in this same scope.
    const Case cases[] = {
        {"read of a missing file", [&] { File_IO::Read_Whole_File(path("Data/Gone.txt"), "Load_X"); }, 53,
         "File not found (Gone.txt)"},
        {"read of a folder, which is no file", [&] { File_IO::Read_Whole_File(path("Data"), "Load_X"); }, 53,
         "File not found (Data)"},
        {"copy of a missing file",
         [&] { File_IO::Copy_Whole_File(path("Players/None.bak"), path("Players/Ann.stats"), "Load_X"); }, 53,
         "File not found (None.bak)"},
    };
    for (const Case& c : cases) {
        const AppError e = thrownBy(c.call);
        EXPECT_EQ(e.number, c.number) << c.name;
        EXPECT_EQ(e.source, "Load_X") << c.name;
        EXPECT_EQ(e.description, QString::fromUtf8(c.description)) << c.name;
    }
    EXPECT_EQ(readFile("Players/Ann.stats"), QStringList{"kept"});
    // Reading also finds an existing file whose folder and name are written with other capitals.
    EXPECT_EQ(File_IO::Read_Whole_File(path("players/ann.STATS"), "Load_X"), QStringList{"kept"});
}

TEST_F(WholeFileTest, WhatStandsAtAnOlderTemporaryNameIsNeitherFollowedNorRemoved) {
    // Earlier versions wrote through "<name>.tmp": what stands there now (another program's file, a
    // link) is not this writer's, so it stays as it is and is never written through.
    QTemporaryDir outside;
    // This file is never created by the test. If it exists after a write, the writer followed the
    // dangling link.
    const QString planted = outside.path() + "/planted.txt";
    const QString theirs = outside.path() + "/theirs.txt";
    struct Case {
        const char* name;
        const char* temp; // what stands at the older temporary name before the write
        std::function<void()> write;
        const char* target;
        QByteArray expected;
    };
    const Case cases[] = {
        {"written file", "Data/Records.tmp",
         [&] { File_IO::Write_Whole_File(path("Data/Records.txt"), {"new"}, "Save_Records"); },
         "Data/Records.txt", "new\r\n"},
        {"copied file", "Players/Ann.tmp",
         [&] { File_IO::Copy_Whole_File(path("Players/PlayerStats.bak"), path("Players/Ann.stats"), "C"); },
         "Players/Ann.stats", "template\r\n"},
    };
    writeFile("Data/Records.txt", {"old"});
    writeFile("Players/PlayerStats.bak", {"template"});
    for (const Case& c : cases) {
        // Each writer is run against each kind of obstacle, which makes six rounds in all.
        for (const char* kind : {"dangling link", "link to another file", "another writer's file"}) {
            const std::string row = std::string(c.name) + " / " + kind;
            // Clears what the round before left at this name, since QFile::link fails when the
            // name is taken. Removing a link removes the link itself, not the file it points to.
            QFile::remove(path(c.temp));
            {
                // The inner block closes the file, so its content is on disk before the writer
                // runs.
                QFile f(theirs);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write("theirs");
            }
            // The kind is a plain character pointer, so one side is made a std::string to compare
            // the text and not the addresses.
            const bool link = kind != std::string("another writer's file");
            if (kind == std::string("dangling link")) ASSERT_TRUE(QFile::link(planted, path(c.temp))) << row;
            else if (link)
                ASSERT_TRUE(QFile::link(theirs, path(c.temp))) << row;
            else
                writeFile(c.temp, {"their", "lines"});
            c.write();
            EXPECT_EQ(bytes(c.target), c.expected) << row;
            // If the link had been used as the temporary file and then moved over the target, the
            // target would now be a link itself.
            EXPECT_FALSE(QFileInfo(path(c.target)).isSymLink()) << row;
            // The older name must still hold the same kind of thing: a link stays a link and a
            // plain file stays a plain file.
            EXPECT_EQ(QFileInfo(path(c.temp)).isSymLink(), link) << row;
            if (!link) {
                EXPECT_EQ(readFile(c.temp), (QStringList{"their", "lines"})) << row;
            }
            EXPECT_FALSE(QFileInfo::exists(planted)) << row;
            QFile f(theirs);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The content would differ if the writer had followed the link to this file.
            EXPECT_EQ(f.readAll(), QByteArray("theirs")) << row;
        }
    }
}

TEST_F(WholeFileTest, TwoProgramsSavingOneFileAtOnceNeverSpoilIt) {
    // Two copies of the program in one folder on a file system without locks (where the folder's lock
    // lets both run) save one player's statistics over and over at the same time. Every save
    // succeeds and is whole: the file holds one program's lines or the other's, never an empty or a
    // mixed file, and neither leaves a temporary file behind.
    QStringList mine, theirs;
    // The two sets differ in each line, with numbers 0 to 59 on one side and 1000 to 1059 on the
    // other, so a file mixed from both matches neither.
    for (int i = 0; i < 60; ++i) {
        mine << QStringLiteral("'01|Games|Legs Played|%1|").arg(i);
        theirs << QStringLiteral("Cricket|Games|Legs Played|%1|").arg(1000 + i);
    }
    const QString target = path("Players/Alice.stats");
    // One save before the fork makes sure a file is there from the first read on, and supplies the
    // bytes to compare with.
    File_IO::Write_Whole_File(target, mine, "Update_Stats");
    const QByteArray mineBytes = bytes("Players/Alice.stats");
    constexpr int kSaves = 300;
    // Failures are counted instead of ending the loop, so both processes keep competing for all
    // 300 saves. The second argument runs after each save and may be empty.
    const auto saveAll = [&](const QStringList& lines, const std::function<void()>& between) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            try {
                File_IO::Write_Whole_File(target, lines, "Update_Stats");
            } catch (const std::exception&) {
                ++failed;
            }
            if (between) between();
        }
        return failed;
    };
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // The child leaves through _exit, so it runs no destructors or exit handlers and never reaches
    // TearDown, which would act on the folder the parent is still using. Its exit code is its only
    // report.
    if (other == 0) ::_exit(saveAll(theirs, {}) == 0 ? 0 : 1);
    // Built by hand because this process never writes the other set itself; the CR LF matches what
    // the writer puts after each line.
    QByteArray theirsBytes;
    for (const QString& line : theirs)
        theirsBytes += line.toLatin1() + "\r\n";
    int spoilt = 0;
    // Either content is right, since the other process may have saved in between. A file that is
    // gone or empty reads as no bytes and counts as spoilt.
    const int failed = saveAll(mine, [&] {
        const QByteArray now = bytes("Players/Alice.stats");
        if (now != mineBytes && now != theirsBytes) ++spoilt;
    });
    int status = 0;
    // Once the child has ended nobody writes any more, so the reads below see the final state.
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save of the other program succeeded";
    EXPECT_EQ(failed, 0) << "every save of this program succeeded";
    EXPECT_EQ(spoilt, 0) << "reads of the file that found neither program's lines";
    const QByteArray last = bytes("Players/Alice.stats");
    EXPECT_TRUE(last == mineBytes || last == theirsBytes);
    EXPECT_EQ(tempFiles("Players"), QStringList());
}
TEST_F(WholeFileTest, AFailedFirstSaveDoesNotClaimToHaveKeptAPreviousFile) {
    // Records.txt is missing and the disk is full: there was no previous file to keep.
    QFile::remove(path("Data/Records.txt"));
    // The fault returns the error number for any path, as a full disk would.
    const auto previous = platform::setWriteFault([](const QString&) { return ENOSPC; });
    const AppError e =
        thrownBy([&] { File_IO::Write_Whole_File(path("Data/Records.txt"), {"new"}, "Save_Records"); });
    platform::setWriteFault(previous);
    // The text depends on whether the target existed: here it ends with "The file was not
    // created." instead of saying that the previous file was kept.
    EXPECT_EQ(e.description,
              QStringLiteral("Could not save Records.txt: the disk is full (system error %1: %2). The file "
                             "was not created.")
                  .arg(ENOSPC)
                  .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_FALSE(QFileInfo::exists(path("Data/Records.txt")));
    EXPECT_EQ(tempFiles("Data"), QStringList());
}

TEST_F(WholeFileTest, AFlushThatFailsIsAFailedWrite) {
    // The disk reports an I/O error when the temporary file is flushed.
    const auto previous = platform::setSyncFault([](const QString& p) { return p.endsWith(".tmp") ? EIO : 0; });
    writeFile("Data/LockOut.txt", {"Player Setup: False"});
    writeFile("Players/Ann.stats", {"kept"});

    // Save_Lockouts does not let the error through: it reports it once and returns false, while
    // Copy_Whole_File below throws it to its caller.
    EXPECT_FALSE(File_IO::Save_Lockouts());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].procedure, "Save_Lockouts in File_IO");
    EXPECT_EQ(errors[0].number, kReplaceFileError);
    EXPECT_EQ(errors[0].description,
              QStringLiteral("Could not save LockOut.txt (system error %1: %2). The previous file was kept.")
                  .arg(EIO)
                  .arg(QString::fromLocal8Bit(std::strerror(EIO))));
    // The flush comes before the move, so when it fails the target has not been touched yet.
    EXPECT_EQ(readFile("Data/LockOut.txt"), QStringList{"Player Setup: False"});
    EXPECT_EQ(tempFiles("Data"), QStringList());

    const AppError e = thrownBy(
        [&] { File_IO::Copy_Whole_File(path("Players/PlayerStats.bak"), path("Players/Ann.stats"), "C"); });
    EXPECT_EQ(e.number, kReplaceFileError);
    EXPECT_EQ(readFile("Players/Ann.stats"), QStringList{"kept"});
    EXPECT_EQ(tempFiles("Players"), QStringList());

    // From here on flushing works again. The save that follows shows that the failed one left
    // nothing behind that blocks the next.
    platform::setSyncFault(previous);
    EXPECT_TRUE(File_IO::Save_Lockouts());
}

TEST_F(WholeFileTest, ASaveThatCannotBeWrittenSaysWhichFileAndWhy) {
    // The temporary file cannot be written: the disk is full, read-only, or the folder is not ours.
    struct Case {
        int error;
        const char* cause;
    };
    // Each system error adds its cause after the file name. EACCES and EPERM share one text, and
    // EIO has none, so its message goes straight from the name to the bracket.
    const Case cases[] = {
        {ENOSPC, ": the disk is full"},
        {EDQUOT, ": the disk quota is used up"},
        {EROFS, ": the disk is read-only"},
        {EACCES, ": there is no permission to write in its folder"},
        {EPERM, ": there is no permission to write in its folder"},
        {EIO, ""},
    };
    writeFile("Data/LockOut.txt", {"Player Setup: False"});
    writeFile("Players/Ann.stats", {"kept"});
    for (const Case& c : cases) {
        // Only paths ending in ".tmp" get the error; returning 0 lets other writes through. The
        // lambda refers to the current case, so it is taken out again at the end of each round.
        const auto previous = platform::setWriteFault([&](const QString& p) { return p.endsWith(".tmp") ? c.error : 0; });
        // Each failed save adds one entry, so without this the count below would be 2 in the
        // second round.
        errors.clear();
        EXPECT_FALSE(File_IO::Save_Lockouts()) << c.error;
        // For a full disk this reads "Could not save LockOut.txt: the disk is full (system error",
        // followed by the number and the system's text.
        const QString expected = QStringLiteral("Could not save LockOut.txt%1 (system error %2: %3). The previous "
                                                "file was kept.")
                                     .arg(QLatin1String(c.cause))
                                     .arg(c.error)
                                     .arg(QString::fromLocal8Bit(std::strerror(c.error)));
        ASSERT_EQ(errors.size(), 1) << c.error;
        EXPECT_EQ(errors[0].procedure, "Save_Lockouts in File_IO");
        EXPECT_EQ(errors[0].number, kReplaceFileError);
        EXPECT_EQ(errors[0].description, expected);
        EXPECT_EQ(readFile("Data/LockOut.txt"), QStringList{"Player Setup: False"});
        EXPECT_EQ(tempFiles("Data"), QStringList());

        // A copy over a file (a template over a player's file) names the file it was to replace.
        const AppError e = thrownBy(
            [&] { File_IO::Copy_Whole_File(path("Players/PlayerStats.bak"), path("Players/Ann.stats"), "C"); });
        EXPECT_EQ(e.number, kReplaceFileError);
        // The message must be the same apart from the name. It is replaced in a copy because
        // replace() changes the string it is called on.
        EXPECT_EQ(e.description, QString(expected).replace("LockOut.txt", "Ann.stats"));
        EXPECT_EQ(readFile("Players/Ann.stats"), QStringList{"kept"});
        platform::setWriteFault(previous);
    }
    // With the last fault gone, the same save goes through.
    EXPECT_TRUE(File_IO::Save_Lockouts());
}
