#pragma once
// A temporary program folder laid out from the shipped files (build/assets: assets/
// merged with each game's own), made the program folder for the test's lifetime.
// Also resets the shared state.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Absolute path of a file or folder inside the temporary program folder.
    QString path(const QString& relative) const;
    // Writes a text file (lines joined with CR LF) inside the program folder.
    void writeFile(const QString& relative, const QStringList& lines) const;
    // Reads a text file of the program folder as lines; empty when missing.
    QStringList readFile(const QString& relative) const;
    // Profiles as the program makes them (profile with the default darts, statistics and
    // achievements from their templates) and list entries for the names.
    void addPlayers(const QStringList& names);
    QTemporaryDir dir;
};

// Copies a folder tree (used to lay out program folders).
bool copyTree(const QString& from, const QString& to);
