#include "players/stats_view.h"

#include "store/file_io_basics.h"

namespace players {

QStringList Stats_Categories() {
    return {QStringLiteral("'01"),     QStringLiteral("ATC"),    QStringLiteral("Baseball"),
            QStringLiteral("Cricket"), QStringLiteral("Golf"),   QStringLiteral("Killer"),
            QStringLiteral("Pint Battle"), QStringLiteral("Shanghai"), QStringLiteral("Overall")};
}

QString Stats_Category_Word(const QString& category) {
    return category == QLatin1String("Pint Battle") ? QStringLiteral("PintBattle") : category;
}

std::vector<Stats_Row> Stats_Rows(const QStringList& lines, const QString& category) {
    const QString word = Stats_Category_Word(category);
    std::vector<Stats_Row> rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.value(0) != word) continue;
        rows.push_back({fields.value(2), File_IO::Format_Number_For_Display(fields.value(3))});
    }
    return rows;
}

} // namespace players
