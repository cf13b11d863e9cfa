#include "store/safe_names.h"

#include "platform/program_folder.h"
#include "store/merge.h"

namespace store {

bool Is_Safe_Name_Part(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String(".."))) return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127 || u == '/' || u == '\\' || u == '|') return false;
    }
    return true;
}

std::optional<QString> Safe_Program_File(const QString& folder, const QString& name,
                                         const QString& extension) {
    if (!Is_Safe_Name_Part(name)) return std::nullopt;
    // A player's statistics and achievements are read and written only once the start-up merge of
    // the players' files, which may go on beside the program, is over.
    if (folder.compare(QLatin1String("Players"), Qt::CaseInsensitive) == 0 &&
        (extension.compare(QLatin1String(".stats"), Qt::CaseInsensitive) == 0 ||
         extension.compare(QLatin1String(".Achievements"), Qt::CaseInsensitive) == 0))
        File_IO::End_Player_Merge();
    return platform::programPath(folder + '/' + name + extension);
}

} // namespace store
