/*
 * Pins down the arithmetic of single pixels and then holds the vector code to it. A table gives
 * the result of the drawing rules in an exact form, which divides by 255, and in a shifted form,
 * which divides by 256 and so comes out slightly darker. Cross-fades are checked in the same two
 * forms. The last tests run scalar and vector kernels on equal noise for every instruction set
 * available and require identical rows, including the pixels around the run.
 */
#include <hwy/targets.h>

#include <random>

#include "graphics/cross_fade.h"
#include "graphics/row_kernels.h"
#include "resources/processor.h"
#include "support/pictures.h"

namespace velmira {
namespace {

constexpr Pixel kBelow = 0x4020F060;
constexpr Pixel kAbove = 0xC8E09A37;
// The colour of the pixel above with alpha 0, to show which rules look at alpha and which use the
// colour regardless.
constexpr Pixel kClear = 0x00E09A37;
constexpr Pixel kTint = 0xB4FF80C0;
constexpr Pixel kWhite = 0xFFFFFFFF;

using Operation = void (*)(const CDIBImage& source, CDIBImage& target, const Quad& quad);

// The type of the template parameter picks the overload that takes a quad; BltBlend, for one, also
// has a form with coordinates.
template <void (CDIBImage::*kDraw)(CDIBImage&, const Quad&) const>
void Call(const CDIBImage& source, CDIBImage& target, const Quad& quad) {
    (source.*kDraw)(target, quad);
}

// A member pointer carries no default arguments, so the last one has to be passed here. False asks
// for the nearest texel.
template <void (CDIBImage::*kDraw)(CDIBImage&, const Quad&, bool) const>
void Nearest(const CDIBImage& source, CDIBImage& target, const Quad& quad) {
    (source.*kDraw)(target, quad, false);
}

// For "blt" the weight is 200 * 180 / 255 = 141, and red becomes (32 * 114 + 224 * 141) / 255 =
// 138, or 0x8A. Shifted, the weight is 140 and red ends at 136, or 0x88. "blt" mixes alpha like a
// colour, while exact "blend" adds it: 64 + 141 = 205, or 0xCD.
TEST(PixelRules, GiveTheseValuesInTheExactAndInTheShiftedForm) {
    const Operation bltBlend = Call<&CDIBImage::BltBlend>;
    const Operation bltFast = Call<&CDIBImage::BltFast>;
    const Operation blend = Nearest<&CDIBImage::StretchBltBlend>;
    const Operation fast = Nearest<&CDIBImage::StretchBltFast>;
    const Operation invert = Call<&CDIBImage::StretchBltXorBlend>;
    const Operation add = Call<&CDIBImage::StretchBltAddBlend>;
    const Operation one = Call<&CDIBImage::StretchBltOneBlend>;
    const Operation gray = Call<&CDIBImage::StretchBltGrayBlend>;
    // Some rows fix special cases. Shifted "blt white" loses a little in each step: 255 * 255 >> 8
    // is 254, and 254 * 254 >> 8 is 252. "fast" with a white or black tint gives an opaque pixel
    // whatever the alpha above. "xor" blends first and then inverts the colour, so even a clear
    // pixel inverts what is below. "add" stops at 255.
    const struct {
        const char* name;
        Operation draw;
        Pixel below, above, colour, exact, shifted;
    } cases[] = {
        {"blt", bltBlend, kBelow, kAbove, kTint, 0x6A8A9541, 0x69889541},
        {"blt white", bltBlend, 0, kWhite, kNoTint, kWhite, 0xFCFCFCFC},
        {"blt clear", bltBlend, kBelow, kClear, kNoTint, kBelow, kBelow},
        {"blt colour 0", bltBlend, kBelow, kAbove, 0, kBelow, 0x3F1FEF5F},
        {"blt fast", bltFast, kBelow, kAbove, kTint, 0xFFE04D29, 0xFFDF4D29},
        {"blt fast clear", bltFast, kBelow, kClear, 0, kBelow, kOpaqueBlack},
        {"blend", blend, kBelow, kAbove, kTint, 0xCD8A9541, 0x69889541},
        {"blend clear", blend, kBelow, kClear, kTint, kBelow, kBelow},
        {"fast", fast, kBelow, kAbove, kTint, 0xC8E04D29, 0xC8E04D29},
        {"fast white", fast, kBelow, kClear, 0x00FFFFFF, 0xFFE09A37, 0xFFE09A37},
        {"fast black", fast, kBelow, kAbove, 0x80000000, kOpaqueBlack, kOpaqueBlack},
        {"xor", invert, kBelow, kAbove, kTint, 0xCD756ABE, 0x69776ABE},
        {"xor clear", invert, kBelow, kClear, kTint, 0x40DF0F9F, 0x40DF0F9F},
        {"add", add, kBelow, kAbove, kTint, 0xCD9BFF76, 0xCD9BFF76},
        {"add half", add, 0x90646464, 0x80C8C8C8, kNoTint, 0xFFC8C8C8, 0xFFC8C8C8},
        {"one", one, kBelow, kAbove, kTint, 0xCD9BB295, 0xCD9BB295},
        {"gray", gray, kBelow, kAbove, kTint, 0xCD68986E, 0xCD68986E},
        {"gray white", gray, 0, kWhite, kNoTint, 0xFFFEFEFE, 0xFFFEFEFE},
    };
    for (const auto& each : cases) {
        for (const bool mmx : {false, true}) {
            // Made anew in each pass and alive during the draw, so that the drawing code picks the
            // form under test.
            const ForcedMMX processor(mmx);
            const auto target = SolidPicture(1, 1, each.below);
            each.draw(*SolidPicture(1, 1, each.above), *target,
                      CDIBImage::SetVertex(0, 0, 0, 0, 1, 1, each.colour));
            EXPECT_EQ(target->At(0, 0), mmx ? each.shifted : each.exact)
                << each.name << (mmx ? ", shifted" : ", exact");
        }
    }
}

TEST(PixelRules, ShiftedBltBlendDarkensATransparentPixelThatIsPairedWithAVisibleOne) {
    // Pairs count from the first pixel that clipping leaves, so the first here is not part of one.
    const Pixel row[] = {kWhite, 0, kWhite, 0, 0, kWhite, 0, 0};
    const auto source = MakePicture(8, 1, [&](int x, int) { return row[x]; });
    for (const bool mmx : {false, true}) {
        const ForcedMMX processor(mmx);
        const auto target = SolidPicture(7, 1, kBelow);
        source->BltBlend(*target, -1, 0, 0, 0, 8, 1, kNoTint);
        for (const int paired : {0, 5}) EXPECT_EQ(target->At(paired, 0), mmx ? 0x3F1FEF5F : kBelow);
        for (const int alone : {2, 3, 6}) EXPECT_EQ(target->At(alone, 0), kBelow);
    }
}

TEST(CrossFade, MixesTheSharedAreaByOneWeightOrByARuleImage) {
    const auto from = SolidPicture(3, 1, 0x00FF0064);
    const auto to = SolidPicture(4, 2, 0x0000FFC8);
    const auto target = SolidPicture(4, 1, 0);

    // The weight belongs to the second picture. Blue is 100 * 127 + 200 * 128 = 38300, which gives
    // 149 when shifted by 8 and 150 when divided by 255. The result is opaque although both
    // pictures have alpha 0.
    CrossFade(*target, *from, *to, 128, Arithmetic::Shifted);
    EXPECT_EQ(target->At(2, 0), 0xFF7E7F95);
    CrossFade(*target, *from, *to, 128, Arithmetic::Exact);
    EXPECT_EQ(target->At(2, 0), 0xFF7F8096);

    // Blue of the rule picture is the index into the weights, so the three pixels take 255, 0 and
    // 128: all of the second picture, all of the first, and a mix. The other channels are constant
    // and would give one weight everywhere. The fourth target pixel lies outside the smaller
    // pictures and stays 0.
    const auto rule = MakePicture(3, 1, [](int x, int) { return Argb(9, 9, 9, x); });
    MixByRule(*target, *from, *to, *rule, {255, 0, 128});
    EXPECT_EQ(std::vector(target->Pixels().begin(), target->Pixels().end()),
              (std::vector<Pixel>{0xFF00FFC8, 0xFFFF0064, 0xFF7F8096, 0}));
}

// Compares the kernels chosen for each instruction set with the scalar ones. The fixed seed makes
// a failure repeatable.
class VectorKernels : public testing::Test {
protected:
    using Job = std::function<void(const RowKernels& kernels, std::span<Pixel> run)>;

