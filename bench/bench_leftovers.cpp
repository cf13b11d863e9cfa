// The start-up clean-up of leftover temporary files (platform::removeLeftoverTempFiles) in a Players
// folder of 1,000 or 10,000 players (each ".info", ".stats" and ".Achievements", and the folder's
// own files), with no leftover in it, as at nearly every start:
//  - CleanUp: the clean-up itself.
//  - PlainRead: the floor, the same folder read with opendir/readdir and every name looked at once.
// The ratio CleanUp / PlainRead is printed at the end.
#include "ratio_reporter.h"

#include "platform/text_file.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstddef>

#include <dirent.h>

namespace {

class Players_Folder {
  public:
    explicit Players_Folder(int players) {
        copyTree(QStringLiteral(VANTOREL_ASSETS_DIR "/Players"), path());
        for (int i = 0; i < players; ++i) {
            const QString name = path() + QStringLiteral("/Player%1").arg(i, 5, 10, QLatin1Char('0'));
            for (const char* kind : {".info", ".stats", ".Achievements"})
                platform::writeTextLines(name + QLatin1String(kind), {QStringLiteral("x")});
        }
    }
    QString path() const { return dir.filePath(QStringLiteral("Players")); }

  private:
    QTemporaryDir dir;
};

void BM_Leftovers_CleanUp(benchmark::State& state) {
    const Players_Folder folder(int(state.range(0)));
    int removed = 0;
    for (auto _ : state)
        removed += platform::removeLeftoverTempFiles(folder.path());
    if (removed != 0) state.SkipWithError("the clean-up removed files of the folder");
    state.counters["entries"] = double(QDir(folder.path()).count());
}
BENCHMARK(BM_Leftovers_CleanUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Leftovers_PlainRead(benchmark::State& state) {
    const Players_Folder folder(int(state.range(0)));
    const QByteArray path = QFile::encodeName(folder.path());
    std::size_t dots = 0;
    for (auto _ : state) {
        DIR* dir = ::opendir(path.constData());
        while (const dirent* entry = ::readdir(dir))
            for (const char* c = entry->d_name; *c; ++c)
                dots += std::size_t(*c == '.');
        ::closedir(dir);
    }
    benchmark::DoNotOptimize(dots);
    state.counters["entries"] = double(QDir(folder.path()).count());
}
BENCHMARK(BM_Leftovers_PlainRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::Ratio_Reporter reporter("BM_Leftovers_CleanUp", "BM_Leftovers_PlainRead",
                                   "clean-up / plain read of the folder");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
