#pragma once

#include <cstdint>
#include <span>

#include "graphics/pixel.h"
#include "graphics/texture.h"

namespace velmira {

// The inner loops of all drawing: each applies one rule of pixel.h or texture.h to a run of pixels.
// The first argument is written and sets the length.
struct RowKernels {
    using Rule = void (*)(std::span<Pixel> below, const Pixel* above, Pixel colour);
    using Fetch = void (*)(std::span<Pixel> texels, PictureView source, TextureWalk walk);

    // In the shifted form, pixels go in pairs from the left and only a pair that is wholly
    // transparent is skipped.
    Rule bltBlend;
    Rule bltFast;
    Rule blend;
    Rule xorBlend;
    Rule addBlend;
    Rule oneBlend;
    Rule grayBlend;
    Rule stretchFast;
    void (*shadedBlend)(std::span<Pixel> below, const Pixel* above, Pixel colour, Ramp light);

    // These make opaque pixels.
    void (*mix)(std::span<Pixel> out, const Pixel* from, const Pixel* to, int weight);
    void (*mixEach)(std::span<Pixel> out, const Pixel* from, const Pixel* to,
                    const uint32_t* weights);

    // Each pixel becomes (pixel & keep) | value.
    void (*fill)(std::span<Pixel> pixels, Pixel keep, Pixel value);

    // Every texel that the walk touches must lie inside the source.
    Fetch fetchNearest;
    Fetch fetchBilinear;
};

// Plain loops, which define the results.
const RowKernels& ScalarKernels(Arithmetic form);
// Their twins for the widest vectors that the processor has.
const RowKernels& FastKernels(Arithmetic form = ProcessorArithmetic());

}  // namespace velmira
