/*
 * Keeps the installed list of games, numbers its slots and record lines, and finds entries by
 * word, slot or address. Install_Games replaces the list and its numbers together and then
 * restores the shared state. The lookups walk the list and return the first match, or null or -1
 * when there is none. The list is held as a span, which owns nothing, so its descriptors must
 * outlive their use here.
 */
#include "store/games.h"

#include "store/state_snapshot.h"

#include <algorithm>
#include <vector>

namespace store {

namespace {

// Set before main's first step reads anything; constant-initialised, so the shared state, built
// before main, may ask for the sizes too (and gets those of an empty list).
constinit std::span<const Game_Descriptor* const> g_games{};
constinit int g_slot_count = kOtherSlot + 1;
constinit int g_record_slot_count = 0;
// The numbers of the installed list: its entries' slots in list order, and each record row's line.
std::vector<int>& Slots() {
    static std::vector<int> numbers;
    return numbers;
}
std::vector<std::pair<const Record_Row*, int>>& Record_Lines() {
    static std::vector<std::pair<const Record_Row*, int>> lines;
    return lines;
}

template <class Name_Of> const Game_Descriptor* Find(QStringView name, Name_Of name_of) {
    for (const Game_Descriptor* game : g_games) {
        const char* own = name_of(*game);
        // A null word is passed over; as a QLatin1String it would equal an empty name.
        if (own && name == QLatin1String(own)) return game;
    }
    return nullptr;
}

} // namespace

void Install_Games(std::span<const Game_Descriptor* const> list) {
    g_games = list;
    // The highest fixed numbers are found before any free one is given out, so a free number
    // cannot meet a fixed one later in the list. With fixed slots 3 and 12, the first free entry
    // gets 13 and the slot count is 14.
    int highest = kOtherSlot;
    int records = 0;
    for (const Game_Descriptor* game : list) {
        highest = std::max(highest, game->fixed_slot);
        for (const Record_Row& row : game->records)
            records = std::max(records, row.fixed_line);
    }
    std::vector<int>& slot_of = Slots();
    std::vector<std::pair<const Record_Row*, int>>& lines = Record_Lines();
    slot_of.clear();
    lines.clear();
    for (const Game_Descriptor* game : list) {
        slot_of.push_back(game->fixed_slot == kNextFree ? ++highest : game->fixed_slot);
        // Free lines follow the highest fixed one, or start at 1 when no line is fixed.
        for (const Record_Row& row : game->records)
            lines.emplace_back(&row, row.fixed_line == kNextFree ? ++records : row.fixed_line);
    }
    // Both sizes must be set before the restore below, which sizes the tables by them.
    g_slot_count = highest + 1;
    g_record_slot_count = records;
    // The shared state afresh: its tables by slot and by record line take the new sizes.
    Shared_State{}.Restore();
}

std::span<const Game_Descriptor* const> Games() {
    return g_games;
}

const Game_Descriptor* Game_Of_Caption(QStringView caption) {
    return Find(caption, [](const Game_Descriptor& g) { return g.caption; });
}

const Game_Descriptor* Game_Of_Form(QStringView formName) {
    return Find(formName, [](const Game_Descriptor& g) { return g.form_name; });
}

const Game_Descriptor* Game_Of_Save_Word(QStringView word) {
    return Find(word, [](const Game_Descriptor& g) { return g.save_word; });
}

const Game_Descriptor* Game_Of_Stats_Word(QStringView word) {
    return Find(word, [](const Game_Descriptor& g) { return g.stats_word; });
}

const Game_Descriptor* Game_Of_Slot(int slot) {
    // Slots() runs parallel to g_games, so one index serves both.
    for (std::size_t i = 0; i < g_games.size(); ++i)
        if (Slots()[i] == slot) return g_games[i];
    return nullptr;
}

int Slot_Of(const Game_Descriptor& game) {
    // Compared by address: a copy of a descriptor is not found and gives -1.
    for (std::size_t i = 0; i < g_games.size(); ++i)
        if (g_games[i] == &game) return Slots()[i];
    return -1;
}

int Record_Line_Of(const Record_Row& row) {
    for (const auto& [own, line] : Record_Lines())
        if (own == &row) return line;
    return -1;
}

int Slot_Count() {
    return g_slot_count;
}

int Record_Slot_Count() {
    return g_record_slot_count;
}

QString Current_Game_Text(const Game_Descriptor& game) {
    return QStringLiteral("  ") + QString::fromUtf8(game.caption);
}

QString Section_Header(const Game_Descriptor& game) {
    return QLatin1Char('[') + QString::fromUtf8(game.caption) + QLatin1Char(']');
}

QString Defaults_Title(const Game_Descriptor& game) {
    if (!game.settings) return QString::fromUtf8(game.full_name);
    return QString::fromUtf8(game.caption) + QStringLiteral(" Defaults");
}

} // namespace store
