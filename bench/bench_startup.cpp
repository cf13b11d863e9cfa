// Start-up as the user feels it: from launching the program to the first paint of its header bar,
// side by side with the floor, a bare frameless Qt Widgets window of the start screen's size on the
// display (the layout's 1918 x 1078 pixels at the program's display factor) shown at once. Both write the steady clock at their first paint into the file named by
// VANTOREL_STARTUP_STAMP; the launch time is taken here just before the process is spawned.
//
// Two program folders are laid out from the built one (bin/ beside this program's folder): the
// shipped folder as it is, and the same folder with 1,000 player profiles (each ".info", ".stats" and
// ".Achievements", all listed in Players.lst). After two untimed starts of each (the first creates
// the data files from their templates and warms the file cache, the second, a few seconds later,
// finds the folders as a user's are found between two starts), every round starts the bare window,
// the shipped folder and the 1,000-player folder once, in that order; the medians and the ratios to
// the bare window are printed at the end.
//
// Needs a display: run it under Xvfb with a window manager, e.g.
//   Xvfb :130 -screen 0 1920x1080x24 & DISPLAY=:130 openbox & DISPLAY=:130 build/bench/bench_startup
// Options: --runs N (rounds, default 9), --players N (default 1000), --program PATH (the built
// Vantorel, default ../bin/Vantorel beside this program).
// The program itself is started with "--bare" when it is the bare window.
#include "bare_window_size.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr char kStampVariable[] = "VANTOREL_STARTUP_STAMP";
using bench::monotonicNs;

// ---- The bare window --------------------------------------------------------------------------

class BareWindow : public QWidget {
  public:
    BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
        resize(bench::bareWindowSize());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (stamped_) return;
        stamped_ = true;
        const QByteArray path = qgetenv(kStampVariable);
        QFile part(QString::fromLocal8Bit(path) + QStringLiteral(".part"));
        if (part.open(QIODevice::WriteOnly)) {
            part.write(QByteArray::number(monotonicNs()) + '\n');
            part.close();
            std::rename(QFile::encodeName(part.fileName()).constData(), path.constData());
        }
    }

  private:
    bool stamped_ = false;
};

int runBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow w;
    w.show();
    return QApplication::exec();
}

// ---- Program folders ----------------------------------------------------------------------------

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& e : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        if (e.isDir()) {
            if (!copyTree(e.filePath(), target)) return false;
        } else if (!QFile::copy(e.filePath(), target)) {
            return false;
        }
    }
    return true;
}

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

bool writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const QString& l : lines)
        f.write(l.toLatin1() + "\r\n");
    return f.error() == QFile::NoError;
}

// Profiles as a long-used installation holds them: every statistic and some achievements set.
bool addPlayers(const QString& folder, int count) {
    const QString players = folder + QStringLiteral("/Players/");
    const QStringList statsTemplate = readLines(players + QStringLiteral("PlayerStats.bak"));
    const QStringList achievementsTemplate = readLines(players + QStringLiteral("BlankAchievements.txt"));
    if (statsTemplate.isEmpty() || achievementsTemplate.isEmpty()) return false;
    QStringList list = readLines(players + QStringLiteral("Players.lst"));
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Guest %1").arg(i, 4, 10, QLatin1Char('0'));
        list << name;
        const QString darts = folder + QStringLiteral("/Darts/");
        const QStringList info{
            QStringLiteral("F_Name: "),
            QStringLiteral("L_Name: "),
            QStringLiteral("P_Name: ") + name,
            QStringLiteral("Address: "),
            QStringLiteral("City: "),
            QStringLiteral("State: "),
            QStringLiteral("Zip: "),
            QStringLiteral("E_Mail: "),
            QStringLiteral("Phone: "),
            QStringLiteral("Fees: "),
            QStringLiteral("Fees Paid: "),
            QStringLiteral("Fees Owed: "),
            QStringLiteral("Dart Barrel: ") + darts + QStringLiteral("Barrels/Assorted/6.gif"),
            QStringLiteral("Dart Shaft: ") + darts + QStringLiteral("Shafts/Solid/1.gif"),
            QStringLiteral("Dart Flight: ") + darts + QStringLiteral("Flights/Solid/13.gif"),
            QStringLiteral("Avatar: "),
            QStringLiteral("Use Avatar: 0"),
            QStringLiteral("Song: "),
        };
        QStringList stats = statsTemplate;
        for (int l = 0; l < stats.size(); ++l)
            stats[l].replace(QLatin1String("|0|"), QStringLiteral("|%1|").arg((i * 31 + l * 7) % 500));
        QStringList achievements = achievementsTemplate;
        for (int l = i % 3; l < achievements.size(); l += 3)
            achievements[l].replace(QLatin1String("False"), QLatin1String("True"));
        if (!writeLines(players + name + QStringLiteral(".info"), info) ||
            !writeLines(players + name + QStringLiteral(".stats"), stats) ||
            !writeLines(players + name + QStringLiteral(".Achievements"), achievements))
            return false;
    }
    return writeLines(players + QStringLiteral("Players.lst"), list);
}

