// The one list of the Games menu's entries, checked against itself and against the files the
// program ships. Every check walks the installed list, so an entry added to it is checked as well.
#include "platform/program_folder.h"
#include "store/games.h"
#include "store/settings_keys.h"
#include "store/templates.h"
#include "support/golden_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using store::Game_Descriptor;
using store::Games;

QString Text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}
QString Caption(const Game_Descriptor& g) {
    return Text(g.caption);
}

// A shipped file's lines (CR LF), without the empty piece after the last line break.
QStringList Shipped(const QString& relative) {
    QFile file(QStringLiteral(VANTOREL_ASSETS_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << relative.toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The lines of each section ("[...]" line) of a sectioned file, in file order.
struct Section {
    QString header;
    QStringList lines;
};
std::vector<Section> Sections(const QStringList& lines) {
    std::vector<Section> sections;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            sections.push_back({line, {}});
        else if (!sections.empty() && !line.isEmpty())
            sections.back().lines << line;
    }
    return sections;
}

} // namespace

TEST(GameList, GamesStandAboveTheCompetitions) {
    ASSERT_FALSE(Games().empty());
    // The games come first, then the competitions below the menu's line.
    const Game_Descriptor* firstCompetition = nullptr;
    for (const Game_Descriptor* g : Games()) {
        if (g->group == store::Menu_Group::Competition) {
            if (!firstCompetition) firstCompetition = g;
        } else {
            EXPECT_EQ(firstCompetition, nullptr)
                << Caption(*g).toStdString() << " stands below the competition "
                << Caption(*firstCompetition).toStdString()
                << ": in VANTOREL_GAMES (src/game_list/game_list.h) move its line up among the games, "
                   "above the "
                << Caption(*firstCompetition).toStdString() << " line";
        }
    }
    EXPECT_NE(firstCompetition, nullptr);
}

TEST(GameList, EveryNameBelongsToOneEntry) {
    struct Name {
        const char* what;
        std::function<const char*(const Game_Descriptor&)> of;
        bool everyEntry; // false: an entry may have none (no saves, no statistics)
    };
    const Name names[] = {
        {"caption", [](const Game_Descriptor& g) { return g.caption; }, true},
        {"form name", [](const Game_Descriptor& g) { return g.form_name; }, true},
        {"full name", [](const Game_Descriptor& g) { return g.full_name; }, true},
        {"save word", [](const Game_Descriptor& g) { return g.save_word; }, false},
        {"statistics word", [](const Game_Descriptor& g) { return g.stats_word; }, false},
        {"sound suffix", [](const Game_Descriptor& g) { return g.sound_suffix; }, true},
        {"picture name", [](const Game_Descriptor& g) { return g.picture_name; }, true},
        {"help page", [](const Game_Descriptor& g) { return g.help_page; }, true},
        {"start event", [](const Game_Descriptor& g) { return g.start_event; }, true},
        {"header caption", [](const Game_Descriptor& g) { return g.header.caption; }, true},
    };
    for (const Name& n : names) {
        QSet<QString> seen;
        for (const Game_Descriptor* g : Games()) {
            const QString name = Text(n.of(*g));
            if (name.isEmpty()) {
                EXPECT_FALSE(n.everyEntry) << Caption(*g).toStdString() << " has no " << n.what;
                continue;
            }
            EXPECT_EQ(name, name.trimmed()) << n.what << " of " << Caption(*g).toStdString();
            EXPECT_FALSE(seen.contains(name)) << n.what << " \"" << name.toStdString() << "\" twice";
            seen.insert(name);
        }
    }
    // "Other" names the program's own sounds on the settings screen's category box.
    EXPECT_EQ(store::Game_Of_Caption(u"Other"), nullptr);
}

TEST(GameList, LookUpsFindEachEntryByItsNamesAndNothingElse) {
    for (const Game_Descriptor* g : Games()) {
        const std::string name = Caption(*g).toStdString();
        EXPECT_EQ(store::Game_Of_Caption(Caption(*g)), g) << name;
        EXPECT_EQ(store::Game_Of_Form(Text(g->form_name)), g) << name;
        EXPECT_EQ(store::Game_Of_Slot(store::Slot_Of(*g)), g) << name;
        if (g->save_word) {
            EXPECT_EQ(store::Game_Of_Save_Word(Text(g->save_word)), g) << name;
        }
        if (g->stats_word) {
            EXPECT_EQ(store::Game_Of_Stats_Word(Text(g->stats_word)), g) << name;
        }
        EXPECT_EQ(store::Current_Game_Text(*g), QStringLiteral("  ") + Caption(*g));
        EXPECT_EQ(store::Section_Header(*g), QLatin1Char('[') + Caption(*g) + QLatin1Char(']'));
        // Names compare exactly: each caller trims what it reads.
        EXPECT_EQ(store::Game_Of_Caption(store::Current_Game_Text(*g)), nullptr) << name;
        EXPECT_EQ(store::Game_Of_Form(Text(g->form_name).toUpper()), nullptr) << name;
    }
    EXPECT_EQ(store::Game_Of_Caption(u""), nullptr);
    EXPECT_EQ(store::Game_Of_Save_Word(u""), nullptr);
    EXPECT_EQ(store::Game_Of_Stats_Word(u"Overall"), nullptr);
    EXPECT_EQ(store::Game_Of_Slot(store::kOtherSlot), nullptr);
    EXPECT_EQ(store::Game_Of_Slot(-1), nullptr);
    EXPECT_EQ(store::Game_Of_Slot(store::Slot_Count()), nullptr);
}

TEST(GameList, SlotsFillTheTablesWithTheProgramsOwnSoundsOnNine) {
    QList<int> taken;
    for (const Game_Descriptor* g : Games()) {
        const int slot = store::Slot_Of(*g);
        EXPECT_NE(slot, store::kOtherSlot) << Caption(*g).toStdString();
        EXPECT_FALSE(taken.contains(slot)) << "slot " << slot << " twice";
        taken << slot;
    }
    taken << store::kOtherSlot;
    std::sort(taken.begin(), taken.end());
    ASSERT_EQ(taken.size(), store::Slot_Count());
    for (int k = 0; k < store::Slot_Count(); ++k)
        EXPECT_EQ(taken[k], k) << "no entry on slot " << k;
}

TEST(GameList, RecordLinesFollowEachOtherFromTheFirst) {
    QList<int> lines;
    for (const Game_Descriptor* g : Games())
        for (const store::Record_Row& row : g->records) {
            const int line = store::Record_Line_Of(row);
            EXPECT_FALSE(lines.contains(line)) << "record line " << line << " twice";
            EXPECT_TRUE(QString::fromUtf8(row.label).endsWith(QStringLiteral(": "))) << row.label;
            lines << line;
        }
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), store::Record_Slot_Count());
    for (int k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k], k + 1) << "no record on line " << k + 1;
}

