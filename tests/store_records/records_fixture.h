/*
 * Swaps the store's process-wide hooks for lambdas that append to members of the test object, so a
 * test can run store code and then read what it tried to report. The lambdas hold the test
 * object's address, so TearDown has to detach them before the object goes away. The base folder
 * set-up runs first and its tear-down last.
 */
#pragma once
// A program folder laid out from assets/ with the records, statistics and achievements hooks
// captured: errors, messages and achievement popups are recorded instead of shown, and the clock
// stands on 5 March 2026.
#include "store/state_achievements.h"
#include "support/program_folder_fixture.h"

#include "platform/clock_source.h"
#include "platform/user_locale.h"
#include "store/achievements_file.h"
#include "store/error_report.h"
#include "store/records_support.h"

#include <QFile>
#include <optional>

// Filled by position in the message hook, so a change to the member order here needs the same
// change there.
struct Shown_Message {
    QString body, title, colour;
    Message_Kind kind = Message_Kind::OK;
    int font_size = 0;
};

class RecordsFolderTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        clock.emplace(QDateTime(QDate(2026, 3, 5), QTime(20, 15)));
        platform::setUserLocale(platform::UserLocale{});
        File_IO::Set_Error_Reporter(
            [this](const QString& procedure, long, const QString&) { errors << procedure; });
        File_IO::Records_Message_Hook() = [this](const QString& body, const QString& title, Message_Kind kind,
                                                 const QString& colour, int size) {
            messages.push_back({body, title, colour, kind, size});
        };
        // Storing the award as well as noting its id lets a later check find it already earned.
        File_IO::Unlocked_Popup_Hook() = [this] {
            popups.push_back(G_Awards.Achievement_Id);
            File_IO::Update_Achievements(G_Awards.Achievement_Player, G_Awards.Achievement_Id);
        };
    }
    void TearDown() override {
        File_IO::Set_Error_Reporter({});
        File_IO::Records_Message_Hook() = nullptr;
        File_IO::Unlocked_Popup_Hook() = nullptr;
        platform::setUserLocale(std::nullopt);
        clock.reset();
        ProgramFolderTest::TearDown();
    }

    // A player with a profile list entry and fresh statistics and achievements files.
    void addPlayer(const QString& name) {
        QStringList list = readFile(QStringLiteral("Players/Players.lst"));
        list << name;
        writeFile(QStringLiteral("Players/Players.lst"), list);
        copy(QStringLiteral("Players/PlayerStats.bak"),
             QStringLiteral("Players/") + name + QStringLiteral(".stats"));
        copy(QStringLiteral("Players/BlankAchievements.txt"),
             QStringLiteral("Players/") + name + QStringLiteral(".Achievements"));
    }
    void copy(const QString& from, const QString& to) {
        // QFile::copy refuses to overwrite, so an old target goes first. The result is ignored
        // because the target may not exist.
        QFile::remove(path(to));
        ASSERT_TRUE(QFile::copy(path(from), path(to)));
    }

    // Optional because it is built in SetUp and dropped in TearDown, not with the test object.
    std::optional<platform::ScopedFixedClock> clock;
    QStringList errors;
    std::vector<Shown_Message> messages;
    std::vector<int> popups;
};
