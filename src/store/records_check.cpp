#include "store/records_check.h"

#include "platform/app_error.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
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

enum class Better { Lower, Higher };

struct Slot_Rule {
    int slot;
    const char* label;
    Better better;
};

constexpr Slot_Rule kPointsPerDart{1, "Points Per Dart: ", Better::Higher};
constexpr Slot_Rule kBestOut301{2, "Best Out in 301: ", Better::Lower};
constexpr Slot_Rule kBestOut501{3, "Best Out in 501: ", Better::Lower};
constexpr Slot_Rule kAtcBestOut{4, "Best Out: ", Better::Lower};
constexpr Slot_Rule kMostRuns{5, "Most Runs: ", Better::Higher};
constexpr Slot_Rule kMostInnings{6, "Most Innings: ", Better::Higher};
constexpr Slot_Rule kCricketBestOut{7, "Best Out: ", Better::Lower};
constexpr Slot_Rule kBestScore18{8, "Best Score 18: ", Better::Lower};
constexpr Slot_Rule kHolesInOne{9, "Most Holes in One: ", Better::Higher};
constexpr Slot_Rule kBestMpd{10, "Best MPD: ", Better::Higher};
constexpr Slot_Rule kHighScore{11, "High Score: ", Better::Higher};
constexpr Slot_Rule kBestMpr{12, "Best MPR: ", Better::Higher};
constexpr Slot_Rule kLivesTaken{13, "Most Lives Taken: ", Better::Higher};

// A quotient rounded to at most two decimals the way it is stored: formatted "0.0#", read back.
float twoDecimals(double quotient) {
    return Text_To_Number(Number_To_Text(static_cast<float>(quotient), QStringLiteral("0.0#")));
}

// Entry i of a per-player array, 0 outside it.
template <typename T, size_t N> double at(const std::array<T, N>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < N ? static_cast<double>(a[static_cast<size_t>(i)]) : 0.0;
}

QString caption(const Record_Screen& screen, int i) {
    return i >= 0 && static_cast<size_t>(i) < screen.Player_Captions.size()
               ? screen.Player_Captions[static_cast<size_t>(i)]
               : QString();
}

// Sets the record and appends its announcement line.
void setRecord(const Slot_Rule& rule, float value, const QString& holder, int& count) {
    const auto s = static_cast<size_t>(rule.slot);
    G.Record_Values[s] = value;
    G.Record_Holders[s] = holder;
    G.Record_Dates[s] = store::records_io::Today_Stored_Date();
    const QString line =
        holder + QStringLiteral("\r\n") + QLatin1String(rule.label) + Number_To_Local_Text(value);
    if (count < G.New_Record_Messages.size())
        G.New_Record_Messages[count] = line;
    else
        G.New_Record_Messages.append(line);
    ++count;
}

void test(const Slot_Rule& rule, float value, const QString& holder, int& count) {
    const bool beaten =
        rule.better == Better::Lower ? Is_Lower_Record(rule.slot, value) : Is_Higher_Record(rule.slot, value);
    if (beaten) setRecord(rule, value, holder, count);
}

void testPlayer(int i, const QString& game, const Record_Screen& screen, int& count) {
    const QString holder = caption(screen, i);
    if (game == QLatin1String("'01")) {
        test(kPointsPerDart,
             Text_To_Number(i < 6 ? screen.Points_Per_Dart[static_cast<size_t>(i)] : QString()), holder,
             count);
        const float start = Text_To_Number(screen.Start_Value);
        const auto darts = static_cast<float>(at(G.Player_Darts, i));
        if (start == 301.0f) test(kBestOut301, darts, holder, count);
        if (start == 501.0f) test(kBestOut501, darts, holder, count);
    } else if (game == QLatin1String("ATC")) {
        test(kAtcBestOut, static_cast<float>(at(G.ATC_Darts, i)), holder, count);
    } else if (game == QLatin1String("Baseball")) {
        test(kMostRuns, static_cast<float>(at(G.Baseball_Runs, i)), holder, count);
        test(kMostInnings, static_cast<float>(at(G.Baseball_Innings_Played, i)), holder, count);
    } else if (game == QLatin1String("Cricket")) {
        test(kCricketBestOut, static_cast<float>(at(G.Cricket_Darts, i)), holder, count);
    } else if (game == QLatin1String("PintBattle")) {
        // A player without darts has no marks per dart: nothing to test.
        const double throws = at(G.Pint_Throws, i);
        if (throws > 0) test(kBestMpd, twoDecimals(at(G.Pint_Marks_Scored, i) / throws), holder, count);
    } else if (game == QLatin1String("Shanghai")) {
        test(kHighScore, static_cast<float>(at(G.Shanghai_Score, i)), holder, count);
        const auto darts = static_cast<long long>(at(G.Shanghai_Darts, i));
        if (darts >= 3)
            test(kBestMpr, twoDecimals(at(G.Shanghai_Marks, i) / static_cast<double>(darts / 3)), holder,
                 count);
    }
}

} // namespace

bool Is_Lower_Record(int Slot, float Value) {
    if (Slot < 0 || static_cast<size_t>(Slot) >= G.Record_Values.size()) return false;
    const auto s = static_cast<size_t>(Slot);
    return Value > 0 && (G.Record_Holders[s].isEmpty() || Value < static_cast<float>(G.Record_Values[s]));
}

bool Is_Higher_Record(int Slot, float Value) {
    if (Slot < 0 || static_cast<size_t>(Slot) >= G.Record_Values.size()) return false;
    const auto s = static_cast<size_t>(Slot);
    return Value > 0 && (G.Record_Holders[s].isEmpty() || Value > static_cast<float>(G.Record_Values[s]));
}

void Check_Killer_Record(int& count, const Record_Screen& screen) {
    float best = 0;
    int bestPlayer = 0;
    for (int i = 1; i <= G.Number_Of_Players; ++i) {
        if (caption(screen, i) == QLatin1String("Computer")) continue;
        const auto value = static_cast<float>(at(G.GameOver_Average, i));
        if (value > best) {
            best = value;
            bestPlayer = i;
        }
    }
    if (bestPlayer > 0 && Is_Higher_Record(kLivesTaken.slot, best))
        setRecord(kLivesTaken, best, caption(screen, bestPlayer), count);
}

void CheckRecords(int Index, const QString& Game, const Record_Screen& screen) {
    G.New_Record_Count = 0;
    int count = 0;
    try {
        if (Game == QLatin1String("Killer")) Check_Killer_Record(count, screen);
        for (int i = 1; i <= G.Number_Of_Players; ++i) {
            if (Game == QLatin1String("Golf")) {
                const QString name = caption(screen, i);
                if (Is_Reserved_Name(name, true)) continue;
                test(kBestScore18, static_cast<float>(at(G.Golf_Score_18, i)), name, count);
                test(kHolesInOne, static_cast<float>(at(G.Golf_Holes_In_One, i)), name, count);
            } else if (i == Index) {
                testPlayer(i, Game, screen, count);
            }
        }
        G.New_Record_Count = count;
        if (count > 0) File_IO::Save_Records();
    } catch (const std::exception& e) {
        G.New_Record_Count = 0;
        File_IO::Report_Error(QStringLiteral("CheckRecords in Validation"), e);
    }
}

} // namespace Validation
