// Saved games written by earlier versions of the program read back into the same values: each kept
// file, read by its game's reader and written again, gives the same lines. A key the reader misses,
// misreads or spells differently from the writer shows as the first line that differs.
#include "games/around_the_clock/atc_save.h"
#include "games/baseball/baseball_save.h"
#include "games/cricket/cricket_save.h"
#include "games/golf/golf_save.h"
#include "games/killer/killer_save.h"
#include "games/pint_battle/pint_save.h"
#include "games/shanghai/shanghai_save.h"
#include "games/x01/x01_save.h"
#include "support/golden_files.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Read and Write are template arguments, so each pair becomes a function from lines to lines,
// whatever type of save passes between the two. That common shape lets one table hold all the
// games; the writer must accept what its reader returns.
template <auto Read, auto Write> Lines Read_And_Write(const Lines& lines) {
    return Write(Read(lines));
}

struct Kept_Save {
    const char* file; // below tests/fixtures
    std::function<Lines(const Lines&)> readAndWrite;
};

// The rows under played/ and those under saves/ each cover the same eight games, so every reader
// and writer pair meets two files. A further kept file needs only a row here, as the test walks
// the whole table.
const Kept_Save kKeptSaves[] = {
    {"played/around_the_clock/Saves/ATC 03-14-26 08-00 PM.save", Read_And_Write<Read_ATC_Save, Write_ATC_Save>},
    {"played/baseball/Saves/Baseball 03-14-26 08-00 PM.save",
     Read_And_Write<Read_Baseball_Save, Write_Baseball_Save>},
    {"played/cricket/Saves/Cricket 03-14-26 08-00 PM.save", Read_And_Write<Read_Cricket_Save, Write_Cricket_Save>},
    {"played/golf/Saves/Golf 03-14-26 08-00 PM.save", Read_And_Write<Read_Golf_Save, Write_Golf_Save>},
    {"played/killer/Saves/Killer 03-14-26 08-00 PM.save", Read_And_Write<Read_Killer_Save, Write_Killer_Save>},
    {"played/pint_battle/Saves/PintBattle 03-14-26 08-00 PM.save", Read_And_Write<Read_Pint_Save, Write_Pint_Save>},
    {"played/shanghai/Saves/Shanghai 03-14-26 08-00 PM.save",
     Read_And_Write<Read_Shanghai_Save, Write_Shanghai_Save>},
    {"played/x01/Saves/01 03-14-26 08-00 PM.save", Read_And_Write<Read_X01_Save, Write_X01_Save>},
    {"saves/ATC 3 players.save", Read_And_Write<Read_ATC_Save, Write_ATC_Save>},
    {"saves/Baseball extra innings.save", Read_And_Write<Read_Baseball_Save, Write_Baseball_Save>},
    {"saves/Cricket two rounds.save", Read_And_Write<Read_Cricket_Save, Write_Cricket_Save>},
    {"saves/Golf played holes.save", Read_And_Write<Read_Golf_Save, Write_Golf_Save>},
    {"saves/Killer marks.save", Read_And_Write<Read_Killer_Save, Write_Killer_Save>},
    {"saves/PintBattle custom.save", Read_And_Write<Read_Pint_Save, Write_Pint_Save>},
    {"saves/Shanghai 3 players.save", Read_And_Write<Read_Shanghai_Save, Write_Shanghai_Save>},
    {"saves/01 match leg two.save", Read_And_Write<Read_X01_Save, Write_X01_Save>},
};

Lines File_Lines(const QString& path) {
    QFile f(path);
    // A file that can't be opened gives no lines, which the test's size check then reports.
    if (!f.open(QIODevice::ReadOnly)) return {};
    Lines lines;
    for (QByteArray line : golden::Lines_Of(f.readAll())) {
        // Only line ends are cut, so "a\r\n" and "a\n" both become "a". Trailing spaces stay and
        // count in the comparison.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line.toStdString());
    }
    return lines;
}

} // namespace

TEST(KeptSaves, ReadBackAndWrittenAgainGiveTheSameLines) {
    for (const Kept_Save& kept : kKeptSaves) {
        SCOPED_TRACE(kept.file);
        const Lines lines = File_Lines(golden::Fixture_Path(QString::fromUtf8(kept.file)));
        // Without this check a missing file could pass by comparing nothing with nothing. It needs
        // at least four lines, and a failure here ends the test, so later rows aren't run; a
        // mismatch below lets the loop go on.
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(kept.readAndWrite(lines), lines);
    }
}
