#pragma once
// Reads the program folder's Data/OutChart.txt for the checkout engine (read only; never written).
#include "games/x01/checkout_engine.h"

#include <optional>
#include <string>
#include <vector>

// The chart's lines, or nothing when the file does not exist (or cannot be read).
std::optional<std::vector<std::string>> Read_Out_Chart_File();

// A checkout engine reading the program folder's chart at its first lookup.
inline CheckoutEngine Make_Checkout_Engine() {
    return CheckoutEngine(&Read_Out_Chart_File);
}
