// The start-up and manual update checks and the program download against a loopback server.
#include "endless_server.h"
#include "online/program_download.h"
#include "online_fixture.h"
#include "platform/program_folder.h"
#include "platform/startup_stamp.h"
#include "store/state_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// With the default extra the program is 4 + 1,000,000 + 100 = 1,000,104 bytes, just over the least
// size a program file may have. The literal is split after \x7F because the E of ELF is a hex
// digit and would be read as part of the escape.
QByteArray elfProgram(int extra = 100) {
    return QByteArray("\x7F" "ELF", 4) + QByteArray(1000000 + extra, 'x');
}

class UpdateCheckTest : public OnlineTest {
  protected:
    // Serves the program and a list that describes it. A negative size lists the true length. A
    // test that wants a faulty download changes the size, leaves out the hash, or sets the
    // program's route again after this call.
    void serveList(const QString& version, const QByteArray& program, qint64 size = -1, bool withHash = true) {
        server->set("/files/Vantorel", 200, program);
        QByteArray list = "version=" + version.toLatin1() + "\r\nurl=" + server->base().toLatin1() +
                          "/files/Vantorel\r\nsize=" + QByteArray::number(size < 0 ? program.size() : size) + "\r\n";
        if (withHash) list += "sha256=" + sha256(program).toLatin1() + "\r\n";
        server->set("/update/VN_Update.txt", 200, list);
    }
    // The start-up check gives up after 240 polls, which the start screen makes 240 ms apart. Polled
    // 20 ms apart the check has about five seconds, as a loaded machine needs.
    bool pollUntilFinished() {
        // 240 polls at 20 ms take about 4.8 s, so a check that gives up by itself still finishes
        // inside the 15 s. False therefore means that the poll never reported an end.
        QElapsedTimer t;
        t.start();
        while (!Update::Poll_Startup_Update_Check()) {
            if (t.elapsed() > 15000) return false;
            platform::doEvents();
            QThread::msleep(20);
        }
        return true;
    }
    // Runs the download popup as frmMessage does: the job, then the end of the download.
    void runDownloadsInPopup() {
        // The fixture's Message_Popup hook calls this while the Download popup counts as open, so
        // the whole transfer happens before that popup returns its answer.
        onDownloadPopup = [this] {
            G_Update.Download_Expected_Size = G_Update.Update_Size; // as the popup does when it opens
            Update::Program_Download download;
            download.Start(G_Update.Download_Url, G_Update.Download_File);
            // A failed assertion leaves only this lambda. Download_Done is then not called, and
            // the test goes on with what the update code makes of that.
            ASSERT_TRUE(waitFor([&] { return download.Has_Ended(); }));
            // Nothing may carry the program file's name before the file has been checked.
            const QFileInfo named(path(QStringLiteral("Vantorel.New")));
            // exists() follows a link and is false when the target is missing, so a link is asked
            // for separately.
            namedBeforeCheck = named.exists() || named.isSymLink();
            Update::Download_Done(download.Outcome());
        };
    }
    // Start_Program is a recorder in these tests, so the file only has to be there and is not run.
    void writeUpdater() { writeFile(QStringLiteral("Updater"), {QStringLiteral("#")}); }
    bool namedBeforeCheck = false;
};

TEST_F(UpdateCheckTest, StartupOffersANewerVersion) {
    serveList(QStringLiteral("1.5"), elfProgram());
    // Refusing ends the run at the offer, so the one popup looked at below is the offer itself.
    answerYes = false;
    Update::Start_Startup_Update_Check();
    ASSERT_TRUE(pollUntilFinished());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Update Vantorel"));
    EXPECT_EQ(shown[0].kind, Message_Kind::Yes_No);
    EXPECT_EQ(shown[0].body, QStringLiteral("Version 1.5 is available.\r\nDo you want to update now?"));
    EXPECT_EQ(shown[0].fontSize, 14);
}

// The start-up request leaves the program's first paint alone: it goes once that paint is over, to
// the address in force when the check started. (Nothing has painted in this test's process yet.)
TEST_F(UpdateCheckTest, StartupRequestGoesOnceTheFirstPaintIsOver) {
    serveList(QStringLiteral("1.5"), elfProgram());
    answerYes = false;
    Update::Start_Startup_Update_Check();
    // The address is changed after the start but before the request goes. The loopback server is
    // still the one asked, which shows that the address was taken at the start.
    G_Update.Update_Server = QStringLiteral("https://elsewhere.example");
    // The condition never holds, so this only lets events run for 300 ms, time in which a request
    // sent too early would reach the server.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(server->count("/update/VN_Update.txt"), 0);
    platform::firstPaintOver();
    ASSERT_TRUE(waitFor([this] { return server->count("/update/VN_Update.txt") == 1; }));
    ASSERT_TRUE(pollUntilFinished());
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Update Vantorel")});
    // Polling to the end must not have sent the request a second time.
    EXPECT_EQ(server->count("/update/VN_Update.txt"), 1);
}

