#include "store/merge.h"

#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/helper_threads.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/merge_quick_check.h"
#include "store/merge_record.h"
#include "store/spread_work.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace File_IO {
namespace {

bool isBlank(const QString& s) {
    return Trim_Blanks(s).isEmpty();
}

// One merge: the user's lines, what has been placed, and the output being built.
class Merger {
  public:
    Merger(QChar sep, int keyFields, int keptFields) : sep_(sep), keyFields_(keyFields), kept_(keptFields) {}

    void loadUser(const QStringList& lines) {
        QString section;
        entries_.reserve(lines.size());
        for (const QString& text : lines) {
            Entry e;
            e.text = text;
            e.key = Merge_Key_Of(text, sep_, keyFields_);
            if (text.startsWith(QLatin1Char('['))) section = e.key;
            e.section = section;
            const int index = int(entries_.size());
            entries_.append(std::move(e));
            const Entry& added = entries_.last();
            bySection_[added.section].append(index);
            if (!added.key.isEmpty()) byKey_[lookupKey(added.section, added.key)].append(index);
        }
    }

    void mergeTemplate(const QStringList& templateLines) {
        QString currentSection;
        for (const QString& line : templateLines) {
            const QString key = Merge_Key_Of(line, sep_, keyFields_);
            if (key.startsWith(QLatin1Char('['))) {
                Flush_Section(currentSection);
                templateSections_.insert(key);
                currentSection = key;
            }
            if (key.isEmpty()) {
                Append_Output_Line(line);
                continue;
            }
            const int found = firstUnused(currentSection, key);
            if (found >= 0) {
                Entry& e = entries_[found];
                e.used = true;
                const QString merged = Merge_Line_Values(line, e.text, sep_, kept_);
                if (merged != e.text) changed_ = true;
                Append_Output_Line(merged);
            } else {
                Append_Output_Line(line);
                changed_ = true;
            }
        }
        Flush_Section(currentSection);
    }

    bool changed() const { return changed_; }

    // Sections that only the user's file holds go to the end, each after one empty line.
    void appendUserSections() {
        for (int i = 0; i < entries_.size(); ++i) {
            Entry& sectionLine = entries_[i];
            if (sectionLine.used || !sectionLine.text.startsWith(QLatin1Char('['))) continue;
            if (templateSections_.contains(sectionLine.key)) continue;
            if (!output_.isEmpty() && !isBlank(output_.last())) Append_Output_Line(QString());
            Append_Output_Line(sectionLine.text);
            sectionLine.used = true;
            const QString section = sectionLine.key;
            for (int j : bySection_.value(section)) {
                if (j <= i) continue;
                Entry& e = entries_[j];
                if (e.used || e.key.isEmpty() || e.key.startsWith(QLatin1Char('['))) continue;
                Append_Output_Line(e.text);
                e.used = true;
            }
        }
    }

    const QStringList& output() const { return output_; }

  private:
    struct Entry {
        QString text;
        QString key;
        QString section;
        bool used = false;
    };

    static QString lookupKey(const QString& section, const QString& key) {
        return section + QChar(0x1F) + key;
    }

    int firstUnused(const QString& section, const QString& key) const {
        const auto it = byKey_.constFind(lookupKey(section, key));
        if (it == byKey_.constEnd()) return -1;
        for (int index : *it)
            if (!entries_[index].used) return index;
        return -1;
    }

    void Append_Output_Line(const QString& line) { output_.append(line); }

    // The user's own keys of a section follow the section's last template line, before the blank
    // lines that separate it from the next section.
    void Flush_Section(const QString& section) {
        int blanks = 0;
        while (!output_.isEmpty() && isBlank(output_.last())) {
            output_.removeLast();
            ++blanks;
        }
        for (int index : bySection_.value(section)) {
            Entry& e = entries_[index];
            if (e.used || e.key.isEmpty() || e.key.startsWith(QLatin1Char('['))) continue;
            Append_Output_Line(e.text);
            e.used = true;
        }
        for (int i = 0; i < blanks; ++i)
            Append_Output_Line(QString());
    }

