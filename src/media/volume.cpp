#include "media/volume.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sound_buffer.h"

namespace velmira {
namespace {

// The curve reaches 0 dB at this step, but the engine's volumes end at about half of it.
constexpr double kCurveSteps = 500;
constexpr double kCurveScale = 1000;

std::array<int, kMaxVolume + 1> MakeVolumeTable() {
    // The first three entries lie off the curve.
    std::array<int, kMaxVolume + 1> table{kSilentAttenuation, -6224, -5526};
    for (int volume = 3; volume <= kMaxVolume; ++volume) {
        table[volume] = static_cast<int>(kCurveScale * std::log(volume / kCurveSteps));
    }
    return table;
}

}  // namespace

int AttenuationOf(int volume) {
    static const auto kVolumeTable = MakeVolumeTable();
    return kVolumeTable[std::clamp(volume, 0, kMaxVolume)];
}

}  // namespace velmira
