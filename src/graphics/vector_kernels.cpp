// The vector twins of row_kernels.cpp. Highway compiles this file once for each instruction set.
#include "graphics/row_kernels.h"

// Channels holds two vectors, which sets without a fixed vector size don't allow.
#define HWY_DISABLED_TARGETS (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV)
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes the file named here again for each further instruction set, so this
// has to be the path of this very file.
#define HWY_TARGET_INCLUDE "graphics/vector_kernels.cpp"
#include <hwy/foreach_target.h>
// Must follow foreach_target.h.
#include <hwy/highway.h>

#include <cstring>

// Up to HWY_AFTER_NAMESPACE, functions are compiled for the current instruction set. Lambdas don't
// inherit that, which is why those below carry HWY_ATTR.
HWY_BEFORE_NAMESPACE();
namespace velmira::HWY_NAMESPACE {
namespace {

#if HWY_TARGET == HWY_SCALAR

// This target has a single lane, which can't be divided into channels.
const RowKernels& TargetKernels(Arithmetic form) {
    return ScalarKernels(form);
}

#else

namespace hn = hwy::HWY_NAMESPACE;

constexpr hn::ScalableTag<uint64_t> kPairLanes;
constexpr hn::ScalableTag<uint32_t> kPixelLanes;
constexpr hn::ScalableTag<uint16_t> kWordLanes;
constexpr hn::ScalableTag<uint8_t> kByteLanes;
// Eight with AVX2, for example. As the sets without a fixed vector size are disabled, this is the
// exact number of lanes, and loops may advance by it.
constexpr size_t kLanes = hn::MaxLanes(kPixelLanes);

using Pixels = hn::Vec<decltype(kPixelLanes)>;
using Words = hn::Vec<decltype(kWordLanes)>;

// Pixels with 16 bits for each channel. Every pixel stays in its lane.
struct Channels {
    // Blue is in the low word of a lane and red in the high one; below, green is low and alpha
    // high.
    Words blueRed;
    Words greenAlpha;
};

HWY_INLINE Pixels All(uint32_t value) {
    return hn::Set(kPixelLanes, value);
}

HWY_INLINE Words AllWords(uint16_t value) {
    return hn::Set(kWordLanes, value);
}

// The pixel 0x80FF4020 becomes 0x00FF0020 in blueRed and 0x00800040 in greenAlpha.
HWY_INLINE Channels Split(Pixels pixels) {
    const Words words = hn::BitCast(kWordLanes, pixels);
    return {words & AllWords(0xFF), hn::ShiftRight<8>(words)};
}

// Undoes Split. The words of blueRed must not exceed 255, or they would spill into green and
// alpha.
HWY_INLINE Pixels Join(Channels channels) {
    return hn::BitCast(kPixelLanes, channels.blueRed | hn::ShiftLeft<8>(channels.greenAlpha));
}

// A value of each lane, as a factor for both of its words.
HWY_INLINE Words Twice(Pixels values) {
    // The values must fit into 16 bits: 0x5A becomes 0x005A005A.
    return hn::BitCast(kWordLanes, values | hn::ShiftLeft<16>(values));
}

HWY_INLINE Words AlphaOf(Channels channels) {
    // One byte shuffle copies the alpha of each pixel over its green.
    HWY_ALIGN static constexpr uint8_t kPicks[16] = {2,  3,  2,  3,  6,  7,  6,  7,
                                                     10, 11, 10, 11, 14, 15, 14, 15};
    // Bytes 2 and 3 of a lane are its alpha word. The lookup works within blocks of 16 bytes, so
    // the same picks are loaded into each block.
    const auto bytes = hn::BitCast(kByteLanes, channels.greenAlpha);
    return hn::BitCast(kWordLanes, hn::TableLookupBytes(bytes, hn::LoadDup128(kByteLanes, kPicks)));
}

HWY_INLINE auto IsTransparent(Pixels pixels) {
    return (pixels & All(kAlphaMask)) == hn::Zero(kPixelLanes);
}

// Tests two neighbouring pixels as one 64-bit lane and gives both the same answer, which is true
// if neither has any alpha.
HWY_INLINE auto IsPairTransparent(Pixels pixels) {
    const auto both = hn::BitCast(kPairLanes, pixels & All(kAlphaMask)) == hn::Zero(kPairLanes);
    return hn::MaskFromVec(hn::BitCast(kPixelLanes, hn::VecFromMask(kPairLanes, both)));
}

HWY_INLINE Pixels WithAlphaOf(Pixels colours, Pixels alphas) {
    return (colours & All(kRgbMask)) | (alphas & All(kAlphaMask));
}

// Sums stop at 255, so 200 + 100 gives 255 and doesn't carry into the next channel.
HWY_INLINE Pixels AddChannels(Pixels a, Pixels b) {
    return hn::BitCast(kPixelLanes,
                       hn::SaturatedAdd(hn::BitCast(kByteLanes, a), hn::BitCast(kByteLanes, b)));
}

// Rounds down: 254 gives 0 and 65025, the product of two full channels, gives 255.
HWY_INLINE Words DivideBy255(Words products) {
    // x * 0x8081 >> 23 is x / 255 for every 16-bit x.
    return hn::ShiftRight<7>(hn::MulHigh(products, AllWords(0x8081)));
}

// Multiplies channel by channel. The exact form leaves a channel as it is under a colour of 255,
// but the shifted form computes x * c >> 8, so 255 by 255 gives 254.
template <Arithmetic kForm>
HWY_INLINE Channels Modulate(Channels pixels, Channels colour) {
    if constexpr (kForm == Arithmetic::Shifted) {
        // Shifting the colour instead of the product takes the shift out of the loop.
        return {hn::MulHigh(pixels.blueRed, hn::ShiftLeft<8>(colour.blueRed)),
                hn::MulHigh(pixels.greenAlpha, hn::ShiftLeft<8>(colour.greenAlpha))};
    }
    return {DivideBy255(pixels.blueRed * colour.blueRed),
            DivideBy255(pixels.greenAlpha * colour.greenAlpha)};
}

// The sums of a mix before they are scaled back.
HWY_INLINE Channels Weigh(Channels below, Channels above, Words weight) {
    // For weights from 0 to 255 this is 255 - weight. The two weights then sum to 255, so no sum
    // of products exceeds 65025 and 16 bits are enough.
    const Words rest = weight ^ AllWords(255);
    return {below.blueRed * rest + above.blueRed * weight,
            below.greenAlpha * rest + above.greenAlpha * weight};
}

// With weight 128, 100 below and 200 above sum to 38300, which gives 150 in the exact form and 149
// in the shifted one.
template <Arithmetic kForm>
HWY_INLINE Pixels Mix(Channels below, Channels above, Words weight) {
    const Channels sums = Weigh(below, above, weight);
    if constexpr (kForm == Arithmetic::Shifted) {
        // The upper byte of a green or alpha sum is already where the pixel needs it, so masking
        // replaces a shift down and up again.
        return hn::BitCast(kPixelLanes,
                           hn::ShiftRight<8>(sums.blueRed) | (sums.greenAlpha & AllWords(0xFF00)));
    }
    return Join({DivideBy255(sums.blueRed), DivideBy255(sums.greenAlpha)});
}

// Mixes alpha by the same weight as the colours, whereas TintAndCover adds the two alphas up.
template <Arithmetic kForm>
HWY_INLINE Pixels TintAndMix(Pixels below, Pixels above, Pixels colour) {
    const Channels tinted = Modulate<kForm>(Split(above), Split(colour));
    return Mix<kForm>(Split(below), tinted, AlphaOf(tinted));
}

// The alphas are added and stop at 255, so drawing over a pixel never lowers its alpha.
HWY_INLINE Pixels TintAndCover(Pixels below, Pixels above, Pixels colour) {
    const Channels tinted = Modulate<Arithmetic::Exact>(Split(above), Split(colour));
    return WithAlphaOf(Mix<Arithmetic::Exact>(Split(below), tinted, AlphaOf(tinted)),
                       AddChannels(below, Join(tinted)));
}

template <Arithmetic kForm>
HWY_INLINE Pixels BltBlend(Pixels below, Pixels above, Pixels colour) {
    // In the shifted form a transparent pixel beside a visible one isn't skipped but mixed with
    // weight 0, and that still darkens the destination: 255 * 255 >> 8 is 254. Pairs are counted
    // from the start of the span.
    const auto skipped =
        kForm == Arithmetic::Shifted ? IsPairTransparent(above) : IsTransparent(above);
    return hn::IfThenElse(skipped, below, TintAndMix<kForm>(below, above, colour));
}

template <Arithmetic kForm>
HWY_INLINE Pixels BltFast(Pixels below, Pixels above, Pixels colour) {
    // The result is opaque whatever the alpha of the source. The shifted form even draws
    // transparent pixels, so its callers can't rely on a mask.
    const Pixels tinted = Join(Modulate<kForm>(Split(above), Split(colour))) | All(kAlphaMask);
    if constexpr (kForm == Arithmetic::Shifted) return tinted;
    return hn::IfThenElse(IsTransparent(above), below, tinted);
}

template <Arithmetic kForm>
HWY_INLINE Pixels Blend(Pixels below, Pixels above, Pixels colour) {
    // The exact form needs no mask: with weight 0 a channel becomes x * 255 / 255, which is x, and
    // the alpha grows by 0. The shifted form would lose a step, so it has to skip transparent
    // pixels.
    if constexpr (kForm == Arithmetic::Exact) return TintAndCover(below, above, colour);
    return hn::IfThenElse(IsTransparent(above), below, TintAndMix<kForm>(below, above, colour));
}

// The inversion also reaches pixels under a transparent source, so whole vectors of them must not
// be skipped; the table therefore says Drawn.
template <Arithmetic kForm>
HWY_INLINE Pixels XorBlend(Pixels below, Pixels above, Pixels colour) {
    return Blend<kForm>(below, above, colour) ^ All(kRgbMask);
}

HWY_INLINE Pixels AddBlend(Pixels below, Pixels above, Pixels colour) {
    const Channels tinted = Modulate<Arithmetic::Exact>(Split(above), Split(colour));
    const Words alpha = AlphaOf(tinted);
    // The colours are scaled by their alpha before they are added: 200 at alpha 128 adds 100. This
    // also multiplies alpha by itself, so the next line puts the tinted alpha back.
    const Pixels light = Join(Modulate<Arithmetic::Exact>(tinted, {alpha, alpha}));
    return AddChannels(below, WithAlphaOf(light, Join(tinted)));
}

// Turns the source white and keeps its alpha, so it serves as a stencil through which the plain
// colour is drawn.
HWY_INLINE Pixels OneBlend(Pixels below, Pixels above, Pixels colour) {
    return TintAndCover(below, above | All(kRgbMask), colour);
}

// The grey weights are whole multiples of 2^-26. Their products would overflow 32 bits, so the
// upper and the lower 13 bits are summed apart.
constexpr int kHalfWeightBits = 13;

HWY_INLINE Pixels GreySum(Pixels pixels, int shift) {
    // Picks 13 bits of a weight: the lower ones with shift 0, the upper ones with shift 13. Three
    // products of at most 255 * 8191 then fit easily into 32 bits.
    const auto half = [shift](double weight) {
        const auto whole = static_cast<uint32_t>(weight * (1 << 2 * kHalfWeightBits));
        return whole >> shift & ((1u << kHalfWeightBits) - 1);
    };
    return (pixels & All(0xFF)) * All(half(kBlueInGrey)) +
           (hn::ShiftRight<8>(pixels) & All(0xFF)) * All(half(kGreenInGrey)) +
           (hn::ShiftRight<16>(pixels) & All(0xFF)) * All(half(kRedInGrey));
}

HWY_INLINE Pixels GrayBlend(Pixels below, Pixels above, Pixels colour) {
    // What the lower half has above 13 bits belongs to the upper half. Adding it before the second
    // shift gives the same result as one wide sum.
    const Pixels carry = hn::ShiftRight<kHalfWeightBits>(GreySum(above, 0));
    const Pixels grey = hn::ShiftRight<kHalfWeightBits>(GreySum(above, kHalfWeightBits) + carry);
    // Multiplying by 0x010101 copies the grey value into blue, green and red.
    return TintAndCover(below, WithAlphaOf(grey * All(0x010101), above), colour);
}

// Ignores the destination. A white or black colour makes the result opaque; with others the
// source's alpha stays, as the colour's alpha is set to 255 and a * 255 / 255 is a.
HWY_INLINE Pixels StretchFast(Pixels /*below*/, Pixels above, Pixels colour) {
    const Pixels rgb = colour & All(kRgbMask);
    const auto opaque = hn::Or(rgb == All(kRgbMask), rgb == hn::Zero(kPixelLanes));
    const Channels tinted =
        Modulate<Arithmetic::Exact>(Split(above), Split(colour | All(kAlphaMask)));
    return Join(tinted) | hn::IfThenElseZero(opaque, All(kAlphaMask));
}

// Lanes beyond `count` read as 0 and their memory isn't touched.
HWY_INLINE Pixels LoadSome(const uint32_t* from, size_t count) {
    if (count == kLanes) return hn::LoadU(kPixelLanes, from);
#if HWY_MEM_OPS_MIGHT_FAULT
    // Where a masked load might fault on the lanes it leaves out, the pixels go through a zeroed
    // buffer. A count of 0 is allowed and gives zeros.
    HWY_ALIGN uint32_t lanes[kLanes] = {};
    std::memcpy(lanes, from, count * sizeof *from);
    return hn::Load(kPixelLanes, lanes);
#else
    return hn::MaskedLoad(hn::FirstN(kPixelLanes, count), kPixelLanes, from);
#endif
}

// Pixels beyond `count` keep their values, so the end of a span can be written without harming
// what follows it.
HWY_INLINE void StoreSome(Pixels pixels, Pixel* to, size_t count) {
    if (count == kLanes) return hn::StoreU(pixels, kPixelLanes, to);
#if HWY_MEM_OPS_MIGHT_FAULT
    HWY_ALIGN Pixel lanes[kLanes];
    hn::Store(pixels, kPixelLanes, lanes);
    std::memcpy(to, lanes, count * sizeof *to);
#else
    hn::BlendedStore(pixels, hn::FirstN(kPixelLanes, count), kPixelLanes, to);
#endif
}

// Calls step(at, count) for each whole vector of a run and then for the rest.
template <typename Step>
HWY_INLINE void ForEachVector(size_t length, Step step) {
    size_t at = 0;
    // With eight lanes a length of 11 calls step(0, 8) and step(8, 3). An empty run makes no call.
    for (; at + kLanes <= length; at += kLanes) step(at, kLanes);
    if (at < length) step(at, length - at);
}

// The values of a ramp for one vector of pixels after another.
class RampLanes {
public:
    // Lane i starts at start + i * step. The unsigned sums wrap at 32 bits, which gives the same
    // values as Ramp::At.
    HWY_INLINE explicit RampLanes(Ramp ramp)
        : mValues(All(static_cast<uint32_t>(ramp.start)) +
                  hn::Iota(kPixelLanes, 0) * All(static_cast<uint32_t>(ramp.step))),
          mStep(All(static_cast<uint32_t>(ramp.step) * uint32_t{kLanes})) {}

