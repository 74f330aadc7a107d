#include "screens/transitions/mixing_effects.h"

#include <algorithm>
#include <utility>

#include "base/trace.h"
#include "graphics/cross_fade.h"

namespace velmira {
namespace {

// A wipe's shape ends up half as large again as the screen.
constexpr Size kLargestShape{kScreenWidth * 3 / 2, kScreenHeight * 3 / 2};

template <typename WeightOf>
RuleWeights MakeWeights(WeightOf weightOf) {
    RuleWeights weights;
    for (int level = 0; level < std::ssize(weights); ++level) {
        weights[level] = Saturate<uint8_t>(weightOf(level));
    }
    return weights;
}

RuleWeights HardEdge(const Stage& stage) {
    const int threshold = 255 - stage.Share(255);
    return MakeWeights([=](int level) { return level < threshold ? 0 : 255; });
}

RuleWeights SoftEdge(const Stage& stage, int softness) {
    if (softness == 0) return HardEdge(stage);
    const int front = stage.Share(softness + 255);
    return MakeWeights([=](int level) { return (level + front - 255) * 255 / softness; });
}

}  // namespace

void BltEffect::DrawBlt(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    stage.to.Copy(target);
}

void FadeEffect::DrawFade(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    if (stage.AtEnd()) {
        stage.to.Copy(target);
    } else {
        CrossFade(target, stage.from, stage.to, stage.Share(255), Arithmetic::Shifted);
    }
}

AlphaEffect::AlphaEffect(const CDIBImage& from, const CDIBImage& to, AlphaTransition::Mode mode,
                         SpriteHandle rule, int softness)
    : mMode(mode), mRule(std::move(rule)), mSoftness(std::clamp(softness, 0, 255)) {
    if (!mRule) return;
    if (mRule->Width() < kScreenWidth || mRule->Height() < kScreenHeight) {
        mStretchedRule.Create(kScreenWidth, kScreenHeight);
        mRule->StretchBltCopy(mStretchedRule,
                              mRule->SetStretchVertex(0, 0, kScreenWidth, kScreenHeight, kNoTint));
    }
    if (mMode == AlphaTransition::Mode::TwoStage) {
        mHalfway.Create(kScreenWidth, kScreenHeight);
        MixByRule(mHalfway, from, to, Rule(), MakeWeights([](int level) { return level; }));
    }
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

const CDIBImage& AlphaEffect::Rule() const {
    return mStretchedRule.Pixels().empty() ? *mRule : mStretchedRule;
}

void AlphaEffect::DrawTwoStage(const Stage& stage, CDIBImage& target) const {
    const int weight = stage.Share(2 * 255);
    if (stage.AtEnd()) {
        stage.to.Copy(target);
    } else if (weight < 255) {
        CrossFade(target, stage.from, mHalfway, weight, Arithmetic::Shifted);
    } else {
        CrossFade(target, mHalfway, stage.to, weight - 255, Arithmetic::Shifted);
    }
}

WipeEffect::WipeEffect(WipeTransition::Mode mode, SpriteHandle shape)
    : mMode(mode), mShape(std::move(shape)) {}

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
    const Rect shown{std::max(origin.x, 0), std::max(origin.y, 0),
                     std::min(origin.x + size.width, kScreenWidth),
                     std::min(origin.y + size.height, kScreenHeight)};

    std::array<int, kScreenWidth> shapeColumns{};
    for (int x = shown.left; x < shown.right; ++x) {
        shapeColumns[x] = (x - origin.x) * shapeWidth / size.width;
    }
    for (int y = shown.top; y < shown.bottom; ++y) {
        const auto shape = mShape->Row((y - origin.y) * shapeHeight / size.height);
        const auto source = inside.Row(y);
        const auto row = target.Row(y);
        for (int x = shown.left; x < shown.right; ++x) {
            if (BlueOf(shape[shapeColumns[x]]) != 0) row[x] = source[x];
        }
    }
}

}  // namespace velmira
