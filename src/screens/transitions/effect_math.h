#pragma once

#include <array>
#include <cmath>

#include "base/random.h"

// Angles and chance, which transitions and layer actions have in common.
namespace velmira {

inline constexpr float kHalfTurn = 3.1415927f;
inline constexpr float kQuarterTurn = kHalfTurn / 2;
inline constexpr float kFullTurn = kHalfTurn * 2;

// The direction of (x, y), from 0 up to a full turn.
inline float Bearing(float x, float y) {
    const float angle = std::atan2(y, x);
    return angle < 0 ? angle + kFullTurn : angle;
}

// Where the corners of a rectangle lie, seen from its centre with y pointing up.
inline std::array<float, 4> CornerBearings(float width, float height) {
    return {Bearing(-width, height), Bearing(width, height), Bearing(width, -height),
            Bearing(-width, -height)};
}

inline float AddAngles(float a, float b) {
    return a + b > kFullTurn ? a + b - kFullTurn : a + b;
}

// 0 to 0.999, from one random draw.
inline float RandomFraction() {
    return static_cast<float>(Random() % 1000) * 0.001f;
}

}  // namespace velmira
