/*
 * Holds a picture's pixels and dirty region, and does its fills and unscaled block drawing. The
 * block forms reduce their arguments, or a quad, to one extent per axis; DrawBlock clips these to
 * both images and to the target's row clip, then passes each row to a kernel. Create and Release
 * both empty the picture through TakePicture first, so the size and the pixel count agree even
 * after a failure.
 */
#include "graphics/image.h"

#include <cstring>
#include <new>
#include <utility>

#include "base/numeric.h"
#include "base/trace.h"
#include "graphics/row_kernels.h"
#include "resources/processor.h"

namespace velmira {
namespace {

// Limits the area, not either side. At 4 bytes a pixel it comes to 268,435,456 bytes, which fits
// the int of ByteSize.
constexpr int64_t kMaxPixels = int64_t{8192} * 8192;

// One axis of a block: where it lies in the target and in the source, and how long it is.
struct Extent {
    int target = 0;
    int source = 0;
    int length = 0;

    // Cuts the same amount off both positions, so the texels don't shift. With target -3, source
    // 2, length 10, a target size of 5 and a large source, begin is 3 and end 8, which gives
    // target 0, source 5, length 5. A zero or negative length gives an empty extent.
    Extent ClippedTo(int targetSize, int sourceSize) const {
        // In 64 bits, since negating or subtracting an extreme int position would overflow.
        const int64_t begin = std::max({int64_t{0}, -int64_t{target}, -int64_t{source}});
        const int64_t end =
            std::min({int64_t{length}, int64_t{targetSize} - target, int64_t{sourceSize} - source});
        if (begin >= end) return {};
        return {static_cast<int>(target + begin), static_cast<int>(source + begin),
                static_cast<int>(end - begin)};
    }
};

struct Block {
    Extent columns;
    Extent rows;
};

// Texture points are inclusive: u from 8 to 15 makes 8 columns.
Block BlockOf(const Quad& quad) {
    const Corner& corner = quad.corners[kTopLeft];
    const TexturePoint& first = quad.texture[kTopLeft];
    return {{corner.x, first.u, quad.texture[kTopRight].u - first.u + 1},
            {corner.y, first.v, quad.texture[kBottomLeft].v - first.v + 1}};
}

void DrawBlock(const CDIBImage& source, CDIBImage& target, const Block& block,
               RowKernels::Rule rule, Pixel colour) {
    const Extent columns = block.columns.ClippedTo(target.Width(), source.Width());
    const Extent rows = block.rows.ClippedTo(target.Height(), source.Height());
    if (columns.length == 0) return;
    const Rect clip = target.ClipArea();
    // The clip only narrows the range of y, so source rows stay matched: with a clip of top 10 and
    // bottom 20, and 30 rows drawn from row 8, y runs from 2 to 11. An empty row extent puts end
    // at 0 or less, so the loop doesn't run.
    const int end = std::min(rows.length, clip.bottom - rows.target);
    for (int y = std::max(clip.top - rows.target, 0); y < end; ++y) {
        rule({&target.At(columns.target, rows.target + y), static_cast<size_t>(columns.length)},
             source.Row(rows.source + y).data() + columns.source, colour);
    }
}

// FastMemCopy's fence after every row would make a block five times slower.
void CopyRow(std::span<Pixel> below, const Pixel* above, Pixel /*colour*/) {
    std::memmove(below.data(), above, below.size_bytes());
}

}  // namespace

bool CDIBImage::Create(int width, int height) {
    TRACE_CALL();
    TakePicture(CDIBImage());
    const int64_t pixels = int64_t{width} * height;
    if (width < 1 || height < 1 || pixels > kMaxPixels) return false;
    try {
        // The vector is empty by now, so resize makes every pixel 0; pixels left in it would
        // survive.
        mPixels.resize(static_cast<size_t>(pixels));
    } catch (const std::bad_alloc&) {
        return false;
    }
    mWidth = width;
    mHeight = height;
    return true;
}

// Unlike Create, this drops the dirty region and its list too; the row clip and the font stay.
void CDIBImage::Release() {
    TRACE_CALL();
    TakePicture(CDIBImage());
    mRegion.reset();
    mRegionData.reset();
}

void CDIBImage::TakePicture(CDIBImage&& other) {
    mPixels = std::exchange(other.mPixels, {});
    mWidth = std::exchange(other.mWidth, 0);
    mHeight = std::exchange(other.mHeight, 0);
}

bool CDIBImage::CreateRGN() {
    TRACE_CALL();
    mRegion.emplace();
    return true;
}

void CDIBImage::ClearRGN() {
    TRACE_CALL();
    if (mRegion) mRegion->Clear();
}

void CDIBImage::FullRGN() {
    TRACE_CALL();
    if (mRegion) mRegion->Add(Bounds());
}

void CDIBImage::MergeRGN(const Region& region) {
    TRACE_CALL();
    if (mRegion) mRegion->Add(region);
}

void CDIBImage::AddRGN(const Rect& rect) {
    TRACE_CALL();
    if (mRegion) mRegion->Add(rect);
}

void CDIBImage::AddRGN(const Quad& quad) {
    AddRGN(quad.Bounds());
}

// A snapshot: later changes to the region show only after another call, which destroys the list
// handed out before. Without a region the list is empty.
const std::vector<Rect>& CDIBImage::UpdateRegionData() {
    TRACE_CALL();
    return mRegionData.emplace(mRegion ? mRegion->Rects() : std::vector<Rect>{});
}

void CDIBImage::FillFull(Pixel colour) {
    TRACE_CALL();
    FastKernels().fill(mPixels, 0, colour);
}

void CDIBImage::FillBox(Pixel colour, int x, int y, int width, int height) {
    TRACE_CALL();
    // Saturated, so a huge width can't wrap to a negative right edge.
    const Rect box = Intersect({x, y, SaturatingAdd(x, width), SaturatingAdd(y, height)}, Bounds());
    if (box.IsEmpty()) return;
    const auto fill = FastKernels().fill;
    for (int row = box.top; row < box.bottom; ++row) {
        fill({&At(box.left, row), static_cast<size_t>(box.Width())}, 0, colour);
    }
}

void CDIBImage::FillAlpha(int alpha) {
    TRACE_CALL();
    FastKernels().fill(mPixels, kRgbMask, WithAlpha(0, alpha));
}

void CDIBImage::Copy(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width,
                     int height) const {
    TRACE_CALL();
    DrawBlock(*this, target, {{x, sourceX, width}, {y, sourceY, height}}, CopyRow, kNoTint);
}

void CDIBImage::Copy(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawBlock(*this, target, BlockOf(quad), CopyRow, kNoTint);
}

void CDIBImage::Copy(CDIBImage& target) const {
    // With equal widths and no clip, the rows of both line up in memory and go as one run, cut at
    // the shorter picture.
    if (target.mWidth == mWidth && !target.mClip) return Copy(target.Pixels());
    Copy(target, 0, 0, 0, 0, mWidth, mHeight);
}

void CDIBImage::CopyRects(CDIBImage& target, std::span<const Rect> rects) const {
    for (const Rect& rect : rects) {
        // The 1 takes in the edge: left 10 and right 19 copy 10 columns.
        Copy(target, rect.left, rect.top, rect.left, rect.top, rect.Width() + 1, rect.Height() + 1);
    }
}

void CDIBImage::Copy(std::span<Pixel> buffer) const {
    TRACE_CALL();
    buffer = buffer.first(std::min(buffer.size(), mPixels.size()));
    if (buffer.empty() || buffer.data() == mPixels.data()) return;
    FastMemCopy(buffer.data(), mPixels.data(), buffer.size_bytes());
}

void CDIBImage::BltBlend(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width,
                         int height, Pixel colour) const {
    TRACE_CALL();
    DrawBlock(*this, target, {{x, sourceX, width}, {y, sourceY, height}}, FastKernels().bltBlend,
              colour);
}

void CDIBImage::BltBlend(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawBlock(*this, target, BlockOf(quad), FastKernels().bltBlend, quad.colour);
}

void CDIBImage::BltFast(CDIBImage& target, int x, int y, int sourceX, int sourceY, int width,
                        int height, Pixel colour) const {
    TRACE_CALL();
    DrawBlock(*this, target, {{x, sourceX, width}, {y, sourceY, height}}, FastKernels().bltFast,
              colour);
}

void CDIBImage::BltFast(CDIBImage& target, const Quad& quad) const {
    TRACE_CALL();
    DrawBlock(*this, target, BlockOf(quad), FastKernels().bltFast, quad.colour);
}

}  // namespace velmira