    // The choice of instruction sets is global in Highway. Passing 0 removes the override, which
    // would otherwise reach later tests.
    ~VectorKernels() override { hwy::SetSupportedTargetsForTest(0); }

    // The run lies at an odd place in a longer row, whose other pixels must stay as they are.
    void ExpectSameAsScalar(size_t length, const Job& job) {
        for (const Arithmetic form : {Arithmetic::Exact, Arithmetic::Shifted}) {
            const auto paint = [&](const RowKernels& kernels) {
                // Each run works on a fresh copy, and the whole row is returned, so a write before
                // or after the run makes the comparison fail.
                std::vector<Pixel> row(mBelow->Row(0).begin(), mBelow->Row(0).end());
                job(kernels, std::span(row).subspan(3, length));
                return row;
            };
            const std::vector<Pixel> expected = paint(ScalarKernels(form));
            for (const int64_t target : mTargets) {
                // Must come before FastKernels is called, so that the kernels are chosen for this
                // target.
                hwy::SetSupportedTargetsForTest(target);
                // A failure leaves only this helper; the calling test goes on with its next job.
                ASSERT_EQ(paint(FastKernels(form)), expected)
                    << hwy::TargetName(target) << ", length " << length;
            }
        }
    }

    int Below(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(limit)); }

    // Stays between 0 and just under `limit` for that many pixels.
    Ramp RandomRamp(int limit, size_t length) {
        const int start = Below(limit << kFixedShift);
        // The step leads towards a second random point below the limit. Dividing by length + 1
        // keeps the last pixel short of it, and avoids a division by zero for an empty run.
        return {start, (Below(limit << kFixedShift) - start) / static_cast<int>(length + 1)};
    }

