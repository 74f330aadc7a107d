#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "authoring/pcm.h"
#include "base/bytes.h"
#include "base/geometry.h"

namespace velmira::authoring {

struct Movie {
    Size size;
    int frameCount = 0;
    // Paints one frame as 0x00RRGGBB pixels, top row first; alpha is ignored. Frames are asked for
    // in order, and `pixels` still holds the one before.
    std::function<void(int frame, std::span<uint32_t> pixels)> paint;
    // MPEG-1 knows 24, 25, 30, 50 and 60.
    int framesPerSecond = 30;
    // From 1 (finest) to 31.
    int quantiser = 3;
    // Mono or stereo at 32000, 44100 or 48000 Hz. Without samples the movie has no sound track.
    Pcm sound = {};
};

// Returns an MPEG-1 system stream. Throws std::invalid_argument for what the format can't hold.
Bytes WriteMpeg(const Movie& movie);

}  // namespace velmira::authoring
