/*
 * Lines up a finisher's results with the record rows; a 501 leg in 15 darts gives the average, no
 * 301 value, and 15.
 */
#include "games/x01/x01_records.h"

#include "store/file_io_basics.h"

Validation::Record_Values X01_Record_Values(const QString& pointsPerDart, int startValue, int darts) {
    const auto legDarts = static_cast<float>(darts);
    return {File_IO::Text_To_Number(pointsPerDart),
            startValue == 301 ? std::optional(legDarts) : std::nullopt,
            startValue == 501 ? std::optional(legDarts) : std::nullopt};
}
