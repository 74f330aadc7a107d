#pragma once

#include <cstdint>

// The one random generator, for the main thread. Effects draw from it in fixed orders, so a seed
// always gives the same pictures.
namespace velmira {

inline constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);

// 0 to kRandomMax.
int Random();

}  // namespace velmira
