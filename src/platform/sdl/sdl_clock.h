/*
 * Counts milliseconds on SDL's timer, but takes the wall time from the system clock.
 */
#pragma once

#include "platform/clock.h"

namespace velmira {

class SdlClock final : public Clock {
public:
    SdlClock();

    uint32_t Now() const override;
    void Sleep(uint32_t milliseconds) override;
    LocalTime WallTime() const override;
};

}  // namespace velmira
