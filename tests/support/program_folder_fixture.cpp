/*
 * Gives each test its own copy of the shipped files and points the program at it. SetUp copies the
 * tree before it sets the program path and resets G; TearDown undoes both. The other helpers
 * resolve their paths through path(), so they work inside that copy once SetUp has run.
 */
#include "support/program_folder_fixture.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/globals.h"
#include "store/players.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + '/' + rel;
        if (QFileInfo(src).isDir()) {
            // Folders are made in their own right, so empty ones are copied too.
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).absolutePath());
            // QFile::copy does not overwrite: a file already at the target ends the copy with
            // false, leaving what was copied so far.
            if (!QFile::copy(src, dst)) return false;
            // The copy takes over the source's permissions; a read-only shipped file would
            // otherwise stay read-only for the test.
            QFile::setPermissions(dst, QFile::permissions(dst) | QFile::WriteOwner);
        }
    }
    return true;
}

void ProgramFolderTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copyTree(QStringLiteral(VANTOREL_ASSETS_DIR), dir.path()));
    platform::setAppPath(dir.path());
    G = Globals{};
}

void ProgramFolderTest::TearDown() {
    // Old contents of files a merge replaced may still be going; the folder goes after them.
    platform::waitForReplacedFilesGone();
    platform::setAppPath(QString());
    G = Globals{};
}

QString ProgramFolderTest::path(const QString& relative) const { return dir.path() + '/' + relative; }

void ProgramFolderTest::writeFile(const QString& relative, const QStringList& lines) const {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
    ASSERT_TRUE(platform::writeTextLines(p, lines));
}

QStringList ProgramFolderTest::readFile(const QString& relative) const {
    return platform::readTextLines(path(relative)).value_or(QStringList{});
}

void ProgramFolderTest::addPlayers(const QStringList& names) {
    for (const QString& name : names) {
        File_IO::Create_INFO_File(name, File_IO::Default_Barrel_Path(), File_IO::Default_Shaft_Path(),
                                  File_IO::Default_Flight_Path());
        ASSERT_TRUE(File_IO::Create_STATS_File(name));
        QFile::copy(path(QStringLiteral("Players/BlankAchievements.txt")),
                    path(QStringLiteral("Players/%1.Achievements").arg(name)));
    }
    QStringList list = readFile(QStringLiteral("Players/Players.lst"));
    for (const QString& name : names)
        if (!list.contains(name)) list << name;
    writeFile(QStringLiteral("Players/Players.lst"), list);
}
