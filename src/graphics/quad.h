#pragma once

#include <array>
#include <cstdint>

#include "base/geometry.h"
#include "base/numeric.h"
#include "graphics/pixel.h"

namespace velmira {

class ByteReader;
class ByteWriter;

// A destination pixel. Values wrap to 16 bits. Only StretchBltBlendShadow reads z, as darkness
// from 0 to 255.
struct Corner {
    constexpr Corner() = default;
    constexpr Corner(int xValue, int yValue, int zValue = 0)
        : x(static_cast<int16_t>(xValue)),
          y(static_cast<int16_t>(yValue)),
          z(static_cast<int16_t>(zValue)) {}
    bool operator==(const Corner&) const = default;

    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
};

// A coordinate beyond 16 bits stays off the screen rather than wrap back onto it.
inline Corner SaturatedCorner(double x, double y, double z = 0) {
    return {Truncate<int16_t>(x), Truncate<int16_t>(y), Truncate<int16_t>(z)};
}

inline std::array<Corner, 4> UprightCorners(double left, double top, double right, double bottom,
                                            double z = 0) {
    return {SaturatedCorner(left, top, z), SaturatedCorner(right, top, z),
            SaturatedCorner(right, bottom, z), SaturatedCorner(left, bottom, z)};
}

// A source pixel. Values wrap to 16 bits; one outside the source stands for the nearest inside.
struct TexturePoint {
    constexpr TexturePoint() = default;
    constexpr TexturePoint(int uValue, int vValue)
        : u(static_cast<int16_t>(uValue)), v(static_cast<int16_t>(vValue)) {}
    bool operator==(const TexturePoint&) const = default;

    int16_t u = 0;
    int16_t v = 0;
};

// Indexes of Quad::corners and Quad::texture.
inline constexpr int kTopLeft = 0;
inline constexpr int kTopRight = 1;
inline constexpr int kBottomRight = 2;
inline constexpr int kBottomLeft = 3;

// Describes every scaled, turned or projected drawing: four corners, each paired with a point of
// the source. Both are inclusive, so corners from (0, 0) to (9, 9) cover 10 by 10 pixels.
struct Quad {
    std::array<Corner, 4> corners{};
    std::array<TexturePoint, 4> texture{};
    Pixel colour = 0;

    bool operator==(const Quad&) const = default;

    // Upright rectangles of width by height pixels; the last pixel is at x + width - 1.
    void SetCorners(int x, int y, int width, int height);
    void SetTexture(int u, int v, int width, int height);
    void Offset(int dx, int dy);

    // Encloses the corners; right and bottom are exclusive.
    Rect Bounds() const;
    // Whether it is an upright, unmirrored rectangle of the same size as its texture, and more than
    // one pixel wide and high.
    bool IsUnscaled() const;

    // 44 bytes: the corners, the texture points, the colour.
    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);
};

}  // namespace velmira
