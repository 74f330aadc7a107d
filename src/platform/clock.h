#pragma once

#include <cstdint>

namespace velmira {

// A date and time on the player's wall clock.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The engine's only source of time, so that tests can run it faster than real time.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since some start. It wraps around, so only differences mean anything. Any
    // thread.
    virtual uint32_t Now() const = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
    virtual LocalTime WallTime() const = 0;
};

}  // namespace velmira
