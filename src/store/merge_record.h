#pragma once
// What the last start-up merge found of the players' files, kept in the program's own file
// Data/MergeCheck.dat, so that the next start need not read a file that has not changed since: for
// each player file whose content the merge found merged, the file's stamp as the system kept it
// then (device, inode, size, the times of its last change of content and of its last change of any
// kind). Any change to a file, a hand edit in place included, gives it another stamp (the system
// sets the second time itself, and no program can set it back), and a file with another stamp is
// read and merged as ever. The stamps of the two templates go with them: another template makes
// every stamp void. So does a stamp too recent to tell a later change apart, which is never kept.
// The file is only a shortcut: one that is missing, damaged or of another version is no record,
// and the next start reads every file.
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace File_IO {

struct File_Stamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified = 0; // the last change of its content, in nanoseconds since 1970
    long long changed = 0;  // the last change of any kind (content, name, links, rights)
    bool operator==(const File_Stamp&) const = default;
};

// A file's stamp now (a link followed to its file); nothing when it cannot be looked up. With a
// folder (an open descriptor of it), the path is a name in that folder. When asked, *regular tells
// whether it is a regular file.
std::optional<File_Stamp> Stamp_Of(const QByteArray& path, int folder = -1, bool* regular = nullptr);

// The stamp of an open file.
std::optional<File_Stamp> Stamp_Of_Open_File(int fd);

// True when a file changed so shortly before `now` (nanoseconds since 1970), or after it, that a
// change within the same tick of the file system's clock would leave its stamp as it is: such a
// stamp tells nothing and is not kept.
bool Is_Too_Recent(const File_Stamp& stamp, long long now);

struct Merge_Record {
    std::optional<File_Stamp> statsTemplate;
    std::optional<File_Stamp> achievementsTemplate;
    // The players folder's own stamp when its names were all listed below; any file added, removed
    // or renamed in it changes that stamp.
    std::optional<File_Stamp> folder;
    struct File {
        QString name;
        std::optional<File_Stamp> stamp; // when its content was found merged
        bool operator==(const File&) const = default;
    };
    std::vector<File> files; // every player file of the folder, in the merge's order
    bool operator==(const Merge_Record&) const = default;

    // Empty when a name cannot be written in a record (it holds a line break).
    QByteArray Text() const;
    // Nothing when the bytes are no record of this version.
    static std::optional<Merge_Record> From_Text(const QByteArray& bytes);
};

} // namespace File_IO
