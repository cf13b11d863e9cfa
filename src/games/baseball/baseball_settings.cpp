#include "games/baseball/baseball_settings.h"

#include "games/baseball/baseball_descriptor.h"
#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Baseball_Settings& Baseball_Defaults(Globals& g) {
    return g.Game_Settings.Of<Baseball_Settings>(Baseball_Descriptor);
}

const Baseball_Settings& Baseball_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Baseball_Settings>(Baseball_Descriptor);
}

namespace {

Settings_Section Build() {
    Setting_Key center{"Scoreboard Center", {}, {}};
    center.read = [place = Field_Of(Baseball_Descriptor, &Baseball_Settings::Scoreboard_Center)](
                      Globals& g, const QString& v, const QString&) {
        QString& stored = place(g);
        stored = store::Complete_Program_Path(v);
        const QString path = stored.isEmpty() ? QString() : platform::resolvePath(stored);
        if (!path.isEmpty() && !File_IO::File_Exists(path))
            throw AppError(store::values::kFileNotFound, QStringLiteral("Load_Settings"),
                           QStringLiteral("File not found"));
        if (!Settings_Screen().loadPicture(QStringLiteral("imgCenter"), path))
            throw AppError(store::values::kInvalidPicture, QStringLiteral("Load_Settings"),
                           QStringLiteral("Invalid picture"));
    };
    // Below the program folder, the picture is written as its path from there.
    center.text = [](const Globals& g) {
        return store::Stored_Path_Text(Baseball_Defaults(g).Scoreboard_Center);
    };
    return {
        Section_Header(Baseball_Descriptor),
        {
            Text_Key("Scoreboard Title", Field_Of(Baseball_Descriptor, &Baseball_Settings::Scoreboard_Title),
                     Show_Text("txtScoreboaredTitle")),
            center,
            Whole_Key("7th Inning", Field_Of(Baseball_Descriptor, &Baseball_Settings::Seventh_Inning),
                      Show_Check("chk7thInning")),
        },
        {}};
}

} // namespace

const Settings_Section& Baseball_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}
