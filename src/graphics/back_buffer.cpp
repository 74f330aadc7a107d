/*
 * Keeps the frame image and two lists of changed areas, one for the current frame and one for the
 * last. Move swaps them once a frame, areas are added to the current one, and Draw presents the
 * union of both.
 */
#include "graphics/back_buffer.h"

#include "base/trace.h"

namespace velmira {

bool CDIBBackBuffer::Initialize() {
    TRACE_CALL();
    Release();
    return mImage.Create(kScreenWidth, kScreenHeight) && mImage.CreateRGN();
}

void CDIBBackBuffer::Release() {
    TRACE_CALL();
    mImage.Release();
    for (Region& region : mRegions) region.Clear();
    mCurrent = 0;
    mRegionData.reset();
}

Rect CDIBBackBuffer::AddRGN(const Rect& inclusive) {
    TRACE_CALL();
    const auto column = [](int x) { return std::clamp(x, 0, kScreenWidth - 1); };
    const auto row = [](int y) { return std::clamp(y, 0, kScreenHeight - 1); };
    const Rect clamped{column(inclusive.left), row(inclusive.top), column(inclusive.right),
                       row(inclusive.bottom)};
    mRegions[mCurrent].Add({clamped.left, clamped.top, clamped.right + 1, clamped.bottom + 1});
    return clamped;
}

// The bounds are exclusive, but the overload takes inclusive edges and adds the 1 again: a right
// edge of 20 goes in as 19 and is stored as 20.
void CDIBBackBuffer::AddRGN(const Quad& quad) {
    const Rect bounds = quad.Bounds();
    AddRGN(Rect{bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1});
}

void CDIBBackBuffer::FullRGN() {
    TRACE_CALL();
    mRegions[mCurrent].Add(kScreenRect);
}

void CDIBBackBuffer::Move() {
    TRACE_CALL();
    // Switches between 0 and 1. The list cleared is the one from two frames ago; last frame's
    // stays.
    mCurrent ^= 1;
    mRegions[mCurrent].Clear();
}

const std::vector<Rect>& CDIBBackBuffer::UpdateRegionData() {
    TRACE_CALL();
    // The list is replaced on each call, so a reference from an earlier call is no longer valid.
    return mRegionData.emplace(ChangedRects());
}

void CDIBBackBuffer::Draw(Surface& surface) {
    TRACE_CALL();
    if (mImage.Pixels().empty()) return;
    if (mAlphaFlip) mImage.FillAlpha(0);
    const std::vector<Rect> changed = ChangedRects();
    if (!changed.empty()) surface.Present(mImage.View(), changed);
}

Rect CDIBBackBuffer::ChangedBounds() const {
    Rect bounds;
    for (const Rect& rect : ChangedRects()) bounds = Enclosing(bounds, rect);
    return bounds;
}

std::vector<Rect> CDIBBackBuffer::ChangedRects() const {
    Region both;
    for (const Region& region : mRegions) both.Add(region);
    return both.Rects();
}

}  // namespace velmira