    QChar sep_;
    int keyFields_;
    int kept_;
    QList<Entry> entries_;
    QHash<QString, QList<int>> byKey_;
    QHash<QString, QList<int>> bySection_;
    QSet<QString> templateSections_;
    QStringList output_;
    bool changed_ = false;
};

// The statistics files, then the achievements files of the players folder, each by name without
// regard to case (the order of QDir::Name | QDir::IgnoreCase): ordinary files and links to them,
// hidden files left out, the extensions matched in any case. One pass over the folder, looking up
// only the entries whose kind the folder listing does not tell. A name that is not UTF-8 (written
// by an older system in another encoding) has no text that leads back to the file: such files are
// left out of the list and their names, as the folder holds them, go to notText.
QStringList List_Player_Files(const QString& folder, std::vector<QByteArray>& notText, bool& outOfHandles) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir) {
        outOfHandles = platform::isOutOfFileHandles(errno);
        return {}; // as a listing of an unreadable folder: nothing to merge
    }
    struct Entry {
        bool stats;
        QString lower;
        QString name;
    };
    std::vector<Entry> entries;
    std::vector<QByteArray> odd;
    // Whether an ASCII name ends with the extension, letter case aside.
    const auto endsWith = [](std::string_view name, std::string_view extension) {
        return name.size() >= extension.size() &&
               std::equal(extension.begin(), extension.end(), name.end() - extension.size(), [](char a, char b) {
                   return QChar::toLower(char16_t(a)) == QChar::toLower(char16_t(b));
               });
    };
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        const std::string_view raw(e->d_name);
        // Most names are ASCII: told apart without decoding them, and always text.
        const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return (unsigned char)c < 0x80; });
        bool stats = false;
        QString name;
        if (ascii) {
            stats = endsWith(raw, ".stats");
            if (!stats && !endsWith(raw, ".Achievements")) continue;
        } else {
            name = QFile::decodeName(e->d_name);
            stats = name.endsWith(QStringLiteral(".stats"), Qt::CaseInsensitive);
            if (!stats && !name.endsWith(QStringLiteral(".Achievements"), Qt::CaseInsensitive)) continue;
        }
        if (e->d_type != DT_REG) {
            struct stat st {};
            if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
            if (::stat((path + '/' + e->d_name).constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        }
        if (ascii) {
            name = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
        } else if (QFile::encodeName(name) != QByteArrayView(e->d_name)) {
            odd.emplace_back(e->d_name);
            continue;
        }
        entries.push_back({stats, name.toLower(), name});
    }
    ::closedir(dir);
    std::sort(odd.begin(), odd.end());
    notText = std::move(odd);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.stats != b.stats ? a.stats : a.lower < b.lower;
    });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (Entry& e : entries)
        names << std::move(e.name);
    return names;
}
} // namespace

int Nth_Separator(const QString& text, QChar separator, int n) {
    if (n < 1) return 0;
    int seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == separator && ++seen == n) return int(i + 1);
    }
    return 0;
}

QString Merge_Key_Of(const QString& line, QChar separator, int keyFields) {
    if (line.startsWith(QLatin1Char('['))) return Trim_Blanks(line).toLower();
    const int pos = Nth_Separator(line, separator, keyFields);
    if (pos <= 1) return QString();
    return Trim_Blanks(line.left(pos - 1)).toLower();
}

QString Merge_Line_Values(const QString& templateLine, const QString& userLine, QChar separator,
                          int keptFields) {
    if (keptFields <= 0) return userLine;
    const int t = Nth_Separator(templateLine, separator, keptFields);
    const int u = Nth_Separator(userLine, separator, keptFields);
    if (t == 0 || u == 0) return userLine;
    return templateLine.left(t) + userLine.mid(u);
}

