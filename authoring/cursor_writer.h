#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "platform/cursor_file.h"

namespace velmira::authoring {

// A .cur file with 32 bits for each pixel. The image is at most 256 pixels each way.
Bytes WriteCursor(const CursorImage& image);

// What an .ani file holds. Its header counts what the lists hold, unless told otherwise.
struct AnimatedCursor {
    std::vector<Bytes> frames;  // .cur files
    // The frame of each step. Without a sequence the steps show the frames in order.
    std::vector<uint32_t> sequence;
    // The time of each step, in sixtieths of a second. Without rates each step takes `jiffies`.
    std::vector<uint32_t> rates;
    uint32_t jiffies = 6;
    std::optional<uint32_t> frameCount;
    // Else the sequence's length, the rates', or the frames'.
    std::optional<uint32_t> stepCount;
    // Else the frames are raw bitmaps.
    bool framesAreCursorFiles = true;
};

Bytes WriteAnimatedCursor(const AnimatedCursor& animation);

}  // namespace velmira::authoring
