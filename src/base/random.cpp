#include "base/random.h"

#include <array>
#include <cstddef>

namespace velmira {
namespace {

constexpr uint32_t kMultiplier = 214013;
constexpr uint32_t kIncrement = 2531011;

uint32_t gState = 1;

constexpr uint32_t Next(uint32_t state) {
    return state * kMultiplier + kIncrement;
}

constexpr uint16_t Output(uint32_t state) {
    return static_cast<uint16_t>(state >> 16 & kRandomMax);
}

// One multiply-add that does the work of `steps` calls of Next.
struct Leap {
    uint32_t multiplier = 1;
    uint32_t increment = 0;

    constexpr uint32_t From(uint32_t state) const { return state * multiplier + increment; }
};

constexpr Leap LeapOf(int steps) {
    Leap leap;
    for (int step = 0; step < steps; ++step) {
        leap.multiplier *= kMultiplier;
        leap.increment = Next(leap.increment);
    }
    return leap;
}

// Bulk draws keep this many states, each one draw after the one before, and leap them all ahead
// at once: the multiplies don't wait for each other, and the compiler can put them side by side.
constexpr int kLanes = 32;
constexpr Leap kLaneLeap = LeapOf(kLanes);

}  // namespace

void SeedRandom(uint32_t seed) {
    gState = seed;
}

int Random() {
    gState = Next(gState);
    return Output(gState);
}

void RandomFill(std::span<uint16_t> draws) {
    uint32_t state = gState;
    size_t done = 0;
    if (draws.size() >= kLanes) {
        std::array<uint32_t, kLanes> lanes;
        for (uint32_t& lane : lanes) lane = state = Next(state);
        for (;;) {
            for (int lane = 0; lane < kLanes; ++lane) draws[done + lane] = Output(lanes[lane]);
            done += kLanes;
            state = lanes.back();
            if (draws.size() - done < kLanes) break;
            for (uint32_t& lane : lanes) lane = kLaneLeap.From(lane);
        }
    }
    for (; done < draws.size(); ++done) {
        state = Next(state);
        draws[done] = Output(state);
    }
    gState = state;
}

}  // namespace velmira
