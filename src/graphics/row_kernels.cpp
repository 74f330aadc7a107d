/*
 * Runs the per-pixel rules over rows and gathers the loops into two constant tables, one for each
 * Arithmetic form. The form is a template argument, so the choice is made once, in ScalarKernels,
 * and not for each pixel. The written span sets the length; the loops don't check the other
 * pointers, which must reach at least as far.
 */
#include "graphics/row_kernels.h"

namespace velmira {
namespace {

template <Pixel (*kRule)(Pixel, Pixel, Pixel)>
void Apply(std::span<Pixel> below, const Pixel* above, Pixel colour) {
    for (size_t i = 0; i < below.size(); ++i) below[i] = kRule(below[i], above[i], colour);
}

template <Pixel (*kRule)(Pixel, Pixel, Pixel, Arithmetic), Arithmetic kForm>
void ApplyInForm(std::span<Pixel> below, const Pixel* above, Pixel colour) {
    for (size_t i = 0; i < below.size(); ++i) below[i] = kRule(below[i], above[i], colour, kForm);
}

template <Arithmetic kForm>
void BltBlend(std::span<Pixel> below, const Pixel* above, Pixel colour) {
    for (size_t i = 0; i < below.size(); ++i) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. In the shifted form a transparent
        // pixel still goes through the rule when its partner isn't transparent. The last pixel of
        // an odd run has no partner: in a run of 5, index 4 would pair with 5, so the size test
        // must come before above[partner] is read.
        const size_t partner = i ^ 1;
        const bool paired = kForm == Arithmetic::Shifted && partner < below.size();
        if (AlphaOf(above[i]) != 0 || (paired && AlphaOf(above[partner]) != 0)) {
            below[i] = PixelBltBlend(below[i], above[i], colour, kForm);
        }
    }
}

void StretchFast(std::span<Pixel> below, const Pixel* above, Pixel colour) {
    for (size_t i = 0; i < below.size(); ++i) below[i] = PixelStretchFast(above[i], colour);
}

template <Arithmetic kForm>
void ShadedBlend(std::span<Pixel> below, const Pixel* above, Pixel colour, Ramp light) {
    for (size_t i = 0; i < below.size(); ++i) {
        // The ramp counts from the start of this run, so a caller that splits a row must advance
        // it for each part.
        below[i] = PixelBlend(below[i], above[i], Shade(colour, light.WholeAt(i)), kForm);
    }
}

template <Arithmetic kForm>
void MixAll(std::span<Pixel> out, const Pixel* from, const Pixel* to, int weight) {
    for (size_t i = 0; i < out.size(); ++i) {
        // The mask sets the alpha bits whatever Mix leaves in them.
        out[i] = Mix(from[i], to[i], weight, kForm) | kAlphaMask;
    }
}

template <Arithmetic kForm>
void MixEach(std::span<Pixel> out, const Pixel* from, const Pixel* to, const uint32_t* weights) {
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = Mix(from[i], to[i], static_cast<int>(weights[i]), kForm) | kAlphaMask;
    }
}

void Fill(std::span<Pixel> pixels, Pixel keep, Pixel value) {
    for (Pixel& pixel : pixels) pixel = (pixel & keep) | value;
}

void FetchNearest(std::span<Pixel> texels, PictureView source, TextureWalk walk) {
    for (size_t i = 0; i < texels.size(); ++i) {
        // Rows lie end to end: at width 64, texel (5, 2) is at 2 * 64 + 5 = 133. Nothing is
        // clamped here.
        const int at = walk.v.WholeAt(i) * source.size.width + walk.u.WholeAt(i);
        texels[i] = source.pixels[static_cast<size_t>(at)];
    }
}

void FetchBilinear(std::span<Pixel> texels, PictureView source, TextureWalk walk) {
    const auto& [u, v] = walk;
    for (size_t i = 0; i < texels.size(); ++i) {
        texels[i] = SampleBilinear(source, u.At(i), v.At(i), u.WholeAt(i), v.WholeAt(i));
    }
}

// Rules without an Arithmetic parameter fill the same entries in both tables.
template <Arithmetic kForm>
constexpr RowKernels kKernels{
    .bltBlend = BltBlend<kForm>,
    .bltFast = ApplyInForm<PixelBltFast, kForm>,
    .blend = ApplyInForm<PixelBlend, kForm>,
    .xorBlend = ApplyInForm<PixelXorBlend, kForm>,
    .addBlend = Apply<PixelAddBlend>,
    .oneBlend = Apply<PixelOneBlend>,
    .grayBlend = Apply<PixelGrayBlend>,
    .stretchFast = StretchFast,
    .shadedBlend = ShadedBlend<kForm>,
    .mix = MixAll<kForm>,
    .mixEach = MixEach<kForm>,
    .fill = Fill,
    .fetchNearest = FetchNearest,
    .fetchBilinear = FetchBilinear,
};

}  // namespace

const RowKernels& ScalarKernels(Arithmetic form) {
    return form == Arithmetic::Shifted ? kKernels<Arithmetic::Shifted>
                                       : kKernels<Arithmetic::Exact>;
}

}  // namespace velmira