TEST(GameList, SoundEventsFitTheSettingsScreensRowsAndStartTheScreen) {
    for (const Game_Descriptor* g : Games()) {
        const std::string name = Caption(*g).toStdString();
        // The settings screen's Sounds frame holds eight rows.
        EXPECT_GE(g->sound_events.size(), 1u) << name;
        EXPECT_LE(g->sound_events.size(), 8u) << name;
        QStringList events;
        for (const store::Sound_Event& e : g->sound_events)
            events << Text(e.name);
        EXPECT_EQ(events.removeDuplicates(), 0) << name;
        EXPECT_TRUE(events.contains(Text(g->start_event)))
            << name << ": its start sound is not one of its rows";
    }
}

// Where an entry's own files belong in the sources: the assets/ folder of the game folder whose
// descriptor carries its caption, or the shared assets/ for an entry outside src/games.
QString Own_Files_Folder(const Game_Descriptor& g) {
    const QString needle = QStringLiteral(".caption = \"") + Caption(g) + QLatin1Char('"');
    QDirIterator it(QStringLiteral(VANTOREL_SOURCE_DIR "/src/games"), {QStringLiteral("*_descriptor.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(needle))
            return QStringLiteral("src/games/") + QFileInfo(file.fileName()).dir().dirName() +
                   QStringLiteral("/assets/");
    }
    return QStringLiteral("assets/");
}

// Each entry's help page, background picture and event sounds lie in the folder the program folder
// is laid out from, found as the program finds them; a missing one is named with where it belongs.
TEST(GameList, HelpPagesBackgroundsAndSoundsAreShipped) {
    const QString before = platform::appPath();
    platform::setAppPath(QStringLiteral(VANTOREL_ASSETS_DIR));
    for (const Game_Descriptor* g : Games()) {
        QStringList files{Text(g->help_page), store::Background_Path(*g)};
        for (const store::Sound_Event& e : g->sound_events) {
            QString stored = Text(e.file);
            if (stored.endsWith(QLatin1Char('X'))) stored.chop(1); // the sound's on-mark
            files << stored.mid(1).replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
        files.removeDuplicates();
        const QString folder = Own_Files_Folder(*g);
        for (const QString& file : files) {
            const QString shared = QStringLiteral("assets/") + file;
            EXPECT_TRUE(QFileInfo(platform::programPath(file)).isFile())
                << Caption(*g).toStdString() << ": " << file.toStdString()
                << " is missing from the shipped files (" VANTOREL_ASSETS_DIR "); put it in "
                << (folder + file).toStdString()
                << (folder + file == shared ? QString()
                                            : QStringLiteral(" (or in ") + shared +
                                                  QStringLiteral(" when other games use it too)"))
                       .toStdString()
                << " and build again";
        }
    }
    platform::setAppPath(before);
}

TEST(GameList, ShippedTemplatesHoldEveryEntryInListOrder) {
    // Settings: one section a list entry, in list order, before the program-wide ones.
    const std::vector<Section> settings = Sections(Shipped(QStringLiteral("Data/Settings.bak")));
    ASSERT_GE(settings.size(), Games().size());
    for (std::size_t i = 0; i < Games().size(); ++i) {
        const Game_Descriptor& g = *Games()[i];
        EXPECT_EQ(settings[i].header, store::Section_Header(g));
        // Its keys, in the writer's order (an entry without settings: none).
        QStringList keys;
        if (g.settings)
            for (const store::Setting_Key& key : g.settings().keys)
                keys << Text(key.name);
        EXPECT_EQ(g.settings == nullptr, g.new_settings == nullptr) << Caption(g).toStdString();
        ASSERT_EQ(settings[i].lines.size(), keys.size()) << Caption(g).toStdString();
        for (qsizetype k = 0; k < keys.size(); ++k)
            EXPECT_TRUE(settings[i].lines[k].startsWith(keys[k] + QStringLiteral(": ")))
                << settings[i].lines[k].toStdString();
    }

    // Sounds: one section a list entry, its rows its events in order, then the program's own sounds
    // and the two switches.
    const std::vector<Section> sounds = Sections(Shipped(QStringLiteral("Data/Sounds.bak")));
    ASSERT_EQ(sounds.size(), Games().size() + 2);
    for (std::size_t i = 0; i < Games().size(); ++i) {
        const Game_Descriptor& g = *Games()[i];
        EXPECT_EQ(sounds[i].header, store::Section_Header(g));
        ASSERT_EQ(sounds[i].lines.size(), qsizetype(g.sound_events.size())) << Caption(g).toStdString();
        for (std::size_t row = 0; row < g.sound_events.size(); ++row)
            EXPECT_TRUE(sounds[i].lines[qsizetype(row)].startsWith(Text(g.sound_events[row].name) +
                                                                   QStringLiteral(": ")))
                << sounds[i].lines[qsizetype(row)].toStdString();
    }
    EXPECT_EQ(sounds[Games().size()].header, QStringLiteral("[Other]"));
    EXPECT_EQ(sounds.back().header, QStringLiteral("[Sound]"));

    // Backgrounds: one line a list entry, in list order.
    const QStringList backgrounds = Shipped(QStringLiteral("Data/Backgrounds.bak"));
    ASSERT_EQ(backgrounds.size(), qsizetype(Games().size()));
    for (std::size_t i = 0; i < Games().size(); ++i)
        EXPECT_TRUE(backgrounds[qsizetype(i)].startsWith(QStringLiteral("   ") + Caption(*Games()[i]) +
                                                         QStringLiteral(" : ")))
            << backgrounds[qsizetype(i)].toStdString();

    // Statistics: the categories of the entries that keep statistics, in list order, then Overall.
    QStringList categories;
    for (const QString& line : Shipped(QStringLiteral("Players/PlayerStats.bak"))) {
        const QString category = line.section(QLatin1Char('|'), 0, 0);
        if (categories.isEmpty() || categories.last() != category) categories << category;
    }
    QStringList expected;
    for (const Game_Descriptor* g : Games())
        if (g->stats_word) expected << Text(g->stats_word);
    expected << QStringLiteral("Overall");
    EXPECT_EQ(categories, expected);

    // Records: each record on its line, named by the caption and the label without its ": ".
    const QStringList records = Shipped(QStringLiteral("Data/Records.bak"));
    ASSERT_EQ(records.size(), store::Record_Slot_Count());
    for (const Game_Descriptor* g : Games())
        for (const store::Record_Row& row : g->records) {
            const int line = store::Record_Line_Of(row);
            ASSERT_GE(line, 1);
            ASSERT_LE(line, records.size());
            EXPECT_EQ(records[line - 1], Caption(*g) + QLatin1Char(' ') +
                                             QString::fromUtf8(row.label).chopped(2) +
                                             QStringLiteral("||||"));
        }
}

TEST(GameList, TodaysEntriesKeepTheirPlacesNamesAndNumbers) {
    // tests/fixtures/game_list.txt: each of today's entries as stored files know it. An entry added
    // later stands on none of its lines, and today's keep their order around it.
    QFile file(golden::Fixture_Path(QStringLiteral("game_list.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const auto dash = [](const char* s) { return s ? Text(s) : QStringLiteral("-"); };
    std::size_t next = 0; // the list's entries before it are behind the last golden line
    int lines = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        ++lines;
        const QStringList golden = line.split(QStringLiteral(" | "));
        ASSERT_EQ(golden.size(), 6) << line.toStdString();
        const Game_Descriptor* g = store::Game_Of_Caption(golden[0]);
        ASSERT_NE(g, nullptr) << golden[0].toStdString() << " is not in the list";
        const auto at = std::find(Games().begin(), Games().end(), g);
        EXPECT_GE(std::size_t(at - Games().begin()), next) << golden[0].toStdString() << " out of order";
        next = std::size_t(at - Games().begin()) + 1;
        QStringList records;
        for (const store::Record_Row& row : g->records)
            records << QString::number(store::Record_Line_Of(row));
        const QStringList own = {Caption(*g),
                                 Text(g->form_name),
                                 dash(g->save_word),
                                 dash(g->stats_word),
                                 QString::number(store::Slot_Of(*g)),
                                 records.isEmpty() ? QStringLiteral("-") : records.join(QLatin1Char(' '))};
        EXPECT_EQ(own.join(QStringLiteral(" | ")).toStdString(), line.toStdString());
    }
    EXPECT_GT(lines, 0);
}
