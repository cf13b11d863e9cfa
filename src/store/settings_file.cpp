#include "store/settings_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/globals.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace File_IO {
namespace {

using namespace store::values;

SettingsScreenModel& screen() {
    return Settings_Screen();
}

QString settingsPath() {
    return platform::programPath(QStringLiteral("Data/Settings.txt"));
}

// Selects element index of an option array after checking that the screen has it.
void selectOptionChecked(const QString& name, int index, int first, int last) {
    if (index < first || index > last)
        throw AppError(kNoSuchElement, QStringLiteral("Load_Settings"),
                       QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    screen().selectOption(name, index);
}

// Check boxes take 0 (clear), 1 (ticked) and 2 (grey).
void setCheckChecked(const QString& name, int value) {
    if (value < 0 || value > 2)
        throw AppError(kInvalidProperty, QStringLiteral("Load_Settings"),
                       QStringLiteral("Invalid property value"));
    screen().setCheckValue(name, value);
}

void showColor(const QString& textBox, int colour) {
    screen().setText(textBox, Color_To_RGB_Hex(colour));
}

// One key of a section: what the reader does with its value.
struct Key {
    const char* name;
    std::function<void(const QString& value, const QString& line)> read;
};

int whole(const QString& v) {
    return Whole_Number(v);
}

QList<Key> keys01() {
    return {
        {"Default '01",
         [](const QString& v, const QString&) {
             G.Default_01 = whole(v);
             // The start-value list holds 101 .. 901: the entry is the first digit minus 1.
             const QString text = QString::number(G.Default_01);
             const QChar first = text.at(0);
             screen().selectListEntry(QStringLiteral("cbo01"), first.isDigit() ? first.digitValue() - 1 : -1);
         }},
        {"Dart In",
         [](const QString& v, const QString&) {
             G.Dart_In = v;
             screen().selectOption(
                 v == QLatin1String("D") ? QStringLiteral("optDIn") : QStringLiteral("optSIn"), -1);
         }},
        {"Dart Out",
         [](const QString& v, const QString&) {
             G.Dart_Out = v;
             screen().selectOption(
                 v == QLatin1String("S") ? QStringLiteral("optSOut") : QStringLiteral("optDOut"), -1);
         }},
        {"Game Type",
         [](const QString& v, const QString&) {
             G.Game_Type_01 = whole(v);
             selectOptionChecked(QStringLiteral("optGameType"), G.Game_Type_01, 1, 3);
         }},
        {"Legs",
         [](const QString& v, const QString&) {
             G.Default_Legs = whole(v);
             screen().setText(QStringLiteral("cboLegs"), QString::number(G.Default_Legs));
         }},
        {"Sets",
         [](const QString& v, const QString&) {
             G.Default_Sets = whole(v);
             screen().setText(QStringLiteral("cboSets"), QString::number(G.Default_Sets));
         }},
    };
}

QList<Key> keysBaseball() {
    return {
        {"Scoreboard Title",
         [](const QString& v, const QString&) {
             G.Scoreboard_Title = v;
             screen().setText(QStringLiteral("txtScoreboaredTitle"), v);
         }},
        {"Scoreboard Center",
         [](const QString& v, const QString&) {
             G.Scoreboard_Center = store::Complete_Program_Path(v);
             const QString path =
                 G.Scoreboard_Center.isEmpty() ? QString() : platform::resolvePath(G.Scoreboard_Center);
             if (!path.isEmpty() && !File_Exists(path))
                 throw AppError(kFileNotFound, QStringLiteral("Load_Settings"),
                                QStringLiteral("File not found"));
             if (!screen().loadPicture(QStringLiteral("imgCenter"), path))
                 throw AppError(kInvalidPicture, QStringLiteral("Load_Settings"),
                                QStringLiteral("Invalid picture"));
         }},
        {"7th Inning",
         [](const QString& v, const QString&) {
             G.Seventh_Inning = whole(v);
             setCheckChecked(QStringLiteral("chk7thInning"), G.Seventh_Inning);
         }},
    };
}

QList<Key> keysCricket() {
    return {
        {"Cricket Graph",
         [](const QString& v, const QString&) {
             G.Cricket_Graph = v;
             screen().selectOption(QStringLiteral("optTypeGraph"), v == QLatin1String("Line") ? 0 : 1);
         }},
    };
}

QList<Key> keysGolf() {
    return {
        {"Golf Holes",
         [](const QString& v, const QString&) {
             G.Golf_Holes = whole(v);
             selectOptionChecked(QStringLiteral("optHoles"), G.Golf_Holes, 1, 3);
         }},
        {"Golf Color",
         [](const QString& v, const QString&) {
             G.Golf_Color = whole(v);
             setCheckChecked(QStringLiteral("chkColor"), G.Golf_Color);
         }},
        {"Golf Avatar",
         [](const QString& v, const QString&) {
             G.Golf_Avatar = whole(v);
             setCheckChecked(QStringLiteral("chkShowAvatar"), G.Golf_Avatar);
         }},
    };
}

QList<Key> keysKiller() {
    return {
        {"Lives", [](const QString& v, const QString&) { G.Killer_Lives = Lenient_Number(v); }},
        {"Target", [](const QString& v, const QString&) { G.Killer_Target = Lenient_Number(v); }},
        {"Hits", [](const QString& v, const QString&) { G.Killer_Hits = Lenient_Number(v); }},
        {"Friendly Fire",
         [](const QString& v, const QString&) { G.Killer_Friendly_Fire = Lenient_Number(v); }},
        {"Random", [](const QString& v, const QString&) { G.Killer_Random = Lenient_Number(v); }},
        {"Marks", [](const QString& v, const QString&) { G.Killer_Marks = Lenient_Number(v); }},
        {"Honeymoon", [](const QString& v, const QString&) { G.Killer_Honeymoon = Lenient_Number(v); }},
    };
}

QList<Key> keysPint() {
    return {
        {"Pint Miss",
         [](const QString& v, const QString&) {
             G.Pint_Miss = whole(v);
             selectOptionChecked(QStringLiteral("optMiss"), G.Pint_Miss, 0, 3);
         }},
        {"Pint Marks",
         [](const QString& v, const QString&) {
             G.Pint_Marks = whole(v);
             selectOptionChecked(QStringLiteral("optCount"), G.Pint_Marks, 1, 4);
         }},
        {"Pint Custom",
         [](const QString& v, const QString&) {
             G.Pint_Custom = whole(v);
             screen().setText(QStringLiteral("txtMarks"), QString::number(G.Pint_Custom));
         }},
    };
}

QList<Key> keysShanghai() {
    return {
        {"Start",
         [](const QString& v, const QString&) {
             G.Shanghai_Start = v;
             screen().setText(QStringLiteral("cboStartRounds"), v);
         }},
        {"Stop",
         [](const QString& v, const QString&) {
             G.Shanghai_Stop = v;
             screen().setText(QStringLiteral("cboStopRounds"), v);
         }},
        {"Random",
         [](const QString& v, const QString&) {
             G.Shanghai_Random = whole(v);
             setCheckChecked(QStringLiteral("chkRandom"), G.Shanghai_Random);
         }},
        {"Multiplier",
         [](const QString& v, const QString&) {
             G.Shanghai_Multiplier = whole(v);
             setCheckChecked(QStringLiteral("chkMultiplier"), G.Shanghai_Multiplier);
         }},
        {"Triple",
         [](const QString& v, const QString&) {
             G.Shanghai_Triple = whole(v);
             setCheckChecked(QStringLiteral("chkTripleRound"), G.Shanghai_Triple);
         }},
        {"TRound",
         [](const QString& v, const QString&) {
             G.Shanghai_TRound = whole(v);
             screen().setText(QStringLiteral("cboTriple"), QString::number(G.Shanghai_TRound));
         }},
        {"Miss",
         [](const QString& v, const QString&) {
             G.Shanghai_Miss = whole(v);
             selectOptionChecked(QStringLiteral("optTripleMiss"), G.Shanghai_Miss, 0, 1);
         }},
    };
}

QList<Key> keysPractice() {
    return {
        {"Practice TType",
         [](const QString& v, const QString&) {
             double n = Leading_Number(v);
             G.Practice_TType = v;
             if (n == 0.0) {
                 G.Practice_TType = QStringLiteral("4");
                 n = 4.0;
             }
             const double index = Round_Half_Even(n);
             selectOptionChecked(QStringLiteral("optTargetType"),
                                 index < -1e6 || index > 1e6 ? -1 : int(index), 1, 7);
         }},
        {"Practice Spec",
         [](const QString& v, const QString&) {
             G.Practice_Spec = v;
             screen().setText(QStringLiteral("cboSpecific"), v);
         }},
    };
}

QList<Key> keysTournament() {
    return {
        {"Tournament Name",
         [](const QString& v, const QString&) {
             G.Tournament_Name = v;
             screen().setText(QStringLiteral("txtTournName"), v);
         }},
        {"Random",
         [](const QString& v, const QString&) {
             G.Tournament_Random = whole(v);
             setCheckChecked(QStringLiteral("cktRandomTournament"), G.Tournament_Random);
         }},
    };
}

QList<Key> keysComputer() {
    return {
        {"CPU Setting",
         [](const QString& v, const QString& line) {
             // A level of one digit is read together with the blank before it.
             G.CPU_Level = v == QLatin1String("Custom") ? 0 : Lenient_Number(line.right(2));
         }},
        {"D Zone", [](const QString& v, const QString&) { G.D_Zone = whole(v); }},
        {"S Zone", [](const QString& v, const QString&) { G.S_Zone = whole(v); }},
        {"T Zone", [](const QString& v, const QString&) { G.T_Zone = whole(v); }},
        {"B Zone", [](const QString& v, const QString&) { G.B_Zone = whole(v); }},
        {"Last Level", [](const QString& v, const QString&) { G.Last_Level = Lenient_Number(v); }},
        {"Custom D", [](const QString& v, const QString&) { G.Custom_D = Lenient_Number(v); }},
        {"Custom S", [](const QString& v, const QString&) { G.Custom_S = Lenient_Number(v); }},
        {"Custom T", [](const QString& v, const QString&) { G.Custom_T = Lenient_Number(v); }},
        {"Custom B", [](const QString& v, const QString&) { G.Custom_B = Lenient_Number(v); }},
    };
}

QList<Key> keysColors() {
    return {
        {"Name", [](const QString& v, const QString&) { G.Color_Theme_Name = v; }},
        {"Background",
         [](const QString& v, const QString&) {
             G.Color_Background = Color_From_Text(v);
             showColor(QStringLiteral("txtBackColorHeader"), G.Color_Background);
             for (int i = 0; i <= 4; ++i)
                 screen().setBackColor(QStringLiteral("lblPreviewBackground"), i, G.Color_Background);
             screen().setBackColor(QStringLiteral("lblBackColorHeader"), -1, G.Color_Background);
         }},
        {"Text",
         [](const QString& v, const QString&) {
             G.Color_Text = Color_From_Text(v);
             showColor(QStringLiteral("txtFontColorHeader"), G.Color_Text);
             screen().setForeColor(QStringLiteral("lblPreviewFont"), -1, G.Color_Text);
             screen().setForeColor(QStringLiteral("lblArrow"), -1, G.Color_Text);
             screen().setBackColor(QStringLiteral("lblFontColorHeader"), -1, G.Color_Text);
         }},
        {"GameTime",
         [](const QString& v, const QString&) {
             G.Color_GameTime = Color_From_Text(v);
             showColor(QStringLiteral("txtFontColorTime"), G.Color_GameTime);
             screen().setForeColor(QStringLiteral("lblTime"), -1, G.Color_GameTime);
             screen().setBackColor(QStringLiteral("lblFontColorTime"), -1, G.Color_GameTime);
         }},
        {"StartButton",
         [](const QString& v, const QString&) {
             G.Color_StartButton = Color_From_Text(v);
             showColor(QStringLiteral("txtBackColorStart"), G.Color_StartButton);
             screen().setBackColor(QStringLiteral("lblStart"), -1, G.Color_StartButton);
             screen().setBackColor(QStringLiteral("lblBackColorStart"), -1, G.Color_StartButton);
         }},
        {"StartText",
         [](const QString& v, const QString&) {
             G.Color_StartText = Color_From_Text(v);
             showColor(QStringLiteral("txtFontColorStart"), G.Color_StartText);
             screen().setForeColor(QStringLiteral("lblStart"), -1, G.Color_StartText);
             screen().setBackColor(QStringLiteral("lblFontColorStart"), -1, G.Color_StartText);
         }},
        {"LegsSets",
         [](const QString& v, const QString&) {
             G.Color_LegsSets = Color_From_Text(v);
             showColor(QStringLiteral("txtLegsColor"), G.Color_LegsSets);
             screen().setForeColor(QStringLiteral("lblLegsSets"), -1, G.Color_LegsSets);
             screen().setBackColor(QStringLiteral("lblLegsColor"), -1, G.Color_LegsSets);
         }},
        {"Disabled",
         [](const QString& v, const QString&) {
             G.Color_Disabled = Color_From_Text(v);
             showColor(QStringLiteral("txtDisabledColor"), G.Color_Disabled);
             screen().setForeColor(QStringLiteral("lblDisabled"), -1, G.Color_Disabled);
             screen().setBackColor(QStringLiteral("lblDisabledColor"), -1, G.Color_Disabled);
         }},
    };
}

QList<Key> keysImages() {
    return {
        {"Images Title", [](const QString& v, const QString&) { G.Images_Title = v; }},
        {"Default Image Set", [](const QString& v, const QString&) { G.Default_Image_Set = v; }},
        {"Display Interval", [](const QString& v, const QString&) { G.Display_Interval = whole(v); }},
        {"Close Delay", [](const QString& v, const QString&) { G.Close_Delay = whole(v); }},
    };
}

QList<Key> keysLadder() {
    return {{"Ladder Swap", [](const QString& v, const QString&) { G.Ladder_Swap = whole(v); }}};
}

QList<Key> keysOnline() {
    return {
        {"Update Server", [](const QString& v, const QString&) { G.Update_Server = v; }},
        {"Support Address", [](const QString& v, const QString&) { G.Support_Address = v; }},
    };
}

struct Section {
    const char* header;
    QList<Key> keys;
};

const QList<Section>& sections() {
    static const QList<Section> all{
        {"['01]", keys01()},
        {"[ATC]", {}},
        {"[Baseball]", keysBaseball()},
        {"[Cricket]", keysCricket()},
        {"[Golf]", keysGolf()},
        {"[Killer]", keysKiller()},
        {"[Pint Battle]", keysPint()},
        {"[Shanghai]", keysShanghai()},
        {"[Practice]", keysPractice()},
        {"[Tournament]", keysTournament()},
        {"[Computer]", keysComputer()},
        {"[Colors]", keysColors()},
        {"[Images]", keysImages()},
        {"[Ladder]", keysLadder()},
        {"[Online]", keysOnline()},
    };
    return all;
}

} // namespace

void Load_Settings() {
    try {
        const QString path = settingsPath();
        if (File_Exists(path)) {
            const QStringList lines = Read_Whole_File(path, QStringLiteral("Load_Settings"));
            const Section* current = nullptr;
            for (const QString& line : lines) {
                if (line.startsWith(QLatin1Char('['))) {
                    current = nullptr;
                    for (const Section& s : sections())
                        if (line == QLatin1String(s.header)) current = &s;
                    continue;
                }
                if (!current) continue;
                for (const Key& k : current->keys) {
                    QString value;
                    if (Read_Key_Value(line, QString::fromLatin1(k.name), value)) k.read(value, line);
                }
            }
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Load_Settings in File_IO"), e);
        return;
    }
    Apply_Killer_Settings();
}

void Apply_Killer_Settings() {
    if (G.Killer_Lives < 2 || G.Killer_Lives > 5) G.Killer_Lives = 3;
    if (G.Killer_Target != 1) G.Killer_Target = 0;
    if (G.Killer_Hits < 2 || G.Killer_Hits > 9) G.Killer_Hits = 3;
    for (int* flag : {&G.Killer_Friendly_Fire, &G.Killer_Random, &G.Killer_Marks, &G.Killer_Honeymoon})
        if (*flag != 0) *flag = 1;

    // The screen's handlers store what they show back into the same variables, so read the values
    // before showing any of them.
    const int lives = G.Killer_Lives, target = G.Killer_Target, hits = G.Killer_Hits;
    const int marks = G.Killer_Marks, friendly = G.Killer_Friendly_Fire, random = G.Killer_Random,
              honeymoon = G.Killer_Honeymoon;
    SettingsScreenModel& s = screen();
    s.selectOption(QStringLiteral("optLives"), lives - 2); // captions "2" to "5"
    s.selectOption(QStringLiteral("optKillerTarget"), target);
    s.selectListEntry(QStringLiteral("cboBecomeKiller"), hits - 2); // entries "2" to "9"
    s.setCheckValue(QStringLiteral("chkBecomeKiller"), marks);
    s.setCheckValue(QStringLiteral("chkFriendlyFire"), friendly);
    s.setCheckValue(QStringLiteral("chkRandomizeStart"), random);
    s.setCheckValue(QStringLiteral("chkHoneymoonLife"), honeymoon);
    s.setEnabled(QStringLiteral("cboBecomeKiller"), marks == 1);
}

bool Save_Settings() {
    const auto n = [](int v) { return QString::number(v); };
    const auto c = [](int v) { return Color_To_Text(v); };
    QStringList out;
    out << QStringLiteral("['01]") << QStringLiteral("Default '01: ") + n(G.Default_01)
        << QStringLiteral("Dart In: ") + G.Dart_In << QStringLiteral("Dart Out: ") + G.Dart_Out
        << QStringLiteral("Game Type: ") + n(G.Game_Type_01) << QStringLiteral("Legs: ") + n(G.Default_Legs)
        << QStringLiteral("Sets: ") + n(G.Default_Sets) << QString();
    out << QStringLiteral("[ATC]") << QString();
    out << QStringLiteral("[Baseball]") << QStringLiteral("Scoreboard Title: ") + G.Scoreboard_Title
        << QStringLiteral("Scoreboard Center: ") + store::Stored_Path_Text(G.Scoreboard_Center)
        << QStringLiteral("7th Inning: ") + n(G.Seventh_Inning) << QString();
    out << QStringLiteral("[Cricket]") << QStringLiteral("Cricket Graph: ") + G.Cricket_Graph << QString();
    out << QStringLiteral("[Golf]") << QStringLiteral("Golf Holes: ") + n(G.Golf_Holes)
        << QStringLiteral("Golf Color: ") + n(G.Golf_Color)
        << QStringLiteral("Golf Avatar: ") + n(G.Golf_Avatar) << QString();
    out << QStringLiteral("[Killer]") << QStringLiteral("Lives: ") + n(G.Killer_Lives)
        << QStringLiteral("Target: ") + n(G.Killer_Target) << QStringLiteral("Hits: ") + n(G.Killer_Hits)
        << QStringLiteral("Friendly Fire: ") + n(G.Killer_Friendly_Fire)
        << QStringLiteral("Random: ") + n(G.Killer_Random) << QStringLiteral("Marks: ") + n(G.Killer_Marks)
        << QStringLiteral("Honeymoon: ") + n(G.Killer_Honeymoon) << QString();
    out << QStringLiteral("[Pint Battle]") << QStringLiteral("Pint Miss: ") + n(G.Pint_Miss)
        << QStringLiteral("Pint Marks: ") + n(G.Pint_Marks)
        << QStringLiteral("Pint Custom: ") + n(G.Pint_Custom) << QString();
    out << QStringLiteral("[Shanghai]") << QStringLiteral("Start: ") + G.Shanghai_Start
        << QStringLiteral("Stop: ") + G.Shanghai_Stop << QStringLiteral("Random: ") + n(G.Shanghai_Random)
        << QStringLiteral("Multiplier: ") + n(G.Shanghai_Multiplier)
        << QStringLiteral("Triple: ") + n(G.Shanghai_Triple)
        << QStringLiteral("TRound: ") + n(G.Shanghai_TRound) << QStringLiteral("Miss: ") + n(G.Shanghai_Miss)
        << QString();
    out << QStringLiteral("[Practice]") << QStringLiteral("Practice TType: ") + G.Practice_TType
        << QStringLiteral("Practice Spec: ") + G.Practice_Spec << QString();
    out << QStringLiteral("[Tournament]") << QStringLiteral("Tournament Name: ") + G.Tournament_Name
        << QStringLiteral("Random: ") + n(G.Tournament_Random) << QString();
    out << QStringLiteral("[Computer]") << QStringLiteral("CPU Setting: ") + n(G.CPU_Level)
        << QStringLiteral("D Zone: ") + n(G.D_Zone) << QStringLiteral("S Zone: ") + n(G.S_Zone)
        << QStringLiteral("T Zone: ") + n(G.T_Zone) << QStringLiteral("B Zone: ") + n(G.B_Zone)
        << QStringLiteral("Last Level: ") + n(G.Last_Level) << QStringLiteral("Custom D: ") + n(G.Custom_D)
        << QStringLiteral("Custom S: ") + n(G.Custom_S) << QStringLiteral("Custom T: ") + n(G.Custom_T)
        << QStringLiteral("Custom B: ") + n(G.Custom_B) << QString();
    out << QStringLiteral("[Colors]") << QStringLiteral("Name: ") + screen().themeText()
        << QStringLiteral("Background: ") + c(G.Color_Background)
        << QStringLiteral("Text: ") + c(G.Color_Text) << QStringLiteral("GameTime: ") + c(G.Color_GameTime)
        << QStringLiteral("StartButton: ") + c(G.Color_StartButton)
        << QStringLiteral("StartText: ") + c(G.Color_StartText)
        << QStringLiteral("LegsSets: ") + c(G.Color_LegsSets)
        << QStringLiteral("Disabled: ") + c(G.Color_Disabled) << QString();
    out << QStringLiteral("[Images]") << QStringLiteral("Images Title: ") + G.Images_Title
        << QStringLiteral("Default Image Set: ") + G.Default_Image_Set
        << QStringLiteral("Display Interval: ") + n(G.Display_Interval)
        << QStringLiteral("Close Delay: ") + n(G.Close_Delay) << QString();
    out << QStringLiteral("[Ladder]") << QStringLiteral("Ladder Swap: ") + n(G.Ladder_Swap) << QString();
    out << QStringLiteral("[Online]") << QStringLiteral("Update Server: ") + G.Update_Server
        << QStringLiteral("Support Address: ") + G.Support_Address;

    return Save_Whole_File(settingsPath(), out, QStringLiteral("Save_Settings"),
                           QStringLiteral("Save_Settings in File_IO"));
}

} // namespace File_IO