namespace {

// True for an error that every further file would meet alike: the program can open no more files.
bool Is_Out_Of_Handles(const std::exception& e) {
    const auto* error = dynamic_cast<const AppError*>(&e);
    return error && platform::isOutOfFileHandles(error->system_error);
}

// The one message for a merge that stopped because no more files could be opened.
void Report_Out_Of_Handles(const QString& procedure) {
    Report_Error(
        procedure, 67,
        QStringLiteral("Too many files (the system lets Vantorel open no more files at once, so the "
                       "start-up merge stopped; the files not merged yet were left as they are and are "
                       "merged at the next start)"));
}

// True for a file that could not be saved for a cause that every further file would meet alike:
// the program folder cannot be written to (a read-only disk, no permission) or its disk is full.
bool Is_Folder_Unwritable(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM;
}

// The system error of a failure to save a file that stops the start-up merge (see above), or 0.
int Stop_Error_Of(const std::exception& e) {
    const auto* error = dynamic_cast<const AppError*>(&e);
    return error && error->number == kReplaceFileError && Is_Folder_Unwritable(error->system_error)
               ? error->system_error
               : 0;
}

// The system error for which this start's merge stopped, its first failing file told (see below).
int g_stopTold = 0;

// The one message, after the first file's own, for a start-up merge that stopped because the program
// folder cannot be written to or its disk is full (error): kept says which files were left as they are.
void Report_Merge_Stopped(const QString& procedure, int error, const QString& kept) {
    g_stopTold = error;
    const bool full = error == ENOSPC || error == EDQUOT;
    const QString why = error == ENOSPC   ? QStringLiteral("the disk of the program folder is full")
                        : error == EDQUOT ? QStringLiteral("the disk quota of the program folder is used up")
                                          : QStringLiteral("the program folder cannot be written to");
    Report_Error(procedure, full ? 61 : 70,
                 QStringLiteral("%1 (%2, so the start-up merge stopped; %3 kept unchanged, for a later start "
                                "that can write there)")
                     .arg(full ? QStringLiteral("Disk full") : QStringLiteral("Permission denied"), why, kept));
}

// The whole merge of one file, for files the quick check cannot pass. An error is reported under
// the file's name, but for running out of file handles when outOfHandles is given: that is only
// marked there, for the caller to tell once. When stopError is given, a failure to save that every
// further file would meet (Stop_Error_Of) is reported and its system error set there.
bool Full_Merge(const QString& userPath, const QString& templatePath, QChar separator, int keyFields,
                int keptFields, bool* outOfHandles = nullptr, int* stopError = nullptr) {
    try {
        if (!File_Exists(templatePath)) return false;
        if (!File_Exists(userPath)) {
            Copy_Whole_File(templatePath, userPath, QStringLiteral("Merge_Defaults"));
            return true;
        }
        Merger merger(separator, keyFields, keptFields);
        merger.loadUser(Read_Whole_File(userPath, QStringLiteral("Merge_Defaults")));
        merger.mergeTemplate(Read_Whole_File(templatePath, QStringLiteral("Merge_Defaults")));
        if (!merger.changed()) return false;
        merger.appendUserSections();
        Write_Whole_File(userPath, merger.output(), QStringLiteral("Merge_Defaults"));
        return true;
    } catch (const std::exception& e) {
        if (outOfHandles && Is_Out_Of_Handles(e)) {
            *outOfHandles = true;
        } else {
            Report_Error(QStringLiteral("Merge_Defaults (%1) in File_IO").arg(File_Name_Of(userPath)), e);
            if (stopError) *stopError = Stop_Error_Of(e);
        }
    }
    return false;
}

// True when the quick check passes the file (its path needs no case-insensitive look-up).
bool Passes_Quick_Check(const Merge_Quick_Check& quick, const QString& exactPath,
                        std::optional<File_Stamp>* stamp = nullptr) {
    const std::optional<QByteArray> user = Read_File_Bytes(exactPath, stamp);
    return user && quick.Leaves_Unchanged(*user);
}

} // namespace

namespace {
bool Merge_One(const QString& userPath, const QString& templatePath, QChar separator, int keyFields,
               int keptFields, bool* outOfHandles, int* stopError = nullptr) {
    const Merge_Quick_Check quick(Read_File_Bytes(platform::resolvePath(templatePath)), separator, keyFields,
                                  keptFields);
    if (Passes_Quick_Check(quick, platform::resolvePath(userPath))) return false;
    return Full_Merge(userPath, templatePath, separator, keyFields, keptFields, outOfHandles, stopError);
}
} // namespace

bool Merge_Defaults(const QString& userPath, const QString& templatePath, QChar separator, int keyFields,
                    int keptFields) {
    return Merge_One(userPath, templatePath, separator, keyFields, keptFields, nullptr);
}

void Merge_All_Defaults(const Merge_Progress& progress, Player_Files players) {
    g_stopTold = 0;
    struct DataFile {
        const char* file;
        const char* templ;
        char separator;
    };
    static const DataFile files[] = {
        {"Data/Settings.txt", "Data/Settings.bak", ':'},
        {"Data/Sounds.txt", "Data/Sounds.bak", ':'},
        {"Data/LockOut.txt", "Data/LockOut.bak", ':'},
        {"Data/Backgrounds.txt", "Data/Backgrounds.bak", ':'},
        {"Data/Records.txt", "Data/Records.bak", '|'},
    };
    for (const DataFile& f : files) {
        bool outOfHandles = false;
        int stopError = 0;
        Merge_One(platform::programPath(QLatin1String(f.file)), platform::programPath(QLatin1String(f.templ)),
                  QLatin1Char(f.separator), 1, 0, &outOfHandles, &stopError);
        // Every further file would fail alike: one message, and the start goes on unmerged.
        if (outOfHandles) {
            Report_Out_Of_Handles(QStringLiteral("Merge_All_Defaults in File_IO"));
            return;
        }
        if (stopError) {
            Report_Merge_Stopped(QStringLiteral("Merge_All_Defaults in File_IO"), stopError,
                                 QStringLiteral("the data files and the players' files not merged yet were"));
            return;
        }
    }
    if (players == Player_Files::Begun_Beside)
        Begin_Player_Merge();
    else
        Merge_Player_Files(progress);
}

int Merge_Stopped_By() {
    return g_stopTold;
}

