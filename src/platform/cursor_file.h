#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace velmira {

struct CursorImage {
    Size size;
    Point hotSpot;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top-down
};

// Decodes the first image of a .cur or .ico file, or the first frame of an .ani file.
[[nodiscard]] std::optional<CursorImage> DecodeCursor(ByteView file);

}  // namespace velmira
