// Merging data files with their templates at start-up.
#include "store_files_fixture.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/merge.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <utility>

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
            EXPECT_FALSE(QFileInfo::exists(path("Data/T.tmp"))) << name;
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
    QDir().mkpath(path("Data/Settings.tmp")); // the temporary file cannot be written
    EXPECT_FALSE(File_IO::Merge_Defaults(path("Data/Settings.txt"), path("Data/Settings.bak"), ':', 1, 0));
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
    // Three files that need a rewrite and cannot get one (a folder stands where each temporary file
    // goes): their errors come in the order of the list, statistics first, each kind by name without
    // regard to case.
    writeFile("Players/C.stats", {"'01|Games|Legs Played|1|"});
    writeFile("Players/b.stats", {"'01|Games|Legs Played|2|"});
    writeFile("Players/a.Achievements", {"01: True"});
    for (const char* temp : {"Players/C.tmp", "Players/b.tmp", "Players/a.tmp"})
        QDir().mkpath(path(temp));
    // Neither a hidden file nor a folder is merged.
    writeFile("Players/.hidden.stats", {"'01|Games|Legs Played|3|"});
    QDir().mkpath(path("Players/Folder.Achievements"));
    const QByteArray hidden = bytes("Players/.hidden.stats");

    File_IO::Merge_Player_Files();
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
