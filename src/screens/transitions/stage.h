#pragma once

#include <cstdint>

#include "base/numeric.h"
#include "graphics/image.h"
#include "resources/vector_math.h"
#include "screens/transitions/effect_math.h"
#include "screens/transitions/overlap.h"

namespace velmira {

inline constexpr int kCentreX = kScreenWidth / 2;
inline constexpr int kCentreY = kScreenHeight / 2;

// What a kind of transition is given when it starts.
struct Materials {
    CDIBImage& from;
    CDIBImage& to;
    CSpriteCache& sprites;
    const CDIBOverlap::ReadErrorHandler& errorRead;
};

// What it is given in each frame. The duration is positive, and the elapsed time lies between 0 and
// the duration.
struct Stage {
    const CDIBImage& from;
    const CDIBImage& to;
    int elapsed = 0;
    int duration = 1;
    int step = 0;  // the frame time, when moving

    bool AtEnd() const { return elapsed >= duration; }
    // 0 to 1.
    float Progress() const { return static_cast<float>(elapsed) / static_cast<float>(duration); }
    // As much of `whole` as has elapsed of the duration, and as much as is left of it.
    int Share(int whole) const { return static_cast<int>(int64_t{elapsed} * whole / duration); }
    int Rest(int whole) const {
        return static_cast<int>(int64_t{duration - elapsed} * whole / duration);
    }
};

inline void BlendWhole(const CDIBImage& picture, CDIBImage& target, int alpha) {
    picture.BltBlend(target, 0, 0, 0, 0, picture.Width(), picture.Height(),
                     WithAlpha(kNoTint, alpha));
}

// View and projection for an eye that looks at the centre of the screen from `distance` before it.
inline CMatrix FrontalView(float distance, float near) {
    CMatrix view;
    view.CreateViewMat({0, 0, -distance, 0}, {}, {0, 1, 0, 0});
    CMatrix projection;
    projection.CreateProjectionMat(kQuarterTurn, distance, near, 1.0f);
    return CMatrix().MulMatrix(view, projection);
}

}  // namespace velmira
