/*
 * Turns the store's two outward links, the settings screen and the error reporter, into members of
 * the test object that a test can read as plain data. SetUp connects both once the base fixture
 * has its folder, and TearDown undoes this in reverse before the folder goes. The file helpers
 * take paths relative to that folder.
 */
#pragma once
// A temporary program folder with an in-memory settings screen and a recorder for the error popups.
#include "store/error_report.h"
#include "store/settings_screen_model.h"
#include "support/program_folder_fixture.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

struct ReportedError {
    QString procedure;
    long number = 0;
    QString description;
};

class StoreFilesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        File_IO::Set_Settings_Screen(&screen);
        previousReporter = File_IO::Set_Error_Reporter(
            [this](const QString& procedure, long number, const QString& description) {
                errors.append({procedure, number, description});
            });
    }
    void TearDown() override {
        // The installed reporter captures this object, so leaving it in place would let a later
        // error write into a destroyed test.
        File_IO::Set_Error_Reporter(previousReporter);
        File_IO::Set_Settings_Screen(nullptr);
        ProgramFolderTest::TearDown();
    }

    QByteArray bytes(const QString& relative) const {
        QFile f(path(relative));
        // A file that cannot be opened gives the same empty result as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeBytes(const QString& relative, const QByteArray& data) const {
        QFile f(path(relative));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    QStringList procedures() const {
        QStringList out;
        for (const ReportedError& e : errors)
            out << e.procedure;
        return out;
    }

    SettingsScreenMemory screen;
    QList<ReportedError> errors;
    File_IO::Error_Reporter previousReporter;
};