    // Includes an empty run and lengths on both sides of 16 and 128, where vector loops tend to
    // hand over to their remainder. The longest, placed at 3, still fits the row of 340.
    static constexpr size_t kLengths[] = {0, 1, 2, 3, 5, 8, 15, 16, 17, 33, 127, 128, 129, 301};

    // Read before a test overrides the targets, so it lists what was both compiled and is
    // supported by this processor.
    const std::vector<int64_t> mTargets = hwy::SupportedAndGeneratedTargets();
    const std::unique_ptr<CDIBImage> mBelow = NoisePicture(340, 1, 1);
    std::mt19937 mRandom{7};
};

TEST_F(VectorKernels, BlendLikeTheScalarRulesOnEveryInstructionSet) {
    for (const size_t length : kLengths) {
        for (const Pixel colour :
             {kNoTint, 0u, kTint, 0x80FFFFFFu, kOpaqueBlack, Pixel(mRandom())}) {
            // Exactly as long as the run, for the address sanitizer to watch, and with a stretch
            // that is wholly transparent.
            std::vector<Pixel> above(length);
            NoisePicture(340, 1, static_cast<unsigned>(mRandom()))->Copy(above);
            // Takes effect only for runs longer than 40; from 127 on the clear stretch has its
            // full 50 pixels.
            for (size_t i = 40; i < std::min<size_t>(length, 90); ++i) above[i] &= kRgbMask;
            std::vector<uint32_t> weights(length);
            std::ranges::generate(weights, [&] { return Below(256); });
            const Ramp light = RandomRamp(256, length);

            for (const auto rule :
                 {&RowKernels::bltBlend, &RowKernels::bltFast, &RowKernels::blend,
                  &RowKernels::xorBlend, &RowKernels::addBlend, &RowKernels::oneBlend,
                  &RowKernels::grayBlend, &RowKernels::stretchFast}) {
                ExpectSameAsScalar(length, [&](auto& kernels, auto run) {
                    (kernels.*rule)(run, above.data(), colour);
                });
            }
            // Both mixes read the run they write to, so these also check that a kernel may work in
            // place.
            const Job jobs[] = {
                [&](auto& k, auto run) { k.shadedBlend(run, above.data(), colour, light); },
                [&](auto& k, auto run) { k.mix(run, run.data(), above.data(), BlueOf(colour)); },
                [&](auto& k, auto run) {
                    k.mixEach(run, run.data(), above.data(), weights.data());
                },
                [&](auto& k, auto run) { k.fill(run, kRgbMask, colour); },
            };
            for (const Job& job : jobs) ExpectSameAsScalar(length, job);
        }
    }
}

TEST_F(VectorKernels, SampleLikeTheScalarRulesOnEveryInstructionSet) {
    const auto source = NoisePicture(61, 47, 2);
    for (const size_t length : kLengths) {
        for (int round = 0; round < 20; ++round) {
            // The limits are one less than the source size. The whole part of a position is thus
            // at most 59 and 45, and the right and lower neighbours that bilinear sampling reads
            // still exist.
            const TextureWalk walk{RandomRamp(60, length), RandomRamp(46, length)};
            for (const auto fetch : {&RowKernels::fetchNearest, &RowKernels::fetchBilinear}) {
                ExpectSameAsScalar(length, [&](auto& kernels, auto run) {
                    (kernels.*fetch)(run, source->View(), walk);
                });
            }
        }
    }
}

}  // namespace
}  // namespace velmira
