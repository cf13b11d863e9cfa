#include "store/merge_quick_check.h"

#include "platform/text_file.h"
#include "store/merge_record.h"

#include <algorithm>

#include <unistd.h>

// The check is strict where the full merge is lenient: keys must be equal byte for byte, not only
// after trimming and lower-casing. When the keyed lines of both files pair up one to one in order,
// the full merge pairs every template line with the user line at the same place (the first unused
// one with that section and key), places no line of its own and finds a change only where a merged
// line differs from the user's, which for kept fields k is where the first k fields differ. Equal
// bytes decode to equal text, so what passes here also passes the full merge.

namespace File_IO {
namespace {

using Keyed_Line = Merge_Quick_Check::Keyed_Line;

// The next line of a file's bytes, split where platform::splitLines splits (CR LF, LF or CR).
bool Next_Line(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const std::size_t lf = std::min(rest.find('\n'), rest.size());
    const std::size_t cr = rest.substr(0, lf).find('\r');
    const std::size_t end = std::min(cr, lf);
    line = rest.substr(0, end);
    std::size_t ending = 0;
    if (end < rest.size()) ending = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end + ending);
    return true;
}

// The bytes up to and including the n-th separator; nothing when there are fewer than n.
std::optional<std::string_view> Up_To_Separator(std::string_view line, char separator, int n) {
    std::size_t pos = std::string_view::npos;
    for (int i = 0; i < n; ++i) {
        pos = line.find(separator, pos + 1);
        if (pos == std::string_view::npos) return std::nullopt;
    }
    return line.substr(0, pos + 1);
}

// What the full merge makes of a line (see Merge_Key_Of), in raw bytes. Odd: a line that is no
// section line but whose key begins with "[" (the template side would open a section with it); the
// quick check leaves such files to the full merge.
Keyed_Line Classify(std::string_view line, char separator, int keyFields, int keptFields) {
    Keyed_Line k;
    if (!line.empty() && line.front() == '[') {
        k.kind = Keyed_Line::Keyed;
        k.key = line;
        k.kept = line; // the whole line is compared, so the kept fields are too
        k.prefix = line;
        k.section = true;
        return k;
    }
    const std::optional<std::string_view> upTo = Up_To_Separator(line, separator, keyFields);
    if (!upTo || upTo->size() <= 1) return k;
    const std::string_view key = upTo->substr(0, upTo->size() - 1);
    const std::size_t first = key.find_first_not_of(' ');
    if (first == std::string_view::npos) return k;
    k.kind = key[first] == '[' ? Keyed_Line::Odd : Keyed_Line::Keyed;
    k.key = key;
    if (keptFields > 0) k.kept = Up_To_Separator(line, separator, keptFields);
    k.prefix = k.kept ? *k.kept : *upTo;
    return k;
}

} // namespace

std::optional<QByteArray> Read_File_Bytes(const QString& path, std::optional<File_Stamp>* stamp) {
    if (!stamp) return platform::readDataFile(path);
    const int fd = platform::openDataFile(path, platform::kMaxDataFileBytes);
    if (fd < 0) return std::nullopt;
    *stamp = Stamp_Of_Open_File(fd); // of the very file read
    std::optional<QByteArray> bytes = platform::readOpenFile(fd, platform::kMaxDataFileBytes);
    ::close(fd);
    return bytes;
}

Merge_Quick_Check::Merge_Quick_Check(std::optional<QByteArray> templateBytes, QChar separator, int keyFields,
                                     int keptFields)
    : usable_(templateBytes.has_value() && separator.unicode() > 0 && separator.unicode() < 0x80),
      separator_(char(separator.unicode())), keyFields_(keyFields), kept_(keptFields) {
    if (templateBytes) bytes_ = *std::move(templateBytes);
    const QByteArrayView text = platform::withoutByteOrderMark(bytes_);
    std::string_view rest(text.data(), std::size_t(text.size()));
    std::string_view line;
    while (usable_ && Next_Line(rest, line)) {
        const Keyed_Line k = Classify(line, separator_, keyFields_, kept_);
        if (k.kind == Keyed_Line::Odd)
            usable_ = false;
        else if (k.kind == Keyed_Line::Keyed)
            lines_.push_back(k);
    }
}

bool Merge_Quick_Check::Leaves_Unchanged(const QByteArray& user) const {
    if (!usable_) return false;
    const QByteArrayView text = platform::withoutByteOrderMark(user);
    std::string_view rest(text.data(), std::size_t(text.size()));
    std::string_view line;
    std::size_t next = 0;
    while (Next_Line(rest, line)) {
        // The usual case first: the line the template has at this place, value aside.
        if (next < lines_.size() && lines_[next].Same_As_Start_Of(line)) {
            ++next;
            continue;
        }
        const Keyed_Line u = Classify(line, separator_, keyFields_, kept_);
        if (u.kind == Keyed_Line::None) continue;
        if (u.kind == Keyed_Line::Odd || next == lines_.size()) return false;
        const Keyed_Line& t = lines_[next++];
        if (u.key != t.key) return false;
        if (kept_ > 0 && u.kept && t.kept && *u.kept != *t.kept) return false;
    }
    return next == lines_.size();
}

} // namespace File_IO
