// Every error trap reports the step it sits in: the procedure in "<procedure> in <component>" is the
// name of the function around the trap (a window's constructor is its Form_Load). The few steps
// that carry out the work of a handler known by another name, and report that name, are listed
// below with the reason; anything else that reports a name not its own fails here, with the fix in
// its message.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

// A function of a source file: its name, the class it belongs to and its lines.
struct Function {
    QString name;
    QString owner;
    int first = 0;
    int last = 0;
};

// Function definitions start at the left margin and end with a "}" there: the project's layout.
std::vector<Function> Functions_Of(const QStringList& lines) {
    static const QRegularExpression skip(
        QStringLiteral("^(#|//|/\\*|\\*|}|namespace\\b|using\\b|class\\b|struct\\b|enum\\b|template\\b|"
                       "static_assert\\b|extern\\b|Q_|[A-Za-z_:<>, ]*;)"));
    static const QRegularExpression head(
        QStringLiteral("(?:([A-Za-z_][A-Za-z_0-9]*)::)?(~?[A-Za-z_][A-Za-z_0-9]*)\\s*\\("));
    static const QRegularExpression type(QStringLiteral("^(class|struct)\\b[^;]*$"));
    std::vector<Function> out;
    Function* open = nullptr;
    bool inType = false; // a class written in a source file: its body ends with "};" at the margin
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (inType) {
            inType = !line.startsWith(QLatin1String("};"));
            continue;
        }
        if (type.match(line).hasMatch()) {
            inType = true;
            continue;
        }
        if (open) {
            if (line == QLatin1String("}")) {
                open->last = i + 1;
                open = nullptr;
            }
            continue;
        }
        if (line.isEmpty() || line[0].isSpace() || skip.match(line).hasMatch()) continue;
        // The head runs to the line that opens the body (a declaration ends with ";" first).
        QString text;
        int j = i;
        for (; j < lines.size() && j < i + 8; ++j) {
            text += lines[j] + QLatin1Char(' ');
            if (lines[j].contains(QLatin1Char('{')) || lines[j].trimmed().endsWith(QLatin1Char(';'))) break;
        }
        if (j >= lines.size() || !lines[j].contains(QLatin1Char('{'))) continue;
        const QString beforeParen = text.left(text.indexOf(QLatin1Char('(')) + 1);
        const auto m = head.match(beforeParen);
        if (!m.hasMatch() || beforeParen.contains(QLatin1Char('='))) continue;
        out.push_back(Function{m.captured(2), m.captured(1), i + 1, 0});
        open = &out.back();
        if (lines[j].trimmed().endsWith(QLatin1Char('}'))) { // a one-line body
            open->last = j + 1;
            open = nullptr;
        }
        i = j;
    }
    return out;
}

// The name a step reports for itself: a constructor of a window is its Form_Load.
QString Own_Name(const Function& f) {
    return f.name == f.owner ? QStringLiteral("Form_Load") : f.name;
}

struct Trap {
    QString file;
    int line;
    QString function;
    QString reported;
};

// Every trap call in the sources that names its procedure in a literal.
std::vector<Trap> Traps_In(const QString& root) {
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:Error_Trap|Trap_Errors_Recovering|Trap_Errors|Run_Game_End|Run_End_Turn|Error_Popup|Report_Error|"
        "Players_Error|Show_Error|Format_Error_Text)\\s*\\(\\s*QStringLiteral\\(\"([^\"]*)\"\\)"));
    static const QRegularExpression procedure(QStringLiteral("^[A-Za-z_][A-Za-z_0-9]*"));
    std::vector<Trap> traps;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QStringList lines = text.split(QLatin1Char('\n'));
        const std::vector<Function> functions = Functions_Of(lines);
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            const int line = int(text.left(hit.capturedStart()).count(QLatin1Char('\n'))) + 1;
            QString around;
            for (const Function& f : functions)
                if (f.first <= line && line <= f.last) around = Own_Name(f);
            traps.push_back(
                Trap{path.mid(root.size() + 1), line, around, procedure.match(hit.captured(1)).captured(0)});
        }
    }
    return traps;
}

