/*
 * Compares a finished game's results with the record tables in G and writes each beaten record
 * there at once, so a later player in the same check has to beat the new value. CheckRecords finds
 * the game by its statistics word and picks the players to test; testPlayer and testBestRow pick
 * the values, and beats asks the lower or higher test. A running count goes by reference through
 * these steps, and the file is saved once at the end if it is above 0.
 */
#include "store/records_check.h"

#include "platform/app_error.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/game_descriptor.h"
#include "store/games.h"
#include "store/globals.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/validation.h"

#include <cmath>

namespace Validation {
namespace {

using File_IO::Number_To_Text;
using File_IO::Text_To_Number;
using store::records_io::Number_To_Local_Text;

using store::Record_Better;
using store::Record_Row;

// Entry i of a per-player array, 0 outside it.
template <typename T, size_t N> double at(const std::array<T, N>& a, int i) {
    // The 0 for an index outside the array can never win in testBestRow, whose comparison starts
    // at 0 and asks for more.
    return i >= 0 && static_cast<size_t>(i) < N ? static_cast<double>(a[static_cast<size_t>(i)]) : 0.0;
}

bool beats(const Record_Row& row, float value) {
    return row.better == Record_Better::Lower ? Is_Lower_Record(store::Record_Line_Of(row), value)
                                              : Is_Higher_Record(store::Record_Line_Of(row), value);
}

QString caption(const Record_Screen& screen, int i) {
    return i >= 0 && static_cast<size_t>(i) < screen.Player_Captions.size()
               ? screen.Player_Captions[static_cast<size_t>(i)]
               : QString();
}

// Sets the record and appends its announcement line.
void setRecord(const Record_Row& row, float value, const QString& holder, int& count) {
    // The slot is not checked here. Both callers come only after beats() has tested the same slot
    // against the size of Record_Values.
    const auto s = static_cast<size_t>(store::Record_Line_Of(row));
    G.Record_Values[s] = value;
    G.Record_Holders[s] = holder;
    G.Record_Dates[s] = store::records_io::Today_Stored_Date();
    const QString line =
        holder + QStringLiteral("\r\n") + QLatin1String(row.label) + Number_To_Local_Text(value);
    // Lines of an earlier check are overwritten from the front and the list never shrinks, so only
    // the count tells which entries are current: after a check with three lines, one with a single
    // line leaves two old ones behind it.
    if (count < G.New_Record_Messages.size())
        G.New_Record_Messages[count] = line;
    else
        G.New_Record_Messages.append(line);
    ++count;
}

// Each row the player has a value for, in the rows' order.
void testPlayer(const store::Game_Descriptor& game, int i, const Record_Screen& screen, int& count) {
    if (i < 0 || static_cast<size_t>(i) >= screen.Values.size()) return;
    const Record_Values& values = screen.Values[static_cast<size_t>(i)];
    const QString holder = caption(screen, i);
    // Rows and values are paired by position. A shorter list of values leaves the remaining rows
    // untested, as does an empty entry.
    for (size_t r = 0; r < game.records.size() && r < values.size(); ++r)
        if (values[r] && beats(game.records[r], *values[r]))
            setRecord(game.records[r], *values[r], holder, count);
}

// The best end-of-game row that is not the computer's, for each of the game's rows.
void testBestRow(const store::Game_Descriptor& game, const Record_Screen& screen, int& count) {
    float best = 0;
    int bestPlayer = 0;
    for (int i = 1; i <= G.Number_Of_Players; ++i) {
        if (caption(screen, i) == QLatin1String("Computer")) continue;
        // Narrowed before the comparison, so averages that differ only beyond single precision
        // count as a tie and the earlier row stays best.
        const auto value = static_cast<float>(at(screen.Averages, i));
        if (value > best) {
            best = value;
            bestPlayer = i;
        }
    }
    if (bestPlayer == 0) return;
    for (const Record_Row& row : game.records)
        if (beats(row, best)) setRecord(row, best, caption(screen, bestPlayer), count);
}

} // namespace

bool Is_Lower_Record(int Slot, float Value) {
    if (Slot < 0 || static_cast<size_t>(Slot) >= G.Record_Values.size()) return false;
    const auto s = static_cast<size_t>(Slot);
    // An unset slot is known by its missing holder, not by its value: a cleared slot holds 0, and
    // no value above 0 could ever be lower. With 18 held by someone, 15 beats it and 18 does not.
    return Value > 0 && (G.Record_Holders[s].isEmpty() || Value < static_cast<float>(G.Record_Values[s]));
}

bool Is_Higher_Record(int Slot, float Value) {
    if (Slot < 0 || static_cast<size_t>(Slot) >= G.Record_Values.size()) return false;
    const auto s = static_cast<size_t>(Slot);
    return Value > 0 && (G.Record_Holders[s].isEmpty() || Value > static_cast<float>(G.Record_Values[s]));
}

float Two_Decimals(double quotient) {
    // 2.0 / 3 becomes "0.67" and then 0.67. Going through text gives the same value for the same
    // two decimals, so equal results compare as ties.
    return Text_To_Number(Number_To_Text(static_cast<float>(quotient), QStringLiteral("0.0#")));
}

void CheckRecords(int Index, const QString& Game, const Record_Screen& screen) {
    G.New_Record_Count = 0;
    int count = 0;
    try {
        const store::Game_Descriptor* game = store::Game_Of_Stats_Word(Game);
        if (game && game->record_players == store::Record_Players::Best_Game_Over_Row)
            testBestRow(*game, screen, count);
        for (int i = 1; game && i <= G.Number_Of_Players; ++i) {
            if (game->record_players == store::Record_Players::Every_Named) {
                // Order counts: against a higher-is-better record of 80, players with 90 and then
                // 95 give two lines, but 95 and then 90 only one.
                if (!Is_Reserved_Name(caption(screen, i), true)) testPlayer(*game, i, screen, count);
            } else if (i == Index) {
                // Reached for each game not marked Every_Named, so also after testBestRow; if the
                // screen left this player's values empty, nothing is added.
                testPlayer(*game, i, screen, count);
            }
        }
        G.New_Record_Count = count;
        if (count > 0) File_IO::Save_Records();
    } catch (const std::exception& e) {
        // Drops the announcements of a check that broke off, even if the count had already been
        // set.
        G.New_Record_Count = 0;
        File_IO::Report_Error(QStringLiteral("CheckRecords in Validation"), e);
    }
}

} // namespace Validation
