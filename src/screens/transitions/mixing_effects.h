#pragma once

#include "graphics/sprite_cache.h"
#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

// The transitions that leave both pictures where they are and choose or mix pixel by pixel.
namespace velmira {

class BltEffect {
public:
    void DrawBlt(const Stage& stage, CDIBImage& target) const;
};

class FadeEffect {
public:
    void DrawFade(const Stage& stage, CDIBImage& target) const;
};

// Draws nothing without a rule image. One that is smaller than the screen is stretched over it.
class AlphaEffect {
public:
    AlphaEffect(const CDIBImage& from, const CDIBImage& to, AlphaTransition::Mode mode,
                SpriteHandle rule, int softness);

    void DrawAlpha(const Stage& stage, CDIBImage& target) const;

private:
    const CDIBImage& Rule() const;
    void DrawTwoStage(const Stage& stage, CDIBImage& target) const;

    AlphaTransition::Mode mMode;
    SpriteHandle mRule;
    int mSoftness;
    CDIBImage mStretchedRule;
    CDIBImage mHalfway;
};

// Draws nothing without a shape image.
class WipeEffect {
public:
    WipeEffect(WipeTransition::Mode mode, SpriteHandle shape);

    void DrawWipe(const Stage& stage, CDIBImage& target) const;

private:
    void DrawThroughShape(const CDIBImage& inside, const CDIBImage& outside, Size size,
                          CDIBImage& target) const;

    WipeTransition::Mode mMode;
    SpriteHandle mShape;
};

}  // namespace velmira
