/*
 * Sends the old picture off by zooming or sliding it, with a fading trail behind it, while the new
 * picture fades in on top. InitBlur fills both trails with the old picture, MoveBlur builds the
 * next trail from the previous two, and DrawBlur shows the latest one. MoveBlur must run once per
 * frame, because the trail depends on how often it is called.
 */
#include "screens/transitions/blur_effect.h"

#include <algorithm>

#include "base/trace.h"

namespace velmira {
namespace {

constexpr int kTrailAlpha = 128;
// A transition shorter than a second zooms less in proportion.
constexpr float kZoomPerMillisecond = 0.001f;

// Where the picture is at the end, in screens.
struct Motion {
    int zoom = 0;
    int x = 0;
    int y = 0;
};

Motion MotionOf(BlurTransition::Mode mode) {
    switch (mode) {
        using enum BlurTransition::Mode;
        case Shrink: return {.zoom = -1};
        case Grow: return {.zoom = 1};
        case Left: return {.x = -1};
        case Right: return {.x = 1};
        case Up: return {.y = -1};
        case Down: return {.y = 1};
        case GrowLeft: return {.zoom = 1, .x = -1};
        case GrowRight: return {.zoom = 1, .x = 1};
        case GrowUp: return {.zoom = 1, .y = -1};
        // The remaining mode grows while moving down.
        default: return {.zoom = 1, .y = 1};
    }
}

}  // namespace

int BlurEffect::InitBlur(const BlurTransition& blur, const Materials& materials) {
    TRACE_CALL();
    mMode = blur.mode;
    materials.from.FillAlpha(255);
    materials.to.FillAlpha(255);
    for (CDIBImage& trail : mTrails) {
        trail.Create(kScreenWidth, kScreenHeight);
        // Both trails start out equal, so mCurrent needs no reset when the effect is used again.
        materials.from.Copy(trail);
    }
    return blur.duration;
}

void BlurEffect::MoveBlur(const Stage& stage) {
    TRACE_CALL();
    CDIBImage& next = mTrails[1 - mCurrent];
    // The older trail is overwritten in place: it takes about half of the newer one, so earlier
    // pictures fade step by step.
    BlendWhole(mTrails[mCurrent], next, kTrailAlpha);
    stage.from.StretchBltBlend(next, Placement(stage));
    // Blending may disturb the alpha, and the trail is to be used as an opaque picture.
    next.FillAlpha(255);
    mCurrent = 1 - mCurrent;
}

void BlurEffect::DrawBlur(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    mTrails[mCurrent].Copy(target);
    if (stage.elapsed > 0) BlendWhole(stage.to, target, stage.Share(255));
}

Quad BlurEffect::Placement(const Stage& stage) const {
    const Motion motion = MotionOf(mMode);
    // A Grow of 500 ms ends at 1.5 times the screen size; from 1000 ms on it reaches twice the
    // size, and a Shrink reaches nothing.
    const float zoom = motion.zoom * std::min(stage.duration * kZoomPerMillisecond, 1.0f);
    const int width = kScreenWidth + stage.Share(Truncate(zoom * kScreenWidth));
    const int height = kScreenHeight + stage.Share(Truncate(zoom * kScreenHeight));
    return stage.from.SetStretchVertex(
        (kScreenWidth - width) / 2 + stage.Share(motion.x * kScreenWidth),
        (kScreenHeight - height) / 2 + stage.Share(motion.y * kScreenHeight), width, height,
        WithAlpha(kNoTint, kTrailAlpha - stage.Share(kTrailAlpha)));
}

}  // namespace velmira
