#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/geometry.h"

namespace velmira::authoring {

// Paints a hit map: a screen-sized bitmap whose bytes say which control lies under each pixel.
class HitMapWriter {
public:
    enum class RowOrder { BottomUp, TopDown };

    explicit HitMapWriter(uint8_t background = 0);

    // What lies outside the screen is dropped. Right and bottom are exclusive.
    HitMapWriter& Fill(const Rect& area, uint8_t value);
    HitMapWriter& Set(Point pixel, uint8_t value);

    // An 8-bit bitmap file with a grey palette.
    Bytes Write(RowOrder order = RowOrder::BottomUp) const;

private:
    Bytes mValues;
};

}  // namespace velmira::authoring