// Steps that report the handler whose work they do, under that handler's name.
const std::set<std::tuple<QString, QString, QString>>& Reported_For_Their_Handler() {
    static const std::set<std::tuple<QString, QString, QString>> steps = {
        // The shared body of every game screen's End Turn.
        {"games/core/ui/turn_flow.cpp", "Trap_End_Turn", "cmdNext_Click"},
        // The start screen's loading steps, each trapped on its own as part of its Form_Load.
        {"shell/ui/frm_start.cpp", "Run_Loader", "Form_Load"},
        // Practice: the first Next Numbers drawn at START, and Undo, which the report calls by
        // Practice's own name for it.
        {"competitions/ui/frm_practice.cpp", "Show_Started", "cmdNext_Click"},
        {"competitions/ui/frm_practice.cpp", "cmdErase_Click", "cmdUndo_Click"},
        // The update check's poll and the end of the program download (run by the progress popup's
        // timer in the report's words).
        {"online/update.cpp", "Startup_Check_Poll", "Poll_Startup_Update_Check"},
        {"online/update.cpp", "Download_Done", "tmrDownloadDone_Timer"},
        // The saved-game list, which the report calls by the step that reads it.
        {"players/ui/frm_load_game.cpp", "Fill_List", "Load_Saves"},
        // The admin's two save buttons check and store the new password and e-mail address.
        {"settings/ui/frm_admin.cpp", "lblSavePass_Click", "validate_new_password"},
        {"settings/ui/frm_admin.cpp", "lblSaveEmail_Click", "validate_new_email"},
        // The picture show's save, run by its Save button and before a switch of sets.
        {"settings/ui/frm_image_setup.cpp", "Save_Set", "lblSave_Click"},
        // The avatar picture's loading, the second half of the Load button.
        {"players/ui/frm_avatar.cpp", "Load_Picture", "cmdLoad_Click"},
        // The pieces of the data-file merge and of the statistics writer; the windowless stand-in
        // for the achievement popup reports the recording step it runs.
        {"store/merge.cpp", "Full_Merge", "Merge_Defaults"},
        // The start-up merge of the player files: a failed file is reported under the merge's
        // step, and the names that are not UTF-8 under the player files' merge.
        {"store/merge.cpp", "Finish", "Merge_Defaults"},
        {"store/merge.cpp", "Report_Names_Not_Text", "Merge_Player_Files"},
        {"store/stats_file.cpp", "newStats", "Update_Stats"},
        {"store/stats_file.cpp", "writeStats", "Update_Stats"},
        {"store/stats_file.cpp", "Write", "Update_Stats"},
        {"store/records_support.cpp", "Show_Unlocked_Popup", "Update_Achievements"},
    };
    return steps;
}

const QString kSources = QStringLiteral(VANTOREL_SOURCE_DIR "/src");

TEST(ErrorTrapNames, EveryTrapReportsItsOwnStep) {
    const std::vector<Trap> traps = Traps_In(kSources);
    ASSERT_GT(traps.size(), 100u) << "the sources were not found under " << kSources.toStdString();
    std::set<std::tuple<QString, QString, QString>> used;
    for (const Trap& t : traps) {
        EXPECT_FALSE(t.function.isEmpty())
            << t.file.toStdString() << ":" << t.line << ": no function found around the trap";
        if (t.function.isEmpty() || t.reported == t.function) continue;
        const auto key = std::make_tuple(t.file, t.function, t.reported);
        if (Reported_For_Their_Handler().count(key)) {
            used.insert(key);
            continue;
        }
        ADD_FAILURE() << t.file.toStdString() << ":" << t.line << ": " << t.function.toStdString()
                      << " reports \"" << t.reported.toStdString() << "\"; a trap names the function it is "
                      << "written in: pass QStringLiteral(\"" << t.function.toStdString()
                      << "\") there (a window's constructor is \"Form_Load\"), or, for a step that does "
                      << "the work of a handler under that handler's name, add {\"" << t.file.toStdString()
                      << "\", \"" << t.function.toStdString() << "\", \"" << t.reported.toStdString()
                      << "\"} to Reported_For_Their_Handler() in tests/shell_ui/error_trap_names_test.cpp "
                         "with the reason";
    }
    // A listed step that no longer reports another name is taken off the list.
    for (const auto& key : Reported_For_Their_Handler())
        EXPECT_TRUE(used.count(key)) << std::get<0>(key).toStdString() << ": "
                                     << std::get<1>(key).toStdString()
                                     << " is listed but reports its own name";
}

// The scan itself: it finds the function around a trap, a constructor as Form_Load, and a trap in a
// lambda as the function the lambda is written in.
TEST(ErrorTrapNames, TheScanFindsTheFunctionAroundATrap) {
    const QStringList lines = QString::fromLatin1("namespace {\n"
                                                  "void helper() {\n"
                                                  "}\n"
                                                  "} // namespace\n"
                                                  "class Panel : public QFrame {\n"
                                                  "protected:\n"
                                                  "    void paintEvent(QPaintEvent*) override {\n"
                                                  "    }\n"
                                                  "};\n"
                                                  "frmA::frmA(QWidget* owner)\n"
                                                  "    : Form(owner) {\n"
                                                  "    x();\n"
                                                  "}\n"
                                                  "void frmA::cmdNext_Click() {\n"
                                                  "    run([&] {\n"
                                                  "        y();\n"
                                                  "    });\n"
                                                  "}\n"
                                                  "int frmA::value() const { return 1; }\n")
                                  .split(QLatin1Char('\n'));
    const std::vector<Function> f = Functions_Of(lines);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].name, "helper");
    EXPECT_EQ(Own_Name(f[1]), "Form_Load");
    EXPECT_EQ(f[1].first, 10);
    EXPECT_EQ(f[1].last, 13);
    EXPECT_EQ(Own_Name(f[2]), "cmdNext_Click");
    EXPECT_EQ(f[2].last, 18);
    EXPECT_EQ(f[3].name, "value");
    EXPECT_EQ(f[3].last, 19);
}

} // namespace
