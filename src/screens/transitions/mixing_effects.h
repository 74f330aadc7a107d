#pragma once

#include "graphics/sprite_cache.h"
#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

// The transitions that leave both pictures where they are and choose or mix pixel by pixel.
namespace velmira {

class BltEffect {
public:
    int InitBlt(const BltTransition& blt, const Materials& materials);
    void DrawBlt(const Stage& stage, CDIBImage& target) const;
};

class FadeEffect {
public:
    int InitFade(const FadeTransition& fade, const Materials& materials);
    void DrawFade(const Stage& stage, CDIBImage& target) const;
};

// Draws nothing without a rule image. One that is smaller than the screen is stretched over it.
class AlphaEffect {
public:
    int InitAlpha(const AlphaTransition& alpha, const Materials& materials);
    void DrawAlpha(const Stage& stage, CDIBImage& target) const;

private:
    void PrepareRule(const CDIBImage& from, const CDIBImage& to);
    const CDIBImage& Rule() const;
    void DrawTwoStage(const Stage& stage, CDIBImage& target) const;

    AlphaTransition::Mode mMode{};
    SpriteHandle mRule;
    int mSoftness = 0;
    CDIBImage mStretchedRule;
    CDIBImage mHalfway;
};

// Draws nothing without a shape image.
class WipeEffect {
public:
    int InitWipe(const WipeTransition& wipe, const Materials& materials);
    void DrawWipe(const Stage& stage, CDIBImage& target) const;

private:
    void DrawThroughShape(const CDIBImage& inside, const CDIBImage& outside, Size size,
                          CDIBImage& target) const;

    WipeTransition::Mode mMode{};
    SpriteHandle mShape;
};

}  // namespace velmira
