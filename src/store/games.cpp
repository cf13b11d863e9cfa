#include "store/games.h"

#include "store/globals.h"

#include <algorithm>

namespace store {

namespace {

// Set before main's first step reads anything; constant-initialised, so the shared state, built
// before main, may ask for the sizes too (and gets those of an empty list).
constinit std::span<const Game_Descriptor* const> g_games{};
constinit int g_slot_count = kOtherSlot + 1;
constinit int g_record_slot_count = 0;

template <class Name_Of> const Game_Descriptor* Find(QStringView name, Name_Of name_of) {
    for (const Game_Descriptor* game : g_games) {
        const char* own = name_of(*game);
        if (own && name == QLatin1String(own)) return game;
    }
    return nullptr;
}

} // namespace

void Install_Games(std::span<const Game_Descriptor* const> list) {
    g_games = list;
    int highest = kOtherSlot;
    int records = 0;
    for (const Game_Descriptor* game : list) {
        highest = std::max(highest, game->slot);
        for (const Record_Row& row : game->records)
            records = std::max(records, row.slot);
    }
    g_slot_count = highest + 1;
    g_record_slot_count = records;
    G = Globals{};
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
    for (const Game_Descriptor* game : g_games)
        if (game->slot == slot) return game;
    return nullptr;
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
