/*
 * Receives frames through DoRenderSample and copies the newest into a picture when CopyFrame is
 * called. SetMediaType must have created that picture at the size it returns, since a frame of
 * another size is not copied.
 */
#include "media/movie_renderers.h"

#include <algorithm>
#include <utility>

#include "base/trace.h"

namespace velmira {
namespace {

// MPEG-1 gives each side 12 bits; the decoder would take larger pictures of later formats too.
constexpr int kMaxSide = 4095;

}  // namespace

bool FrameHolder::CheckMediaType(Size size) const {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide;
}

void FrameHolder::DoRenderSample(MovieFrame& frame) {
    TRACE_CALL();
    // Swapping avoids a copy of the pixels and hands the previous frame back through the
    // parameter. A frame that was never copied is simply replaced.
    std::swap(mHeld, frame);
    mNewFrame = true;
}

void FrameHolder::CopyNewFrame(CDIBImage& target) {
    // The flag is cleared before the sizes are compared, so a frame that doesn't fit is dropped,
    // not tried again.
    if (!std::exchange(mNewFrame, false) || mHeld.size != target.View().size) return;
    for (int y = 0; y < target.Height(); ++y) {
        std::ranges::copy(mHeld.Row(y), target.Row(y).begin());
    }
}

Size CGrabRenderer::SetMediaType(Size size) {
    TRACE_CALL();
    mOwner.Create(size.width, size.height);
    return size;
}

void CGrabRenderer::CopyFrame() {
    TRACE_CALL();
    CopyNewFrame(mOwner);
}

Size CGrabD3DRenderer::SetMediaType(Size) {
    TRACE_CALL();
    mPicture.Create(kScreenWidth, kScreenHeight);
    return {kScreenWidth, kScreenHeight};
}

void CGrabD3DRenderer::CopyFrame() {
    TRACE_CALL();
    CopyNewFrame(mPicture);
}

void CGrabD3DRenderer::Blt(CDIBImage& image) const {
    TRACE_CALL();
    mPicture.Copy(image);
    // Comes after the copy, so that the image ends up opaque whatever the copy wrote.
    image.FillAlpha(UINT8_MAX);
}

}  // namespace velmira
