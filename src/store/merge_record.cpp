#include "store/merge_record.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

namespace File_IO {

namespace {

// The first line of a record of this version of the record and of the program (another program may
// merge otherwise).
constexpr std::string_view kHeading = "Vantorel merge check 1 " VANTOREL_VERSION;

// A file changed less than this before the stamp is looked at may change again within the same tick
// of the file system's clock (coarse on some file systems: two seconds on the coarsest).
constexpr long long kTooRecentNs = 3'000'000'000LL;

long long Nanoseconds(const timespec& t) {
    return (long long)t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

template <class Number> void Append_Number(QByteArray& out, Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, qsizetype(end - digits));
}

// A name in UTF-8, the ASCII ones (nearly all) character by character.
void Append_Utf8(QByteArray& out, const QString& name) {
    for (const QChar c : name)
        if (c.unicode() >= 0x80) {
            out += name.toUtf8();
            return;
        }
    for (const QChar c : name)
        out += char(c.unicode());
}

void Append_Stamp(QByteArray& out, const std::optional<File_Stamp>& stamp) {
    if (!stamp) {
        out += '-';
        return;
    }
    Append_Number(out, stamp->device);
    out += ':';
    Append_Number(out, stamp->inode);
    out += ':';
    Append_Number(out, stamp->size);
    out += ':';
    Append_Number(out, stamp->modified);
    out += ':';
    Append_Number(out, stamp->changed);
}

// One number of a stamp: the whole text, digits only (a minus sign first allowed).
template <class Number> bool Parse_Number(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A stamp as Append_Stamp writes it.
bool Parse_Stamp(std::string_view text, std::optional<File_Stamp>& stamp) {
    if (text == "-") {
        stamp.reset();
        return true;
    }
    std::string_view fields[5];
    for (int i = 0; i < 5; ++i) {
        const std::size_t colon = i < 4 ? text.find(':') : text.size();
        if (colon == std::string_view::npos) return false;
        fields[i] = text.substr(0, colon);
        text.remove_prefix(std::min(colon + 1, text.size()));
    }
    File_Stamp s;
    if (!Parse_Number(fields[0], s.device) || !Parse_Number(fields[1], s.inode) ||
        !Parse_Number(fields[2], s.size) || !Parse_Number(fields[3], s.modified) ||
        !Parse_Number(fields[4], s.changed))
        return false;
    stamp = s;
    return true;
}

// The next line "<word> <stamp>", or with name "<word> <stamp> <name>", and what follows it.
bool Read_Line(std::string_view& rest, std::string_view word, std::optional<File_Stamp>& stamp,
               std::string_view* name = nullptr) {
    const std::size_t lf = rest.find('\n');
    if (lf == std::string_view::npos) return false;
    std::string_view line = rest.substr(0, lf);
    rest.remove_prefix(lf + 1);
    if (line.size() <= word.size() || line.substr(0, word.size()) != word || line[word.size()] != ' ')
        return false;
    line.remove_prefix(word.size() + 1);
    const std::size_t blank = line.find(' ');
    if (name) {
        if (blank == std::string_view::npos) return false;
        *name = line.substr(blank + 1);
    } else if (blank != std::string_view::npos) {
        return false;
    }
    return Parse_Stamp(line.substr(0, blank), stamp);
}

} // namespace

std::optional<File_Stamp> Stamp_Of(const QByteArray& path, int folder, bool* regular) {
    struct stat st {};
    if (regular) *regular = false;
    if (::fstatat(folder >= 0 ? folder : AT_FDCWD, path.constData(), &st, 0) != 0) return std::nullopt;
    if (regular) *regular = S_ISREG(st.st_mode);
    return File_Stamp{(unsigned long long)st.st_dev, (unsigned long long)st.st_ino, (long long)st.st_size,
                      Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

std::optional<File_Stamp> Stamp_Of_Open_File(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return File_Stamp{(unsigned long long)st.st_dev, (unsigned long long)st.st_ino, (long long)st.st_size,
                      Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

bool Is_Too_Recent(const File_Stamp& stamp, long long now) {
    return stamp.changed > now - kTooRecentNs || stamp.modified > now - kTooRecentNs;
}

QByteArray Merge_Record::Text() const {
    QByteArray out;
    out.reserve(qsizetype(files.size()) * 112 + 256);
    out.append(kHeading.data(), qsizetype(kHeading.size()));
    out += '\n';
    out += "stats ";
    Append_Stamp(out, statsTemplate);
    out += "\nachievements ";
    Append_Stamp(out, achievementsTemplate);
    out += "\nfolder ";
    Append_Stamp(out, folder);
    out += '\n';
    for (const File& f : files) {
        if (f.name.contains(QLatin1Char('\n'))) return {}; // no line of the record could hold it
        out += "file ";
        Append_Stamp(out, f.stamp);
        out += ' ';
        Append_Utf8(out, f.name);
        out += '\n';
    }
    // A record cut short (a crash while it was written) lacks this and is no record.
    out += "end ";
    Append_Number(out, files.size());
    out += '\n';
    return out;
}

std::optional<Merge_Record> Merge_Record::From_Text(const QByteArray& bytes) {
    std::string_view rest(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t lf = rest.find('\n');
    if (lf == std::string_view::npos || rest.substr(0, lf) != kHeading) return std::nullopt;
    rest.remove_prefix(lf + 1);
    Merge_Record r;
    if (!Read_Line(rest, "stats", r.statsTemplate) ||
        !Read_Line(rest, "achievements", r.achievementsTemplate) || !Read_Line(rest, "folder", r.folder))
        return std::nullopt;
    for (;;) {
        if (rest.substr(0, 4) == "end ") {
            if (rest != "end " + std::to_string(r.files.size()) + '\n') return std::nullopt;
            return r;
        }
        File f;
        std::string_view name;
        if (!Read_Line(rest, "file", f.stamp, &name) || name.empty()) return std::nullopt;
        f.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
        r.files.push_back(std::move(f));
    }
}

} // namespace File_IO
