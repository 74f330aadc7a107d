#pragma once

#include "base/numeric.h"

// Time-keeping for actions, whose periods a scenario may set to anything.
namespace velmira {

// A period of 0 or less is over as soon as it begins.
inline float ShareOf(int elapsed, int period) {
    return period > 0 ? static_cast<float>(elapsed) / static_cast<float>(period) : 1.0f;
}

// True when the step completes a period, which is then taken off the elapsed time.
inline bool AdvanceCycle(int& elapsed, int step, int period) {
    elapsed = SaturatingAdd(elapsed, step);
    if (elapsed < period) return false;
    elapsed = period > 0 ? elapsed - period : 0;
    return true;
}

}  // namespace velmira
