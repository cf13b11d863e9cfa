/*
 * Declares Baseball's three options once and derives from them the settings section that stores
 * them. Build makes the option list, tying each option to its field of Baseball_Settings, its
 * control and its key; Baseball_Options keeps that list and Baseball_Settings_Section wraps it
 * under the game's header. The title and the rule use the common handling, while the centre
 * picture brings its own reading and writing, as it names a file that must be found and loaded.
 */
#include "games/baseball/baseball_settings.h"

#include "games/baseball/baseball_descriptor.h"
#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"

using namespace store;
using File_IO::Settings_Screen;

Baseball_Settings& Baseball_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Baseball_Settings>(Baseball_Descriptor);
}

const Baseball_Settings& Baseball_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Baseball_Settings>(Baseball_Descriptor);
}

namespace {

Game_Options Build() {
    Setting_Key center{"Scoreboard Center", {}, {}};
    center.read = [place = Field_Of(Baseball_Descriptor, &Baseball_Settings::Scoreboard_Center)](
                      Game_Defaults& g, const QString& v, const QString&) {
        // The completed path is stored before the checks, so it stays in the settings even when
        // the file is missing or is no picture and the read throws.
        QString& stored = place(g);
        stored = store::Complete_Program_Path(v);
        // An empty path skips the file check and still goes to loadPicture, so having no picture
        // chosen is not reported as a missing file.
        const QString path = stored.isEmpty() ? QString() : platform::resolvePath(stored);
        if (!path.isEmpty() && !File_IO::File_Exists(path))
            throw AppError(store::values::kFileNotFound, QStringLiteral("Load_Settings"),
                           QStringLiteral("File not found"));
        if (!Settings_Screen().loadPicture(QStringLiteral("imgCenter"), path))
            throw AppError(store::values::kInvalidPicture, QStringLiteral("Load_Settings"),
                           QStringLiteral("Invalid picture"));
    };
    // Below the program folder, the picture is written as its path from there.
    center.text = [](const Game_Defaults& g) {
        return store::Stored_Path_Text(Baseball_Defaults(g).Scoreboard_Center);
    };
    using Control = Game_Option::Control;
    Game_Option title{"Scoreboard Title", Control::Text, "txtScoreboaredTitle", {}};
    title.game_name = "lblScoreboardName";
    title.last_value = 20; // the box's longest text
    title.default_text = QStringLiteral("Vantorel Ballpark");
    title.text_place = Field_Of(Baseball_Descriptor, &Baseball_Settings::Scoreboard_Title);
    Game_Option picture{center.name, Control::Own, "imgCenter", {}};
    picture.own_key = center;
    Game_Option seventh{
        "7th Inning", Control::Check, "chk7thInning", {QStringLiteral("7th Inning Stretch Rule")}};
    Bind(seventh, Baseball_Descriptor, &Baseball_Settings::Seventh_Inning);
    seventh.save_key = "7th Inning";
    seventh.saved = Game_Option::Saved::Flag;
    seventh.game_place = {
        .left = 900, .top = 4700, .width = 5300, .points = 15, .bold = true, .in_points = true};
    seventh.defaults_place = {.left = 480, .top = 5160, .width = 5000};
    return {title, picture, seventh};
}

} // namespace

const Game_Options& Baseball_Options() {
    // Built on the first call and kept for the whole run, so the references handed out, which the
    // section below is made from, stay valid.
    static const Game_Options options = Build();
    return options;
}

const Settings_Section& Baseball_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Baseball_Descriptor), Baseball_Options());
    return section;
}
