#include "players/saved_game_table.h"

#include <array>

namespace store {

std::optional<Saved_Game_Kind> Saved_Game_Kind_Of(const QString& word) {
    static const std::array<Saved_Game_Kind, 8> kinds{{
        {QStringLiteral("01"), QStringLiteral("  '01"), QStringLiteral("frm01"), QStringLiteral("'01")},
        {QStringLiteral("ATC"), QStringLiteral("  ATC"), QStringLiteral("frmATC"), QStringLiteral("ATC")},
        {QStringLiteral("Baseball"), QStringLiteral("  Baseball"), QStringLiteral("frmBaseBall"),
         QStringLiteral("Baseball")},
        {QStringLiteral("Cricket"), QStringLiteral("  Cricket"), QStringLiteral("frmCricket"),
         QStringLiteral("Cricket")},
        {QStringLiteral("Golf"), QStringLiteral("  Golf"), QStringLiteral("frmGolf"), QStringLiteral("Golf")},
        {QStringLiteral("Killer"), QStringLiteral("  Killer"), QStringLiteral("frmKiller"), QStringLiteral("Killer")},
        {QStringLiteral("PintBattle"), QStringLiteral("  Pint Battle"), QStringLiteral("frmPintBattle"),
         QStringLiteral("Pint Battle")},
        {QStringLiteral("Shanghai"), QStringLiteral("  Shanghai"), QStringLiteral("frmShanghai"),
         QStringLiteral("Shanghai")},
    }};
    for (const Saved_Game_Kind& k : kinds)
        if (k.word == word) return k;
    return std::nullopt;
}

QString Shown_Description(const QString& description) {
    return description.trimmed().isEmpty() ? QStringLiteral("No Description Found") : description;
}

} // namespace store
