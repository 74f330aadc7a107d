/*
 * Works out positions, opacity and cursor growth from elapsed milliseconds. Portion is the shared
 * scale for the slides and the page turn, while the wait cursor follows a sine.
 */
#include "game/message_window/window_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"

namespace velmira {
namespace {

constexpr int kOpaque = 255;
constexpr int kPulseTime = 1000;
constexpr int kPulseGrowth = 10;

}  // namespace

int Portion(int amount, int elapsed, int duration) {
    // The first test also covers a duration of 0, which would otherwise divide by zero.
    return elapsed >= duration ? amount : static_cast<int>(int64_t{amount} * elapsed / duration);
}

Slide Slide::Opening(int elapsed, int duration, int distance) {
    const int half = duration / 2;
    // Stays invisible for the first half: of 500 ms, 250 gives 0, 375 gives 127 and 500 gives 255.
    return {distance - Portion(distance, elapsed, duration),
            elapsed < half ? 0 : Portion(kOpaque, elapsed - half, half)};
}

Slide Slide::Closing(int elapsed, int duration, int distance) {
    // Fades out in the first half, though the slide takes the whole time.
    return {Portion(distance, elapsed, duration),
            kOpaque - Portion(kOpaque, elapsed, duration / 2)};
}

Point Slide::Shift(Point home) const {
    return {home.x, SaturatingAdd(home.y, offset)};
}

void WaitCursor::MoveWaitAnime(int frameStep) {
    mTimer = mShown ? (mTimer + frameStep) % kPulseTime : 0;
}

int WaitCursor::Growth() const {
    // Swells from 0 to 10 at 500 ms and back again.
    return Truncate(std::sin(std::numbers::pi * mTimer / kPulseTime) * kPulseGrowth);
}

void PageTurn::Scroll(int frameStep, int duration, int height) {
    // A duration of 0 finishes on the first call.
    if (timer < duration) {
        timer = std::min(SaturatingAdd(timer, frameStep), duration);
        offset = Portion(height, timer, duration);
    } else {
        offset = 0;
        state = State::Finished;
    }
}

}  // namespace velmira
