/*
 * Turns one finished game's hand-off values into the new lines of a player's statistics file.
 * newStats reads the file and passes the lines of the game's category and of "Overall" through one
 * Stats_Run, whose running counts let a later line build on earlier ones. The result goes to disk
 * at once through writeStats, or later together with other players' files through Stats_Batch.
 * G_Stats is input and output at once: the totals are added up in place, so it has to be filled
 * afresh before the next player. Update_CPU_Level stands apart and rewrites a single line from
 * G_Cpu.
 */
#include "store/stats_file.h"

#include "platform/app_error.h"
#include "platform/text_file.h"
#include "store/achievements_file.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/records_support.h"
#include "store/spread_work.h"
#include "store/state_achievements.h"
#include "store/state_computer.h"
#include "store/state_stats.h"
#include "store/validation.h"

#include <exception>
#include <optional>

namespace File_IO {
namespace {

using store::records_io::Strict_Whole_Number;

const QString kSource = QStringLiteral("Update_Stats");

// Compares whole lines of the player list, ignoring letter case. A list that cannot be read counts
// as not listing the player, so no statistics file is created then.
bool isListedPlayer(const QString& name) {
    const auto lines = platform::readTextLines(store::Player_List_Path());
    if (!lines) return false;
    for (const QString& line : *lines)
        if (line.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Win-count awards of the "Overall" wins line.
void awardWinCounts(const QString& name, long long wins) {
    struct Award {
        long long above;
        int id;
    };
    // The limits are exclusive: 9 wins earn nothing, 10 wins reach id 30, and 50 wins go through
    // ids 30 and 31 but not 32. Player and id must be in G_Awards before each AchievementUnlocked
    // call, which takes no arguments.
    static constexpr Award kAwards[] = {{9, 30}, {49, 31}, {99, 32}};
    G_Awards.Achievement_Player = name;
    for (const Award& a : kAwards) {
        if (wins <= a.above) continue;
        G_Awards.Achievement_Id = a.id;
        if (!AchievementUnlocked()) Show_Unlocked_Popup();
    }
}

// The updated value of one line of the game's category or of "Overall"; nothing keeps the old value.
struct Stats_Run {
    QString name;
    QString game;
    // Counts from the latest "Games" and "Wins" lines, whichever category they belong to. They are
    // not reset between categories, so an "Ave" line is right only when it follows the count lines
    // of its own category.
    long long lastGames = 0;
    long long lastWins = 0;

    // The old value is parsed only in the branches that need it, so text under an unknown key is
    // carried over without being checked as a number.
    QString newValue(const QString& category, const QString& key, const QString& old) {
        const auto number = [&] { return Strict_Whole_Number(old, kSource); };
        const auto best = [&](int candidate) -> QString {
            if (candidate == 999) return old;
            const long long stored = number();
            // Lower is better, and a stored 0 means no best yet: a candidate of 15 replaces 0 or
            // 18 but leaves 12 alone.
            return stored == 0 || stored > candidate ? QString::number(candidate) : old;
        };
        if (key == QLatin1String("Games")) {
            lastGames = number() + 1;
            return QString::number(lastGames);
        }
        if (key == QLatin1String("Wins")) {
            lastWins = number() + G_Stats.Stats_Wins;
            // Awards hang on the "Overall" line alone, and only when this game brought a win. They
            // are given while the lines are still being made, before the file is written.
            if (category == QLatin1String("Overall") && G_Stats.Stats_Wins > 0 &&
                !Validation::Is_Reserved_Name(name, true))
                awardWinCounts(name, lastWins);
            return QString::number(lastWins);
        }
        if (key == QLatin1String("Loses")) return QString::number(number() + G_Stats.Stats_Loses);
        if (key == QLatin1String("TotalA")) {
            // The sum goes back into G_Stats because the "Ave" branch divides these totals and the
            // caller reads them afterwards. The "TotalA" and "TotalB" lines therefore have to come
            // before "Ave" in the file.
            G_Stats.Stats_TotalA = static_cast<int>(number() + G_Stats.Stats_TotalA);
            return QString::number(G_Stats.Stats_TotalA);
        }
        if (key == QLatin1String("TotalB")) {
            G_Stats.Stats_TotalB = static_cast<int>(number() + G_Stats.Stats_TotalB);
            return QString::number(G_Stats.Stats_TotalB);
        }
        if (key == QLatin1String("Ave")) {
            double ave = 0;
            const store::Game_Descriptor* of = store::Game_Of_Stats_Word(game);
            // A game word without a descriptor falls back to total A divided by total B.
            const store::Stats_Average rule =
                of ? of->stats_average : store::Stats_Average::Total_A_Per_Total_B;
            if (category == QLatin1String("Overall")) {
                // Games were counted on an earlier line; without one there is no percentage.
                if (lastGames <= 0) return old;
                // The overall average is a win percentage: 3 wins in 8 games give 37.5.
                ave = static_cast<double>(lastWins) / static_cast<double>(lastGames) * 100.0;
            } else if (rule == store::Stats_Average::Per_Game && lastGames > 0) {
                ave = static_cast<double>(G_Stats.Stats_TotalA) / static_cast<double>(lastGames);
            } else if (G_Stats.Stats_TotalB != 0) {
                ave = static_cast<double>(G_Stats.Stats_TotalA) / static_cast<double>(G_Stats.Stats_TotalB);
                // With totals of 100 and 15 the quotient 6.67 becomes 20. A Per_Game rule without
                // a counted game also ends in this branch, but without the factor.
                if (rule == store::Stats_Average::Times_Three) ave *= 3.0;
            } else {
                // A zero total B would mean dividing by zero, so the stored average stays.
                return old;
            }
            return Number_To_Text(static_cast<float>(ave), QStringLiteral("0.0#"));
        }
        if (key == QLatin1String("BestA")) return best(G_Stats.Stats_BestA);
        if (key == QLatin1String("BestB")) return best(G_Stats.Stats_BestB);
        if (key == QLatin1String("BestC")) return best(G_Stats.Stats_BestC);
        if (key == QLatin1String("MostA")) {
            if (G_Stats.Stats_MostA == 0) return old;
            return number() < G_Stats.Stats_MostA ? QString::number(G_Stats.Stats_MostA) : old;
        }
        // Keys without a rule here keep their value, among them the "CPU" line that
        // Update_CPU_Level maintains.
        return old;
    }
};

// A player's statistics file and its new lines.
struct New_Stats {
    QString path;
    QStringList lines;
};

// Declared ahead because newStats itself writes the file it has just had created.
void writeStats(const std::optional<New_Stats>& stats);

// Runs the hand-off for one player (achievements and new totals included) and makes the file's new
// lines; nothing when there is nothing left to write: a reserved or unlisted player, a missing file
// that has been created and written meanwhile, or an error (reported).
std::optional<New_Stats> newStats(const QString& Name, const QString& Game, bool mayCreate) {
    try {
        if (Validation::Is_Reserved_Name(Name, true)) return std::nullopt;
        const auto path = store::Player_File_Path(Name, store::Player_File::Stats);
        if (!path) return std::nullopt;
        if (!File_Exists(*path)) {
            if (!mayCreate || !isListedPlayer(Name)) return std::nullopt;
            Records_Message(QStringLiteral("Can't find Stats file for ") + Name +
                                QStringLiteral(".\r\nGenerating a new one."),
                            QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
            // The second call passes false, so a file that is still missing ends the attempt
            // instead of recursing again. The game is counted and written here, and returning
            // nothing keeps the caller from writing it too.
            if (Create_STATS_File(Name)) writeStats(newStats(Name, Game, false));
            return std::nullopt;
        }
        const QStringList lines = Read_Whole_File(*path, kSource);
        Stats_Run run{Name, Game};
        New_Stats stats{*path, {}};
        stats.lines.reserve(lines.size());
        for (const QString& line : lines) {
            // The closing "|" makes a fifth, empty part: "Overall|CPU|CPU Level|3|" splits into
            // four fields and an empty rest. Fields beyond the fourth are lost when the line is
            // rebuilt.
            const QStringList parts = line.split(QLatin1Char('|'));
            if (parts.size() < 4) {
                // Not a statistics line: an empty line is dropped, anything else kept as it stands.
                if (!line.trimmed().isEmpty()) stats.lines << line;
                continue;
            }
            QString value = parts[3];
            // The category must match exactly, letter case included. Lines of other games are
            // rebuilt with their old value.
            if (parts[0] == Game || parts[0] == QLatin1String("Overall"))
                value = run.newValue(parts[0], parts[1], value);
            stats.lines << parts[0] + QLatin1Char('|') + parts[1] + QLatin1Char('|') + parts[2] +
                               QLatin1Char('|') + value + QLatin1Char('|');
        }
        return stats;
    } catch (const std::exception& e) {
        // The old file stays as it was, but awards already given and totals already changed in
        // G_Stats are not taken back.
        Report_Error(QStringLiteral("Update_Stats in File_IO"), e);
    }
    return std::nullopt;
}

void writeStats(const std::optional<New_Stats>& stats) {
    if (!stats) return;
    try {
        Write_Whole_File(stats->path, stats->lines, kSource);
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Update_Stats in File_IO"), e);
    }
}

} // namespace

void Update_Stats(const QString& Name, const QString& Game) {
    writeStats(newStats(Name, Game, true));
}

struct Stats_Batch::Pending {
    QString path;
    QStringList lines;
    // Null unless writing this file failed.
    std::exception_ptr failure;
};

Stats_Batch::Stats_Batch() = default;
// Defined here, where Pending is a complete type, as the vector needs it to destroy its elements.
// Lines added but not written are dropped with the batch.
Stats_Batch::~Stats_Batch() = default;

// Reads the file now but leaves it unchanged until Write. A player may therefore be added only
// once per batch: a second Add would start from the old file again and miss the first result.
void Stats_Batch::Add(const QString& Name, const QString& Game) {
    if (std::optional<New_Stats> stats = newStats(Name, Game, true))
        pending_.push_back({std::move(stats->path), std::move(stats->lines), nullptr});
}

void Stats_Batch::Write() {
    // Every file waits on its own way to the disk: they wait together.
    store::Spread_Work(pending_.size(), pending_.size(), [this](std::size_t i) {
        // Each call touches only its own element, so no lock is needed as long as pending_ does
        // not change size meanwhile. A failure is stored there so that one bad file does not stop
        // the others.
        try {
            Write_Whole_File(pending_[i].path, pending_[i].lines, kSource);
        } catch (...) {
            pending_[i].failure = std::current_exception();
        }
    });
    for (const Pending& p : pending_) {
        if (!p.failure) continue;
        try {
            std::rethrow_exception(p.failure);
        } catch (const std::exception& e) {
            Report_Error(QStringLiteral("Update_Stats in File_IO"), e);
        }
    }
    // Emptied even after failures, so a later Write does not repeat old lines and the batch can be
    // used again.
    pending_.clear();
}

void Update_CPU_Level(const QString& Name) {
    try {
        const auto path = store::Player_File_Path(Name, store::Player_File::Stats);
        if (!path || !File_Exists(*path)) return;
        const QStringList lines = Read_Whole_File(*path, QStringLiteral("Update_CPU_Level"));
        QStringList out;
        out.reserve(lines.size());
        for (const QString& line : lines) {
            // The whole line is rebuilt, label included, so level 3 gives "Overall|CPU|CPU
            // Level|3|". A file without such a line does not gain one.
            if (line.startsWith(QLatin1String("Overall|CPU|")))
                out << QStringLiteral("Overall|CPU|CPU Level|%1|").arg(G_Cpu.CPU_Level);
            else
                out << line;
        }
        Write_Whole_File(*path, out, QStringLiteral("Update_CPU_Level"));
    } catch (const AppError& e) {
        Report_Error(QStringLiteral("Update_CPU_Level in File_IO"), e);
    }
}

} // namespace File_IO
