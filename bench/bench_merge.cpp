// Start-up merge of the data files with their templates, in a program folder holding 1,000 player
// profiles (each with a statistics and an achievements file).
//  - NoChange: every file is already up to date (the usual start): only reading.
//  - NewTemplateKeys: the templates gained lines since the files were written, so every data file
//    and every player file is rewritten through its temporary file.
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/merge.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayers = 1000;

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
    void writePlayers(bool dropLast) const {
        QStringList stats = statsTemplate, achievements = achievementsTemplate;
        if (dropLast) {
            stats.removeLast();
            achievements.removeLast();
        }
        for (int i = 0; i < stats.size(); ++i)
            stats[i].replace(QLatin1String("|0|"), QStringLiteral("|%1|").arg(i * 7));
        for (int i = 0; i < kPlayers; ++i) {
            const QString name =
                dir.filePath(QStringLiteral("Players/Player%1").arg(i, 4, 10, QLatin1Char('0')));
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
    folder.writePlayers(false);
    for (auto _ : state)
        File_IO::Merge_All_Defaults();
    state.counters["player_files"] = 2 * kPlayers;
}
BENCHMARK(BM_StartUpMerge_NoChange)->Unit(benchmark::kMillisecond);

void BM_StartUpMerge_NewTemplateKeys(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder.writeDataFiles(true);
        folder.writePlayers(true);
        state.ResumeTiming();
        File_IO::Merge_All_Defaults();
    }
    state.counters["player_files"] = 2 * kPlayers;
}
BENCHMARK(BM_StartUpMerge_NewTemplateKeys)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
