// The program's own sections of Data/Settings.txt: the computer's scatter sizes, the header and
// menu colours, the picture show, the ladder rule and the online addresses. Their values stay
// fields of the shared state (the topics of the computer, the colours, the pictures, the game
// defaults and the update hand-off).
#include "store/file_io_basics.h"
#include "store/settings_keys.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_defaults.h"
#include "store/state_pictures.h"
#include "store/state_update.h"

namespace store {

namespace {

using namespace store::values;
using File_IO::Color_From_Text;
using File_IO::Color_To_RGB_Hex;
using File_IO::Color_To_Text;
using File_IO::Settings_Screen;

// A colour of the theme: read from its text, shown in its text box (RGB hex) and on its previews.
Setting_Key Color_Key(const char* name, int Theme_Colours::*field, void (*show)(int colour)) {
    // The key keeps the pointer to the member, not a colour, so each read and each write goes to
    // G_Colours as it stands at that moment. `show` is a plain function pointer, which is why the
    // lambdas handed over in Colors() capture nothing.
    Setting_Key key{name, {}, {}};
    key.read = [field, show](Game_Defaults&, const QString& v, const QString&) {
        // Stored before it is shown: the screen gets the colour that was understood from the text,
        // not the text itself, so box and previews agree with the state.
        G_Colours.*field = Color_From_Text(v);
        show(G_Colours.*field);
    };
    // The text comes from G_Colours and not from the text box. An edit in the box therefore
    // reaches the settings file only once it has been put into the field.
    key.text = [field](const Game_Defaults&) { return Color_To_Text(G_Colours.*field); };
    return key;
}

// The box shows the RGB hex form while the file gets the form of Color_To_Text. The two are made
// by different functions, so text taken from the box must not be handed to Color_From_Text
// unconverted.
void showColor(const char* textBox, int colour) {
    Settings_Screen().setText(QString::fromLatin1(textBox), Color_To_RGB_Hex(colour));
}

// Two kinds of number key are used here: Whole_Key for the four zones in use, Lenient_Key for the
// last level and the four custom sizes. Only the level needs a reading of its own, because it can
// also be a word.
Settings_Section Computer() {
    Setting_Key level{"CPU Setting", {}, {}};
    // The whole line is needed because the number is cut from its end: a line ending in "12" gives
    // 12, one ending in " 7" gives 7. Levels must therefore have at most two digits. The word
    // "Custom" is caught first and becomes 0, the value that stands for custom sizes in CPU_Level.
    level.read = [](Game_Defaults&, const QString& v, const QString& line) {
        // A level of one digit is read together with the blank before it.
        G_Cpu.CPU_Level = v == QLatin1String("Custom") ? 0 : Lenient_Number(line.right(2));
    };
    // A custom level is written as "0", not as the word "Custom". Both forms read back as 0, so a
    // file that came with the word keeps its meaning after it is saved.
    level.text = [](const Game_Defaults&) { return QString::number(G_Cpu.CPU_Level); };
    return {QStringLiteral("[Computer]"),
            {
                level,
                Whole_Key("D Zone", Field_Of(G_Cpu, &Computer_State::D_Zone)),
                Whole_Key("S Zone", Field_Of(G_Cpu, &Computer_State::S_Zone)),
                Whole_Key("T Zone", Field_Of(G_Cpu, &Computer_State::T_Zone)),
                Whole_Key("B Zone", Field_Of(G_Cpu, &Computer_State::B_Zone)),
                Lenient_Key("Last Level", Field_Of(G_Cpu, &Computer_State::Last_Level)),
                Lenient_Key("Custom D", Field_Of(G_Cpu, &Computer_State::Custom_D)),
                Lenient_Key("Custom S", Field_Of(G_Cpu, &Computer_State::Custom_S)),
                Lenient_Key("Custom T", Field_Of(G_Cpu, &Computer_State::Custom_T)),
                Lenient_Key("Custom B", Field_Of(G_Cpu, &Computer_State::Custom_B)),
            },
            {}};
}

// Each colour key ties one field of the theme to the function that paints it on the settings
// screen. Reading the section thus also refreshes the screen, key by key, while writing it takes
// the colours from the state and only the theme's name from the screen.
Settings_Section Colors() {
    Setting_Key name{"Name", {}, {}};
    name.read = [](Game_Defaults&, const QString& v, const QString&) { G_Colours.Color_Theme_Name = v; };
    // The theme box's text is written, not the name last read.
    name.text = [](const Game_Defaults&) { return Settings_Screen().themeText(); };
    return {QStringLiteral("[Colors]"),
            {
                name,
                Color_Key("Background", &Theme_Colours::Color_Background,
                          [](int c) {
                              // The five preview labels are one indexed group, 0 to 4, and each
                              // must be painted, or the preview would show a mix of old and new
                              // backgrounds. Controls outside a group are addressed with -1 in the
                              // index's place, here and in the keys below.
                              showColor("txtBackColorHeader", c);
                              for (int i = 0; i <= 4; ++i)
                                  Settings_Screen().setBackColor(QStringLiteral("lblPreviewBackground"), i,
                                                                 c);
                              Settings_Screen().setBackColor(QStringLiteral("lblBackColorHeader"), -1, c);
                          }),
                Color_Key("Text", &Theme_Colours::Color_Text,
                          [](int c) {
                              // The text colour is the foreground of the preview and the arrow,
                              // but the background of lblFontColorHeader, which shows the colour
                              // as a filled area.
                              showColor("txtFontColorHeader", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblPreviewFont"), -1, c);
                              Settings_Screen().setForeColor(QStringLiteral("lblArrow"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorHeader"), -1, c);
                          }),
                Color_Key("GameTime", &Theme_Colours::Color_GameTime,
                          [](int c) {
                              // The same split as for the header text: foreground on the previewed
                              // time, background on the label that shows the colour itself.
                              showColor("txtFontColorTime", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblTime"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorTime"), -1, c);
                          }),
                Color_Key("StartButton", &Theme_Colours::Color_StartButton,
                          [](int c) {
                              // lblStart is shared with the StartText key below. This one sets
                              // only its background and that one only its foreground, so the two
                              // can be read in either order without undoing each other.
                              showColor("txtBackColorStart", c);
                              Settings_Screen().setBackColor(QStringLiteral("lblStart"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblBackColorStart"), -1, c);
                          }),
                Color_Key("StartText", &Theme_Colours::Color_StartText,
                          [](int c) {
                              // The other half of lblStart: only the foreground is touched, so the
                              // button colour set by StartButton stays.
                              showColor("txtFontColorStart", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblStart"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorStart"), -1, c);
                          }),
                Color_Key("LegsSets", &Theme_Colours::Color_LegsSets,
                          [](int c) {
                              showColor("txtLegsColor", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblLegsSets"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblLegsColor"), -1, c);
                          }),
                Color_Key("Disabled", &Theme_Colours::Color_Disabled,
                          [](int c) {
                              showColor("txtDisabledColor", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblDisabled"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblDisabledColor"), -1, c);
                          }),
            },
            {}};
}

// The title and the name of the default set are kept as text, the interval and the delay as whole
// numbers. All four go straight to their fields in G_Pictures and need no screen update here.
Settings_Section Images() {
    return {QStringLiteral("[Images]"),
            {
                Text_Key("Images Title", Field_Of(G_Pictures, &Pictures_State::Images_Title)),
                Text_Key("Default Image Set", Field_Of(G_Pictures, &Pictures_State::Default_Image_Set)),
                Whole_Key("Display Interval", Field_Of(G_Pictures, &Pictures_State::Display_Interval)),
                Whole_Key("Close Delay", Field_Of(G_Pictures, &Pictures_State::Close_Delay)),
            },
            {}};
}

} // namespace

// The list is built on the first call and then shared by all callers; the reference stays valid
// until the program ends. Building it touches no control, because Settings_Screen() is called only
// inside the lambdas, when a key is read or written.
const std::vector<Settings_Section>& Program_Settings_Sections() {
    static const std::vector<Settings_Section> all{
        Computer(),
        Colors(),
        Images(),
        {QStringLiteral("[Ladder]"),
         {Whole_Key("Ladder Swap", Field_Of(G_Defaults, &Game_Defaults::Ladder_Swap))},
         {}},
        {QStringLiteral("[Online]"),
         {Text_Key("Update Server", Field_Of(G_Update, &Update_Hand_Off::Update_Server)),
          Text_Key("Support Address", Field_Of(G_Update, &Update_Hand_Off::Support_Address))},
         {}},
    };
    return all;
}

} // namespace store
