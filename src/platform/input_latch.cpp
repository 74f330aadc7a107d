/*
 * Queues key and pointer events so that a press shorter than the sampling interval still shows.
 * Sample applies them in order until the next would hide a change already made; the rest wait for
 * later samples.
 */
#include "platform/input_latch.h"

namespace velmira {
namespace {

// Presses that come faster than they are sampled must not be played back for ever.
constexpr size_t kMaxHeldEvents = 48;

}  // namespace

void InputLatch::SetKey(Key key, bool down) {
    Add({key, down, {}});
}

void InputLatch::MovePointer(Point position) {
    if (!mEvents.empty() && !mEvents.back().key) mEvents.pop_back();
    Add({std::nullopt, false, position});
}

void InputLatch::ReleaseAll() {
    // The queue must be emptied first, or held presses would set keys again.
    DiscardPresses();
    mState.down = {};
}

InputSample InputLatch::Sample() {
    const InputSample before = mState;
    const auto changed = [&](Key key) { return mState.down[key] != before.down[key]; };
    bool anyPressed = false;
    // A key pressed, released and pressed again between samples shows as down, up, down over three
    // samples, and a button changes at the position where it was clicked.
    const auto mustWait = [&](const Event& event) {
        if (!event.key) return changed(Key::LeftButton) || changed(Key::RightButton);
        if (event.down == mState.down[*event.key]) return false;
        if (!event.down) return anyPressed;
        return changed(*event.key) ||
               (IsMouseButton(*event.key) && mState.pointer != before.pointer);
    };
    while (!mEvents.empty() && !mustWait(mEvents.front())) {
        anyPressed |= mEvents.front().down;
        ApplyOldest();
    }
    return mState;
}

void InputLatch::DiscardPresses() {
    while (!mEvents.empty()) ApplyOldest();
}

void InputLatch::Add(const Event& event) {
    // Applied early rather than dropped, so the state still ends up right.
    if (mEvents.size() == kMaxHeldEvents) ApplyOldest();
    mEvents.push_back(event);
}

void InputLatch::ApplyOldest() {
    const Event& event = mEvents.front();
    if (event.key) {
        mState.down[*event.key] = event.down;
    } else {
        mState.pointer = event.position;
    }
    mEvents.pop_front();
}

}  // namespace velmira
