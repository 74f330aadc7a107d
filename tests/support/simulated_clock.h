#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace velmira {

// Time passes only when somebody sleeps or a test advances it.
class SimulatedClock final : public Clock {
public:
    uint32_t Now() const override { return mNow += tickPerReading; }
    void Sleep(uint32_t milliseconds) override { Advance(milliseconds); }
    LocalTime WallTime() const override { return wallTime; }

    void Advance(uint32_t milliseconds) { mNow += milliseconds; }

    LocalTime wallTime{2024, 4, 7, 12, 30, 15, 250};
    // When set, looking at the clock takes this many milliseconds.
    uint32_t tickPerReading = 0;

private:
    mutable std::atomic<uint32_t> mNow = 1000;
};

}  // namespace velmira
