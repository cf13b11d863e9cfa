// Merging data files with their templates at start-up.
#include "store_files_fixture.h"

#include "games/x01/x01_settings.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/settings_file.h"
#include "support/thread_refusal.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray lfBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + '\n';
    return out;
}

QByteArray crlfBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

QByteArray crBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + '\r';
    return out;
}

// The last line without a line ending.
QByteArray openEndBytes(const QStringList& lines) {
    QByteArray out = crlfBytes(lines);
    out.chop(2);
    return out;
}

// Takes every free file handle of this process, under a limit of open files just above those in
// use, and gives back the number asked for; all is as it was when it goes.
class File_Handle_Squeeze {
  public:
    explicit File_Handle_Squeeze(int free) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int highest = 0;
        for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
            highest = std::max(highest, fd.toInt());
        rlimit low = saved_;
        low.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, rlim_t(highest) + 16);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken_.push_back(fd);
        for (int i = 0; i < free && !taken_.empty(); ++i) {
            ::close(taken_.back());
            taken_.pop_back();
        }
    }
    ~File_Handle_Squeeze() {
        for (int fd : taken_)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }
    File_Handle_Squeeze(const File_Handle_Squeeze&) = delete;
    File_Handle_Squeeze& operator=(const File_Handle_Squeeze&) = delete;

  private:
    rlimit saved_{};
    std::vector<int> taken_;
};

struct MergeCase {
    const char* name;
    QStringList templ;
    QStringList user;
    char separator;
    int keyFields;
    int keptFields;
    bool rewritten;
    QStringList expected; // ignored when not rewritten: the user's bytes must stay as they were
};

