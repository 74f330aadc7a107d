/*
 * Draws the transitions that cut, fade, mix by the brightness of a rule picture or open and close
 * through a shape. The Init methods store settings, fetch pictures and return the duration; the
 * Draw methods build the frame from the stage, keeping nothing for the next one, so frames may be
 * skipped. AlphaEffect does its costly work, stretching the rule and mixing the halfway picture,
 * once in InitAlpha.
 */
#include "screens/transitions/mixing_effects.h"

#include <algorithm>

#include "base/trace.h"
#include "graphics/cross_fade.h"

namespace velmira {
namespace {

// A wipe's shape ends up half as large again as the screen.
constexpr Size kLargestShape{kScreenWidth * 3 / 2, kScreenHeight * 3 / 2};

// Tabulates one weight per level of the rule, 0 for the old picture and 255 for the new. The
// formulas may run past both ends, as the result is saturated.
template <typename WeightOf>
RuleWeights MakeWeights(WeightOf weightOf) {
    RuleWeights weights;
    for (int level = 0; level < std::ssize(weights); ++level) {
        weights[level] = Saturate<uint8_t>(weightOf(level));
    }
    return weights;
}

RuleWeights HardEdge(const Stage& stage) {
    // Bright parts of the rule change first: at a share of 100 the levels from 155 up show the new
    // picture.
    const int threshold = 255 - stage.Share(255);
    return MakeWeights([=](int level) { return level < threshold ? 0 : 255; });
}

RuleWeights SoftEdge(const Stage& stage, int softness) {
    // A softness of 0 would divide by zero below.
    if (softness == 0) return HardEdge(stage);
    // The front runs softness levels past 255, so that even level 0 has reached full weight at the
    // end.
    const int front = stage.Share(softness + 255);
    // With softness 50 and front 152, level 103 weighs 0, level 128 weighs 127 and level 153
    // weighs 255.
    return MakeWeights([=](int level) { return (level + front - 255) * 255 / softness; });
}

}  // namespace

int BltEffect::InitBlt(const BltTransition& blt, const Materials&) {
    TRACE_CALL();
    return blt.duration;
}

void BltEffect::DrawBlt(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    stage.to.Copy(target);
}

int FadeEffect::InitFade(const FadeTransition& fade, const Materials&) {
    TRACE_CALL();
    return fade.duration;
}

void FadeEffect::DrawFade(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    // Copying makes the last frame exactly the new picture, whatever the mixing rounds.
    if (stage.AtEnd()) {
        stage.to.Copy(target);
    } else {
        CrossFade(target, stage.from, stage.to, stage.Share(255), Arithmetic::Shifted);
    }
}

int AlphaEffect::InitAlpha(const AlphaTransition& alpha, const Materials& materials) {
    TRACE_CALL();
    mMode = alpha.mode;
    mSoftness = std::clamp(alpha.softness, 0, 255);
    mRule = materials.sprites.Read(alpha.ruleImage);
    if (mRule) {
        // PrepareRule reads mMode and mRule, so both must be set by now.
        PrepareRule(materials.from, materials.to);
    } else if (materials.errorRead) {
        materials.errorRead("CDIBOverlap", alpha.ruleImage);
    }
    return alpha.duration;
}

void AlphaEffect::DrawAlpha(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    if (!mRule) return;
    switch (mMode) {
        case AlphaTransition::Mode::TwoStage: DrawTwoStage(stage, target); break;
        case AlphaTransition::Mode::HardEdge:
            MixByRule(target, stage.from, stage.to, Rule(), HardEdge(stage));
            break;
        case AlphaTransition::Mode::SoftEdge:
            MixByRule(target, stage.from, stage.to, Rule(), SoftEdge(stage, mSoftness));
            break;
    }
}

void AlphaEffect::PrepareRule(const CDIBImage& from, const CDIBImage& to) {
    // If either side is too short, both are stretched to the screen.
    if (mRule->Width() < kScreenWidth || mRule->Height() < kScreenHeight) {
        mStretchedRule.Create(kScreenWidth, kScreenHeight);
        mRule->StretchBltCopy(mStretchedRule,
                              mRule->SetStretchVertex(0, 0, kScreenWidth, kScreenHeight, kNoTint));
    }
    // This must follow the stretching, because Rule returns the stretched copy once there is one.
    // The rule's levels serve directly as weights, so bright parts of the halfway picture are
    // mostly new and dark ones mostly old.
    if (mMode == AlphaTransition::Mode::TwoStage) {
        mHalfway.Create(kScreenWidth, kScreenHeight);
        MixByRule(mHalfway, from, to, Rule(), MakeWeights([](int level) { return level; }));
    }
}

const CDIBImage& AlphaEffect::Rule() const {
    // The stretched copy has pixels only if PrepareRule had to make it. The caller must have
    // checked mRule.
    return mStretchedRule.Pixels().empty() ? *mRule : mStretchedRule;
}

void AlphaEffect::DrawTwoStage(const Stage& stage, CDIBImage& target) const {
    // One count covers both halves: 100 is weight 100 from old to halfway, 355 is weight 100 from
    // halfway to new.
    const int weight = stage.Share(2 * 255);
    if (stage.AtEnd()) {
        stage.to.Copy(target);
    } else if (weight < 255) {
        CrossFade(target, stage.from, mHalfway, weight, Arithmetic::Shifted);
    } else {
        CrossFade(target, mHalfway, stage.to, weight - 255, Arithmetic::Shifted);
    }
}

int WipeEffect::InitWipe(const WipeTransition& wipe, const Materials& materials) {
    TRACE_CALL();
    mMode = wipe.mode;
    mShape = materials.sprites.Read(wipe.shapeImage);
    return wipe.duration;
}

void WipeEffect::DrawWipe(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    if (!mShape || mShape->Bounds().IsEmpty()) return;
    const auto [width, height] = kLargestShape;
    switch (mMode) {
        case WipeTransition::Mode::Grow:
            DrawThroughShape(stage.to, stage.from, {stage.Share(width), stage.Share(height)},
                             target);
            break;
        case WipeTransition::Mode::Shrink:
            DrawThroughShape(stage.from, stage.to, {stage.Rest(width), stage.Rest(height)}, target);
            break;
    }
}

void WipeEffect::DrawThroughShape(const CDIBImage& inside, const CDIBImage& outside, Size size,
                                  CDIBImage& target) const {
    outside.Copy(target);

    const int shapeWidth = std::min(mShape->Width(), kScreenWidth);
    const int shapeHeight = std::min(mShape->Height(), kScreenHeight);
    const Point origin{kCentreX - size.width / 2, kCentreY - size.height / 2};
    // For a size of 0 this is empty, so the divisions by the size below are not reached.
    const Rect shown{std::max(origin.x, 0), std::max(origin.y, 0),
                     std::min(origin.x + size.width, kScreenWidth),
                     std::min(origin.y + size.height, kScreenHeight)};

    std::array<int, kScreenWidth> shapeColumns{};
    for (int x = shown.left; x < shown.right; ++x) {
        // The column lookup is the same for all rows, so it is done once. A shape 400 wide drawn
        // 600 wide reads its column 200 at 300 pixels from the origin.
        shapeColumns[x] = (x - origin.x) * shapeWidth / size.width;
    }
    for (int y = shown.top; y < shown.bottom; ++y) {
        const auto shape = mShape->Row((y - origin.y) * shapeHeight / size.height);
        const auto source = inside.Row(y);
        const auto row = target.Row(y);
        for (int x = shown.left; x < shown.right; ++x) {
            // Blue alone decides, and any value but 0 lets the inside picture through whole; there
            // is no soft edge.
            if (BlueOf(shape[shapeColumns[x]]) != 0) row[x] = source[x];
        }
    }
}

}  // namespace velmira
