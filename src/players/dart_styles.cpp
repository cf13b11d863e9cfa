/*
 * Turns a tab, a style folder name and a slot number into paths below Darts, and looks up what is
 * really on disk there. Tab_Folder supplies the folder part for both the listing and the picture
 * paths, and a style name passes the same check in both places, so a listed name is accepted again
 * when its pictures are asked for. Nothing is cached: a call sees the folders as they are at that
 * moment.
 */
#include "players/dart_styles.h"

#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/safe_names.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Players {

QString Tab_Folder(Dart_Tab tab) {
    switch (tab) {
    case Dart_Tab::Barrel:
        return QStringLiteral("Barrels");
    case Dart_Tab::Shaft:
        return QStringLiteral("Shafts");
    case Dart_Tab::Flight:
        break;
    }
    return QStringLiteral("Flights");
}

QString Tab_Word(Dart_Tab tab) {
    switch (tab) {
    case Dart_Tab::Barrel:
        return QStringLiteral("Barrel");
    case Dart_Tab::Shaft:
        return QStringLiteral("Shaft");
    case Dart_Tab::Flight:
        break;
    }
    return QStringLiteral("Flight");
}

QStringList Style_Names(Dart_Tab tab) {
    const QDir dir(platform::programPath(QStringLiteral("Darts/") + Tab_Folder(tab)));
    if (!dir.exists()) return {};
    QStringList names;
    for (const QString& n : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (store::Is_Safe_Name_Part(n)) names << n;
    // Names that differ only in case tie in the first comparison; the exact one then decides, so
    // their order does not depend on how the folder was read.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString Slot_Picture_Path(Dart_Tab tab, const QString& style, int slot) {
    if (slot < 1 || slot > kDartSlots || !store::Is_Safe_Name_Part(style)) return {};
    return platform::programPath(QStringLiteral("Darts/") + Tab_Folder(tab) + QLatin1Char('/') + style +
                                 QLatin1Char('/') + QString::number(slot) + QStringLiteral(".gif"));
}

std::array<bool, kDartSlots + 1> Slots_Present(Dart_Tab tab, const QString& style) {
    std::array<bool, kDartSlots + 1> present{};
    for (int i = 1; i <= kDartSlots; ++i)
        present[i] = File_IO::File_Exists(Slot_Picture_Path(tab, style, i));
    return present;
}

} // namespace Players
