#pragma once

#include <cstdint>
#include <span>

// The one random generator, for the main thread. Effects draw from it in fixed orders, so a seed
// always gives the same pictures.
namespace velmira {

inline constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);

// 0 to kRandomMax.
int Random();

// Fills `draws` with the numbers that as many calls of Random would give, in order, and leaves the
// generator where those calls would. Many times faster for long runs of draws.
void RandomFill(std::span<uint16_t> draws);

}  // namespace velmira