namespace {

// Where the players' files and their templates are.
struct Player_Folder {
    QString folder; // with a trailing "/"
    QString statsTemplate;
    QString achievementsTemplate;
    QString recordFile; // what the last merge found (see merge_record.h)
    bool operator==(const Player_Folder&) const = default;
};

// The read-only half of the players' merge: the list, and which files need no merge (their stamps
// are those the last merge recorded, or the quick check passes them).
struct Player_Checks {
    Player_Folder where;
    long long now = 0; // nanoseconds since 1970, for stamps too recent to keep
    QStringList names;
    std::vector<char> unchanged;
    std::vector<QByteArray> notText; // names left out of the list (not UTF-8)
    bool outOfHandles = false;       // the folder could not be listed: no more files could be opened
    // The stamps looked at before anything was read, for the next record; and the record found.
    std::vector<std::optional<File_Stamp>> stamps;
    std::optional<File_Stamp> folderStamp, statsStamp, achievementsStamp;
    std::optional<Merge_Record> recordBefore;
};

bool Is_Stats(const QString& name) {
    return name.endsWith(QStringLiteral(".stats"), Qt::CaseInsensitive);
}

// Looked up on the UI thread: the program folder's look-ups are not made for other threads.
std::optional<Player_Folder> Find_Player_Folder() {
    const QDir players(platform::programPath(QStringLiteral("Players")));
    if (!players.exists()) return std::nullopt;
    return Player_Folder{players.path() + QLatin1Char('/'),
                         platform::programPath(QStringLiteral("Players/PlayerStats.bak")),
                         platform::programPath(QStringLiteral("Players/BlankAchievements.txt")),
                         platform::programPath(QStringLiteral("Data/MergeCheck.dat"))};
}

// The time the stamps are judged by, in nanoseconds since 1970 (the program's clock).
long long Now_Ns() {
    return platform::now().toMSecsSinceEpoch() * 1'000'000LL;
}

// How many helper threads a number of independent files is worth. Each file's writing waits in
// the file system for part of its time, so up to one for each core helps.
std::size_t Threads_For(std::size_t files) {
    constexpr std::size_t kFilesPerThread = 128; // fewer are not worth a thread
    return std::min<std::size_t>({files / kFilesPerThread, std::max(1u, std::thread::hardware_concurrency()), 16});
}

// A stamp worth keeping in a record: one there is, not too recent to tell a later change apart.
std::optional<File_Stamp> Lasting(const std::optional<File_Stamp>& stamp, long long now) {
    return stamp && !Is_Too_Recent(*stamp, now) ? stamp : std::nullopt;
}

// Only reads (so it may run on any thread and early). A file whose stamp is the one the last merge
// recorded (with the same template) is not read at all; the others get the quick check, each its
// own file, spread over the cores; each template is read once for all the files. The folder is
// listed anew unless it is as the record found it.
Player_Checks Check_Player_Files(const Player_Folder& where, long long now) {
    Player_Checks checks{where, now, {}, {}, {}, false, {}, {}, {}, {}, {}};
    if (const std::optional<QByteArray> bytes = Read_File_Bytes(where.recordFile))
        checks.recordBefore = Merge_Record::From_Text(*bytes);
    const std::optional<Merge_Record>& record = checks.recordBefore;
    const QByteArray folder = QFile::encodeName(where.folder);
    checks.folderStamp = Stamp_Of(folder);
    checks.statsStamp = Stamp_Of(QFile::encodeName(where.statsTemplate));
    checks.achievementsStamp = Stamp_Of(QFile::encodeName(where.achievementsTemplate));
    const bool sameFolder = record && record->folder && Lasting(checks.folderStamp, now) == record->folder;
    if (sameFolder) {
        for (const Merge_Record::File& f : record->files)
            checks.names << f.name;
    } else {
        checks.names = List_Player_Files(where.folder, checks.notText, checks.outOfHandles);
    }
    // The stamps recorded for the files, of each kind only while its template is the one recorded.
    const bool statsKept =
        record && record->statsTemplate && Lasting(checks.statsStamp, now) == record->statsTemplate;
    const bool achievementsKept = record && record->achievementsTemplate &&
                                  Lasting(checks.achievementsStamp, now) == record->achievementsTemplate;
    QHash<QString, File_Stamp> recorded;
    if (!sameFolder && (statsKept || achievementsKept)) {
        recorded.reserve(qsizetype(record->files.size()));
        for (const Merge_Record::File& f : record->files)
            if (f.stamp) recorded.insert(f.name, *f.stamp);
    }
    const Merge_Quick_Check stats(Read_File_Bytes(where.statsTemplate), QLatin1Char('|'), 2, 3);
    const Merge_Quick_Check achievements(Read_File_Bytes(where.achievementsTemplate), QLatin1Char(':'), 1, 0);
    checks.unchanged.assign(std::size_t(checks.names.size()), 0);
    checks.stamps.assign(checks.unchanged.size(), std::nullopt);
    std::vector<char> regular(checks.unchanged.size(), 0);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    store::Spread_Work(checks.unchanged.size(), Threads_For(checks.unchanged.size()), [&](std::size_t i) {
        const QString& name = checks.names[qsizetype(i)];
        const bool isStats = Is_Stats(name);
        const bool kept = isStats ? statsKept : achievementsKept;
        // A file of the listing is a regular file; one of the record is looked at (also when it is
        // read: the stamp of the file read then takes the place of this one).
        regular[i] = !sameFolder;
        if (kept || sameFolder) {
            bool isRegular = false;
            const QByteArray file = QFile::encodeName(name);
            checks.stamps[i] = folderFd >= 0 ? Stamp_Of(file, folderFd, &isRegular)
                                             : Stamp_Of(folder + file, -1, &isRegular);
            regular[i] = isRegular;
            if (!isRegular) return; // no longer a file the listing would hold (see below)
        }
        if (kept) {
            std::optional<File_Stamp> before;
            if (sameFolder) {
                before = record->files[i].stamp;
            } else if (const auto it = recorded.constFind(name); it != recorded.constEnd()) {
                before = *it;
            }
            if (before && Lasting(checks.stamps[i], now) == before) {
                checks.unchanged[i] = 1;
                return;
            }
        }
        checks.unchanged[i] =
            Passes_Quick_Check(isStats ? stats : achievements, where.folder + name, &checks.stamps[i]);
    });
    if (folderFd >= 0) ::close(folderFd);
    // Names taken from the record go as the listing would leave them out: a link whose file is gone
    // or is no regular file any more (the folder itself shows no change for that).
    if (sameFolder && std::find(regular.begin(), regular.end(), 0) != regular.end()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < regular.size(); ++i) {
            if (!regular[i]) continue;
            checks.names[qsizetype(kept)] = checks.names[qsizetype(i)];
            checks.unchanged[kept] = checks.unchanged[i];
            checks.stamps[kept] = checks.stamps[i];
            ++kept;
        }
        checks.names.resize(qsizetype(kept));
        checks.unchanged.resize(kept);
        checks.stamps.resize(kept);
    }
    return checks;
}