const MergeCase kMergeCases[] = {
    {"equal to the template",
     {"[A]", "K: 1", "", "[B]", "J: 2"},
     {"[A]", "K: 1", "", "[B]", "J: 2"},
     ':',
     1,
     0,
     false,
     {}},
    {"same lines in another order",
     {"[A]", "K: 1", "L: 2", "", "[B]", "J: 2"},
     {"[B]", "J: 5", "[A]", "L: 7", "K: 3"},
     ':',
     1,
     0,
     false,
     {}},
    {"extra keys and extra sections",
     {"[A]", "K: 1"},
     {"; my notes", "[A]", "K: 4", "Mine: x", "", "[Own]", "Z: 9"},
     ':',
     1,
     0,
     false,
     {}},
    {"new key in a section",
     {"; comment", "[Cricket]", "Graph: Line", "Rounds: 20", "New Key: 5", "  ", "[Golf]", "Holes: 18"},
     {"[Golf]", "Holes: 9", "[Cricket]", "graph : Bar", "Extra: 1", "Rounds: 15", "", "[Mine]", "Own: x"},
     ':',
     1,
     0,
     true,
     {"; comment", "[Cricket]", "graph : Bar", "Rounds: 15", "New Key: 5", "Extra: 1", "", "[Golf]",
      "Holes: 9", "", "[Mine]", "Own: x"}},
    {"key twice in the template, once in the file",
     {"[A]", "K: 1", "K: 2"},
     {"[A]", "K: 9"},
     ':',
     1,
     0,
     true,
     {"[A]", "K: 9", "K: 2"}},
    {"lines before the first section pair only there",
     {"Top: 1", "Other: 2", "[S]", "Top: 3"},
     {"Mine: 7", "Top: 4", "[S]", "Top: 8", "New: z"},
     ':',
     1,
     0,
     true,
     {"Top: 4", "Other: 2", "Mine: 7", "[S]", "Top: 8", "New: z"}},
    {"user section after a blank line needs no second one",
     {"[A]", "K: 1", "N: 2", ""},
     {"[A]", "K: 1", "[B]", "J: 2"},
     ':',
     1,
     0,
     true,
     {"[A]", "K: 1", "N: 2", "", "[B]", "J: 2"}},
    {"user key of an unknown section keeps it",
     {"[A]", "K: 1", "N: 2"},
     {"[Z]", "Q: 1", "[A]", "K: 1"},
     ':',
     1,
     0,
     true,
     {"[A]", "K: 1", "N: 2", "", "[Z]", "Q: 1"}},
    {"statistics label taken from the template",
     {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"},
     {"'01|Games|Old Label|12|", "'01|Wins|Legs Won|3|", "Broken|x|"},
     '|',
     2,
     3,
     true,
     {"'01|Games|Legs Played|12|", "'01|Wins|Legs Won|3|", "Broken|x|"}},
    {"statistics with the template's labels",
     {"'01|Games|Legs Played|0|"},
     {"'01|Games|Legs Played|12|"},
     '|',
     2,
     3,
     false,
     {}},
    {"statistics line with fewer than three fields",
     {"'01|Games|Legs Played|0|"},
     {"'01|Games|"},
     '|',
     2,
     3,
     false,
     {}},
    {"keys in another case and with blanks, in the template's order",
     {"[Cricket]", "Graph: Line", "Rounds: 20"},
     {"[cricket] ", "graph : Bar", "ROUNDS: 15"},
     ':',
     1,
     0,
     false,
     {}},
    {"key twice in both files",
     {"[A]", "K: 1", "K: 2"},
     {"[A]", "K: 8", "K: 9"},
     ':',
     1,
     0,
     false,
     {}},
    {"lines without a key are no partners",
     {"[A]", "K: 1", "; note"},
     {"; other note", "[A]", "", "   : blank key", ": first column", "K: 4"},
     ':',
     1,
     0,
     false,
     {}},
    {"an empty line before a key that differs from the template's only in its first letter",
     {"K: 1", "AB: 2"},
     {"K: 1", "", "XAB: 5"},
     ':',
     1,
     0,
     true,
     {"K: 1", "AB: 2", "XAB: 5"}},
    {"a blank before a bracket opens a section in the template only",
     {"A: 1", " [x]: 1"},
     {"A: 1", " [x]: 1"},
     ':',
     1,
     0,
     true,
     {"A: 1", " [x]: 1"}},
    {"statistics with extra fields after the value",
     {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"},
     {"'01|Games|Legs Played|12|note|", "'01|Wins|Legs Won|3|"},
     '|',
     2,
     3,
     false,
     {}},
    {"statistics key in another case keeps the user's key, takes the label",
     {"'01|Games|Legs Played|0|"},
     {"'01|GAMES|Legs Played|12|"},
     '|',
     2,
     3,
     true,
     {"'01|Games|Legs Played|12|"}},
    {"achievements gain a missing number",
     {"01: False", "02: False", "03: False"},
     {"01: True", "03: True"},
     ':',
     1,
     0,
     true,
     {"01: True", "02: False", "03: True"}},
};

} // namespace

using MergeTest = StoreFilesTest;

TEST_F(MergeTest, MergesFileWithTemplate) {
    // Every line ending the files may have: the outcome never depends on it.
    const std::pair<const char*, QByteArray (*)(const QStringList&)> endings[] = {
        {"LF", lfBytes}, {"CR LF", crlfBytes}, {"CR", crBytes}, {"no final line ending", openEndBytes}};
    for (const MergeCase& c : kMergeCases) {
        for (const auto& [ending, toBytes] : endings) {
            const std::string name = std::string(c.name) + " (" + ending + ")";
            writeBytes("Data/T.bak", crlfBytes(c.templ));
            const QByteArray userBytes = toBytes(c.user);
            writeBytes("Data/T.txt", userBytes);
            const bool rewritten = File_IO::Merge_Defaults(path("Data/T.txt"), path("Data/T.bak"),
                                                           QLatin1Char(c.separator), c.keyFields, c.keptFields);
            EXPECT_EQ(rewritten, c.rewritten) << name;
            if (c.rewritten)
                EXPECT_EQ(bytes("Data/T.txt"), crlfBytes(c.expected)) << name;
            else
                EXPECT_EQ(bytes("Data/T.txt"), userBytes) << name;
            EXPECT_TRUE(QDir(path("Data")).entryList({"*.tmp"}, QDir::Files).isEmpty()) << name;
            EXPECT_TRUE(errors.isEmpty()) << name;
        }
    }
}

TEST_F(MergeTest, MissingFileBecomesByteCopyOfTemplate) {
    const QByteArray templ = "; shipped\r\n[A]\r\nK: 1\r\n\r\n  \r\n";
    writeBytes("Data/T.bak", templ);
    EXPECT_TRUE(File_IO::Merge_Defaults(path("Data/T.txt"), path("Data/T.bak"), ':', 1, 0));
    EXPECT_EQ(bytes("Data/T.txt"), templ);
}

TEST_F(MergeTest, MissingTemplateCreatesNothing) {
    EXPECT_FALSE(File_IO::Merge_Defaults(path("Data/T.txt"), path("Data/T.bak"), ':', 1, 0));
    EXPECT_FALSE(QFileInfo::exists(path("Data/T.txt")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MergeTest, FailedWriteKeepsFileAndReportsIt) {
    writeFile("Data/Settings.bak", {"[A]", "K: 1", "N: 2"});
    writeFile("Data/Settings.txt", {"[A]", "K: 5"});
    const QByteArray before = bytes("Data/Settings.txt");
    // The temporary file cannot be written.
    const auto previous = platform::setWriteFault([](const QString&) { return ENOSPC; });
    EXPECT_FALSE(File_IO::Merge_Defaults(path("Data/Settings.txt"), path("Data/Settings.bak"), ':', 1, 0));
    platform::setWriteFault(previous);
    EXPECT_EQ(bytes("Data/Settings.txt"), before);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].procedure, "Merge_Defaults (Settings.txt) in File_IO");
}

TEST_F(MergeTest, StartUpMergeCreatesDataFilesAndMergesPlayers) {
    // Shipped program folder: every merged data file is created from its template.
    File_IO::Merge_All_Defaults();
    for (const char* name : {"Settings", "Sounds", "LockOut", "Backgrounds", "Records"})
        EXPECT_EQ(bytes(QStringLiteral("Data/%1.txt").arg(name)),
                  bytes(QStringLiteral("Data/%1.bak").arg(name)))
            << name;

    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    writeFile("Players/Ann.stats", {"'01|Games|Old|4|"});
    writeFile("Players/Ann.Achievements", {"02: True"});
    writeFile("Players/Bob.STATS", {"'01|Games|Legs Played|1|", "'01|Wins|Legs Won|1|"});
    File_IO::Merge_Player_Files();
    EXPECT_EQ(readFile("Players/Ann.stats"),
              (QStringList{"'01|Games|Legs Played|4|", "'01|Wins|Legs Won|0|"}));
    EXPECT_EQ(readFile("Players/Ann.Achievements"), (QStringList{"01: False", "02: True"}));
    EXPECT_EQ(readFile("Players/Bob.STATS"),
              (QStringList{"'01|Games|Legs Played|1|", "'01|Wins|Legs Won|1|"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MergeTest, PlayerFilesMergeInListOrderAndSkipHiddenFilesAndFolders) {
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    // Three files that need a rewrite and cannot get one (their temporary files cannot be written,
    // each for a fault of its own):
    // their errors come in the order of the list, statistics first, each kind by name without regard
    // to case.
    writeFile("Players/C.stats", {"'01|Games|Legs Played|1|"});
    writeFile("Players/b.stats", {"'01|Games|Legs Played|2|"});
    writeFile("Players/a.Achievements", {"01: True"});
    const auto previous =
        platform::setWriteFault([](const QString& p) { return p.endsWith(".tmp") ? EIO : 0; });
    // Neither a hidden file nor a folder is merged.
    writeFile("Players/.hidden.stats", {"'01|Games|Legs Played|3|"});
    QDir().mkpath(path("Players/Folder.Achievements"));
    const QByteArray hidden = bytes("Players/.hidden.stats");

    File_IO::Merge_Player_Files();
    platform::setWriteFault(previous);
    EXPECT_EQ(procedures(), (QStringList{"Merge_Defaults (b.stats) in File_IO", "Merge_Defaults (C.stats) in File_IO",
                                         "Merge_Defaults (a.Achievements) in File_IO"}));
    EXPECT_EQ(bytes("Players/.hidden.stats"), hidden);
    EXPECT_TRUE(QFileInfo(path("Players/Folder.Achievements")).isDir());
}

TEST_F(MergeTest, PlayerFilesLookedAtAheadServeOnlyTheirOwnFolder) {
    const QStringList templ{"'01|Games|Legs Played|0|"};
    const QStringList old{"'01|Games|Old Label|4|"};
    const QStringList merged{"'01|Games|Legs Played|4|"};
    writeFile("Players/PlayerStats.bak", templ);
    writeFile("Players/Ann.stats", old);
    File_IO::Start_Checking_Player_Files();

    // The program folder changes before the merge: the other folder is merged, this one is not.
    QTemporaryDir other;
    ASSERT_TRUE(copyTree(QStringLiteral(VANTOREL_ASSETS_DIR), other.path()));
    ASSERT_TRUE(platform::writeTextLines(other.filePath("Players/PlayerStats.bak"), templ));
    ASSERT_TRUE(platform::writeTextLines(other.filePath("Players/Bob.stats"), old));
    platform::setAppPath(other.path());
    File_IO::Merge_Player_Files();
    EXPECT_EQ(platform::readTextLines(other.filePath("Players/Bob.stats")), merged);

    platform::setAppPath(dir.path());
    EXPECT_EQ(readFile("Players/Ann.stats"), old);
    File_IO::Start_Checking_Player_Files();
    File_IO::Merge_Player_Files();
    EXPECT_EQ(readFile("Players/Ann.stats"), merged);
    EXPECT_TRUE(errors.isEmpty());
}

// Starts of the players' merge that record what they found, and the player files each start read.
class MergeRecordTest : public MergeTest {
  protected:
    void SetUp() override {
        MergeTest::SetUp();
        writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
        writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            writeFile(QStringLiteral("Players/%1.stats").arg(name),
                      {"'01|Games|Legs Played|4|", "'01|Wins|Legs Won|1|"});
            writeFile(QStringLiteral("Players/%1.Achievements").arg(name), {"01: True", "02: False"});
        }
        previousFault = platform::setReadFault([this](const QString& path) {
            const QString name = QFileInfo(path).fileName();
            if (name.endsWith(".stats") || name.endsWith(".Achievements")) {
                const std::lock_guard<std::mutex> hold(readLock);
                read.insert(name);
            }
            return 0;
        });
    }
    void TearDown() override {
        platform::setReadFault(previousFault);
        MergeTest::TearDown();
    }
    // One start's merge of the players' files, as the program runs it (the check made ahead, then
    // the merge): the names of the player files it read.
    QSet<QString> start() {
        read.clear();
        File_IO::Start_Checking_Player_Files();
        File_IO::Merge_Player_Files();
        return read;
    }
    std::mutex readLock;
    QSet<QString> read;
    platform::Read_Fault previousFault;
};

TEST_F(MergeRecordTest, AStartAfterNoChangeReadsNoPlayerFileAndEveryChangeIsSeen) {
    // The files look an hour old to the program's clock: their stamps are kept.
    platform::ScopedFixedClock later(QDateTime::currentDateTime().addSecs(3600));
    EXPECT_EQ(start().size(), 6) << "the first start reads every file and records them";
    EXPECT_EQ(start(), QSet<QString>());
    struct Case {
        const char* name;
        std::function<void()> change;
        QSet<QString> read;
    };
    const Case cases[] = {
        {"a hand edit in place that keeps the size and the time of the last change",
         [&] {
             const QByteArray name = QFile::encodeName(path("Players/Ann.stats"));
             struct stat before {};
             ASSERT_EQ(::stat(name.constData(), &before), 0);
             QFile f(path("Players/Ann.stats"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite)); // no truncation: the same file, the same size
             f.write("'01|Games|Lags Plxyed|4|");
             f.close();
             const timespec times[2] = {before.st_atim, before.st_mtim}; // to the nanosecond
             ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
         },
         {"Ann.stats"}},
        {"a new player's file",
         [&] { writeFile("Players/Dee.stats", {"'01|Games|Legs Played|2|"}); },
         {"Dee.stats"}},
        {"a file removed", [&] { QFile::remove(path("Players/Bob.Achievements")); }, {}},
        {"a new statistics template",
         [&] {
             writeFile("Players/PlayerStats.bak",
                       {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|", "'01|Best|Best Leg|0|"});
         },
         {"Ann.stats", "Bob.stats", "Cy.stats", "Dee.stats"}},
        {"a record cut short (the program stopped while writing it)",
         [&] {
             QByteArray record = bytes("Data/MergeCheck.dat");
             record.chop(1);
             record.truncate(record.lastIndexOf('\n') + 1); // without its last line
             writeBytes("Data/MergeCheck.dat", record);
         },
         {"Ann.stats", "Bob.stats", "Cy.stats", "Dee.stats", "Ann.Achievements", "Cy.Achievements"}},
        {"a damaged record",
         [&] {
             writeFile("Data/MergeCheck.dat", {"Vantorel merge check 1", "stats x"});
         },
         {"Ann.stats", "Bob.stats", "Cy.stats", "Dee.stats", "Ann.Achievements", "Cy.Achievements"}},
        {"no record",
         [&] { QFile::remove(path("Data/MergeCheck.dat")); },
         {"Ann.stats", "Bob.stats", "Cy.stats", "Dee.stats", "Ann.Achievements", "Cy.Achievements"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(start(), c.read) << c.name;
        EXPECT_TRUE(errors.isEmpty()) << c.name;
        start(); // reads what the merge rewrote: a file just written is too recent to record
        EXPECT_EQ(start(), QSet<QString>()) << c.name << ": a later start";
    }
    // Every change was merged as ever.
    const QStringList stats{"'01|Games|Legs Played|4|", "'01|Wins|Legs Won|1|", "'01|Best|Best Leg|0|"};
    EXPECT_EQ(readFile("Players/Ann.stats"), stats);
    EXPECT_EQ(readFile("Players/Dee.stats"),
              (QStringList{"'01|Games|Legs Played|2|", "'01|Wins|Legs Won|0|", "'01|Best|Best Leg|0|"}));
}

TEST_F(MergeRecordTest, FilesChangedWithinTheLastSecondsAreReadAtEveryStart) {
    // To the program's clock the files were written just now: a change within the same tick of the
    // file system's clock could leave a stamp as it was, so no stamp is trusted yet.
    platform::ScopedFixedClock now(QDateTime::currentDateTime());
    const QSet<QString> all{"Ann.stats",        "Bob.stats",        "Cy.stats",
                            "Ann.Achievements", "Bob.Achievements", "Cy.Achievements"};
    EXPECT_EQ(start(), all);
    EXPECT_EQ(start(), all);
    // Once they are older, the next start records them and the one after reads none.
    now->advanceMs(3600 * 1000);
    EXPECT_EQ(start(), all);
    EXPECT_EQ(start(), QSet<QString>());
}

TEST(MergeHelpers, KeysSeparatorsAndMergedLines) {
    EXPECT_EQ(File_IO::Nth_Separator("a|b|c|", '|', 2), 4);
    EXPECT_EQ(File_IO::Nth_Separator("a|b", '|', 2), 0);
    EXPECT_EQ(File_IO::Nth_Separator("a|b", '|', 0), 0);

    struct KeyCase {
        const char* line;
        char sep;
        int fields;
        const char* key;
    };
    const KeyCase keys[] = {
        {" [Cricket] ", ':', 1, ""},                                  // not a section line: no colon, no key
        {"[Cricket] ", ':', 1, "[cricket]"},                          // section line: trimmed, lower case
        {"Dart In : S", ':', 1, "dart in"},  {": value", ':', 1, ""}, // separator in the first column
        {"no separator", ':', 1, ""},        {"'01|Games|Label|3|", '|', 2, "'01|games"},
        {"C:\\path: x", ':', 1, "c"},
    };
    for (const KeyCase& k : keys)
        EXPECT_EQ(File_IO::Merge_Key_Of(k.line, k.sep, k.fields), QString(k.key)) << k.line;

    EXPECT_EQ(File_IO::Merge_Line_Values("a|b|New|0|", "a|b|Old|7|x", '|', 3), "a|b|New|7|x");
    EXPECT_EQ(File_IO::Merge_Line_Values("a|b|New|0|", "a|b|", '|', 3), "a|b|");
    EXPECT_EQ(File_IO::Merge_Line_Values("K: 1", "k : 2", ':', 0), "k : 2");
}

TEST_F(MergeTest, AByteOrderMarkBeforeTheFirstLineLosesNothing) {
    // Some editors save with a UTF-8 byte-order mark. The first section and the first figure are
    // the user's as before, whether the file also needs the template's new keys or not, and a file
    // that is rewritten is written without the mark.
    QStringList settings = readFile("Data/Settings.bak");
    ASSERT_EQ(settings.value(1), "Default '01: 501");
    settings[1] = "Default '01: 701";
    for (bool older : {false, true}) {
        QStringList user = settings;
        if (older) user.removeAt(2); // written before "Dart In" was known
        writeBytes("Data/Settings.txt", "\xEF\xBB\xBF" + crlfBytes(user));
        errors.clear();
        File_IO::Merge_All_Defaults();
        File_IO::Load_Settings();
        EXPECT_EQ(X01_Defaults().Start_Value, 701) << older;
        const QStringList merged = readFile("Data/Settings.txt");
        EXPECT_EQ(merged.count("Default '01: 701"), 1) << older;
        EXPECT_EQ(merged.filter("Default '01").size(), 1) << older;
        if (older) {
            EXPECT_EQ(merged, settings);
            EXPECT_FALSE(bytes("Data/Settings.txt").startsWith("\xEF\xBB\xBF"));
        }
        EXPECT_TRUE(errors.isEmpty()) << older;
    }

    // A player's statistics keep their first line's figure; the merge goes on from there.
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|", "'01|Loses|Legs Lost|0|"});
    for (bool older : {false, true}) {
        QStringList user{"'01|Games|Legs Played|12|", "'01|Wins|Legs Won|7|", "'01|Loses|Legs Lost|5|"};
        if (older) user.removeLast();
        writeBytes("Players/Ann.stats", "\xEF\xBB\xBF" + crlfBytes(user));
        File_IO::Merge_Player_Files();
        EXPECT_EQ(readFile("Players/Ann.stats"),
                  (QStringList{"'01|Games|Legs Played|12|", "'01|Wins|Legs Won|7|",
                               older ? "'01|Loses|Legs Lost|0|" : "'01|Loses|Legs Lost|5|"}))
            << older;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MergeTest, APlayerFileNameThatIsNotUtf8IsLeftAloneAndReportedOnce) {
    // "José" as an older system wrote it (Latin-1): no text name leads to these files, so no copy
    // of the template appears under a lossy name; the files stay as they are, told once.
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    const QString folder = path("Players") + '/';
    const QByteArray stats = QFile::encodeName(folder) + "Jos\xE9.stats";
    const QByteArray achievements = QFile::encodeName(folder) + "Jos\xE9.Achievements";
    // Removed through their bytes at the end, however the test ends: the temporary folder's own
    // clean-up reads the names as UTF-8 text, cannot name these files and so leaves the folder.
    struct Remove_By_Bytes {
        std::vector<QByteArray> names;
        ~Remove_By_Bytes() {
            for (const QByteArray& name : names)
                std::remove(name.constData());
        }
    } removeAtEnd{{stats, achievements}};
    for (const QByteArray& name : {stats, achievements}) {
        QFile f(QFile::decodeName(name)); // cannot name it: written through the bytes
        FILE* raw = std::fopen(name.constData(), "wb");
        ASSERT_NE(raw, nullptr);
        std::fputs("'01|Games|Old Label|4|\r\n", raw);
        std::fclose(raw);
    }
    writeFile("Players/Ann.stats", {"'01|Games|Legs Played|3|"});
    const QStringList before = QDir(path("Players")).entryList(QDir::Files, QDir::Name);

    for (int start = 0; start < 2; ++start) {
        errors.clear();
        File_IO::Merge_Player_Files();
        platform::waitForReplacedFilesGone();
        EXPECT_EQ(QDir(path("Players")).entryList(QDir::Files, QDir::Name), before) << "no file appeared";
        ASSERT_EQ(errors.size(), 1) << start;
        EXPECT_EQ(errors[0].procedure, "Merge_Player_Files in File_IO");
        EXPECT_EQ(errors[0].number, 52);
        EXPECT_EQ(errors[0].description,
                  QString::fromUtf8("Bad file name or number (Players/Jos\u00e9.Achievements, Players/Jos\u00e9.stats: "
                                    "the names are not UTF-8 text; the files were left as they are)"));
    }
    for (const QByteArray& name : {stats, achievements}) {
        FILE* raw = std::fopen(name.constData(), "rb");
        ASSERT_NE(raw, nullptr);
        char line[64] = {};
        EXPECT_NE(std::fgets(line, sizeof line, raw), nullptr);
        std::fclose(raw);
        EXPECT_STREQ(line, "'01|Games|Old Label|4|\r\n");
    }
    // The other players are merged as ever.
    EXPECT_EQ(readFile("Players/Ann.stats"), (QStringList{"'01|Games|Legs Played|3|", "'01|Wins|Legs Won|0|"}));
}

TEST_F(MergeTest, OnlyRegularFilesAreReadAsDataFiles) {
    // A FIFO would wait for a writer for ever and a device would never end: both are reported as
    // files that cannot be read, and the start goes on. A link to a regular file still counts.
    writeFile("Data/Settings.bak", {"[A]", "K: 1"});
    writeFile("Data/Real.txt", {"[A]", "K: 5"});
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }},
        {"link to /dev/zero", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        {"link to /dev/urandom", [](const QString& p) { return QFile::link("/dev/urandom", p); }},
    };
    for (const Case& c : cases) {
        QFile::remove(path("Data/Settings.txt"));
        ASSERT_TRUE(c.make(path("Data/Settings.txt"))) << c.name;
        errors.clear();
        File_IO::Merge_All_Defaults();
        File_IO::Load_Settings();
        ASSERT_EQ(errors.size(), 2) << c.name;
        EXPECT_EQ(errors[0].procedure, "Merge_Defaults (Settings.txt) in File_IO") << c.name;
        EXPECT_EQ(errors[0].description, "Path/File access error (Settings.txt: not a regular file)")
            << c.name;
        EXPECT_EQ(errors[1].procedure, "Load_Settings in File_IO") << c.name;
        EXPECT_EQ(errors[1].description, "Path/File access error (Settings.txt: not a regular file)")
            << c.name;
        EXPECT_FALSE(QFileInfo(path("Data/Settings.txt")).isFile() && !QFileInfo(path("Data/Settings.txt")).isSymLink())
            << c.name << ": left as it was";
    }
    QFile::remove(path("Data/Settings.txt"));
    ASSERT_TRUE(QFile::link(path("Data/Real.txt"), path("Data/Settings.txt")));
    EXPECT_EQ(platform::readTextLines(path("Data/Settings.txt")), (QStringList{"[A]", "K: 5"}));
}

TEST_F(MergeTest, AFileThatCannotBeReadIsReportedWithTheCause) {
    writeFile("Data/Settings.bak", {"[A]", "K: 1"});
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* cause;
    };
    const Case cases[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; },
         "not a regular file"},
        {"larger than any data file",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(platform::kMaxDataFileBytes + 1);
         },
         "too large"},
        {"no permission to read",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.write("[A]\r\n") > 0 && f.setPermissions({});
         },
         "no permission to read it"},
    };
    for (const Case& c : cases) {
        QFile::remove(path("Data/Settings.txt"));
        ASSERT_TRUE(c.make(path("Data/Settings.txt"))) << c.name;
        if (c.cause == std::string("no permission to read it") && ::geteuid() == 0)
            continue; // root reads all
        errors.clear();
        File_IO::Load_Settings();
        ASSERT_EQ(errors.size(), 1) << c.name;
        EXPECT_EQ(errors[0].number, 75) << c.name;
        EXPECT_EQ(errors[0].description,
                  QStringLiteral("Path/File access error (Settings.txt: %1)").arg(c.cause))
            << c.name;
    }
    // Out of file handles: the cause is named too.
    writeFile("Data/Settings.txt", {"[A]", "K: 5"});
    errors.clear();
    {
        const File_Handle_Squeeze none(0);
        File_IO::Load_Settings();
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].description, "Path/File access error (Settings.txt: too many open files)");
}