TEST_F(UpdateCheckTest, StartupOffersNothingForTheSameVersionOrAnErrorStatus) {
    for (const char* version : {"1.4.2", "1.4.2.0", "1.3"}) {
        serveList(QString::fromLatin1(version), elfProgram());
        Update::Start_Startup_Update_Check();
        ASSERT_TRUE(pollUntilFinished()) << version;
    }
    // The body is a valid list with a newer version, so only the 404 status can keep the offer
    // away.
    server->set("/update/VN_Update.txt", 404, "version=9.0\nurl=https://h/V\nsize=5\n");
    Update::Start_Startup_Update_Check();
    ASSERT_TRUE(pollUntilFinished());
    // Checked once after the four runs, since shown is not cleared between them.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Update::Startup_Update_Found);
}

TEST_F(UpdateCheckTest, StartupOfferWaitsForTheStartScreenToBeActive) {
    serveList(QStringLiteral("2.0"), elfProgram());
    answerYes = false;
    QString active = QStringLiteral("frmAbout");
    // The hook reads the local variable by reference, so assigning to active later changes which
    // window seems to be in front.
    Online::Hooks().Active_Window_Name = [&] { return active; };
    Update::Start_Startup_Update_Check();
    // The poll is called inside the condition because the check only moves on when it is polled.
    // Its result is dropped here, and the wait ends as soon as the newer version is known.
    ASSERT_TRUE(waitFor([] {
        Update::Poll_Startup_Update_Check();
        return Update::Startup_Update_Found;
    }));
    // With another window in front the poll keeps answering false and holds the offer back without
    // losing it.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Update::Poll_Startup_Update_Check());
    EXPECT_TRUE(shown.empty());
    active = QStringLiteral("frmHeader");
    // The first poll with the start screen in front both shows the offer and reports the end.
    EXPECT_TRUE(Update::Poll_Startup_Update_Check());
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Update Vantorel")});
}

TEST_F(UpdateCheckTest, StartupGivesUpAfter240UnansweredPolls) {
    LoopbackServer::Route silent;
    // The route takes the request and never answers, so the check can only end by its own limit.
    silent.noAnswer = true;
    server->set("/update/VN_Update.txt", silent);
    Update::Start_Startup_Update_Check();
    // Counts the polls that answer false: 240 of them, and the 241st call reports the end. The
    // loop has no pause, so the limit is one of polls and not of time.
    int polls = 0;
    while (!Update::Poll_Startup_Update_Check()) ++polls;
    EXPECT_EQ(polls, 240);
    EXPECT_TRUE(shown.empty());
}

