#pragma once

#include <pixman.h>

#include <memory>
#include <optional>

#include "bench/ratio.h"
#include "graphics/image.h"

namespace velmira::bench {

// The colour that the blending jobs draw with, ours and pixman's alike.
inline constexpr Pixel kHalfTransparent = 0x80FFFFFF;

struct Sampling {
    // From a target pixel to a source pixel.
    pixman_f_transform transform;
    bool bilinear = false;
};

// pixman's OVER of the source onto a frame, through a solid mask.
Work BlendWithPixman(const CDIBImage& source, std::optional<Sampling> sampling = std::nullopt);

// pixman's cross-fade of two opaque frames: SRC of one, then OVER of the other through a mask.
Job PixmanCrossFade();

std::shared_ptr<CDIBImage> NoiseFrame(unsigned seed);

}  // namespace velmira::bench
