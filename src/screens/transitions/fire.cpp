/*
 * Burns a fire on a grid of heat cells and turns the heat into a picture. Move runs as many 10 ms
 * steps as the time allows, lighting the bottom row and then lifting the heat a row, and paints
 * once at the end; Draw stretches that picture over the target. Initialize stops the fire and
 * resets the base heat, the rectangle and the tint, so SetMove, SetBaseHeat and SetDrawParam
 * belong after it.
 */
#include "screens/transitions/fire.h"

#include <algorithm>
#include <cstdlib>

#include "base/numeric.h"
#include "base/random.h"
#include "base/trace.h"

namespace velmira {
namespace {

constexpr int kStepTime = 10;
constexpr int kDefaultBaseHeat = 10000;
constexpr int kHeatSpread = 1000;
constexpr int kCooling = 7;
// The sum of four cells must fit into an int.
constexpr int kHeatLimit = 1 << 28;
// Reached at heat 767, the end of the palette, when there is no tint.
constexpr int kHottestAlpha = 128;

// The edges of the field, where the flames start or are cut off, are not shown.
constexpr int kMarginX = CDIBFire::kWidth / 10;
constexpr int kMarginY = CDIBFire::kHeight / 10;

}  // namespace

Pixel CDIBFire::PaletteColour(int heat) {
    // The bands fill one after another: heat 300 gives red 255, green 44 and blue 0.
    const auto band = [=](int first) { return std::clamp(heat - first, 0, 255); };
    return Argb(0, band(0), band(256), band(512));
}

bool CDIBFire::Initialize() {
    TRACE_CALL();
    Release();
    if (!Create(kWidth, kHeight)) return false;
    mHeat.assign(kWidth * kHeight, 0);
    mBaseHeat = kDefaultBaseHeat;
    mQuad.SetTexture(kMarginX, kMarginY, kWidth - 2 * kMarginX + 1, kHeight - 2 * kMarginY + 1);
    SetDrawParam(0, 0, kWidth, kHeight, kNoTint, 0, 0, 0);
    return true;
}

void CDIBFire::Release() {
    TRACE_CALL();
    CDIBImage::Release();
    mHeat.clear();
    mRunning = false;
}

void CDIBFire::SetMove(bool on, bool clear) {
    TRACE_CALL();
    // Without a field, as before Initialize or after Release, the fire stays stopped whatever the
    // caller asks.
    mRunning = on && !mHeat.empty();
    if (!clear) return;
    std::ranges::fill(mHeat, 0);
    FillFull(0);
}

void CDIBFire::SetDrawParam(int x, int y, int width, int height, Pixel colour, int tintRed,
                            int tintGreen, int tintBlue) {
    TRACE_CALL();
    mQuad.corners = UprightCorners(x, y, SaturatingAdd(x, width), SaturatingAdd(y, height));
    mQuad.colour = colour;
    mTint = {tintRed, tintGreen, tintBlue};
}

void CDIBFire::SetBaseHeat(int heat) {
    // Four cells of at most 2^28 + 999 add up to little more than 2^30, which an int holds.
    mBaseHeat = std::clamp(heat, -kHeatLimit, kHeatLimit);
}

void CDIBFire::Move(int step) {
    TRACE_CALL();
    if (!mRunning) {
        mUnspentTime = 0;
        return;
    }
    // A step of 25 with nothing left over burns twice and keeps 5.
    for (mUnspentTime += step; mUnspentTime >= kStepTime; mUnspentTime -= kStepTime) {
        Seed();
        Rise();
    }
    Paint();
}

void CDIBFire::Draw(CDIBImage& target) const {
    TRACE_CALL();
    if (mRunning) StretchBltBlend(target, mQuad);
}

int CDIBFire::SeedChance(int) const {
    return kBestChance;
}

void CDIBFire::Seed() {
    const std::span<int> bottom = std::span(mHeat).last(kWidth);
    for (int column = 0; column < kWidth; ++column) {
        const bool lit = Random() % 100 < SeedChance(column);
        // With the default base a lit cell gets 10000 to 10999, far beyond the palette. Unlit
        // cells are cleared, so no heat stays from the step before.
        bottom[column] = lit ? Random() % kHeatSpread + mBaseHeat : 0;
    }
}

// Working from the top down reads each row before it is overwritten.
void CDIBFire::Rise() {
    // Rise leaves the outermost columns and the last two rows unwritten, so the neighbours read at
    // x - 1, x + 1 and y + 1 stay inside the field.
    for (int y = 1; y < kHeight - 1; ++y) {
        int* const above = &mHeat[(y - 1) * kWidth];
        const int* const row = above + kWidth;
        const int* const below = row + kWidth;
        for (int x = 1; x < kWidth - 1; ++x) {
            above[x] = std::max((below[x] + row[x - 1] + row[x + 1] + row[x]) / 4 - kCooling, 0);
        }
    }
}

void CDIBFire::Paint() {
    std::array<Pixel, kPaletteSize> colours;
    for (int heat = 0; heat < kPaletteSize; ++heat) colours[heat] = ColourOf(heat);
    std::ranges::transform(mHeat, Pixels().begin(), [&](int heat) {
        return colours[std::clamp(heat, 0, kPaletteSize - 1)];
    });
}

Pixel CDIBFire::ColourOf(int heat) const {
    const Pixel colour = PaletteColour(heat);
    if (mTint == decltype(mTint){}) {
        return WithAlpha(colour, heat * kHottestAlpha / (kPaletteSize - 1));
    }
    const auto tinted = [](int value, int tint) {
        return Saturate<uint8_t>(int64_t{value} + tint);
    };
    const auto [red, green, blue] = mTint;
    return Argb(255, tinted(RedOf(colour), red), tinted(GreenOf(colour), green),
                tinted(BlueOf(colour), blue));
}

bool CDIBFireEx::Initialize() {
    TRACE_CALL();
    SetHeatSpan(kWidth / 2, kWidth);
    return CDIBFire::Initialize();
}

void CDIBFireEx::SetHeatSpan(int centreColumn, int width) {
    mCentreColumn = centreColumn;
    mHalfSpan = width / 2;
}

int CDIBFireEx::SeedChance(int column) const {
    const int64_t distance = std::abs(int64_t{column} - mCentreColumn);
    // This also catches a half span of 0 before the division.
    if (distance >= mHalfSpan) return 0;
    // With centre 400 and half span 400, column 400 gets 40 percent, column 600 gets 20 and column
    // 0 none.
    return static_cast<int>((mHalfSpan - distance) * kBestChance / mHalfSpan);
}

}  // namespace velmira