TEST_F(UpdateCheckTest, AnUpdateListLongerThanAListEndsWhileItArrives) {
    // A list fills at most 4,096 bytes: exactly that is read, and a longer answer (here 48 MB, once
    // announcing its length and once not) ends as it arrives and counts as no list, at start-up
    // and on demand.
    serveList(QStringLiteral("1.5"), elfProgram());
    QByteArray exact = "version=1.5\r\nurl=" + server->base().toLatin1() + "/files/Vantorel\r\nsize=100\r\n";
    // Fills the list with one line of # signs up to the limit. The 2 taken off leave room for the
    // closing line end, so the total is exactly 4096. The listed size of 100 does not matter, as
    // the offer is refused and nothing is downloaded.
    exact += QByteArray(4096 - exact.size() - 2, '#') + "\r\n";
    ASSERT_EQ(exact.size(), 4096);
    server->set("/update/VN_Update.txt", 200, exact);
    answerYes = false;
    Update::Start_Startup_Update_Check();
    ASSERT_TRUE(pollUntilFinished());
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Update Vantorel")});

    const QByteArray path = "/update/VN_Update.txt";
    for (bool announced : {true, false}) {
        LoopbackServer::Route route;
        // The answer begins with the complete valid list, so a reader that merely cut it at the
        // limit would find version 1.5 and offer it. It has to be refused for its length.
        route.body = exact + QByteArray(48 << 20, '#');
        route.noLength = !announced;
        server->set(path, route);
        for (bool manual : {false, true}) {
            // The server adds up over its whole life. Without clearing, the wait for a closed
            // connection below would be satisfied by the pass before.
            server->bytesSent.clear();
            server->closed.clear();
            shown.clear();
            if (manual) {
                Update::Check_For_Update({true, nullptr});
                EXPECT_EQ(titles(), QStringList{QStringLiteral("Check for Update")}) << announced;
                // Stops the test here when no popup came, since the next line reads the first
                // entry.
                ASSERT_FALSE(shown.empty());
                EXPECT_EQ(shown[0].body, QStringLiteral("Could not check for updates.\r\nPlease try again later."));
            } else {
                Update::Start_Startup_Update_Check();
                ASSERT_TRUE(pollUntilFinished()) << announced;
                EXPECT_TRUE(shown.empty()) << announced;
            }
            // The connection may be closed a little after the check has returned, and the byte
            // count is only final once it is.
            ASSERT_TRUE(waitFor([&] { return server->closed.value(path) > 0; })) << announced << manual;
            // Only what was already on its way arrived: the transfer ended, not the server's body.
            EXPECT_LT(server->bytesSent.value(path), 16 << 20) << announced << manual;
        }
    }
    // A server that writes without end as fast as the list is read: the answer is read no further
    // than the cap from its first byte on, so the server's writes soon stall. What the system's
    // socket buffers take in before the request is ended depends on the machine's load (up to a
    // few MB on a busy one); an answer read to its end would be 256 MB.
    const EndlessServer endless;
    G_Update.Update_Server = endless.base();
    for (bool manual : {false, true}) {
        shown.clear();
        // One server serves both passes and its counters keep growing, so each pass compares with
        // the values noted before it.
        const int before = endless.ended();
        const long long sentBefore = endless.sent();
        if (manual) {
            Update::Check_For_Update({true, nullptr});
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0].body, QStringLiteral("Could not check for updates.\r\nPlease try again later."));
        } else {
            Update::Start_Startup_Update_Check();
            ASSERT_TRUE(pollUntilFinished());
            EXPECT_TRUE(shown.empty());
        }
        ASSERT_TRUE(waitFor([&] { return endless.ended() > before; })) << manual;
        EXPECT_LT(endless.sent() - sentBefore, 16 << 20) << manual;
    }
}

TEST_F(UpdateCheckTest, ManualCheckReportsAnErrorStatusAsFailure) {
    // The body alone would pass as a list with a newer version, so the failure message comes from
    // the status.
    server->set("/update/VN_Update.txt", 500, "version=9.0\nurl=https://h/V\nsize=5\n");
    int rests = 0;
    // The update button is released through this hook. It has to happen exactly once on the
    // failure path too, or the button would stay held.
    Online::Hooks().Rest_Update_Button = [&](const Online::Caller&) { ++rests; };
    Update::Check_For_Update({true, nullptr});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].body, QStringLiteral("Could not check for updates.\r\nPlease try again later."));
    EXPECT_EQ(rests, 1);
    // A flag left set would make the program look as if a check were still running.
    EXPECT_FALSE(Update::Update_Check_Busy);
}

TEST_F(UpdateCheckTest, ManualCheckSaysUpToDate) {
    serveList(QStringLiteral("1.4.2"), elfProgram());
    QStringList statuses;
    Online::Hooks().Set_Status = [&](const Online::Caller&, const QString& s) { statuses << s; };
    Update::Check_For_Update({true, nullptr});
    // Both texts are there as soon as the call returns, because a manual check waits for its
    // answer inside the call.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Checking..."), QStringLiteral("Done.")}));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Check for Update")});
    EXPECT_EQ(shown[0].body, QStringLiteral("You are up to date."));
}

TEST_F(UpdateCheckTest, ClosingTheAboutScreenDuringTheFetchEndsSilently) {
    LoopbackServer::Route silent;
    silent.noAnswer = true;
    server->set("/update/VN_Update.txt", silent);
    // Check_For_Update does not return while it waits, so the cancel has to come from a timer that
    // fires in the event loop the check keeps running.
    QTimer::singleShot(150, [] { G_Update.Update_Cancel = true; });
    Update::Check_For_Update({true, nullptr});
    // A cancelled check shows neither the failure message nor an offer.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Update::Update_Check_Busy);
}