    // Returns the current values and moves on by a whole vector, so it must be called exactly once
    // for each step of a loop, in order.
    HWY_INLINE Pixels Next() {
        const Pixels values = mValues;
        mValues += mStep;
        return values;
    }

private:
    Pixels mValues;
    Pixels mStep;
};

// Whether a rule leaves the destination alone where the source is transparent.
enum class Transparent { Skipped, Drawn };

template <Pixels (*kRule)(Pixels, Pixels, Pixels), Transparent kTransparent>
HWY_FLATTEN void Apply(std::span<Pixel> below, const Pixel* above, Pixel colour) {
    ForEachVector(below.size(), [=](size_t at, size_t count) HWY_ATTR {
        const Pixels source = LoadSome(above + at, count);
        // The lanes that pad a short vector read as 0 and so count as transparent; they don't
        // stand in the way of this shortcut.
        if (kTransparent == Transparent::Skipped &&
            hn::AllTrue(kPixelLanes, IsTransparent(source))) {
            return;
        }
        StoreSome(kRule(LoadSome(&below[at], count), source, All(colour)), &below[at], count);
    });
}

template <Arithmetic kForm>
HWY_FLATTEN void ShadedBlend(std::span<Pixel> below, const Pixel* above, Pixel colour, Ramp light) {
    RampLanes lights(light);
    ForEachVector(below.size(), [&](size_t at, size_t count) HWY_ATTR {
        // The whole part of the ramp is the level. Its low eight bits alone count, so a ramp
        // should stay within 0 to 255.
        const Words level = Twice(hn::ShiftRight<kFixedShift>(lights.Next()) & All(0xFF));
        // Darkens in the shifted way for both forms, so even level 255 turns a channel of 255 into
        // 254. The colour's own alpha is put back below.
        const Pixels dark = Join(Modulate<Arithmetic::Shifted>(Split(All(colour)), {level, level}));
        StoreSome(Blend<kForm>(LoadSome(&below[at], count), LoadSome(above + at, count),
                               WithAlphaOf(dark, All(colour))),
                  &below[at], count);
    });
}

template <Arithmetic kForm>
HWY_INLINE void MixSome(Pixel* out, const Pixel* from, const Pixel* to, size_t count,
                        Words weight) {
    const Pixels mixed =
        Mix<kForm>(Split(LoadSome(from, count)), Split(LoadSome(to, count)), weight);
    // The mixed alpha is discarded and the result is always opaque.
    StoreSome(mixed | All(kAlphaMask), out, count);
}

// In the exact form weight 0 gives the colours of `from` and 255 those of `to`.
template <Arithmetic kForm>
HWY_FLATTEN void MixAll(std::span<Pixel> out, const Pixel* from, const Pixel* to, int weight) {
    ForEachVector(out.size(), [=](size_t at, size_t count) HWY_ATTR {
        MixSome<kForm>(&out[at], from + at, to + at, count,
                       AllWords(static_cast<uint16_t>(weight)));
    });
}

// Takes a weight from 0 to 255 for each pixel, stored in 32 bits so that weights and pixels fill
// the same lanes.
template <Arithmetic kForm>
HWY_FLATTEN void MixEach(std::span<Pixel> out, const Pixel* from, const Pixel* to,
                         const uint32_t* weights) {
    ForEachVector(out.size(), [=](size_t at, size_t count) HWY_ATTR {
        MixSome<kForm>(&out[at], from + at, to + at, count, Twice(LoadSome(weights + at, count)));
    });
}

// Bits set in `keep` survive and those of `value` are ORed in. With kAlphaMask as `keep`, a value
// without alpha replaces just the colours.
HWY_FLATTEN void Fill(std::span<Pixel> pixels, Pixel keep, Pixel value) {
    ForEachVector(pixels.size(), [=](size_t at, size_t count) HWY_ATTR {
        StoreSome((LoadSome(&pixels[at], count) & All(keep)) | All(value), &pixels[at], count);
    });
}

// Texels are fetched in batches: their places are computed in vectors and then loaded one by one,
// which is faster than gather instructions.
constexpr size_t kBatch = 128;

// Writes whole vectors, so `places` needs room beyond `length` up to the next multiple of kLanes;
// kBatch entries suffice. The shifts are unsigned, so coordinates must not be negative. Row 2 and
// column 5 in a width of 64 give 133.
HWY_INLINE void LocateTexels(uint32_t* places, size_t length, int width, TextureWalk walk) {
    RampLanes u(walk.u);
    RampLanes v(walk.v);
    for (size_t at = 0; at < length; at += kLanes) {
        const Pixels rows = hn::ShiftRight<kFixedShift>(v.Next());
        const Pixels columns = hn::ShiftRight<kFixedShift>(u.Next());
        hn::Store(rows * All(static_cast<uint32_t>(width)) + columns, kPixelLanes, places + at);
    }
}

// Reads without bounds checks, so the walk must stay inside the source for the whole span.
// FetchTexels trims its spans for that.
void FetchNearest(std::span<Pixel> texels, PictureView source, TextureWalk walk) {
    HWY_ALIGN uint32_t places[kBatch];
    for (size_t done = 0; done < texels.size(); done += kBatch) {
        const size_t length = std::min(kBatch, texels.size() - done);
        LocateTexels(places, length, source.size.width, walk.From(done));
#pragma GCC unroll 8
        for (size_t i = 0; i < length; ++i) texels[done + i] = source.pixels[places[i]];
    }
}

// (upper * (255 - fraction) + lower * fraction) >> 16, without leaving 16 bits.
HWY_INLINE Words MixRows(Words upper, Words lower, Words fraction) {
    const Words rest = fraction ^ AllWords(255);
    const Words a = upper * rest;
    const Words b = lower * fraction;
    // Finds the bit that a + b loses: it carries if both top bits are set, or if one is set and
    // the sum's is clear. So 0xC000 + 0x5000 leaves 0x1000 and carries 1.
    const Words carry = hn::ShiftRight<15>((a & b) | hn::AndNot(a + b, a | b));
    return hn::MulHigh(upper, rest) + hn::MulHigh(lower, fraction) + carry;
}

// Weighs each texel against its right neighbour, which follows it in `pairs`.
HWY_INLINE Channels MixColumns(const Pixel* pairs, size_t count, Words fraction) {
    // The pairs take up two vectors. With eight lanes and a count of 5, eight pixels come from the
    // first and two from the second.
    const size_t inFirst = std::min(2 * count, kLanes);
    const Pixels first = LoadSome(pairs, inFirst);
    const Pixels second = LoadSome(pairs + kLanes, 2 * count - inFirst);
    // The even lanes are the texels and the odd ones their right neighbours. The sums stay
    // unscaled, up to 65025, for MixRows to scale once.
    return Weigh(Split(hn::ConcatEven(kPixelLanes, second, first)),
                 Split(hn::ConcatOdd(kPixelLanes, second, first)), fraction);
}

// Keeps the upper eight of the 16 fraction bits, as SampleBilinear does: 0x18000, which is 1.5,
// gives 128.
HWY_INLINE Words FractionOf(Pixels values) {
    return Twice(hn::ShiftRight<8>(values) & All(0xFF));
}

HWY_FLATTEN void FetchBilinear(std::span<Pixel> texels, PictureView source, TextureWalk walk) {
    HWY_ALIGN uint32_t places[kBatch];
    HWY_ALIGN Pixel upperPairs[2 * kBatch];
    HWY_ALIGN Pixel lowerPairs[2 * kBatch];
    const Pixel* upperRows = source.pixels.data();
    // One row further on, so the same place finds the texel below. The walk must therefore keep
    // out of the last row and column.
    const Pixel* lowerRows = upperRows + source.size.width;
    // These ramps run on through all batches without a restart. That works because kBatch is a
    // multiple of kLanes, so a short vector can occur only at the very end.
    RampLanes u(walk.u);
    RampLanes v(walk.v);
    for (size_t done = 0; done < texels.size(); done += kBatch) {
        const size_t length = std::min(kBatch, texels.size() - done);
        LocateTexels(places, length, source.size.width, walk.From(done));
#pragma GCC unroll 4
        for (size_t i = 0; i < length; ++i) {
            const size_t place = places[i];
            // Copies a texel and its right neighbour at once, into the order that MixColumns
            // expects.
            std::memcpy(upperPairs + 2 * i, upperRows + place, 2 * sizeof(Pixel));
            std::memcpy(lowerPairs + 2 * i, lowerRows + place, 2 * sizeof(Pixel));
        }
        ForEachVector(length, [&](size_t at, size_t count) HWY_ATTR {
            const Words fx = FractionOf(u.Next());
            const Words fy = FractionOf(v.Next());
            const Channels upper = MixColumns(upperPairs + 2 * at, count, fx);
            const Channels lower = MixColumns(lowerPairs + 2 * at, count, fx);
            StoreSome(Join({MixRows(upper.blueRed, lower.blueRed, fy),
                            MixRows(upper.greenAlpha, lower.greenAlpha, fy)}),
                      &texels[done + at], count);
        });
    }
}

// The forms differ in the rules that take kForm; the others and the fetches are shared. A rule is
// Skipped where a transparent source has to leave the destination unchanged.
template <Arithmetic kForm>
constexpr RowKernels kKernels{
    .bltBlend = Apply<BltBlend<kForm>, Transparent::Skipped>,
    .bltFast = Apply<BltFast<kForm>, Transparent::Drawn>,
    .blend = Apply<Blend<kForm>, Transparent::Skipped>,
    .xorBlend = Apply<XorBlend<kForm>, Transparent::Drawn>,
    .addBlend = Apply<AddBlend, Transparent::Skipped>,
    .oneBlend = Apply<OneBlend, Transparent::Skipped>,
    .grayBlend = Apply<GrayBlend, Transparent::Skipped>,
    .stretchFast = Apply<StretchFast, Transparent::Drawn>,
    .shadedBlend = ShadedBlend<kForm>,
    .mix = MixAll<kForm>,
    .mixEach = MixEach<kForm>,
    .fill = Fill,
    .fetchNearest = FetchNearest,
    .fetchBilinear = FetchBilinear,
};

const RowKernels& TargetKernels(Arithmetic form) {
    return form == Arithmetic::Shifted ? kKernels<Arithmetic::Shifted>
                                       : kKernels<Arithmetic::Exact>;
}

#endif

}  // namespace
}  // namespace velmira::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace velmira {

// Collects the TargetKernels of the compiled instruction sets in a table. HWY_ONCE lets this part
// through in a single pass, so FastKernels is defined once.
HWY_EXPORT(TargetKernels);

// Picks the best set the processor supports at run time. The choice covers a whole table, so a
// caller can keep the reference and use its kernels row after row.
const RowKernels& FastKernels(Arithmetic form) {
    return HWY_DYNAMIC_DISPATCH(TargetKernels)(form);
}

}  // namespace velmira
#endif
