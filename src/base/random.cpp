#include "base/random.h"

namespace velmira {
namespace {

constexpr uint32_t kMultiplier = 214013;
constexpr uint32_t kIncrement = 2531011;

uint32_t gState = 1;

}  // namespace

void SeedRandom(uint32_t seed) {
    gState = seed;
}

int Random() {
    gState = gState * kMultiplier + kIncrement;
    return static_cast<int>(gState >> 16) & kRandomMax;
}

}  // namespace velmira