TEST_F(MergeTest, RunningOutOfFileHandlesIsOneMessageAndTheStartGoesOnUnmerged) {
    // 300 players written by an older version, all to be merged, while the program can open no more
    // files: from the start (under a real limit, where not even the players' folder can be listed,
    // or where every file is refused so) or part-way. One message says so, whatever the number of
    // files; every file is left whole, and the next start with handles to spare merges them all.
    // (Only the first case takes the handles themselves: the sanitizers need some for their own
    // checks of the errors the other cases throw.)
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    constexpr int kPlayers = 300;
    const QStringList oldStats{"'01|Games|Legs Played|7|"};
    const QStringList merged{"'01|Games|Legs Played|7|", "'01|Wins|Legs Won|0|"};
    for (int i = 0; i < kPlayers; ++i) {
        const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(name + ".stats", oldStats);
        writeFile(name + ".Achievements", {"02: True"});
    }
    const QString tooMany = QStringLiteral(
        "Too many files (the system lets Vantorel open no more files at once, so the start-up merge stopped; "
        "the files not merged yet were left as they are and are merged at the next start)");
    // Every open of a file fails as at the limit, or every one of the players' after the first so many
    // (the quick checks read each file once, then the full merges begin).
    const auto refusing = [](int fromOpen) {
        auto opens = std::make_shared<std::atomic<int>>(0);
        return platform::setReadFault([opens, fromOpen](const QString& path) {
            if (!path.contains(QLatin1String("/Players/P"))) return fromOpen == 0 ? EMFILE : 0;
            return ++*opens > fromOpen ? EMFILE : 0;
        });
    };
    struct Case {
        const char* name;
        std::function<void()> merge;
        const char* procedure;
        bool partWay = false; // some files merged before, the others left
    };
    const Case cases[] = {
        {"the players' merge, no handle free",
         [] {
             const File_Handle_Squeeze squeeze(0);
             File_IO::Merge_Player_Files();
         },
         "Merge_Player_Files in File_IO"},
        {"the whole start-up merge, no file can be opened",
         [&] {
             const auto previous = refusing(0);
             File_IO::Merge_All_Defaults();
             platform::setReadFault(previous);
         },
         "Merge_All_Defaults in File_IO"},
        {"the players' merge, out of handles part-way",
         [&] {
             const auto previous = refusing(2 * kPlayers + 100);
             File_IO::Merge_Player_Files();
             platform::setReadFault(previous);
         },
         "Merge_Player_Files in File_IO", true},
    };
    for (const Case& c : cases) {
        errors.clear();
        c.merge();
        ASSERT_EQ(errors.size(), 1) << c.name;
        EXPECT_EQ(errors[0].procedure, QLatin1String(c.procedure)) << c.name;
        EXPECT_EQ(errors[0].number, 67) << c.name;
        EXPECT_EQ(errors[0].description, tooMany) << c.name;
        int mergedFiles = 0;
        for (int i = 0; i < kPlayers; ++i) {
            const QStringList lines =
                readFile(QStringLiteral("Players/P%1.stats").arg(i, 3, 10, QLatin1Char('0')));
            EXPECT_TRUE(lines == oldStats || lines == merged) << c.name << ": player " << i;
            mergedFiles += lines == merged;
        }
        if (c.partWay) {
            EXPECT_GT(mergedFiles, 0) << c.name;
            EXPECT_LT(mergedFiles, kPlayers) << c.name;
        } else {
            EXPECT_EQ(mergedFiles, 0) << c.name;
        }
        platform::waitForReplacedFilesGone();
        EXPECT_TRUE(QDir(path("Players")).entryList({"*.tmp"}, QDir::Files).isEmpty()) << c.name;
    }
    errors.clear();
    File_IO::Merge_Player_Files();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(readFile("Players/P299.stats"), merged);
    EXPECT_EQ(readFile("Players/P299.Achievements"), (QStringList{"01: False", "02: True"}));
}

