/*
 * Keeps a program folder as a golden and compares later folders with it. Files_Below lists a
 * folder, and Expected_Files maps each relative path to the file holding its expected bytes: first
 * from the base row's listing, then with a row's own copies and removals laid over it.
 * Compare_With_Golden and Write_Golden both build on these two. A row other than the base can only
 * be written once the base row exists in the set it is given. Comparing drops the parts of added
 * games from both sides, while writing works on the raw bytes. Failures are gathered as texts and
 * the run goes on.
 */
#include "support/golden_folder.h"

#include "store/games.h"
#include "support/golden_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace golden {

namespace {

const QString kListing = QStringLiteral("files.txt");
const QString kGone = QStringLiteral("gone.txt");
const QString kKept = QStringLiteral("kept");
// The slash belongs to the prefix: Expected_Files cuts it off by its length, so
// "assets/Data/Records.bak" leaves "Data/Records.bak".
const QString kAssets = QStringLiteral("assets/");

// The entries of the installed list that tests/fixtures/game_list.txt does not name: games added
// after today's, whose parts of the written files no golden holds.
std::vector<const store::Game_Descriptor*> Added_Entries() {
    QStringList today;
    // The caption is the text before the first " | "; blank lines and lines starting with # name
    // no game.
    for (const QByteArray& line : Lines_Of(Bytes_Of(Fixture_Path(QStringLiteral("game_list.txt")))))
        if (!line.isEmpty() && !line.startsWith('#'))
            today << QString::fromUtf8(line).section(QStringLiteral(" | "), 0, 0);
    std::vector<const store::Game_Descriptor*> added;
    for (const store::Game_Descriptor* game : store::Games())
        if (!today.contains(QString::fromUtf8(game->caption))) added.push_back(game);
    return added;
}

// A written file without the parts of the added entries: their sections of the settings and
// sounds files, their background lines, record lines and statistics categories. Both sides of a
// comparison go through it, so that a game added to the list leaves today's goldens as they are.
QByteArray Without_Added_Entries(const QString& rel, const QByteArray& bytes) {
    const std::vector<const store::Game_Descriptor*> added = Added_Entries();
    // With nothing added the bytes come back untouched, without being split and joined again.
    if (added.empty()) return bytes;
    const bool sectioned =
        rel == QLatin1String("Data/Settings.txt") || rel == QLatin1String("Data/Sounds.txt");
    const bool stats = rel.startsWith(QLatin1String("Players/")) && rel.endsWith(QLatin1String(".stats"));
    // Which field names the owner depends on the file; in a file without a rule of its own no line
    // is owned.
    const auto ownedBy = [&](const QString& line, const store::Game_Descriptor& g) {
        const QString caption = QString::fromUtf8(g.caption);
        if (rel == QLatin1String("Data/Backgrounds.txt"))
            return line.section(QStringLiteral(" : "), 0, 0).trimmed() == caption;
        if (rel == QLatin1String("Data/Records.txt")) {
            // A record line starts with the caption, a space and the label less its last two
            // characters: caption "Foo" and label "Highxx" look for "Foo High". The label must
            // have at least two characters.
            for (const store::Record_Row& row : g.records)
                if (line.section(QLatin1Char('|'), 0, 0) ==
                    caption + QLatin1Char(' ') + QString::fromUtf8(row.label).chopped(2))
                    return true;
            return false;
        }
        if (stats)
            return g.stats_word && line.section(QLatin1Char('|'), 0, 0) == QString::fromUtf8(g.stats_word);
        return false;
    };
    QByteArray out;
    // Holds from one line to the next, until another section header decides anew; `drop` below
    // concerns a single line.
    bool dropping = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        // The carriage return is taken off only for comparing; `raw` still has it, so kept lines
        // go out with their own line ends.
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        bool drop = false;
        if (sectioned && line.startsWith(QLatin1Char('['))) {
            // Any line starting with "[" ends the section before it. An added game's header sets
            // the flag before the line is written, so the header goes with its section.
            dropping = false;
            for (const store::Game_Descriptor* g : added)
                dropping = dropping || line == store::Section_Header(*g);
        }
        for (const store::Game_Descriptor* g : added)
            drop = drop || ownedBy(line, *g);
        if (!dropping && !drop) out += raw + '\n';
    }
    // Each kept piece got a line break, one more than the input had: "a\nb" is gathered as
    // "a\nb\n" and becomes "a\nb" again.
    out.chop(1); // the piece after the last line break
    return out;
}

