#pragma once
// A program folder with the shipped settings file in place and read into the shared state; the
// store's error reports are recorded instead of shown.
#include "computer/ui/frm_cpu.h"
#include "platform/text_file.h"
#include "store/merge_error_report.h"
#include "store/settings_file.h"
#include "store/state_computer.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QStringList>

class ComputerScreenTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("Data/Settings.bak")), path(QStringLiteral("Data/Settings.txt"))));
        previousReporter = File_IO::Set_Error_Reporter(
            [this](const QString& procedure, long, const QString&) { errors << procedure; });
        File_IO::Load_Settings();
        ASSERT_TRUE(errors.isEmpty());
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
        File_IO::Set_Error_Reporter(previousReporter);
        ProgramFolderTest::TearDown();
    }

    // Sets the computer values of the shared state.
    static void setComputer(int level, int d, int s, int t, int b, int last, int cd, int cs, int ct, int cb) {
        G_Cpu.CPU_Level = level;
        G_Cpu.D_Zone = d;
        G_Cpu.S_Zone = s;
        G_Cpu.T_Zone = t;
        G_Cpu.B_Zone = b;
        G_Cpu.Last_Level = last;
        G_Cpu.Custom_D = cd;
        G_Cpu.Custom_S = cs;
        G_Cpu.Custom_T = ct;
        G_Cpu.Custom_B = cb;
    }

    // The lines of the settings file's [Computer] section (without the header and the blank line).
    QStringList computerSection() const {
        const QStringList lines = readFile(QStringLiteral("Data/Settings.txt"));
        QStringList section;
        bool inside = false;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('['))) {
                inside = line == QLatin1String("[Computer]");
                continue;
            }
            if (inside && !line.isEmpty()) section << line;
        }
        return section;
    }

    QStringList errors;
    File_IO::Error_Reporter previousReporter;
};

// The four slider values (double, single, treble, bull).
inline std::array<int, 4> sliderValues(const frmCPU& w) {
    return {w.sDouble->value(), w.sSingle->value(), w.sTriple->value(), w.sBull->value()};
}
