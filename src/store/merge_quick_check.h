#pragma once
// The quick check of the start-up merge. Nearly every start finds each data file as the last merge
// (or the statistics and achievement writers) left it: the template's keyed lines, in the template's
// order, with the template's labels. Such a file cannot change, and that is decided here from the
// bytes alone, before anything is decoded, split into lines or looked up. Every other file (and
// every file that cannot be read) goes through the full merge, which decides, writes and reports.
#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace File_IO {

struct File_Stamp;

// A file's bytes; nothing when it is not an ordinary file that can be read whole (see
// platform::readDataFile). When asked, *stamp gets the stamp of the file read (see merge_record.h).
std::optional<QByteArray> Read_File_Bytes(const QString& path, std::optional<File_Stamp>* stamp = nullptr);

// A template, read once, for the quick check of any number of files merged with it.
class Merge_Quick_Check {
  public:
    // The template's bytes (nothing when it could not be read: then no file passes).
    Merge_Quick_Check(std::optional<QByteArray> templateBytes, QChar separator, int keyFields,
                      int keptFields);
    Merge_Quick_Check(const Merge_Quick_Check&) = delete;
    Merge_Quick_Check& operator=(const Merge_Quick_Check&) = delete;

    // True when the merge would leave a user file of these bytes unchanged; false when only the full
    // merge can tell. A byte-order mark at the start of either file is not part of its first line.
    bool Leaves_Unchanged(const QByteArray& user) const;

    // A line as the merge sees it, in raw bytes (public for the helpers of the check).
    struct Keyed_Line {
        enum Kind { None, Keyed, Odd } kind = None;
        std::string_view key;                 // the raw text the key is made from
        std::optional<std::string_view> kept; // the raw kept fields, separators included
        // A line that begins with this (a section line: that is this) has the same key and kept fields.
        std::string_view prefix;
        bool section = false;

        bool Same_As_Start_Of(std::string_view line) const {
            return section ? line == prefix : line.substr(0, prefix.size()) == prefix;
        }
    };

  private:
    QByteArray bytes_; // the lines below point into it
    bool usable_;
    char separator_;
    int keyFields_;
    int kept_;
    std::vector<Keyed_Line> lines_;
};

} // namespace File_IO