// ---- Timed starts -------------------------------------------------------------------------------

// Starts the program, waits for its stamp and ends it. The time from the spawn to the stamp in
// milliseconds, or nothing when no stamp came within 30 seconds.
std::optional<double> timeStart(const std::vector<std::string>& args, const QString& stampPath) {
    QFile::remove(stampPath);
    const std::string stampSetting = std::string(kStampVariable) + "=" + stampPath.toStdString();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(std::string(kStampVariable) + "=", 0) != 0) env.push_back(*e);
    env.push_back(const_cast<char*>(stampSetting.c_str()));
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The programs' own messages would only clutter the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const long long launched = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return std::nullopt;
    std::optional<double> ms;
    const QByteArray stampFile = QFile::encodeName(stampPath);
    for (;;) {
        if (FILE* f = std::fopen(stampFile.constData(), "r")) {
            long long stamp = 0;
            if (std::fscanf(f, "%lld", &stamp) == 1) ms = double(stamp - launched) / 1e6;
            std::fclose(f);
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt; // ended without painting
        if (monotonicNs() - launched > 30'000'000'000LL) break;
        usleep(500);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare") return runBareWindow(argc, argv);

    QCoreApplication app(argc, argv);
    int runs = 9;
    int players = 1000;
    QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Vantorel");
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--players"))
            players = std::max(0, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--program"))
            program = args[i + 1];
    }
    QTextStream out(stdout);
    const QFileInfo programInfo(program);
    if (!programInfo.isExecutable()) {
        out << "No built program at " << program << Qt::endl;
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        out << "No display: run under Xvfb with a window manager (see the top of bench_startup.cpp)."
            << Qt::endl;
        return 1;
    }

    QTemporaryDir work;
    const QString shipped = work.filePath(QStringLiteral("shipped"));
    const QString crowded = work.filePath(QStringLiteral("players"));
    if (!copyTree(programInfo.absolutePath(), shipped) || !copyTree(programInfo.absolutePath(), crowded) ||
        !addPlayers(crowded, players)) {
        out << "Could not lay out the program folders in " << work.path() << Qt::endl;
        return 1;
    }
    const QString stamp = work.filePath(QStringLiteral("stamp"));
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    struct Case {
        QString name;
        std::vector<std::string> command;
        std::vector<double> times;
    };
    std::vector<Case> cases{
        {QStringLiteral("bare window"), {self, "--bare"}, {}},
        {QStringLiteral("shipped folder"), {(shipped + QStringLiteral("/Vantorel")).toStdString()}, {}},
        {QStringLiteral("%1 players").arg(players),
         {(crowded + QStringLiteral("/Vantorel")).toStdString()},
         {}},
    };

    out << "load average before: " << loadAverage() << Qt::endl;
    // The first start makes the data files and the reserved players. The folders then rest as a
    // user's do between two starts (a file changed within the last few seconds is read at every
    // start, see store/merge_record.h), and a second start keeps what the merge found.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) QThread::sleep(4);
        for (Case& c : cases) {
            if (!timeStart(c.command, stamp)) {
                out << c.name << ": no first paint (is the display usable?)" << Qt::endl;
                return 1;
            }
        }
    }
    for (int round = 1; round <= runs; ++round) {
        out << "round " << round << ":";
        for (Case& c : cases) {
            const std::optional<double> ms = timeStart(c.command, stamp);
            if (!ms) {
                out << Qt::endl << c.name << ": no first paint" << Qt::endl;
                return 1;
            }
            c.times.push_back(*ms);
            out << "  " << c.name << " " << QString::number(*ms, 'f', 1) << " ms";
        }
        out << Qt::endl;
    }
    out << "load average after: " << loadAverage() << Qt::endl;
    const double floor = median(cases[0].times);
    for (const Case& c : cases) {
        out << QStringLiteral("median of %1 starts, %2: %3 ms")
                   .arg(runs)
                   .arg(c.name, -16)
                   .arg(median(c.times), 7, 'f', 1);
        if (&c != &cases[0])
            out << QStringLiteral("   ratio to the bare window %1").arg(median(c.times) / floor, 0, 'f', 2);
        out << Qt::endl;
    }
    return 0;
}
