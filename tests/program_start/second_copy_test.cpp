// The built Vantorel program started on a temporary program folder: one copy runs per folder. A
// second start says that Vantorel is already running and ends without touching a file; the copy
// that runs holds the folder until it ends, however it ends.
#include "platform/program_lock.h"
#include "platform/startup_stamp.h"
#include "support/program_folder_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <sys/resource.h>

using platform::Program_Lock;
using namespace std::chrono_literals;

namespace {

class SecondCopyTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_PROGRAM_DIR "/Vantorel"), path("Vantorel")));
        QFile::setPermissions(path("Vantorel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
        ProgramFolderTest::TearDown();
    }

    std::unique_ptr<Program_Lock> lockFolder() const {
        return std::make_unique<Program_Lock>(Program_Lock::Take(dir.path().toStdString(), 0ms));
    }
    // Every entry below the folder: its name, kind, time of change and the digest of its bytes.
    QStringList snapshot() const {
        QStringList out;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo e(it.next());
            QString line = e.filePath().mid(dir.path().size()) + QLatin1Char(' ') +
                           QString::number(e.lastModified().toMSecsSinceEpoch());
            if (e.isFile()) {
                QFile f(e.filePath());
                if (f.open(QIODevice::ReadOnly))
                    line += QLatin1Char(' ') +
                            QString::fromLatin1(
                                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex());
            }
            out << line;
        }
        out.sort();
        return out;
    }
    // Starts Vantorel from its folder, without arguments, with no display needed, with the
    // environment's variables and those given.
    void start(const std::map<QString, QString>& variables = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const auto& [name, value] : variables) env.insert(name, value);
        program.setProcessEnvironment(env);
        program.setProgram(path("Vantorel"));
        program.setWorkingDirectory(dir.path());
        // Without a display nobody answers the program's popups and it ends there: no core file
        // may land in the folder under test.
        program.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        program.start();
        ASSERT_TRUE(program.waitForStarted(30000));
    }
    // Whether the started copy has its program folder open: it is then at the folder's lock, the
    // first thing it opens the folder for, and waits there while another copy holds it.
    bool atTheLock() const {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(program.processId());
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QStringList entries = QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        return std::any_of(entries.begin(), entries.end(),
                           [&](const QString& fd) { return QFile::symLinkTarget(fds + '/' + fd) == folder; });
    }
    // Reads the program's standard error until it holds the text; false when it ended or time ran out.
    bool waitForMessage(const QString& text) {
        QElapsedTimer t;
        t.start();
        while (!messages.contains(text)) {
            if (t.elapsed() > 60000 || program.state() == QProcess::NotRunning) return false;
            program.waitForReadyRead(200);
            messages += QString::fromUtf8(program.readAllStandardError());
        }
        return true;
    }
    bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > 60000 || program.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return true;
    }

    QProcess program;
    QString messages;
};

TEST_F(SecondCopyTest, AStartOnAFolderInUseSaysVantorelIsRunningAndTouchesNothing) {
    const auto running = lockFolder(); // the first copy
    ASSERT_EQ(running->state(), Program_Lock::State::Held);
    const QStringList before = snapshot();
    // The start gives up on the lock sooner than it does for a user; it still waits and tries again
    // meanwhile.
    start({{QString::fromLatin1(platform::kProgramLockWaitVariable), QStringLiteral("300")}});
    ASSERT_TRUE(waitForMessage(QStringLiteral("Vantorel is already running.")))
        << messages.toStdString() << snapshot().join('\n').toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Vantorel: Already Running\n")));
    // Nothing was written before the message, nor after it.
    program.kill();
    program.waitForFinished(10000);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SecondCopyTest, TheRunningCopyHoldsItsFolderUntilItEndsAndAStartWaitsForOneEnding) {
    // No welcome screen: nobody answers a window here.
    writeFile("Data/LockOut.txt", {"Welcome: False"});
    auto ending = lockFolder(); // a copy that restarts itself is still shutting down
    ASSERT_EQ(ending->state(), Program_Lock::State::Held);
    // The program tells when its header is first painted: it has then started up.
    const QString painted = path("painted.stamp");
    start({{QString::fromLatin1(platform::kStartupStampVariable), painted}});
    ASSERT_TRUE(waitFor([&] { return atTheLock(); })) << "the new copy came to the lock";
    QThread::msleep(200); // and found it held a few times
    ending.reset();
    EXPECT_TRUE(waitFor([&] { return lockFolder()->state() == Program_Lock::State::Busy; }))
        << "the new copy took the folder once the old one let go";
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(path("Data/Settings.txt")) && QFileInfo::exists(painted); }))
        << "and went on to start up";
    EXPECT_EQ(lockFolder()->state(), Program_Lock::State::Busy) << "held while it runs";
    messages += QString::fromUtf8(program.readAllStandardError());
    EXPECT_FALSE(messages.contains(QStringLiteral("already running"))) << messages.toStdString();
    // A crash: the system lets go of the lock with the process.
    program.kill();
    program.waitForFinished(10000);
    EXPECT_EQ(lockFolder()->state(), Program_Lock::State::Held);
}

TEST_F(SecondCopyTest, AStartRemovesTheTemporaryFilesACopyStoppedInMidSaveLeftBehind) {
    ASSERT_TRUE(QDir().mkpath(path("Data")) && QDir().mkpath(path("Players")));
    const QStringList leftovers{"Data/Records.0k3x9q2m1v7ab.tmp", "Players/Ann.00000000000zz.tmp"};
    for (const QString& name : leftovers) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a file");
    }
    start();
    EXPECT_TRUE(waitFor([&] {
        return std::none_of(leftovers.begin(), leftovers.end(),
                            [&](const QString& name) { return QFileInfo::exists(path(name)); });
    }));
}

} // namespace
