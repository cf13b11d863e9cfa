#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "support/program_folder_fixture.h"
#include "support/thread_refusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <vector>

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

TEST(TextLines, AnsiCodecAgreesWithTheSystemsWindows1252ConverterForEveryByteAndCharacter) {
    QStringDecoder decoder("windows-1252");
    QStringEncoder encoder("windows-1252");
    ASSERT_TRUE(decoder.isValid() && encoder.isValid());
    // Every byte decodes as the converter decodes it and encodes back to itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString decoded = fromAnsi(all);
    EXPECT_EQ(decoded, QString(decoder.decode(all)));
    EXPECT_EQ(toAnsi(decoded), all);
    // Every character (the surrogates' code points aside), those without a byte included.
    QString every;
    for (char32_t c = 0; c < 0x110000; ++c)
        if (c < 0xD800 || c > 0xDFFF) every += QString::fromUcs4(&c, 1);
    const QByteArray ours = toAnsi(every), theirs = encoder.encode(every);
    qsizetype at = 0;
    while (at < std::min(ours.size(), theirs.size()) && ours[at] == theirs[at])
        ++at;
    EXPECT_EQ(ours.size(), theirs.size()) << "first difference at byte " << at;
    EXPECT_EQ(at, theirs.size()) << "first difference at byte " << at;
    // Halves of surrogate pairs that stand alone.
    const std::u16string_view odd[] = {u"\xD800\xD800"
                                       u"A",
                                       u"A\xD800",
                                       u"\xDC00\xD800\xDC00",
                                       u"\xD800\x20AC",
                                       u"\xDB40\xDC01x",
                                       u"\xDBFF\xDFFF"};
    for (const std::u16string_view v : odd) {
        const QString text = QStringView(v.data(), qsizetype(v.size())).toString();
        EXPECT_EQ(toAnsi(text), QByteArray(QStringEncoder("windows-1252").encode(text)))
            << QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * 2))
                   .toHex()
                   .constData();
    }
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

TEST_F(FileFolderTest, LeftoverTemporaryFilesGoAndEverythingElseStays) {
    struct Case {
        const char* name;
        bool leftover;
    };
    const Case cases[] = {
        {"Settings.0k3x9q2m1v7ab.tmp", true},
        {"Cricket 03-15-21 10-42 PM.00000000000zz.tmp", true},
        {"Settings.txt", false},
        {"Settings.tmp", false},                 // a name of the program's own choosing
        {"Settings.0k3x9q2m1v7a.tmp", false},    // twelve characters
        {"Settings.0K3X9Q2M1V7AB.tmp", false},   // not a token drawn here
        {"Settings.0k3x9q2m1v7ab.tmp.txt", false},
        {".0k3x9q2m1v7ab.tmp", false},           // no stem
    };
    for (const Case& c : cases) ASSERT_TRUE(writeTextLines(path(c.name), {"x"})) << c.name;
    // A fresh temporary name is one that goes; a folder of such a name is no file and stays.
    const QString fresh = tempPathFor(path("Records.txt"));
    ASSERT_TRUE(writeTextLines(fresh, {"x"}));
    ASSERT_TRUE(QDir().mkpath(path("Players.0k3x9q2m1v7ab.tmp")));

    // A folder made for temporary files goes with the leftovers in it; one that holds anything
    // else keeps that, and a link of such a name, and what it leads to, stay.
    const QString tempFolder = makeTempFolder(dir.path());
    ASSERT_TRUE(QFileInfo(tempFolder).isDir());
    EXPECT_TRUE(QFileInfo(tempFolder).fileName().startsWith(".tmp-")) << tempFolder.toStdString();
    ASSERT_TRUE(writeTextLines(tempPathFor(tempFolder + "/Ann.stats"), {"x"}));
    ASSERT_TRUE(writeTextLines(tempPathFor(tempFolder + "/Ann.Achievements"), {"x"}));
    const QString keeping = makeTempFolder(dir.path());
    ASSERT_TRUE(writeTextLines(tempPathFor(keeping + "/Bob.stats"), {"x"}));
    ASSERT_TRUE(writeTextLines(keeping + "/Bob.stats", {"x"}));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writeTextLines(tempPathFor(elsewhere.path() + "/Cy.stats"), {"x"}));
    ASSERT_TRUE(QFile::link(elsewhere.path(), path(".tmp-0k3x9q2m1v7ab")));

    EXPECT_EQ(removeLeftoverTempFiles(dir.path()), 3 + 3);
    for (const Case& c : cases) EXPECT_EQ(QFileInfo::exists(path(c.name)), !c.leftover) << c.name;
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo(path("Players.0k3x9q2m1v7ab.tmp")).isDir());
    EXPECT_FALSE(QFileInfo::exists(tempFolder));
    EXPECT_EQ(QDir(keeping).entryList(QDir::Files | QDir::Hidden), QStringList{"Bob.stats"});
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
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

