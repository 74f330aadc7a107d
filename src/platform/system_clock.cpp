/*
 * Reads time from the steady clock, floored to whole milliseconds, for both Now and Sleep, so that
 * setting the system's date disturbs neither.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <thread>

#include "platform/files.h"

namespace velmira {
namespace {

auto LastTick() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now());
}

}  // namespace

uint32_t SystemClock::Now() const {
    // Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
    return static_cast<uint32_t>(LastTick().time_since_epoch().count());
}

void SystemClock::Sleep(uint32_t milliseconds) {
    std::this_thread::sleep_until(LastTick() + std::chrono::milliseconds(milliseconds));
}

LocalTime SystemClock::WallTime() const {
    return ToLocalTime(std::chrono::system_clock::now());
}

}  // namespace velmira