// Keeps what this merge found for the next start: the stamps of the files whose content is merged
// (found so, not written now: a file just written is too recent to keep), and of the folder when
// this merge left it as it was. Written only when it differs from the record found, through a
// temporary file renamed over the record, but not flushed to disk before the start goes on: a record
// lost to a power cut, or one cut short (see Merge_Record::Text), is no record, and one that cannot
// be written only costs the next start the reading.
void Keep_Record(const Player_Checks& checks, const std::vector<char>& merged, bool folderChanged) {
    Merge_Record r;
    r.statsTemplate = Lasting(checks.statsStamp, checks.now);
    r.achievementsTemplate = Lasting(checks.achievementsStamp, checks.now);
    if (!folderChanged && checks.notText.empty() && !checks.outOfHandles)
        r.folder = Lasting(checks.folderStamp, checks.now);
    r.files.reserve(checks.unchanged.size());
    for (std::size_t i = 0; i < checks.unchanged.size(); ++i)
        r.files.push_back(
            {checks.names[qsizetype(i)], merged[i] ? Lasting(checks.stamps[i], checks.now) : std::nullopt});
    if (checks.recordBefore == r) return;
    const QByteArray text = r.Text();
    if (text.isEmpty()) return;
    const QString temp = platform::writeTempFile(checks.where.recordFile, text);
    if (temp.isEmpty()) return;
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(checks.where.recordFile).constData()) != 0)
        ::unlink(QFile::encodeName(temp).constData());
}

// What the players' merge tells, kept in order until its end is taken on the program's thread
// (messages are shown there): its messages, and the place among them where its count reaches the
// end.
class Player_Merge_Telling {
  public:
    void Add(std::function<void()> message) { steps_.push_back(std::move(message)); }
    void Progress_Ends() { steps_.emplace_back(); }
    // Tells the messages in order, with countEnded at its place.
    void Tell(const std::function<void()>& countEnded) const {
        for (const std::function<void()>& step : steps_) {
            if (step) step();
            else countEnded();
        }
    }

  private:
    std::vector<std::function<void()>> steps_;
};

// The player files of one kind that the quick check left, merged together: each file's new lines
// go to its temporary file (on helper threads, many files at once); the temporary files of both
// kinds then replace their files in one batch, flushed together. Each file is still wholly old or
// wholly new.
class Player_Merge_Run {
  public:
    Player_Merge_Run(const Player_Folder& where, const QString& templatePath, QChar separator, int keyFields,
                     int keptFields)
        : where_(where), template_(templatePath), sep_(separator), keyFields_(keyFields), kept_(keptFields) {}

    // Files are merged in the order added; index is the file's place in the list.
    void Add(std::size_t index, const QString& name) {
        files_.push_back({index, where_.folder + name, {}, false, false, false, false, nullptr});
    }
    std::size_t Size() const { return files_.size(); }

    // After Run: marks the files whose content was found merged as they were, and tells whether a
    // file of the folder was replaced.
    void Mark_Merged(std::vector<char>& merged, bool& replaced) const {
        for (const One& one : files_) {
            if (one.unchanged) merged[one.index] = 1;
            if (one.written) replaced = true;
        }
    }

