#pragma once

#include <array>
#include <optional>
#include <vector>

#include "graphics/image.h"

namespace velmira {

// The frame that screens draw into. An area reported as changed is redrawn and presented in that
// frame and the next, so that whatever moved away from it is wiped.
class CDIBBackBuffer {
public:
    [[nodiscard]] bool Initialize();
    void Release();

    CDIBImage& Image() { return mImage; }
    const CDIBImage& Image() const { return mImage; }
    // Makes Draw clear the alpha of the whole image first.
    void SetAlphaFlip(bool on) { mAlphaFlip = on; }

    // Here right and bottom are inclusive. Returns the rectangle clamped to the screen, which is
    // what was added.
    Rect AddRGN(const Rect& inclusive);
    void AddRGN(const Quad& quad);
    void FullRGN();

    // Starts the next frame.
    void Move();
    // Lists what changed in this frame or the last, right and bottom exclusive. GetRegionData is
    // that list, or null before the first time.
    const std::vector<Rect>& UpdateRegionData();
    const std::vector<Rect>* GetRegionData() const { return mRegionData ? &*mRegionData : nullptr; }
    // Encloses what changed in this frame or the last; empty when nothing did.
    Rect ChangedBounds() const;
    // Presents what changed in this frame or the last, if anything did.
    void Draw(Surface& surface);

private:
    std::vector<Rect> ChangedRects() const;

    CDIBImage mImage;
    std::array<Region, 2> mRegions;
    size_t mCurrent = 0;
    std::optional<std::vector<Rect>> mRegionData;
    bool mAlphaFlip = false;
};

}  // namespace velmira
