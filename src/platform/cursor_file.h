#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"
#include "platform/cursor_timeline.h"

namespace velmira {

struct CursorImage {
    Size size;
    Point hotSpot;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top-down
};

// A cursor file's pictures, each with its own hot spot, and when each is on show.
struct CursorAnimation {
    std::vector<CursorImage> frames;
    CursorTimeline timeline;  // its steps name frames that are there
};

// Decodes the first image of a .cur or .ico file, which makes a still cursor, or every frame and
// step of an .ani file.
[[nodiscard]] std::optional<CursorAnimation> DecodeCursor(ByteView file);

}  // namespace velmira