TEST_F(MergeTest, AProgramFolderThatCannotBeWrittenStopsTheMergeAfterTheFirstFile) {
    // 300 players written by an older version, all to be merged, in a folder that cannot be written
    // to (read-only, no permission) or on a disk that is or becomes full: the first file that cannot
    // be saved is told as any file's failure, then one message says the merge stopped and how many
    // files were kept; every file is whole, no temporary file is left, and the next start that can
    // write merges the rest.
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    constexpr int kPlayers = 300;
    const QStringList oldStats{"'01|Games|Legs Played|7|"}, oldAchievements{"02: True"};
    const QStringList mergedStats{"'01|Games|Legs Played|7|", "'01|Wins|Legs Won|0|"};
    const QStringList mergedAchievements{"01: False", "02: True"};
    const auto player = [](int i) { return QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0')); };
    // The temporary files fail with the error from the (from+1)-th on.
    const auto failing = [](int error, int from) {
        auto writes = std::make_shared<std::atomic<int>>(0);
        return platform::setWriteFault([=](const QString& p) {
            return p.endsWith(".tmp") && ++*writes > from ? error : 0;
        });
    };
    struct Case {
        const char* name;
        int error;
        int from;          // temporary files written before the failures begin
        bool settingsToo;  // Settings.txt needs a merge too: the whole start-up merge stops there
        long number;
        const char* cause;
    };
    const Case cases[] = {
        {"read-only disk", EROFS, 0, false, 70, "the program folder cannot be written to"},
        {"no permission", EACCES, 0, false, 70, "the program folder cannot be written to"},
        {"full disk", ENOSPC, 0, false, 61, "the disk of the program folder is full"},
        {"disk quota used up", EDQUOT, 0, false, 61, "the disk quota of the program folder is used up"},
        {"disk full part-way", ENOSPC, 250, false, 61, "the disk of the program folder is full"},
        {"read-only, a data file first", EROFS, 0, true, 70, "the program folder cannot be written to"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < kPlayers; ++i) {
            writeFile(player(i) + ".stats", oldStats);
            writeFile(player(i) + ".Achievements", oldAchievements);
        }
        writeFile("Data/Settings.txt", c.settingsToo ? QStringList{"; old"} : readFile("Data/Settings.bak"));
        const QByteArray settings = bytes("Data/Settings.txt");
        errors.clear();
        {
            const auto previous = failing(c.error, c.from);
            if (c.settingsToo)
                File_IO::Merge_All_Defaults();
            else
                File_IO::Merge_Player_Files();
            platform::setWriteFault(previous);
        }
        int left = 0;
        for (int i = 0; i < kPlayers; ++i) {
            const QStringList stats = readFile(player(i) + ".stats");
            const QStringList achievements = readFile(player(i) + ".Achievements");
            EXPECT_TRUE(stats == oldStats || stats == mergedStats) << c.name << ": player " << i;
            EXPECT_TRUE(achievements == oldAchievements || achievements == mergedAchievements)
                << c.name << ": player " << i;
            left += (stats == oldStats) + (achievements == oldAchievements);
        }
        EXPECT_EQ(bytes("Data/Settings.txt"), settings) << c.name;
        ASSERT_EQ(errors.size(), 2) << c.name << ": " << procedures().join(", ").toStdString();
        EXPECT_EQ(File_IO::Merge_Stopped_By(), c.error) << c.name;
        EXPECT_EQ(errors[0].number, kReplaceFileError) << c.name;
        EXPECT_TRUE(errors[0].procedure.startsWith("Merge_Defaults (")) << c.name;
        const QString kept = c.settingsToo ? QStringLiteral("the data files and the players' files not merged yet were")
                                           : QStringLiteral("the %1 player files not merged yet were").arg(left);
        if (c.from == 0) {
            EXPECT_EQ(errors[0].procedure, c.settingsToo ? QStringLiteral("Merge_Defaults (Settings.txt) in File_IO")
                                                         : QStringLiteral("Merge_Defaults (P000.stats) in File_IO"))
                << c.name;
            EXPECT_EQ(left, 2 * kPlayers) << c.name;
        } else {
            EXPECT_GE(left, 2 * kPlayers - c.from) << c.name;
            EXPECT_LT(left, 2 * kPlayers) << c.name;
        }
        EXPECT_EQ(errors[1].procedure,
                  c.settingsToo ? QStringLiteral("Merge_All_Defaults in File_IO") : QStringLiteral("Merge_Player_Files in File_IO"))
            << c.name;
        EXPECT_EQ(errors[1].number, c.number) << c.name;
        EXPECT_EQ(errors[1].description,
                  QStringLiteral("%1 (%2, so the start-up merge stopped; %3 kept unchanged, for a later start that "
                                 "can write there)")
                      .arg(c.number == 61 ? "Disk full" : "Permission denied", c.cause, kept))
            << c.name;
        platform::waitForReplacedFilesGone();
        EXPECT_EQ(QDir(path("Players")).entryList({"*.tmp", ".tmp-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
                  QStringList{})
            << c.name;

        // The next start with space merges the rest.
        errors.clear();
        File_IO::Merge_All_Defaults();
        EXPECT_TRUE(errors.isEmpty()) << c.name;
        for (int i = 0; i < kPlayers; i += 37) {
            EXPECT_EQ(readFile(player(i) + ".stats"), mergedStats) << c.name << ": player " << i;
            EXPECT_EQ(readFile(player(i) + ".Achievements"), mergedAchievements) << c.name << ": player " << i;
        }
    }
}

TEST_F(MergeTest, AStartInAFolderThatCannotBeWrittenToTellsItOnce) {
    // Every save fails as in a read-only folder. The start-up merge tells the first file it cannot
    // save and that it stopped; the reserved players are then not told again. When the merge had
    // nothing to write, the reserved players' failure is the first to tell it.
    struct Case {
        const char* name;
        bool settingsToMerge;
        const char* told;
    };
    const Case cases[] = {
        {"a data file to merge", true, "Merge_Defaults (Settings.txt) in File_IO, Merge_All_Defaults in File_IO"},
        {"nothing to merge", false, "Create_Reserved_Players in File_IO"},
    };
    for (const Case& c : cases) {
        File_IO::Merge_All_Defaults();
        if (c.settingsToMerge) writeFile("Data/Settings.txt", {"; old"});
        errors.clear();
        const auto previous = platform::setWriteFault([](const QString&) { return EROFS; });
        File_IO::Merge_All_Defaults();
        File_IO::Create_Reserved_Players();
        platform::setWriteFault(previous);
        EXPECT_EQ(procedures().join(", ").toStdString(), c.told) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path("Players/Player 1.info"))) << c.name;
    }
}

TEST(DataFileReading, RegularFilesUpToTheBoundAndNothingElse) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.txt");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(platform::kMaxDataFileBytes));
    }
    EXPECT_EQ(platform::readDataFile(big).value_or(QByteArray()).size(), platform::kMaxDataFileBytes);
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(platform::kMaxDataFileBytes + 1));
    }
    EXPECT_FALSE(platform::readDataFile(big).has_value()) << "one byte past the bound";
    EXPECT_FALSE(platform::readDataFile(dir.path()).has_value()) << "a folder";
    EXPECT_FALSE(platform::readDataFile(dir.filePath("missing")).has_value());
    // A "regular" file that does not tell its size (as /proc's) is read to its end all the same.
    EXPECT_EQ(platform::readDataFile("/proc/self/status").value_or(QByteArray()).left(5), QByteArray("Name:"));
}

