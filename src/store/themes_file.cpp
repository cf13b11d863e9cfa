/*
 * Fills the theme box of the settings screen model with the names found in the colour themes text
 * file.
 */
#include "store/themes_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

#include <QFileInfo>

namespace File_IO {

void Get_Color_Themes() {
    SettingsScreenModel& screen = Settings_Screen();
    const QString path = platform::programPath(QStringLiteral("Data/ColorThemes.txt"));
    try {
        if (File_Exists(path)) {
            const QStringList lines = Read_Whole_File(path, QStringLiteral("Get_Color_Themes"));
            // Cleared only once the file has been read, so a failed read leaves the earlier
            // entries in place.
            screen.clearThemes();
            for (const QString& line : lines) {
                if (!line.startsWith(QLatin1Char('['))) continue;
                // A lone "[" ends the refill with an error; themes added before it stay in the
                // box.
                if (line.size() < 2)
                    throw AppError(5, QStringLiteral("Get_Color_Themes"),
                                   QStringLiteral("Invalid procedure call or argument"));
                screen.addTheme(line.mid(1, line.size() - 2));
            }
        }
        // Also reached when the file is missing, since the box may still hold entries.
        if (screen.themeCount() > 0) screen.enableDeleteTheme();
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Get_Color_Themes in File_IO"), e);
    }
}

} // namespace File_IO
