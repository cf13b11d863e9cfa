/*
 * Moves the background paths between their text file, G_Pictures and the settings screen. Loading
 * turns the name on each line into a slot, stores the path there and shows it; saving walks the
 * game list and writes the same slots back. Both directions name a game by its caption.
 */
#include "store/backgrounds_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_pictures.h"

#include <QFileInfo>

namespace File_IO {

using namespace store::values;

QStringList Background_Games() {
    QStringList games;
    for (const store::Game_Descriptor* game : store::Games())
        games << QString::fromUtf8(game->caption);
    return games;
}

int Background_Index(const QString& gameName) {
    // The writer puts blanks on both sides of the name, so the text before the colon must be
    // trimmed for the exact comparison.
    const QString name = Trim_Blanks(gameName);
    if (name.isEmpty()) return -1;
    const store::Game_Descriptor* game = store::Game_Of_Caption(name);
    return game ? store::Slot_Of(*game) : -1;
}

void Load_Backgrounds() {
    const QString file = platform::programPath(QStringLiteral("Data/Backgrounds.txt"));
    if (!File_Exists(file)) return;
    try {
        const QStringList lines = Read_Whole_File(file, QStringLiteral("Load_Backgrounds"));
        SettingsScreenModel& screen = Settings_Screen();
        for (const QString& line : lines) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // Without a colon, or with nothing before it, there is no game name to look up.
            if (colon <= 0) continue;
            const int slot = Background_Index(line.left(colon));
            if (slot < 0) continue;
            // The blank the writer puts after the colon is skipped.
            const QString path = store::Complete_Program_Path(line.mid(colon + 2));
            // Slots without a line in the file keep their earlier path; of two lines for one game
            // the later wins.
            G_Pictures.Background_Files[size_t(slot)] = path;
            // The name can be cut from the whole line, since only the text after the last
            // separator counts: "   01 : Pictures\a.jpg" gives "a.jpg".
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
    for (const store::Game_Descriptor* game : store::Games())
        out << QStringLiteral("   ") + QString::fromUtf8(game->caption) + QStringLiteral(" : ") +
                   store::Stored_Path_Text(G_Pictures.Background_Files[size_t(store::Slot_Of(*game))]);
    return Save_Whole_File(platform::programPath(QStringLiteral("Data/Backgrounds.txt")), out,
                           QStringLiteral("Save_Backgrounds"), QStringLiteral("Save_Backgrounds in File_IO"));
}

} // namespace File_IO