TEST_F(MergeTest, ManyPlayerFilesAreMergedTogetherAndTellHowFarTheyHaveCome) {
    // 300 players written by an older version: every file gains the template's new line. Each
    // comes out merged, no temporary file is left, and the progress counts up to every file.
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    constexpr int kPlayers = 300;
    for (int i = 0; i < kPlayers; ++i) {
        const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(name + ".stats", {QStringLiteral("'01|Games|Legs Played|%1|").arg(i)});
        writeFile(name + ".Achievements", {"02: True"});
    }
    // The flushes of one player's temporary file fail: only that player's files keep their old
    // content, and each is reported under its name.
    const auto previous = platform::setSyncFault(
        [](const QString& p) { return p.contains("/P123.") && p.endsWith(".tmp") ? EIO : 0; });
    std::vector<std::pair<int, int>> seen;
    File_IO::Merge_Player_Files([&](int done, int total) { seen.emplace_back(done, total); });
    platform::setSyncFault(previous);

    for (int i = 0; i < kPlayers; ++i) {
        const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
        if (i == 123) {
            EXPECT_EQ(readFile(name + ".stats"), QStringList{"'01|Games|Legs Played|123|"});
            EXPECT_EQ(readFile(name + ".Achievements"), QStringList{"02: True"});
            continue;
        }
        ASSERT_EQ(readFile(name + ".stats"),
                  (QStringList{QStringLiteral("'01|Games|Legs Played|%1|").arg(i), "'01|Wins|Legs Won|0|"}))
            << i;
        ASSERT_EQ(readFile(name + ".Achievements"), (QStringList{"01: False", "02: True"})) << i;
    }
    platform::waitForReplacedFilesGone();
    // Neither a temporary file nor a folder they were written into is left.
    EXPECT_EQ(QDir(path("Players")).entryList({"*.tmp", ".tmp-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList{});
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0].procedure, "Merge_Defaults (P123.stats) in File_IO");
    EXPECT_EQ(errors[1].procedure, "Merge_Defaults (P123.Achievements) in File_IO");
    EXPECT_TRUE(errors[0].description.startsWith("Could not save P123.stats (system error 5: ")) << errors[0].description.toStdString();

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(0, 2 * kPlayers));
    EXPECT_EQ(seen.back(), std::make_pair(2 * kPlayers, 2 * kPlayers));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    seen.clear();
    errors.clear();
    File_IO::Merge_Player_Files([&](int done, int total) { seen.emplace_back(done, total); });
    EXPECT_EQ(seen.back(), std::make_pair(2, 2)); // P123's two files, merged now
    EXPECT_EQ(readFile("Players/P123.Achievements"), (QStringList{"01: False", "02: True"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MergeTest, WithNoThreadToBeHadThePlayerFilesAreCheckedAndMergedOnTheCallingThread) {
    // Under a task limit that is reached, the checks started ahead and the merge with its progress
    // run where they are waited for: every file comes out merged, nothing is reported, and the
    // progress still goes from the start to every file. Each case runs in a child that the limit
    // binds alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!Threads_Can_Be_Refused()) GTEST_SKIP() << "threads cannot be refused to a process here";
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    constexpr int kPlayers = 300; // enough files for the merge to want helper threads
    for (int i = 0; i < kPlayers; ++i) {
        const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(name + ".stats", {QStringLiteral("'01|Games|Legs Played|%1|").arg(i)});
        writeFile(name + ".Achievements", {"02: True"});
    }
    // Exits 0 when every file came out merged, nothing was reported and the progress was told.
    const auto mergeWithoutThreads = [&](bool checkedAhead) {
        // The refusal moves the child to another real user, whom the checks that a file exists
        // (access) go by, and which the system then refuses to stand in for the effective one: the
        // child becomes that user wholly, the folder opened to it first.
        ::chmod(QFile::encodeName(path(QString())).constData(), 0777);
        for (QDirIterator it(path(QString()), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry = it.nextFileInfo();
            ::chmod(QFile::encodeName(entry.filePath()).constData(), entry.isDir() ? 0777 : 0666);
        }
        if (!Refuse_New_Threads()) ::_exit(2);
        if (::getuid() != ::geteuid() && ::seteuid(::getuid()) != 0) ::_exit(2);
        if (checkedAhead) File_IO::Start_Checking_Player_Files();
        std::vector<std::pair<int, int>> seen;
        File_IO::Merge_Player_Files([&](int done, int total) { seen.emplace_back(done, total); });
        if (!errors.isEmpty()) ::_exit(3);
        if (seen.empty() || seen.front() != std::make_pair(0, 2 * kPlayers) ||
            seen.back() != std::make_pair(2 * kPlayers, 2 * kPlayers))
            ::_exit(4);
        for (int i = 0; i < kPlayers; ++i) {
            const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
            if (readFile(name + ".stats") !=
                    QStringList{QStringLiteral("'01|Games|Legs Played|%1|").arg(i), "'01|Wins|Legs Won|0|"} ||
                readFile(name + ".Achievements") != QStringList{"01: False", "02: True"})
                ::_exit(5);
        }
        ::_exit(0);
    };
    for (const bool checkedAhead : {false, true})
        EXPECT_EXIT(mergeWithoutThreads(checkedAhead), ::testing::ExitedWithCode(0), "")
            << (checkedAhead ? "checked ahead" : "checked by the merge");
}
