#include "store/safe_names.h"

#include "platform/program_folder.h"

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
    return platform::programPath(folder + '/' + name + extension);
}

} // namespace store
