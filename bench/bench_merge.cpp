// Start-up merge of the data files with their templates, in a program folder holding 1,000 or 10,000
// player profiles (each with a statistics and an achievements file).
//  - NoChange: every file is already up to date but was just written: every file is read.
//  - NoChangeSinceTheLastStart: the same at a start after one that recorded what it found: the
//    files' stamps are looked at, none is read.
//  - ReadOnly: the floor for NoChange: just reading the same files (data files, templates and player
//    files) whole with plain system calls, their names known beforehand. The ratio NoChange / ReadOnly is
//    printed at the end.
//  - NewTemplateKeys: the templates gained lines since the files were written, so every data file
//    and every player file is rewritten through its temporary file. What the set-up wrote is on the
//    disk before the merge starts (sync), so the merge flushes only what it writes itself.
#include "ratio_reporter.h"

#include "game_list/game_list.h"
#include "platform/clock_source.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/merge.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Folder {
  public:
    Folder() {
        copyTree(QStringLiteral(VANTOREL_ASSETS_DIR), dir.path());
        platform::setAppPath(dir.path());
        statsTemplate =
            platform::readTextLines(dir.filePath("Players/PlayerStats.bak")).value_or(QStringList{});
        achievementsTemplate =
            platform::readTextLines(dir.filePath("Players/BlankAchievements.txt")).value_or(QStringList{});
    }
    ~Folder() { platform::setAppPath(QString()); }

    // Player files as an older version wrote them: with dropLast, the templates' last lines are
    // missing, so the merge has to add them.
    void writePlayers(int players, bool dropLast) const {
        QStringList stats = statsTemplate, achievements = achievementsTemplate;
        if (dropLast) {
            stats.removeLast();
            achievements.removeLast();
        }
        for (int i = 0; i < stats.size(); ++i)
            stats[i].replace(QLatin1String("|0|"), QStringLiteral("|%1|").arg(i * 7));
        for (int i = 0; i < players; ++i) {
            const QString name =
                dir.filePath(QStringLiteral("Players/Player%1").arg(i, 5, 10, QLatin1Char('0')));
            platform::writeTextLines(name + ".stats", stats);
            platform::writeTextLines(name + ".Achievements", achievements);
        }
    }

    // The data files as an older version wrote them (one line fewer than the template).
    void writeDataFiles(bool dropLast) const {
        for (const char* name : {"Settings", "Sounds", "LockOut", "Backgrounds", "Records"}) {
            QStringList lines = platform::readTextLines(dir.filePath(QStringLiteral("Data/%1.bak").arg(name)))
                                    .value_or(QStringList{});
            if (dropLast && !lines.isEmpty()) lines.removeLast();
            platform::writeTextLines(dir.filePath(QStringLiteral("Data/%1.txt").arg(name)), lines);
        }
    }

    QTemporaryDir dir;
    QStringList statsTemplate;
    QStringList achievementsTemplate;
};

void BM_StartUpMerge_NoChange(benchmark::State& state) {
    Folder folder;
    folder.writeDataFiles(false);
    folder.writePlayers(int(state.range(0)), false);
    for (auto _ : state)
        File_IO::Merge_All_Defaults();
    state.counters["player_files"] = double(2 * state.range(0));
}
BENCHMARK(BM_StartUpMerge_NoChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// NoChange at a start after an earlier one recorded what it found (the files look an hour old to
// the program's clock, as between two real starts): each file's stamp is looked at, none is read.
void BM_StartUpMerge_NoChangeSinceTheLastStart(benchmark::State& state) {
    Folder folder;
    folder.writeDataFiles(false);
    folder.writePlayers(int(state.range(0)), false);
    platform::ScopedFixedClock later(QDateTime::currentDateTime().addSecs(3600));
    File_IO::Merge_All_Defaults(); // the earlier start, which records
    for (auto _ : state)
        File_IO::Merge_All_Defaults();
    state.counters["player_files"] = double(2 * state.range(0));
}
BENCHMARK(BM_StartUpMerge_NoChangeSinceTheLastStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_StartUpMerge_ReadOnly(benchmark::State& state) {
    Folder folder;
    folder.writeDataFiles(false);
    folder.writePlayers(int(state.range(0)), false);
    QStringList files;
    for (const char* name : {"Settings", "Sounds", "LockOut", "Backgrounds", "Records"})
        files << folder.dir.filePath(QStringLiteral("Data/%1.txt").arg(name))
              << folder.dir.filePath(QStringLiteral("Data/%1.bak").arg(name));
    const QDir players(folder.dir.filePath(QStringLiteral("Players")));
    files << players.filePath(QStringLiteral("PlayerStats.bak"))
          << players.filePath(QStringLiteral("BlankAchievements.txt"));
    for (const QString& name :
         players.entryList({QStringLiteral("*.stats"), QStringLiteral("*.Achievements")}))
        files << players.filePath(name);
    std::vector<QByteArray> paths;
    for (const QString& file : files)
        paths.push_back(QFile::encodeName(file));
    // Plain system calls: open, size, read whole, close.
    for (auto _ : state) {
        std::size_t total = 0;
        for (const QByteArray& path : paths) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat st {};
            if (::fstat(fd, &st) == 0) {
                std::string bytes(std::size_t(st.st_size), '\0');
                if (::read(fd, bytes.data(), bytes.size()) > 0) total += bytes.size();
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_StartUpMerge_ReadOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_StartUpMerge_NewTemplateKeys(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        platform::waitForReplacedFilesGone(); // the previous round's old files, removed after its merge
        folder.writeDataFiles(true);
        folder.writePlayers(int(state.range(0)), true);
        ::sync();
        state.ResumeTiming();
        File_IO::Merge_All_Defaults();
    }
    platform::waitForReplacedFilesGone(); // before the folder goes
    state.counters["player_files"] = double(2 * state.range(0));
}
BENCHMARK(BM_StartUpMerge_NewTemplateKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    game_list::Install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Ratio_Reporter reporter("BM_StartUpMerge_NoChange", "BM_StartUpMerge_ReadOnly",
                                   "merge with nothing to change / just reading the files");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