    // Merges the files that go together to their temporary files (on any thread, many files at
    // once); done counts two steps for each file, one when its temporary file is written and one when
    // it has replaced the file (a file that needs no change, or fails, takes both at once). Once no
    // more files can be opened (outOfHandles), or a file could not be saved for a cause every
    // further one would meet (stopError: its system error, see Stop_Error_Of), the files not begun
    // yet are left as they are; what was written whole still replaces its file.
    // tempFolders: where the temporary files go, file by file in turn (beside their files when
    // there are none).
    void Write(std::atomic<int>& done, std::atomic<bool>& outOfHandles, std::atomic<int>& stopError,
               const QStringList& tempFolders) {
        if (files_.empty() || !File_Exists(template_)) return;
        std::exception_ptr templateFailure;
        QStringList templateLines;
        try {
            templateLines = Read_Whole_File(template_, QStringLiteral("Merge_Defaults"));
        } catch (const std::exception& e) {
            if (Is_Out_Of_Handles(e)) outOfHandles = true;
            templateFailure = std::current_exception();
        }
        store::Spread_Work(files_.size(), Threads_For(files_.size()), [&](std::size_t i) {
            One& one = files_[i];
            if (outOfHandles || stopError)
                one.left = true;
            else if (templateFailure)
                one.failure = templateFailure;
            else
                Merge_To_Temp(one, templateLines, outOfHandles, stopError,
                              tempFolders.isEmpty() ? QString() : tempFolders[qsizetype(i) % tempFolders.size()]);
            done += one.written ? 1 : 2;
        });
    }

    // After Write: the written files, in the order added, to replace their files in the batch.
    void Add_To(platform::Replace_Batch& batch) const {
        for (const One& one : files_)
            if (one.written) batch.add(one.temp, one.file);
    }

    // After the batch's commit: the outcome of each written file, read from the batch's errors
    // starting at next (the place of this run's first written file), which moves past this run's.
    void Take_Errors(const std::vector<int>& errors, std::size_t& next, std::atomic<bool>& outOfHandles,
                     std::atomic<int>& stopError) {
        for (One& one : files_) {
            if (!one.written) continue;
            const int error = errors[next++];
            if (platform::isOutOfFileHandles(error)) {
                outOfHandles = true;
                one.left = true;
            } else if (error) {
                one.failure =
                    std::make_exception_ptr(AppError(kReplaceFileError, QStringLiteral("Replace_File"),
                                                     platform::saveFailureText(one.file, error), error));
                if (Is_Folder_Unwritable(error)) Mark_Stop(one, error, stopError);
            }
        }
    }

    // On the calling thread: the errors of the files, each under its file's name in the order the
    // files were added, up to and with the first that stops the merge (stopped, which is set then;
    // those after it are left as they are, as the files not begun).
    void Finish(bool& stopped, Player_Merge_Telling& tell) const;

    // After Run: how many files that needed a merge are left as they were.
    std::size_t Not_Merged() const {
        return std::size_t(std::count_if(files_.begin(), files_.end(), [](const One& one) {
            return !one.unchanged && !(one.written && !one.failure && !one.left);
        }));
    }

  private:
    struct One {
        std::size_t index = 0;
        QString file;
        QString temp;
        bool unchanged = false; // the full merge changes nothing
        bool written = false;
        bool left = false;  // left as it was: no more files could be opened, or the merge stopped
        bool stops = false; // its failure stops the merge (see Stop_Error_Of)
        std::exception_ptr failure;
    };

    // The file's failure to save stops the merge: the first such cause is kept for its message.
    static void Mark_Stop(One& one, int error, std::atomic<int>& stopError) {
        one.stops = true;
        int none = 0;
        stopError.compare_exchange_strong(none, error);
    }

    // Any thread: the merge of one file, written to its temporary file when it changes.
    void Merge_To_Temp(One& one, const QStringList& templateLines, std::atomic<bool>& outOfHandles,
                       std::atomic<int>& stopError, const QString& tempFolder) const {
        try {
            Merger merger(sep_, keyFields_, kept_);
            merger.loadUser(Read_Whole_File(one.file, QStringLiteral("Merge_Defaults")));
            merger.mergeTemplate(templateLines);
            if (!merger.changed()) {
                one.unchanged = true;
                return;
            }
            merger.appendUserSections();
            int error = 0;
            // The temporary file is named after its file, in the temporary folder when there is one.
            const QString beside =
                tempFolder.isEmpty() ? one.file : tempFolder + QLatin1Char('/') + File_Name_Of(one.file);
            one.temp = platform::writeTempLines(beside, merger.output(), &error);
            if (one.temp.isEmpty())
                throw AppError(kReplaceFileError, QStringLiteral("Merge_Defaults"),
                               platform::saveFailureText(one.file, error), error);
            one.written = true;
        } catch (const std::exception& e) {
            if (Is_Out_Of_Handles(e)) {
                outOfHandles = true;
                one.left = true;
            } else {
                one.failure = std::current_exception();
                if (const int error = Stop_Error_Of(e)) Mark_Stop(one, error, stopError);
            }
        }
    }

