/*
 * Keeps the sound tables in G_Sounds, the rows on the settings screen and Data/Sounds.txt in step.
 * Loading follows the section headers, sends each line to the matching slot's tables, and fills
 * the screen only after the whole file has been read. Saving takes captions and on/off states from
 * the screen but paths from the tables, so the screen must be filled before a save. Sections are
 * built afresh from the installed games on each call, with "Other" last.
 */
#include "store/sounds_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/program_paths.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_sounds.h"

#include <QFileInfo>

namespace File_IO {
namespace {

using namespace store::values;

QString sep() {
    return QStringLiteral(": ");
}

// The path of an entry: without its on-mark "X" when it has one.
QString entryPath(const QString& entry) {
    // Takes off one "X" at most; an entry that is switched off comes back unchanged.
    return entry.endsWith(QLatin1Char('X')) ? entry.chopped(1) : entry;
}

// A path stored relative to the program folder (leading "\") made full; the on-mark stays last.
QString completeEntry(const QString& entry) {
    if (!entry.startsWith(QLatin1Char('\\'))) return entry;
    // The mark is taken off before the path is completed and put back after, so "\Sounds\a.wavX"
    // is completed as "\Sounds\a.wav" and still ends in "X".
    const bool on = entry.endsWith(QLatin1Char('X'));
    const QString full = store::Complete_Program_Path(on ? entry.chopped(1) : entry);
    return on ? full + QLatin1Char('X') : full;
}

// Writes the words that Boolean_Text reads back on the next load.
QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

namespace {

const QString& otherName() {
    static const QString name = QStringLiteral("Other");
    return name;
}

Sound_Section otherSection() {
    // The order of the names is the row number in the tables. "Dart" has to stay second, because
    // sound_requests.cpp reads its entry directly from row 1.
    return {store::kOtherSlot,
            otherName(),
            QStringLiteral("[Other]"),
            {QStringLiteral("Start Up"), QStringLiteral("Dart"), QStringLiteral("Set Record"),
             QStringLiteral("Game Over"), QStringLiteral("Keyboard")}};
}

Sound_Section sectionOf(const store::Game_Descriptor& game) {
    QStringList events;
    for (const store::Sound_Event& event : game.sound_events)
        events << QString::fromUtf8(event.name);
    return {store::Slot_Of(game), QString::fromUtf8(game.caption), store::Section_Header(game), events};
}

} // namespace

QList<Sound_Section> Sound_Sections() {
    QList<Sound_Section> sections;
    for (const store::Game_Descriptor* game : store::Games())
        sections << sectionOf(*game);
    // Added whatever games are installed, so the list is never empty and Sound_Section_Of_Slot can
    // safely fall back on its first element.
    sections << otherSection();
    return sections;
}

Sound_Section Sound_Section_Of_Slot(int slot) {
    if (slot == store::kOtherSlot) return otherSection();
    if (const store::Game_Descriptor* game = store::Game_Of_Slot(slot)) return sectionOf(*game);
    return Sound_Sections().first();
}

int Sound_Row_Count(int slot) {
    if (slot == store::kOtherSlot) return int(otherSection().events.size());
    const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
    // A slot that belongs to no game has no rows, unlike Sound_Section_Of_Slot, which falls back
    // to the first section.
    return game ? int(game->sound_events.size()) : 0;
}

int Sound_Slot(const QString& sectionName) {
    const QString name = Trim_Blanks(sectionName);
    // Tested before the game captions, so "Other" always means the program's own sounds; the
    // comparison is case-sensitive.
    if (name == otherName()) return store::kOtherSlot;
    const store::Game_Descriptor* game = store::Game_Of_Caption(name);
    return game ? store::Slot_Of(*game) : -1;
}

QString Find_Sound_File(const Sound_Row_Array& events, const Sound_Row_Array& files,
                        const QString& eventName) {
    if (eventName.isEmpty()) return QString();
    for (size_t row = 0; row < events.size(); ++row) {
        // A row that is switched off does not end the search, so a later row with the same event
        // name can still supply the sound. The mark is cut off before the path is returned.
        if (events[row] == eventName && files[row].endsWith(QLatin1Char('X'))) return files[row].chopped(1);
    }
    return QString();
}

void Parse_Sound_Line(const QString& line, const QStringList& eventNames, Sound_Row_Array& events,
                      Sound_Row_Array& files) {
    // Bounded by the table size too: event names beyond the 11 rows of the array are never
    // matched.
    for (int row = 0; row < eventNames.size() && row < int(events.size()); ++row) {
        // The separator is part of the prefix, so an event name that merely begins a longer one
        // does not match. "Dart: \Sounds\d.wavX" matches "Dart: ", and the entry is what follows
        // those 6 characters.
        const QString prefix = eventNames.at(row) + sep();
        if (!line.startsWith(prefix)) continue;
        // The name is stored only when a line for it is found; Find_Sound_File compares requests
        // with this text, so a row without a name never plays.
        events[size_t(row)] = eventNames.at(row);
        files[size_t(row)] = completeEntry(line.mid(prefix.size()));
        return;
    }
}

void Show_Sound_Section(int slot, const Sound_Row_Array& events, const Sound_Row_Array& files, int count) {
    SettingsScreenModel& screen = Settings_Screen();
    for (int row = 0; row < count && row < int(events.size()); ++row) {
        const QString& entry = files[size_t(row)];
        screen.setSoundEventCaption(slot, row, events[size_t(row)]);
        // An entry with no folder separator, such as an empty one or a lone "X", leaves the file
        // caption as it was.
        if (entry.contains(QLatin1Char('\\')) || entry.contains(QLatin1Char('/')))
            screen.setSoundFileCaption(slot, row, File_Name_Of(entryPath(entry)));
        // Rows are only ever switched on here; a row whose entry lacks the mark keeps the state
        // the screen already shows.
        if (entry.endsWith(QLatin1Char('X'))) screen.setSoundRowOn(slot, row);
    }
}

void Load_Sounds() {
    const QString path = platform::programPath(QStringLiteral("Data/Sounds.txt"));
    // With no file, the tables, the switches and the screen all stay as they are.
    if (!File_Exists(path)) return;
    try {
        const QStringList lines = Read_Whole_File(path, QStringLiteral("Load_Sounds"));
        const QList<Sound_Section> sections = Sound_Sections();
        QString current;
        for (const QString& line : lines) {
            // The header stays in force until the next line that starts with "[". Lines before the
            // first header, or under an unknown one, are passed over.
            if (line.startsWith(QLatin1Char('['))) current = line;
            bool inSection = false;
            for (const Sound_Section& s : sections) {
                if (current != s.header) continue;
                // The slot indexes the tables directly, so both need an entry for every section's
                // slot before loading starts.
                Parse_Sound_Line(line, s.events, G_Sounds.Sound_Events[size_t(s.slot)],
                                 G_Sounds.Sound_Files[size_t(s.slot)]);
                inSection = true;
                break;
            }
            if (inSection || current != QLatin1String("[Sound]")) continue;
            QString value;
            if (Read_Key_Value(line, QStringLiteral("Mute Sounds"), value))
                G_Sounds.Mute_Sounds = Boolean_Text(value);
            if (Read_Key_Value(line, QStringLiteral("Play Song"), value))
                G_Sounds.Play_Victory_Song = Boolean_Text(value);
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Load_Sounds in File_IO"), e);
        // Leaves before the screen is filled, so a half-read file is not shown.
        return;
    }
    // Every fixed event is shown.
    for (const Sound_Section& s : Sound_Sections())
        Show_Sound_Section(s.slot, G_Sounds.Sound_Events[size_t(s.slot)],
                           G_Sounds.Sound_Files[size_t(s.slot)], int(s.events.size()));
}

void Write_Sound_Section(QStringList& out, int slot, const QString& header, int rowCount,
                         const Sound_Row_Array& files) {
    const SettingsScreenModel& screen = Settings_Screen();
    out << header;
    for (int row = 0; row < rowCount && row < int(files.size()); ++row) {
        // The table entry loses its old mark and the screen decides on the new one: a stored
        // "a.wavX" whose row is now off is written as "a.wav".
        QString line = screen.soundEventCaption(slot, row) + sep() +
                       store::Stored_Path_Text(entryPath(files[size_t(row)]));
        if (screen.soundRowOn(slot, row)) line += QLatin1Char('X');
        out << line;
    }
    out << QString();
}

bool Save_Sounds() {
    QStringList out;
    const SettingsScreenModel& screen = Settings_Screen();
    for (const Sound_Section& s : Sound_Sections())
        Write_Sound_Section(out, s.slot, s.header, screen.soundRowCount(s.slot),
                            G_Sounds.Sound_Files[size_t(s.slot)]);
    // Load_Sounds finds the switches by this header and these key texts, so both places have to
    // change together.
    out << QStringLiteral("[Sound]") << QStringLiteral("Mute Sounds: ") + boolText(G_Sounds.Mute_Sounds)
        << QStringLiteral("Play Song: ") + boolText(G_Sounds.Play_Victory_Song);
    return Save_Whole_File(platform::programPath(QStringLiteral("Data/Sounds.txt")), out,
                           QStringLiteral("Save_Sounds"), QStringLiteral("Save_Sounds in File_IO"));
}

} // namespace File_IO
