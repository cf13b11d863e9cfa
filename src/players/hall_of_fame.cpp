/*
 * Cuts the list of records into pages of twelve and turns a record into display texts. A page
 * number is clamped before it is used, so a caller may pass one that is out of range.
 */
#include "players/hall_of_fame.h"

#include "platform/user_locale.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/state_records.h"

#include <algorithm>

namespace players {

int Records_Page_Count() {
    // Rounds up: 13 records give (13 + 11) / 12 = 2, 12 records give 23 / 12 = 1.
    return std::max(1, (store::Record_Slot_Count() + kRecordRowsPerPage - 1) / kRecordRowsPerPage);
}

int Clamp_Records_Page(int page) {
    return std::clamp(page, 1, Records_Page_Count());
}

QString Record_Value_Text(double value) {
    QString text = File_IO::Number_To_Text(float(value));
    return text.replace(QLatin1Char('.'), platform::userLocale().decimalPoint);
}

std::vector<Record_Row> Records_Page_Rows(int page) {
    page = Clamp_Records_Page(page);
    std::vector<Record_Row> rows(kRecordRowsPerPage);
    for (int i = 0; i < kRecordRowsPerPage; ++i) {
        // Records count from 1: row 0 of page 2 is 0 + 12 * 1 + 1 = 13.
        const int n = i + kRecordRowsPerPage * (page - 1) + 1;
        if (n > store::Record_Slot_Count()) continue;
        Record_Row& row = rows[size_t(i)];
        row.Title = G_Records.Record_Names[size_t(n)];
        row.Holder = G_Records.Record_Holders[size_t(n)];
        if (!row.Holder.isEmpty()) row.Value = Record_Value_Text(G_Records.Record_Values[size_t(n)]);
        row.Date = File_IO::Date_To_Local_Order(G_Records.Record_Dates[size_t(n)]);
    }
    return rows;
}

} // namespace players