namespace {
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}
} // namespace

TEST_F(FileFolderTest, ABatchReplacesEveryFileCountsEachAndLetsGoOfThePreviousFiles) {
    // More files than are held at once: the previous files are let go of in several rounds.
    const QString folder = path("Players");
    QDir().mkpath(folder);
    const QString outside = path("outside.txt");
    ASSERT_TRUE(writeTextLines(outside, {"not ours"}));
    constexpr int kFiles = 600;
    std::vector<QString> targets;
    for (int i = 0; i < kFiles; ++i) {
        targets.push_back(folder + QStringLiteral("/P%1.stats").arg(i));
        ASSERT_TRUE(writeTextLines(targets.back(), {QStringLiteral("old %1").arg(i)}));
    }
    // A folder where one file goes, and a link (replaced itself, never followed) where another goes.
    QFile::remove(targets[7]);
    ASSERT_TRUE(QDir().mkdir(targets[7]));
    QFile::remove(targets[8]);
    ASSERT_TRUE(QFile::link(outside, targets[8]));
    // And one that has no previous file yet.
    QFile::remove(targets[9]);
    const int before = openDescriptors();
    std::vector<int> errors;
    std::atomic<int> done{0};
    {
        Replace_Batch batch(folder);
        for (int i = 0; i < kFiles; ++i) {
            const QString temp = folder + QStringLiteral("/P%1.tmp").arg(i);
            ASSERT_TRUE(writeTextLines(temp, {QStringLiteral("new %1").arg(i)}));
            batch.add(temp, targets[std::size_t(i)]);
        }
        errors = batch.commit(&done);
    }
    EXPECT_EQ(done, kFiles);
    EXPECT_EQ(openDescriptors(), before) << "every previous file was let go of";
    ASSERT_EQ(errors.size(), std::size_t(kFiles));
    for (int i = 0; i < kFiles; ++i) {
        if (i == 7) {
            EXPECT_EQ(errors[7], EISDIR);
            continue;
        }
        ASSERT_EQ(errors[std::size_t(i)], 0) << i;
        ASSERT_EQ(readTextLines(targets[std::size_t(i)]).value_or(QStringList{}),
                  QStringList{QStringLiteral("new %1").arg(i)})
            << i;
    }
    EXPECT_FALSE(QFileInfo(targets[8]).isSymLink());
    EXPECT_EQ(readTextLines(outside).value_or(QStringList{}), QStringList{"not ours"});
    // The previous contents go after the replace, and with them the last temporary names.
    waitForReplacedFilesGone();
    EXPECT_TRUE(QDir(folder).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

// A batch large enough to share its work out over threads, in a process that starts none (a task
// limit reached): every file is replaced all the same, and the previous contents are gone when the
// commit returns, removed on the way (in a child process: a fault ends it, not the suite).
TEST_F(FileFolderTest, ABatchWithoutThreadsReplacesEveryFileAndRemovesThePreviousOnTheWay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!Threads_Can_Be_Refused()) GTEST_SKIP() << "threads cannot be refused to a process here";
    const QString folder = path("Players");
    QDir().mkpath(folder);
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(
            writeTextLines(folder + QStringLiteral("/P%1.stats").arg(i), {QStringLiteral("old %1").arg(i)}));
    EXPECT_EXIT(
        {
            if (!Refuse_New_Threads()) ::_exit(2);
            const qsizetype filesBefore = QDir(folder).entryList(QDir::Files).size();
            Replace_Batch batch(folder);
            for (int i = 0; i < kFiles; ++i) {
                const QString temp = folder + QStringLiteral("/P%1.tmp").arg(i);
                if (!writeTextLines(temp, {QStringLiteral("new %1").arg(i)})) ::_exit(3);
                batch.add(temp, folder + QStringLiteral("/P%1.stats").arg(i));
            }
            const std::vector<int> errors = batch.commit();
            for (int i = 0; i < kFiles; ++i)
                if (errors[std::size_t(i)] != 0 ||
                    readTextLines(folder + QStringLiteral("/P%1.stats").arg(i)).value_or(QStringList{}) !=
                        QStringList{QStringLiteral("new %1").arg(i)})
                    ::_exit(4);
            ::_exit(QDir(folder).entryList(QDir::Files).size() == filesBefore ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}
