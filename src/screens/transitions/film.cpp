/*
 * Makes a flickering old-film picture out of one still image. MakeAnmCell renders several
 * differently damaged copies, stacked from top to bottom in the film's own image, and Move picks
 * one at random each time for Draw to show. Initialize must succeed first, since mCells stays 0
 * otherwise and both MakeAnmCell and Move then do nothing. The damage comes from the shared random
 * generator, so the number and order of draws are part of the result.
 */
#include "screens/transitions/film.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "base/trace.h"
#include "graphics/sprite.h"
#include "screens/transitions/stage.h"

namespace velmira {
namespace {

constexpr Size kGhostOffset{5, 10};
constexpr Pixel kGhostColour = 0x40FFFFFF;

constexpr int kMostNoisePasses = 4;
constexpr int kNoisePercent = 5;
constexpr Pixel kSpeck = 0xFFFFFFFF;
constexpr int kNoiseAlpha = 0x20;
constexpr int kNoiseBlock = 512;

constexpr int kScratchElements = 3;
constexpr int kWideScratchPercent = 20;

void AddGhost(CDIBImage& frame, const CDIBImage& source) {
    // The ghost is shifted to a random point on an ellipse: angle 0 moves it 5 pixels right, a
    // quarter turn 10 pixels down.
    const float angle = RandomFraction() * kFullTurn;
    source.StretchBltBlend(frame,
                           source.SetStretchVertex(Truncate(std::cos(angle) * kGhostOffset.width),
                                                   Truncate(std::sin(angle) * kGhostOffset.height),
                                                   frame.Width(), frame.Height(), kGhostColour));
}

constexpr Pixel Speck(int draw) {
    // Remainders 0 to 4 out of 100 make a speck, which is 5 percent of the pixels.
    return draw % 100 < kNoisePercent ? kSpeck : 0;
}

// One draw for each pixel, in order. A block of draws is mapped between two local arrays: their
// fixed length and separate storage let the compiler map several pixels at a time.
void FillNoise(std::span<Pixel> pixels) {
    std::array<uint16_t, kNoiseBlock> draws;
    std::array<Pixel, kNoiseBlock> specks;
    size_t done = 0;
    for (; pixels.size() - done >= kNoiseBlock; done += kNoiseBlock) {
        RandomFill(draws);
        std::ranges::transform(draws, specks.begin(), Speck);
        std::ranges::copy(specks, pixels.begin() + done);
    }
    // The rest that fills no block is drawn singly: 1300 pixels take two blocks of 512 and then
    // 276 single draws.
    for (Pixel& pixel : pixels.subspan(done)) pixel = Speck(Random());
}

void AddNoise(CDIBImage& frame, CDIBImage& noise) {
    // The remainder by 5 gives 0 to 4 passes, so some cells get no noise. Each pass draws a new
    // pattern.
    for (int passes = Random() % (kMostNoisePasses + 1); passes > 0; --passes) {
        FillNoise(noise.Pixels());
        BlendWhole(noise, frame, kNoiseAlpha);
    }
}

int RandomPlace(int length, int room) {
    // A length that fills the room returns early, which avoids a remainder by zero and uses no
    // draw. A length of 10 in a room of 640 gives 0 to 629.
    return length >= room ? 0 : Random() % (room - length);
}

// A scratch runs down the whole frame; now and then it is widened in proportion too.
void AddScratch(CDIBImage& frame, const CDIBSprite& scratches) {
    const int index = Random() % kScratchElements;
    // Two draws go unused; without them a seed would give other frames.
    Random();
    Random();
    const SpriteElement element = scratches.Element(index);
    // An element without height would divide by zero below. The three draws above have been used
    // by then.
    if (element.height == 0) return;

    const float scale = static_cast<float>(frame.Height()) / element.height;
    const bool wide = Random() % 100 < kWideScratchPercent;
    // An element 4 wide and 240 high in a frame of 480 has a scale of 2, so it is drawn 8 wide
    // when widened and 4 wide otherwise.
    const int width = Truncate<int16_t>(wide ? element.width * scale : element.width);
    const int height = Truncate(scale * element.height);
    const int x = RandomPlace(width, frame.Width());
    const int y = RandomPlace(height, frame.Height());
    scratches.StretchBltBlend(frame,
                              scratches.SetStretchVertex(index, x, y, width, height, kNoTint));
}

void AddSilhouette(CDIBImage& frame, const CDIBSprite& overlay) {
    overlay.StretchBltBlend(
        frame, overlay.SetStretchVertex(0, 0, 0, frame.Width(), frame.Height(), kOpaqueBlack));
}

}  // namespace

bool CDIBFilm::Initialize(int width, int height, int cells, const CDIBSprite* overlay,
                          const CDIBSprite* scratches) {
    TRACE_CALL();
    Release();
    // The product is formed in 64 bits and saturated, so a huge film asks Create for the largest
    // int and not for a wrapped, smaller height.
    if (cells < 1 || !Create(width, Saturate<int>(int64_t{height} * cells))) return false;
    mCells = cells;
    // The film keeps plain pointers, so both sprites must live until the last MakeAnmCell. Either
    // may be null, and its layer is then left out.
    mOverlay = overlay;
    mScratches = scratches;
    return true;
}

void CDIBFilm::Release() {
    TRACE_CALL();
    CDIBImage::Release();
    mCells = 0;
    // The quad refers to a cell of the released image, so it goes too, and Draw shows nothing
    // until the next Move.
    mShown.reset();
}

void CDIBFilm::MakeAnmCell(const CDIBImage& source) {
    TRACE_CALL();
    if (mCells == 0) return;
    const int height = Height() / mCells;
    CDIBImage frame;
    CDIBImage noise;
    if (!frame.Create(Width(), height) || !noise.Create(Width(), height)) return;

    for (int cell = 0; cell < mCells; ++cell) {
        // The copy covers the whole frame, so nothing of the previous cell remains. The silhouette
        // goes on last and lies over all the other damage.
        source.StretchBltCopy(frame, source.SetStretchVertex(0, 0, Width(), height, kNoTint));
        AddGhost(frame, source);
        AddNoise(frame, noise);
        if (mScratches) AddScratch(frame, *mScratches);
        if (mOverlay) AddSilhouette(frame, *mOverlay);
        frame.Copy(*this, 0, cell * height, 0, 0, Width(), height);
    }
    FillAlpha(255);
}

void CDIBFilm::SetMove(bool on) {
    TRACE_CALL();
    mRunning = on;
}

void CDIBFilm::SetDrawParam(int x, int y, int width, int height, Pixel colour) {
    TRACE_CALL();
    // These values reach the screen with the next Move, which builds the quad.
    mDrawOrigin = {x, y};
    mDrawSize = {width, height};
    mColour = colour;
}

void CDIBFilm::Move() {
    TRACE_CALL();
    if (!mRunning || mCells == 0) return;
    const int height = Height() / mCells;
    // The same cell may come up twice running. With 4 cells of height 480, cell 2 starts at row
    // 960.
    const int cell = Random() % mCells;
    // A width or height of 0 crosses the corners over, and such a quad still covers two lines: the
    // film squeezed to nothing ends as a faint streak.
    mShown = SetVertex(0, 0, 0, cell * height, Width(), height, mColour);
    mShown->SetCorners(mDrawOrigin.x, mDrawOrigin.y, mDrawSize.width, mDrawSize.height);
}

void CDIBFilm::Draw(CDIBImage& target) const {
    TRACE_CALL();
    if (mRunning && mShown) StretchBltBlend(target, *mShown);
}

}  // namespace velmira
