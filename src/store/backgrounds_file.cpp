#include "store/backgrounds_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/globals.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

#include <QFileInfo>

namespace File_IO {

using namespace store::values;

const QStringList& Background_Games() {
    static const QStringList games{"'01",    "ATC",         "Baseball", "Cricket",  "Golf",
                                   "Killer", "Pint Battle", "Shanghai", "Practice", "Tournament"};
    return games;
}

int Background_Index(const QString& gameName) {
    static const QStringList bySlot{"'01",      "ATC",      "Baseball",   "Cricket", "Golf",  "Pint Battle",
                                    "Shanghai", "Practice", "Tournament", QString(), "Killer"};
    const QString name = Trim_Blanks(gameName);
    if (name.isEmpty()) return -1;
    return int(bySlot.indexOf(name));
}

void Load_Backgrounds() {
    const QString file = platform::programPath(QStringLiteral("Data/Backgrounds.txt"));
    if (!File_Exists(file)) return;
    try {
        const QStringList lines = Read_Whole_File(file, QStringLiteral("Load_Backgrounds"));
        SettingsScreenModel& screen = Settings_Screen();
        for (const QString& line : lines) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon <= 0) continue;
            const int slot = Background_Index(line.left(colon));
            if (slot < 0) continue;
            // The blank the writer puts after the colon is skipped.
            const QString path = store::Complete_Program_Path(line.mid(colon + 2));
            G.Background_Files[size_t(slot)] = path;
            const bool hasFolder = line.contains(QLatin1Char('\\')) || line.contains(QLatin1Char('/'));
            screen.setBackgroundName(slot, hasFolder ? File_Name_Of(line) : QString());
            screen.showBackground(slot, platform::resolvePath(path));
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Load_Backgrounds in File_IO"), e);
    }
}

bool Save_Backgrounds() {
    QStringList out;
    for (const QString& game : Background_Games())
        out << QStringLiteral("   ") + game + QStringLiteral(" : ") +
                   store::Stored_Path_Text(G.Background_Files[size_t(Background_Index(game))]);
    return Save_Whole_File(platform::programPath(QStringLiteral("Data/Backgrounds.txt")), out,
                           QStringLiteral("Save_Backgrounds"), QStringLiteral("Save_Backgrounds in File_IO"));
}

} // namespace File_IO
