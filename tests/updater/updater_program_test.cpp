// The built Updater program, started in a temporary folder as Vantorel starts it: what it refuses
// it leaves untouched and says why (its messages also go to its standard error), and a real
// program file is installed.
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The literal is split because the E would otherwise be read as a further digit of the hex escape.
const QByteArray kElf("\x7F" "ELF", 4);
// Both programs are built from kElf, which must therefore stand above them. Their text and length
// differ, so a comparison tells which one is in place.
const QByteArray kOld = kElf + "installed program\n" + QByteArray(1000000, 'o');
const QByteArray kNew = kElf + "downloaded program\n" + QByteArray(1200000, 'n');

class UpdaterProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(elsewhere.isValid());
        // The test runs a copy, so the folder the Updater starts in is the temporary one and not
        // the build's.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_PROGRAM_DIR "/Updater"), at("Updater")));
        QFile::setPermissions(at("Updater"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(at("Vantorel"), kOld);
        QFile::setPermissions(at("Vantorel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Does nothing when no Updater runs, so a test may also call it between rounds, before the
    // same QProcess is started again.
    void TearDown() override {
        if (updater.state() != QProcess::NotRunning) {
            updater.kill();
            updater.waitForFinished(10000);
        }
    }

    QString at(const QString& name) const { return dir.filePath(name); }
    // Returns void because ASSERT_TRUE needs that; the file is flushed and closed when f goes out
    // of scope.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // The marker keeps a missing file from looking like an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every entry of the folder: name, kind, and a digest of its bytes (a link by its target).
    QStringList snapshot() const {
        QStringList out;
        const QDir d(dir.path());
        // Hidden entries are needed for the dot files of a swap, and the order by name lets two
        // snapshots be compared as lists.
        for (const QFileInfo& e : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot, QDir::Name)) {
            // Links are tested first because isDir follows them, and a link to a folder would be
            // listed as a folder.
            if (e.isSymLink()) out << e.fileName() + QStringLiteral(" -> ") + e.symLinkTarget();
            else if (e.isDir()) out << e.fileName() + QLatin1Char('/');
            else
                out << e.fileName() + QStringLiteral(" = ") +
                           QString::fromLatin1(
                               QCryptographicHash::hash(read(e.filePath()), QCryptographicHash::Md5).toHex());
        }
        return out;
    }
    // Starts the Updater as Vantorel does: from its folder, without arguments.
    void start() {
        updater.setProgram(at("Updater"));
        updater.setWorkingDirectory(dir.path());
        updater.setProcessChannelMode(QProcess::SeparateChannels);
        updater.start();
        // A failure here leaves only this helper; the test body goes on.
        ASSERT_TRUE(updater.waitForStarted(30000));
    }
    // Waits until the Updater's standard error holds the text; false when it ended or time ran out.
    bool waitForMessage(const QString& text) {
        QElapsedTimer t;
        t.start();
        // Output is gathered in messages, so a text that arrives in pieces is still found and one
        // read earlier is found at once.
        while (!messages.contains(text)) {
            if (t.elapsed() > 60000 || updater.state() == QProcess::NotRunning) return false;
            updater.waitForReadyRead(200);
            messages += QString::fromUtf8(updater.readAllStandardError());
        }
        return true;
    }
    // Polls a condition outside the process, such as a file that disappears, every 50 ms for up to
    // 60 seconds.
    bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > 60000) return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Members are destroyed in reverse order, so the process goes before the folders it works in
    // are removed.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QProcess updater;
    QString messages;
};

TEST_F(UpdaterProgramTest, WhatIsNoProgramFileIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        std::function<void()> plant; // puts something at Vantorel.New
    };
    const Case cases[] = {
        {"empty file", [&] { write(at("Vantorel.New"), {}); }},
        {"script", [&] {
             // Executable and over 1200000 bytes long, so neither its size nor its permissions set
             // it apart from a program, only its content.
             write(at("Vantorel.New"), "#!/bin/sh\nrm -rf \"$HOME\"\n" + QByteArray(1200000, '#'));
             QFile::setPermissions(at("Vantorel.New"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        {"link to a program file", [&] {
             // The target holds the same bytes that the install test accepts, so being a link is
             // the only ground for refusal.
             write(elsewhere.filePath("program"), kNew);
             ASSERT_TRUE(QFile::link(elsewhere.filePath("program"), at("Vantorel.New")));
         }},
        {"folder", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir("Vantorel.New")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        messages.clear();
        // Remove takes a file or the link itself, and rmdir an empty folder; whichever does not
        // fit what was planted fails, and its result is ignored.
        QFile::remove(at("Vantorel.New"));
        QDir(dir.path()).rmdir("Vantorel.New");
        c.plant();
        // Taken after planting, so the refused Vantorel.New must stay as well.
        const QStringList before = snapshot();
        start();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Nothing was changed."))) << messages.toStdString();
        EXPECT_TRUE(messages.contains(QStringLiteral("Vantorel Updater: Update Failed\n"
                                                     "Vantorel.New is not a Vantorel program file,\n"
                                                     "so the update was not installed.")))
            << messages.toStdString();
        EXPECT_EQ(snapshot(), before);
        // The message waits for its OK; ending the Updater there leaves everything as it was too.
        updater.kill();
        updater.waitForFinished(10000);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(read(elsewhere.filePath("program")), kNew); // the link's target is untouched
}

TEST_F(UpdaterProgramTest, AProgramFileIsInstalledAndOldCopiesOfAnInterruptedRunGo) {
    write(at("Vantorel.New"), kNew);
    write(at(".Vantorel.Xy12ab"), kOld.left(4400)); // a swap killed half-way
    write(at(".VantorelOld.Qw34er"), kOld.left(100));
    // Shares the prefix .Vantorel. with the first leftover but must survive, so clearing by that
    // prefix alone would fail the test.
    write(at(".Vantorel.New.Zx56cv"), "Vantorel's own download, not the Updater's");
    start();
    // The checks below follow at once, so they count on the swap being complete when Vantorel.New
    // is gone.
    ASSERT_TRUE(waitFor([&] { return !QFileInfo::exists(at("Vantorel.New")); })) << messages.toStdString();
    EXPECT_EQ(read(at("Vantorel")), kNew);
    EXPECT_EQ(read(at("VantorelOld")), kOld);
    // The planted file was written without execute permission, so the installed one must have
    // gained it.
    EXPECT_TRUE(QFileInfo(at("Vantorel")).isExecutable());
    // VantorelOld has no dot before its name and falls outside the filter; the joined text matches
    // only if the download is the single hidden file left.
    EXPECT_EQ(snapshot().filter(QStringLiteral(".Vantorel")).join(QLatin1Char(',')),
              QStringLiteral(".Vantorel.New.Zx56cv = ") +
                  QString::fromLatin1(QCryptographicHash::hash("Vantorel's own download, not the Updater's",
                                                               QCryptographicHash::Md5)
                                          .toHex()));
}

} // namespace
