#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include "platform/files.h"

namespace velmira {

// The first reading starts SDL's timer, which must not happen on two threads at once.
SdlClock::SdlClock() {
    SDL_GetTicks();
}

uint32_t SdlClock::Now() const {
    return SDL_GetTicks();
}

void SdlClock::Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

LocalTime SdlClock::WallTime() const {
    return ToLocalTime(std::chrono::system_clock::now());
}

}  // namespace velmira
