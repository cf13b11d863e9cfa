/*
 * Holds the single display factor that the twip conversions multiply or divide by.
 */
#include "platform/units.h"

namespace platform {

namespace {
double g_displayScale = 1.0;
} // namespace

double displayScale() {
    return g_displayScale;
}

void setDisplayScale(double factor) {
    // Zero, negative and NaN become 1, since pixelsToTwips divides by the factor.
    g_displayScale = factor > 0 ? factor : 1.0;
}

} // namespace platform
