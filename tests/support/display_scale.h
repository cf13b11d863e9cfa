#pragma once
// Draws the program's layout at a display factor for the lifetime of the object (the factor the
// program takes from the display it is shown on), then at the factor it found.
#include "platform/units.h"

class ScopedDisplayScale {
  public:
    explicit ScopedDisplayScale(double factor) : old_(platform::displayScale()) {
        platform::setDisplayScale(factor);
    }
    ~ScopedDisplayScale() { platform::setDisplayScale(old_); }
    ScopedDisplayScale(const ScopedDisplayScale&) = delete;
    ScopedDisplayScale& operator=(const ScopedDisplayScale&) = delete;

  private:
    double old_;
};
