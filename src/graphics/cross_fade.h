#pragma once

#include <array>
#include <cstdint>

#include "graphics/image.h"

// Whole-picture mixes for transitions. They fill the area that all their images share, make it
// opaque, and allow the target to be one of the sources.

namespace velmira {

// Each pixel is Mix(from, to, weight, form), the weight being held to 0..255.
void CrossFade(CDIBImage& target, const CDIBImage& from, const CDIBImage& to, int weight,
               Arithmetic form);

// The share of `to` for each value of a rule image's blue channel.
using RuleWeights = std::array<uint8_t, 256>;

// Mixes exactly, so a weight of 0 gives the colour of `from` and 255 that of `to`.
void MixByRule(CDIBImage& target, const CDIBImage& from, const CDIBImage& to, const CDIBImage& rule,
               const RuleWeights& weights);

}  // namespace velmira
