/*
 * Counts time up to a limit and collects key presses, which add up until the next Start.
 */
#include "scenario/wait_timer.h"

#include "base/bytes.h"
#include "base/numeric.h"
#include "services/input.h"

namespace velmira {
namespace {

constexpr std::array<Key, WaitTimer::kKeyCount> kWatchedKeys{Key::LeftButton, Key::RightButton,
                                                             Key::Enter, Key::Escape, Key::Space};

}  // namespace

void WaitTimer::Start(int limit) {
    *this = {};
    mLimit = limit < 0 ? kNoLimit : static_cast<uint32_t>(limit);
}

void WaitTimer::Move(const CInput& input, int step) {
    // Collected ahead of the return below, so presses count even without a limit or after the time
    // is up.
    for (size_t i = 0; i < kKeyCount; ++i) mPressed[i] |= input.key(kWatchedKeys[i]).pressed;
    if (mLimit == kNoLimit || HasExpired()) return;
    // Added in 64 bits and clamped, so a long wait can't wrap round to a small value.
    mElapsed = Saturate<uint32_t>(int64_t{mElapsed} + step);
}

void WaitTimer::Save(ByteWriter& out) const {
    out.U32(mLimit);
    out.U32(mElapsed);
}

void WaitTimer::Load(ByteReader& in) {
    mLimit = in.U32();
    mElapsed = in.U32();
}

}  // namespace velmira
