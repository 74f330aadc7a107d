#include "platform/cursor_timeline.h"

#include <algorithm>
#include <utility>

namespace velmira {
namespace {

// A jiffy is 50/3 milliseconds.
constexpr uint64_t kMillisecondsPerThreeJiffies = 50;
// Longer steps would outlast what differences of the clock can tell.
constexpr uint32_t kLongestStep = (uint32_t{1} << 31) / kMillisecondsPerThreeJiffies * 3;

uint64_t JiffiesIn(uint32_t milliseconds) {
    return milliseconds * uint64_t{3} / kMillisecondsPerThreeJiffies;
}

// Rounded up, so that a step never begins early.
uint64_t MillisecondsIn(uint64_t jiffies) {
    return (jiffies * kMillisecondsPerThreeJiffies + 2) / 3;
}

}  // namespace

CursorTimeline::CursorTimeline(std::vector<Step> steps) : mSteps(std::move(steps)) {
    uint64_t end = 0;
    for (const Step& step : mSteps) {
        end += std::clamp<uint32_t>(step.jiffies, 1, kLongestStep);
        mEnds.push_back(end);
    }
}

CursorTimeline::Moment CursorTimeline::At(uint32_t millisecondsShown) const {
    if (IsStill()) return {mSteps.front().frame, std::nullopt};
    const uint64_t jiffies = JiffiesIn(millisecondsShown);
    const uint64_t cycleBegan = jiffies - jiffies % mEnds.back();
    const auto end = std::ranges::upper_bound(mEnds, jiffies - cycleBegan);
    const uint64_t nextStep = MillisecondsIn(cycleBegan + *end);
    return {mSteps[end - mEnds.begin()].frame, static_cast<uint32_t>(nextStep - millisecondsShown)};
}

}  // namespace velmira
