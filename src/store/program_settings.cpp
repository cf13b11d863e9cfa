// The program's own sections of Data/Settings.txt: the computer's scatter sizes, the header and
// menu colours, the picture show, the ladder rule and the online addresses. Their values stay
// fields of Globals.
#include "store/file_io_basics.h"
#include "store/settings_keys.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

namespace store {

namespace {

using namespace store::values;
using File_IO::Color_From_Text;
using File_IO::Color_To_RGB_Hex;
using File_IO::Color_To_Text;
using File_IO::Settings_Screen;

// A colour of the theme: read from its text, shown in its text box (RGB hex) and on its previews.
Setting_Key Color_Key(const char* name, int Globals::*field, void (*show)(int colour)) {
    Setting_Key key{name, {}, {}};
    key.read = [field, show](Globals& g, const QString& v, const QString&) {
        g.*field = Color_From_Text(v);
        show(g.*field);
    };
    key.text = [field](const Globals& g) { return Color_To_Text(g.*field); };
    return key;
}

void showColor(const char* textBox, int colour) {
    Settings_Screen().setText(QString::fromLatin1(textBox), Color_To_RGB_Hex(colour));
}

Settings_Section Computer() {
    Setting_Key level{"CPU Setting", {}, {}};
    level.read = [](Globals& g, const QString& v, const QString& line) {
        // A level of one digit is read together with the blank before it.
        g.CPU_Level = v == QLatin1String("Custom") ? 0 : Lenient_Number(line.right(2));
    };
    level.text = [](const Globals& g) { return QString::number(g.CPU_Level); };
    return {QStringLiteral("[Computer]"),
            {
                level,
                Whole_Key("D Zone", Field_Of(&Globals::D_Zone)),
                Whole_Key("S Zone", Field_Of(&Globals::S_Zone)),
                Whole_Key("T Zone", Field_Of(&Globals::T_Zone)),
                Whole_Key("B Zone", Field_Of(&Globals::B_Zone)),
                Lenient_Key("Last Level", Field_Of(&Globals::Last_Level)),
                Lenient_Key("Custom D", Field_Of(&Globals::Custom_D)),
                Lenient_Key("Custom S", Field_Of(&Globals::Custom_S)),
                Lenient_Key("Custom T", Field_Of(&Globals::Custom_T)),
                Lenient_Key("Custom B", Field_Of(&Globals::Custom_B)),
            },
            {}};
}

Settings_Section Colors() {
    Setting_Key name{"Name", {}, {}};
    name.read = [](Globals& g, const QString& v, const QString&) { g.Color_Theme_Name = v; };
    // The theme box's text is written, not the name last read.
    name.text = [](const Globals&) { return Settings_Screen().themeText(); };
    return {QStringLiteral("[Colors]"),
            {
                name,
                Color_Key("Background", &Globals::Color_Background,
                          [](int c) {
                              showColor("txtBackColorHeader", c);
                              for (int i = 0; i <= 4; ++i)
                                  Settings_Screen().setBackColor(QStringLiteral("lblPreviewBackground"), i,
                                                                 c);
                              Settings_Screen().setBackColor(QStringLiteral("lblBackColorHeader"), -1, c);
                          }),
                Color_Key("Text", &Globals::Color_Text,
                          [](int c) {
                              showColor("txtFontColorHeader", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblPreviewFont"), -1, c);
                              Settings_Screen().setForeColor(QStringLiteral("lblArrow"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorHeader"), -1, c);
                          }),
                Color_Key("GameTime", &Globals::Color_GameTime,
                          [](int c) {
                              showColor("txtFontColorTime", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblTime"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorTime"), -1, c);
                          }),
                Color_Key("StartButton", &Globals::Color_StartButton,
                          [](int c) {
                              showColor("txtBackColorStart", c);
                              Settings_Screen().setBackColor(QStringLiteral("lblStart"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblBackColorStart"), -1, c);
                          }),
                Color_Key("StartText", &Globals::Color_StartText,
                          [](int c) {
                              showColor("txtFontColorStart", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblStart"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblFontColorStart"), -1, c);
                          }),
                Color_Key("LegsSets", &Globals::Color_LegsSets,
                          [](int c) {
                              showColor("txtLegsColor", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblLegsSets"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblLegsColor"), -1, c);
                          }),
                Color_Key("Disabled", &Globals::Color_Disabled,
                          [](int c) {
                              showColor("txtDisabledColor", c);
                              Settings_Screen().setForeColor(QStringLiteral("lblDisabled"), -1, c);
                              Settings_Screen().setBackColor(QStringLiteral("lblDisabledColor"), -1, c);
                          }),
            },
            {}};
}

Settings_Section Images() {
    return {QStringLiteral("[Images]"),
            {
                Text_Key("Images Title", Field_Of(&Globals::Images_Title)),
                Text_Key("Default Image Set", Field_Of(&Globals::Default_Image_Set)),
                Whole_Key("Display Interval", Field_Of(&Globals::Display_Interval)),
                Whole_Key("Close Delay", Field_Of(&Globals::Close_Delay)),
            },
            {}};
}

} // namespace

const std::vector<Settings_Section>& Program_Settings_Sections() {
    static const std::vector<Settings_Section> all{
        Computer(),
        Colors(),
        Images(),
        {QStringLiteral("[Ladder]"), {Whole_Key("Ladder Swap", Field_Of(&Globals::Ladder_Swap))}, {}},
        {QStringLiteral("[Online]"),
         {Text_Key("Update Server", Field_Of(&Globals::Update_Server)),
          Text_Key("Support Address", Field_Of(&Globals::Support_Address))},
         {}},
    };
    return all;
}

} // namespace store
