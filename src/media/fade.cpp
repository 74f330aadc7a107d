/*
 * Scales a volume linearly by elapsed time over duration. Without a positive duration the mode
 * becomes None, which keeps Scale from dividing by zero.
 */
#include "media/fade.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/numeric.h"

namespace velmira {

void VolumeFade::Start(FadeMode mode, int durationMs) {
    mMode = durationMs > 0 ? mode : FadeMode::None;
    mDuration = std::max(durationMs, 0);
    mElapsed = 0;
}

int VolumeFade::Scale(int volume) const {
    if (mMode == FadeMode::None) return volume;
    // Multiplied in 64 bits so that the product can't overflow. At 250 of 1000 ms, a volume of 80
    // gives 20 fading in and 60 fading out.
    const auto faded = static_cast<int>(int64_t{volume} * mElapsed / mDuration);
    return mMode == FadeMode::In ? faded : volume - faded;
}

void VolumeFade::TakeFinishRequest() {
    if (std::exchange(mFinishRequested, false)) mElapsed = mDuration;
}

bool VolumeFade::Advance(int stepMs) {
    if (mElapsed >= mDuration) return std::exchange(mMode, FadeMode::None) == FadeMode::Out;
    mElapsed = std::clamp(SaturatingAdd(mElapsed, stepMs), 0, mDuration);
    return false;
}

}  // namespace velmira
