#pragma once

#include "platform/clock.h"

namespace velmira {

// Real time. A sleep ends on a tick of Now, so that the fractions of a millisecond don't add up
// from frame to frame.
class SystemClock final : public Clock {
public:
    uint32_t Now() const override;
    void Sleep(uint32_t milliseconds) override;
    LocalTime WallTime() const override;
};

}  // namespace velmira
