/*
 * Picks one category's lines out of a player's statistics file and makes label and value pairs of
 * them. The captions offered and the words searched for come from the same game list, so an entry
 * of the box finds its lines.
 */
#include "players/stats_view.h"

#include "store/file_io_basics.h"
#include "store/games.h"

namespace players {

QStringList Stats_Categories() {
    QStringList categories;
    for (const store::Game_Descriptor* game : store::Games())
        if (game->stats_word) categories << QString::fromUtf8(game->caption);
    categories << QStringLiteral("Overall");
    return categories;
}

QString Stats_Category_Word(const QString& category) {
    const store::Game_Descriptor* game = store::Game_Of_Caption(category);
    return game && game->stats_word ? QString::fromUtf8(game->stats_word) : category;
}

std::vector<Stats_Row> Stats_Rows(const QStringList& lines, const QString& category) {
    const QString word = Stats_Category_Word(category);
    std::vector<Stats_Row> rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('|'));
        // value() answers an empty string past the end, so a short line needs no length test.
        if (fields.value(0) != word) continue;
        rows.push_back({fields.value(2), File_IO::Format_Number_For_Display(fields.value(3))});
    }
    return rows;
}

} // namespace players
