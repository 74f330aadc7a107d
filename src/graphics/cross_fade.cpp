/*
 * Mixes two whole pictures into a third row by row, either with one weight or with a weight per
 * pixel looked up through a rule image. Both paths cover only the rectangle at (0, 0) that all
 * images share, so target pixels beyond it keep their values.
 */
#include "graphics/cross_fade.h"

#include "base/trace.h"
#include "graphics/row_kernels.h"

namespace velmira {
namespace {

Rect SharedArea(const CDIBImage& a, const CDIBImage& b, const CDIBImage& c) {
    return Intersect(Intersect(a.Bounds(), b.Bounds()), c.Bounds());
}

}  // namespace

void CrossFade(CDIBImage& target, const CDIBImage& from, const CDIBImage& to, int weight,
               Arithmetic form) {
    TRACE_CALL();
    const Rect area = SharedArea(target, from, to);
    const auto mix = FastKernels(form).mix;
    for (int y = 0; y < area.bottom; ++y) {
        mix(target.Row(y).first(static_cast<size_t>(area.right)), from.Row(y).data(),
            to.Row(y).data(), std::clamp(weight, 0, 255));
    }
}

void MixByRule(CDIBImage& target, const CDIBImage& from, const CDIBImage& to, const CDIBImage& rule,
               const RuleWeights& weights) {
    TRACE_CALL();
    const Rect area = Intersect(SharedArea(target, from, to), rule.Bounds());
    const auto mixEach = FastKernels(Arithmetic::Exact).mixEach;
    // Reused for every row; its length also bounds the target and rule rows.
    std::vector<uint32_t> rowWeights(static_cast<size_t>(area.right));
    for (int y = 0; y < area.bottom; ++y) {
        // Blue 40 picks weights[40]; a channel can't exceed 255, so the index stays within the
        // table.
        std::ranges::transform(rule.Row(y).first(rowWeights.size()), rowWeights.begin(),
                               [&](Pixel pixel) { return weights[BlueOf(pixel)]; });
        mixEach(target.Row(y).first(rowWeights.size()), from.Row(y).data(), to.Row(y).data(),
                rowWeights.data());
    }
}

}  // namespace velmira