QStringList Lines_Of_File(const QString& path) {
    QStringList out;
    for (const QByteArray& l : Lines_Of(Bytes_Of(path))) {
        const QString line = QString::fromUtf8(l).trimmed();
        if (!line.isEmpty()) out << line;
    }
    return out;
}

bool Write_Bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Writing no bytes to a file that opens counts as success, since 0 equals the size.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The shipped files a data file may be a copy of: the file of the same path, the template it is
// made from.
QStringList Shipped_Candidates(const QString& rel) {
    // The order counts: Write_Golden takes the first candidate with equal bytes, so the same path
    // wins over a template.
    QStringList out{rel};
    const QFileInfo info(rel);
    // "Data/Records.txt" gives "Data/Records.bak" as its second candidate.
    if (rel.startsWith(QLatin1String("Data/")) && info.suffix() == QLatin1String("txt"))
        out << QStringLiteral("Data/") + info.completeBaseName() + QStringLiteral(".bak");
    if (rel.startsWith(QLatin1String("Players/")) && info.suffix() == QLatin1String("stats"))
        out << QStringLiteral("Players/PlayerStats.bak");
    if (rel.startsWith(QLatin1String("Players/")) && info.suffix() == QLatin1String("Achievements"))
        out << QStringLiteral("Players/BlankAchievements.txt");
    return out;
}

} // namespace

QStringList Files_Below(const QString& root, const QStringList& folders) {
    QStringList out;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(root).relativeFilePath(it.next());
    }
    // What the start-up merge recorded of the files holds the stamps this machine gave them (inodes,
    // times): no golden can hold that, and it is only a shortcut for the next start.
    out.removeAll(QStringLiteral("Data/MergeCheck.dat"));
    // The directory iterator promises no order; sorting keeps listings and reports the same from
    // run to run.
    out.sort();
    return out;
}

QByteArray Bytes_Of(const QString& path) {
    QFile f(path);
    // An unreadable file and an empty one look alike here, so callers that must tell them apart
    // test for existence first.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QString> Expected_Files(const QString& set, const QString& row, QStringList& problems) {
    QMap<QString, QString> expected;
    const QString base = set + QLatin1Char('/') + kBaseRow;
    const QString assets = QStringLiteral(VANTOREL_ASSETS_DIR);
    const QString listing = base + QLatin1Char('/') + kListing;
    if (!QFileInfo::exists(listing)) problems << QStringLiteral("no golden listing ") + listing;
    for (const QString& line : Lines_Of_File(listing)) {
        const QString rel = line.section(QLatin1Char('\t'), 0, 0);
        // The source is everything after the first tab. A line without a tab has an empty source
        // and ends up among the problems.
        const QString source = line.section(QLatin1Char('\t'), 1);
        if (source == kKept)
            expected[rel] = base + QLatin1Char('/') + rel;
        else if (source.startsWith(kAssets))
            expected[rel] = assets + QLatin1Char('/') + source.mid(kAssets.size());
        else
            problems << listing + QStringLiteral(": a line that names no source: ") + line;
    }
    if (row == kBaseRow) return expected;
    const QString own = set + QLatin1Char('/') + row;
    // Only the written folders are searched, so gone.txt at the top of the row's folder is not
    // taken for an expected file. A row's copy replaces the base's entry for the same path.
    for (const QString& rel : Files_Below(own))
        expected[rel] = own + QLatin1Char('/') + rel;
    // A row that lost nothing has no gone.txt; that reads as no lines and removes nothing.
    for (const QString& rel : Lines_Of_File(own + QLatin1Char('/') + kGone))
        expected.remove(rel);
    return expected;
}

