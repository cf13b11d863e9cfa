#include "store/templates.h"

#include "store/game_options.h"
#include "store/games.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>

namespace store {

namespace {

constexpr Template kTemplates[] = {Template::Settings, Template::Sounds, Template::Backgrounds,
                                   Template::Records, Template::Player_Stats};

QString Text(const char* s) {
    return QString::fromUtf8(s);
}

QStringList Lines_Of(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray Bytes_Of(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The sections ("[...]" line up to the next one) of a sectioned file whose header no entry has.
QStringList Other_Sections(const QStringList& lines) {
    QStringList kept;
    bool keeping = true;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            keeping = !Game_Of_Caption(QStringView(line).mid(1).chopped(1));
        if (keeping) kept << line;
    }
    return kept;
}

// The lines of one section of a sectioned file, without its header and blank lines.
QStringList Section_Lines(const QStringList& lines, const QString& header) {
    QStringList own;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inside = line == header;
        else if (inside && !line.isEmpty())
            own << line;
    }
    return own;
}

// A sectioned file: each entry's section, a blank line after each, then the other sections.
QStringList Sectioned(const QStringList& current,
                      QStringList (*lines_of)(const Game_Descriptor&, const QStringList& shipped)) {
    QStringList out;
    for (const Game_Descriptor* game : Games())
        out << Section_Header(*game) << lines_of(*game, Section_Lines(current, Section_Header(*game)))
            << QString();
    return out << Other_Sections(current);
}

// The default of the option row declared under the key, as the file writes it; none for a key that
// is no option row's, or one its game writes itself.
std::optional<QString> Row_Default(const Game_Options* options, const char* key) {
    if (!options) return std::nullopt;
    for (const Game_Option& o : *options)
        if (qstrcmp(o.key, key) == 0 && o.control != Game_Option::Control::Own && !o.own_key.read)
            return o.Default_Text();
    return std::nullopt;
}

// The entry's keys in the settings writer's order. A key keeps the value the template gives it; a
// key the template lacks gets its option row's default, or (a key of no row) the value a fresh
// shared state holds.
QStringList Settings_Lines(const Game_Descriptor& game, const QStringList& shipped) {
    QStringList lines;
    if (!game.settings) return lines;
    std::unique_ptr<Game_Defaults> fresh;
    const Game_Options* options = Section_Options(game.settings().header);
    for (const Setting_Key& key : game.settings().keys) {
        const QString start = Text(key.name) + QStringLiteral(": ");
        const auto held = std::find_if(shipped.begin(), shipped.end(),
                                       [&](const QString& line) { return line.startsWith(start); });
        if (held != shipped.end()) {
            lines << *held;
            continue;
        }
        if (const std::optional<QString> row = Row_Default(options, key.name)) {
            lines << start + *row;
            continue;
        }
        if (!fresh) fresh = std::make_unique<Game_Defaults>();
        lines << start + key.text(*fresh);
    }
    return lines;
}

QStringList Sound_Lines(const Game_Descriptor& game, const QStringList&) {
    QStringList lines;
    for (const Sound_Event& event : game.sound_events)
        lines << Text(event.name) + QStringLiteral(": ") + Text(event.file);
    return lines;
}

// The caption before a background line's " : ".
QString Background_Caption(const QString& line) {
    return line.section(QStringLiteral(" : "), 0, 0).trimmed();
}

QStringList Backgrounds(const QStringList& current) {
    QStringList out;
    for (const Game_Descriptor* game : Games())
        out << QStringLiteral("   ") + Text(game->caption) + QStringLiteral(" : \\") +
                   Background_Path(*game).replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (const QString& line : current)
        if (!Game_Of_Caption(Background_Caption(line))) out << line;
    return out;
}

// A record line's name: the caption, a blank and the label without its ": ".
QString Record_Name(const Game_Descriptor& game, const Record_Row& row) {
    return Text(game.caption) + QLatin1Char(' ') + Text(row.label).chopped(2);
}

QStringList Records(const QStringList& current) {
    QStringList out(Record_Slot_Count());
    QStringList names;
    for (const Game_Descriptor* game : Games())
        for (const Record_Row& row : game->records) {
            out[Record_Line_Of(row) - 1] = Record_Name(*game, row) + QStringLiteral("||||");
            names << Record_Name(*game, row);
        }
    for (const QString& line : current)
        if (!names.contains(line.section(QLatin1Char('|'), 0, 0))) out << line;
    return out;
}

QStringList Player_Stats(const QStringList& current) {
    QStringList out;
    for (const Game_Descriptor* game : Games())
        for (const Stats_Line& line : game->stats_lines)
            out << Text(game->stats_word) + QLatin1Char('|') + Text(line.key) + QLatin1Char('|') +
                       Text(line.label) + QStringLiteral("|0|");
    for (const QString& line : current)
        if (!Game_Of_Stats_Word(line.section(QLatin1Char('|'), 0, 0))) out << line;
    return out;
}

} // namespace

std::span<const Template> All_Templates() {
    return kTemplates;
}

QString Template_Path(Template which) {
    switch (which) {
    case Template::Settings:
        return QStringLiteral("Data/Settings.bak");
    case Template::Sounds:
        return QStringLiteral("Data/Sounds.bak");
    case Template::Backgrounds:
        return QStringLiteral("Data/Backgrounds.bak");
    case Template::Records:
        return QStringLiteral("Data/Records.bak");
    case Template::Player_Stats:
        return QStringLiteral("Players/PlayerStats.bak");
    }
    return {};
}

QByteArray Template_Bytes(Template which, const QByteArray& current) {
    const QStringList lines = Lines_Of(current);
    switch (which) {
    case Template::Settings:
        return Bytes_Of(Sectioned(lines, Settings_Lines));
    case Template::Sounds:
        return Bytes_Of(Sectioned(lines, Sound_Lines));
    case Template::Backgrounds:
        return Bytes_Of(Backgrounds(lines));
    case Template::Records:
        return Bytes_Of(Records(lines));
    case Template::Player_Stats:
        return Bytes_Of(Player_Stats(lines));
    }
    return current;
}

QString Background_Path(const Game_Descriptor& game) {
    return QStringLiteral("Images/Bg") + QString::fromUtf8(game.picture_name).remove(QLatin1Char(' ')) +
           QStringLiteral(".jpg");
}

} // namespace store
