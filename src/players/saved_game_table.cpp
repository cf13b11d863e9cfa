/*
 * Looks a game word up in the game list and hands out the entry's texts as Qt strings; also
 * supplies the text for a saved game without a description.
 */
#include "players/saved_game_table.h"

#include "store/games.h"

namespace store {

std::optional<Saved_Game_Kind> Saved_Game_Kind_Of(const QString& word) {
    const Game_Descriptor* game = Game_Of_Save_Word(word);
    if (!game) return std::nullopt;
    return Saved_Game_Kind{QString::fromUtf8(game->save_word), Current_Game_Text(*game),
                           QString::fromUtf8(game->form_name), QString::fromUtf8(game->caption)};
}

QString Shown_Description(const QString& description) {
    // Trimming only decides; a real description keeps its outer blanks.
    return description.trimmed().isEmpty() ? QStringLiteral("No Description Found") : description;
}

} // namespace store
