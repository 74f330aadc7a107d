#pragma once

#include <cstdint>
#include <span>

#include "base/geometry.h"
#include "platform/surface.h"

namespace velmira {

// Fits a picture into a window of another size: as large as its aspect allows, and centred.
class Letterbox {
public:
    Letterbox(Size picture, Size window);

    // Where the picture lies in the window.
    const Rect& area() const { return mArea; }
    // Points on the bars around the picture come out beyond its edges.
    Point ToPicture(Point inWindow) const;

    // Scales a changed part of the picture into the window's pixels, whose rows are `stride` pixels
    // apart, and returns the part of those that it wrote. Parts join without seams.
    Rect Scale(PictureView picture, const Rect& changed, std::span<uint32_t> window,
               int stride) const;

private:
    Rect AffectedBy(const Rect& changed) const;

    Size mPicture;
    Size mWindow;
    Rect mArea;
};

}  // namespace velmira