    const Player_Folder& where_;
    QString template_;
    QChar sep_;
    int keyFields_;
    int kept_;
    std::vector<One> files_;
};

void Player_Merge_Run::Finish(bool& stopped, Player_Merge_Telling& tell) const {
    for (const One& one : files_) {
        if (!one.failure || stopped) continue;
        tell.Add([failure = one.failure, file = one.file] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                Report_Error(QStringLiteral("Merge_Defaults (%1) in File_IO").arg(File_Name_Of(file)), e);
            }
        });
        stopped = one.stops;
    }
}

// The names that are not UTF-8, told once: their files are left as they are.
void Report_Names_Not_Text(const std::vector<QByteArray>& names, Player_Merge_Telling& tell) {
    if (names.empty()) return;
    QStringList shown;
    for (const QByteArray& name : names)
        shown << QStringLiteral("Players/") + platform::fromAnsi(name); // as the older system most likely meant it
    const QString description =
        QStringLiteral("Bad file name or number (%1: %2 not UTF-8 text; %3 left as %4)")
            .arg(shown.join(QStringLiteral(", ")),
                 names.size() == 1 ? QStringLiteral("the name is") : QStringLiteral("the names are"),
                 names.size() == 1 ? QStringLiteral("the file was") : QStringLiteral("the files were"),
                 names.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"));
    tell.Add([description] { Report_Error(QStringLiteral("Merge_Player_Files in File_IO"), 52, description); });
}

// The checks started ahead by Start_Checking_Player_Files, until the merge takes them.
std::future<Player_Checks>& Checks_Ahead() {
    static std::future<Player_Checks> checks;
    return checks;
}

// The players' merge on its way: how far it has come (two steps for each file, as
// Player_Merge_Run::Write counts them; the total is known once the checks are done), and what it
// has to tell.
struct Player_Merge_Count {
    std::atomic<int> steps{0};
    std::atomic<int> total{-1};
};

// The whole of the players' merge, on any thread: what it would tell goes to tell, in order.
void Merge_Player_Files(const std::optional<Player_Folder>& where, std::future<Player_Checks>& checksAhead,
                        Player_Merge_Count& count, Player_Merge_Telling& tell) {
    try {
        std::optional<Player_Checks> ahead;
        if (checksAhead.valid()) ahead = checksAhead.get();
        if (!where) return;
        // The whole list is made before the first merge: statistics first, then achievements. Checks
        // made ahead for the same folder serve: nothing writes the players' files before the merge.
        const Player_Checks checks =
            ahead && ahead->where == *where ? *std::move(ahead) : Check_Player_Files(*where, Now_Ns());
        if (checks.outOfHandles) {
            tell.Add([] { Report_Out_Of_Handles(QStringLiteral("Merge_Player_Files in File_IO")); });
            return;
        }
        Report_Names_Not_Text(checks.notText, tell);
        // The full merges the quick checks leave follow here, in list order: the statistics files
        // together, then the achievements files.
        Player_Merge_Run stats(*where, where->statsTemplate, QLatin1Char('|'), 2, 3);
        Player_Merge_Run achievements(*where, where->achievementsTemplate, QLatin1Char(':'), 1, 0);
        for (qsizetype i = 0; i < checks.names.size(); ++i) {
            if (checks.unchanged[std::size_t(i)]) continue;
            (Is_Stats(checks.names[i]) ? stats : achievements).Add(std::size_t(i), checks.names[i]);
        }
        std::vector<char> merged = checks.unchanged;
        bool replaced = false;
        const int total = int(stats.Size() + achievements.Size());
        count.total = total;
        if (total == 0) {
            Keep_Record(checks, merged, replaced);
            return;
        }
        std::atomic<int>& done = count.steps; // two steps for each file: written, then in place
        std::atomic<bool> outOfHandles{false};
        std::atomic<int> stopError{0}; // a file could not be saved for a cause every further one would meet
        // Both kinds are written first and then replace their files in one batch: every new file
        // is on the disk before the first replaces its file, and the disk is flushed once for all.
        {
            platform::Replace_Batch batch(where->folder);
            // Many files at once are written into a few new sub-folders, as many as threads write
            // them, the files dealt out over them in turn: creating files in one folder goes one at
            // a time.
            QStringList tempFolders;
            if (const std::size_t threads = Threads_For(std::size_t(total)); threads > 1)
                for (std::size_t i = 0; i < threads; ++i) {
                    const QString folder = platform::makeTempFolder(where->folder);
                    if (folder.isEmpty()) break;
                    tempFolders << folder;
                    batch.removeAfterwards(folder);
                }
            // The folder changed with them, whatever else the merge does.
            if (!tempFolders.isEmpty()) replaced = true;
            stats.Write(done, outOfHandles, stopError, tempFolders);
            achievements.Write(done, outOfHandles, stopError, tempFolders);
            stats.Add_To(batch);
            achievements.Add_To(batch);
            const std::vector<int> errors = batch.commit(&done);
            std::size_t next = 0;
            stats.Take_Errors(errors, next, outOfHandles, stopError);
            achievements.Take_Errors(errors, next, outOfHandles, stopError);
        }
        // The first file that could not be saved for a cause every further one would meet is told
        // as any file's failure; then one message for the files left.
        bool stopped = false;
        stats.Finish(stopped, tell);
        achievements.Finish(stopped, tell);
        tell.Progress_Ends();
        if (stopError) {
            const std::size_t left = stats.Not_Merged() + achievements.Not_Merged();
            tell.Add([error = int(stopError), left] {
                Report_Merge_Stopped(QStringLiteral("Merge_Player_Files in File_IO"), error,
                                     left == 1
                                         ? QStringLiteral("the 1 player file not merged yet was")
                                         : QStringLiteral("the %1 player files not merged yet were").arg(left));
            });
        } else if (outOfHandles) {
            tell.Add([] { Report_Out_Of_Handles(QStringLiteral("Merge_Player_Files in File_IO")); });
        }
        stats.Mark_Merged(merged, replaced);
        achievements.Mark_Merged(merged, replaced);
        Keep_Record(checks, merged, replaced);
    } catch (const std::exception& e) {
        tell.Add([failure = std::current_exception()] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                Report_Error(QStringLiteral("Merge_Player_Files in File_IO"), e);
            }
        });
    }
}

