#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmira {

// When an animated cursor shows which of its frames: its steps in turn, over and over, from the
// moment it is shown. A still cursor has a single step.
class CursorTimeline {
public:
    struct Step {
        size_t frame = 0;
        uint32_t jiffies = 0;  // sixtieths of a second; 0 counts as 1

        bool operator==(const Step&) const = default;
    };

    struct Moment {
        size_t frame = 0;
        // Milliseconds until the next step begins; none for a still cursor.
        std::optional<uint32_t> nextStepIn;
    };

    // Of a still cursor.
    CursorTimeline() : CursorTimeline({Step{}}) {}
    // There is at least one step.
    explicit CursorTimeline(std::vector<Step> steps);

    bool IsStill() const { return mSteps.size() == 1; }
    const std::vector<Step>& steps() const { return mSteps; }

    // A step begins on the first whole millisecond at or after its time.
    Moment At(uint32_t millisecondsShown) const;

private:
    std::vector<Step> mSteps;
    std::vector<uint64_t> mEnds;  // in jiffies since the first step began
};

}  // namespace velmira
