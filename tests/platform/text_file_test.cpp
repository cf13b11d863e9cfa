#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>

using namespace platform;

TEST(TextLines, SplitsCrLfLfAndLoneCr) {
    struct Case { const char* text; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextLines, AnsiRoundTripKeepsWindows1252Characters) {
    const QString text = QString::fromUtf8("caf\u00e9 \u20ac 5");
    const QByteArray bytes = toAnsi(text);
    EXPECT_EQ(bytes, QByteArray("caf\xe9 \x80 5"));
    EXPECT_EQ(fromAnsi(bytes), text);
}

class FileFolderTest : public ProgramFolderTest {};

TEST_F(FileFolderTest, WritesCrLfAndReadsBack) {
    const QString p = path("x.txt");
    ASSERT_TRUE(writeTextLines(p, {"one", "two"}));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(readTextLines(p).value(), (QStringList{"one", "two"}));
    EXPECT_FALSE(readTextLines(path("missing.txt")).has_value());
}

TEST_F(FileFolderTest, ProgramPathResolvesExistingNamesCaseInsensitively) {
    QDir().mkpath(path("Data"));
    writeTextLines(path("Data/Settings.txt"), {"x"});
    EXPECT_EQ(programPath("data\\settings.TXT"), path("Data/Settings.txt"));
    EXPECT_EQ(programPath("Data/NewFile.txt"), path("Data/NewFile.txt"));
}

TEST_F(FileFolderTest, SeveralSpellingsResolveToTheExactOneElseTheFirstInSortedOrder) {
    // Every spelling of "ann" in upper and lower case, and a folder in two spellings; the folder
    // listing gives them in the file system's own order.
    ASSERT_TRUE(QDir().mkpath(path("Players")));
    for (int mask = 0; mask < 8; ++mask) {
        QString name = "ann";
        for (int i = 0; i < 3; ++i)
            if (mask & (1 << i)) name[i] = name[i].toUpper();
        ASSERT_TRUE(writeTextLines(path("Players/" + name + ".stats"), {name}));
    }
    for (const char* folder : {"sets", "Sets"}) {
        ASSERT_TRUE(QDir().mkpath(path(folder)));
        ASSERT_TRUE(writeTextLines(path(QString(folder) + "/a.txt"), {folder}));
    }
    struct Case {
        const char* asked;
        const char* found;
    };
    const Case cases[] = {
        {"Players/aNn.stats", "Players/aNn.stats"}, // the exact spelling wins
        {"players\\ann.STATS", "Players/ANN.stats"}, // else the first in sorted order
        {"Players/ANn.Stats", "Players/ANN.stats"},
        {"sets/a.txt", "sets/a.txt"},
        {"SETS/a.txt", "Sets/a.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(programPath(c.asked).toStdString(), path(c.found).toStdString());
}

TEST_F(FileFolderTest, ReplaceFileMovesTempOverTarget) {
    writeTextLines(path("t.txt"), {"old"});
    writeTextLines(path("t.tmp"), {"new"});
    replaceFile(path("t.tmp"), path("t.txt"));
    EXPECT_EQ(readFile("t.txt"), QStringList{"new"});
    EXPECT_FALSE(QFile::exists(path("t.tmp")));
}

TEST_F(FileFolderTest, ReplaceFileFailureKeepsTargetAndRaises) {
    QDir().mkpath(path("target.txt")); // a folder where the file should go: the move must fail
    writeTextLines(path("t.tmp"), {"new"});
    try {
        replaceFile(path("t.tmp"), path("target.txt"));
        FAIL() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, kReplaceFileError);
        EXPECT_EQ(e.source, "Replace_File");
        EXPECT_TRUE(e.description.startsWith("Could not save target.txt (system error "));
        EXPECT_TRUE(e.description.endsWith("). The previous file was kept."));
    }
    EXPECT_FALSE(QFile::exists(path("t.tmp")));
    EXPECT_TRUE(QFileInfo(path("target.txt")).isDir());
}
