#pragma once

#include <cstdint>
#include <span>

#include "base/numeric.h"
#include "graphics/pixel.h"
#include "platform/surface.h"

namespace velmira {

inline constexpr int kFixedShift = 16;
inline constexpr int64_t kFixedOne = 1 << kFixedShift;

// The product of two 16.16 numbers, wrapped to 32 bits.
constexpr int32_t FixMul16(int64_t a, int64_t b) {
    return static_cast<int32_t>(a * b >> kFixedShift);
}

// A 16.16 value that changes by a fixed step from pixel to pixel. Its sums wrap, so a step too
// large for 32 bits still leads to the right values.
struct Ramp {
    int32_t start = 0;
    int32_t step = 0;

    constexpr int32_t At(size_t pixel) const {
        return WrappingAdd(start, FixMul16(step, static_cast<int64_t>(pixel) * kFixedOne));
    }
    constexpr int WholeAt(size_t pixel) const { return At(pixel) >> kFixedShift; }
    constexpr Ramp From(size_t pixel) const { return {At(pixel), step}; }
};

// The straight line along which a span reads its source.
struct TextureWalk {
    Ramp u;
    Ramp v;

    constexpr TextureWalk From(size_t pixel) const { return {u.From(pixel), v.From(pixel)}; }
};

// Mixes texel (ix, iy) with those to its right and below by the fractions of (u, v). The weights
// sum to 65025 but are divided by 65536, so an area of 255 samples as 253.
constexpr Pixel SampleBilinear(PictureView source, int32_t u, int32_t v, int ix, int iy) {
    const int fx = u >> 8 & 0xFF;
    const int fy = v >> 8 & 0xFF;
    const auto width = static_cast<size_t>(source.size.width);
    const size_t at = static_cast<size_t>(iy) * width + static_cast<size_t>(ix);
    const auto mix = [=](int p00, int p10, int p01, int p11) {
        return ((p00 * (255 - fx) + p10 * fx) * (255 - fy) + (p01 * (255 - fx) + p11 * fx) * fy) >>
               16;
    };
    return EachChannel(mix, source.pixels[at], source.pixels[at + 1], source.pixels[at + width],
                       source.pixels[at + width + 1]);
}

// Fetches a texel for each pixel of a span from a source that isn't empty. Where bilinear sampling
// lacks a neighbour the nearest texel is taken, and beyond the source the one on its edge.
void FetchTexels(PictureView source, const TextureWalk& walk, bool bilinear,
                 std::span<Pixel> texels);

}  // namespace velmira
