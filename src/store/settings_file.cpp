#include "store/settings_file.h"

#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QStringList>

namespace File_IO {
namespace {

QString settingsPath() {
    return platform::programPath(QStringLiteral("Data/Settings.txt"));
}

// Reads the keys of the given sections from the lines of a settings file.
void Read_Sections(const QStringList& lines, const std::vector<store::Settings_Section>& sections) {
    const store::Settings_Section* current = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            current = nullptr;
            for (const store::Settings_Section& s : sections)
                if (line == s.header) current = &s;
            continue;
        }
        if (!current) continue;
        // Every key is tried against the line, not only the first that matches.
        for (const store::Setting_Key& k : current->keys) {
            QString value;
            if (Read_Key_Value(line, QString::fromLatin1(k.name), value)) k.read(G_Defaults, value, line);
        }
    }
}

// The colour theme of the shipped template comes first: the header and the menus wear it where the
// settings file gives no colours of its own (a file that cannot be read, or whose reading stopped
// before its colours), never black on black. A template that cannot be read changes nothing.
void Read_Shipped_Colours(const std::vector<store::Settings_Section>& sections) {
    std::vector<store::Settings_Section> colours;
    for (const store::Settings_Section& s : sections)
        if (s.header == QLatin1String("[Colors]")) colours.push_back(s);
    try {
        const QString path = platform::programPath(QStringLiteral("Data/Settings.bak"));
        if (File_Exists(path)) Read_Sections(Read_Whole_File(path, QStringLiteral("Load_Settings")), colours);
    } catch (const std::exception&) {
    }
}

unsigned g_generation = 0;
} // namespace

unsigned Settings_Generation() { return g_generation; }

void Load_Settings() {
    ++g_generation;
    const std::vector<store::Settings_Section> sections = store::All_Settings_Sections();
    Read_Shipped_Colours(sections);
    try {
        const QString path = settingsPath();
        if (File_Exists(path))
            Read_Sections(Read_Whole_File(path, QStringLiteral("Load_Settings")), sections);
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Load_Settings in File_IO"), e);
        return;
    }
    for (const store::Settings_Section& s : sections)
        if (s.after_load) s.after_load(G_Defaults);
}

bool Save_Settings() {
    ++g_generation;
    const std::vector<store::Settings_Section> sections = store::All_Settings_Sections();
    QStringList out;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        out << sections[i].header;
        for (const store::Setting_Key& k : sections[i].keys)
            out << QString::fromLatin1(k.name) + QStringLiteral(": ") + k.text(G_Defaults);
        if (i + 1 < sections.size()) out << QString();
    }
    return Save_Whole_File(settingsPath(), out, QStringLiteral("Save_Settings"),
                           QStringLiteral("Save_Settings in File_IO"));
}

} // namespace File_IO
