#pragma once

#include "graphics/sprite_cache.h"
#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

namespace velmira {

// A plain cross-fade when it has no sprite. The flash covers as much of the screen as the sprite
// does, and reflections that the sprite lacks are left out.
class LensFlareEffect {
public:
    int InitLensFlare(const LensFlareTransition& flare, const Materials& materials);
    void DrawLensFlare(const Stage& stage, CDIBImage& target) const;

private:
    // 0 to 1 between the flare's start and end, and 0 at other times.
    float FlareProgress(int elapsed) const;
    void DrawFlash(float flare, CDIBImage& target) const;
    void DrawReflections(float flare, CDIBImage& target) const;

    SpriteHandle mSprite;
    int mStart = 0;
    int mEnd = 0;
    bool mFromRight = false;
};

}  // namespace velmira
