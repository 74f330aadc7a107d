#pragma once

#include <cstdint>
#include <span>

#include "base/geometry.h"

namespace velmira {

// Somebody else's 0xAARRGGBB pixels: rows top-down, without padding.
struct PictureView {
    std::span<const uint32_t> pixels;
    Size size;
};

// Where finished frames go: the game window, or a picture in memory under test.
class Surface {
public:
    virtual ~Surface() = default;

    // Shows these areas of the picture at the same place on the surface, ignoring alpha; the rest
    // of the surface keeps what it showed. The areas lie inside the picture.
    virtual void Present(PictureView picture, std::span<const Rect> areas) = 0;
};

}  // namespace velmira
