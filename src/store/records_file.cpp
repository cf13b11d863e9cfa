/*
 * Keeps the record tables in step with their text file, where a record's line number is its slot,
 * so the lines must never change order. Load_Records empties the slots, fills them from the lines
 * and then clears those without a real holder. Save_Records first makes sure that each slot has a
 * name, writes the lines and loads them again, so memory ends up holding what the file says.
 */
#include "store/records_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/records_support.h"
#include "store/state_records.h"

namespace File_IO {
namespace {

// The name is left alone on purpose: a slot without one would make Save_Records refuse to write.
void clearSlot(int k) {
    G_Records.Record_Values[static_cast<size_t>(k)] = 0;
    G_Records.Record_Holders[static_cast<size_t>(k)].clear();
    G_Records.Record_Dates[static_cast<size_t>(k)].clear();
}

// Field n (from 0) of a line whose fields are each ended by "|": text after the last "|" is no field.
QString field(const QStringList& parts, int n) {
    // A line with four "|" splits into five parts, the last one after the final bar, so fields 0
    // to 3 count. A line without a bar has no field at all, not even a name.
    return n < parts.size() - 1 ? parts[n] : QString();
}

} // namespace

void Load_Records() {
    try {
        const QString path = platform::programPath(QStringLiteral("Data/Records.txt"));
        if (!File_Exists(path)) return;
        // Read before the slots are emptied, so a failed read leaves the tables as they were.
        const QStringList lines = Read_Whole_File(path, QStringLiteral("Load_Records"));
        // Names are emptied too. If the file has too few lines, the slots beyond its end stay
        // nameless, and the next save reports the damage.
        for (int k = 1; k <= store::Record_Slot_Count(); ++k) {
            G_Records.Record_Names[static_cast<size_t>(k)].clear();
            clearSlot(k);
        }
        for (int k = 1; k <= store::Record_Slot_Count() && k <= lines.size(); ++k) {
            const QStringList parts = lines[k - 1].split(QLatin1Char('|'));
            const auto s = static_cast<size_t>(k);
            G_Records.Record_Names[s] = field(parts, 0);
            G_Records.Record_Values[s] = Text_To_Number(field(parts, 1));
            G_Records.Record_Holders[s] = field(parts, 2);
            G_Records.Record_Dates[s] = field(parts, 3);
        }
        for (int k = 1; k <= store::Record_Slot_Count(); ++k) {
            const QString holder = G_Records.Record_Holders[static_cast<size_t>(k)].trimmed();
            // The holder is trimmed only for this test; a real one keeps its blanks. Clearing it
            // also makes the record tests treat the slot as not set.
            if (holder.isEmpty() || holder == QLatin1String("-")) clearSlot(k);
        }
    } catch (const AppError& e) {
        Report_Error(QStringLiteral("Load_Records in File_IO"), e);
    }
}

bool Save_Records() {
    // The names are checked before anything is written, and the message gives the first slot
    // without one.
    for (int k = 1; k <= store::Record_Slot_Count(); ++k) {
        if (G_Records.Record_Names[static_cast<size_t>(k)].trimmed().isEmpty()) {
            Records_Message(QStringLiteral("The records file is damaged (record %1 has no name),\r\n"
                                           "so new records can't be saved.\r\n\r\n"
                                           "Use Reset All Records in Admin to repair it.")
                                .arg(k),
                            QStringLiteral("Records Not Saved"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
            return false;
        }
    }
    try {
        QStringList lines;
        for (int k = 1; k <= store::Record_Slot_Count(); ++k) {
            const auto s = static_cast<size_t>(k);
            // The bar after the date is needed: field() ignores text behind the last bar, so
            // without it the date would be lost on reading.
            if (!G_Records.Record_Holders[s].isEmpty())
                lines << G_Records.Record_Names[s] + QLatin1Char('|') +
                             Number_To_Text(static_cast<float>(G_Records.Record_Values[s])) + QLatin1Char('|') +
                             G_Records.Record_Holders[s] + QLatin1Char('|') + G_Records.Record_Dates[s] + QLatin1Char('|');
            else
                lines << G_Records.Record_Names[s] + QStringLiteral("||||");
        }
        Write_Whole_File(platform::programPath(QStringLiteral("Data/Records.txt")), lines,
                         QStringLiteral("Save_Records"));
    } catch (const AppError& e) {
        Report_Error(QStringLiteral("Save_Records in File_IO"), e);
        return false;
    }
    // The values in memory become those read back from their text. A failed write has returned
    // before this, so it does not bring the old file's values into the tables.
    Load_Records();
    return true;
}

} // namespace File_IO
