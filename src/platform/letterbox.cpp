/*
 * Works out once where the picture lies in the window, then uses that area for every conversion
 * between the two. Points go from window to picture, changed parts go from picture to window, and
 * pixman scales the pixels. Scale draws just the part that AffectedBy returns, with coordinates
 * relative to the area.
 */
#include "platform/letterbox.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numeric.h"

namespace velmira {
namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// The image refers to the caller's pixels without owning them, so it mustn't outlive them. Pixman
// counts rows in bytes, hence the conversion of the stride.
PixmanImage Wrap(const uint32_t* pixels, Size size, int stride) {
    return {pixman_image_create_bits(PIXMAN_x8r8g8b8, size.width, size.height,
                                     const_cast<uint32_t*>(pixels),
                                     stride * static_cast<int>(sizeof *pixels)),
            pixman_image_unref};
}

// Rounds down for negative positions too, so that a point just outside stays outside: -1 scaled
// from 640 to 320 gives -1, not 0. The product is a double and can't overflow an int.
int Rescale(int position, int from, int to) {
    return Truncate(std::floor(1.0 * position * to / from));
}

}  // namespace

Letterbox::Letterbox(Size picture, Size window) : mPicture(picture), mWindow(window) {
    // Each side is what the other side of the window would allow, cut to the window. A 640x480
    // picture in a 1920x1080 window gets a width of 1440 and a height of 1440 cut to 1080, and its
    // corner is at (240, 0). The lower bound of 1 keeps ToPicture from dividing by zero.
    const int width = std::clamp(Rescale(picture.width, picture.height, window.height), 1,
                                 std::max(window.width, 1));
    const int height = std::clamp(Rescale(picture.height, picture.width, window.width), 1,
                                  std::max(window.height, 1));
    const Point corner{(window.width - width) / 2, (window.height - height) / 2};
    mArea = {corner.x, corner.y, corner.x + width, corner.y + height};
}

Point Letterbox::ToPicture(Point inWindow) const {
    return {Rescale(inWindow.x - mArea.left, mArea.Width(), mPicture.width),
            Rescale(inWindow.y - mArea.top, mArea.Height(), mPicture.height)};
}

Rect Letterbox::AffectedBy(const Rect& changed) const {
    // When scaled, a pixel also colours its neighbours.
    const int reach = Size{mArea.Width(), mArea.Height()} == mPicture ? 0 : 1;
    const auto x = [&](int at, int extra) {
        return std::clamp(mArea.left + Rescale(at, mPicture.width, mArea.Width()) + extra,
                          mArea.left, mArea.right);
    };
    const auto y = [&](int at, int extra) {
        return std::clamp(mArea.top + Rescale(at, mPicture.height, mArea.Height()) + extra,
                          mArea.top, mArea.bottom);
    };
    // The far edges get an extra pixel because Rescale rounds down. At double size, a change from
    // 10 to 20 covers 18 to 43 within the area.
    return {x(changed.left - reach, 0), y(changed.top - reach, 0), x(changed.right + reach, reach),
            y(changed.bottom + reach, reach)};
}

Rect Letterbox::Scale(PictureView picture, const Rect& changed, std::span<uint32_t> window,
                      int stride) const {
    const PixmanImage source = Wrap(picture.pixels.data(), mPicture, mPicture.width);
    const PixmanImage target = Wrap(window.data(), mWindow, stride);
    if (!source || !target) return {};

    pixman_transform_t transform;
    // Pixman maps target positions back to the source, so the factors are picture size over area
    // size.
    pixman_transform_init_scale(&transform,
                                pixman_double_to_fixed(1.0 * mPicture.width / mArea.Width()),
                                pixman_double_to_fixed(1.0 * mPicture.height / mArea.Height()));
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Without this the filter would blend the outermost pixels with transparent ones.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);

    const Rect part = AffectedBy(changed);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, target.get(),
                             part.left - mArea.left, part.top - mArea.top, 0, 0, part.left,
                             part.top, part.Width(), part.Height());
    return part;
}

}  // namespace velmira
