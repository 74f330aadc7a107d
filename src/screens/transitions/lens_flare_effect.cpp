#include "screens/transitions/lens_flare_effect.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "graphics/cross_fade.h"

namespace velmira {
namespace {

constexpr int kFlashElement = 0;
constexpr int kFirstReflection = 1;

// Moments of the flare's progress.
constexpr float kFlashBegin = 0.3f;
constexpr float kFlashEnd = 0.6f;
constexpr float kFadeOutBegin = 0.8f;
// How much faster than the flare its flash and its fading out run.
constexpr float kFlashRate = 3.3333333f;
constexpr float kFadeOutRate = 5;

// The chain of reflections, in pixels from the corner and radians below the top edge.
constexpr float kChainStart = 200;
constexpr std::array<float, 11> kReflectionDistances{0,   14,  25,  77,  125, 196,
                                                     231, 240, 246, 291, 297};
constexpr float kChainFirstAngle = 0.03141593f;
constexpr float kChainSweep = kHalfTurn / 4;
// How far out the chain's direction is taken before it is brought back to unit length.
constexpr float kChainReach = 800;

// Rises from 0 to 255 in the first half of the flash and falls back in the second.
int Glow(float phase) {
    constexpr float kSlope = 2 * 255;
    return Truncate<uint8_t>(phase < 0.5f ? phase * kSlope : 255 - (phase - 0.5f) * kSlope);
}

}  // namespace

int LensFlareEffect::InitLensFlare(const LensFlareTransition& flare, const Materials& materials) {
    TRACE_CALL();
    mSprite = materials.sprites.Read(flare.flareSprite);
    mStart = flare.flareStart;
    mEnd = flare.flareEnd;
    mFromRight = flare.side == LensFlareTransition::Side::Right;
    return flare.duration;
}

void LensFlareEffect::DrawLensFlare(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    CrossFade(target, stage.from, stage.to, stage.Share(255), Arithmetic::Exact);
    if (!mSprite) return;
    const float flare = FlareProgress(stage.elapsed);
    if (flare > kFlashBegin && flare < kFlashEnd) DrawFlash(flare, target);
    if (flare > 0) DrawReflections(flare, target);
}

float LensFlareEffect::FlareProgress(int elapsed) const {
    if (elapsed <= mStart || elapsed > mEnd) return 0;
    return static_cast<float>(int64_t{elapsed} - mStart) /
           static_cast<float>(int64_t{mEnd} - mStart);
}

void LensFlareEffect::DrawFlash(float flare, CDIBImage& target) const {
    const float phase = (flare - kFlashBegin) * kFlashRate;
    const int glow = Glow(phase);

    const int left = mSprite->Element(kFlashElement).x;
    const int width = std::min(mSprite->Width() - left, kScreenWidth);
    const int height = std::min(mSprite->Height(), kScreenHeight);
    if (width <= 0) return;
    for (int y = 0; y < height; ++y) {
        const auto flash = mSprite->Row(y).subspan(left);
        const auto row = target.Row(y);
        for (int x = 0; x < width; ++x) {
            const int weight = (AlphaOf(flash[x]) + glow) / 2;
            row[x] = Mix(row[x], flash[x], weight, Arithmetic::Exact) | kAlphaMask;
        }
    }
}

void LensFlareEffect::DrawReflections(float flare, CDIBImage& target) const {
    const float dip = flare * kChainSweep + kChainFirstAngle;
    // A heading counts with y pointing up, the screen's y points down. The rounding of the unit
    // vector puts a centre now and then on another pixel than the plain cosine and sine would.
    const float heading = mFromRight ? dip + kHalfTurn : kFullTurn - dip;
    const CVector along =
        CVector(std::cos(heading) * kChainReach, std::sin(heading) * -kChainReach, 0, 0)
            .Normalize3();
    const float cornerX = mFromRight ? kScreenWidth : 0;
    const int alpha = Truncate<uint8_t>((1 - (flare - kFadeOutBegin) * kFadeOutRate) * 255);

    for (int i = 0; i < std::ssize(kReflectionDistances); ++i) {
        const SpriteElement element = mSprite->Element(kFirstReflection + i);
        if (element.width == 0 || element.height == 0) continue;

        // Reflections further down the chain move and grow faster.
        const float spread = (i * 0.01f + 1.5f) * flare + 0.5f;
        const float scale = (i * 0.03f + 0.5f) * flare + 1.0f;
        const CVector place = along.MulScalar(kReflectionDistances[i]).MulScalar(spread) +
                              along.MulScalar(kChainStart);
        const int x = Truncate(place.x + cornerX);
        const int y = Truncate(place.y);
        const int halfWidth = Truncate(element.width * scale / 2);
        const int halfHeight = Truncate(element.height * scale / 2);

        Quad quad = mSprite->SetVertex(kFirstReflection + i, 0, 0, WithAlpha(kNoTint, alpha));
        quad.corners = UprightCorners(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
        mSprite->StretchBltAddBlend(target, quad);
    }
}

}  // namespace velmira
