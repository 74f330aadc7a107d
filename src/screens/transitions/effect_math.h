#pragma once

#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "base/random.h"
#include "graphics/quad.h"

// Arithmetic that transitions and layer actions have in common.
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

// A coordinate beyond 16 bits stays off the screen rather than wrap back onto it.
inline Corner SaturatedCorner(double x, double y, double z = 0) {
    return {Truncate<int16_t>(x), Truncate<int16_t>(y), Truncate<int16_t>(z)};
}

inline std::array<Corner, 4> UprightCorners(double left, double top, double right, double bottom,
                                            double z = 0) {
    return {SaturatedCorner(left, top, z), SaturatedCorner(right, top, z),
            SaturatedCorner(right, bottom, z), SaturatedCorner(left, bottom, z)};
}

// A point of a mesh and the texel that it shows.
struct MeshPoint {
    Corner corner;
    TexturePoint texture;
};

// Calls `draw` with each cell of a mesh whose points are listed row by row.
template <typename Points, typename Draw>
void ForEachCell(const Points& points, size_t columns, Pixel colour, Draw draw) {
    for (size_t at = 0; at + columns + 1 < points.size(); ++at) {
        if (at % columns == columns - 1) continue;
        const MeshPoint& topLeft = points[at];
        const MeshPoint& topRight = points[at + 1];
        const MeshPoint& bottomRight = points[at + columns + 1];
        const MeshPoint& bottomLeft = points[at + columns];
        draw(Quad{{topLeft.corner, topRight.corner, bottomRight.corner, bottomLeft.corner},
                  {topLeft.texture, topRight.texture, bottomRight.texture, bottomLeft.texture},
                  colour});
    }
}

}  // namespace velmira
