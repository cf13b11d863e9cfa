// The data-file update: list rules, safe paths, verified downloads and the all-or-nothing install.
#include "../support/shared_state_reset.h"
#include "online/file_update.h"
#include "online_fixture.h"
#include "platform/program_folder.h"
#include "store/state_update.h"
#include "support/shared_state_reset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct Served {
    QString path; // as listed
    QByteArray content;
    char flag = 'r';
};

// Most tests here publish a set of files with serve(), run Offer_New_Files, and then judge the
// result by the messages shown, the files on disk, the requests the server counted and the number
// of shutdowns. A test that needs a faulty server overrides a route or the stored hash after
// serve(), because serve() sets them all anew.
class FileUpdateTest : public OnlineTest {
  protected:
    // Serves the files and a list naming them; the update list's "files" value is the list's MD5.
    QByteArray serve(const std::vector<Served>& files, const QByteArray& extraLines = {}) {
        QByteArray list = "# Vantorel data files\r\n";
        for (const Served& f : files) {
            // One line per file: flag, path, size and MD5. A file Help\a.htm holding "a" gives
            // r|Help\a.htm|1| and the MD5 of "a".
            list += QByteArray(1, f.flag) + '|' + f.path.toLatin1() + '|' + QByteArray::number(f.content.size()) + '|' +
                    md5(f.content).toLatin1() + "\r\n";
            // The route is taken from File_Url itself, in encoded form, so the server knows the
            // file by the very path the client asks for: Help\New Page.htm is found under
            // /update/files/Help/New%20Page.htm.dat.
            QString url = FileUpdate::File_Url(f.path);
            server->set(QUrl(url).path(QUrl::FullyEncoded).toLatin1(), 200, f.content);
        }
        // Added as they are and before the hash is taken, so a test can slip in a forbidden line
        // and still have the list pass its digest check.
        list += extraLines;
        server->set("/update/VN_Files.dat", 200, list);
        G_Update.Update_Files_Hash = md5(list);
        return list;
    }
    // The marker keeps a file that is absent apart from one that is there but empty; the test with
    // Data/empty.txt depends on the difference.
    QByteArray read(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Names ending in .new are where downloads wait before they are installed. Only the top level
    // of the three folders is searched.
    QStringList stagingFiles() const {
        QStringList found;
        for (const QString& folder : {QStringLiteral("Data"), QStringLiteral("Help"), QStringLiteral("Sounds")})
            for (const QString& n : QDir(path(folder)).entryList({QStringLiteral("*.new")}, QDir::Files)) found << n;
        return found;
    }
    Online::Caller start{false, nullptr};
};

TEST(FileUpdatePaths, SafeRelativePaths) {
    struct Case {
        QString path;
        bool safe;
    };
    // The limits are tested from both sides: 200 characters pass, 201 do not. Upper-case rows such
    // as run.EXE and UPDATER show that the refusals ignore case, and Data/a.txt that only the
    // backslash counts as a separator.
    const Case cases[] = {
        {QStringLiteral("Data\\a.txt"), true},       {QStringLiteral("Data\\noext"), true},
        {QStringLiteral("..\\a.txt"), false},        {QStringLiteral("Data\\..\\a.txt"), false},
        {QStringLiteral("C:\\a.txt"), false},        {QStringLiteral("\\Data\\a.txt"), false},
        {QStringLiteral("Data\\a.txt\\"), false},    {QStringLiteral("Data/a.txt"), false},
        {QStringLiteral("Data\\run.EXE"), false},    {QStringLiteral("exe"), false},
        {QString(201, QLatin1Char('a')), false},     {QString(200, QLatin1Char('a')), true},
        {QStringLiteral("Data\\a?.txt"), false},     {QStringLiteral(""), false},
        // This platform's program files and code are never data files.
        {QStringLiteral("Vantorel"), false},         {QStringLiteral("UPDATER"), false},
        {QStringLiteral("Vantorel.New"), false},     {QStringLiteral("Data\\lib.so"), false},
        {QStringLiteral("Data\\go.sh"), false},      {QStringLiteral("Data\\\\a.txt"), false},
        {QStringLiteral("Data\\.\\a.txt"), false},   {QStringLiteral("Data\\a\x01.txt"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUpdate::Is_Safe_Relative_Path(c.path), c.safe) << c.path.toStdString();
}

TEST(FileUpdatePaths, AddressesSizesAndKinds) {
    G_Update.Update_Server = QStringLiteral("https://h.example");
    // Backslashes become slashes, the blank becomes %20 and .dat is added at the end.
    EXPECT_EQ(FileUpdate::File_Url(QStringLiteral("Images\\Set 1\\a.jpg")),
              QStringLiteral("https://h.example/update/files/Images/Set%201/a.jpg.dat"));
    // The accented letter goes out as its single Latin-1 byte, %E9, and not as the two bytes of
    // UTF-8; the marks ~, _ and - stay unencoded.
    EXPECT_EQ(FileUpdate::File_Url(QString::fromUtf8("Data\\caf\u00e9~_-.txt")),
              QStringLiteral("https://h.example/update/files/Data/caf%E9~_-.txt.dat"));
    struct Size {
        double bytes;
        const char* text;
    };
    // Below 1 MB the size is rounded up to whole KB, so 1 byte gives 1 KB and 1025 bytes give 2
    // KB. From 1048576 on it is shown in MB with one decimal: 1572864 / 1048576 = 1.5.
    const Size sizes[] = {{0, "0 KB"},          {1, "1 KB"},          {1024, "1 KB"}, {1025, "2 KB"},
                          {1048575, "1024 KB"}, {1048576, "1.0 MB"}, {1572864, "1.5 MB"}};
    for (const Size& s : sizes) EXPECT_EQ(FileUpdate::Format_Download_Size(s.bytes), QString::fromLatin1(s.text)) << s.bytes;
    // The kinds come out in a fixed order, not in that of the paths: the help page is listed last
    // here but named first. Folder names match in any case, and Players counts as game data.
    FileUpdate::New_File_Path = {QStringLiteral("Players\\p.txt"), QStringLiteral("Sounds\\a.wav"), QStringLiteral("HELP\\h.htm")};
    EXPECT_EQ(FileUpdate::Describe_File_Kinds(), QStringLiteral("Help pages, sounds, game data"));
    FileUpdate::New_File_Path = {QStringLiteral("Images\\x.png")};
    EXPECT_EQ(FileUpdate::Describe_File_Kinds(), QStringLiteral("pictures"));
    // This test has no fixture, yet it writes the shared update state and file list, so it has to
    // restore them itself.
    Reset_Shared_State();
}

TEST_F(FileUpdateTest, ListRules) {
    const QString md5a = md5("a");
    struct Case {
        const char* name;
        QString text;
        bool ok;
    };
    // A list without entries is valid. Sizes may reach 52428800, which is 50 * 1024 * 1024, and
    // are also limited in digits: 0000000001 is refused although its value is 1. In the last row
    // the three bytes of the mark become three characters before the flag, so the first field is
    // no longer a bare r.
    const Case cases[] = {
        {"comments and blanks only", QStringLiteral("# x\r\n\r\n   \r\n"), true},
        {"one entry", QStringLiteral("r|Data\\new.txt|1|") + md5a, true},
        {"LF and CR line ends", QStringLiteral("# x\nr|Data\\new.txt|1|") + md5a + QStringLiteral("\r# y"), true},
        {"trailing bar", QStringLiteral("r|Data\\new.txt|1|") + md5a + QStringLiteral("|"), false},
        {"capital flag", QStringLiteral("N|Data\\new.txt|1|") + md5a, false},
        {"blank before a bar", QStringLiteral("r |Data\\new.txt|1|") + md5a, false},
        {"signed size", QStringLiteral("r|Data\\new.txt|+1|") + md5a, false},
        {"ten-digit size", QStringLiteral("r|Data\\new.txt|0000000001|") + md5a, false},
        {"largest size", QStringLiteral("r|Data\\new.txt|52428800|") + md5a, true},
        {"one byte more", QStringLiteral("r|Data\\new.txt|52428801|") + md5a, false},
        {"uppercase md5", QStringLiteral("r|Data\\new.txt|1|") + md5a.toUpper(), false},
        {"path out of the folder", QStringLiteral("r|..\\evil.txt|1|") + md5a, false},
        {"UTF-8 mark", QString::fromLatin1("\xEF\xBB\xBFr|Data\\new.txt|1|") + md5a, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUpdate::Parse_File_List(c.text), c.ok) << c.name;
}

TEST_F(FileUpdateTest, WhatIsNeeded) {
    writeFile(QStringLiteral("Data/keep.txt"), {QStringLiteral("mine")});
    // Read back rather than assumed, so that size and MD5 fit the bytes writeFile really wrote,
    // line end included.
    const QByteArray same = read(QStringLiteral("Data/keep.txt"));
    const QByteArray other(same.size(), 'z'); // same length, other content
    // Line by line: the n entry is skipped because the file exists, though size and MD5 differ;
    // the first r entry matches the file on disk, found despite the other case of DATA; the second
    // has the right size but another MD5, so it is needed; the last is missing, so it is needed as
    // well. That leaves two paths and same.size() + 3 bytes.
    const QString text = QStringLiteral("n|Data\\keep.txt|9|") + md5("whatever") + QStringLiteral("\n") +
                         QStringLiteral("r|DATA\\keep.txt|%1|").arg(same.size()) + md5(same) + QStringLiteral("\n") +
                         QStringLiteral("r|Data\\keep.txt|%1|").arg(same.size()) + md5(other) + QStringLiteral("\n") +
                         QStringLiteral("r|Data\\gone.txt|3|") + md5("abc");
    ASSERT_TRUE(FileUpdate::Parse_File_List(text));
    EXPECT_EQ(FileUpdate::New_File_Path, (QStringList{QStringLiteral("Data\\keep.txt"), QStringLiteral("Data\\gone.txt")}));
    EXPECT_EQ(FileUpdate::New_Files_Bytes, same.size() + 3);
}

TEST_F(FileUpdateTest, LinkOutOfTheProgramFolderIsRefused) {
    QTemporaryDir outside;
    // The listed path looks harmless as text, but one of its folders is a link that leads outside.
    // It must be refused by resolving the path on disk, and one such entry makes the whole list
    // invalid.
    ASSERT_TRUE(QFile::link(outside.path(), path(QStringLiteral("Images/out"))));
    EXPECT_TRUE(FileUpdate::Target_Path(QStringLiteral("Images\\out\\a.png")).isEmpty());
    EXPECT_FALSE(FileUpdate::Parse_File_List(QStringLiteral("r|Images\\out\\a.png|1|") + md5("a")));
    // The counterpart: a path of the same shape with no link in it is accepted.
    EXPECT_FALSE(FileUpdate::Target_Path(QStringLiteral("Images\\in\\a.png")).isEmpty());
}

TEST_F(FileUpdateTest, AcceptedFilesAreInstalledAndDataRestartsTheProgram) {
    const QByteArray list = serve({{QStringLiteral("Help\\New Page.htm"), "<html>"},
                                   {QStringLiteral("Sounds\\fresh.wav"), QByteArray(3000, 'w')},
                                   {QStringLiteral("Data\\Extra\\rules.txt"), "rules"},
                                   {QStringLiteral("Data\\empty.txt"), ""}});
    ASSERT_TRUE(FileUpdate::New_Files_Available());
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    ASSERT_EQ(titles(), (QStringList{QStringLiteral("New Files"), QStringLiteral("New Files")}));
    // The sizes add up to 6 + 3000 + 5 + 0 = 3011 bytes, which rounds up to 3 KB.
    EXPECT_EQ(shown[0].body, QStringLiteral("Vantorel has 4 new or updated files\r\n(Help pages, sounds, game data, 3 KB)."
                                            "\r\n\r\nDownload them now?"));
    EXPECT_EQ(shown[1].body, QStringLiteral("The new files are installed.\r\nVantorel will now restart to use them."));
    EXPECT_EQ(read(QStringLiteral("Help/New Page.htm")), QByteArray("<html>"));
    EXPECT_EQ(read(QStringLiteral("Data/Extra/rules.txt")), QByteArray("rules"));
    EXPECT_EQ(read(QStringLiteral("Data/empty.txt")), QByteArray());
    // An empty file is created without asking the server for it, as there is nothing to fetch.
    EXPECT_EQ(server->count("/update/files/Data/empty.txt.dat"), 0);
    // The stored digest of the list is what marks this set as done; with it in place,
    // New_Files_Available turns false.
    EXPECT_EQ(readFile(QStringLiteral("Data/FileSet.txt")), QStringList{md5(list)});
    EXPECT_FALSE(FileUpdate::New_Files_Available());
    EXPECT_TRUE(stagingFiles().isEmpty());
    EXPECT_EQ(shutdowns, 1);
}

TEST_F(FileUpdateTest, WhateverStandsAtAStagingNameIsReplacedNeverFollowed) {
    QTemporaryDir outside;
    const QString planted = outside.path() + QStringLiteral("/planted");
    const QString theirs = outside.path() + QStringLiteral("/theirs");
    {
        // The block closes the file, so its content is on disk before the update runs.
        QFile f(theirs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("theirs");
    }
    // The links cover two dangers: planted does not exist, so writing through its link would
    // create a file outside the folder, while theirs exists and would be overwritten.
    // FileSet.txt.tmp is the staging name of the digest file, and b.wav.new below is an ordinary
    // leftover.
    ASSERT_TRUE(QFile::link(planted, path(QStringLiteral("Data/rules.txt.new"))));
    ASSERT_TRUE(QFile::link(theirs, path(QStringLiteral("Help/a.htm.new"))));
    ASSERT_TRUE(QFile::link(planted, path(QStringLiteral("Data/FileSet.txt.tmp"))));
    writeFile(QStringLiteral("Sounds/b.wav.new"), {QStringLiteral("stale")});
    const QByteArray list = serve({{QStringLiteral("Data\\rules.txt"), "rules"},
                                   {QStringLiteral("Help\\a.htm"), "<html>"},
                                   {QStringLiteral("Sounds\\b.wav"), "wave"}});
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    EXPECT_EQ(shown.back().title, QStringLiteral("New Files"));
    // Moving a staged link into place would leave the installed name as a link, so the final names
    // are checked as well as the content.
    for (const char* file : {"Data/rules.txt", "Help/a.htm", "Sounds/b.wav", "Data/FileSet.txt"})
        EXPECT_FALSE(QFileInfo(path(QLatin1String(file))).isSymLink()) << file;
    EXPECT_EQ(read(QStringLiteral("Data/rules.txt")), QByteArray("rules"));
    EXPECT_EQ(read(QStringLiteral("Help/a.htm")), QByteArray("<html>"));
    EXPECT_EQ(read(QStringLiteral("Sounds/b.wav")), QByteArray("wave"));
    EXPECT_EQ(readFile(QStringLiteral("Data/FileSet.txt")), QStringList{md5(list)});
    EXPECT_FALSE(QFileInfo::exists(planted));
    QFile f(theirs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("theirs"));
    EXPECT_TRUE(stagingFiles().isEmpty());
}

TEST_F(FileUpdateTest, ALinkLeftAtAStagingNameIsRemovedWhenTheDownloadFails) {
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/planted"), path(QStringLiteral("Help/a.htm.new"))));
    serve({{QStringLiteral("Help\\a.htm"), "<html>"}});
    // Set after serve(), so the list and its hash stay valid and only the download of the file
    // fails.
    server->set("/update/files/Help/a.htm.dat", 503, "");
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    EXPECT_EQ(shown.back().title, QStringLiteral("Download Failed"));
    // isSymLink looks at the link itself. exists() would follow it to the absent target and report
    // false even if the link were still there.
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("Help/a.htm.new"))).isSymLink());
}

TEST_F(FileUpdateTest, FilesOutsideDataDoNotRestart) {
    serve({{QStringLiteral("Sounds\\fresh.wav"), "w"}});
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    EXPECT_EQ(shown.back().body, QStringLiteral("The new files are installed."));
    // The text is cut at the line end, so this also proves the singular: one file, not files.
    EXPECT_EQ(shown[0].body.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Vantorel has 1 new or updated file"));
    EXPECT_EQ(shutdowns, 0);
}

TEST_F(FileUpdateTest, ABadMd5InstallsNothing) {
    writeFile(QStringLiteral("Help/old.htm"), {QStringLiteral("old")});
    const QByteArray before = read(QStringLiteral("Help/old.htm"));
    serve({{QStringLiteral("Help\\one.htm"), "1"},
           {QStringLiteral("Help\\old.htm"), "new"},
           {QStringLiteral("Help\\three.htm"), "3"},
           {QStringLiteral("Help\\four.htm"), "4"},
           {QStringLiteral("Help\\five.htm"), "5"}});
    // The size check cannot notice this one; only the MD5 can. It is the third of five, so two
    // good downloads come before it and two files after it.
    server->set("/update/files/Help/three.htm.dat", 200, "X"); // same length, other content
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    EXPECT_EQ(shown.back().title, QStringLiteral("Download Failed"));
    EXPECT_EQ(shown.back().body, QStringLiteral("The new files did not download correctly.\r\nNothing has been changed.\r\n"
                                                "Vantorel will try again next time it starts."));
    // Downloaded correctly, yet not installed: nothing goes into place until the whole set has
    // been verified.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Help/one.htm"))));
    EXPECT_EQ(read(QStringLiteral("Help/old.htm")), before);
    // The fourth file is not even requested once the third has failed.
    EXPECT_EQ(server->count("/update/files/Help/four.htm.dat"), 0);
    EXPECT_TRUE(stagingFiles().isEmpty());
    EXPECT_TRUE(FileUpdate::New_Files_Available()); // offered again next time
}

TEST_F(FileUpdateTest, AFileLargerThanListedIsAbandonedAsSoonAsItGrowsPastItsSize) {
    // The list announces 1,000 bytes; the server sends 48 MB, once announcing the length and once not.
    const QByteArray file = "/update/files/Help/big.htm.dat";
    for (bool announced : {true, false}) {
        // Called in each round before the large body is set, because it puts the correct 1000-byte
        // answer back on the same route.
        serve({{QStringLiteral("Help\\big.htm"), QByteArray(1000, 'a')}});
        LoopbackServer::Route route;
        route.body = QByteArray(48 << 20, 'b');
        route.noLength = !announced;
        server->set(file, route);
        // These counters add up by path, so without clearing them the second round would see the
        // first one's bytes and its closed connection.
        server->bytesSent.clear();
        server->closed.clear();
        shown.clear();
        EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1) << announced;
        EXPECT_EQ(shown.back().title, QStringLiteral("Download Failed")) << announced;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Help/big.htm")))) << announced;
        // The byte count is final only after the hang-up. The limit of 16 MB out of 48 leaves room
        // for what the socket buffers had already taken.
        ASSERT_TRUE(waitFor([&] { return server->closed.value(file) > 0; })) << announced;
        // Only what was already on its way arrived: the transfer ended, not the server's body.
        EXPECT_LT(server->bytesSent.value(file), 16 << 20) << announced;
    }
}

TEST_F(FileUpdateTest, AnErrorStatusForAFileIsAFailure) {
    serve({{QStringLiteral("Help\\one.htm"), "1"}});
    // The body is exactly what the list promises, so the status alone must cause the failure.
    server->set("/update/files/Help/one.htm.dat", 503, "1");
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    EXPECT_EQ(shown.back().title, QStringLiteral("Download Failed"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Help/one.htm"))));
}

TEST_F(FileUpdateTest, ListsThatCannotBeTrustedAreNotUsed) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The first two lists carry a matching digest, so only their paths can get them refused. In
    // the third the hash is replaced after serve(), and in the last the hash is right but the list
    // is answered with 404.
    const Case cases[] = {
        {"path traversal", [&] { serve({}, "r|..\\evil.txt|1|" + md5("e").toLatin1() + "\r\n"); }},
        {"program file", [&] { serve({}, "r|Vantorel|1|" + md5("e").toLatin1() + "\r\n"); }},
        {"list digest differs", [&] { serve({{QStringLiteral("Help\\a.htm"), "a"}}); G_Update.Update_Files_Hash = md5("other"); }},
        {"list error status", [&] { serve({{QStringLiteral("Help\\a.htm"), "a"}});
                                    server->set("/update/VN_Files.dat", 404, ""); }},
    };
    for (const Case& c : cases) {
        shown.clear();
        c.arrange();
        // -1 stands for a list that cannot be used, 0 for nothing needed, and 1 for an offer made,
        // even if it was declined or the download failed. An unusable list shows no message to
        // this caller.
        EXPECT_EQ(FileUpdate::Offer_New_Files(start), -1) << c.name;
        EXPECT_TRUE(shown.empty()) << c.name;
    }
    EXPECT_EQ(server->count("/update/files/Help/a.htm.dat"), 0);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(platform::appPath()).path() + QStringLiteral("/evil.txt")));
    EXPECT_TRUE(readFile(QStringLiteral("Data/FileSet.txt")).isEmpty());
}

TEST_F(FileUpdateTest, NothingNeededStoresTheDigestAndDecliningStoresNothing) {
    const QByteArray list = serve({});
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 0);
    EXPECT_EQ(readFile(QStringLiteral("Data/FileSet.txt")), QStringList{md5(list)});

    serve({{QStringLiteral("Help\\a.htm"), "a"}});
    answerYes = false;
    EXPECT_EQ(FileUpdate::Offer_New_Files(start), 1);
    // list is still the first, empty one: its digest must survive the refusal, so that the second
    // set counts as new again.
    EXPECT_EQ(readFile(QStringLiteral("Data/FileSet.txt")), QStringList{md5(list)});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Help/a.htm"))));
}

TEST_F(FileUpdateTest, ManualCheckOffersNewFilesWhenTheVersionIsCurrent) {
    serve({{QStringLiteral("Help\\a.htm"), "a"}});
    // The files value is the hash that serve() has just stored, so serve() has to come first.
    server->set("/update/VN_Update.txt", 200,
                "version=1.4.2\nurl=https://h.example/V\nsize=5\nfiles=" + G_Update.Update_Files_Hash.toLatin1() + "\n");
    Update::Check_For_Update({true, nullptr});
    // The two titles are the offer and the report after installing; no message about the version
    // comes between them.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("New Files"), QStringLiteral("New Files")}));
    EXPECT_EQ(read(QStringLiteral("Help/a.htm")), QByteArray("a"));
}

} // namespace