QStringList Compare_With_Golden(const QString& programFolder, const QString& set, const QString& row) {
    QStringList problems;
    const QMap<QString, QString> expected = Expected_Files(set, row, problems);
    const QStringList actual = Files_Below(programFolder);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!actual.contains(it.key())) {
            problems << it.key() + QStringLiteral(": missing (golden ") + it.value() + QLatin1Char(')');
            continue;
        }
        // Without this test a missing golden would read as empty bytes and be reported as a
        // difference in content.
        if (!QFileInfo::exists(it.value())) {
            problems << it.key() + QStringLiteral(": its golden is missing: ") + it.value();
            continue;
        }
        const std::string d = First_Difference(
            Without_Added_Entries(it.key(), Bytes_Of(it.value())),
            Without_Added_Entries(it.key(), Bytes_Of(programFolder + QLatin1Char('/') + it.key())));
        if (!d.empty())
            problems << it.key() + QStringLiteral(": ") + QString::fromStdString(d) +
                            QStringLiteral(" (golden ") + it.value() + QLatin1Char(')');
    }
    // The loop above sees only expected paths; this one finds the files that are new.
    for (const QString& rel : actual)
        if (!expected.contains(rel)) {
            const QList<QByteArray> lines = Lines_Of(Bytes_Of(programFolder + QLatin1Char('/') + rel));
            // value(0) gives an empty text when the file has no lines, where indexing would be out
            // of range.
            problems << rel + QStringLiteral(": a file the golden does not have (first line \"") +
                            QString::fromUtf8(lines.value(0)).trimmed() + QStringLiteral("\")");
        }
    return problems;
}

QStringList Write_Golden(const QString& programFolder, const QString& out, const QString& row,
                         const QString& base) {
    const QString assets = QStringLiteral(VANTOREL_ASSETS_DIR);
    QStringList problems;
    const QString dir = out + QLatin1Char('/') + row;
    // Expected_Files takes every file below a row's folder as expected, so copies left from an
    // earlier run must go first.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QStringList actual = Files_Below(programFolder);
    if (row == kBaseRow) {
        QByteArray listing;
        for (const QString& rel : actual) {
            const QByteArray bytes = Bytes_Of(programFolder + QLatin1Char('/') + rel);
            QString source = kKept;
            for (const QString& shipped : Shipped_Candidates(rel))
                if (QFileInfo::exists(assets + QLatin1Char('/') + shipped) &&
                    Bytes_Of(assets + QLatin1Char('/') + shipped) == bytes) {
                    source = kAssets + shipped;
                    break;
                }
            if (source == kKept && !Write_Bytes(dir + QLatin1Char('/') + rel, bytes))
                problems << QStringLiteral("could not write ") + dir + QLatin1Char('/') + rel;
            listing += (rel + QLatin1Char('\t') + source).toUtf8() + '\n';
        }
        if (!Write_Bytes(dir + QLatin1Char('/') + kListing, listing))
            problems << QStringLiteral("could not write ") + kListing;
        return problems;
    }
    // The base is read from the set `base`, which may be another folder than `out`.
    const QMap<QString, QString> expected = Expected_Files(base, kBaseRow, problems);
    QByteArray gone;
    for (const QString& rel : expected.keys())
        if (!actual.contains(rel)) gone += rel.toUtf8() + '\n';
    if (!gone.isEmpty() && !Write_Bytes(dir + QLatin1Char('/') + kGone, gone))
        problems << QStringLiteral("could not write ") + kGone;
    for (const QString& rel : actual) {
        const QByteArray bytes = Bytes_Of(programFolder + QLatin1Char('/') + rel);
        // The contains test is needed: an unknown path would give an empty file name, read as
        // empty bytes, and a new empty file would pass as unchanged.
        if (expected.contains(rel) && Bytes_Of(expected.value(rel)) == bytes) continue;
        if (!Write_Bytes(dir + QLatin1Char('/') + rel, bytes))
            problems << QStringLiteral("could not write ") + rel;
    }
    return problems;
}

} // namespace golden
