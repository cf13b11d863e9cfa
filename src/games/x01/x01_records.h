#pragma once
// What a '01 leg's finisher reached for the game's records, in their order: points per dart (as its
// label shows it), then the darts of the leg for the best out in 301 or in 501, only in a leg of
// that start value.
#include "store/records_check.h"

#include <QString>

Validation::Record_Values X01_Record_Values(const QString& pointsPerDart, int startValue, int darts);
