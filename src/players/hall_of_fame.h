#pragma once
// The pages of the hall of fame: the records of the shared state (G_Records: Record_Names ... Record_Dates, lines 1 to
// store::Record_Slot_Count()) laid out twelve to a page, as the records window shows them.
#include <QString>

#include <vector>

namespace players {

inline constexpr int kRecordRowsPerPage = 12;

struct Record_Row {
    QString Title;
    QString Value;  // empty while nobody holds the record
    QString Holder;
    QString Date;   // in the user's date order
};

// Number of pages for the records kept (13 records: 2 pages; at least one page).
int Records_Page_Count();
// The page brought within 1 and the page count.
int Clamp_Records_Page(int page);
// The rows of a page (always kRecordRowsPerPage; rows past the last record are empty).
std::vector<Record_Row> Records_Page_Rows(int page);
// A record value as shown: shortest decimal form (up to seven significant digits) with the user's
// decimal sign.
QString Record_Value_Text(double value);

} // namespace players