// The players' merge begun and not yet taken: its work, its count and what it tells.
struct Begun_Player_Merge {
    std::future<void> work;
    std::shared_ptr<Player_Merge_Count> count;
    std::shared_ptr<Player_Merge_Telling> tell;
};

std::optional<Begun_Player_Merge>& Begun_Merge() {
    static std::optional<Begun_Player_Merge> begun;
    return begun;
}

} // namespace

void Start_Checking_Player_Files() {
    std::optional<Player_Folder> where = Find_Player_Folder();
    if (!where || Checks_Ahead().valid()) return;
    // Without a thread to spare, the checks wait for the merge, which then makes them itself.
    Checks_Ahead() = platform::runBeside([where = *where, now = Now_Ns()] { return Check_Player_Files(where, now); });
}

void Begin_Player_Merge() {
    End_Player_Merge();
    // The folder is looked up here (see Find_Player_Folder); the checks made ahead go with the work.
    auto ahead = std::make_shared<std::future<Player_Checks>>(std::move(Checks_Ahead()));
    auto count = std::make_shared<Player_Merge_Count>();
    auto tell = std::make_shared<Player_Merge_Telling>();
    std::future<void> work =
        platform::runBeside([where = Find_Player_Folder(), ahead, count, tell] {
            Merge_Player_Files(where, *ahead, *count, *tell);
        });
    Begun_Merge() = Begun_Player_Merge{std::move(work), std::move(count), std::move(tell)};
}

bool Player_Merge_Going_On(int& done, int& total) {
    const std::optional<Begun_Player_Merge>& begun = Begun_Merge();
    // A merge without a thread of its own (deferred) runs only when its end is taken.
    if (!begun || begun->work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) return false;
    done = begun->count->steps / 2;
    total = std::max(0, int(begun->count->total));
    return true;
}

void End_Player_Merge(const Merge_Progress& progress) {
    if (!Begun_Merge()) return;
    // Taken first: a message below may let events run, and what they do may ask for the end again.
    Begun_Player_Merge begun = *std::move(Begun_Merge());
    Begun_Merge().reset();
    bool started = false;
    const auto show = [&] {
        const int total = begun.count->total;
        if (!progress || total <= 0) return;
        // The count is told from none.
        progress(started ? std::min(int(begun.count->steps / 2), total) : 0, total);
        started = true;
    };
    if (progress) {
        // Told meanwhile, now and then. Without a thread to spare the merge runs here when its
        // result is asked for (the wait then answers "deferred"), and only its start and its end
        // are told.
        while (begun.work.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout)
            show();
    }
    begun.work.get();
    if (!started) show();
    const int total = begun.count->total;
    begun.tell->Tell([&] {
        if (progress && total > 0) progress(total, total);
    });
}

void Merge_Player_Files(const Merge_Progress& progress) {
    if (progress) {
        // Beside this thread, which tells how far it has come meanwhile.
        Begin_Player_Merge();
        End_Player_Merge(progress);
        return;
    }
    // Here, once a merge begun before has ended.
    End_Player_Merge();
    Player_Merge_Count count;
    Player_Merge_Telling tell;
    Merge_Player_Files(Find_Player_Folder(), Checks_Ahead(), count, tell);
    tell.Tell([] {});
}

} // namespace File_IO