TEST_F(UpdateCheckTest, AcceptedDownloadStartsTheUpdater) {
    const QByteArray program = elfProgram();
    serveList(QStringLiteral("1.5"), program);
    writeUpdater();
    runDownloadsInPopup();
    Update::Check_For_Update({true, nullptr});
    // The order is the offer, the Download popup during which the transfer runs, and the message
    // after the file has been checked.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Update Vantorel"), QStringLiteral("Update Vantorel"),
                                     QStringLiteral("Download Complete")}));
    EXPECT_TRUE(shown[0].body.endsWith(QStringLiteral("\r\n\r\nWarning: Vantorel will close.")));
    EXPECT_EQ(shown[1].kind, Message_Kind::Download);
    QFile file(path(QStringLiteral("Vantorel.New")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole content is compared, since a file of the right length could still hold wrong
    // bytes.
    EXPECT_EQ(file.readAll(), program);
    EXPECT_EQ(started, QStringList{platform::programPath(QStringLiteral("Updater"))});
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(namedBeforeCheck);
}

TEST_F(UpdateCheckTest, TheCheckedFileReplacesWhateverStoodAtItsNameAndOldCopiesGo) {
    // Stands for a file outside the program folder that an update must not touch.
    QTemporaryDir outside;
    const QString theirs = outside.filePath(QStringLiteral("theirs"));
    {
        // The block closes the file, so its content is on disk before a link to it is made.
        QFile f(theirs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("theirs");
    }
    const QByteArray program = elfProgram();
    serveList(QStringLiteral("1.5"), program);
    writeUpdater();
    runDownloadsInPopup();
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        // The accepted pass leaves a real file at this name, and QFile::link fails when the name
        // is taken.
        QFile::remove(path(QStringLiteral("Vantorel.New")));
        // Opening this name for writing would follow the link and overwrite the outside file. The
        // update has to replace the link itself.
        ASSERT_TRUE(QFile::link(theirs, path(QStringLiteral("Vantorel.New"))));
        // A staged copy under a name that the coming download does not use, so it only goes if old
        // copies are looked for.
        writeFile(QStringLiteral(".Vantorel.New.aB3dE5"), {QStringLiteral("left by a killed run")});
        if (!accepted) serveList(QStringLiteral("1.5"), program, -1, false); // no digest: refused
        Update::Check_For_Update({false, nullptr});
        const QFileInfo named(path(QStringLiteral("Vantorel.New")));
        // The link must be gone in both passes. A refused file leaves the name free, an accepted
        // one leaves a plain file there.
        EXPECT_FALSE(named.isSymLink());
        EXPECT_EQ(named.exists(), accepted);
        if (accepted) {
            QFile f(named.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), program);
        }
        QFile t(theirs);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        // Unchanged content shows that no write went through the link.
        EXPECT_EQ(t.readAll(), QByteArray("theirs"));
        // Only the program's files: no staged copy, old or new, is left.
        EXPECT_TRUE(QDir(platform::appPath()).entryList({QStringLiteral(".Vantorel*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(UpdateCheckTest, RefusedProgramFilesAreDeleted) {
    struct Case {
        const char* name;
        QByteArray served;
        // As in serveList, -1 lists the true length.
        qint64 listedSize;
        bool withHash;
        int status;
    };
    const QByteArray good = elfProgram();
    // Each case breaks one rule and keeps the others. The script, for example, is long enough and
    // has the right size and digest, so only its first bytes give it away.
    const Case cases[] = {
        {"Windows header", QByteArray("MZ") + QByteArray(1000100, 'x'), -1, true, 200},
        {"other length than listed", good, good.size() + 1, true, 200},
        {"below 1,000,000 bytes", QByteArray("\x7F" "ELF", 4) + QByteArray(1000, 'x'), -1, true, 200},
        {"no sha256 in the list", good, -1, false, 200},
        {"error status", good, -1, true, 500},
        {"script", QByteArray("#!/bin/sh\nrm -rf \"$HOME\"\n") + QByteArray(1000100, '#'), -1, true, 200},
    };
    writeUpdater();
    runDownloadsInPopup();
    for (const Case& c : cases) {
        shown.clear();
        serveList(QStringLiteral("1.5"), c.served, c.listedSize, c.withHash);
        // Set after serveList, which has just put the same program there with status 200. The body
        // stays good and only the status differs.
        if (c.status != 200) server->set("/files/Vantorel", c.status, c.served);
        Update::Check_For_Update({false, nullptr});
        ASSERT_FALSE(shown.empty()) << c.name;
        // The last popup is the one that counts, as the offer and the Download popup come before
        // it.
        EXPECT_EQ(shown.back().title, QStringLiteral("Update Failed")) << c.name;
        EXPECT_EQ(shown.back().colour, QStringLiteral("Red")) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Vantorel.New")))) << c.name;
        EXPECT_FALSE(namedBeforeCheck) << c.name;
    }
    // Neither started nor shutdowns is cleared in the loop, so one check covers all six cases.
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(shutdowns, 0);
}

TEST_F(UpdateCheckTest, AProgramLargerThanListedIsAbandonedAsSoonAsItGrowsPastItsSize) {
    const QByteArray program = elfProgram();
    writeUpdater();
    runDownloadsInPopup();
    for (bool announced : {true, false}) {
        serveList(QStringLiteral("1.5"), program);
        LoopbackServer::Route route;
        // The first 1,000,104 bytes are exactly the listed program with the right digest. Cutting
        // the answer at the listed size would give a file that passes, so the extra length itself
        // has to end the download.
        route.body = program + QByteArray(48 << 20, 'x');
        // With an announced length the excess can be known before the body comes. Without one it
        // only shows as the bytes are counted.
        route.noLength = !announced;
        server->set("/files/Vantorel", route);
        server->bytesSent.clear();
        server->closed.clear();
        shown.clear();
        Update::Check_For_Update({false, nullptr});
        ASSERT_FALSE(shown.empty()) << announced;
        EXPECT_EQ(shown.back().title, QStringLiteral("Update Failed")) << announced;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Vantorel.New")))) << announced;
        ASSERT_TRUE(waitFor([&] { return server->closed.value("/files/Vantorel") > 0; })) << announced;
        EXPECT_LT(server->bytesSent.value("/files/Vantorel"), 16 << 20) << announced;
    }
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(UpdateCheckTest, WrongDigestIsRefused) {
    const QByteArray program = elfProgram();
    const QString file = path(QStringLiteral("candidate"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(program);
    // Closed first, so that the check reads the complete file and not one partly held in the
    // buffer.
    f.close();
    Update::Update_Program_Hash = sha256(program);
    EXPECT_TRUE(Update::Is_Valid_Program_File(file, program.size()));
    // An expected size of 0 means that there is no length to compare with. The other rules still
    // hold.
    EXPECT_TRUE(Update::Is_Valid_Program_File(file, 0));
    // The digest of the program with one more byte. Header and length stay right, so only the
    // digest can refuse the file.
    Update::Update_Program_Hash = sha256(program + "y");
    EXPECT_FALSE(Update::Is_Valid_Program_File(file, program.size()));
}

TEST_F(UpdateCheckTest, UpdaterMissingOrNotStartedKeepsTheProgramRunning) {
    // No Updater has been written yet, so this call ends at the missing file.
    Update::Start_Updater();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].body, QStringLiteral("Updater was not found in the Vantorel folder.\r\nVantorel has not been changed."));
    writeUpdater();
    // The file is there now, but the hook reports a failed start.
    startSucceeds = false;
    Update::Start_Updater();
    EXPECT_EQ(shown.back().title, QStringLiteral("Update Failed"));
    EXPECT_TRUE(shown.back().body.startsWith(QStringLiteral("The updater could not be started (code ")));
    // The program may only close once the updater runs, otherwise the user would be left with
    // neither. started is not looked at, because the recorder notes the failed start as well.
    EXPECT_EQ(shutdowns, 0);
}

TEST_F(UpdateCheckTest, ReadOnlyProgramFolderTakesTheFailurePath) {
    // Written while the folder still allows it.
    writeUpdater();
    QFile::setPermissions(platform::appPath(), QFile::ReadOwner | QFile::ExeOwner);
    const bool readOnly = !QFileInfo(platform::appPath()).isWritable(); // root may write anyway
    Update::Start_Updater();
    // Write permission comes back before anything can skip or fail, because the temporary folder
    // could not be emptied without it.
    QFile::setPermissions(platform::appPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!readOnly) GTEST_SKIP() << "the folder stays writable for this user";
    // The recorder would have noted even a failed start, so an empty list shows that the updater
    // was given up before the hook was called.
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(shown.back().body, QStringLiteral("The updater could not be started (code 5).\r\nVantorel has not been changed."));
}

} // namespace
